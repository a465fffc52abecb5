// Drawings at paper size: the paper rules and the print job over the engine.

#include <algorithm>
#include <atomic>

#include <gtest/gtest.h>

#include <QLocale>

#include "controller/print/PaperSize.h"
#include "controller/print/PrintJob.h"
#include "platform/PixelMemory.h"

using namespace strakel;

// Named sizes ignore case and outer spaces and leave the orientation to the photo. Measured sizes
// take it from their two sides, except that a square one, having no long side, follows the photo
// as well.
TEST(PaperSize, ParsesNamedAndMeasuredSizes)
{
    struct Case {
        const char* text;
        double width, height;
        PaperOrientation orientation;
    } cases[] = {
        {"A4", 210, 297, PaperOrientation::FollowPhoto},
        {"a3", 297, 420, PaperOrientation::FollowPhoto},
        {" Letter ", 215.9, 279.4, PaperOrientation::FollowPhoto},
        {"20x30cm", 200, 300, PaperOrientation::Portrait},
        {"8x10in", 203.2, 254, PaperOrientation::Portrait},
        {"297 × 210 mm", 297, 210, PaperOrientation::Landscape},
        {"21,5X28CM", 215, 280, PaperOrientation::Portrait},
        {"15x15cm", 150, 150, PaperOrientation::FollowPhoto},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A fresh value for each row, so nothing left by the row before can satisfy a check.
        PaperSize paper;
        // The text is decoded as UTF-8 because one row uses the multiplication sign, which is not
        // ASCII.
        ASSERT_TRUE(parsePaperSize(QString::fromUtf8(c.text), paper));
        // The small tolerance is for unit conversion in floating point, such as 8 in x 25.4 =
        // 203.2 mm.
        EXPECT_NEAR(paper.millimetres.width(), c.width, 1e-9);
        EXPECT_NEAR(paper.millimetres.height(), c.height, 1e-9);
        EXPECT_EQ(paper.orientation, c.orientation);
    }
}

