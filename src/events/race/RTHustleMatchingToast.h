#pragma once

#include <optional>
#include <vector>

#include "engine/host/Random.h"
#include "engine/motion/Animation.h"
#include "engine/motion/Timer.h"
#include "engine/motion/Tween.h"
#include "events/ranking/PlayerInfo.h"
#include "ui/panels/ViewController.h"
#include "ui/widgets/ImgBase.h"
#include "ui/widgets/TextBase.h"

namespace lantern {

/// One racer's slot in the search for opponents; empty until it is given a flag.
class CellRobot : public ViewController {
public:
    Part<ImgBase> ImgFlag{this, "ImgFlag"};
    Part<ImgBase> ImgEmpty{this, "ImgEmpty"};
    Part<Animation> Ani{this, "Ani"};

    void SetRobotFlag(const SpriteRef& sprite);

protected:
    void Awake() override;
};

/// The search for opponents, in which the racers' flags turn up one by one. It is only a show: they are all there
/// from the moment the race starts.
class RTHustleMatchingToast : public ViewController {
public:
    static constexpr int MATCH_COUNT = 5;
    static constexpr int MaxPointCount = 3;
    static constexpr double POINT_REFRESH_INTERVAL = 0.35;

    PartList<CellRobot> Cells{this, "Cells"};
    Part<TextBase> TxtMatching{this, "TxtMatching"};
    Part<TextBase> TxtCount{this, "TxtCount"};

    /// Starts the race and fades in on the search. `onMatched` runs as it begins to fade out.
    void StartRace(Action onMatched);
    void PlayMatchingAni(Action onComplete) { Reveal(std::move(onComplete)); }
    void PlayFade(float endAlpha, double seconds, std::optional<float> startAlpha = {});
    int MatchedCount() const { return _matchedCount; }

    /// `count` moments of the search, as fractions of its time: unevenly spaced, ascending, and ending at 1.
    static std::vector<float> ProgressMarks(int count, RandomSource& chance);

private:
    Task Reveal(Action onComplete);
    /// The racers who get a slot: the leader, then the others in any order.
    Ranking SeatRacers();
    void SetMatchedCount(int count, int slots);
    void ShowCaption(GLanguageKey key);
    void AddDot();

    int _pointCount = 0;
    int _matchedCount = 0;
    Tween _fade;
};

}  // namespace lantern
