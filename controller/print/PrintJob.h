#pragma once

#include <atomic>
#include <functional>
#include <optional>

#include <QImage>
#include <QSize>

#include "controller/document/DrawingEdits.h"
#include "controller/document/DrawingSettings.h"
#include "controller/document/WorkingSet.h"
#include "platform/Status.h"

namespace strakel {

class DocumentCore;

// One drawing at paper size, as a function of its input alone (any thread):
// the photo with the drawing's settings and the user's hand edits, drawn at
// `pixels` for `dpi` by the print renderer (Source/PrintDrawing.h).
struct PrintRequest {
    QImage photo;             // as decoded, the larger the sharper
    DrawingSettings settings; // brightness, frame, colour, transparency, outline
    DrawingEdits edits;       // turn, cut and pen strokes, in drawing units
    QSize pixels;             // the drawing's size: the edited photo's aspect ratio, fitted to the sheet
    int dpi = 300;
    // The texture variants (and a random frame) come from this seed, drawn
    // as the screen's render and frame draw them; none: from the generator as it stands.
    std::optional<unsigned> variantSeed;
    // With the random frame: the paper frame (3..10) the screen shows, so
    // that the print has the same; none draws one.
    std::optional<int> randomFrame;
};

// Draws the print into `result` (RGBA8888 premultiplied, request.pixels).
// `progress` is called with a share 0..1 on the calling thread; `cancel`,
// when set, stops at the next band with a failure saying it was cancelled.
Status drawPrint(const PrintRequest& request, QImage& result, const std::atomic<bool>* cancel = nullptr,
                 const std::function<void(double)>& progress = {});

// The photo a print of `pixels` is drawn from: the document's photo, or its
// file decoded again when that photo was reduced below what the print of
// the part `edits` keep needs and the file is unchanged since it was
// opened. For any thread.
QImage photoForPrint(const WorkingPhoto& photo, QSize pixels, const DrawingEdits& edits);

// A print of the document now open: its photo as far as the print needs
// it, its settings, hand edits, texture seed and shown random frame.
PrintRequest printRequestFor(const DocumentCore& document, QSize pixels, int dpi);

} // namespace strakel
