/*
 * Checks the skin code at three levels: the arithmetic that cuts art into nine parts and splits
 * window frames, the images and skins built from that arithmetic, and the views and windows that
 * paint with them. Most image tests write small generated PNGs into a temporary resource folder,
 * ask for them by name, draw into an in-memory picture and compare single pixels or whole
 * pictures. They share one QApplication and one image cache for the whole run, so art has to be
 * added before the lookup that needs it. Unit rectangles count y upward while picture probes count
 * it downward, and many expected numbers turn on that difference. Two exceptions to the generated
 * art are the check of the committed images, read straight from the source tree, and the look
 * tests, which change application-wide settings and put the style sheet back afterwards.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "skin/JSImage.h"
#include "skin/JSTexturalSkin.h"
#include "skin/JSTexturalView.h"
#include "skin/JSTexturalWindow.h"
#include "skin/SkinStyle.h"
#include "skin/WindowGeometry.h"
#include "support/TestApplication.h"
#include "ui_skin_layout.h"

using namespace strakel;

namespace {

// A QApplication and a resource folder of our own: the stock image cache
// lives as long as the process, so every test uses names no other test uses.
class SkinEnvironment : public ::testing::Environment {
public:
    // GoogleTest runs this once before the first test. The folder and the variable naming it are
    // set up ahead of the application, so whatever reads the variable from then on finds the
    // temporary folder.
    void SetUp() override
    {
        dir_ = std::make_unique<QTemporaryDir>();
        // addResource saves straight into this subfolder, and QImage::save does not create missing
        // directories.
        QDir(dir_->path()).mkpath(QStringLiteral("skin"));
        qputenv("STRAKEL_RESOURCES", dir_->path().toLocal8Bit());
        app_ = strakel::test::makeTestApplication("skin_tests");
    }
    void TearDown() override
    {
        // The application goes first, so its teardown still finds the resource folder on disk;
        // resetting dir_ then deletes the folder with its contents.
        app_.reset();
        dir_.reset();
    }
    // Reads the variable back instead of using dir_, so the free helper functions can find the
    // folder without a pointer to the environment object.
    static QString resources() { return QString::fromLocal8Bit(qgetenv("STRAKEL_RESOURCES")); }

private:
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<QApplication> app_;
};
// The initialiser runs during static initialisation, which registers the environment before the
// tests start. GoogleTest takes ownership of the object and deletes it, so it must not be deleted
// here; the pointer exists only to give the call a place at namespace scope.
[[maybe_unused]] const auto* const skinEnvironment = ::testing::AddGlobalTestEnvironment(new SkinEnvironment);

// Saves the picture as <name>.png, so a state suffix such as "_n" has to be part of the name.
// ASSERT_TRUE needs a function returning void, and a failure leaves only this helper: the calling
// test carries on and then fails at its lookup.
void addResource(const QString& name, const QImage& image)
{
    ASSERT_TRUE(image.save(SkinEnvironment::resources() + QStringLiteral("/skin/") + name + QStringLiteral(".png")));
}

QImage solid(int w, int h, QColor color)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(color);
    return img;
}

// Each pixel says where it is: red = x, green = y counted upward.
QImage coordinates(int w, int h)
{
    // Both coordinates are stored in 8-bit channels, so pictures must stay within 256 pixels each
    // way or positions would no longer be unique. In a 20 x 30 picture the top-left pixel is (0,
    // 29, 0) and the bottom-right one is (19, 0, 0).
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb(x, h - 1 - y, 0));
    return img;
}

// 9 x 9: the four 4 x 4 corners in four colours, the rest grey; so the
// automatic cut (4 | 1 | 4) makes parts of one colour each.
const QRgb kTopLeft = qRgb(255, 0, 0), kTopRight = qRgb(0, 255, 0);
const QRgb kBottomLeft = qRgb(0, 0, 255), kBottomRight = qRgb(255, 255, 0), kMiddle = qRgb(128, 128, 128);
QImage corners()
{
    QImage img = solid(9, 9, QColor(kMiddle));
    QPainter p(&img);
    p.fillRect(0, 0, 4, 4, QColor(kTopLeft));
    p.fillRect(5, 0, 4, 4, QColor(kTopRight));
    p.fillRect(0, 5, 4, 4, QColor(kBottomLeft));
    p.fillRect(5, 5, 4, 4, QColor(kBottomRight));
    return img;
}

// Fully transparent, so a pixel nobody painted can be told from one painted black or white, and
// "draws nothing" can be tested by comparing with a fresh blank picture.
QImage blank(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// Draws `image` into a w x h target, y pointing down (flipped) or up.
QImage drawn(const JSImage& image, int w, int h, bool flipped)
{
    // The painter has to agree with the flag. A QImage counts y downward, which is the flipped
    // case; for the unflipped one the origin moves to the bottom edge and y is mirrored, so with h
    // = 30 a point at y 30 lands on the top edge.
    QImage target = blank(w, h);
    QPainter p(&target);
    if (!flipped) {
        p.translate(0, h);
        p.scale(1, -1);
    }
    image.drawInRect(p, QRectF(0, 0, w, h), QPainter::CompositionMode_SourceOver, 1.0, flipped);
    return target;
}

QImage rendered(QWidget& view, int w, int h)
{
    view.resize(w, h);
    QImage target = blank(w, h);
    // With DrawChildren alone the window background is left out, so what the view does not paint
    // stays transparent. The widget need not be shown for this, but it must have its size first.
    view.render(&target, QPoint(), QRegion(), QWidget::DrawChildren);
    return target;
}

QImage skinDrawn(const JSTexturalSkin& skin, int w, int h)
{
    QImage target = blank(w, h);
    QPainter p(&target);
    // The last argument says that y points down, as it does in a plain QImage painter.
    skin.drawWithFrame(p, QRectF(0, 0, w, h), true);
    return target;
}

} // namespace

// The four values are positions of cut lines, not widths of margins. The first and third bound the
// middle row, the second and fourth the middle column: half the size rounded down, then one more.
// For 20.6 x 7.2 that gives 10 and 11 across, 3 and 4 up.
TEST(CapInsetGeometry, AutomaticCutIsAOneUnitCrossThroughTheMiddle)
{
    struct Case {
        double w, h;
        CapInsets expected;
    };
    const Case cases[] = {
        {20, 30, {15, 10, 16, 11}}, {21, 21, {10, 10, 11, 11}}, // odd: both ends 10 wide
        {1, 1, {0, 0, 1, 1}},       {2, 2, {1, 1, 2, 2}},       {20.6, 7.2, {3, 10, 4, 11}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(automaticCapInsets(c.w, c.h), c.expected) << c.w << " x " << c.h;
}

// Parts are numbered row by row from the top left: 0 to 2 the top row, 3 to 5 the middle, 6 to 8
// the bottom. Since y counts upward, the top row has the largest y: in the 20 x 30 case it starts
// at 16 and is 14 high, ending at 30.
TEST(CapInsetGeometry, CutTable)
{
    struct Case {
        double w, h;
        std::array<UnitRect, 9> parts;
    };
    const Case cases[] = {
        // 20 x 30: columns 10 | 1 | 9 (x 0, 10, 11), rows from the top 14 | 1 | 15 (y 16, 15, 0).
        {20,
         30,
         {{{0, 16, 10, 14},
           {10, 16, 1, 14},
           {11, 16, 9, 14},
           {0, 15, 10, 1},
           {10, 15, 1, 1},
           {11, 15, 9, 1},
           {0, 0, 10, 15},
           {10, 0, 1, 15},
           {11, 0, 9, 15}}}},
        // 21 x 1: columns 10 | 1 | 10; a single row serves all three rows.
        {21,
         1,
         {{{0, 0, 10, 1},
           {10, 0, 1, 1},
           {11, 0, 10, 1},
           {0, 0, 10, 1},
           {10, 0, 1, 1},
           {11, 0, 10, 1},
           {0, 0, 10, 1},
           {10, 0, 1, 1},
           {11, 0, 10, 1}}}},
        // 1 x 1: every part is the one pixel.
        {1,
         1,
         {{{0, 0, 1, 1},
           {0, 0, 1, 1},
           {0, 0, 1, 1},
           {0, 0, 1, 1},
           {0, 0, 1, 1},
           {0, 0, 1, 1},
           {0, 0, 1, 1},
           {0, 0, 1, 1},
           {0, 0, 1, 1}}}},
        // 2 x 2: the middle and the last column (row) are both the second one.
        {2,
         2,
         {{{0, 1, 1, 1},
           {1, 1, 1, 1},
           {1, 1, 1, 1},
           {0, 1, 1, 1},
           {1, 1, 1, 1},
           {1, 1, 1, 1},
           {0, 0, 1, 1},
           {1, 0, 1, 1},
           {1, 0, 1, 1}}}},
    };
    for (const Case& c : cases) {
        // The insets come from the automatic rule, so a change to that rule shows up here as well
        // as in the test above.
        const auto parts = ninePartSourceRects(c.w, c.h, automaticCapInsets(c.w, c.h));
        for (int k = 0; k < 9; ++k) {
            const UnitRect& a = parts[k];
            const UnitRect& e = c.parts[k];
            EXPECT_EQ(a, e) << c.w << " x " << c.h << " part " << k << ": " << a.x << "," << a.y << " " << a.width
                            << "x" << a.height;
        }
    }
}

// The arguments are the total length and the two end sizes; the result is first end, middle, last
// end. 100 with ends 10 and 9 leaves 81 for the middle.
TEST(CapInsetGeometry, SpansKeepTheEndsAndShrinkThemOnlyWhenTheyDoNotFit)
{
    EXPECT_EQ(ninePartSpans(100, 10, 9), (std::array<double, 3>{10, 81, 9}));
    // The exact fit: 10 + 9 uses up 19, so the middle is empty but the ends are still full size.
    EXPECT_EQ(ninePartSpans(19, 10, 9), (std::array<double, 3>{10, 0, 9}));
    // The ends need 20 and only 10 is there, so both are halved in proportion and the middle gets
    // nothing.
    EXPECT_EQ(ninePartSpans(10, 10, 10), (std::array<double, 3>{5, 0, 5}));
    // Nothing to share out and no ends to scale: the result must be zeros, not the outcome of
    // dividing by the sum of the ends.
    EXPECT_EQ(ninePartSpans(0, 0, 0), (std::array<double, 3>{0, 0, 0}));
}

TEST(JSImageCut, PartsHoldThePixelsOfTheirRectangles)
{
    const JSImage image(coordinates(20, 30));
    const JSImagePtr cut = image.imageWithCapInsets(automaticCapInsets(20, 30));
    // The list is tested before it is dereferenced, and its length before it is indexed, because a
    // fatal check stops the test where a bad access would end the whole run.
    ASSERT_TRUE(cut->partImages());
    const auto& parts = *cut->partImages();
    ASSERT_EQ(parts.size(), 9u);
    // The top-left part is x 0, y 16, 10 x 14: its first pixel is the image's (0, 29).
    EXPECT_EQ(parts[0].size(), QSize(10, 14));
    EXPECT_EQ(parts[0].pixel(0, 0), qRgb(0, 29, 0));
    // The last pixel of the part: row 13 counted from the top of a 30 high picture is y 29 - 13 =
    // 16, the lower edge of the top row.
    EXPECT_EQ(parts[0].pixel(9, 13), qRgb(9, 16, 0));
    EXPECT_EQ(parts[4].size(), QSize(1, 1));
    EXPECT_EQ(parts[4].pixel(0, 0), qRgb(10, 15, 0));
    EXPECT_EQ(parts[8].size(), QSize(9, 15));
    // The bottom-right part starts at x 11, so its column 8 is x 19, and its last row is the
    // bottom of the picture, y 0.
    EXPECT_EQ(parts[8].pixel(8, 14), qRgb(19, 0, 0));
    // The cut is a copy with the insets passed in; the original stays uncut.
    EXPECT_EQ(cut->capInsets(), automaticCapInsets(20, 30));
    EXPECT_FALSE(image.partImages());
}

// Both calls name art.png; the scale decides which file supplies the pixels. At scale 2 the 20 x
// 20 pixel file still measures 10 x 10 units, so the cut is worked out on 10 x 10: columns 5 | 1 |
// 4, rows from the top 4 | 1 | 5. Each unit is then two pixels, which makes the first part 10 x 8
// pixels.
TEST(JSImageCut, HighDensityArtIsCutInUnits)
{
    QTemporaryDir dir;
    ASSERT_TRUE(coordinates(10, 10).save(dir.filePath(QStringLiteral("art.png"))));
    ASSERT_TRUE(coordinates(20, 20).save(dir.filePath(QStringLiteral("art@2x.png"))));
    const auto path = std::filesystem::path(dir.filePath(QStringLiteral("art.png")).toStdString());

    const JSImagePtr low = JSImage::imageWithContentsOfFile(path, 1.0);
    const JSImagePtr high = JSImage::imageWithContentsOfFile(path, 2.0);
    ASSERT_TRUE(low && high);
    EXPECT_EQ(low->size(), QSizeF(10, 10));
    EXPECT_EQ(high->size(), QSizeF(10, 10));
    const JSImagePtr cut = high->resizableImageWithCapInsets(CapInsets::automatic());
    const auto& parts = *cut->partImages();
    EXPECT_EQ(parts[0].size(), QSize(10, 8)); // 5 x 4 units
    EXPECT_EQ(parts[4].size(), QSize(2, 2));  // the one-unit centre
    EXPECT_EQ(parts[4].deviceIndependentSize(), QSizeF(1, 1));
}

// The comparisons between image pointers are about identity: the same name with the same insets
// must give back the very same object, while other insets give a different one.
TEST(StockImageCache, SharesOneObjectPerNameAndInsets)
{
    addResource(QStringLiteral("cache_shared"), coordinates(20, 30));
    const CapInsets automatic = automaticCapInsets(20, 30);
    const CapInsets other{5, 5, 6, 6};

    const JSImagePtr plain = JSImage::imageNamed(QStringLiteral("cache_shared"));
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->stockName(), QStringLiteral("cache_shared"));
    EXPECT_EQ(JSImage::imageNamed(QStringLiteral("cache_shared")), plain);

    const JSImagePtr cut = JSImage::imageNamed(QStringLiteral("cache_shared"), automatic);
    EXPECT_NE(cut, plain);
    EXPECT_EQ(JSImage::imageNamed(QStringLiteral("cache_shared"), automatic), cut);
    // The automatic rule on a named image goes through the cache too.
    EXPECT_EQ(plain->resizableImageWithCapInsets(CapInsets::automatic()), cut);

    // Measured as a difference, because entries left by earlier tests stay in the cache and the
    // absolute count depends on which tests ran.
    const std::size_t before = JSImage::stockImageCount();
    const JSImagePtr another = JSImage::imageNamed(QStringLiteral("cache_shared"), other);
    EXPECT_EQ(JSImage::stockImageCount(), before + 1);
    EXPECT_NE(another, cut);
    // A different object with other cut lines, yet with the same picture underneath.
    EXPECT_EQ(another->pixels(), plain->pixels());
    EXPECT_EQ(JSImage::imageNamed(QStringLiteral("cache_shared"), other), another);
    // The repeated lookup above was answered from the cache and added no entry.
    EXPECT_EQ(JSImage::stockImageCount(), before + 1);
}

// A failed lookup must leave no trace in the cache. If the miss for "cache_late" were stored, the
// last check would still find nothing after the file has been written.
TEST(StockImageCache, MissingAndEmptyNamesAreNotRemembered)
{
    const std::size_t before = JSImage::stockImageCount();
    EXPECT_FALSE(JSImage::imageNamed(QString()));
    EXPECT_FALSE(JSImage::imageNamed(QStringLiteral(""), CapInsets::automatic()));
    EXPECT_FALSE(JSImage::imageNamed(QStringLiteral("cache_late")));
    EXPECT_EQ(JSImage::stockImageCount(), before);

    addResource(QStringLiteral("cache_late"), solid(4, 4, Qt::red));
    EXPECT_TRUE(JSImage::imageNamed(QStringLiteral("cache_late")));
}

TEST(JSImageIdentity, ZeroInsetsPartialAutomaticEqualityAndCopies)
{
    addResource(QStringLiteral("identity"), coordinates(8, 8));
    const JSImagePtr plain = JSImage::imageNamed(QStringLiteral("identity"));
    ASSERT_TRUE(plain);
    // Insets of zero mean no cut, and an uncut image answers with itself, not with a copy.
    EXPECT_EQ(plain->imageWithCapInsets(CapInsets{}), plain);

    // Only all four at -1 are automatic; anything else is used as it stands.
    const CapInsets partial{-1, -1, -1, 0};
    // Three values of -1 and a 0 must come back unchanged; had the automatic rule taken over, an 8
    // x 8 image would report 4, 4, 5, 5.
    EXPECT_EQ(plain->resizableImageWithCapInsets(partial)->capInsets(), partial);

    const JSImagePtr cut = plain->resizableImageWithCapInsets(CapInsets::automatic());
    const auto copy = cut->copy();
    // Copying makes a new object, although equality by name and insets still holds between the
    // two.
    EXPECT_NE(copy.get(), cut.get());
    EXPECT_EQ(copy->partImages(), cut->partImages()); // the list itself is shared
    EXPECT_TRUE(copy->isEqualTo(cut.get()));
    EXPECT_FALSE(cut->isEqualTo(plain.get())); // other insets
    EXPECT_FALSE(cut->isEqualTo(nullptr));
    const JSImage unnamed(coordinates(8, 8));
    EXPECT_FALSE(unnamed.isEqualTo(&unnamed)); // no names are never equal
}

TEST(JSImageDrawing, PlainImagesIgnoreTheFlippedFlag)
{
    const JSImage image(coordinates(6, 5));
    // Both painters use the same untransformed coordinates and differ only in the flag, so a
    // difference between the pictures could come only from the flag. Each painter sits in its own
    // block, so that it has finished before the pictures are compared.
    QImage a = blank(30, 20), b = blank(30, 20);
    {
        QPainter p(&a);
        image.drawInRect(p, QRectF(0, 0, 30, 20), QPainter::CompositionMode_SourceOver, 1.0, true);
    }
    {
        QPainter p(&b);
        image.drawInRect(p, QRectF(0, 0, 30, 20), QPainter::CompositionMode_SourceOver, 1.0, false);
    }
    EXPECT_EQ(a, b);
    // In a view whose y points up the image shows upright.
    EXPECT_EQ(drawn(image, 30, 20, false).pixel(0, 0), qRgb(0, 4, 0));
}

// The 9 x 9 art goes into 40 x 30. The corners stay 4 x 4, so the right ones begin at x 36 and the
// bottom ones at y 26; the probes sit on both sides of these edges. Comparing the two directions
// first lets one set of probes serve for both.
TEST(JSImageDrawing, NinePartsStretchWithCornersAtTheirSizeEitherWayUp)
{
    const JSImagePtr cut = JSImage(corners()).resizableImageWithCapInsets(CapInsets::automatic());
    const QImage down = drawn(*cut, 40, 30, true);
    const QImage up = drawn(*cut, 40, 30, false);
    EXPECT_EQ(down, up);
    struct Probe {
        int x, y;
        QRgb colour;
    };
    const Probe probes[] = {
        {0, 0, kTopLeft},     {3, 3, kTopLeft},       {4, 3, kMiddle},        {3, 4, kMiddle},
        {39, 0, kTopRight},   {36, 3, kTopRight},     {35, 3, kMiddle},       {0, 29, kBottomLeft},
        {3, 26, kBottomLeft}, {39, 29, kBottomRight}, {36, 26, kBottomRight}, {20, 15, kMiddle},
    };
    for (const Probe& p : probes)
        EXPECT_EQ(down.pixel(p.x, p.y), p.colour) << p.x << "," << p.y;
}

// A step cuts everything up to and including the first underscore. A title without an underscore
// gives nullopt, which is different from a title that ends in one: there a result exists, but it
// is empty.
TEST(JSTexturalSkinNaming, FallbackStepDropsTheLeadingWord)
{
    EXPECT_EQ(JSTexturalSkin::nextLevelTitle(QStringLiteral("a_b_c")), QStringLiteral("b_c"));
    EXPECT_EQ(JSTexturalSkin::nextLevelTitle(QStringLiteral("a_")), QString());
    EXPECT_EQ(JSTexturalSkin::nextLevelTitle(QStringLiteral("block")), std::nullopt);
    EXPECT_EQ(JSTexturalSkin::skinStateArray(),
              (QStringList{QStringLiteral("_n"), QStringLiteral("_h"), QStringLiteral("_s"), QStringLiteral("_p"),
                           QStringLiteral("_d")}));
}

// A layer is looked up as identifier plus suffix, and when that is missing the leading word is
// dropped and the lookup repeated: "outer_inner_n" is absent, so "inner_n" supplies the layer. The
// bare "_n" resource is there to be found by "trail_" after one such step.
TEST(JSTexturalSkinNaming, LayersResolveByTheNamingRule)
{
    addResource(QStringLiteral("twin_n"), solid(3, 3, Qt::red));
    addResource(QStringLiteral("twin"), solid(3, 3, Qt::blue));
    addResource(QStringLiteral("hoveronly_h"), solid(3, 3, Qt::green));
    addResource(QStringLiteral("inner_n"), solid(3, 3, Qt::red));
    addResource(QStringLiteral("_n"), solid(3, 3, Qt::red));

    struct Case {
        const char* identifier;
        const char* normalFrom; // nullptr: no "_n" layer
        std::size_t layers;
    };
    const Case cases[] = {
        {"twin", "twin", 1},                                // the bare name replaces twin_n
        {"hoveronly", nullptr, 1},                          // only "_h"
        {"outer_inner", "inner_n", 1}, {"trail_", "_n", 1}, // trail__n, then "_n" itself
        {"nothing", nullptr, 0},
    };
    for (const Case& c : cases) {
        const JSTexturalSkin skin(QString::fromLatin1(c.identifier), CapInsets::automatic());
        EXPECT_EQ(skin.stateImages().size(), c.layers) << c.identifier;
        // currentImage stands for the normal layer: "hoveronly" has one layer but no current
        // image. Where there is one, its stock name shows which file won, and its insets show that
        // the automatic rule was worked out for the 3 x 3 art: 1, 1, 2, 2.
        if (c.normalFrom) {
            ASSERT_TRUE(skin.currentImage()) << c.identifier;
            EXPECT_EQ(skin.currentImage()->stockName(), QString::fromLatin1(c.normalFrom)) << c.identifier;
            EXPECT_EQ(skin.currentImage()->capInsets(), automaticCapInsets(3, 3)) << c.identifier;
        } else {
            EXPECT_FALSE(skin.currentImage()) << c.identifier;
        }
    }

    // Without a normal layer nothing shows, whatever the state.
    JSTexturalSkin hover(QStringLiteral("hoveronly"));
    for (std::uint64_t state : {1u, 4u, 5u}) {
        hover.changeState(state);
        EXPECT_EQ(skinDrawn(hover, 10, 10), blank(10, 10)) << state;
    }
}

TEST(JSTexturalSkinNaming, EmptyIdentifierLogsOncePerSkinAndDrawsNothing)
{
    // Capturing has to start before the constructor, since that is where the message is written.
    // The comparison is with the whole text, so a second message or other output during
    // construction fails the test.
    testing::internal::CaptureStderr();
    const JSTexturalSkin skin{QString()};
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(log, "*** Error, identifier is nil\n");
    EXPECT_TRUE(skin.stateImages().empty());
    EXPECT_EQ(skinDrawn(skin, 5, 5), blank(5, 5));
}

// The state is a set of bits, one for each layer, and layers are painted from the lowest bit up.
// This is not the order of skinStateArray, where "_h" stands before "_s": here "_s" is bit 2 and
// "_h" bit 4, so "_h" ends on top.
TEST(JSTexturalSkinState, LayersDrawInBitOrder)
{
    addResource(QStringLiteral("layers_n"), solid(3, 3, Qt::red));
    addResource(QStringLiteral("layers_s"), solid(3, 3, Qt::blue));
    // Half transparent on purpose: in state 7 the left side shows this layer and the right side
    // lets the "_s" layer below it through, which proves both were painted and in which order.
    QImage half = blank(2, 2); // left half green
    half.setPixel(0, 0, qRgb(0, 255, 0));
    half.setPixel(0, 1, qRgb(0, 255, 0));
    addResource(QStringLiteral("layers_h"), half);

    JSTexturalSkin skin(QStringLiteral("layers")); // plain layers, scaled whole
    EXPECT_EQ(skin.state(), 1u);
    struct Case {
        std::uint64_t state;
        QRgb left, right;
    };
    const QRgb none = qRgba(0, 0, 0, 0);
    // State 0 has no bits set, and 32 holds none of the bits 1, 2 and 4 of the layers that exist
    // here, so both leave the picture transparent.
    const Case cases[] = {
        {1, qRgb(255, 0, 0), qRgb(255, 0, 0)},
        {3, qRgb(0, 0, 255), qRgb(0, 0, 255)}, // "_s" over "_n"
        {7, qRgb(0, 255, 0), qRgb(0, 0, 255)}, // "_h" (bit 4) over "_s" (bit 2)
        {0, none, none},
        {32, none, none},
    };
    for (const Case& c : cases) {
        skin.changeState(c.state);
        const QImage img = skinDrawn(skin, 20, 10);
        // The seam between the halves falls at x 10 of 20. The probes at 2 and 17 keep well away
        // from it, because scaling two pixels up may mix colours there.
        EXPECT_EQ(img.pixel(2, 5), c.left) << c.state;
        EXPECT_EQ(img.pixel(17, 5), c.right) << c.state;
    }
}

// Both views get the same art under their own resource names, so only their direction differs. An
// upside-down drawing would swap the red and blue corners, which the two pixel checks would catch
// even if both views were wrong in the same way.
TEST(SkinnedViews, FlippedAndUnflippedViewsShowTheArtTheSameWayUp)
{
    addResource(QStringLiteral("block_n"), corners());
    addResource(QStringLiteral("WWChatViewHeaderBg_n"), corners());
    BlockView block;
    ImageToolbarView band;
    EXPECT_FALSE(block.isFlipped());
    EXPECT_TRUE(band.isFlipped());
    const QImage a = rendered(block, 50, 30);
    EXPECT_EQ(a, rendered(band, 50, 30));
    EXPECT_EQ(a.pixel(0, 0), kTopLeft);
    EXPECT_EQ(a.pixel(49, 29), kBottomRight);
}

TEST(SkinnedViews, IdentifierFromTheUiPathStretchesWithCornersIntact)
{
    addResource(QStringLiteral("panel_n"), corners());
    JSTexturalView view;
    // Rendering once before the property is set proves that the view copes without a skin, and
    // that setting the identifier later still takes effect on a view that has already painted.
    EXPECT_EQ(rendered(view, 40, 30), blank(40, 30)); // no identifier, no skin

    // uic sets the property after constructing the view.
    view.setProperty("identifier", QStringLiteral("panel"));
    const QImage img = rendered(view, 40, 30);
    EXPECT_EQ(img.pixel(3, 3), kTopLeft);
    EXPECT_EQ(img.pixel(4, 4), kMiddle);
    EXPECT_EQ(img.pixel(36, 26), kBottomRight);

    // The object name stands in when there is no identifier property.
    JSTexturalView named;
    named.setObjectName(QStringLiteral("panel"));
    EXPECT_EQ(rendered(named, 40, 30), img);
}

// Goes through the code that uic generates, so the widgets get their identifiers from the form and
// not from the test. The probe points rest on the geometry in that form: the panel ends at (39,
// 29) and the header starts at y 30.
TEST(SkinnedViews, PlacedByClassNameInAUiFile)
{
    addResource(QStringLiteral("layout_panel_n"), corners());
    addResource(QStringLiteral("header_n"), corners());
    QWidget host;
    Ui::SkinLayout ui;
    ui.setupUi(&host);
    EXPECT_EQ(ui.panelView->identifier(), QStringLiteral("layout_panel"));
    EXPECT_FALSE(ui.header->isFlipped());
    const QImage img = rendered(host, 120, 90);
    EXPECT_EQ(img.pixel(0, 0), kTopLeft); // the panel's skin
    EXPECT_EQ(img.pixel(39, 29), kBottomRight);
    EXPECT_EQ(img.pixel(0, 30), kTopLeft); // the header's, upright
    // The option area's object name is its identifier; no such art, so only its colour.
    EXPECT_EQ(img.pixel(60, 15), qRgb(160, 200, 220));
}

// 90 x 90 is ten times the 9 x 9 art. With nine parts the red corner would end at pixel 3; scaled
// whole it reaches pixel 39, so the probe at (35, 35) tells the two ways of drawing apart.
TEST(SkinnedViews, GuideScalesItsArtWhole)
{
    addResource(QStringLiteral("drop_n"), corners());
    GuideView guide;
    const QImage img = rendered(guide, 90, 90);
    // The 4 x 4 corner becomes 40 x 40: stretched, not kept at its size.
    EXPECT_EQ(img.pixel(2, 2), kTopLeft);
    EXPECT_EQ(img.pixel(35, 35), kTopLeft);
    EXPECT_EQ(img.pixel(85, 85), kBottomRight);
}

// Setting a background colour, valid or not, has no effect on the option area. The plain view at
// the end shows that the same setter does work on the ordinary view class, so the colour is fixed
// by the subclass.
TEST(SkinnedViews, OptionAreaKeepsItsFixedColour)
{
    const QRgb steel = qRgb(160, 200, 220);
    OptionAreaBackground area;
    EXPECT_EQ(rendered(area, 12, 8), solid(12, 8, QColor(steel)));
    area.setBackgroundColor(Qt::black);
    EXPECT_EQ(rendered(area, 12, 8).pixel(5, 5), steel);
    area.setBackgroundColor(QColor());
    EXPECT_EQ(rendered(area, 12, 8).pixel(11, 7), steel);

    JSTexturalView plain;
    plain.setBackgroundColor(Qt::black);
    EXPECT_EQ(rendered(plain, 4, 4).pixel(1, 1), qRgb(0, 0, 0));
}

TEST(SkinnedViews, MissingArtDrawsNothing)
{
    JSTexturalView view(QStringLiteral("no_such_skin"), nullptr);
    DarkTileView tile; // no "darktile" in the test resources
    EXPECT_EQ(rendered(view, 10, 10), blank(10, 10));
    EXPECT_EQ(rendered(tile, 10, 10), blank(10, 10));
}

// The accessory height is rounded down to whole units: 30.7 reserves 30, which leaves 600 - 22 -
// 30 = 548 for the content. The origin stays at y 50 because y counts upward and the space is
// taken off at the top.
TEST(WindowGeometry, ConversionsReserveTheWholeAccessoryHeight)
{
    const double chrome = 22;
    struct Case {
        double accessory;
        double reserved;
    };
    const Case cases[] = {{0.0, 0}, {30.7, 30}, {12.0, 12}};
    const UnitRect frame{100, 50, 800, 600};
    const UnitRect content{100, 50, 800, 500};
    for (const Case& c : cases) {
        EXPECT_EQ(contentRectForFrameRect(frame, chrome, c.accessory), (UnitRect{100, 50, 800, 578 - c.reserved}))
            << c.accessory;
        EXPECT_EQ(frameRectForContentRect(content, chrome, c.accessory),
                  standardFrameRect(UnitRect{100, 50, 800, 500 + c.reserved}, chrome))
            << c.accessory;
        // Going from frame to content and back must give the frame again, which holds only if both
        // directions round the accessory in the same way.
        EXPECT_EQ(frameRectForContentRect(contentRectForFrameRect(frame, chrome, c.accessory), chrome, c.accessory),
                  frame);
    }
    EXPECT_EQ(contentRectForFrameRect(frame, chrome, 0), standardContentRect(frame, chrome));
}

TEST(WindowGeometry, TitleStripCoversTheChrome)
{
    const UnitRect frame{0, 0, 800, 600};
    // The strip is what the frame has above the content: it starts at 578 and is 600 - 578 = 22
    // high.
    EXPECT_EQ(titleStripRect(frame, UnitRect{0, 0, 800, 578}), (UnitRect{0, 578, 800, 22}));
    // Turning the direction of y measures from the other edge: 600 - 578 - 22 = 0, so the strip
    // lies at the top for a widget that counts downward.
    EXPECT_EQ(flipRect(UnitRect{0, 578, 800, 22}, 600), (UnitRect{0, 0, 800, 22}));
}

TEST(WindowGeometry, TitleStripClicksMoveOnlyFromEmptyPartsAndAfterTheDragDistance)
{
    using E = TitleStripEvent;
    using A = TitleStripAction;
    // A press on an empty part arms the strip, and only an armed strip can start a move. The last
    // argument of the call is the drag distance, 10 here: 3 travelled is too little, exactly 10 is
    // enough. A double click looks at the part under the pointer and not at whether the strip is
    // armed.
    const struct {
        E event;
        bool empty, armed;
        double travelled;
        A expected;
    } cases[] = {
        {E::Press, true, false, 0, A::Arm},
        {E::Press, false, false, 0, A::None},
        {E::Move, true, true, 3, A::None},
        {E::Move, true, true, 10, A::StartMove},
        {E::Move, false, true, 10, A::StartMove}, // the pointer may leave the empty part while dragging
        {E::Move, true, false, 50, A::None},      // no press on the strip: a hover or a drag from a button
        {E::Release, true, true, 0, A::Disarm},
        {E::Release, true, false, 0, A::None},
        {E::DoubleClick, true, false, 0, A::ToggleMaximised},
        {E::DoubleClick, false, true, 0, A::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(titleStripAction(c.event, c.empty, c.armed, c.travelled, 10), c.expected)
            << int(c.event) << " empty " << c.empty << " armed " << c.armed << " travelled " << c.travelled;
}

TEST(JSTexturalWindowTest, DoubleClickOnAnEmptyPartOfTheBarsMaximisesAndRestores)
{
    JSTexturalWindow window;
    window.menuBar()->addMenu(QStringLiteral("File"));
    QToolBar* tools = window.addToolBar(QStringLiteral("Tools"));
    // A movable toolbar handles drags itself to change its place, which would get in the way of
    // the drag tested below.
    tools->setMovable(false);
    int clicked = 0;
    QObject::connect(tools->addAction(QStringLiteral("Open")), &QAction::triggered, [&] { ++clicked; });
    window.setCentralWidget(new QWidget);
    // Called once the bars and the central widget are in place, as in the other window tests; the
    // strip and the handling of clicks on the bars are tested from here on.
    window.awakeFromNib();
    window.resize(640, 480);
    window.show();
    // Until the window has been shown and laid out, the widths of the bars read below are not
    // final.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // Ten pixels from the right end, beyond the single menu or button. The two checks that follow
    // make sure of that, since a click on an item would test something else.
    const QPoint emptyMenuBar(window.menuBar()->width() - 10, window.menuBar()->height() / 2);
    const QPoint emptyToolBar(tools->width() - 10, tools->height() / 2);
    ASSERT_FALSE(window.menuBar()->actionAt(emptyMenuBar));
    ASSERT_FALSE(tools->childAt(emptyToolBar));
    // The three double clicks build on one another: the menu bar maximises, the toolbar restores,
    // the strip maximises again. Leaving one out turns the expected results of the following ones
    // around.
    QTest::mouseDClick(window.menuBar(), Qt::LeftButton, {}, emptyMenuBar);
    EXPECT_TRUE(window.isMaximized());
    QTest::mouseDClick(tools, Qt::LeftButton, {}, emptyToolBar);
    EXPECT_FALSE(window.isMaximized());
    QTest::mouseDClick(window.titleView(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(window.isMaximized()) << "the strip itself, where no bar covers it";
    // Back to normal size, so the checks below would notice if a click on the button maximised the
    // window.
    window.showNormal();

    // On an item the click is the item's, twice over.
    QWidget* button = tools->widgetForAction(tools->actions().constFirst());
    QTest::mouseDClick(button, Qt::LeftButton, {}, button->rect().center());
    EXPECT_FALSE(window.isMaximized());
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    // The counter has been running since the action was made, so the 1 covers the double click and
    // the single click together.
    EXPECT_EQ(clicked, 1);
    // A drag from an empty part asks the window system to move the window;
    // the offscreen platform has none, so the drag stays a plain drag.
    QTest::mousePress(tools, Qt::LeftButton, {}, emptyToolBar);
    QTest::mouseMove(tools, emptyToolBar - QPoint(40, 0));
    QTest::mouseRelease(tools, Qt::LeftButton, {}, emptyToolBar - QPoint(40, 0));
    EXPECT_FALSE(window.isMaximized());
}

// No title view is set here, so awakeFromNib supplies the default bar. It takes over the title
// that was set earlier, and setTitle afterwards has to change both the label and the window's own
// title.
TEST(JSTexturalWindowTest, DefaultTitleBarShowsAndFollowsTheTitle)
{
    JSTexturalWindow window;
    window.setWindowTitle(QStringLiteral("First"));
    window.setCentralWidget(new QWidget);
    window.awakeFromNib();
    ASSERT_TRUE(window.titleLabel());
    EXPECT_EQ(window.titleView(), window.defaultTitleBar());
    EXPECT_EQ(window.titleLabel()->text(), QStringLiteral("First"));
    EXPECT_TRUE(window.titleLabel()->alignment() & Qt::AlignHCenter);
    EXPECT_EQ(window.titleLabel()->palette().color(QPalette::WindowText), QColor::fromRgbF(1, 1, 1, 0.9));
    window.setTitle(QStringLiteral("Second"));
    EXPECT_EQ(window.titleLabel()->text(), QStringLiteral("Second"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Second"));
}

TEST(JSTexturalWindowTest, OwnTitleViewLiesBehindAndSpansTheChromeAfterResizes)
{
    JSTexturalWindow window;
    window.menuBar()->addMenu(QStringLiteral("File"));
    window.addToolBar(QStringLiteral("Tools"))->addAction(QStringLiteral("Open"));
    auto* content = new QWidget;
    window.setCentralWidget(content);
    auto* strip = new ImageToolbarView;
    // Has to come before awakeFromNib: a title view that is already there keeps the default bar
    // and its label from being made. The strip becomes a child of the window, which then deletes
    // it, so the test keeps only a plain pointer.
    window.setTitleView(strip);
    window.awakeFromNib();
    EXPECT_FALSE(window.titleLabel());
    EXPECT_FALSE(window.defaultTitleBar());
    EXPECT_EQ(strip->parentWidget(), &window);

    window.show();
    // Two sizes, the second one smaller, so that a strip placed once and not moved again would
    // fail. processEvents lets the layout finish before the geometry is read.
    for (const QSize size : {QSize(800, 600), QSize(500, 420)}) {
        window.resize(size);
        QApplication::processEvents();
        // Without bars above the content the expected strip would have no height and the
        // comparison would prove little.
        ASSERT_GT(content->geometry().top(), 0);
        EXPECT_EQ(strip->geometry(), QRect(0, 0, size.width(), content->geometry().top())) << size.width();
    }
    // Behind every other child of the window.
    const auto children = window.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_FALSE(children.isEmpty());
    // Qt keeps child widgets in stacking order with the lowest first, so being first in the list
    // means lying behind the others.
    EXPECT_EQ(children.front(), strip);
}

TEST(JSTexturalWindowTest, MainViewFollowsFullScreenTransitions)
{
    JSTexturalWindow window;
    auto* content = new QWidget;
    window.setCentralWidget(content);
    // The main and accessory views are children of the content widget, so the rectangles expected
    // below are relative to it and not to the window.
    auto* main = new QWidget(content);
    auto* accessory = new QWidget(content);
    accessory->setFixedHeight(30);
    window.setMainView(main);
    window.setAccessoryView(accessory);
    window.awakeFromNib();
    window.resize(640, 480);
    window.show();
    QApplication::processEvents();

    // The two transition methods are called directly and the window itself does not change state,
    // so the content keeps its size and the results can be worked out from 640 x 480.
    window.willEnterFullScreen();
    EXPECT_EQ(main->geometry(), QRect(QPoint(0, 0), content->size()));
    window.willExitFullScreen();
    // Below the accessory's band, down to the bottom of the window.
    const int chrome = content->geometry().top();
    EXPECT_EQ(main->geometry(), QRect(0, 30, 640, 480 - chrome - 30));
}

// Art in the first list is stretched by its middle row and column, so it must pass the extra check
// below; art in the second is scaled whole and needs only the right sizes.
TEST(SkinArt, EveryImageTheViewsAskForIsCommittedAt1xAnd2x)
{
    const QDir art(QStringLiteral(STRAKEL_SOURCE_DIR "/resources/skin"));
    const char* const stretched[] = {"WWChatViewHeaderBg_n",
                                     "WWChatViewInputAreaBg_n",
                                     "block_n",
                                     "header_n",
                                     "background_n",
                                     "toolbar_n",
                                     "parameters_n",
                                     "buttons_n",
                                     "darktile_n",
                                     "options_n"};
    const char* const whole[] = {"drop_n", "flat_select", "flat_select_on"};
    // Reads the files directly, not through the stock cache, which looks in the temporary folder.
    // Converting to one format lets pixels be compared whatever the PNG's own format; a file that
    // is missing stays a null image, which the caller checks.
    const auto load = [&](const char* name, const char* suffix) {
        return QImage(art.filePath(QString::fromLatin1(name) + QLatin1String(suffix) + QStringLiteral(".png")))
            .convertToFormat(QImage::Format_ARGB32);
    };
    std::vector<const char*> all(std::begin(stretched), std::end(stretched));
    all.insert(all.end(), std::begin(whole), std::end(whole));
    for (const char* name : all) {
        const QImage one = load(name, "");
        const QImage two = load(name, "@2x");
        ASSERT_FALSE(one.isNull()) << name;
        ASSERT_FALSE(two.isNull()) << name;
        EXPECT_EQ(two.size(), one.size() * 2) << name;
    }
    // The one-unit middle row and column stretch at 2x as cleanly as at 1x:
    // their two pixel rows (columns) are the same.
    for (const char* name : stretched) {
        const QImage two = load(name, "@2x");
        // The cut is worked out in units, hence the halved sizes. For a 20 x 20 pixel file that is
        // 10 x 10 units with lines at 5 and 6: the middle column is pixels 10 and 11, and the
        // middle row, measured from the top, starts at 20 - 6 * 2 = 8.
        const CapInsets cut = automaticCapInsets(two.width() / 2, two.height() / 2);
        const int col = int(cut.left) * 2;
        const int row = two.height() - int(cut.bottom) * 2; // y up in units, down in pixels
        for (int y = 0; y < two.height(); ++y)
            ASSERT_EQ(two.pixel(col, y), two.pixel(col + 1, y)) << name << " column at y " << y;
        for (int x = 0; x < two.width(); ++x)
            ASSERT_EQ(two.pixel(x, row), two.pixel(x, row + 1)) << name << " row at x " << x;
    }
}

// Unavailable commands look unavailable: lighter text in menus, tool and push buttons.
TEST(SkinLook, DisabledControlsAreDrawnLighter)
{
    auto* app = qApp;
    // The palette and style sheet belong to the application that the other tests share, so they
    // are kept here and put back at the end.
    const QPalette palette = app->palette();
    const QString sheet = app->styleSheet();
    applySkinLook(*static_cast<QApplication*>(app));

    const QPalette skinned = QApplication::palette();
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        // Lightness runs from 0 to 255, so a lead of 60 is a difference one can see and not a
        // rounding effect.
        EXPECT_GT(skinned.color(QPalette::Disabled, role).lightness(),
                  skinned.color(QPalette::Active, role).lightness() + 60)
            << "role " << role;
    }

    // The darkest pixel of a rendered label: the text's colour.
    const auto darkest = [](QWidget& w) {
        // The size hint leaves room for the whole text, and grab paints the widget without its
        // being shown. Taking the lowest grey value works as long as the text is darker than its
        // background.
        w.resize(w.sizeHint());
        const QImage shot = w.grab().toImage();
        int lowest = 255;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                lowest = std::min(lowest, qGray(shot.pixel(x, y)));
        return lowest;
    };
    QToolButton tool;
    tool.setText(QStringLiteral("Save"));
    QPushButton push(QStringLiteral("Save"));
    for (QWidget* w : {static_cast<QWidget*>(&tool), static_cast<QWidget*>(&push)}) {
        // The enabled value is measured first and serves as the yardstick for the same widget once
        // it is disabled, so the button's own frame and shape do not matter.
        const int enabled = darkest(*w);
        w->setEnabled(false);
        EXPECT_GT(darkest(*w), enabled + 60) << w->metaObject()->className();
    }

    app->setStyleSheet(sheet);
    QApplication::setPalette(palette);
}

// The file dialogs' navigation buttons are sized for their icon: the
// toolbar's padding must not squeeze the icon to a dot.
TEST(SkinLook, FileDialogButtonsShowTheirIcons)
{
    auto* app = qApp;
    const QString sheet = app->styleSheet();
    applySkinLook(*static_cast<QApplication*>(app));

    QFileDialog dialog;
    // Only Qt's own dialog is made of widgets that findChild can reach; a native one would have no
    // such buttons. The names in the loop are the object names Qt gives them.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.show();
    for (const char* name : {"backButton", "toParentButton", "newFolderButton", "listModeButton"}) {
        auto* button = dialog.findChild<QToolButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        const QImage shot = button->grab().toImage();
        // The corner pixel is taken as the background. Pixels whose grey differs from it by more
        // than 40 count as icon, each comparison adding 0 or 1, and more than 20 of them are
        // required, so an icon shrunk to a dot of a few pixels fails.
        const QRgb background = shot.pixel(0, 0);
        int drawn = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                drawn += std::abs(qGray(shot.pixel(x, y)) - qGray(background)) > 40;
        EXPECT_GT(drawn, 20) << name << " " << shot.width() << "x" << shot.height();
    }
    app->setStyleSheet(sheet);
}
