#pragma once

#include "art/catalog/MapRoad.hpp"

#include <array>

// Every picture the play screen refers to, in one place, so the names can be
// checked against the art module's catalogue at a glance.
namespace glimmerix::sprites {

inline constexpr std::array<const char*, 7> JEWELS = {
    "jewel_0", "jewel_1", "jewel_2", "jewel_3", "jewel_4", "jewel_5", "jewel_6"};
inline constexpr const char* JEWEL_MULTICOLOR = "jewel_multicolor";
inline constexpr const char* STAR = "star";

// One shared table: entry type - 1 is a cell of that type, entry e is the
// overlay of effect e. So effects 1 to 3 show layered-cell pictures and cell
// types above 4 show overlays; the levels use types 1 to 4 and effects 4 and 5.
inline constexpr const char* GLOW = "effect_glow";
inline constexpr const char* KEY_CURSOR = "key_cursor";
inline constexpr const char* SELECTION = "effect_selection";
inline constexpr std::array<const char*, 10> CELLS = {
    "cell_1", "cell_2", "cell_3", "cell_4", "effect_4_lock", "effect_5_ice", GLOW, GLOW, GLOW, GLOW};

inline constexpr const char* CRASH = "effect_crash";
inline constexpr const char* BLAST = "effect_blast";
inline constexpr const char* ARROW = "effect_arrow";
inline constexpr const char* ICE_BREAK = "effect_ice_break";
inline constexpr const char* LOCK_BREAK = "effect_lock_break";
inline constexpr const char* LIGHTNING = "effect_lightning";
inline constexpr const char* CLOCK = "effect_clock";
inline constexpr const char* SHOT = "effect_shot";

inline constexpr std::array<const char*, 4> BACKGROUNDS = {
    "background_0", "background_1", "background_2", "background_3"};
// An image without a picture is a plain rectangle of its colour.
inline constexpr const char* PLAIN = "";
inline constexpr const char* PANEL = "panel";
inline constexpr const char* RIBBON = "panel_ribbon";
inline constexpr const char* BUTTON_WIDE = "button_wide";
inline constexpr const char* BUTTON_RESUME = "button_resume";
inline constexpr const char* BUTTON_PAUSE = "button_pause";
inline constexpr const char* BUTTON_RESTART = "button_restart";
inline constexpr const char* BUTTON_NEXT = "button_next";
inline constexpr const char* CLOCK_BAR = "bar_clock";
inline constexpr const char* CLOCK_BAR_FILL = "bar_clock_fill";
inline constexpr const char* ENERGY_BAR = "bar_energy";
inline constexpr const char* ENERGY_BAR_FILL = "bar_energy_fill";
inline constexpr const char* SCORE_BACK = "effect_score_back";
inline constexpr const char* MINI_STAR = "effect_mini_star";

inline constexpr const char* LOADING_BAR = "bar_loading";
inline constexpr const char* LOADING_BAR_FILL = "bar_loading_fill";
inline constexpr const char* BUTTON_HOME = "button_home";
inline constexpr const char* BUTTON_CLOSE = "button_close";
// The audio toggles, in the navigation object's order: music on, off, sound on, off.
inline constexpr std::array<const char*, 4> TOGGLES = {
    "button_music_on", "button_music_off", "button_sound_on", "button_sound_off"};
inline constexpr const char* STAR_EARNED = "star_earned";
inline constexpr const char* STAR_EMPTY = "star_empty";
// The map's buttons and stars, in the loader's order: locked, open and starred
// faces, earned and empty stars.
inline constexpr std::array<const char*, 5> MAP_PICTURES = {
    "map_button_locked", "map_button_open", "map_button_starred", STAR_EARNED, STAR_EMPTY};
inline constexpr const char* MAP_MARKER = "map_marker";
// The road between the map's buttons, drawn for the map's spacing: a row's
// trail by its walked stretches, a bend by whether it is walked.
inline constexpr const auto& MAP_TRAILS = art::TRAILS;
inline constexpr const auto& MAP_BENDS = art::BENDS;

// The medallion between the HUD's plates, the halo behind a boss (the bosses
// are in art/catalog/BossCatalog.hpp), the friendly characters and the
// boss's cracked glass.
inline constexpr const char* MEDALLION = "character_medallion";
inline constexpr const char* BOSS_HALO = "boss_halo";
inline constexpr const char* FRIEND = "character_friend";
inline constexpr const char* COMPANION = "character_companion";
inline constexpr const char* CRACKED_GLASS = "cracked_glass";
inline constexpr const char* HEALTH_BAR = "bar_health";
inline constexpr const char* BOOSTER_MULTICOLOR = "booster_multicolor";
inline constexpr const char* BOOSTER_ROW = "booster_row";
inline constexpr const char* BOOSTER_TIME = "booster_time";
inline constexpr const char* HAND = "hand";
inline constexpr const char* HINT_ARROW = "hint_arrow";
inline constexpr const char* BUTTON_PLAY = "button_play";

} // namespace glimmerix::sprites
