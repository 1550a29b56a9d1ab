#pragma once
// Angle helpers shared by nodes and skeleton bones, which must turn by the same numbers.

namespace engine {

constexpr double kPi = 3.14159265358979323846;

// Exact at multiples of 90 degrees, so a thing turned a right angle lands on exact coordinates.
void sinCosDegrees(float degrees, double &sine, double &cosine);

}  // namespace engine
