#pragma once

namespace eng {

// ALSA's library prints its own complaints straight to standard error (a
// machine without a sound card gets eight lines of them while SDL looks for
// a device). This sends them to the log as notes instead, so the terminal
// keeps to the game's own warnings ("No sound device, playing silent").
class AlsaMessages {
public:
    // Once, before SDL opens its audio; nothing where ALSA is not installed.
    static void ToLog();
};

} // namespace eng
