#pragma once
// The one random source of the game. Integer draws are uniform in [lo, hi); real draws are uniform
// in [lo, hi] with both ends possible. The same seed gives the same draws on every target
// (the generator is our own, not the standard library's implementation-defined distributions).
#include <cstdint>

namespace eng {

class Random {
  public:
    explicit Random(uint64_t seed = 0x6a09e667f3bcc909ull) { Seed(seed); }
    void Seed(uint64_t seed);

    // Uniform in [lo, hi); lo when hi <= lo.
    int NextInt(int lo, int hi);
    // Uniform in [lo, hi], both ends possible; lo when hi <= lo.
    float NextFloat(float lo, float hi);
    uint64_t NextBits();

    // The running engine's source (services.h) and its draws.
    static Random& Shared();
    static void SeedShared(uint64_t seed) { Shared().Seed(seed); }
    static int Range(int lo, int hi) { return Shared().NextInt(lo, hi); }
    static float Range(float lo, float hi) { return Shared().NextFloat(lo, hi); }

  private:
    uint64_t s_[4];
};

}  // namespace eng
