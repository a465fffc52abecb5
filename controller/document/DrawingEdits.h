#pragma once

#include <optional>

#include <QColor>
#include <QImage>
#include <QList>
#include <QPolygonF>
#include <QSize>
#include <QTransform>

#include <opencv2/core.hpp>

namespace strakel {

// What the user did to one photo's drawing by hand: turned it, cut it,
// drew on it with the pen and painted the mask. It belongs to the photo, not
// to one render: every redraw of the same photo (any setting, any size)
// shows it again, so it is kept in drawing units — x as a fraction of the
// unturned drawing's width, y of its height — and placed at the size of each
// new drawing.

// A pen line: its points in drawing units, its width as a fraction of the drawing's width.
struct PenStroke {
    QPolygonF points;
    double width = 0.0;
    QColor colour;
    bool operator==(const PenStroke&) const = default;
};

// A stroke of the mask brush: the same units; `radius` a fraction of the drawing's width.
struct MaskStroke {
    QPolygonF points;
    double radius = 0.0;
    bool erasing = false;
    bool operator==(const MaskStroke&) const = default;
};

struct DrawingEdits {
    double rotation = 0.0;  // clockwise, degrees in [0, 360)
    QPolygonF crop;         // the part kept, in drawing units; empty keeps all
    QList<PenStroke> pen;   // oldest first
    QList<MaskStroke> mask; // oldest first; display only, never in a file
    bool operator==(const DrawingEdits&) const = default;

    // Whether the drawing's outline changes (turned or cut), so that the
    // frame, the background and the photo shown for comparison follow.
    bool reshapes() const { return rotation != 0.0 || !crop.isEmpty(); }
};

// Where a drawing of `drawingSize` pixels lands once turned and cut: the
// map from its pixels to the output's, the output's size in whole pixels,
// and the kept outline in output pixels.
struct EditGeometry {
    QTransform drawingToOutput;
    QSize outputSize;
    QPolygonF kept;
    // A turn by a multiple of 90° and a rectangular cut: the output is the
    // drawing's own pixels, rearranged, without resampling.
    bool exact = true;
};
EditGeometry editGeometry(const DrawingEdits& edits, QSize drawingSize);
// The size of a drawing of `drawingSize` once turned and cut (itself when the edits do neither).
inline QSize editedSize(const DrawingEdits& edits, QSize drawingSize)
{
    return edits.reshapes() ? editGeometry(edits, drawingSize).outputSize : drawingSize;
}

// Where the paper frame lies on the output of a drawing of `drawingSize`
// once turned and cut. The frame is the edge of the sheet the drawing is on,
// so a free turn turns it too: it lies on the kept outline's bounding box in
// the turn's direction (within 45° of upright, so a quarter turn stays
// upright) when that box is the smaller, and the corners outside are paper.
// A cut made upright across a turned drawing keeps the frame upright.
// `unitToOutput` maps the frame mask's unit square (corners 0 and 1) to
// output coordinates; `upright` says it is the whole output, unturned.
struct FrameSheet {
    QTransform unitToOutput;
    bool upright = true;
};
FrameSheet frameSheet(const DrawingEdits& edits, QSize drawingSize);
// The same affine map as OpenCV takes it (2x3, column vectors).
inline cv::Matx23d affineOf(const QTransform& t) { return {t.m11(), t.m21(), t.dx(), t.m12(), t.m22(), t.dy()}; }

// The crop that keeps only `outputRect` (output pixels of the drawing as
// edits shows it now), in drawing units; none when less than a pixel would remain.
std::optional<QPolygonF> cropToOutputRect(const DrawingEdits& edits, QSize drawingSize, const QRectF& outputRect);

// Output pixels (as edits shows a drawing of `drawingSize`) to drawing units, and back.
QPolygonF outputToDrawingUnits(const QPolygonF& points, const DrawingEdits& edits, QSize drawingSize);
QPolygonF drawingUnitsToOutput(const QPolygonF& points, const DrawingEdits& edits, QSize drawingSize);

// Turns and cuts a CV_8UC4 drawing (any channel order, premultiplied or
// opaque) as `edits` says; what the turn uncovers and the cut leaves out of
// the kept outline is opaque paper white, so that the frame and the
// background treat it as paper. Returns `drawing` itself when nothing changes.
cv::Mat shapeDrawing(const cv::Mat& drawing, const DrawingEdits& edits);

// Draws the pen strokes onto an output image of a drawing of `drawingSize`.
void paintPenStrokes(QImage& output, const DrawingEdits& edits, QSize drawingSize);

} // namespace strakel
