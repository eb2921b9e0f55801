/*
 * Gives callers a constant for each sound name, so that a misspelt one fails to compile instead of
 * reaching the audio engine. `SoundUtil` takes the text as a `string_view` and passes it on
 * unchanged, so it is the value that selects the sound and not the constant's name. The two differ
 * in places.
 */
#pragma once

namespace lantern {

/// The names of the game's sounds and its music, for `SoundUtil`.
struct GSoundKey {
    // These are plain character pointers. Comparing two of them with `==` compares addresses, so
    // turn one into a `string_view` first to compare the text.
    static constexpr const char* Eff_game_bg = "Eff_game_bg";
    static constexpr const char* Eff_btn_click = "Eff_btn_click";
    static constexpr const char* Eff_win = "Eff_win";
    static constexpr const char* Eff_coin = "Eff_coin";
    static constexpr const char* Eff_get_coin = "Eff_get_coin";
    static constexpr const char* Eff_award = "Eff_award";
    static constexpr const char* Eff_match = "Eff_match";
    static constexpr const char* Eff_tap = "Eff_tap";
    static constexpr const char* Eff_tap_correct = "Eff_tap_correct";
    static constexpr const char* Eff_tool_hint = "Eff_tool_hint";
    static constexpr const char* Eff_tool_refresh = "Eff_tool_refresh";
    static constexpr const char* Eff_unmatchable = "Eff_unmatchable";
    static constexpr const char* Eff_box_open = "Eff_box_open";
    // The streak sounds count from 1 to 4, while the combo effects in `ObjectPoolName` count from
    // 0 to 3. An index shared by both needs an offset.
    static constexpr const char* Eff_streak_1 = "Eff_streak_1";
    static constexpr const char* Eff_streak_2 = "Eff_streak_2";
    static constexpr const char* Eff_streak_3 = "Eff_streak_3";
    static constexpr const char* Eff_streak_4 = "Eff_streak_4";
    // From here to `Eff_Token` the constants have capitals that their values lack:
    // `Eff_Rank_Change` stands for "Eff_rank_change".
    static constexpr const char* Eff_Rank_Change = "Eff_rank_change";
    static constexpr const char* Eff_Rank_Open = "Eff_rank_open";
    static constexpr const char* Eff_Rank_Set = "Eff_rank_set";
    static constexpr const char* Eff_Score_In_Rank = "Eff_score_in_rank";
    static constexpr const char* Eff_Stage_Fail = "Eff_stage_fail";
    static constexpr const char* Eff_Token = "Eff_token";
    static constexpr const char* Eff_home_open = "Eff_home_open";
    static constexpr const char* Eff_rank_race_open = "Eff_rank_race_open";
    // The values of the two zoom sounds have no `Eff_` in front, unlike their constants.
    static constexpr const char* Eff_zoom_in = "zoom_in";
    static constexpr const char* Eff_zoom_out = "zoom_out";
    static constexpr const char* event_flag_fail = "event_flag_fail";
    static constexpr const char* event_flag_success = "event_flag_success";
    static constexpr const char* magic_swish = "magic_swish";
    static constexpr const char* Eff_rank_2_token_fly = "Eff_rank_2_token_fly";
    static constexpr const char* Eff_rank_2_token_dive = "Eff_rank_2_token_dive";
    static constexpr const char* Eff_rank_2_score_roll = "Eff_rank_2_score_roll";
    static constexpr const char* Eff_rank_2_score_settle = "Eff_rank_2_score_settle";
    static constexpr const char* Eff_new_magic_mahjong = "Eff_new_magic_mahjong";
    static constexpr const char* Eff_item_collect = "Eff_item_collect";
    static constexpr const char* Eff_rank_2_end = "Eff_rank_2_end";
};

}  // namespace lantern
