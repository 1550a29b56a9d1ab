#pragma once
// The engine's random sources. The shared Mersenne Twister can be seeded; its uniform integers and
// the C library's lrand48 sequence go through seams so tests can script draws.
#include <functional>
#include <random>

namespace engine {

class Random {
public:
    static std::mt19937 &engine();
    static void seed(unsigned int value);
    // Uniform over the closed range [min, max].
    static int uniformInt(int min, int max);
    // Replaces the uniform integer source (given min and max, answers a value in between); an
    // empty function restores the shared engine's draws.
    static void setUniformIntSource(std::function<int(int, int)> source);
    static float uniformReal(float min, float max);

    // lrand48 through the seam: 0 .. 2^31 - 1.
    static long rand48();
    // Replaces the lrand48 source; an empty function restores libc's.
    static void setRand48Source(std::function<long()> source);
    static void reset();
};

}  // namespace engine
