/*
 * Reduces an angle in degrees to one turn, then answers right angles from constants and the others
 * through radians.
 */
#include "engine/base/Angle.h"

#include <cmath>

namespace engine {

void sinCosDegrees(float degrees, double &sine, double &cosine) {
    double reduced = std::fmod(static_cast<double>(degrees), 360.0);
    // fmod keeps the sign of its first argument, so -90 becomes 270 here and reaches its exact
    // case below.
    if (reduced < 0.0) reduced += 360.0;
    if (reduced == 0.0) {
        sine = 0.0, cosine = 1.0;
    } else if (reduced == 90.0) {
        sine = 1.0, cosine = 0.0;
    } else if (reduced == 180.0) {
        sine = 0.0, cosine = -1.0;
    } else if (reduced == 270.0) {
        sine = -1.0, cosine = 0.0;
    } else {
        const double radians = reduced * kPi / 180.0;
        sine = std::sin(radians);
        cosine = std::cos(radians);
    }
}

}  // namespace engine
