/*
 * Computes where an image, turned, cropped, zoomed and scrolled, lands in a viewport, and maps
 * points back. The stored state is small: sizes, zoom, device ratio, rotation, crop polygon and
 * scroll; transforms, output size and scroll range are derived from it on demand, so nothing
 * cached can go stale. Points travel from image through rotated space to output and then to the
 * view, and the inverses serve input positions. Code that keeps a point in place must read it
 * before changing the state and position it afterwards. Scroll is clamped after geometry changes,
 * and refit() then overrides zoom and scroll while fit mode is on.
 */
#include "viewer/ViewportModel.h"

#include "platform/PlaneGeometry.h"

#include <algorithm>
#include <cmath>

namespace strakel {

namespace {

double clampZoom(double zoom) { return std::clamp(zoom, ViewportModel::kMinZoom, ViewportModel::kMaxZoom); }

} // namespace

double ViewportModel::pinchZoom(double zoom, double magnification)
{
    // A magnification of -1 or less gives zero or a negative zoom and lands on the floor. There is
    // no upper limit here; zoomAbout applies kMaxZoom.
    const double z = zoom * (1.0 + magnification);
    return z >= kMinZoom ? z : kMinZoom; // NaN fails the comparison too
}

bool ViewportModel::needsFit(QSize imageSize, QSizeF viewSize)
{
    return imageSize.width() > viewSize.width() || imageSize.height() > viewSize.height();
}

double ViewportModel::snapAngle(double degrees, double step)
{
    // Written as a negation so that a NaN step is caught along with zero and negative ones. With a
    // step of 15, 52 degrees gives round(3.47) * 15 = 45.
    if (!(step > 0.0))
        return degrees;
    return std::round(degrees / step) * step;
}

double ViewportModel::dragAngle(QPointF centre, QPointF from, QPointF to)
{
    const QPointF a = from - centre;
    const QPointF b = to - centre;
    if (a.isNull() || b.isNull())
        return 0.0;
    // y points down on screen, so a growing atan2 angle turns clockwise.
    double d = (std::atan2(b.y(), b.x()) - std::atan2(a.y(), a.x())) * 180.0 / M_PI;
    // Each atan2 lies within ±180, so crossing the negative x axis makes the difference jump by a
    // full turn: from 170 to -170 degrees gives -340, which becomes a 20 degree clockwise sweep.
    if (d > 180.0)
        d -= 360.0;
    else if (d <= -180.0)
        d += 360.0;
    return d;
}

QRect ViewportModel::pixelRect(QPointF a, QPointF b, QSize bounds)
{
    // Rounding outwards keeps partly covered pixels: x from 2.3 to 5.1 gives left 2 and right 6,
    // so pixels 2 to 5.
    const int left = static_cast<int>(std::floor(std::min(a.x(), b.x())));
    const int top = static_cast<int>(std::floor(std::min(a.y(), b.y())));
    const int right = static_cast<int>(std::ceil(std::max(a.x(), b.x())));
    const int bottom = static_cast<int>(std::ceil(std::max(a.y(), b.y())));
    return QRect(left, top, right - left, bottom - top).intersected(QRect(QPoint(), bounds));
}

bool ViewportModel::isWholeDeviceZoom(double zoom)
{
    // The tolerance is relative because drift grows with the zoom. Requiring at least 1 rejects
    // zooms that round to zero.
    const double whole = std::round(zoom);
    return whole >= 1.0 && std::abs(zoom - whole) <= 1e-5 * whole;
}

QTransform ViewportModel::deviceAligned(const QTransform& t, double devicePixelRatio, double deviceScale)
{
    // Exact comparison with zero works because QTransform::rotate uses exact sines and cosines for
    // 90, 180 and 270 degrees.
    const bool straight = t.m12() == 0.0 && t.m21() == 0.0 && t.m11() != 0.0 && t.m22() != 0.0;
    const bool turned = t.m11() == 0.0 && t.m22() == 0.0 && t.m12() != 0.0 && t.m21() != 0.0;
    if (!(devicePixelRatio > 0.0) || !(deviceScale > 0.0) || !t.isAffine() || (!straight && !turned))
        return t;
    // The transform is in logical units, so the device scale is divided by the ratio: 2 device
    // pixels at ratio 1.5 become 1.333. Only the signs of the old matrix survive, which keeps the
    // turn and any mirroring.
    const double s = deviceScale / devicePixelRatio;
    const auto sign = [](double v) { return v > 0.0 ? 1.0 : v < 0.0 ? -1.0 : 0.0; };
    return QTransform(sign(t.m11()) * s, sign(t.m12()) * s, sign(t.m21()) * s, sign(t.m22()) * s,
                      std::round(t.dx() * devicePixelRatio) / devicePixelRatio,
                      std::round(t.dy() * devicePixelRatio) / devicePixelRatio);
}

void ViewportModel::setImageSize(QSize size)
{
    if (!size.isValid())
        size = QSize();
    // The crop is stored in image coordinates, so it has no meaning for an image of another size.
    if (size != imageSize_)
        crop_.clear();
    imageSize_ = size;
    // Clamping can't be left to refit(), which returns early outside fit mode.
    clampScroll();
    refit();
}

void ViewportModel::setViewSize(QSizeF size)
{
    viewSize_ = QSizeF(std::max(0.0, size.width()), std::max(0.0, size.height()));
    clampScroll();
    refit();
}

bool ViewportModel::setDevicePixelRatio(double ratio)
{
    if (!(ratio > 0.0) || !std::isfinite(ratio) || ratio == devicePixelRatio_)
        return false;
    const QPointF centre(viewSize_.width() / 2.0, viewSize_.height() / 2.0);
    // Must be read before the ratio changes, since the mapping depends on scale().
    const QPointF outputPoint = viewToOutput(centre);
    devicePixelRatio_ = ratio;
    placeOutputPoint(outputPoint, centre);
    refit();
    return true;
}

bool ViewportModel::setZoom(double zoom)
{
    return zoomAbout(zoom, QPointF(viewSize_.width() / 2.0, viewSize_.height() / 2.0));
}

bool ViewportModel::zoomAbout(double zoom, QPointF viewPoint)
{
    if (std::isnan(zoom))
        return false;
    // Cleared before the equality test, so picking the zoom already shown still ends fit mode
    // although the method returns false.
    fitMode_ = false; // a zoom of the user's own
    const double z = clampZoom(zoom);
    if (z == zoom_)
        return false;
    const QPointF outputPoint = viewToOutput(viewPoint);
    zoom_ = z;
    placeOutputPoint(outputPoint, viewPoint);
    return true;
}

double ViewportModel::fitZoom() const
{
    const QSize out = outputSize();
    if (out.isEmpty() || viewSize_.isEmpty())
        return zoom_;
    // The tighter axis decides, and the ratio turns the logical scale into a zoom: a 4000 x 3000
    // output in an 800 x 450 view at ratio 2 gives min(0.2, 0.15) * 2 = 0.3.
    return clampZoom(std::min(viewSize_.width() / out.width(), viewSize_.height() / out.height()) * devicePixelRatio_);
}

void ViewportModel::setFitMode(bool on)
{
    fitMode_ = on;
    // Lifts the limit of 1.0 that setShrinkToFit may have left.
    fitLimit_ = kMaxZoom;
    refit();
}

void ViewportModel::setShrinkToFit()
{
    fitMode_ = true;
    fitLimit_ = 1.0;
    refit();
}

bool ViewportModel::showsFitted() const { return fitMode_ && (fitLimit_ >= kMaxZoom || fitZoom() < fitLimit_); }

void ViewportModel::refit()
{
    if (!fitMode_ || isEmpty() || viewSize_.isEmpty())
        return;
    zoom_ = std::min(fitZoom(), fitLimit_);
    scroll_ = QPointF(0, 0);
    clampScroll();
}

bool ViewportModel::isQuarterTurn() const { return std::fmod(rotation_, 90.0) == 0.0; }

void ViewportModel::setRotation(double degrees)
{
    const QPointF centre(viewSize_.width() / 2.0, viewSize_.height() / 2.0);
    // viewToImage runs while the old rotation is still in force, which is what pins the point
    // under the centre.
    setRotation(degrees, viewToImage(centre), centre);
}

void ViewportModel::setRotation(double degrees, QPointF imagePoint, QPointF viewPoint)
{
    if (!std::isfinite(degrees))
        return;
    rotation_ = normalisedDegrees(degrees);
    placeOutputPoint(imageToOutput().map(imagePoint), viewPoint);
    refit();
}

QPolygonF ViewportModel::contentPolygon() const
{
    if (hasCrop())
        return crop_;
    return QPolygonF(QRectF(QPointF(0, 0), QSizeF(imageSize_)));
}

bool ViewportModel::cropTo(const QRectF& outputRect)
{
    if (isEmpty())
        return false;
    // Edges snap to whole output pixels, so 10.4 to 20.6 becomes 10 to 21; normalising accepts a
    // rectangle dragged backwards.
    const QRectF whole = QRectF(QPointF(std::round(outputRect.left()), std::round(outputRect.top())),
                                QPointF(std::round(outputRect.right()), std::round(outputRect.bottom())))
                             .normalized()
                             .intersected(QRectF(QPointF(0, 0), QSizeF(outputSize())));
    if (whole.width() < 1.0 || whole.height() < 1.0)
        return false;
    const QPolygonF inImage = imageToOutput().inverted().map(QPolygonF(whole));
    // Intersecting with the present content makes crops cumulative. On a turned image the result
    // may have slanted sides, and a rectangle lying in an empty corner leaves no area and is
    // refused below.
    const QPolygonF kept = contentPolygon().intersected(inImage);
    if (polygonArea(kept) < 1.0)
        return false;
    crop_ = kept;
    // Read after crop_ is replaced, because the scroll range follows the new content.
    const QPointF max = maxScroll();
    scroll_ = QPointF(max.x() / 2.0, max.y() / 2.0);
    refit();
    return true;
}

bool ViewportModel::contentIsOutputRect() const
{
    const QPolygonF out = imageToOutput().map(contentPolygon());
    const QRectF box = out.boundingRect();
    // A polygon fills its bounding box only if it is an upright rectangle. A 100 x 100 image
    // turned 45 degrees has area 10000 in a box of about 20000, so it fails.
    return std::abs(polygonArea(out) - box.width() * box.height()) < 1e-3;
}

QSize ViewportModel::outputSize() const
{
    if (isEmpty())
        return QSize();
    const QRectF box = contentBounds();
    return QSize(wholePixels(box.width()), wholePixels(box.height()));
}

QSizeF ViewportModel::canvasSize() const { return QSizeF(outputSize()) * scale(); }

QPointF ViewportModel::maxScroll() const
{
    const QSizeF canvas = canvasSize();
    return QPointF(std::max(0.0, canvas.width() - viewSize_.width()),
                   std::max(0.0, canvas.height() - viewSize_.height()));
}

void ViewportModel::setScroll(QPointF scroll)
{
    if (!std::isfinite(scroll.x()) || !std::isfinite(scroll.y()))
        return;
    scroll_ = scroll;
    clampScroll();
}

QTransform ViewportModel::imageToOutput() const
{
    const QRectF box = contentBounds();
    // QTransform products apply the left factor first: turn, then move the box's corner to the
    // origin.
    return imageToRotated() * QTransform::fromTranslate(-box.left(), -box.top());
}

QTransform ViewportModel::outputToView() const
{
    // On each axis at most one of the two is nonzero: a canvas smaller than the view is centred
    // with no scroll, a larger one scrolls with no offset.
    const QPointF shift = canvasOffset() - scroll_;
    return QTransform::fromScale(scale(), scale()) * QTransform::fromTranslate(shift.x(), shift.y());
}

QTransform ViewportModel::overlayToView() const
{
    const QTransform flip(1, 0, 0, -1, 0, imageSize_.height());
    return flip * imageToView();
}

QPointF ViewportModel::viewToImage(QPointF viewPoint) const { return imageToView().inverted().map(viewPoint); }

QPointF ViewportModel::viewToOutput(QPointF viewPoint) const { return outputToView().inverted().map(viewPoint); }

QPointF ViewportModel::viewToOverlay(QPointF viewPoint) const
{
    const QPointF p = viewToImage(viewPoint);
    return QPointF(p.x(), imageSize_.height() - p.y());
}

QRectF ViewportModel::contentBounds() const { return imageToRotated().map(contentPolygon()).boundingRect(); }

QTransform ViewportModel::imageToRotated() const
{
    // Moving the image centre to the origin first makes the rotation turn about that centre.
    return QTransform::fromTranslate(-imageSize_.width() / 2.0, -imageSize_.height() / 2.0)
           * QTransform().rotate(rotation_);
}

QPointF ViewportModel::canvasOffset() const
{
    const QSizeF canvas = canvasSize();
    return QPointF(std::max(0.0, (viewSize_.width() - canvas.width()) / 2.0),
                   std::max(0.0, (viewSize_.height() - canvas.height()) / 2.0));
}

void ViewportModel::clampScroll()
{
    const QPointF max = maxScroll();
    // maxScroll() is never negative, which std::clamp needs for its bounds to be in order.
    scroll_ = QPointF(std::clamp(scroll_.x(), 0.0, max.x()), std::clamp(scroll_.y(), 0.0, max.y()));
}

void ViewportModel::placeOutputPoint(QPointF outputPoint, QPointF viewPoint)
{
    // Solves view = output * scale + offset - scroll for the scroll, so zoom, ratio and rotation
    // must already be new. Output x 300 at scale 2, wanted at view x 100 with no offset, needs
    // scroll 500; near an edge the clamp wins and the point shifts.
    scroll_ = outputPoint * scale() + canvasOffset() - viewPoint;
    clampScroll();
}

} // namespace strakel
