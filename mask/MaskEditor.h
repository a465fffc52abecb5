#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QPointer>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>

#include <optional>

#include "viewer/OverlayLayer.h"

namespace strakel {

// One stroke of the brush, in layer coordinates: what a press, its drags
// and the release painted, to be painted again on a new mask.
struct BrushStroke {
    QPolygonF points;
    double radius = 0.0;
    bool erasing = false;
};

// Keeps a brush-painted mask for one displayed image and shows it through an
// overlay layer. Points and rectangles are in the layer's coordinates (origin
// at the bottom-left, y up, one unit per mask pixel). The mask is display only.
class MaskEditor : public OverlayLayerDelegate {
public:
    // The mask gets the layer's size (truncated to whole pixels) now and
    // keeps it; a null or empty layer gives an editor without a mask, whose
    // strokes change nothing.
    explicit MaskEditor(OverlayLayer* layer);

    static const QColor kDefaultColor; // half-transparent green

    // Also the stroke's width: a stroke reaches half the radius either side
    // of its path, while redraw rectangles reach the whole radius beyond it.
    // A negative or non-finite radius is taken as 0 (a hairline stroke).
    double brushRadius() const { return brushRadius_; }
    void setBrushRadius(double radius);

    // While erasing, a new colour waits until erasing is switched off.
    QColor maskColor() const { return maskColor_; }
    void setMaskColor(const QColor& colour);

    // Erasing strokes make every pixel they cover fully transparent.
    bool erase() const { return erasing_; }
    void setErase(bool erasing);

    // A zeroed mask surface of `size` (each side truncated), or a null image
    // when it would be empty or cannot be allocated.
    static QImage createMaskSurface(QSizeF size);
    // A snapshot of the mask as it is now (premultiplied B, G, R, A bytes,
    // first row at the top); null when there is no mask.
    QImage createMaskImage() const;

    // The brush square around `point`: the radius on every side.
    QRectF brushRectAtPoint(QPointF point) const;
    // The box spanned by two points, one unit larger, grown by the radius;
    // the same for either order.
    QRectF dirtyRectFromPoint(QPointF from, QPointF to) const;

    // A press starts a stroke, each drag extends it, a release ends it.
    void mouseDown(QPointF point);
    void mouseDragged(QPointF point);
    void mouseUp(QPointF point);

    bool isStroking() const { return currentStroke_.has_value(); }

    // Paints a whole stroke at once, with its own radius and erase mode (the
    // editor's stay as they are): what the press, drags and release of its
    // points would have painted.
    void paintStroke(const BrushStroke& stroke);
    // Puts back a snapshot (createMaskImage) of a mask of this size; another
    // size changes nothing.
    void restoreMaskImage(const QImage& snapshot);
    QPointF savedPoint() const { return savedPoint_; }
    OverlayLayer* layer() const { return layer_; }

    // Draws the mask 1:1 at the layer's origin.
    void drawLayer(OverlayLayer* layer, QPainter& painter) override;

private:
    void strokeCurrentPath();
    void requestRedraw(const QRectF& rect);

    double brushRadius_ = 0.0;
    bool erasing_ = false;
    QColor maskColor_;
    QPointer<OverlayLayer> layer_;
    QImage mask_;
    // The drawing state every stroke uses: width, round joins, flat caps and
    // the stroke colour (transparent while erasing).
    QPen pen_;
    std::optional<QPainterPath> currentStroke_;
    QPointF savedPoint_;
};

} // namespace strakel
