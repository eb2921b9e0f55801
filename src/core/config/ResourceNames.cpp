/*
 * Turns a compact table of bundles into full lists of asset names. Each row of `kCatalogue` gives
 * a kind, a bundle and one string of entries; `Bundles` splits that string and passes the entries
 * to `Expand`, which adds either the name itself or every name of a numbered run. The order of
 * rows, entries and numbers is kept. Nothing is cached or shared between calls, and nothing here
 * looks for duplicates or checks that an asset exists.
 */
#include "core/config/ResourceNames.h"

#include <fmt/core.h>

#include "core/util/StringUtil.h"

namespace lantern {
namespace {

using Kind = ResourceNames::Kind;

// Holds only pointers to literals, so the whole table can be `constexpr`; the strings and vectors
// are made when `Bundles` runs.
struct Listing {
    Kind kind;
    const char* bundle;
    /// Separated by commas. "img_bg_0..4" stands for "img_bg_0" to "img_bg_4".
    const char* assets;
};

// Neighbouring literals are joined with nothing between them, so a line that continues on the next
// must end in a comma and a blank, or two names fuse into one. The same asset name may stand in
// several bundles, as "img_arrows" does, where the bundle is part of the request. Layouts, sounds
// and fonts are asked for without it, so "sounds" and "sound" must not share a name. Some runs
// follow numbers kept elsewhere: "img_bg_0..4" matches `BgThemeCount` (5), "img_card_bg_0..37"
// matches `TileCardThemeSkinCount` (38), and 35 to 46 in "img_front_special_35..46" are the tile
// values `Aries` to `Taurus`.
constexpr Listing kCatalogue[] = {
    {Kind::Sprite, "atlas_0", "img_front_0_1..34"},
    {Kind::Sprite, "atlas_1", "img_front_1_1..34"},
    {Kind::Sprite, "atlas_bgtheme", "img_bg_0..4"},
    {Kind::Sprite, "atlas_collection",
     "bg_collection, bg_timepanel_black, ic_magictiles_explain, ic_time, img_arrows, img_collection_otherspanel, "
     "img_collection_playerpanel, img_collection_reward1..3, img_eeee, img_magic tilepanel, "
     "img_magic tiles_common, img_magicdecorate1, img_magicdecorate2, img_magictile_light, img_panelwood, "
     "img_ranks_circle, img_ranks_scroll, img_ranks_scroll2, img_timepanel_green"},
    {Kind::Sprite, "atlas_common",
     "btn_grey, btn_large_grey, btn_panel, btn_primary, btn_primary_down, btn_primary_grey, btn_primary_grey_down, "
     "btn_primary_large, btn_primary_large_down, ic_ad, bg_coins_mgrbg, bg_daily_now, bg_level, bg_levellist, "
     "bg_point_black, bg_point_white, bg_popup, bg_popup_title, bg_theme, ic_about, ic_ball, ic_close, ic_coins, "
     "ic_coins_onbtn, ic_feedback, ic_feedback_set, ic_game_set_light, ic_game_theme_light, ic_into, ic_language, "
     "ic_language_sel, ic_level, ic_random, ic_rateus, ic_restart, ic_sound, ic_sound_close, ic_theme, "
     "ic_theme_lock, ic_theme_sel, ic_vibrate, ic_vibrate_close, ic_video_white, img_balloutline, "
     "img_light_reward, img_victory_single, line_theme_sel, img_gift_1, img_gift_2, bg_feedback_addimg, "
     "bg_feedback_normal, ic_email_white, ic_feedback_img_close, img_arrows, img_feedback_loading, "
     "img_setting_stardark, img_setting_starlight, img_successed"},
    {Kind::Sprite, "atlas_complete",
     "gradeimg_a, gradeimg_a_add, gradeimg_b, gradeimg_b_add, gradeimg_c, gradeimg_c_add, gradeimg_s, "
     "gradeimg_s_add, gradeimg_splus, gradeimg_splus_add, img_d, img_e, img_f, img_gantanhao, img_giftsbig_off, "
     "img_giftsbig_on_down, img_giftsbig_on_down_mask, img_giftsbig_on_up, img_giftsmall_off, img_l, img_n, img_o, "
     "img_progressbar, img_progressbar1, img_r, img_u, img_w, img_wonderful, light_l"},
    {Kind::Sprite, "atlas_constellation", "img_front_special_35..46"},
    {Kind::Sprite, "atlas_core", "img_back_shadow, img_shadow"},
    {Kind::Sprite, "atlas_dailytask",
     "img_bigbox_base_01..04, img_bigbox_glow_01..04, img_bigbox_top_01..04, img_dailybox1, img_dailybox1_empty, "
     "img_dailybox2, img_dailybox2_empty, img_dailybox3, img_dailybox3_empty, img_progressbar1, "
     "img_progressbar1_1, img_progressbar2, img_progressbar2_1"},
    {Kind::Sprite, "atlas_flag",
     "ic_national_select1, ic_national_select2, img_bg_scrollbar, img_match_serch, img_scrollbar, imgflagar, "
     "imgflagat, imgflagau, imgflagbe, imgflagbr, imgflagca, imgflagch, imgflagcn, imgflagde, imgflagdefault, "
     "imgflagdk, imgflages, imgflagfi, imgflagfr, imgflaggb, imgflaggr, imgflaghk, imgflagit, imgflagjp, "
     "imgflagkr, imgflagmx, imgflagmy, imgflagnl, imgflagnz, imgflagph, imgflagpl, imgflagpt, imgflagru, "
     "imgflagse, imgflagua, imgflagus, imgflagvn"},
    {Kind::Sprite, "atlas_game",
     "btn_setting, ic_hint, ic_replay, ic_undo, icon_home_setting, icon_home_theme, img_bg_score, "
     "img_bg_tool_brown, img_bg_tool_brown2..5, img_bg_top, img_combo, img_hintpanel, img_hintpanel_1, "
     "img_hintpanel_down, img_infinity, img_magictiles_small, img_magictiles_smallpanel, img_plus, img_redtips, "
     "img_toast_game, img_tool_light, no_match_available"},
    {Kind::Sprite, "atlas_gettheme", "img_newskin, img_panel_outline"},
    {Kind::Sprite, "atlas_home",
     "btn_home_green, btn_shadow, homelight, homelight03, ic_home_theme, img_collection_bg, img_collection_scroll, "
     "img_collection_scroll01, img_home_icon, img_home_racebg, img_home_racetoken, imgbasebg, logo"},
    {Kind::Sprite, "atlas_hustle",
     "bar_race_green, bar_race_grey, bg_race_box, bg_race_box2, bg_race_tabletop, bg_race_tabletop2, bg_race_time, "
     "bg_race_wall, bg_racepop, ic_hustle_flag, img_bambooleaf, img_base, img_end_flag, img_end_flag2, "
     "img_end_light, img_hustle_black, img_hustle_token, img_lantern1..3, img_lotus, img_lotus2, img_race_black, "
     "img_race_leaf, img_race_leaf2, img_race_player, img_race_redlight, img_race_ribbon, img_race_tips_light, "
     "img_race_tipsbox, img_racelight_1, img_racelight_2, img_ranks_numberpanel, img_ripple, img_scroll1..3, "
     "img_watersurface, tree"},
    {Kind::Sprite, "atlas_logo", "logonotification"},
    {Kind::Sprite, "atlas_rank",
     "bg_race_light1, bg_race_wall, bg_rank_scroll_green, bg_ranks_top, ic_back, img_blueflag, img_box1..6, "
     "img_dailybox3_empty, img_dailybox4, img_greenflag, img_hustle_pattern, img_hustle_token, img_race_leaf1..3, "
     "img_race_lid, img_racepop, img_ranks_line, img_ranks_medal, img_ranks_medal_light, img_ranks_numberpanel, "
     "img_ranks_playerpanel, img_ranks_scroll, img_ranks_scrollline, img_ranks_time, img_redflag"},
    {Kind::Sprite, "atlas_round", "roundlogo_512"},
    {Kind::Sprite, "atlas_setting",
     "bg_setting_panel2, bg_setting_panel3, btn_backhome, btn_backhome_down, btn_edit, ic_close, ic_close2, "
     "ic_set_next, ic_set_off, ic_set_on, ic_set_player, ic_set_playername, ic_setting_about, ic_setting_feedback, "
     "ic_setting_hightlight, ic_setting_language, ic_setting_music, ic_setting_sound, ic_setting_vibrate, "
     "img_line, img_paneldecorate, img_setting_paneltitle, img_setting_skin"},
    {Kind::Sprite, "atlas_square", "squarelogo_512"},
    {Kind::Sprite, "atlas_themepop",
     "ic_home_theme, ic_theme_bg, ic_theme_bg_1, ic_theme_card, ic_theme_card_1, ic_theme_special, "
     "ic_theme_special_1, img_cancel1, img_greenpanel, img_panel_shadow, img_skin_cancel, img_skin_cancelpanel, "
     "img_skin_lock, img_tab1..3"},
    {Kind::Sprite, "atlas_themethumbnail", "img_front_small_0, img_front_small_1"},
    {Kind::Sprite, "atlas_tilebacktheme", "img_card_bg_0..37, img_card_fg_0..37"},
    {Kind::Sprite, "atlas_tilefrontmagictheme", "img_front_magic_0"},
    {Kind::Sprite, "atlas_tutorial", "bg_tutorial_panel"},
    {Kind::Sprite, "home", "img_home_icon2"},
    {Kind::Sprite, "hustle", "bg_rank_brown"},
    {Kind::Sprite, "bgtheme", ""},
    {Kind::Sprite, "complete", ""},
    {Kind::Sprite, "flag", ""},
    {Kind::Sprite, "gettheme", ""},
    {Kind::Sprite, "setting", ""},
    {Kind::Layout, "layouts",
     "btnclose, btncoin, btncommon, cellbgtheme, celldailytaskcompletehint, cellfeedbackimg, cellflag, "
     "cellfronttheme, cellgiftitem, celllanguage, cellsegment, cellstar, celltaskitem, celltile, celltileshadow, "
     "commagic, comoperattoast, efxcombo0, efxcombo1, efxcombo2, efxcombo3, efxcomboani, efxcomboscore, efxhint, "
     "efxmagictrail, efxmatching0, efxmatchingmagic, efxshuffle, fx_matching001, imgbase, imgcoin, imgloading, "
     "imgpreload, imgtoast, panelbase, panelgame, panelhome, panelpopabout, panelpopanalytic, panelpopbase, "
     "panelpopcheat, panelpopcheatonlineres, panelpopcommon, panelpopcomplete, panelpopdailyreward, "
     "panelpopdailytask, panelpopevent, panelpopeventend, panelpopeventintroduction, panelpopfeedback, "
     "panelpopfirebase, panelpopflag, panelpopgetprop, panelpopgettheme, panelpopgift, panelpopgiftbox, "
     "panelpophustle, panelpophustlecomplete, panelpophustlestart, panelpoplanguage, panelpoplevel, "
     "panelpopnewevent, panelpopnomoremove, panelpopprivacy, panelpopprop, panelpoprace, panelpopracecomplete, "
     "panelpopraceintroduction, panelpopracetip, panelpoprate, panelpopsection, panelpopsetting, panelpoptheme, "
     "panelpopthemecheat, panelpoptrophy, panelpoptrophycomplete, panelpreload, panelscenefade, rtflyprop, "
     "smallmahjongholder, textbase, textbaseline, tutorialhand, tutorialtoast"},
    {Kind::Sound, "sounds",
     "eff_award, eff_box_open, eff_btn_click, eff_coin, eff_game_bg, eff_get_coin, eff_home_open, "
     "eff_item_collect, eff_match, eff_new_magic_mahjong, eff_rank_change, eff_rank_open, eff_rank_race_open, "
     "eff_rank_set, eff_score_in_rank, eff_stage_fail, eff_streak_0, eff_streak_1, eff_streak_2, eff_streak_3, "
     "eff_tap_correct, eff_tap, eff_token, eff_tool_hint, eff_tool_refresh, eff_unmatchable, eff_win, "
     "event_flag_fail, event_flag_success, magic_swish, zoom_in, zoom_out"},
    {Kind::Sound, "sound",
     "eff_rank_2_end, eff_rank_2_score_roll, eff_rank_2_score_settle, eff_rank_2_token_dive, eff_rank_2_token_fly"},
    {Kind::Font, "fonts", "sairacondensed_bold, sairacondensed_extrabold, sairacondensed_medium"},
    {Kind::Material, "matchmat", "m_card_match_0..37"},
    {Kind::Shader, "star_effect_shader", "star_effect"},
    {Kind::Level, "easylevel", "level_0..8"},
    {Kind::Level, "normallevel", "level_0..746"},
    {Kind::Level, "hardlevel", "level_0..504"},
    {Kind::Level, "tutoriallevel", "level_0..1"},
};

// Appends to `names` and leaves what is already there. A run needs a number on both sides of the
// two dots and includes both ends, so "level_0..746" gives 747 names. If the first number is
// greater than the last, nothing is added and no error is raised.
void Expand(std::string_view entry, std::vector<std::string>& names) {
    const size_t dots = entry.find("..");
    if (dots == std::string_view::npos) {
        // A bundle without assets has an empty string in the table; dropping the empty entry
        // leaves its list empty instead of holding one blank name.
        if (!entry.empty()) names.emplace_back(entry);
        return;
    }
    // Scans back from the dots to where the last group of digits starts. In "img_front_0_1..34"
    // the dots are at 13 and the scan stops at the underscore at 11, so `digits` is 12 and the
    // earlier 0 stays in the prefix. If the entry starts with its number, the search gives `npos`,
    // and adding 1 wraps it to 0: an empty prefix. An entry must not start with the dots, because
    // `dots - 1` would then wrap as well.
    const size_t digits = entry.find_last_not_of("0123456789", dots - 1) + 1;
    // `value()` is taken without a test, so a bound that is not a number is a mistake in the table
    // and not a case to handle here.
    const int first = StringUtil::ParseInt(entry.substr(digits, dots - digits)).value();
    const int last = StringUtil::ParseInt(entry.substr(dots + 2)).value();
    for (int number = first; number <= last; ++number) {
        // The inner braces take the width from the last argument, which is the number of digits
        // the first bound was written with. So "img_bigbox_base_01..04" keeps its zeros, with
        // `dots` 18 and `digits` 16 giving a width of 2. The width is a minimum:
        // "img_front_0_1..34" has width 1 and still gives "img_front_0_34" in full.
        names.push_back(fmt::format("{}{:0{}}", entry.substr(0, digits), number, dots - digits));
    }
}

}  // namespace

// Expands the whole table anew on each call and returns it by value, so the caller owns the
// strings. With more than a thousand level names among them, a caller that needs the list
// repeatedly should keep it.
std::vector<ResourceNames::Bundle> ResourceNames::Bundles() {
    std::vector<Bundle> bundles;
    for (const Listing& listing : kCatalogue) {
        // The reference is good only until the next `emplace_back`, which may move the vector's
        // elements, so it is used within this pass alone. The bundle is added before its entries
        // are read, which keeps rows without assets, such as "bgtheme", in the result.
        Bundle& bundle = bundles.emplace_back(Bundle{listing.kind, listing.bundle, {}});
        // The comma and the blank must work together as one separator, because names such as
        // "img_magic tilepanel" hold a blank of their own. The entries are views into the table's
        // literals, which last for the whole program; `Expand` makes the copies that the result
        // keeps.
        for (std::string_view entry : StringUtil::Split(listing.assets, ", ")) Expand(entry, bundle.Assets);
    }
    return bundles;
}

}  // namespace lantern
