/*
 * Stages the search for opponents over a race that has already been started in HustleManager.
 * StartRace starts the race, then sets off the reveal and the fade-in. Reveal seats the racers,
 * shows their flags at uneven moments, and ends with a fade-out and the caller's callback.
 * Meanwhile a repeating timer adds dots to the caption, and it has to stop before the caption
 * changes.
 */
#include "events/race/RTHustleMatchingToast.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/resources/Resources.h"
#include "events/profile/Flags.h"
#include "events/race/HustleManager.h"

namespace lantern {

LANTERN_COMPONENT(CellRobot);
LANTERN_COMPONENT(RTHustleMatchingToast);

namespace {

template <class T>
void Shuffle(std::span<T> items, RandomSource& chance) {
    // Each position swaps with a random one from itself to the end, so a settled item is not moved
    // again. This relies on Range leaving out its upper bound, since `count` is past the end.
    const int count = static_cast<int>(items.size());
    for (int i = 0; i < count; ++i) std::swap(items[i], items[chance.Range(i, count)]);
}

}  // namespace

void CellRobot::Awake() {
    ImgFlag->SetEnabled(false);
    ImgEmpty->SetEnabled(true);
}

void CellRobot::SetRobotFlag(const SpriteRef& sprite) {
    ImgFlag->SetSprite(sprite);
    ImgFlag->SetEnabled(true);
    ImgEmpty->SetEnabled(false);
    Ani->Play();
}

void RTHustleMatchingToast::StartRace(Action onMatched) {
    Object().SetActive(true);
    // Comes before the show, because SeatRacers takes its racers from the manager.
    HustleManager::Instance().StartHustle();
    PlayMatchingAni(std::move(onMatched));
    PlayFade(1, 0.25, 0);
}

void RTHustleMatchingToast::PlayFade(float endAlpha, double seconds, std::optional<float> startAlpha) {
    // An earlier fade still running would pull the alpha against the new one.
    _fade.Kill();
    _fade = Tween::FadeGroup(this, endAlpha, seconds);
    if (startAlpha) _fade.From(*startAlpha);
}

std::vector<float> RTHustleMatchingToast::ProgressMarks(int count, RandomSource& chance) {
    // One mark leaves no gap to divide by, so it is simply the end.
    if (count < 2) return {1};
    const float step = 1.0f / static_cast<float>(count - 1);
    std::vector<float> marks;
    for (int i = 0; i < count; ++i) {
        // With a count of 5 the step is 0.25 and a mark strays by up to 0.0625: the third lies
        // between 0.4375 and 0.5625 before it is rounded to hundredths.
        const float mark = step * static_cast<float>(i) + chance.Range(-step / 4, step / 4);
        marks.push_back(std::nearbyint(std::clamp(mark, 0.0f, 1.0f) * 100) / 100);
    }
    // Shuffling makes it random which mark gives way to the closing 1. The sort then restores the
    // order and leaves that 1 at the end.
    Shuffle(std::span(marks), chance);
    marks.back() = 1;
    std::ranges::sort(marks);
    return marks;
}

Task RTHustleMatchingToast::Reveal(Action onComplete) {
    const Ranking racers = SeatRacers();
    const int slots = static_cast<int>(racers.size());
    const float matchingTime = static_cast<float>(Random::Cosmetic().Range(3, 5));
    // With fewer racers than MATCH_COUNT, the marks left over are not used.
    const std::vector<float> marks = ProgressMarks(std::max(MATCH_COUNT, slots), Random::Cosmetic());
    ShowCaption(GLanguageKey::hustle_match_matching);
    AddDot();
    const Timer dots = Every(this, POINT_REFRESH_INTERVAL, [this] { AddDot(); });
    for (int slot = 0; slot < slots; ++slot) {
        // Only the gaps between marks are waited out, so the first flag comes at once. With a
        // matching time of 4 and marks of 0.25 and 0.5, the second follows after 1 second.
        if (slot > 0) co_await Delay(matchingTime * (marks[slot] - marks[slot - 1]));
        SetMatchedCount(slot + 1, slots);
        Cells[slot]->SetRobotFlag(Resources::LoadSprite(Flags::SpriteName(racers[slot].Flag)));
    }
    co_await Delay(0.3);
    // A later tick of AddDot would write the matching text over the start caption.
    dots.Cancel();
    ShowCaption(GLanguageKey::hustle_match_start);
    PlayFade(0, 0.35);
    if (onComplete) onComplete();
}

Ranking RTHustleMatchingToast::SeatRacers() {
    Ranking racers = HustleManager::Instance().GetHustleData();
    // The first racer is kept out of the shuffle and so survives the cut to the number of cells.
    // The ranking must hold at least one row for `subspan(1)` to be valid.
    Shuffle(std::span(racers).subspan(1), Random::Cosmetic());
    racers.resize(std::min(racers.size(), Cells.size()));
    for (size_t slot = 0; slot < Cells.size(); ++slot) Cells[slot]->Object().SetActive(slot < racers.size());
    return racers;
}

void RTHustleMatchingToast::SetMatchedCount(int count, int slots) {
    _matchedCount = count;
    TxtCount->LocalizationText("{0}/{1}", count, slots);
}

/// The box fits the words alone, so the dots run on to the right and the words hold still.
void RTHustleMatchingToast::ShowCaption(GLanguageKey key) {
    TxtMatching->LocalizationText(key);
    TxtMatching->Object().SetWidth(TxtMatching->PreferredWidth());
}

void RTHustleMatchingToast::AddDot() {
    // The modulus is one above the maximum, so with 3 the dots go 1, 2, 3, 0 and round again.
    _pointCount = (_pointCount + 1) % (MaxPointCount + 1);
    TxtMatching->LocalizationText("{0}{1}", GLanguageKey::hustle_match_matching, std::string(_pointCount, '.'));
}

}  // namespace lantern
