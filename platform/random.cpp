// xoshiro256** seeded through splitmix64: small, fast and the same on every target.
#include "platform/random.h"

#include "platform/services.h"

namespace eng {
namespace {
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}
// Uniform in [0, n) without modulo bias.
uint64_t Below(Random& r, uint64_t n) {
    // The limit is a multiple of n, so each remainder is equally likely below it. For n = 10 it is
    // 18446744073709551610, and the top six values are drawn again. n must not be 0.
    uint64_t limit = ~0ull - (~0ull % n);
    uint64_t v;
    do v = r.NextBits();
    while (v >= limit);
    return v % n;
}
}  // namespace

void Random::Seed(uint64_t seed) {
    // Each call advances seed, so the four words differ. They cannot all be zero, a state the
    // generator would never leave.
    for (auto& s : s_) s = SplitMix(seed);
}

uint64_t Random::NextBits() {
    uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

int Random::NextInt(int lo, int hi) {
    if (hi <= lo) return lo;
    // Widened first because hi - lo can overflow an int: the full range spans 4294967295.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo);
    return static_cast<int>(lo + static_cast<int64_t>(Below(*this, span)));
}

float Random::NextFloat(float lo, float hi) {
    // Written as a negation so that a NaN bound also returns lo.
    if (!(hi > lo)) return lo;
    // 2^24 + 1 equally likely steps from 0 to 1, both included.
    constexpr uint64_t kSteps = 1ull << 24;
    float u = static_cast<float>(Below(*this, kSteps + 1)) / static_cast<float>(kSteps);
    float v = lo + (hi - lo) * u;
    // Rounding in the line above may step past an end.
    return v > hi ? hi : (v < lo ? lo : v);
}

Random& Random::Shared() {
    return Services::Current().random;
}

}  // namespace eng
