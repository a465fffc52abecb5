#pragma once

// The eight hatching levels as the render and the texture generator both
// see them: which tones (of what the render reads) pick a level, and the
// mean grey each level's textures are drawn to. Level 0 is the lightest.

namespace strakel {

constexpr int kHatchingLevels = 8;

// Upper bounds (exclusive) of the tone bands, darkest level first: tones
// 0..89 pick level 7, 90..124 level 6, ..., 250..255 level 0.
constexpr int kLevelBounds[kHatchingLevels] = {90, 125, 180, 210, 235, 245, 250, 256};

// The mean grey of each level's textures, lightest first; each sits inside
// its band. The dark levels are spaced widely and the darkest is dense
// graphite, so that the darks of a photo have room: a tone between two
// means is drawn as a mix of those two levels.
constexpr double kLevelMeanGrey[kHatchingLevels] = {252.3, 247.0, 239.5, 222.0, 193.0, 148.0, 95.0, 36.0};

} // namespace strakel
