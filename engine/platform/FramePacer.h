#pragma once
// Paces a frame loop to a target frame rate on average. Each frame is due one period after the
// previous frame's due time, not after its actual end, so a sleep that ends early (a timer of whole
// milliseconds) or late is made up by the next frame; a frame that runs over takes the time from the
// next one. A loop more than a whole period behind (a stall) starts afresh instead of hurrying.
namespace engine {

class FramePacer {
public:
    // Called at the end of a frame: the frame's start and the time now (seconds on a steady clock),
    // and the period (seconds a frame; 0 or less paces nothing). Returns the seconds to sleep.
    double SleepFor(double frameStart, double now, double period);
    // Forgets the schedule (vsync took over, the rate changed).
    void Reset() { due_ = -1; }

private:
    double due_ = -1;
    double period_ = 0;
};

}  // namespace engine
