#pragma once

// The objects that live for the whole run once a screen has made them: the
// navigation object and the music and sound players. Each screen's layout
// asks for the ones it needs; they are made only when none exists yet.
void BuildNavigation();
// The players take the game's sounds, synthesising any not built yet.
void BuildAudioPlayers();

inline constexpr const char* NAVIGATION_OBJECT = "ButtonActionController";
