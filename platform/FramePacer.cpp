#include "platform/FramePacer.h"

namespace platform {

double FramePacer::frameBegins(double now, double fps) {
    double period = 1.0 / fps;
    // A new rate, the first frame, or a frame a whole period late: the grid starts here.
    if (fps != fps_ || now - due_ >= period) due_ = now;
    fps_ = fps;
    due_ += period;
    return due_;
}

}  // namespace platform
