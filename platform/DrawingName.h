#pragma once

namespace strakel {

// What the name of a photo's drawing adds to the photo's name; the save
// dialog and the batch's naming both use it, so it sits below both.
inline constexpr const char* kDrawingNameSuffix = "-drawing";

} // namespace strakel
