#pragma once

#include <QSize>
#include <QSizeF>
#include <QString>

#include "controller/document/DrawingEdits.h"
#include "platform/ImageDecoder.h"

namespace strakel {

// The size arithmetic of a drawing: from a photo's pixels and the size factor
// (in tenths) to the working size, its raster and the labels the window
// shows. Plain functions, so the jobs and the batch use them without a document.

// The working size of a photo of `sourcePixels` (its longer side capped at
// 1024) at `sizeTenths`; (0, 0) for an empty photo.
QSizeF sketchSize(const QSize& sourcePixels, int sizeTenths);
// By how much a JPEG of `photoPixels` may be reduced while it decodes
// (8, 4, 2 or 1 per side) and still have every pixel the working size at
// `sizeTenths` needs.
int decodeReduction(const QSize& photoPixels, int sizeTenths);
// What a decode for a drawing at `sizeTenths` needs of a photo: its working raster size.
PixelsNeeded workingPixels(int sizeTenths);
// Raster columns and rows for a working size (truncated), and the size label (rounded).
QSize rasterSize(const QSizeF& workingSize);
QString sizeLabel(const QSizeF& workingSize);
// The same once `edits` turned and cut the drawing: the size a saved file has.
QString sizeLabel(const QSizeF& workingSize, const DrawingEdits& edits);
// The pixels of a drawing of a photo of `photoSize` at `sizeTenths`, turned and cut by `edits`.
QSize drawingPixels(QSize photoSize, int sizeTenths, const DrawingEdits& edits);

} // namespace strakel
