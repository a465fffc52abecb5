/*
 * Tests the viewport geometry first as plain arithmetic on ViewportModel, then through real
 * ImageViewer widgets. The widget tests send synthetic mouse, wheel, key and pinch events straight
 * to the viewer or its viewport, and check the zoom, scroll, selection, signals and rendered
 * pixels that come out. Many expected positions rest on one layout rule: an output smaller than
 * the view is centred in it, and a larger one is scrolled. The widgets need the QApplication that
 * a global test environment creates before the first test and destroys after the last.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QPointingDevice>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>

#include "support/TestApplication.h"
#include "viewer/FixedIKImageView.h"
#include "viewer/ImageViewer.h"
#include "viewer/OverlayLayer.h"
#include "viewer/ViewportModel.h"

using strakel::FixedIKImageView;
using strakel::ImageViewer;
using strakel::OverlayLayer;
using strakel::ViewportModel;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Creating the application in SetUp keeps it out of static initialisation, and resetting it in
// TearDown destroys it while the program is still inside the test run, not during static
// destruction.
class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override { app_ = strakel::test::makeTestApplication("viewer_tests"); }
    void TearDown() override { app_.reset(); }

private:
    std::unique_ptr<QApplication> app_;
};
// Registered during static initialisation, so it is in place before the tests are run. GoogleTest
// takes ownership of the environment and deletes it, hence the bare new.
[[maybe_unused]] const auto* const qtEnvironment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

// Four solid quadrants, so that every turn and cut can be recognised.
QImage quadrants(int w, int h)
{
    // For an odd size the extra pixel goes to the right and bottom quadrants: a width of 41 splits
    // into 20 and 21, leaving no column unpainted.
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    p.fillRect(0, 0, w / 2, h / 2, Qt::red);
    p.fillRect(w / 2, 0, w - w / 2, h / 2, Qt::green);
    p.fillRect(0, h / 2, w / 2, h - h / 2, Qt::blue);
    p.fillRect(w / 2, h / 2, w - w / 2, h - h / 2, Qt::white);
    return img;
}

QImage solid(int w, int h, QColor colour)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(colour);
    return img;
}

bool samePixels(const QImage& a, const QImage& b)
{
    // Both sides are brought to one format first, so images that differ only in their pixel format
    // still count as equal.
    return a.size() == b.size()
           && a.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                  == b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

int channelDistance(QColor a, QColor b)
{
    // The largest difference of the four channels, alpha included, so a wrong transparency cannot
    // hide behind a matching colour.
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue()),
                     std::abs(a.alpha() - b.alpha())});
}

void expectNear(QPointF actual, QPointF expected, double tolerance, const char* what)
{
    EXPECT_NEAR(actual.x(), expected.x(), tolerance) << what;
    EXPECT_NEAR(actual.y(), expected.y(), tolerance) << what;
}

ViewportModel model(QSize image, QSizeF view, double zoom = 1.0)
{
    ViewportModel m;
    m.setImageSize(image);
    m.setViewSize(view);
    m.setZoom(zoom);
    return m;
}

// A shown viewer of a fixed viewport size with no frame, so viewport and
// widget coordinates differ only by the scroll bars.
std::unique_ptr<ImageViewer> shownViewer(QSize size, std::unique_ptr<ImageViewer> viewer = nullptr)
{
    // A caller can pass an instance of a derived viewer, which this function then owns and hands
    // back; otherwise a plain one is made.
    if (!viewer)
        viewer = std::make_unique<ImageViewer>();
    viewer->setFrameShape(QFrame::NoFrame);
    viewer->resize(size);
    viewer->show();
    // An EXPECT, because GoogleTest's ASSERT macros return without a value and so cannot be used
    // in a function that returns one.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(viewer.get()));
    return viewer;
}

void sendMouse(ImageViewer& v, QEvent::Type type, QPointF pos, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    // Qt tells the buttons held after the event from the button that caused it. A release
    // therefore holds none, and a move is caused by none while the left button stays held.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const QPointF scene = v.viewport()->mapTo(v.window(), pos);
    QMouseEvent event(type, pos, scene, v.viewport()->mapToGlobal(pos), button, held, mods);
    // sendEvent delivers synchronously, so the viewer has handled the event when this returns and
    // the tests can check the result at once.
    QCoreApplication::sendEvent(v.viewport(), &event);
}

void drag(ImageViewer& v, QPointF from, QPointF to, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    sendMouse(v, QEvent::MouseButtonPress, from, mods);
    // The last move already lands on the target, before the release. From (100, 100) to (60, 70)
    // the moves are (90, 92.5), (80, 85), (70, 77.5) and (60, 70).
    for (int i = 1; i <= 4; ++i)
        sendMouse(v, QEvent::MouseMove, from + (to - from) * (i / 4.0), mods);
    sendMouse(v, QEvent::MouseButtonRelease, to, mods);
}

void pinch(ImageViewer& v, double magnification, QPointF at = {10, 10})
{
    // The magnification is a relative change, not a factor: 0.5 asks for half as much again. `at`
    // is in viewport coordinates.
    QNativeGestureEvent event(Qt::ZoomNativeGesture, QPointingDevice::primaryPointingDevice(), 2, at, at,
                              v.viewport()->mapToGlobal(at), magnification, QPointF());
    QCoreApplication::sendEvent(v.viewport(), &event);
}

void key(ImageViewer& v, int k, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {})
{
    QKeyEvent event(QEvent::KeyPress, k, mods, text);
    // Keys go to the viewer itself, unlike mouse, wheel and pinch events, which go to its
    // viewport.
    QCoreApplication::sendEvent(&v, &event);
}

// The grab is in device pixels, so on a scaled screen the image is larger than the viewport's
// logical size. Converting to RGB32 drops alpha and makes the result comparable with opaque
// images.
QImage rendered(ImageViewer& v) { return v.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

} // namespace

// ---- geometry -------------------------------------------------------------

TEST(ViewportModel, PinchMultipliesAndFloorsAtTheMinimum)
{
    // The new zoom is zoom × (1 + magnification): 2.0 with 0.5 gives 2 × 1.5 = 3. A magnification
    // of -1 gives 0 and -3 gives -4, and both end at the floor of 0.00001, as does a NaN on either
    // side.
    const struct {
        double zoom, magnification, expected;
    } cases[] = {
        {2.0, 0.5, 3.0},   {2.0, -1.0, 0.00001}, {2.0, -3.0, 0.00001}, {1.0, 0.0, 1.0},
        {0.5, -0.5, 0.25}, {1.0, kNaN, 0.00001}, {kNaN, 0.5, 0.00001}, {0.00001, -0.5, 0.00001},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(ViewportModel::pinchZoom(c.zoom, c.magnification), c.expected)
            << c.zoom << " with " << c.magnification;
}

TEST(ViewportModel, ZoomStepsOutAndInReturnAndKeepTheCentre)
{
    // The two step factors multiply to about 1.0000003 and not to exactly 1, which is why the zoom
    // is compared with a relative tolerance of 1e-6. The centre must come back as well, so both
    // steps have to zoom about the middle of the view.
    for (const double start : {0.5, 1.0, 3.7}) {
        ViewportModel m = model({2000, 1500}, {400, 300}, start);
        m.setScroll({300, 200});
        const QPointF centre(200, 150);
        const QPointF before = m.viewToImage(centre);
        m.setZoom(m.zoom() * 0.7071068);
        m.setZoom(m.zoom() * 1.414214);
        EXPECT_NEAR(m.zoom(), start, start * 1e-6) << start;
        expectNear(m.viewToImage(centre), before, 1e-3, "centre point");
    }
}

TEST(ViewportModel, ZoomAboutAPointKeepsThatPointStill)
{
    const struct {
        double from, to;
        QPointF at;
    } cases[] = {{1.0, 2.0, {10, 20}}, {2.0, 0.75, {390, 290}}, {0.5, 4.0, {123.5, 77.25}}};
    for (const auto& c : cases) {
        ViewportModel m = model({3000, 3000}, {400, 300}, c.from);
        m.setScroll({1500, 1200});
        // Read back after setScroll, so whatever the model made of the requested scroll is already
        // in the comparison. At zoom 0.5 the canvas is 1500 wide in a view of 400, which leaves
        // 1100 to scroll, less than the 1500 asked for.
        const QPointF before = m.viewToImage(c.at);
        ASSERT_TRUE(m.zoomAbout(c.to, c.at));
        expectNear(m.viewToImage(c.at), before, 1e-6, "anchor");
    }
}

TEST(ViewportModel, ZoomRejectsNonNumbersAndClampsTheRest)
{
    // NaN fails every comparison, so a plain range clamp can let it through. It is refused with
    // false and the old zoom stays, while zero, negative and infinite values are taken to the
    // nearest limit.
    ViewportModel m = model({100, 100}, {50, 50}, 1.5);
    EXPECT_FALSE(m.setZoom(kNaN));
    EXPECT_EQ(m.zoom(), 1.5);
    m.setZoom(0.0);
    EXPECT_EQ(m.zoom(), ViewportModel::kMinZoom);
    m.setZoom(-4.0);
    EXPECT_EQ(m.zoom(), ViewportModel::kMinZoom);
    m.setZoom(kInf);
    EXPECT_EQ(m.zoom(), ViewportModel::kMaxZoom);
    // One NaN in the scroll would spread into every later mapping between view and image.
    m.setScroll({kNaN, 3});
    EXPECT_TRUE(std::isfinite(m.scroll().x()));
}

TEST(ViewportModel, NeedsFitOnlyWhenTheImageExceedsTheView)
{
    // Exceeding the view in one dimension is enough, and an exact match does not count: 801 × 10
    // needs a fit in 800 × 600, but 800 × 600 does not. An empty image needs none even though its
    // view is real, and a 1 × 1 image exceeds an empty view.
    const struct {
        QSize image;
        QSizeF view;
        bool expected;
    } cases[] = {
        {{1024, 767}, {800, 600}, true}, {{800, 600}, {800, 600}, false}, {{801, 10}, {800, 600}, true},
        {{10, 601}, {800, 600}, true},   {{0, 0}, {800, 600}, false},     {{1, 1}, {0, 0}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ViewportModel::needsFit(c.image, c.view), c.expected) << c.image.width() << "x" << c.image.height();
}

TEST(ViewportModel, FitShowsTheWholeTurnedOutput)
{
    // The fit is the smaller of the two ratios of view to turned output. 1024 × 768 in 512 × 512
    // gives min(0.5, 0.667) = 0.5. Turned by 90°, 200 × 100 becomes 100 × 200 and fills a view of
    // that size at 1.0, where unturned it gets min(0.5, 2) = 0.5.
    const struct {
        QSize image;
        QSizeF view;
        double rotation, expected;
    } cases[] = {
        {{1024, 768}, {512, 512}, 0, 0.5}, {{100, 50}, {400, 400}, 0, 4.0}, {{200, 100}, {100, 200}, 90, 1.0},
        {{200, 100}, {100, 200}, 0, 0.5},  {{100, 100}, {0, 0}, 0, 1.0}, // no view: the zoom stays
    };
    for (const auto& c : cases) {
        ViewportModel m = model(c.image, c.view);
        m.setRotation(c.rotation);
        EXPECT_DOUBLE_EQ(m.fitZoom(), c.expected) << c.image.width() << "x" << c.image.height() << " @" << c.rotation;
    }
    EXPECT_EQ(ViewportModel().fitZoom(), 1.0);
}

// Fit as a mode: every change keeps the output fitted until the user zooms.
TEST(ViewportModel, FitModeStaysThroughChangesUntilTheUserZooms)
{
    // Each case starts from 1000 × 500 fitted into 500 × 500, so at 0.5. A view of 250 × 400 gives
    // min(0.25, 0.8) = 0.25, a quarter turn min(1, 0.5) = 0.5, a 400 × 100 image min(1.25, 5) =
    // 1.25, and a crop to 100 × 50 min(5, 10) = 5. Setting a zoom leaves the mode even when the
    // factor is the one already in force.
    const struct {
        const char* change;
        void (*apply)(ViewportModel&);
        double zoom; // afterwards; 0: the fit zoom of the new state
        bool fitted;
    } cases[] = {
        {"view resize",
         [](ViewportModel& m) {
             m.setViewSize({250, 400});
         },
         0.25, true},
        {"quarter turn", [](ViewportModel& m) { m.setRotation(90); }, 0.5, true},
        {"new image size",
         [](ViewportModel& m) {
             m.setImageSize({400, 100});
         },
         1.25, true},
        {"crop", [](ViewportModel& m) { m.cropTo(QRectF(0, 0, 100, 50)); }, 5.0, true},
        {"zoom step", [](ViewportModel& m) { m.setZoom(m.zoom() * 1.414214); }, 0.5 * 1.414214, false},
        {"actual size", [](ViewportModel& m) { m.setZoom(1.0); }, 1.0, false},
        {"zoom to the same factor", [](ViewportModel& m) { m.setZoom(m.zoom()); }, 0.5, false},
        {"wheel about a point",
         [](ViewportModel& m) {
             m.zoomAbout(2.0, {10, 10});
         },
         2.0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        ViewportModel m = model({1000, 500}, {500, 500});
        // Starting zoomed in and scrolled shows that entering the mode resets both. The fitted
        // canvas is 500 × 250, which leaves nothing to scroll, so the scroll must return to the
        // origin.
        m.setZoom(3.0);
        m.setScroll({400, 300});
        m.setFitMode(true);
        ASSERT_DOUBLE_EQ(m.zoom(), 0.5);
        EXPECT_EQ(m.scroll(), QPointF(0, 0));
        c.apply(m);
        EXPECT_NEAR(m.zoom(), c.zoom, 1e-9);
        EXPECT_EQ(m.fitMode(), c.fitted);
        if (c.fitted) {
            EXPECT_DOUBLE_EQ(m.zoom(), m.fitZoom());
        }
    }
    // Off, nothing refits.
    ViewportModel m = model({1000, 500}, {500, 500});
    m.setZoom(2.0);
    m.setViewSize({250, 250});
    m.setRotation(90);
    EXPECT_DOUBLE_EQ(m.zoom(), 2.0);
}

// Shrinking to fit: fitted while the image is larger than the view, actual
// size (never more) while it is smaller, through view changes, until the
// user zooms; an explicit fit afterwards may enlarge again.
TEST(ViewportModel, ShrinkToFitFollowsTheViewButNeverEnlarges)
{
    ViewportModel m = model({200, 100}, {500, 500});
    m.setZoom(3.0);
    m.setShrinkToFit();
    // The zoom is the fit capped at 1. In 500 × 500 the 200 × 100 image would fit at 2.5 and stays
    // at 1; in 100 × 100 it gets min(0.5, 1) = 0.5, and in 150 × 40 min(0.75, 0.4) = 0.4. The last
    // view matches the image exactly, which counts as actual size and not as fitted.
    const struct {
        QSizeF view;
        double zoom;
        bool fitted; // the label says "fit"
    } steps[] = {
        {{500, 500}, 1.0, false}, {{100, 100}, 0.5, true},  {{150, 40}, 0.4, true},
        {{800, 800}, 1.0, false}, {{200, 100}, 1.0, false},
    };
    for (const auto& s : steps) {
        m.setViewSize(s.view);
        EXPECT_DOUBLE_EQ(m.zoom(), s.zoom) << s.view.width() << "x" << s.view.height();
        EXPECT_EQ(m.showsFitted(), s.fitted) << s.view.width() << "x" << s.view.height();
        // The mode itself holds in every step, also while the image is shown at actual size;
        // otherwise the next smaller view would no longer shrink it.
        EXPECT_TRUE(m.fitMode() && m.shrinksToFit());
    }
    // The view is still 200 × 100 from the last step, so the fit is min(200 / 1000, 100 / 100) =
    // 0.2.
    m.setImageSize({1000, 100});
    EXPECT_DOUBLE_EQ(m.zoom(), 0.2) << "a larger image is shrunk at once";
    m.setZoom(2.0);
    EXPECT_FALSE(m.fitMode() || m.shrinksToFit());
    m.setViewSize({100, 100});
    EXPECT_DOUBLE_EQ(m.zoom(), 2.0);
    m.setImageSize({200, 100});
    m.setFitMode(true);
    m.setViewSize({800, 800});
    // min(800 / 200, 800 / 100) = 4, with the cap of the shrinking mode gone.
    EXPECT_DOUBLE_EQ(m.zoom(), 4.0) << "an explicit fit enlarges";
    EXPECT_TRUE(m.showsFitted());
    EXPECT_FALSE(m.shrinksToFit());
}

// A 200 × 100 image; overlay coordinates have their origin at its bottom-left, y up.
TEST(ViewportModel, ViewPointsMapToOverlayThroughZoomScrollAndTurns)
{
    // The zoom 3 case, step by step: view (0, 0) plus the scroll (150, 0) is canvas (150, 0),
    // divided by 3 is image (50, 0), and with y counted from the bottom of 100 rows is overlay
    // (50, 100). At zoom 2 the 200-high canvas sits 50 below the top of the view, so view (200,
    // 150) is canvas (200, 100), image (100, 50) and overlay (100, 50).
    const struct {
        double rotation, zoom;
        QPointF scroll, view, overlay;
    } cases[] = {
        // Centred at zoom 1 in 400 × 300: the image spans (100, 100)-(300, 200).
        {0, 1, {0, 0}, {100, 100}, {0, 100}},
        {0, 1, {0, 0}, {300, 200}, {200, 0}},
        // Zoom 2, scrolled: canvas 400 × 200 fills the width (scroll 0..0), height centred.
        {0, 2, {0, 0}, {200, 150}, {100, 50}},
        // Zoom 3: canvas 600 × 300, scrolled by (150, 0).
        {0, 3, {150, 0}, {0, 0}, {50, 100}},
        // A quarter turn right: the output is 100 × 200 at (150, 50); the image's
        // top-left corner lands top-right.
        {90, 1, {0, 0}, {250, 50}, {0, 100}},
        {90, 1, {0, 0}, {150, 250}, {200, 0}},
        {180, 1, {0, 0}, {100, 100}, {200, 0}},
        {270, 1, {0, 0}, {150, 50}, {200, 100}},
    };
    for (const auto& c : cases) {
        ViewportModel m = model({200, 100}, {400, 300}, c.zoom);
        m.setRotation(c.rotation);
        // The scroll goes last, because a turn changes the canvas and moves the scroll to keep the
        // centre of the view.
        m.setScroll(c.scroll);
        expectNear(m.viewToOverlay(c.view), c.overlay, 1e-9, "view to overlay");
        expectNear(m.overlayToView().map(c.overlay), c.view, 1e-9, "overlay to view");
    }
}

TEST(ViewportModel, CropRectanglesAreWholePixelsOfTheOutput)
{
    // The edges are rounded, not the size. In the second case 5.6 becomes 6 and 5.6 + 19.7 = 25.3
    // becomes 25, so the height is 19, where rounding 19.7 itself would give 20. A crop 0.3 wide
    // at x = 10 has both edges at 10, is empty and is refused, and the output stays whole.
    const struct {
        double rotation;
        QRectF crop;
        bool ok;
        QSize output;
        QRectF imageBounds; // what remains, in image coordinates
    } cases[] = {
        {0, {10, 5, 50, 20}, true, {50, 20}, {10, 5, 50, 20}},
        {0, {10.4, 5.6, 49.8, 19.7}, true, {50, 19}, {10, 6, 50, 19}},
        {0, {-50, -50, 100, 100}, true, {50, 50}, {0, 0, 50, 50}},
        {0, {300, 300, 10, 10}, false, {200, 100}, {0, 0, 200, 100}},
        {0, {10, 10, 0.3, 40}, false, {200, 100}, {0, 0, 200, 100}},
        // Output of a right turn is 100 × 200; its top 100 rows are the image's left half.
        {90, {0, 0, 100, 100}, true, {100, 100}, {0, 0, 100, 100}},
        {90, {20, 150, 30, 40}, true, {30, 40}, {150, 50, 40, 30}},
    };
    for (const auto& c : cases) {
        ViewportModel m = model({200, 100}, {400, 300});
        m.setRotation(c.rotation);
        EXPECT_EQ(m.cropTo(c.crop), c.ok) << c.crop.x() << "," << c.crop.y();
        EXPECT_EQ(m.outputSize(), c.output);
        // After a right turn, output (x, y) comes from image (y, 100 - x). The last crop spans x
        // 20 to 50 and y 150 to 190, which is image x 150 to 190 and y 50 to 80, the bounds
        // listed.
        EXPECT_EQ(m.contentPolygon().boundingRect(), c.imageBounds);
        EXPECT_TRUE(m.contentIsOutputRect());
    }
}

TEST(ViewportModel, CropsNestAndSurviveOnlyASameSizeImage)
{
    ViewportModel m = model({200, 100}, {400, 300});
    ASSERT_TRUE(m.cropTo({10, 10, 100, 50}));
    // The second crop is given in the output of the first, 100 × 50. Clipped there it leaves 50 ×
    // 30, and its corner lies at (10 + 50, 10 + 20) = (60, 30) of the image.
    ASSERT_TRUE(m.cropTo({50, 20, 100, 100})); // reaches past the first crop
    EXPECT_EQ(m.outputSize(), QSize(50, 30));
    EXPECT_EQ(m.contentPolygon().boundingRect(), QRectF(60, 30, 50, 30));

    // Another image of the same size keeps the crop. One column more and it is dropped, since the
    // old rectangle was made for other dimensions.
    m.setImageSize({200, 100});
    EXPECT_TRUE(m.hasCrop());
    m.setImageSize({201, 100});
    EXPECT_FALSE(m.hasCrop());
    EXPECT_EQ(m.outputSize(), QSize(201, 100));

    m.setRotation(30);
    ASSERT_TRUE(m.cropTo({20, 20, 60, 40}));
    EXPECT_EQ(m.outputSize(), QSize(60, 40));
    m.setRotation(0); // the cut turns with the image and is no longer upright
    EXPECT_FALSE(m.contentIsOutputRect());
}

TEST(ViewportModel, RotationNormalisesAndKeepsTheViewCentre)
{
    // Angles are brought into the range from 0 up to but not including 360: -90 becomes 270 and
    // 450 becomes 90. A value a hair off a quarter turn is taken as the quarter turn itself;
    // EXPECT_DOUBLE_EQ allows just a few units in the last place and would reject 89.9999999999.
    const struct {
        double set, expected;
    } cases[] = {{90, 90}, {-90, 270}, {450, 90}, {360, 0}, {89.9999999999, 90}, {-0.5, 359.5}};
    for (const auto& c : cases) {
        ViewportModel m = model({2000, 1000}, {400, 300}, 2.0);
        m.setScroll({1000, 600});
        // At zoom 2 the centre is canvas (1200, 750), which is image (600, 375). That point must
        // stay put through every turn, so setRotation has to recompute the scroll.
        const QPointF before = m.viewToImage({200, 150});
        m.setRotation(c.set);
        EXPECT_DOUBLE_EQ(m.rotation(), c.expected) << c.set;
        expectNear(m.viewToImage({200, 150}), before, 1e-6, "centre");
    }
    ViewportModel m = model({10, 10}, {40, 40});
    // A NaN angle is ignored and the rotation stays at its initial 0.
    m.setRotation(kNaN);
    EXPECT_EQ(m.rotation(), 0.0);
}

TEST(ViewportModel, DragAnglesSnapsAndPixelRects)
{
    const QPointF c(100, 100);
    // Screen y points down: right then down is a clockwise quarter turn.
    EXPECT_DOUBLE_EQ(ViewportModel::dragAngle(c, {200, 100}, {100, 200}), 90.0);
    // The result is the direction of the second point minus that of the first, as seen from the
    // centre: from 90° to 0° gives -90.
    EXPECT_DOUBLE_EQ(ViewportModel::dragAngle(c, {100, 200}, {200, 100}), -90.0);
    // Exactly opposite points could be read as a half turn either way; the result is +180.
    EXPECT_DOUBLE_EQ(ViewportModel::dragAngle(c, {200, 100}, {0, 100}), 180.0);
    EXPECT_DOUBLE_EQ(ViewportModel::dragAngle(c, {150, 50}, {150, 150}), 90.0); // across the ±180° seam
    // A drag that starts on the centre has no direction to measure from, so it turns nothing.
    EXPECT_DOUBLE_EQ(ViewportModel::dragAngle(c, c, {0, 0}), 0.0);

    // Rounds to the nearest multiple of the step. 7.4 / 15 is 0.49 and goes to 0, 7.6 / 15 is 0.51
    // and goes to 15, and -22.6 / 15 is -1.51 and goes to -30. The result is not wrapped: 359
    // gives 360, not 0.
    const struct {
        double in, out;
    } snaps[] = {{7.4, 0}, {7.6, 15}, {-22.6, -30}, {44.0, 45}, {359.0, 360}};
    for (const auto& s : snaps)
        EXPECT_DOUBLE_EQ(ViewportModel::snapAngle(s.in, 15.0), s.out) << s.in;

    // The corners may come in any order. The lower edges are rounded down and the upper ones up,
    // so every touched pixel is included: x from 10.1 to 30.5 covers 10 to 31, 21 wide, and y from
    // 5.9 to 20.2 covers 5 to 21, 16 high.
    EXPECT_EQ(ViewportModel::pixelRect({30.5, 20.2}, {10.1, 5.9}, {100, 100}), QRect(10, 5, 21, 16));
    // Corners outside the image are cut back to it, and two corners in one column enclose nothing.
    EXPECT_EQ(ViewportModel::pixelRect({-5, -5}, {500, 20}, {100, 100}), QRect(0, 0, 100, 20));
    EXPECT_TRUE(ViewportModel::pixelRect({4, 4}, {4, 9}, {100, 100}).isEmpty());
}

// On a scaled screen the zoom counts device pixels: actual size is one image
// pixel per device pixel, so the drawing covers fewer view (logical) pixels.
TEST(ViewportModel, ZoomCountsDevicePixelsOnAScaledScreen)
{
    // The scale in logical pixels is zoom / ratio. At a ratio of 1.5 the 200-wide view has 300
    // device pixels, so the 400-wide image fits at 300 / 400 = 0.75, and at zoom 1 it covers 400 /
    // 1.5 = 266.7 logical pixels.
    const struct {
        double ratio, zoom;
        QSizeF canvas;
        double fit;
    } cases[] = {
        {1.0, 1.0, {400, 200}, 0.5},
        {1.5, 1.0, {400 / 1.5, 200 / 1.5}, 0.75},
        {2.0, 1.0, {200, 100}, 1.0},
        {2.0, 2.0, {400, 200}, 1.0},
    };
    for (const auto& c : cases) {
        ViewportModel m = model({400, 200}, {200, 200});
        // The setter reports whether the ratio changed, and a new model starts at 1.0.
        ASSERT_EQ(m.setDevicePixelRatio(c.ratio), c.ratio != 1.0);
        m.setZoom(c.zoom);
        SCOPED_TRACE(c.ratio);
        EXPECT_DOUBLE_EQ(m.zoom(), c.zoom);
        EXPECT_DOUBLE_EQ(m.scale(), c.zoom / c.ratio);
        EXPECT_NEAR(m.canvasSize().width(), c.canvas.width(), 1e-9);
        EXPECT_NEAR(m.canvasSize().height(), c.canvas.height(), 1e-9);
        EXPECT_DOUBLE_EQ(m.fitZoom(), c.fit);
        // View points and output points still map through the logical scale.
        expectNear(m.outputToView().map(QPointF(40, 20)) - m.outputToView().map(QPointF(0, 0)),
                   QPointF(40, 20) * m.scale(), 1e-9, "scaled mapping");
    }
}

TEST(ViewportModel, ANewScreenScalingKeepsTheZoomTheCentreAndTheFit)
{
    ViewportModel m = model({1000, 1000}, {200, 200}, 2.0);
    m.setScroll({300, 500});
    // Canvas (400, 600) at a scale of 2 is output (200, 300). The new ratio halves the scale, so
    // the scroll must change to keep that point in the middle while the zoom keeps its number.
    const QPointF centre = m.viewToOutput({100, 100});
    EXPECT_TRUE(m.setDevicePixelRatio(2.0));
    EXPECT_DOUBLE_EQ(m.zoom(), 2.0);
    expectNear(m.viewToOutput({100, 100}), centre, 1e-9, "centre");
    // The scale is a division by the ratio, so zero, negative and non-finite values are refused
    // and the last good ratio stays.
    for (double bad : {0.0, -1.0, kNaN, kInf})
        EXPECT_FALSE(m.setDevicePixelRatio(bad)) << bad;
    EXPECT_EQ(m.devicePixelRatio(), 2.0);

    m.setFitMode(true);
    // 200 logical pixels at a ratio of 2 are 400 device pixels, and 400 / 1000 = 0.4. At 1.5 they
    // are 300, hence 0.3 below.
    EXPECT_DOUBLE_EQ(m.zoom(), 0.4);
    m.setDevicePixelRatio(1.5);
    EXPECT_DOUBLE_EQ(m.zoom(), 0.3) << "a fitted output stays fitted";
}

TEST(ViewportModel, WholeDeviceZoomsAndDeviceAlignedTransforms)
{
    // Two zoom steps of 1.414214 give 2.0000012, which still has to count as 2, or stepping in
    // would blur the drawing. 0.9999 is too far from 1 to count, and 0.5 is below one device pixel
    // for each image pixel.
    const struct {
        double zoom;
        bool whole;
    } zooms[] = {{1.0, true},       {2.0, true},  {1.414214 * 1.414214, true},
                 {4.0000001, true}, {1.5, false}, {0.5, false},
                 {0.9999, false},   {kNaN, false}};
    for (const auto& z : zooms)
        EXPECT_EQ(ViewportModel::isWholeDeviceZoom(z.zoom), z.whole) << z.zoom;

    // Scale exactly deviceScale / ratio, origin on the device grid, turns kept.
    const struct {
        QTransform t;
        double ratio, deviceScale;
        QTransform expected;
    } cases[] = {
        {QTransform(0.5000004, 0, 0, 0.5000004, 10.3, 7.8), 2.0, 1.0, QTransform(0.5, 0, 0, 0.5, 10.5, 8.0)},
        {QTransform(1, 0, 0, 1, 10.3, 7.8), 1.5, 1.5, QTransform(1, 0, 0, 1, 15 / 1.5, 12 / 1.5)},
        {QTransform(0, 0.66, -0.66, 0, 100.1, 0.2), 1.5, 1.0, QTransform(0, 1 / 1.5, -1 / 1.5, 0, 150 / 1.5, 0)},
        {QTransform(-2, 0, 0, -2, 3.24, 3.26), 1.0, 2.0, QTransform(-2, 0, 0, -2, 3, 3)},
    };
    for (const auto& c : cases) {
        const QTransform got = ViewportModel::deviceAligned(c.t, c.ratio, c.deviceScale);
        // The origin checks the translation. The second point has unequal coordinates, so a wrong
        // scale, a swapped axis or a lost sign shows up too.
        for (const QPointF p : {QPointF(0, 0), QPointF(7, 3)})
            expectNear(got.map(p), c.expected.map(p), 1e-9, "aligned");
    }
    // Not a quarter turn, or no ratio: left as it is.
    const QTransform turned = QTransform().rotate(30).scale(2, 2);
    EXPECT_EQ(ViewportModel::deviceAligned(turned, 2.0, 1.0), turned);
    EXPECT_EQ(ViewportModel::deviceAligned(QTransform::fromScale(2, 2), 0.0, 1.0), QTransform::fromScale(2, 2));
}

// ---- the widget -----------------------------------------------------------

TEST(ImageViewer, SetImageShowsItAndNullEmpties)
{
    auto v = shownViewer({300, 200});
    EXPECT_TRUE(v->image().isNull());
    // Attached after the viewer is set up, so it counts just the two setImage calls below.
    // Emptying the viewer is announced like any other change.
    QSignalSpy changed(v.get(), &ImageViewer::imageChanged);

    const QImage img = quadrants(40, 20);
    v->setImage(img);
    EXPECT_TRUE(samePixels(v->image(), img));
    EXPECT_EQ(changed.count(), 1);

    v->setImage(QImage());
    EXPECT_TRUE(v->image().isNull());
    EXPECT_EQ(changed.count(), 2);
}

TEST(ImageViewer, NewImagesKeepTheZoomAndASameSizeCrop)
{
    auto v = shownViewer({300, 200});
    v->setImage(quadrants(40, 20));
    v->setZoomFactor(2.5);
    // Attached after the zoom is set: neither the crop nor the two new images may report a zoom
    // change, and the factor must still be 2.5.
    QSignalSpy zoom(v.get(), &ImageViewer::zoomChanged);
    v->setPendingCrop({0, 0, 20, 10});
    ASSERT_TRUE(v->applyCrop());

    v->setImage(solid(40, 20, Qt::blue));
    // The crop of 20 × 10 is applied to the new image of the same size, so image() returns the
    // cut. The image one column wider comes back whole.
    EXPECT_DOUBLE_EQ(v->zoomFactor(), 2.5);
    EXPECT_EQ(v->image().size(), QSize(20, 10));
    v->setImage(solid(41, 20, Qt::blue));
    EXPECT_EQ(v->image().size(), QSize(41, 20));
    EXPECT_EQ(zoom.count(), 0);
}

TEST(ImageViewer, ImageAfterTurnsAndCropsIsWhatIsShown)
{
    auto v = shownViewer({300, 200});
    const QImage src = quadrants(40, 20);
    // The expected pixels come from QImage's own transform and copy, independent of the way the
    // viewer draws. With quadrants in four colours, a turn in the wrong direction or a shifted cut
    // cannot match.
    const QImage turned = src.transformed(QTransform().rotate(90));
    v->setImage(src);

    v->rotateImageRight();
    EXPECT_TRUE(samePixels(v->image(), turned));

    v->setPendingCrop({0, 0, 20, 20}); // the turned image's top half: blue beside red
    ASSERT_TRUE(v->applyCrop());
    const QImage cut = turned.copy(0, 0, 20, 20);
    EXPECT_TRUE(samePixels(v->image(), cut));

    // The crop belongs to the picture, not to the screen: turning again turns the cut that was
    // made, and does not cut the same rectangle out of the newly turned image.
    v->rotateImageRight();
    EXPECT_TRUE(samePixels(v->image(), cut.transformed(QTransform().rotate(90))));

    // Cropping before turning gives the same as turning the cut.
    auto w = shownViewer({300, 200});
    w->setImage(src);
    w->setPendingCrop({20, 0, 20, 20}); // the right half: green over white
    ASSERT_TRUE(w->applyCrop());
    w->rotateImageRight();
    EXPECT_TRUE(samePixels(w->image(), src.copy(20, 0, 20, 20).transformed(QTransform().rotate(90))));
}

TEST(ImageViewer, FreeAngleImageHasTheTurnedBoundsAndClearCorners)
{
    auto v = shownViewer({300, 200});
    v->setImage(solid(40, 20, QColor(200, 100, 50)));
    v->setRotationAngle(45);
    const QImage out = v->image();
    // 60 / √2 is 42.43, so the bounds are 43 pixels a side. The small subtraction keeps a rounding
    // error just above a whole number from adding a pixel.
    const int side = int(std::ceil(60 / std::sqrt(2.0) - 1e-6)); // (40 + 20) · cos 45°
    EXPECT_EQ(out.size(), QSize(side, side));
    // The corners of the bounding square lie outside the turned image and must be transparent. The
    // centre may be off by 2, as turning by a free angle resamples the colours.
    EXPECT_EQ(out.pixelColor(0, 0).alpha(), 0);
    EXPECT_LE(channelDistance(out.pixelColor(side / 2, side / 2), QColor(200, 100, 50)), 2);
}

// The overlay is drawn where the image is: a green square painted over a red
// block of the image hides it completely, whatever zoom, scroll and turn.
TEST(ImageViewer, OverlayStaysAlignedThroughZoomScrollAndTurn)
{
    struct Square : strakel::OverlayLayerDelegate {
        void drawLayer(OverlayLayer*, QPainter& p) override { p.fillRect(QRectF(40, 48, 8, 8), Qt::green); }
    } square;
    QImage img = solid(120, 80, Qt::white);
    QPainter(&img).fillRect(40, 24, 8, 8, Qt::red); // rows 24..31 are overlay y 48..55

    auto v = shownViewer({200, 150});
    v->setImage(img);
    OverlayLayer layer;
    layer.setDelegate(&square);
    v->setOverlay(&layer);
    EXPECT_EQ(layer.bounds(), QRectF(0, 0, 120, 80));

    // Run after each change of the view. A single red pixel means that the overlay has moved off
    // the block it should hide, and the centre of the green pixels, mapped back to overlay
    // coordinates, must be that of the square.
    auto check = [&](const char* step) {
        const QImage shot = rendered(*v);
        int red = 0, green = 0;
        QPointF greenSum;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                red += c.red() > 200 && c.green() < 60 && c.blue() < 60;
                if (c.green() > 200 && c.red() < 60 && c.blue() < 60) {
                    ++green;
                    // The half pixel makes this the centre of each pixel; without it the average
                    // would lie half a pixel too far up and left.
                    greenSum += QPointF(x + 0.5, y + 0.5);
                }
            }
        EXPECT_EQ(red, 0) << step;
        ASSERT_GT(green, 0) << step;
        const QPointF centre = greenSum / green;
        // The conversion under test takes window coordinates, while the average was found in the
        // viewport's.
        const QPointF window = v->viewport()->mapTo(v->window(), centre);
        expectNear(v->convertWindowPointToOverlay(window), QPointF(44, 52), 0.01, step);
    };

    // At zoom 2 the canvas is 240 × 160 in a 200 × 150 viewer, so both scroll bars get a range. At
    // zoom 1 everything would fit and the bars set below would stay at 0.
    v->setZoomFactor(2.0);
    check("zoom 2");
    v->horizontalScrollBar()->setValue(30);
    v->verticalScrollBar()->setValue(12);
    EXPECT_NE(v->viewportModel().scroll(), QPointF(0, 0));
    check("scrolled");
    v->rotateImageRight();
    check("quarter turn");
    // The layer's bounds are in unturned image coordinates, so a quarter turn must not swap them
    // to 80 × 120.
    EXPECT_EQ(layer.bounds(), QRectF(0, 0, 120, 80));

    // The bounds follow the image: empty without one, and the size of the next one when it
    // arrives.
    v->setImage(QImage());
    EXPECT_TRUE(layer.bounds().isEmpty());
    v->setImage(solid(30, 10, Qt::white));
    EXPECT_EQ(layer.bounds(), QRectF(0, 0, 30, 10));
}

TEST(ImageViewer, OverlayRedrawRequestsReachTheScreen)
{
    struct Fill : strakel::OverlayLayerDelegate {
        QColor colour = Qt::transparent;
        void drawLayer(OverlayLayer*, QPainter& p) override { p.fillRect(QRectF(0, 0, 10, 10), colour); }
    } fill;
    auto v = shownViewer({100, 100});
    v->setImage(solid(10, 10, Qt::white));
    OverlayLayer layer;
    layer.setDelegate(&fill);
    v->setOverlay(&layer);
    // The colour changes without the viewer being told; the redraw request and the event loop's
    // round that follows have to bring it to the screen. The 10 × 10 image is centred in 100 × 100
    // and spans 45 to 55, so (50, 50) lies inside it.
    fill.colour = Qt::blue;
    layer.setNeedsDisplayInRect({2, 2, 3, 3});
    QCoreApplication::processEvents();
    EXPECT_EQ(rendered(*v).pixelColor(50, 50), QColor(Qt::blue));

    // Drawn upright: the image's first row at the top of the layer's bounds.
    QImage pattern = solid(10, 10, Qt::black);
    pattern.setPixelColor(0, 0, Qt::red);
    QImage target = solid(10, 10, Qt::white);
    {
        // The inner scope ends the painter before the target's pixels are read.
        QPainter p(&target);
        // The transform takes y to 10 - y. Under it a plain image draw would come out upside down,
        // with the red pixel in row 9 instead of row 0.
        p.setTransform(QTransform(1, 0, 0, -1, 0, 10)); // layer space, y up
        OverlayLayer::drawImage(p, {0, 0, 10, 10}, pattern);
    }
    EXPECT_EQ(target.pixelColor(0, 0), QColor(Qt::red));
}

// One-pixel stripes show every pixel's edge: exact at actual size, blended
// (smoothed, not blocky and not aliased) at other zooms.
// Checked in device pixels, so it holds on a scaled screen too (the test runs
// again with QT_SCALE_FACTOR 1.5 and 2): whole-device-pixel zooms and fit are
// sampled without smoothing, other zooms are smoothed.
TEST(DevicePixels, SharpAtWholeDeviceZoomsSmoothAtOthers)
{
    QImage checker(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            checker.setPixel(x, y, (x + y) % 2 ? 0xffffffff : 0xff000000);
    auto v = shownViewer({200, 200});
    v->setImage(checker);
    const double dpr = v->viewport()->devicePixelRatioF();
    // The viewer must have taken over the screen's ratio by itself; the calculations below depend
    // on it.
    ASSERT_EQ(v->viewportModel().devicePixelRatio(), dpr);
    // The drawing's part of a frame, in device pixels.
    auto shownPart = [&](int side) {
        // The top left corner of the output, mapped to the view, multiplied into device pixels and
        // rounded to the grid. The grabbed image is in device pixels as well, so the cut lines up
        // with the drawing at any ratio.
        const QPointF at = v->viewportModel().outputToView().map(QPointF(0, 0)) * dpr;
        return rendered(*v).copy(QRect(QPoint(int(std::lround(at.x())), int(std::lround(at.y()))), QSize(side, side)));
    };
    auto blended = [](const QImage& img) {
        // Counts greys from 29 to 227, which a sharp black and white checker does not contain. A
        // border of 4 pixels is left out, because the drawing's edge may blend with the
        // background.
        int mid = 0;
        for (int y = 4; y < img.height() - 4; ++y)
            for (int x = 4; x < img.width() - 4; ++x)
                mid += std::abs(qGray(img.pixel(x, y)) - 128) < 100;
        return mid;
    };

    v->zoomImageToActualSize();
    EXPECT_TRUE(samePixels(shownPart(64), checker)) << "one drawing pixel per device pixel at " << dpr;

    // Two zoom steps in: 2 × 2 device pixels a pixel, however the steps rounded.
    v->zoomIn();
    v->zoomIn();
    // scaled() samples without smoothing by default, so each checker pixel is expected as a solid
    // 2 × 2 block.
    EXPECT_TRUE(samePixels(shownPart(128), checker.scaled(128, 128))) << dpr;

    v->setZoomFactor(1.5);
    // The part is 96 pixels a side, and 88 × 88 = 7744 of them are looked at. Unsmoothed sampling
    // would give a count of 0.
    EXPECT_GT(blended(shownPart(96)), 1000);

    // Shrunk to a quarter the stripes average to grey instead of aliasing.
    v->setZoomFactor(0.25);
    const QPointF mid = v->viewportModel().outputToView().map(QPointF(32, 32)) * dpr;
    // Equal shares of black and white average to about 128. Aliased sampling would give something
    // near 0 or 255, far outside the tolerance of 12.
    EXPECT_LE(channelDistance(rendered(*v).pixelColor(mid.toPoint()), QColor(128, 128, 128)), 12);
}

TEST(DevicePixels, AFittedDrawingIsItsAveragedCopyPixelForPixel)
{
    QImage noise(500, 300, QImage::Format_RGB32);
    // A fixed seed makes the noise the same on every run, and unsigned overflow simply wraps. The
    // shift drops the low bits, the least random ones of such a generator. In noise, a drawing
    // that is off by one pixel or resampled twice cannot match.
    std::uint32_t state = 12345;
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x) {
            state = state * 1664525u + 1013904223u;
            noise.setPixel(x, y, 0xff000000u | (state >> 8));
        }
    auto v = shownViewer({200, 200});
    v->setImage(noise);
    v->zoomImageToFit();
    const double dpr = v->viewport()->devicePixelRatioF();
    const double zoom = v->zoomFactor();
    ASSERT_LT(zoom, 1.0);
    // The width limits the fit here: at a ratio of 1 it is 200 / 500 = 0.4 against 200 / 300 for
    // the height, so the expected copy is 200 × 120.
    EXPECT_NEAR(zoom, v->viewport()->width() * dpr / 500.0, 1e-9) << "fit counts device pixels";

    const QImage expected = noise.scaled(int(std::lround(500 * zoom)), int(std::lround(300 * zoom)),
                                         Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QPointF at = v->viewportModel().outputToView().map(QPointF(0, 0)) * dpr;
    // The last row and column may be cut by the drawing's exact edge.
    const QRect inner(QPoint(0, 0), expected.size() - QSize(1, 1));
    const QImage shown = rendered(*v).copy(inner.translated(int(std::lround(at.x())), int(std::lround(at.y()))));
    EXPECT_TRUE(samePixels(shown, expected.copy(inner).convertToFormat(QImage::Format_RGB32))) << dpr;
}

TEST(ImageViewer, PinchOfTheFixedViewMultipliesTheZoom)
{
    auto v = shownViewer({200, 200}, std::make_unique<FixedIKImageView>());
    v->setImage(solid(50, 50, Qt::white));
    const struct {
        double start, magnification, expected;
    } cases[] = {{2.0, 0.5, 3.0}, {2.0, -1.0, 0.00001}, {2.0, -2.5, 0.00001}, {2.0, kNaN, 0.00001}, {1.0, 0.0, 1.0}};
    for (const auto& c : cases) {
        // The zoom is set again for every case, since some of them leave it at the floor.
        v->setZoomFactor(c.start);
        pinch(*v, c.magnification);
        EXPECT_DOUBLE_EQ(v->zoomFactor(), c.expected) << c.start << " with " << c.magnification;
    }
}

TEST(ImageViewer, OwnPinchZoomsAboutTheFingers)
{
    auto v = shownViewer({200, 200});
    // At 400 × 400 the image is larger than the view both ways, before and after the pinch, so
    // there is room to scroll and the point under the fingers can be held.
    v->setImage(solid(400, 400, Qt::white));
    v->setZoomFactor(1.0);
    const QPointF at(30, 170);
    const QPointF before = v->viewportModel().viewToImage(at);
    pinch(*v, 0.5, at);
    EXPECT_DOUBLE_EQ(v->zoomFactor(), 1.5);
    expectNear(v->viewportModel().viewToImage(at), before, 1.0, "under the fingers");
}

TEST(ImageViewer, KeysZoomInOutFitAndActualSize)
{
    auto v = shownViewer({200, 100});
    v->setImage(solid(400, 100, Qt::white));
    QSignalSpy zoom(v.get(), &ImageViewer::zoomChanged);
    // The steps build on each other from the initial zoom of 1: in, out, fit, actual size, and in
    // again. The fit is min(200 / 400, 100 / 100) = 0.5. The equals key zooms in like plus, so no
    // Shift is needed on layouts where the two share a key.
    const struct {
        int key;
        QString text;
        double expected;
    } steps[] = {
        {Qt::Key_Plus, "+", 1.414214},  {Qt::Key_Minus, "-", 1.414214 * 0.7071068},
        {Qt::Key_0, "0", 0.5},          {Qt::Key_1, "1", 1.0},
        {Qt::Key_Equal, "=", 1.414214},
    };
    for (const auto& s : steps) {
        key(*v, s.key, Qt::NoModifier, s.text);
        EXPECT_NEAR(v->zoomFactor(), s.expected, 1e-12) << s.text.toStdString();
    }
    // Each step changes the zoom, so there is exactly one signal for each key, carrying the new
    // factor.
    EXPECT_EQ(zoom.count(), 5);
    EXPECT_DOUBLE_EQ(zoom.last().at(0).toDouble(), 1.414214);
}

TEST(ImageViewer, FitLeavesNoScrollBars)
{
    auto v = shownViewer({200, 150});
    v->setImage(solid(1000, 300, Qt::white));
    v->zoomImageToActualSize();
    QCoreApplication::processEvents();
    // First proves that there is something to scroll, so the zero range after the fit means
    // something. At min(200 / 1000, 150 / 300) = 0.2 the drawing is exactly as wide as the viewer,
    // where a bar taking up space would spoil the fit.
    EXPECT_GT(v->horizontalScrollBar()->maximum(), 0);
    v->zoomImageToFit();
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(v->zoomFactor(), 0.2);
    EXPECT_EQ(v->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(v->verticalScrollBar()->maximum(), 0);
}

TEST(ImageViewer, FitModeFollowsResizesTurnsAndNewImages)
{
    auto v = shownViewer({200, 150});
    v->setImage(solid(1000, 300, Qt::white));
    QSignalSpy zooms(v.get(), &ImageViewer::zoomChanged);
    v->zoomImageToFit();
    EXPECT_DOUBLE_EQ(v->zoomFactor(), 0.2);
    // Doubled to 400 × 300, the fit grows to 0.4. The right turn then makes the output 300 × 1000,
    // which the height limits to 0.3, and the 600 × 600 image fits at 0.5.
    v->resize(v->width() * 2, v->height() * 2);
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(v->zoomFactor(), v->viewportModel().fitZoom());
    EXPECT_GT(v->zoomFactor(), 0.2) << "a larger window, a larger fitted drawing";
    v->rotateImageRight();
    EXPECT_DOUBLE_EQ(v->zoomFactor(), v->viewportModel().fitZoom());
    v->setImage(solid(600, 600, Qt::white));
    EXPECT_DOUBLE_EQ(v->zoomFactor(), v->viewportModel().fitZoom());
    EXPECT_EQ(v->horizontalScrollBar()->maximum(), 0);
    EXPECT_GE(zooms.count(), 3);
    v->zoomImageToActualSize();
    EXPECT_FALSE(v->viewportModel().fitMode());
    // Back at the first size, the old mode would choose a new fit, but the zoom set by hand has to
    // stay.
    v->resize(v->width() / 2, v->height() / 2);
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(v->zoomFactor(), 1.0) << "Actual Size left the fit mode";
}

void wheel(ImageViewer& v, QPointF at, int angle, Qt::KeyboardModifiers mods)
{
    // 120 is one notch of an ordinary wheel, and a negative angle scrolls down. The pixel delta is
    // left empty, as with a mouse that does not report one.
    QWheelEvent event(at, v.viewport()->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, mods,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(v.viewport(), &event);
}

TEST(ImageViewer, MoveDragsWheelScrollsCtrlWheelZoomsAboutTheCursor)
{
    auto v = shownViewer({200, 200});
    v->setImage(solid(1000, 1000, Qt::white));
    const QPointF start = v->viewportModel().scroll();

    drag(*v, {100, 100}, {60, 70});
    // The picture follows the pointer: dragging 40 left and 30 up raises the scroll by (40, 30).
    // The scroll bar holds whole numbers, hence the rounding in the next check.
    expectNear(v->viewportModel().scroll(), start + QPointF(40, 30), 1e-9, "dragged");
    EXPECT_EQ(v->horizontalScrollBar()->value(), qRound(start.x() + 40));

    const double y = v->viewportModel().scroll().y();
    wheel(*v, {100, 100}, -120, Qt::NoModifier);
    EXPECT_GT(v->viewportModel().scroll().y(), y);

    const QPointF cursor(30, 150);
    const QPointF under = v->viewportModel().viewToImage(cursor);
    wheel(*v, cursor, 120, Qt::ControlModifier);
    // One notch with Ctrl held is one zoom step, the same factor as the plus key.
    EXPECT_DOUBLE_EQ(v->zoomFactor(), 1.414214);
    expectNear(v->viewportModel().viewToImage(cursor), under, 1e-6, "under the cursor");
}

// A 100 × 100 image at zoom 1 in a 200 × 200 view starts at view (50, 50).
TEST(ImageViewer, SelectionRubberBandClearsWithEscapeAndCopies)
{
    auto v = shownViewer({200, 200});
    v->setImage(quadrants(100, 100));
    v->setCurrentToolMode(ImageViewer::ToolMode::Select);
    QSignalSpy changed(v.get(), &ImageViewer::selectionChanged);

    // Dragged up and to the left, so the corners arrive in reverse order and have to be sorted.
    // Less the offset of 50, the corners are (40, 30) and (10, 10), a selection of 30 × 20.
    drag(*v, {90, 80}, {60, 60});
    EXPECT_EQ(v->selection(), QRect(10, 10, 30, 20));
    ASSERT_GT(changed.count(), 0);
    EXPECT_EQ(changed.last().at(0).toRect(), QRect(10, 10, 30, 20));

    key(*v, Qt::Key_C, Qt::ControlModifier, "c");
    EXPECT_TRUE(samePixels(QGuiApplication::clipboard()->image(), quadrants(100, 100).copy(10, 10, 30, 20)));

    key(*v, Qt::Key_Escape);
    EXPECT_TRUE(v->selection().isEmpty());
    // Clearing is announced too, with an empty rectangle, so listeners learn that the selection is
    // gone.
    EXPECT_TRUE(changed.last().at(0).toRect().isEmpty());
    EXPECT_EQ(v->image().size(), QSize(100, 100)); // selecting never cuts
}

TEST(ImageViewer, CropAppliesWithEnterOrADoubleClickInside)
{
    const QImage src = quadrants(100, 100);
    for (const bool byDoubleClick : {false, true}) {
        // A fresh viewer for each way, because an applied crop changes the image the next one
        // would start from.
        auto v = shownViewer({200, 200});
        v->setImage(src);
        v->setCurrentToolMode(ImageViewer::ToolMode::Crop);
        drag(*v, {60, 60}, {90, 80});
        EXPECT_EQ(v->pendingCrop(), QRect(10, 10, 30, 20));
        EXPECT_EQ(v->image().size(), QSize(100, 100)); // not yet
        if (byDoubleClick) {
            // Qt delivers a double click as press, release, double click. The first click lands
            // inside the proposal, at image (20, 20), and must not replace it with an empty one.
            sendMouse(*v, QEvent::MouseButtonPress, {70, 70});
            sendMouse(*v, QEvent::MouseButtonRelease, {70, 70});
            sendMouse(*v, QEvent::MouseButtonDblClick, {70, 70});
        } else {
            key(*v, Qt::Key_Return);
        }
        EXPECT_TRUE(samePixels(v->image(), src.copy(10, 10, 30, 20))) << byDoubleClick;
        EXPECT_TRUE(v->pendingCrop().isEmpty());
    }

    // Escape drops a proposal; leaving the tool does too.
    auto v = shownViewer({200, 200});
    v->setImage(src);
    v->setCurrentToolMode(ImageViewer::ToolMode::Crop);
    drag(*v, {60, 60}, {90, 80});
    key(*v, Qt::Key_Escape);
    // Return after Escape shows that nothing is left to apply. The second drag makes a new
    // proposal, which the change of tool has to drop, so applyCrop returns false.
    key(*v, Qt::Key_Return);
    EXPECT_EQ(v->image().size(), QSize(100, 100));
    drag(*v, {60, 60}, {90, 80});
    v->setCurrentToolMode(ImageViewer::ToolMode::Move);
    EXPECT_FALSE(v->applyCrop());
}

TEST(ImageViewer, RotateToolTurnsByDraggingAroundTheCentreAndShiftSnaps)
{
    // A target on the circle of radius 50 around the view's centre, 50° clockwise from the start
    // at (150, 100). Without Shift the turn is those 50°; with it, 50 / 15 = 3.3 rounds to 3
    // steps, so 45°. The last case drags a quarter turn anticlockwise, and -90 is normalised to
    // 270.
    const double rad = 50.0 * M_PI / 180.0;
    const struct {
        QPointF to;
        Qt::KeyboardModifiers mods;
        double expected, tolerance;
    } cases[] = {
        {{100, 150}, Qt::NoModifier, 90.0, 1e-9},
        {{100 + 50 * std::cos(rad), 100 + 50 * std::sin(rad)}, Qt::NoModifier, 50.0, 1e-6},
        {{100 + 50 * std::cos(rad), 100 + 50 * std::sin(rad)}, Qt::ShiftModifier, 45.0, 0.0},
        {{100, 50}, Qt::ShiftModifier, 270.0, 0.0},
    };
    for (const auto& c : cases) {
        auto v = shownViewer({200, 200});
        v->setImage(solid(100, 50, Qt::white)); // centred on view (100, 100)
        v->setCurrentToolMode(ImageViewer::ToolMode::Rotate);
        QSignalSpy changed(v.get(), &ImageViewer::imageChanged);
        drag(*v, {150, 100}, c.to, c.mods);
        EXPECT_NEAR(v->rotationAngle(), c.expected, c.tolerance);
        // The drag sends four moves but announces the image once.
        EXPECT_EQ(changed.count(), 1);
        sendMouse(*v, QEvent::MouseButtonPress, {150, 100}); // a click turns nothing
        sendMouse(*v, QEvent::MouseButtonRelease, {150, 100});
        EXPECT_EQ(changed.count(), 1);
    }
}

TEST(ImageViewer, AnnotateDrawsPenStrokesIntoTheShownImage)
{
    const QImage src = solid(100, 100, Qt::white);
    auto v = shownViewer({200, 200});
    v->setImage(src);
    v->setAnnotationColor(QColor(200, 30, 30));
    v->setCurrentToolMode(ImageViewer::ToolMode::Annotate);
    QSignalSpy changed(v.get(), &ImageViewer::imageChanged);

    drag(*v, {60, 100}, {140, 100}); // image row 50, columns 10..90
    const QImage out = v->image();
    // The line's own colour is allowed a small deviation. Five rows above it and five columns
    // before its start the image must still be pure white, which bounds the width of the pen.
    EXPECT_LE(channelDistance(out.pixelColor(50, 50), QColor(200, 30, 30)), 4);
    EXPECT_EQ(out.pixelColor(50, 45), QColor(Qt::white));
    EXPECT_EQ(out.pixelColor(5, 50), QColor(Qt::white));
    EXPECT_EQ(src.pixelColor(50, 50), QColor(Qt::white)); // the caller's image is untouched
    EXPECT_EQ(changed.count(), 1);
}

TEST(ImageViewer, EmptyOrSizelessViewersTakeEveryCallCalmly)
{
    auto v = shownViewer({150, 100});
    // Without an image there is no content to hit and no size to divide by, so every tool has to
    // ignore a full drag and a double click.
    for (const auto mode :
         {ImageViewer::ToolMode::Move, ImageViewer::ToolMode::Select, ImageViewer::ToolMode::Crop,
          ImageViewer::ToolMode::Rotate, ImageViewer::ToolMode::Annotate, ImageViewer::ToolMode::MaskBrush}) {
        v->setCurrentToolMode(mode);
        drag(*v, {10, 10}, {80, 60});
        sendMouse(*v, QEvent::MouseButtonDblClick, {20, 20});
    }
    for (const int k : {Qt::Key_Plus, Qt::Key_Minus, Qt::Key_0, Qt::Key_1, Qt::Key_Return, Qt::Key_Escape})
        key(*v, k);
    v->zoomImageToFit();
    v->rotateImageRight();
    v->setZoomFactor(kNaN);
    pinch(*v, kNaN);
    v->copySelection();
    EXPECT_TRUE(v->image().isNull());
    EXPECT_TRUE(std::isfinite(v->zoomFactor()));
    // Painting the empty viewer has to work as well; the returned image is not examined.
    rendered(*v);

    // A viewer that was never shown and has no size. The fit has no view to divide by and must
    // leave a finite zoom, while the right turn still makes 20 × 40 out of 40 × 20, because
    // image() does not depend on the view.
    ImageViewer hidden;
    hidden.resize(0, 0);
    hidden.setImage(quadrants(40, 20));
    hidden.zoomImageToFit();
    hidden.rotateImageRight();
    EXPECT_TRUE(std::isfinite(hidden.zoomFactor()));
    EXPECT_EQ(hidden.image().size(), QSize(20, 40));
    EXPECT_TRUE(std::isfinite(hidden.convertViewPointToOverlay({0, 0}).x()));
}
