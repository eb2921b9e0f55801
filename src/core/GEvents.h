#pragma once

// The messages of the event bus. They are sent on the main thread, and every handler has run when the send returns.

#include "core/config/GEnum.h"

namespace lantern {

/// The pairs open on the board have changed: after a match, an undo or a shuffle.
struct GEvent_Refresh_Match {};
/// A matched pair leaves the board.
struct GEvent_Take_Away_Tile {};
/// A level's start animation has finished.
struct GEvent_Game_Init_Complete {};
/// The score was set, or a combo broke.
struct GEvent_Refresh_Combo_Score {
    bool UseAni = true;
};
/// An item was granted or used.
struct GEvent_Item_Info_Update {};
/// Something a daily task may count has happened; its field is 1.
struct GEvent_UpdateDailyTask {
    int levelComplete = 0;
    int pair = 0;
    int combo20 = 0;
    int rankS = 0;
    int useProp = 0;
    int combo12 = 0;
    int combo16 = 0;
    int rankA = 0;
};
/// Another theme of this kind is in use.
struct GEvent_Theme_Change_Current {
    GEnum::Prop Prop = GEnum::Prop::None;
};
/// The player chose this many stars on the rate slider.
struct GEvent_RateUs {
    int StarCount = 0;
};
/// The player chose a flag.
struct GEvent_Player_Flag_Change {};
/// The race pop-up should play its opening clip.
struct GEvent_HustleAni_Play {};
/// The collection event has moved to this state.
struct EventStateChange {
    explicit EventStateChange(EventState state) : State(state) {}
    EventState State;
};
struct GEvent_Trophy_Start {};
struct GEvent_Trophy_End {};
struct GEvent_Trophy_Icon_change {};
/// Remote configuration and analytics are ready.
struct GEvent_Firebase_Init_Success {};
/// A fetch of the remote configuration has ended; `Result` is true when it succeeded.
struct GEvent_Firebase_RemoteConfig_Fetched {
    bool Result = false;
};
/// A rewarded video has loaded, or failed to.
struct GEvent_Ad_Rewarded_Video_Loaded {};
/// An app-open ad has closed, so its curtain can go.
struct GEvent_Ad_Close_OpenAd_ImgPreload {};
/// The tracking-consent status is known.
struct GEvent_IDFA_End {};
/// The app lost focus after start-up.
struct GEvent_Application_Pause {};

}  // namespace lantern
