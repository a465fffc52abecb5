#pragma once

#include <QPointF>
#include <QPolygonF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QTransform>

namespace strakel {

// The image viewer's geometry, free of any widget so that it can be tested
// with plain numbers. Four coordinate spaces:
//   image   - pixels of the image as set, origin top-left, y down;
//   output  - pixels of what the user sees (rotation and crop applied),
//             origin at the top-left of its bounding box, y down; this is
//             the space of the viewer's image(), selection and crop rectangles;
//   view    - logical pixels of the viewport, y down;
//   overlay - image pixels with the origin at the bottom-left, y up.
// Zoom is device pixels per output pixel: 1.0 (actual size) shows one output
// pixel on one pixel of the screen, also when the screen is scaled (a device
// pixel ratio of 1.5 or 2). scale() is the same in logical view pixels.
class ViewportModel {
public:
    static constexpr double kMinZoom = 0.00001;
    static constexpr double kMaxZoom = 32.0;

    // z × (1 + m), floored at kMinZoom; a result that is not a number is floored too.
    static double pinchZoom(double zoom, double magnification);
    // Whether an image of this size is wider or taller than the view.
    static bool needsFit(QSize imageSize, QSizeF viewSize);
    // The angle nearest to `degrees` that is a multiple of `step`.
    static double snapAngle(double degrees, double step);
    // Clockwise screen angle in degrees swept from `from` to `to` around `centre`,
    // in (-180, 180]; 0 when either point sits on the centre.
    static double dragAngle(QPointF centre, QPointF from, QPointF to);
    // The whole pixels covered by the rectangle spanned by a and b, clipped to `bounds`.
    static QRect pixelRect(QPointF a, QPointF b, QSize bounds);
    // Whether a zoom puts every output pixel on a square of whole device
    // pixels (1, 2, 3 ...), allowing for the drift of multiplied zoom steps.
    static bool isWholeDeviceZoom(double zoom);
    // `t` (a quarter turn, scaled, then moved) with its scale set to exactly
    // `deviceScale` device pixels and its origin moved to the nearest device
    // pixel, so that nearest-neighbour sampling maps pixels to whole device
    // pixels. `t` is returned unchanged when it is not a quarter turn or the
    // ratio is not positive.
    static QTransform deviceAligned(const QTransform& t, double devicePixelRatio, double deviceScale);

    // A new image size; a different size drops the crop. Rotation and zoom stay.
    void setImageSize(QSize size);
    QSize imageSize() const { return imageSize_; }
    bool isEmpty() const { return imageSize_.isEmpty(); }

    void setViewSize(QSizeF size);
    QSizeF viewSize() const { return viewSize_; }

    // Device pixels per logical view pixel (the screen's scaling). The zoom
    // stays; the output point under the view centre stays in place. A value
    // that is not a positive number is ignored. Returns whether it changed.
    bool setDevicePixelRatio(double ratio);
    double devicePixelRatio() const { return devicePixelRatio_; }

    double zoom() const { return zoom_; }
    // Logical view pixels per output pixel: zoom / device pixel ratio.
    double scale() const { return zoom_ / devicePixelRatio_; }
    // Zooms keeping the output point under the view centre in place.
    // A value that is not a number is ignored; others are clamped. Returns
    // whether the zoom changed.
    bool setZoom(double zoom);
    // Zooms keeping the output point under `viewPoint` in place.
    bool zoomAbout(double zoom, QPointF viewPoint);
    // The zoom that shows the whole output in the view; the current zoom when
    // either is empty.
    double fitZoom() const;
    // Fit as a mode: while on, the output stays fitted through every change
    // of the view size, image size, rotation and crop. Switching it on fits
    // at once; setZoom and zoomAbout switch it off.
    bool fitMode() const { return fitMode_; }
    void setFitMode(bool on);
    // The same mode, but never past actual size: a small image stays at 100 %
    // and a large one (or a small one in a shrinking view) is fitted. What a
    // new photo starts with, so a window made smaller keeps the whole drawing
    // in view until the user picks a zoom.
    void setShrinkToFit();
    bool shrinksToFit() const { return fitMode_ && fitLimit_ < kMaxZoom; }
    // Whether the zoom is the fit zoom (not one the user chose, nor actual
    // size reached as the limit of shrinking to fit).
    bool showsFitted() const;

    // Clockwise, in degrees, normalised to [0, 360).
    double rotation() const { return rotation_; }
    bool isQuarterTurn() const;
    // Turns the image keeping the image point under the view centre in place.
    void setRotation(double degrees);
    // Turns the image keeping `imagePoint` at `viewPoint` (as far as scrolling allows).
    void setRotation(double degrees, QPointF imagePoint, QPointF viewPoint);

    bool hasCrop() const { return !crop_.isEmpty(); }
    // The kept part of the image, in image coordinates (the whole image when not cropped).
    QPolygonF contentPolygon() const;
    // Crops to an output rectangle (intersected with what is shown now); the
    // content is centred afterwards. Returns false, changing nothing, when
    // nothing would remain.
    bool cropTo(const QRectF& outputRect);
    void clearCrop()
    {
        crop_.clear();
        clampScroll();
        refit();
    }
    // Whether the content is an axis-aligned rectangle of the output, so that
    // the output can be cut out exactly.
    bool contentIsOutputRect() const;

    // Size in whole pixels of what the user sees.
    QSize outputSize() const;
    // Output size times scale: the scrollable extent, in view pixels.
    QSizeF canvasSize() const;

    QPointF scroll() const { return scroll_; }
    QPointF maxScroll() const;
    void setScroll(QPointF scroll);
    void scrollBy(QPointF delta) { setScroll(scroll_ + delta); }

    QTransform imageToOutput() const;
    QTransform outputToView() const;
    QTransform imageToView() const { return imageToOutput() * outputToView(); }
    QTransform overlayToView() const;
    QPointF viewToImage(QPointF viewPoint) const;
    QPointF viewToOutput(QPointF viewPoint) const;
    QPointF viewToOverlay(QPointF viewPoint) const;

private:
    QRectF contentBounds() const; // in rotated image space, centred on the image centre
    QTransform imageToRotated() const;
    QPointF canvasOffset() const; // where the canvas starts when smaller than the view
    void clampScroll();
    void refit();
    void placeOutputPoint(QPointF outputPoint, QPointF viewPoint);

    QSize imageSize_;
    QSizeF viewSize_;
    double zoom_ = 1.0;
    double devicePixelRatio_ = 1.0;
    double rotation_ = 0.0;
    QPolygonF crop_; // image coordinates; empty = not cropped
    QPointF scroll_;
    bool fitMode_ = false;
    double fitLimit_ = kMaxZoom; // the largest zoom fitting may choose
};

} // namespace strakel
