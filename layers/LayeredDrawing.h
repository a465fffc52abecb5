#pragma once

#include <vector>

#include <QImage>
#include <QString>

#include "platform/FileAccess.h"
#include "platform/OpenRaster.h"
#include "platform/Status.h"

namespace strakel {

class DocumentCore;

// A document's drawing as the layers it is made of, bottom first: the paper
// (hidden on a transparent background), the hatching, the outlines, the
// colour (with colour on), the frame (with a frame) and the pen strokes
// (when there are).
// Composed in their stated modes they give `flat`, the drawing as it is
// saved flat, within one or two levels.
struct LayeredDrawing {
    std::vector<RasterLayer> layers;
    QImage flat;
    int dpi = 0; // what a saved file states
};

// The layers of the drawing `core` composed last (its settings, edits and
// frame). Fails before the first composition, or when the random frame it
// shows cannot be told (drawn from the stream with no seed). The engine of a
// large drawing may fit the frame's mask again.
Status layeredDrawing(const DocumentCore& core, LayeredDrawing& out);

// layeredDrawing written as an OpenRaster file, safely (saveOpenRaster).
Status saveLayeredDrawing(const DocumentCore& core, const QString& path, WriteFault* fault = nullptr);

} // namespace strakel
