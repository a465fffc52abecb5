#pragma once

#include <cstdint>
#include <optional>

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QStringList>

#include "controller/document/DrawingSettings.h"
#include "platform/ImageWriter.h"
#include "platform/Status.h"

namespace strakel {

// One photo file drawn into one drawing file, the whole chain without a
// window: decode at the size the drawing needs, build the working set,
// render, frame and colour, then write (with one dpi, through a temporary
// file, so that nothing half-written is left under the drawing's name).
// strakel-render and the window's batch both draw with it.
struct PhotoDrawingJob {
    QString input;
    QString output;
    DrawingSettings settings;
    // Seeds the random hatching and frame choice, so that the same seed
    // gives the same drawing; none: a new seed for this drawing.
    std::optional<unsigned> seed;
    // With the random frame: the paper frame (3..10) to show instead of one
    // drawn, as the window's drawing showed it.
    std::optional<int> randomFrame;
    QByteArray format = "png"; // canonical: png, jpeg, tiff, webp, or ora (the drawing's layers)
    int quality = -1;          // 0..100 for jpeg and webp; -1 the writer's default
};

struct PhotoDrawingOutcome {
    // Failure with the reason as a whole sentence; success may carry the
    // writer's note (e.g. the metadata that could not be kept).
    Status status;
    // What the photo's decode noticed, said whether or not it was drawn.
    QStringList openWarnings;
    // Whether a failed write was a full disk: every later drawing would fail too.
    WriteFault fault = WriteFault::None;
};

// Thread-safe: each call has a document of its own.
PhotoDrawingOutcome drawPhotoFile(const PhotoDrawingJob& job);

// The estimated peak memory of drawing `photo` at `sizeTenths` into a file
// of `format`, from its header alone (0 when the header cannot be read: the
// decode will refuse it).
int64_t peakEstimateOfFile(const QString& photo, int sizeTenths, const QByteArray& format = "png");
// MemAvailable of this machine now, in bytes; 0 when unknown.
int64_t availableMemoryNow();
// The machine's physical memory (MemTotal), in bytes; 0 when unknown.
int64_t physicalMemoryNow();

} // namespace strakel