// A refusal must say what is wrong: text that is no size at all, a missing unit, and a side of
// zero or less have different messages.
TEST(PaperSize, RefusesNonsenseWithAReason)
{
    struct Case {
        const char* text;
        const char* reason; // a word the message must have
    } cases[] = {
        {"", "not a paper size"},           {"A7", "not a paper size"}, {"20x30", "no unit"},
        {"0x30cm", "larger than"},          {"-5x30cm", "larger than"}, {"20x30km", "not a paper size"},
        {"20x30x40cm", "not a paper size"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        PaperSize paper;
        const Status parsed = parsePaperSize(QString::fromUtf8(c.text), paper);
        EXPECT_FALSE(parsed);
        EXPECT_TRUE(parsed.message().contains(QLatin1String(c.reason))) << parsed.message().toStdString();
    }
}

// The sheet is the paper in pixels, rounded to the nearest: 420 mm / 25.4 x 300 = 4960.6 gives
// 4961. The drawing is the largest rectangle of the photo's shape inside it: 30 x 20 cm at 150 dpi
// is 1772 x 1181, and a 3:4 photo there is 1181 x 3/4 = 885.75, so 886 wide.
TEST(PaperSize, PlansTheSheetAndFitsTheDrawing)
{
    struct Case {
        const char* paper;
        QSize photo;
        int dpi;
        QSize sheet, drawing;
    } cases[] = {
        // A3 at 300 dpi is 4961 x 3508; a 3:2 photo is limited by the width, a 4:3 one by the height.
        {"A3", {6000, 4000}, 300, {4961, 3508}, {4961, 3307}},
        {"A3", {5184, 3888}, 300, {4961, 3508}, {4677, 3508}},
        // A portrait photo turns the sheet.
        {"A4", {3000, 4000}, 300, {2480, 3508}, {2480, 3307}},
        // A size that gives its orientation keeps it, whatever the photo.
        {"30x20cm", {3000, 4000}, 150, {1772, 1181}, {886, 1181}},
        // A small photo is drawn at the paper's size all the same.
        {"Letter", {40, 30}, 100, {1100, 850}, {1100, 825}},
        // A square photo on a square sheet fills it.
        {"10x10cm", {500, 500}, 254, {1000, 1000}, {1000, 1000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.paper) + " " + std::to_string(c.dpi));
        PaperSize paper;
        ASSERT_TRUE(parsePaperSize(QString::fromLatin1(c.paper), paper));
        PrintPlan plan;
        ASSERT_TRUE(planPrint(paper, c.photo, c.dpi, plan));
        EXPECT_EQ(plan.paperPixels, c.sheet);
        EXPECT_EQ(plan.drawingPixels, c.drawing);
        EXPECT_EQ(plan.dpi, c.dpi);
    }
}

// Three separate limits: the resolution, the length of a side, and the total pixels. A 100 cm side
// passes the second, but at 300 dpi it is 11,811 pixels, and the square of that, about 139
// million, fails the third.
TEST(PaperSize, RefusesPrintsOutOfRange)
{
    struct Case {
        const char* paper;
        int dpi;
        const char* reason;
    } cases[] = {
        {"A4", 71, "72 to 1200 dpi"},    {"A4", 1201, "72 to 1200 dpi"},   {"101x20cm", 300, "out of range"},
        {"5x20mm", 300, "out of range"}, {"100x100cm", 300, "megapixels"}, {"A3", 1200, "megapixels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.paper) + " " + std::to_string(c.dpi));
        PaperSize paper;
        // Parsing accepts these sizes; the range is checked when the print is planned, because the
        // pixel count also needs the dpi.
        ASSERT_TRUE(parsePaperSize(QString::fromLatin1(c.paper), paper));
        PrintPlan plan;
        const Status planned = planPrint(paper, {4000, 3000}, c.dpi, plan);
        EXPECT_FALSE(planned);
        EXPECT_TRUE(planned.message().contains(QLatin1String(c.reason))) << planned.message().toStdString();
    }
    // An empty photo has no aspect ratio to fit into the sheet, so planning must fail even for a
    // good paper and dpi.
    PrintPlan plan;
    EXPECT_FALSE(planPrint(namedPaperSize("A4"), QSize(), 300, plan));
}

// The sheet a locale starts on and how the dialog writes the plan: the
// locale's decimal mark, no group separators in pixel counts, a real
// multiplication sign, inches only where paper is measured in them.
TEST(PaperSize, TheLocaleGivesTheFirstSheetAndTheWayThePlanIsWritten)
{
    PrintPlan plan;
    plan.drawingPixels = {3508, 1973};
    plan.dpi = 300;
    struct Case {
        const char* locale;
        const char* paper;
        const char* text;
    } cases[] = {
        {"en_US", "Letter", "The drawing will be 3508 × 1973 pixels, 11.7 × 6.6 in."},
        {"en_CA", "Letter", "The drawing will be 3508 × 1973 pixels, 29.7 × 16.7 cm."},
        {"en_GB", "A4", "The drawing will be 3508 × 1973 pixels, 29.7 × 16.7 cm."},
        {"de_DE", "A4", "The drawing will be 3508 × 1973 pixels, 29,7 × 16,7 cm."},
        {"fr_FR", "A4", "The drawing will be 3508 × 1973 pixels, 29,7 × 16,7 cm."},
        {"es_MX", "Letter", "The drawing will be 3508 × 1973 pixels, 29.7 × 16.7 cm."},
        {"C", "A4", "The drawing will be 3508 × 1973 pixels, 29.7 × 16.7 cm."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        const QLocale locale(QString::fromLatin1(c.locale));
        EXPECT_EQ(defaultPaperName(locale), QString::fromLatin1(c.paper));
        EXPECT_EQ(printPlanText(plan, locale), QString::fromUtf8(c.text));
        EXPECT_FALSE(namedPaperSize(defaultPaperName(locale)).millimetres.isEmpty()) << "a sheet the parser knows";
    }
}

namespace {

// The left half is light and the right half dark, so a test can tell from brightness which way the
// photo was turned.
QImage twoTonePhoto(int width, int height)
{
    QImage photo(width, height, QImage::Format_RGB32);
    photo.fill(QColor(200, 170, 120));
    for (int y = 0; y < height; ++y)
        for (int x = width / 2; x < width; ++x)
            photo.setPixelColor(x, y, QColor(40, 60, 110));
    return photo;
}

} // namespace

// Hand edits at print size: the turn gives the print its shape, and a pen
// stroke lands where it lies on the drawing, at the print's scale.
TEST(PrintJob, TurnsCutsAndDrawsThePenAtPrintScale)
{
    PrintRequest request;
    request.photo = twoTonePhoto(200, 100);
    request.edits.rotation = 90;
    // The stroke's points are fractions of the drawing, not pixels. It runs from a quarter to
    // three quarters of the width at half height, so it passes through the centre.
    request.edits.pen.append(PenStroke{QPolygonF({QPointF(0.25, 0.5), QPointF(0.75, 0.5)}), 0.02, Qt::green});
    request.settings.frameType = 0;
    ASSERT_EQ(editedSize(request.edits, request.photo.size()), QSize(100, 200)); // the aspect ratio planned for
    // One and a half times the turned 100 x 200, which keeps the aspect ratio and makes the
    // print's scale differ from the photo's.
    request.pixels = QSize(150, 300);
    request.dpi = 72;
    QImage print;
    ASSERT_TRUE(drawPrint(request, print));
    ASSERT_EQ(print.size(), QSize(150, 300));
    // The size passed here is the drawing's before the turn, 200 x 100 scaled by 1.5. The print's
    // own 150 x 300 would have the sides swapped.
    const QPointF middle = drawingUnitsToOutput(QPolygonF({QPointF(0.5, 0.5)}), request.edits, QSize(300, 150)).first();
    EXPECT_EQ(print.pixelColor(middle.toPoint()), QColor(Qt::green));
    // A point away from the stroke guards against a print that is green all over.
    EXPECT_NE(print.pixelColor(10, 10), QColor(Qt::green));
    // The photo's left half is at the top once turned clockwise: lighter than the bottom.
    EXPECT_GT(qGray(print.pixel(20, 10)), qGray(print.pixel(20, 290)));
}

TEST(PrintJob, TransparentColourPrintIsValidPremultiplied)
{
    PrintRequest request;
    request.photo = twoTonePhoto(120, 80);
    request.settings.color = true;
    request.settings.transparent = true;
    request.settings.frameType = 1;
    request.pixels = QSize(240, 160);
    request.dpi = 72;
    QImage print;
    ASSERT_TRUE(drawPrint(request, print));
    // The byte checks below rely on this format: four bytes a pixel, alpha last, colours already
    // multiplied by alpha.
    ASSERT_EQ(print.format(), QImage::Format_RGBA8888_Premultiplied);
    int transparent = 0;
    for (int y = 0; y < print.height(); ++y) {
        const uchar* p = print.constScanLine(y);
        for (int x = 0; x < print.width(); ++x, p += 4) {
            // In premultiplied data a colour channel larger than alpha stands for no real colour.
            // ASSERT ends the test at the first such pixel instead of reporting thousands.
            ASSERT_LE(std::max({p[0], p[1], p[2]}), p[3]) << x << "," << y;
            transparent += p[3] < 128;
        }
    }
    EXPECT_GT(transparent, 0); // the frame's paper
}

TEST(PrintJob, SeedsGiveTheSameFrameAndCancelGivesNothing)
{
    PrintRequest request;
    request.photo = twoTonePhoto(90, 60);
    request.pixels = QSize(90, 60);
    request.dpi = 72;
    request.variantSeed = 5;
    // The random frame must win over this one. If type 2 were drawn, the first print would not
    // match the second, which asks for frame 7 directly.
    request.settings.frameType = 2;
    request.randomFrame = 7;
    QImage random, chosen;
    ASSERT_TRUE(drawPrint(request, random));
    request.settings.frameType = 7;
    // With the random frame cleared, the frame type in the settings counts again; the seed stays
    // 5, so the textures are the same in both prints.
    request.randomFrame.reset();
    ASSERT_TRUE(drawPrint(request, chosen));
    EXPECT_EQ(random, chosen);

    // The flag is already set when the job starts. The caller must get a failure that names the
    // cancelling, and an image that is still null instead of an unfinished print.
    std::atomic<bool> cancel{true};
    QImage none;
    const Status stopped = drawPrint(request, none, &cancel);
    EXPECT_FALSE(stopped);
    EXPECT_TRUE(stopped.message().contains(QLatin1String("cancelled")));
    EXPECT_TRUE(none.isNull());
}

// A turn off the right angles uncovers corners: plain paper there, as on screen.
TEST(PrintJob, CornersATurnUncoversArePlainPaper)
{
    PrintRequest request;
    request.photo = twoTonePhoto(200, 150);
    request.edits.rotation = 30;
    request.settings.frameType = 0;
    const QSize turned = editedSize(request.edits, request.photo.size());
    // Printing at the turned size keeps the scale at one, so the corners tested below are those of
    // the turned photo's box.
    request.pixels = turned;
    request.dpi = 150;
    QImage print;
    ASSERT_TRUE(drawPrint(request, print));
    for (const QPoint corner : {QPoint(1, 1), QPoint(turned.width() - 2, 1), QPoint(1, turned.height() - 2),
                                QPoint(turned.width() - 2, turned.height() - 2)})
        EXPECT_EQ(print.pixelColor(corner), QColor(Qt::white)) << corner.x() << "," << corner.y();
    // The centre must carry some drawing; without this check a wholly white sheet would pass the
    // corner tests.
    const QPoint centre(turned.width() / 2, turned.height() / 2);
    EXPECT_LT(qGray(print.pixel(centre)), 250);
}

// A contour on paper is as wide as the hatching's strokes, whatever the sheet
// and the photo: the outline layer has a pixel per texture pixel, instead of
// a small photo's contour stretched into a wide smudge.
TEST(PrintJob, ContoursKeepTheStrokesWidthOnPaper)
{
    QImage photo(300, 200, QImage::Format_RGB32);
    photo.fill(QColor(230, 230, 230));
    for (int y = 0; y < photo.height(); ++y)
        for (int x = photo.width() / 2; x < photo.width(); ++x)
            photo.setPixelColor(x, y, QColor(140, 140, 140));
    PrintRequest request;
    request.photo = photo;
    request.settings.frameType = 0;
    request.pixels = QSize(1800, 1200); // 6 x 4 inches at 300 dpi: the photo enlarged six times
    request.dpi = 300;
    request.variantSeed = 3;
    QImage outlined, plain;
    request.settings.outline = 100;
    ASSERT_TRUE(drawPrint(request, outlined));
    // The outline layer's working block at paper scale (24 MB here) is not
    // kept resident beside the print and the file's encoder.
    EXPECT_EQ(recycledBufferBytes(), 0u);
    request.settings.outline = 0;
    ASSERT_TRUE(drawPrint(request, plain));
    // How much darker the outlined print is, column by column, over the middle rows.
    int darkened = 0;
    double deepest = 1.0;
    for (int x = 0; x < outlined.width(); ++x) {
        double with = 0, without = 0;
        for (int y = 400; y < 800; ++y) {
            with += qGray(outlined.pixel(x, y));
            without += qGray(plain.pixel(x, y));
        }
        const double ratio = with / std::max(without, 1.0);
        deepest = std::min(deepest, ratio);
        darkened += ratio < 0.9;
    }
    EXPECT_LT(deepest, 0.8) << "the contour is drawn";
    // Two to three texture pixels on either side of the edge at two output pixels each.
    EXPECT_LE(darkened, 16);
}

// Colours of one grey are kept apart on paper too, by a contour as narrow
// as the outlines'.
TEST(PrintJob, ColoursOfOneGreyArePartedByANarrowContour)
{
    QImage photo(300, 200, QImage::Format_RGB32);
    photo.fill(QColor(88, 88, 88));
    for (int y = 0; y < photo.height(); ++y)
        for (int x = photo.width() / 2; x < photo.width(); ++x)
            photo.setPixelColor(x, y, QColor(200, 40, 40)); // the grey's luma, red
    PrintRequest request;
    request.photo = photo;
    request.settings.frameType = 0;
    request.settings.outline = 0;
    request.pixels = QSize(1800, 1200);
    request.dpi = 300;
    request.variantSeed = 3;
    QImage print;
    ASSERT_TRUE(drawPrint(request, print));
    std::vector<double> column(static_cast<size_t>(print.width()));
    for (int x = 0; x < print.width(); ++x) {
        double sum = 0;
        for (int y = 400; y < 800; ++y)
            sum += qGray(print.pixel(x, y));
        column[static_cast<size_t>(x)] = sum / 400;
    }
    // Far from the boundary both sides draw their common grey; at it, a contour.
    auto mean = [&](int from, int to) {
        double sum = 0;
        for (int x = from; x < to; ++x)
            sum += column[static_cast<size_t>(x)];
        return sum / (to - from);
    };
    const double ground = 0.5 * (mean(300, 500) + mean(1300, 1500));
    EXPECT_NEAR(mean(300, 500), mean(1300, 1500), 8.0);
    EXPECT_LT(*std::min_element(column.begin() + 880, column.begin() + 920), ground - 15.0);
    int darkened = 0;
    for (int x = 800; x < 1000; ++x)
        darkened += column[static_cast<size_t>(x)] < ground - 10.0;
    EXPECT_LE(darkened, 24) << "a contour of a few texture pixels, not a stretched band";
}
