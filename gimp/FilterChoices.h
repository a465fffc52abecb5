#pragma once

#include <QString>

#include "controller/document/DrawingSettings.h"
#include "layers/ImageDrawing.h"
#include "platform/Status.h"

namespace strakel {

// What the editor's filter is asked for, from its dialog or a script: the
// settings, a seed (0: a fresh one per drawing), and a settings file whose
// settings (and seed, unless one is given) take the place of those.
struct FilterRequest {
    DrawingSettings settings;
    unsigned seed = 0;
    QString settingsFile;
};

// The drawing choices of a request: refused, with the setting and its
// range, when a value is outside what the window allows, or with the
// reason when the settings file cannot be read.
Status filterChoices(const FilterRequest& request, ImageDrawingChoices& choices);

} // namespace strakel
