#pragma once

// The ranges of the drawing settings a user can choose, in one place for the
// application's controls and strakel-render, so both accept the same values.

namespace strakel {

// Brightness (the controller's brightness): 0 keeps the photo's tones, > 0
// lighter, < 0 darker; the tone curve takes brightness × 255 grey levels.
// The application's menu steps 0.2 at a time from 0 while it is below 1.5
// (above -0.5), so its last steps land on 1.6 and -0.6 (within rounding).
inline constexpr double kMinBrightness = -0.6;
inline constexpr double kMaxBrightness = 1.6;

// Size (sizeTenths) in tenths of the photo capped at 1024 pixels on its longer
// side: 10 = that size. The engine keeps 41 texture and frame images at the
// working size, so a drawing costs about 130 bytes per pixel: 30 (3072
// pixels on the longer side) takes about 1 GB.
inline constexpr int kMinSizeTenths = 1;
inline constexpr int kMaxSizeTenths = 30;

// Outline strength in percent of the contour layer's darkness: 0 draws the
// hatching alone, 100 lays the strokes in at full strength.
inline constexpr int kMinOutline = 0;
inline constexpr int kMaxOutline = 100;

} // namespace strakel
