/// The ids of all texts shown to the player, and their names as layouts and `content/text/` spell them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// A key's place in this list is its line in every built language file: add new keys at the end.
// clang-format off
#define LANTERN_LANGUAGE_KEYS(KEY) \
    KEY(game_score) KEY(hustle_flag_title) KEY(hustle_start_des) KEY(hustle_start_btn_start)                         \
    KEY(hustle_end_race_over_des) KEY(hustle_match_matching) KEY(hustle_match_start) KEY(hustle_icon_name)           \
    KEY(hustle_title) KEY(trophy_reward_tip1) KEY(trophy_reward_tip2) KEY(trophy_reward_tip3)                        \
    KEY(trophy_reward_tip4) KEY(hustle_end_race_over_title) KEY(hustle_end_race_fail_des) KEY(common_level)          \
    KEY(common_level_number) KEY(common_rate_us) KEY(common_about) KEY(common_next) KEY(common_submit)               \
    KEY(common_ok) KEY(common_sound) KEY(common_music) KEY(common_setting) KEY(common_hight_light)                   \
    KEY(common_vibrate) KEY(common_restart) KEY(common_upgrade) KEY(common_confirm) KEY(common_continue)             \
    KEY(common_free) KEY(common_enter_special) KEY(common_waite_play) KEY(common_claim_special) KEY(common_accept)   \
    KEY(common_close) KEY(common_get) KEY(feedback_title) KEY(feedback_cell_title_) KEY(feedback_cell_title_0)       \
    KEY(feedback_cell_title_1) KEY(feedback_cell_title_2) KEY(feedback_cell_title_3)                                 \
    KEY(feedback_intput_content_place_holder) KEY(feedback_intput_email_place_holder) KEY(feedback_message_email)    \
    KEY(feedback_message_subtitle) KEY(feedback_incorrect_email) KEY(feedback_overflow_character_limit)              \
    KEY(feedback_uploading) KEY(feedback_no_read_access) KEY(prop_shuffle_title) KEY(prop_hint_title)                \
    KEY(prop_shuffle_content) KEY(prop_hint_content) KEY(about_term) KEY(about_privacy) KEY(about_privacy_settings)  \
    KEY(about_upgrade) KEY(rate_content) KEY(game_complete_title) KEY(privacy_title) KEY(privacy_content)            \
    KEY(toast_feedback_content_empty) KEY(toast_feedback_overflow_image_size) KEY(toast_feedback_incorrect_email)    \
    KEY(toast_feedback_success) KEY(toast_feedback_fail) KEY(toast_hinting) KEY(toast_no_hint_path)                  \
    KEY(toast_no_undo_step) KEY(toast_no_ad) KEY(rate_thanks_title) KEY(rate_thanks_content)                         \
    KEY(rate_input_hint_content) KEY(no_more_move_title) KEY(no_more_move_des) KEY(no_more_move_restart)             \
    KEY(no_more_move_free) KEY(no_more_move_shuffle) KEY(tutorial_step_one) KEY(tutorial_step_two)                   \
    KEY(tutorial_step_three) KEY(tutorial_fourth_level) KEY(tutorial_sixth_level) KEY(tutorial_magic_level)          \
    KEY(game_matches) KEY(complete_score) KEY(common_home) KEY(game_exit_title) KEY(game_exit_btn_quit)              \
    KEY(game_exit_btn_continue) KEY(gift_box_double) KEY(common_claim) KEY(home_btn_level) KEY(home_btn_level2)      \
    KEY(daily_title) KEY(daily_task_complete) KEY(daily_task_match) KEY(daily_task_combo) KEY(daily_task_rank)       \
    KEY(daily_task_prop) KEY(trophy_league) KEY(trophy_finish_title_1) KEY(trophy_finish_title_2)                    \
    KEY(trophy_finish_title_3) KEY(trophy_higher_score) KEY(trophy_tip) KEY(trophy_reward_tip) KEY(trophy_end)       \
    KEY(task_combo) KEY(task_match) KEY(task_geta) KEY(task_gets) KEY(task_combo_tip) KEY(task_match_tip)            \
    KEY(task_geta_tip) KEY(task_gets_tip) KEY(task_complete_level_tip) KEY(task_complete_level) KEY(trophy_reward)   \
    KEY(trophy_reward_tip5) KEY(trophy_reward_tip6) KEY(trophy_daily_ranks) KEY(theme_bg_item_0)                     \
    KEY(theme_bg_item_1) KEY(theme_bg_item_2) KEY(theme_front_item_0) KEY(theme_front_item_1) KEY(theme_unlock_des)  \
    KEY(theme_title) KEY(theme_bar_tiles) KEY(theme_bar_bg) KEY(theme_btn_comfirm) KEY(get_theme_btn_use)            \
    KEY(get_theme_btn_later) KEY(setting_theme) KEY(common_level_classic) KEY(common_level_hidden)                   \
    KEY(common_level_special_comingSoon) KEY(common_level_hidden_number) KEY(common_menu) KEY(common_shop)           \
    KEY(common_tube) KEY(common_ball) KEY(common_background) KEY(common_total) KEY(common_theme) KEY(common_later)   \
    KEY(common_use_now) KEY(common_share) KEY(common_magic_ball_des) KEY(common_coin) KEY(common_coins)              \
    KEY(common_cost) KEY(common_plug) KEY(common_enter_normal) KEY(common_how_to_play) KEY(common_skip)              \
    KEY(common_setting_follow) KEY(common_language) KEY(common_save) KEY(common_day) KEY(common_days)                \
    KEY(common_not_now) KEY(game_menu_replay) KEY(game_menu_undo) KEY(game_menu_hint) KEY(game_menu_shuffle)         \
    KEY(game_menu_add_tube) KEY(game_complete_next_reward) KEY(game_complete_free_gift) KEY(game_complete_more_coin) \
    KEY(toast_transfer_succeed) KEY(toast_no_coin) KEY(toast_level_page_unlock) KEY(toast_plug_level)                \
    KEY(reserved_178) KEY(reserved_179) KEY(reserved_180) KEY(reserved_181) KEY(first_victory_title)                 \
    KEY(reward_new_theme) KEY(reward_newer_gift) KEY(reward_theme_tip) KEY(theme_ball_and_bg_des) KEY(theme_count)   \
    KEY(sp_unlock_level) KEY(sp_unlock) KEY(sp_tip_unlock) KEY(setting_share_content) KEY(daily_reward_title)        \
    KEY(daily_reward_hint) KEY(daily_reward_day) KEY(common_event) KEY(new_event_title) KEY(new_event_des)           \
    KEY(event_rank_title_top_ten) KEY(event_rank_title_normal) KEY(event_end_title) KEY(event_end_success)           \
    KEY(event_end_failed) KEY(event_tutorial_des1) KEY(event_tutorial_des2) KEY(event_tutorial_des3)                 \
    KEY(event_tutorial_i_know) KEY(common_keep_it) KEY(common_reward) KEY(toast_operat) KEY(race_tutorial_des1)      \
    KEY(race_tutorial_des2) KEY(race_tutorial_des3) KEY(theme_bg_item_3) KEY(theme_bg_item_4) KEY(game_combo)        \
    KEY(game_praise_1) KEY(game_praise_2) KEY(game_praise_3) KEY(common_cancel) KEY(common_loading)                  \
    KEY(player_name_place_holder) KEY(feedback_add_picture) KEY(ad_label) KEY(ad_tagline) KEY(ad_tip_1)              \
    KEY(ad_tip_2) KEY(ad_tip_3) KEY(ad_reward_in) KEY(ad_reward_earned) KEY(ad_close) KEY(consent_title)             \
    KEY(consent_content) KEY(consent_accept) KEY(consent_decline)
