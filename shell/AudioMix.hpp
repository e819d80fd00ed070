#pragma once

// The stored music and sound settings made audible: the on/off switches mute
// a player, the volume sets its loudness. Applied when a screen with the
// toggles starts and the moment a setting changes.
namespace glimmerix::AudioMix {

void ApplyMusic();
void ApplySound();
// The loudness a volume of 0-100 % plays at. Hearing is logarithmic, so the
// slider's middle is a quarter of the amplitude, which sounds about half as loud.
float GainOf(int percent);

} // namespace glimmerix::AudioMix
