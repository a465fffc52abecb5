#pragma once

#include <filesystem>
#include <memory>

#include "promotion/PromoWindowController.h"

namespace strakel::promotion {

// The web panel's library: the program links no web engine, and loads this
// plugin (and the engine with it) only when a panel is first shown.
std::filesystem::path promoPanelLibrary(const std::filesystem::path& directory);

// A new panel made by the library in the program's plugin folder
// (platform/ResourceLookup.h), loaded on first call; the web engine's sandbox
// is settled before the panel is made (WebEngineStartup.h). Null when the library cannot be
// loaded: the first failure puts one line on the log, later calls return
// null at once.
std::unique_ptr<PromoWindowController> createPromoPanel();

// The same from the library in `directory`, tried afresh on every call (a
// failure logs one line each time).
std::unique_ptr<PromoWindowController> createPromoPanelFrom(const std::filesystem::path& directory);

} // namespace strakel::promotion
