#pragma once

#include <array>
#include <cstdint>
#include <mutex>

namespace strakel {

// Held by every step that draws from the process-wide random(), so that
// renders on several threads keep their draws apart; recursive, so a caller
// can hold it across a reseed and the steps that follow.
std::recursive_mutex& randomGeneratorMutex();

// A state of the process-wide generator random() draws from (its 128-byte
// kind, the one srandom() seeds).
using RandomState = std::array<int32_t, 32>;

// Seeds random() for a drawing: as srandom(seed), except that the C library
// takes 0 for 1; seed 0 goes on from far along seed 1's stream instead, so
// that every seed draws a stream of its own. Hold
// randomGeneratorMutex().
void seedRandom(unsigned seed);
// A seed for a drawing that was given none, from the system's entropy
// (thread-safe): each such drawing draws its own variants and frame.
unsigned freshSeed();

// random() switched to a state of its own while this lives, then back:
// what is drawn meanwhile leaves the shared stream where it was, and
// `state` holds where those draws ended, so that later draws can go on
// from there. Seeded, the draws are those seedRandom(seed) would give.
// Hold randomGeneratorMutex() throughout.
class OwnRandomState {
public:
    OwnRandomState(RandomState& state, unsigned seed);
    explicit OwnRandomState(RandomState& state);
    ~OwnRandomState();
    OwnRandomState(const OwnRandomState&) = delete;
    OwnRandomState& operator=(const OwnRandomState&) = delete;

private:
    char* previous_;
};

} // namespace strakel
