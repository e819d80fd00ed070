#pragma once

#include <string_view>

// Every key the game keeps in the settings store, in one place so that no
// two parts of the game spell one differently.
namespace glimmerix::StoredKeys {

inline constexpr std::string_view DATA = "DATA";
inline constexpr std::string_view FIRST_TIME = "one";
inline constexpr std::string_view LEVEL_COMPLETE = "LevelComplete";
inline constexpr std::string_view LAST_POS = "LASTPOS";
inline constexpr std::string_view LAST_POS_X = "LASTPOSX";
inline constexpr std::string_view MUSIC = "MUSIC";
inline constexpr std::string_view SOUND = "SOUND";
// The player's settings beyond the two switches; shell/PlayerSettings.hpp
// says what each holds and how the settings panel shows it.
inline constexpr std::string_view MUSIC_VOLUME = "MusicVolume";
inline constexpr std::string_view SOUND_VOLUME = "SoundVolume";
inline constexpr std::string_view REDUCED_MOTION = "ReducedMotion";
inline constexpr std::string_view LANGUAGE = "Language";
inline constexpr std::string_view RATED = "Rated";
inline constexpr std::string_view MORE = "More";
inline constexpr std::string_view RATE = "Rate";
inline constexpr std::string_view CLASSIC_HIGH_SCORE = "classichightscore";
inline constexpr std::string_view MULTI_BOOSTER = "MultiBooster";
inline constexpr std::string_view RAW_BOOSTER = "RawBooster";
inline constexpr std::string_view BOSS_NUMBER = "BN";
// Followed by an introduction's name: its card has been seen.
inline constexpr std::string_view INTRO_SEEN_PREFIX = "IntroSeen_";
// Where an unreadable "DATA" value is kept before anything overwrites it.
inline constexpr std::string_view DATA_UNREADABLE = "DATA.unreadable";

inline constexpr float LAST_POS_DEFAULT = 3.5f;
inline constexpr float LAST_POS_X_DEFAULT = -2.0f;

} // namespace glimmerix::StoredKeys