// clang-format on

namespace lantern {

// The enumerators have no explicit values, so they count up from 0 in list order: game_score is 0,
// reserved_178 is 178 and consent_decline is 234. Inserting, removing or moving an entry shifts
// each id after it, and those texts would then be read from the wrong lines. With the underlying
// type fixed, a cast from any 32-bit number is well defined even if no enumerator has that value,
// so code that receives a key cannot assume it is in the list.
enum class GLanguageKey : std::int32_t {
// The list macro calls whatever macro it is given once per key. Here that yields the bare name and
// a comma, and for the array below the name as a string literal. As both come from one list, a key
// added there gets its id and its name together, and the two cannot drift apart.
#define LANTERN_ENUMERATOR(name) name,
    LANTERN_LANGUAGE_KEYS(LANTERN_ENUMERATOR)
#undef LANTERN_ENUMERATOR
};

/// Every key's name, indexed by its id.
inline constexpr std::string_view kLanguageKeyNames[] = {
#define LANTERN_NAME(name) #name,
    LANTERN_LANGUAGE_KEYS(LANTERN_NAME)
#undef LANTERN_NAME
};

// Counted from the array, so it grows with the list and needs no upkeep. Valid ids run from 0 to
// one less than this: the list's 235 keys end at 234.
inline constexpr std::size_t kLanguageKeyCount = std::size(kLanguageKeyNames);

/// The key's name; empty for a value that is no key.
constexpr std::string_view LanguageKeyName(GLanguageKey key) {
    // The unsigned cast lets the single comparison below reject both kinds of bad value. A key of
    // -1 becomes the largest size_t and fails it just as 235 does. With a signed id, a negative
    // one would pass the test and index before the start of the array.
    const auto id = static_cast<std::size_t>(key);
    // The view refers to a string literal, so it stays valid for the whole run and the caller may
    // keep it without copying. No key has an empty name, so an empty result can only mean a value
    // outside the list.
    return id < kLanguageKeyCount ? kLanguageKeyNames[id] : std::string_view{};
}

/// The key with exactly this name, if there is one.
constexpr std::optional<GLanguageKey> FindLanguageKey(std::string_view name) {
    // A plain scan over the names, up to 235 comparisons for a name that is not there. Code that
    // needs the same key often does better to look it up once and keep the result. The index is
    // the id, because the array and the enum are built in the same order.
    for (std::size_t id = 0; id < kLanguageKeyCount; ++id) {
        // The whole name must match, with the same case: "game_scor" and "Game_score" both find
        // nothing, while "game_score" gives id 0. The first hit is also the only one, since a name
        // listed twice would declare the same enumerator twice and not compile.
        if (kLanguageKeyNames[id] == name) return static_cast<GLanguageKey>(id);
    }
    // An empty name ends here too, so the empty view that LanguageKeyName gives for a bad value
    // does not turn back into a key. Returning a default key instead would be mistaken for
    // game_score, whose id is 0.
    return std::nullopt;
}

}  // namespace lantern

#undef LANTERN_LANGUAGE_KEYS
