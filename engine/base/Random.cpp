/*
 * Draws random numbers from one shared generator or from libc, unless a replacement source is
 * installed.
 */
#include "engine/base/Random.h"

#include <cstdlib>

namespace engine {

namespace {
std::mt19937 &sharedEngine() {
    // Built on first use with the default seed, so a program that never seeds it draws the same
    // sequence on each run.
    static std::mt19937 generator;
    return generator;
}
std::function<long()> g_rand48_source;
std::function<int(int, int)> g_uniform_int_source;
}  // namespace

std::mt19937 &Random::engine() { return sharedEngine(); }

void Random::seed(unsigned int value) { sharedEngine().seed(value); }

int Random::uniformInt(int min, int max) {
    // A reversed range answers min before a source is consulted, as the distribution requires min
    // <= max.
    if (max < min) return min;
    if (g_uniform_int_source) return g_uniform_int_source(min, max);
    std::uniform_int_distribution<int> distribution(min, max);
    return distribution(sharedEngine());
}

// The integer source has no effect here; these draws come from the shared generator.
float Random::uniformReal(float min, float max) {
    if (max <= min) return min;
    std::uniform_real_distribution<float> distribution(min, max);
    return distribution(sharedEngine());
}

long Random::rand48() { return g_rand48_source ? g_rand48_source() : ::lrand48(); }

void Random::setRand48Source(std::function<long()> source) { g_rand48_source = std::move(source); }

void Random::setUniformIntSource(std::function<int(int, int)> source) {
    g_uniform_int_source = std::move(source);
}

// Leaves libc's own lrand48 state where it is: only the generator and the two replaceable sources
// go back to their defaults.
void Random::reset() {
    sharedEngine().seed(std::mt19937::default_seed);
    g_rand48_source = nullptr;
    g_uniform_int_source = nullptr;
}

}  // namespace engine
