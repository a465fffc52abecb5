// Drawings at paper size: the paper rules.

#include <gtest/gtest.h>

#include "controller/PaperSize.h"

using namespace strakel;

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
        PaperSize paper;
        ASSERT_TRUE(parsePaperSize(QString::fromUtf8(c.text), paper));
        EXPECT_NEAR(paper.millimetres.width(), c.width, 1e-9);
        EXPECT_NEAR(paper.millimetres.height(), c.height, 1e-9);
        EXPECT_EQ(paper.orientation, c.orientation);
    }
}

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
        ASSERT_TRUE(parsePaperSize(QString::fromLatin1(c.paper), paper));
        PrintPlan plan;
        const Status planned = planPrint(paper, {4000, 3000}, c.dpi, plan);
        EXPECT_FALSE(planned);
        EXPECT_TRUE(planned.message().contains(QLatin1String(c.reason))) << planned.message().toStdString();
    }
    PrintPlan plan;
    EXPECT_FALSE(planPrint(namedPaperSize("A4"), QSize(), 300, plan));
}
