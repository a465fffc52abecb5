/*
 * Turns edits held in drawing units, where each side of the drawing is 1, into output pixels, so
 * that a crop, a turn and pen strokes still fit when the drawing is made at another size. The
 * other steps build on editGeometry, which works out the map and output size afresh from its
 * arguments and keeps no state. In a composition shapeDrawing cuts and turns the raster,
 * frameSheet then places the frame's sheet, and paintPenStrokes draws last on the output. All
 * three need the same drawing size, or strokes and frame would miss the drawing.
 */
#include "controller/document/DrawingEdits.h"

#include "platform/PlaneGeometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QPainter>
#include <QPen>

#include <opencv2/imgproc.hpp>

namespace strakel {

namespace {

QTransform unitsToPixels(QSize drawingSize) { return QTransform::fromScale(drawingSize.width(), drawingSize.height()); }

// A pixel map for cv::warpAffine from one between continuous coordinates
// (pixel corners at integers): pixel p's centre is p + 0.5 on both sides.
cv::Mat pixelCentreMap(const QTransform& t)
{
    const QTransform m = QTransform::fromTranslate(0.5, 0.5) * t * QTransform::fromTranslate(-0.5, -0.5);
    // Qt maps row vectors and OpenCV column vectors, so m21 and m12 change places here.
    return (cv::Mat_<double>(2, 3) << m.m11(), m.m21(), m.dx(), m.m12(), m.m22(), m.dy());
}

} // namespace

EditGeometry editGeometry(const DrawingEdits& edits, QSize drawingSize)
{
    EditGeometry geometry;
    if (drawingSize.isEmpty())
        return geometry;
    const QPolygonF kept = edits.crop.isEmpty() ? QPolygonF(QRectF(QPointF(0, 0), QSizeF(drawingSize)))
                                                : unitsToPixels(drawingSize).map(edits.crop);
    // Qt applies the left factor first: the drawing's centre goes to the origin, then the turn is
    // made about it.
    const QTransform turn = QTransform::fromTranslate(-drawingSize.width() / 2.0, -drawingSize.height() / 2.0)
                            * QTransform().rotate(edits.rotation);
    const QPolygonF turned = turn.map(kept);
    const QRectF box = turned.boundingRect();
    // Moves the turned crop's box to the origin, so output coordinates depend on the crop as well
    // as the turn.
    geometry.drawingToOutput = turn * QTransform::fromTranslate(-box.left(), -box.top());
    geometry.outputSize = QSize(std::max(1, wholePixels(box.width())), std::max(1, wholePixels(box.height())));
    geometry.kept = geometry.drawingToOutput.map(kept);

    auto isWhole = [](double v) { return std::abs(v - std::round(v)) < 1e-6; };
    const QRectF outBox = geometry.kept.boundingRect();
    // Exact means pixels land on pixels: a quarter turn, a kept area that fills its box, and whole
    // corners. A 5 x 4 drawing turned by 90 has corners at ±2 and ±2.5, which the shift above
    // makes 0, 4 and 5, so it qualifies.
    geometry.exact = std::fmod(edits.rotation, 90.0) == 0.0
                     && std::abs(polygonArea(geometry.kept) - outBox.width() * outBox.height()) < 1e-3
                     && std::all_of(geometry.kept.begin(), geometry.kept.end(),
                                    [&](const QPointF& p) { return isWhole(p.x()) && isWhole(p.y()); });
    return geometry;
}

FrameSheet frameSheet(const DrawingEdits& edits, QSize drawingSize)
{
    FrameSheet sheet;
    const EditGeometry geometry = editGeometry(edits, drawingSize);
    const QSizeF output(geometry.outputSize);
    sheet.unitToOutput = QTransform::fromScale(output.width(), output.height());
    // Folds the turn to the nearest quarter, above -45 up to 45 degrees: 80 becomes -10, and -80
    // becomes 10.
    double turn = std::fmod(edits.rotation, 90.0);
    if (turn > 45.0)
        turn -= 90.0;
    else if (turn <= -45.0)
        turn += 90.0;
    if (drawingSize.isEmpty() || std::abs(turn) < 1e-9)
        return sheet;
    const QTransform toOutput = QTransform().rotate(turn);
    // The kept area's box measured along the turned sheet's own axes. An uncropped 100 x 100
    // drawing turned by 30 needs 100 x 100 here but about 137 x 137 upright, so the turned sheet
    // wins.
    const QRectF box = toOutput.inverted().map(geometry.kept).boundingRect();
    // The upright box wins ties (and near-ties from rounding).
    if (box.width() * box.height() >= output.width() * output.height() * (1.0 - 1e-6))
        return sheet;
    sheet.unitToOutput =
        QTransform::fromScale(box.width(), box.height()) * QTransform::fromTranslate(box.left(), box.top()) * toOutput;
    sheet.upright = false;
    return sheet;
}

std::optional<QPolygonF> cropToOutputRect(const DrawingEdits& edits, QSize drawingSize, const QRectF& outputRect)
{
    if (drawingSize.isEmpty())
        return std::nullopt;
    const EditGeometry geometry = editGeometry(edits, drawingSize);
    // Whole edges keep a later cut on pixel borders, and normalized() accepts a rectangle dragged
    // in any direction.
    const QRectF whole = QRectF(QPointF(std::round(outputRect.left()), std::round(outputRect.top())),
                                QPointF(std::round(outputRect.right()), std::round(outputRect.bottom())))
                             .normalized()
                             .intersected(QRectF(QPointF(0, 0), QSizeF(geometry.outputSize)));
    if (whole.width() < 1.0 || whole.height() < 1.0)
        return std::nullopt;
    // Intersecting with the area already kept means a new cut can only shrink it.
    const QPolygonF kept = geometry.kept.intersected(QPolygonF(whole));
    if (polygonArea(kept) < 1.0)
        return std::nullopt;
    // Must use the edits the rectangle was chosen under, since a new crop moves the output's
    // origin.
    QPolygonF units = outputToDrawingUnits(kept, edits, drawingSize);
    // intersected() closes the polygon by repeating its first point.
    if (units.size() > 1 && units.first() == units.last())
        units.removeLast();
    return units;
}

QPolygonF outputToDrawingUnits(const QPolygonF& points, const DrawingEdits& edits, QSize drawingSize)
{
    if (drawingSize.isEmpty())
        return {};
    const QTransform toOutput = unitsToPixels(drawingSize) * editGeometry(edits, drawingSize).drawingToOutput;
    return toOutput.inverted().map(points);
}

QPolygonF drawingUnitsToOutput(const QPolygonF& points, const DrawingEdits& edits, QSize drawingSize)
{
    if (drawingSize.isEmpty())
        return {};
    return (unitsToPixels(drawingSize) * editGeometry(edits, drawingSize).drawingToOutput).map(points);
}

// Without a reshaping edit the result shares the input's pixels, so callers must not write into
// it.
cv::Mat shapeDrawing(const cv::Mat& drawing, const DrawingEdits& edits)
{
    CV_Assert(drawing.type() == CV_8UC4);
    if (!edits.reshapes() || drawing.empty())
        return drawing;
    const QSize size(drawing.cols, drawing.rows);
    const EditGeometry geometry = editGeometry(edits, size);
    const cv::Scalar paper = cv::Scalar::all(255);
    cv::Mat shaped;
    // warpAffine takes the forward map and inverts it itself. Nearest sampling copies exact cases
    // unchanged, where blending would soften the strokes.
    cv::warpAffine(drawing, shaped, pixelCentreMap(geometry.drawingToOutput),
                   cv::Size(geometry.outputSize.width(), geometry.outputSize.height()),
                   geometry.exact ? cv::INTER_NEAREST : cv::INTER_LINEAR, cv::BORDER_CONSTANT, paper);
    if (!geometry.exact && !edits.crop.isEmpty()) {
        // The cut's own edges: paper beyond them (the turn's edges are the border's).
        constexpr int kShift = 8;
        // fillPoly reads these as fixed point with 8 fraction bits: 10.5 becomes 2688.
        std::vector<cv::Point> outline;
        for (const QPointF& p : geometry.kept)
            outline.emplace_back(int(std::lround(p.x() * (1 << kShift))), int(std::lround(p.y() * (1 << kShift))));
        cv::Mat inside = cv::Mat::zeros(shaped.size(), CV_8UC1);
        cv::fillPoly(inside, std::vector<std::vector<cv::Point>>{outline}, cv::Scalar(255), cv::LINE_8, kShift);
        shaped.setTo(paper, inside == 0);
    }
    return shaped;
}

void paintPenStrokes(QImage& output, const DrawingEdits& edits, QSize drawingSize)
{
    if (edits.pen.isEmpty() || output.isNull() || drawingSize.isEmpty())
        return;
    QPainter painter(&output);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const PenStroke& stroke : edits.pen) {
        const QPolygonF points = drawingUnitsToOutput(stroke.points, edits, drawingSize);
        if (points.isEmpty())
            continue;
        // The width is a fraction of the uncut drawing's width, so cropping doesn't thicken a
        // stroke: 0.01 on 800 pixels is 8.
        painter.setPen(
            QPen(stroke.colour, stroke.width * drawingSize.width(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        if (points.size() == 1)
            painter.drawLine(points.first(), points.first()); // a dot: the round cap alone
        else
            painter.drawPolyline(points);
    }
}

} // namespace strakel
