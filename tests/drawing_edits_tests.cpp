#include <algorithm>

#include <gtest/gtest.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include "controller/document/DrawingEdits.h"
#include "platform/PlaneGeometry.h"

using namespace strakel;

namespace {

// A drawing whose every pixel says where it came from: B = column, G = row.
cv::Mat coordinateDrawing(int width, int height)
{
    // cv::Mat takes rows before columns, hence height first. The coordinates go into single bytes,
    // so a pixel names its origin unambiguously only while both sides are at most 256.
    cv::Mat drawing(height, width, CV_8UC4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            drawing.at<cv::Vec4b>(y, x) = cv::Vec4b(uchar(x), uchar(y), 100, 255);
    return drawing;
}

QPolygonF unitRect(double left, double top, double right, double bottom)
{
    return QPolygonF(QRectF(QPointF(left, top), QPointF(right, bottom)));
}

bool sameBytes(const cv::Mat& a, const cv::Mat& b)
{
    // Size and type are compared first because cv::norm throws on arrays that differ in either;
    // the && stops before it is reached.
    return a.size() == b.size() && a.type() == b.type() && cv::norm(a, b, cv::NORM_INF) == 0.0;
}

} // namespace

TEST(DrawingEdits, GeometryOfTurnsAndCuts)
{
    struct Case {
        double rotation;
        QPolygonF crop;
        QSize output;
        bool exact;
    };
    const QSize drawing(40, 20);
    // Sizes that are not whole are rounded up. At 45 degrees a 40 × 20 drawing spans (40 + 20) *
    // 0.7071 = 42.4 each way, so 43. The last cut runs from column 4 to 13.2, which is 9.2 wide
    // and gives 10. A cut turns along with the drawing: the 20 × 10 part comes out as 10 × 20
    // after a quarter turn.
    const Case cases[] = {
        {0, {}, {40, 20}, true},
        {90, {}, {20, 40}, true},
        {180, {}, {40, 20}, true},
        {270, {}, {20, 40}, true},
        {0, unitRect(0.25, 0.5, 0.75, 1.0), {20, 10}, true},
        {90, unitRect(0.25, 0.5, 0.75, 1.0), {10, 20}, true},
        {45, {}, {43, 43}, false},
        {0, unitRect(0.1, 0.1, 0.33, 0.9), {10, 16}, false}, // cut between pixels: resampled
    };
    for (const Case& c : cases) {
        DrawingEdits edits;
        edits.rotation = c.rotation;
        edits.crop = c.crop;
        const EditGeometry g = editGeometry(edits, drawing);
        EXPECT_EQ(g.outputSize, c.output) << c.rotation;
        EXPECT_EQ(g.exact, c.exact) << c.rotation;
    }
}

TEST(DrawingEdits, RotationIsNormalised)
{
    // NaN has to come out as 0. The last entry is a hair over a full turn and must snap to 0
    // rather than leave 1e-12, which EXPECT_DOUBLE_EQ would not accept as zero.
    const std::pair<double, double> cases[] = {{0, 0},    {360, 0},     {-90, 270}, {450, 90},
                                               {-720, 0}, {30.5, 30.5}, {NAN, 0},   {90 * 4 + 1e-12, 0}};
    for (const auto& [in, out] : cases)
        EXPECT_DOUBLE_EQ(normalisedDegrees(in), out) << in;
}

// Quarter turns and whole-pixel cuts move pixels without changing one.
TEST(DrawingEdits, ExactShapesAreThePixelsRearranged)
{
    const cv::Mat drawing = coordinateDrawing(7, 5);
    DrawingEdits edits;
    // Equal data pointers mean no copy was made, so writing into this result would also change the
    // drawing.
    EXPECT_EQ(shapeDrawing(drawing, edits).data, drawing.data) << "nothing to do shares the pixels";

    const std::pair<double, int> turns[] = {
        {90, cv::ROTATE_90_CLOCKWISE}, {180, cv::ROTATE_180}, {270, cv::ROTATE_90_COUNTERCLOCKWISE}};
    for (const auto& [degrees, code] : turns) {
        edits.rotation = degrees;
        cv::Mat expected;
        cv::rotate(drawing, expected, code);
        EXPECT_TRUE(sameBytes(shapeDrawing(drawing, edits), expected)) << degrees;
    }

    edits.rotation = 0;
    // Of 7 columns the cut keeps 2 to 6, of 5 rows 1 to 4, which is the 4 × 3 rectangle below.
    // Sevenths and fifths have no exact binary form, so whole pixels have to be recognised despite
    // rounding.
    edits.crop = unitRect(2.0 / 7, 1.0 / 5, 6.0 / 7, 4.0 / 5);
    EXPECT_TRUE(sameBytes(shapeDrawing(drawing, edits), drawing(cv::Rect(2, 1, 4, 3))));
}

// What a free turn uncovers is opaque paper, so the frame and the
// transparent background treat it as paper.
TEST(DrawingEdits, FreeTurnFillsCornersWithPaper)
{
    const cv::Mat black(50, 80, CV_8UC4, cv::Scalar(0, 0, 0, 255));
    DrawingEdits edits;
    edits.rotation = 30;
    const cv::Mat shaped = shapeDrawing(black, edits);
    const QSize expected = editGeometry(edits, QSize(80, 50)).outputSize;
    // The sizes are asserted, not just expected, because the pixel reads below would leave the
    // image if it were smaller.
    ASSERT_EQ(shaped.cols, expected.width());
    ASSERT_EQ(shaped.rows, expected.height());
    EXPECT_EQ(shaped.at<cv::Vec4b>(0, 0), cv::Vec4b(255, 255, 255, 255));
    EXPECT_EQ(shaped.at<cv::Vec4b>(shaped.rows - 1, shaped.cols - 1), cv::Vec4b(255, 255, 255, 255));
    EXPECT_EQ(shaped.at<cv::Vec4b>(shaped.rows / 2, shaped.cols / 2), cv::Vec4b(0, 0, 0, 255));

    // A cut after the turn: paper outside the kept quadrilateral as well.
    const auto crop = cropToOutputRect(edits, QSize(80, 50), QRectF(10, 10, 60, 40));
    // The rectangle is given in pixels of the turned output, so the turn has to be in the edits
    // before the cut is worked out.
    ASSERT_TRUE(crop);
    edits.crop = *crop;
    const cv::Mat cut = shapeDrawing(black, edits);
    EXPECT_EQ(cut.at<cv::Vec4b>(cut.rows / 2, cut.cols / 2), cv::Vec4b(0, 0, 0, 255));
    int alphaBelowOpaque = 0;
    for (int y = 0; y < cut.rows; ++y)
        for (int x = 0; x < cut.cols; ++x)
            alphaBelowOpaque += cut.at<cv::Vec4b>(y, x)[3] != 255;
    EXPECT_EQ(alphaBelowOpaque, 0);
}

// The frame lies on the sheet the drawing is on: upright for no turn or a
// quarter turn, turned with a free turn (its width along the drawing side
// nearer the output's x axis), and upright again for a cut made upright
// across a turned drawing.
TEST(DrawingEdits, TheFrameSheetTurnsWithAFreeTurn)
{
    const QSize size(300, 200);
    DrawingEdits turned20;
    turned20.rotation = 20;
    DrawingEdits uprightCut = turned20;
    uprightCut.crop = *cropToOutputRect(turned20, size, QRectF(100, 80, 140, 90)); // inside the turned drawing
    struct Case {
        const char* what;
        double rotation;
        QPolygonF crop;
        bool upright;
        double sheetWidth; // the length the mask's width is laid along
    } cases[] = {
        {"no turn", 0, {}, true, 300},
        {"a quarter turn", 90, {}, true, 200},
        {"a cut alone", 0, unitRect(0.1, 0.2, 0.6, 0.9), true, 150},
        {"a free turn", 20, {}, false, 300},
        {"past a quarter turn", 110, {}, false, 200},
        {"a turn back", 330, {}, false, 300},
        {"nearer the next quarter", 60, {}, false, 200},
        {"a cut turned after it was made", 20, unitRect(0.1, 0.2, 0.6, 0.9), false, 150},
        {"a cut made upright across the turn", 20, uprightCut.crop, true, 140},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DrawingEdits edits;
        edits.rotation = c.rotation;
        edits.crop = c.crop;
        const FrameSheet sheet = frameSheet(edits, size);
        const EditGeometry geometry = editGeometry(edits, size);
        EXPECT_EQ(sheet.upright, c.upright);
        const QTransform& t = sheet.unitToOutput;
        EXPECT_NEAR(QLineF(t.map(QPointF(0, 0)), t.map(QPointF(1, 0))).length(), c.sheetWidth, 0.5);
        const QPolygonF corners = t.map(unitRect(0, 0, 1, 1));
        if (c.upright) {
            // The whole output, as the frame was always stretched.
            EXPECT_EQ(corners.boundingRect(), QRectF(QPointF(0, 0), QSizeF(geometry.outputSize)));
            continue;
        }
        // A turned sheet is the kept outline itself: each corner one of its corners.
        for (const QPointF& corner : corners.mid(0, 4))
            EXPECT_TRUE(std::any_of(geometry.kept.begin(), geometry.kept.end(),
                                    [&](const QPointF& p) { return QLineF(p, corner).length() < 1e-6; }))
                << corner.x() << ", " << corner.y();
    }
}

TEST(DrawingEdits, CropsFollowTheTurnAndTheSize)
{
    DrawingEdits edits;
    edits.rotation = 90;
    // Turned a quarter, a 40 × 20 drawing shows 20 × 40; its top half is
    // the drawing's left half.
    const auto crop = cropToOutputRect(edits, QSize(40, 20), QRectF(0, 0, 20, 20));
    ASSERT_TRUE(crop);
    // The cut is stored in fractions of the unturned drawing: the output's top 20 of 40 rows
    // become x from 0 to 0.5 over the full height.
    EXPECT_EQ(crop->boundingRect(), QRectF(0, 0, 0.5, 1));
    edits.crop = *crop;
    EXPECT_EQ(editGeometry(edits, QSize(40, 20)).outputSize, QSize(20, 20));
    EXPECT_EQ(editGeometry(edits, QSize(80, 40)).outputSize, QSize(40, 40)) << "the cut scales with the drawing";

    EXPECT_FALSE(cropToOutputRect(edits, QSize(40, 20), QRectF(5, 5, 0.2, 30))) << "less than a pixel";
    EXPECT_FALSE(cropToOutputRect(edits, QSize(40, 20), QRectF(100, 100, 10, 10))) << "outside";
    EXPECT_FALSE(cropToOutputRect(edits, QSize(), QRectF(0, 0, 10, 10)));
}

TEST(DrawingEdits, PointsRoundTripThroughTheOutput)
{
    DrawingEdits edits;
    edits.rotation = 33;
    edits.crop = unitRect(0.1, 0.2, 0.9, 0.7);
    const QPolygonF units{QPointF(0.5, 0.5), QPointF(0.2, 0.3), QPointF(0.85, 0.6)};
    for (const QSize size : {QSize(40, 20), QSize(1024, 512)}) {
        // There and back at a turn with no exact pixel grid. The tolerance of 1e-9 rules out
        // rounding to pixels on the way: at 40 wide, half a pixel is already 0.0125.
        const QPolygonF back = outputToDrawingUnits(drawingUnitsToOutput(units, edits, size), edits, size);
        ASSERT_EQ(back.size(), units.size());
        for (qsizetype i = 0; i < units.size(); ++i) {
            EXPECT_NEAR(back[i].x(), units[i].x(), 1e-9);
            EXPECT_NEAR(back[i].y(), units[i].y(), 1e-9);
        }
    }
}

// A stroke is placed in drawing units: at twice the size it lands at twice
// the place, twice as wide.
TEST(DrawingEdits, PenStrokesScaleWithTheDrawing)
{
    DrawingEdits edits;
    edits.pen.append({QPolygonF{QPointF(0.25, 0.5), QPointF(0.75, 0.5)}, 0.05, QColor(40, 40, 40)});
    for (const int width : {100, 200}) {
        QImage output(width, width / 2, QImage::Format_RGBA8888_Premultiplied);
        output.fill(Qt::white);
        paintPenStrokes(output, edits, output.size());
        // The output is half as high as wide, so the stroke's height of 0.5 lies at width / 4: row
        // 25 at 100 wide, row 50 at 200. The stroke starts at a quarter of the width, well past
        // the last sample at a tenth.
        const int y = width / 4;
        EXPECT_EQ(qGray(output.pixel(width / 2, y)), 40) << width;
        EXPECT_EQ(qGray(output.pixel(width / 2, y - width / 20)), 255) << "beyond the line's width";
        EXPECT_EQ(qGray(output.pixel(width / 10, y)), 255) << "before the line starts";
    }
}
