#include "engine/platform/FramePacer.h"

namespace engine {

double FramePacer::SleepFor(double frameStart, double now, double period) {
    if (period <= 0) {
        Reset();
        return 0;
    }
    if (due_ < 0 || period != period_)
        due_ = frameStart + period;
    else
        due_ += period;
    period_ = period;
    if (now > due_ + period) {  // more than a frame behind: no catching up
        due_ = now;
        return 0;
    }
    return now < due_ ? due_ - now : 0;
}

}  // namespace engine
