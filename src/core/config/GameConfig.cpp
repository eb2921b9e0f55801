/*
 * Works out the data paths and web addresses of a run and defines the reward and league tables.
 * `Init` takes the data folder, the settings and `TestManager`'s switch and stores finished
 * strings in one `RunConfig`; the path and address accessors then return references into it. The
 * two keys come straight from the settings, and the tables are constants, so neither waits for
 * `Init`. Another file's static initialiser must not read the maps, since C++ does not fix the
 * order between files.
 */
#include "core/config/GameConfig.h"

#include "core/config/Settings.h"
#include "core/config/TestManager.h"
#include "core/lifecycle/DataFolder.h"
#include "engine/host/Application.h"

namespace lantern {
namespace {

using Item = GEnum::ItemType;
template <class Row>
using Bands = GameConfig::TrophyBands<Row>;

struct RunConfig {
    std::string base, imageCache, imageDownload, database, levels;
    std::string backend, feedback, store, privacy, terms;
    bool cheatGiftBox = false;
};

RunConfig& Config() {
    return RunInstance<RunConfig>();
}

// `base` has to be built first: it ends in a slash, so the four names are appended to it without
// one.
void InitBaseDataPath(RunConfig& config) {
    config.base = DataFolder::Path() + "/" + GameConfig::Project_Name + "/";
    config.imageCache = config.base + "ImageCache";
    config.imageDownload = config.base + "ImageDownload";
    config.database = config.base + "GameData";
    config.levels = config.base + "Level";
}

// Keeps an unset root recognisable: an empty root gives an empty address, not a bare path such as
// "/privacy.html". The path brings the slash, so the root must not end in one.
std::string Under(const std::string& root, const std::string& path) {
    return root.empty() ? root : root + path;
}

void InitAddresses(RunConfig& config) {
    const Settings& settings = RunInstance<Settings>();
    // The switch is read here and not in the accessor, so a later change of `netProduct` has no
    // effect until `Init` runs again.
    config.backend = TestManager::Instance().netProduct ? settings.backendRoot : settings.backendTestRoot;
    config.feedback = Under(settings.feedbackRoot, "/api/v2/feedbackinsert");
    config.store = Under(settings.storeRoot, "/store/apps/details?hl=en&id=" + std::string(Application::kIdentifier));
    config.privacy = Under(settings.siteRoot, "/privacy.html");
    config.terms = Under(settings.siteRoot, "/useragreement.html");
}

// Takes channels from 0 to 255 and gives an opaque colour with channels from 0 to 1: 255 becomes 1
// and 76 about 0.3.
constexpr Color Rgb(float red, float green, float blue) {
    return {red / 255, green / 255, blue / 255, 1};
}

}  // namespace

void GameConfig::Init() {
    InitBaseDataPath(Config());
    InitAddresses(Config());
}

// clang-format off
const std::string& GameConfig::BaseDataPath() { return Config().base; }
const std::string& GameConfig::ImageCachePath() { return Config().imageCache; }
const std::string& GameConfig::ImageDownloadPath() { return Config().imageDownload; }
const std::string& GameConfig::DBPath() { return Config().database; }
const std::string& GameConfig::LevelPath() { return Config().levels; }
const std::string& GameConfig::URL_KELPORT_PRODUCT_ROOT() { return Config().backend; }
const std::string& GameConfig::FEEDBACK_URL() { return Config().feedback; }
const std::string& GameConfig::URL_Store() { return Config().store; }
const std::string& GameConfig::URL_Privacy() { return Config().privacy; }
const std::string& GameConfig::URL_Terms() { return Config().terms; }
const std::string& GameConfig::MD5_Key() { return RunInstance<Settings>().MD5_Key; }
const std::string& GameConfig::EncryptKeyWord() { return RunInstance<Settings>().EncryptKeyWord; }
// `Init` does not touch this flag, so it stays false until `SetCheatGiftBox` turns it on.
bool GameConfig::CheatGiftBox() { return Config().cheatGiftBox; }
void GameConfig::SetCheatGiftBox(bool on) { Config().cheatGiftBox = on; }
// clang-format on

const std::array<GEnum::TileValue, 46> GameConfig::NormalTiles = [] {
    std::array<GEnum::TileValue, 46> faces{};
    // The cast relies on the values 1 to 46 having no gaps: index 0 gives `OneCharacter` and index
    // 45 gives `Taurus`. `None` and `Magic` (901) stay out.
    for (size_t index = 0; index < faces.size(); ++index) faces[index] = static_cast<GEnum::TileValue>(index + 1);
    return faces;
}();

// The header sizes both colour arrays by `BgThemeCount`, so a new theme needs a colour in each and
// a new size here, or the definitions no longer match.
const std::array<Color, 5> GameConfig::GameBgParticleColors = {Rgb(69, 230, 132), Rgb(255, 76, 76), Rgb(195, 76, 255),
                                                               Rgb(76, 106, 255), Rgb(230, 126, 80)};
const std::array<Color, 5> GameConfig::GameBgDotParticleColors = {
    Rgb(166, 255, 171), Rgb(255, 205, 204), Rgb(246, 227, 255), Rgb(153, 241, 255), Rgb(255, 206, 178)};

const std::map<ComboGrade, int> GameConfig::HustleGradeReward = {
    {ComboGrade::B, 5}, {ComboGrade::A, 6}, {ComboGrade::S, 8}, {ComboGrade::SPlus, 10}};
const std::map<int, GameConfig::ItemCounts> GameConfig::HustleReward = {
    {0, {{Item::Hint, 2}, {Item::Shuffle, 2}}},
    {1, {{Item::Hint, 1}, {Item::Shuffle, 1}}},
    {2, {{Item::Shuffle, 1}}},
};

// `C` and `None` have no entry, so a lookup must allow for a miss.
const std::map<ComboGrade, int> GameConfig::TrophyGradeReward = {
    {ComboGrade::B, 10}, {ComboGrade::A, 10}, {ComboGrade::S, 12}, {ComboGrade::SPlus, 12}};
// The first key not below the place holds its prize: place 2 falls under 3, places 4 to 10 under
// 10, and place 11 has none.
const std::map<int, GameConfig::ItemCounts> GameConfig::TrophyReward = {
    {1, {{Item::Hint, 2}, {Item::Shuffle, 2}}},
    {3, {{Item::Hint, 1}, {Item::Shuffle, 1}}},
    {10, {{Item::Shuffle, 1}}},
};
const Bands<std::array<int, 2>> GameConfig::TrophyInitRange = {
    {{1, 2}, {3, 4}, {5, 9}, {10, 19}, {20, 29}, {30, 39}, {40, 44}, {45, 49}, {50, 50}}};
const Bands<std::array<int, 2>> GameConfig::TrophyInitCount = {{{72, 20000},
                                                                {66, 20000},
                                                                {56, 20000},
                                                                {36, 20000},
                                                                {28, 20000},
                                                                {18, 20000},
                                                                {14, 20000},
                                                                {10, 20000},
                                                                {0, 20000}}};
// Each number lies above the first column of its row in `TrophyInitCount` and below that of the
// row before: 70 is above 66 and below 72.
const Bands<int> GameConfig::TrophyInitMaxCount = {86, 70, 60, 40, 30, 20, 16, 12, 8};
// These bands cut the ids 1 to 50 at other points than `TrophyInitRange`: id 2 is in row 0 there
// but in row 1 here. Use the row found here for `TrophyGrowProbability` only.
const Bands<std::array<int, 2>> GameConfig::TrophyGrowRange = {
    {{1, 1}, {2, 3}, {4, 5}, {6, 10}, {11, 20}, {21, 30}, {31, 40}, {41, 45}, {46, 50}}};
const Bands<std::array<float, 5>> GameConfig::TrophyGrowProbability = {{
    {0.7f, 0.2f, 0.2f, 0.2f, 0.2f},
    {0.6f, 0.2f, 0.2f, 0.2f, 0.2f},
    {0.6f, 0.1f, 0.1f, 0.1f, 0.1f},
    {0.6f, 0.1f, 0.1f, 0.1f, 0.1f},
    {0.6f, 0.1f, 0.1f, 0.1f, 0.1f},
    {0.6f, 0.1f, 0.1f, 0.1f, 0.1f},
    {0.5f, 0.1f, 0.1f, 0.1f, 0.1f},
    {0.4f, 0.1f, 0.1f, 0.1f, 0.1f},
    {0.4f, 0.1f, 0.1f, 0.1f, 0.1f},
}};

}  // namespace lantern
