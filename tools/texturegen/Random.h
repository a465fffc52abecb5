#pragma once

// A small seeded generator with its own distributions, so that a seed gives the
// same resources with any standard library.

#include <cmath>
#include <cstdint>

namespace texturegen {

class Random {
public:
    explicit Random(uint64_t seed)
        : state_(seed)
    {
    }

    // A generator for a named sub-stream: independent of how many numbers this one gave.
    Random fork(uint64_t stream) const { return Random(mix(state_ ^ mix(stream + 0x9E3779B97F4A7C15ull))); }

    uint64_t next()
    {
        state_ += 0x9E3779B97F4A7C15ull;
        return mix(state_);
    }
    double uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
    double uniform(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    int below(int n) { return static_cast<int>(uniform() * n); }
    double normal()
    {
        const double u = 1.0 - uniform();
        const double v = uniform();
        return std::sqrt(-2.0 * std::log(u)) * std::cos(6.283185307179586 * v);
    }

private:
    static uint64_t mix(uint64_t z)
    {
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    uint64_t state_;
};

} // namespace texturegen
