#pragma once

namespace eng {

// Keeps frames one display refresh apart whatever the renderer does: a
// present that waits for the display leaves nothing to wait for, one that
// returns at once (SDL's software renderer claims vsync and does not wait)
// leaves the rest of the refresh to sleep. Frames are timed against a
// running deadline, so sleeps rounded to milliseconds do not drift the rate,
// and a stall starts the count afresh instead of rushing frames to catch up.
class FramePacer {
public:
    explicit FramePacer(double refreshSeconds);

    // Called once a frame is done (drawn or not), with the clock in seconds;
    // returns how long to wait before the next frame starts.
    double Delay(double now);
    double Refresh() const { return refresh; }
    // Frames so far that ended at their due time: the present waited for the
    // display, so the display paces them.
    int SyncedFrames() const { return synced; }

private:
    double refresh;
    // When the next frame is due.
    double next = 0;
    bool started = false;
    int synced = 0;
};

} // namespace eng
