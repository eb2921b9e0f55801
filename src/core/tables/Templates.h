#pragma once

// The rows of the designer's tables. `Columns` lists a row's fields in the order of the file's cells.

#include <string>
#include <tuple>
#include <vector>

namespace lantern {

/// An achievement and the progress that each of its levels asks for.
struct AchievementTemplate {
    std::string id;
    std::vector<float> level;
    std::string note;
    auto Columns() { return std::tie(id, level, note); }
};

/// An analytics event and its attribution token on each platform.
struct AnalyticTemplate {
    std::string id;
    std::string iOSWord;
    std::string AndroidWord;
    bool necessary = false;
    std::string note;
    auto Columns() { return std::tie(id, iOSWord, AndroidWord, necessary, note); }
};

/// The same for an ad event.
struct AdanalyticTemplate : AnalyticTemplate {};

/// The effects and the sound of one step of a combo.
struct ComboTemplate {
    int id = 0;
    int score = 0;
    int matchEfxIndex = 0;
    int comboEfxIndex = 0;
    int soundIndex = 0;
    auto Columns() { return std::tie(id, score, matchEfxIndex, comboEfxIndex, soundIndex); }
};

/// A daily task that can be drawn, and how likely the draw is.
struct DailytaskTemplate {
    int id = 0;
    int taskType = 0;
    int taskLevel = 0;
    int taskNum = 0;
    int weight = 0;
    auto Columns() { return std::tie(id, taskType, taskLevel, taskNum, weight); }
};

/// A collection event and the tile skin it awards.
struct EventTemplate {
    int id = 0;
    std::string name;
    int skinId = 0;
    std::string skinName;
    auto Columns() { return std::tie(id, name, skinId, skinName); }
};

/// A flag to play under; `name` is its sprite.
struct FlagTemplate {
    int id = 0;
    std::string region;
    std::string name;
    int order = 0;
    std::string note;
    int enable = 0;
    auto Columns() { return std::tie(id, region, name, order, note, enable); }
};

/// The pace of one race opponent.
struct HustleTemplate {
    int id = 0;
    int robotTimer = 0;
    std::string robotAddControl;
    auto Columns() { return std::tie(id, robotTimer, robotAddControl); }
};

/// A name for an opponent.
struct PlayernameTemplate {
    int id = 0;
    std::string name;
    auto Columns() { return std::tie(id, name); }
};

/// A kind of reward.
struct PropTemplate {
    int id = 0;
    std::string name;
    std::string note;
    auto Columns() { return std::tie(id, name, note); }
};

/// A task with three stages.
struct TaskTemplate {
    int id = 0;
    std::string name;
    int stage1 = 0;
    int stage2 = 0;
    int stage3 = 0;
    int level_type = 0;
    auto Columns() { return std::tie(id, name, stage1, stage2, stage3, level_type); }
};

/// A theme and the language key of its name.
struct ThemeTemplate {
    int id = 0;
    int type = 0;
    int index = 0;
    std::string nameKey;
    auto Columns() { return std::tie(id, type, index, nameKey); }
};

/// The prizes for a place in a ranking.
struct RankrewardTemplate {
    std::string id;
    int reward1 = 0;
    int reward1count = 0;
    int reward2 = 0;
    int reward2count = 0;
    auto Columns() { return std::tie(id, reward1, reward1count, reward2, reward2count); }
};

}  // namespace lantern
