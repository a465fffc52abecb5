#pragma once

#include <string_view>

namespace strakel {

// Writes one diagnostic line to stderr. Lines from several threads never
// interleave; embedded newlines are flattened so each call stays one line.
void logLine(std::string_view line);

} // namespace strakel
