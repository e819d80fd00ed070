#pragma once

namespace eng {

// SDL and its image and font libraries for as long as it lives. Video is
// optional: without a display the game can still draw offscreen.
class SdlSession {
public:
    SdlSession();
    ~SdlSession();
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;

    // Starts the video subsystem; false (with one log line) when there is no display.
    bool StartVideo();
    bool HasVideo() const { return video; }

private:
    bool video = false;
};

} // namespace eng
