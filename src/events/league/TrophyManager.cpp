/*
 * Runs the league through the handlers that Init gives to the activity timer: a start wipes the
 * old round, a refresh renews badge and ranking, and an end scores the opponents a last time. Init
 * must come first, since it reads the start date and loads the opponents. The ranking is derived
 * data: its rows draw on the stored opponents and on the player's totals in StatusUtil, and each
 * refresh sorts them and assigns places and rewards again.
 */
#include "events/league/TrophyManager.h"

#include <algorithm>

#include "core/GEvents.h"
#include "core/status/StatusBatch.h"
#include "core/status/StatusUtil.h"
#include "core/tables/TemplateService.h"
#include "core/timers/ActivityTimerManager.h"
#include "engine/host/Bus.h"
#include "engine/host/Clock.h"
#include "engine/resources/Resources.h"
#include "events/profile/UserInfoManager.h"
#include "events/ranking/OpponentName.h"

namespace lantern {
namespace {

bool IsUnlocked() {
    return StatusUtil::CurrentClassicLevelIndex() >= GameConfig::TrophyUnlockLevelIndex;
}

/// None when the table lacks the section.
std::vector<PropData> RewardsOf(int section) {
    // The key joins "1_" and the section, so section 4 reads row "1_4".
    const auto* row = TemplateService::Instance().GetRankrewardTemplate().Find("1_" + std::to_string(section));
    if (!row) return {};
    std::vector<PropData> lines{{static_cast<GEnum::Prop>(row->reward1), row->reward1count},
                                {static_cast<GEnum::Prop>(row->reward2), row->reward2count}};
    std::erase_if(lines, [](const PropData& line) { return line.Count <= 0; });
    return lines;
}

}  // namespace

void TrophyManager::Init() {
    _startDate = StatusUtil::TrophyStartTime();
    Timer().InitTimer(
        _startDate, /*endFlag=*/!StatusUtil::TorphyOn(), GameConfig::TrophyTotalTime,
        [this](GameTimer&) { OnTrophyStart(); }, [this](GameTimer&) { OnTrophyRefresh(); },
        [this](GameTimer&) { OnTrophyEnd(); });
    RefreshBadge();
    // A league that is over needs its opponents too: its gift may still be waiting, and the place decides it.
    _opponents.Load();
    if (StatusUtil::TrophyEnabled() && IsNewDay) RefreshTrophyRankingList(/*updateScore=*/true);
}

void TrophyManager::CheckTrophyRace() {
    if (!IsUnlocked()) return;
    if (StatusUtil::TrophyEnabled()) return NoteEndOfDay();
    const StatusBatch batch;
    StatusUtil::SetTrophyEnabled(true);
    Timer().StartTimer();
}

void TrophyManager::OnTrophyStart() {
    _startDate = GetNowDateTime();
    _timerEndFlag = false;
    const StatusBatch batch;
    StatusUtil::SetTrophyStartTime(_startDate);
    StatusUtil::SetTrophy(0);
    StatusUtil::SetTrophyCompleteLevel(0);
    StatusUtil::SetTrophyTodayCompleteLevel(0);
    StatusUtil::SetTorphyOn(true);
    CleanRobotData();
    // Without rows, the refresh below builds them anew from the cleared opponents; without a
    // badge, RefreshBadge reads the tier again and announces it.
    _ranking.clear();
    _badge.reset();
    RefreshBadge();
    RefreshTrophyRankingList(/*updateScore=*/false);
    Bus::Send<GEvent_Trophy_Start>();
}

void TrophyManager::OnTrophyRefresh() {
    if (!IsUnlocked()) return;
    RefreshBadge();
    RefreshTrophyRankingList(/*updateScore=*/false);
    NoteEndOfDay();
}

void TrophyManager::OnTrophyEnd() {
    RefreshTrophyRankingList(/*updateScore=*/true);
    // The flag falls with the first end and rises again in OnTrophyStart, so a repeated end
    // rescores the opponents but sends no second message.
    if (!StatusUtil::TorphyOn()) return;
    Bus::Send<GEvent_Trophy_End>();
    StatusUtil::SetTorphyOn(false);
}

void TrophyManager::NoteEndOfDay() {
    if (GetTimerSpan() > GameConfig::TrophyTotalTime) _timerEndFlag = true;
}

void TrophyManager::RefreshBadge() {
    // The tier is read only when the badge is made, so later calls renew just the time.
    if (!_badge) {
        _badge = TrophyInfo{{}, StatusUtil::TrophyIndex(), Resources::LoadSprite("atlas_rank/img_ranks_medal")};
        Bus::Send<GEvent_Trophy_Icon_change>();
    }
    _badge->TrophyTime = GameConfig::TrophyTotalTime - GetTimerSpan();
}

TimeSpan TrophyManager::RefreshTimeLeft() {
    // The timer goes first, because its refresh handler can renew the time that is read next.
    Timer().RefreshTimer();
    return _badge ? _badge->TrophyTime : TimeSpan();
}

void TrophyManager::GameComplete(int trophies) {
    // Counted first, since the refresh copies the stored total into the player's row.
    CountLevel(trophies);
    RefreshTrophyRankingList(/*updateScore=*/false);
}

void TrophyManager::CountLevel(int trophies) {
    const StatusBatch batch;
    StatusUtil::SetTrophy(StatusUtil::Trophy() + trophies);
    StatusUtil::SetTrophyCompleteLevel(StatusUtil::TrophyCompleteLevel() + 1);
}

void TrophyManager::RefreshTrophyRankingList(bool updateScore) {
    UpdateTrophyRanking(updateScore);
    std::ranges::sort(_ranking, [](const PlayerInfo& a, const PlayerInfo& b) { return a.CompareTo(b) < 0; });
    for (int place = 0; PlayerInfo & row : _ranking) {
        // Places hold only after the sort. Index 10 is past the first 10 but before 25, so it
        // falls in section 5 and takes the rewards of row "1_5".
        row.RankIndex = place++;
        row.TrophyProp.PropArray = RewardsOf(GetSectionIndex(RankUpIndex, RankKeepIndex, row.RankIndex));
    }
}

void TrophyManager::UpdateTrophyRanking(bool updateScore) {
    if (_ranking.empty()) {
        // The rows are made once, with ids 1 to 49 and -1 for the player. Sorting moves them, so
        // later steps go by Id, not by position.
        for (int id = 1; id <= MAX_RACER_COUNT; ++id) {
            _ranking.emplace_back().Id = id;
            _ranking.back().SetPoints(_opponents.TrophiesOf(id));
        }
        _ranking.emplace_back().Id = kPlayerId;
    }
    if (updateScore) {
        for (int id = 1; id <= MAX_RACER_COUNT; ++id) _opponents.GetScore(id, LeagueDay(), Random::Source());
        _opponents.Save();
    }
    for (PlayerInfo& row : _ranking) {
        row.Name = row.IsPlayer() ? UserInfoManager::Instance().PlayerName() : OpponentName(row.Id, _startDate);
        if (row.IsPlayer()) {
            row.SetPoints(StatusUtil::Trophy());
        } else if (updateScore) {
            // Without updateScore an opponent's row keeps its points, which is why new rows take
            // the stored trophies above.
            row.SetPoints(_opponents.TrophiesOf(row.Id));
        }
    }
}

int TrophyManager::LeagueDay() const {
    // Dates count, not hours: a start at 23:00 and a running day on the next date differ by 1. A
    // running day before the start comes out negative and is raised to 0.
    const int days = (StatusUtil::GameRuningDay().Date() - _startDate.Date()).Days();
    return std::clamp(days, 0, GameConfig::TrophyDayCount - 1);
}

void TrophyManager::CheckAndCleanTrophyCount() {
    if (!StatusUtil::TorphyOn()) StatusUtil::SetTrophy(0);
}

const PlayerInfo* TrophyManager::SelfPlayerInfo() const {
    return _ranking.empty() ? nullptr : &PlayerRow(_ranking);
}

DateTime TrophyManager::GetNowDateTime() {
    return Clock::Now();
}

GameTimer& TrophyManager::Timer() {
    return ActivityTimerManager::Instance().GetGameTimer(GameConfig::TrophyTimerName);
}

bool TrophyManager::ActivityEnded() const {
    return Timer().TimerEndFlag();
}

bool TrophyManager::CheckTrophyEnabledState() const {
    return !StatusUtil::TrophyEnabled() && StatusUtil::HighestClassicLevelIndex() >= GameConfig::TrophyUnlockLevelIndex;
}

int TrophyManager::GetPlayerRankIndex() const {
    const PlayerInfo* player = SelfPlayerInfo();
    return player ? player->RankIndex : 0;
}

int TrophyManager::UserCanRankUp() const {
    if (GetPlayerRankIndex() < RankUpIndex && StatusUtil::TrophyIndex() < kTopTier) return 1;
    return GetPlayerRankIndex() > RankKeepIndex && StatusUtil::TrophyIndex() > 1 ? -1 : 0;
}

int TrophyManager::GetTrophyLevelUpCount() const {
    // Index 14 gives 1 + (14 - 10) = 5, the climb to index 9.
    const int place = GetPlayerRankIndex();
    const int end = place >= RankUpIndex ? place : static_cast<int>(_ranking.size());
    return 1 + std::max(end - RankUpIndex, 0);
}

int TrophyManager::GetSectionIndex(int improve, int decline, int index) {
    // The first three places have a section each; after them, improve and decline are exclusive
    // bounds. With 10 and 25, index 2 gives 3, index 9 gives 4 and index 24 gives 5.
    if (index < 3) return index + 1;
    if (index < improve) return 4;
    return index < decline ? 5 : 6;
}

TrophyManager::Gift TrophyManager::GiftFor(int rankIndex) {
    const auto& gifts = GameConfig::TrophyReward;
    // A key is the last place, counted from 1, that its gift covers. If the keys were 1, 3 and 10,
    // index 1 would be place 2, find key 3 and get box 2, while index 10 would find no gift.
    const auto gift = gifts.lower_bound(rankIndex + 1);
    if (gift == gifts.end()) return {};
    // The last gift comes in the smallest box, and each before it in a bigger one.
    return {gift->second, static_cast<int>(std::distance(gift, gifts.end()))};
}

}  // namespace lantern
