#include "controller/document/RandomGenerator.h"

#include <cstdlib>
#include <random>

namespace strakel {

namespace {

// How far along seed 1's stream seed 0 starts: well past the draws of a
// drawing, so that its variants and frame owe nothing to seed 1's.
constexpr int kSeedZeroOffset = 1000;

void skipForSeedZero(unsigned seed)
{
    if (seed == 0) {
        for (int i = 0; i < kSeedZeroOffset; ++i)
            random();
    }
}

} // namespace

std::recursive_mutex& randomGeneratorMutex()
{
    static std::recursive_mutex mutex;
    return mutex;
}

void seedRandom(unsigned seed)
{
    srandom(seed == 0 ? 1 : seed);
    skipForSeedZero(seed);
}

unsigned freshSeed() { return std::random_device{}(); }

OwnRandomState::OwnRandomState(RandomState& state, unsigned seed)
    : previous_(initstate(seed == 0 ? 1 : seed, reinterpret_cast<char*>(state.data()), sizeof state))
{
    skipForSeedZero(seed);
}

OwnRandomState::OwnRandomState(RandomState& state)
    : previous_(setstate(reinterpret_cast<char*>(state.data())))
{
}

OwnRandomState::~OwnRandomState() { setstate(previous_); }

} // namespace strakel
