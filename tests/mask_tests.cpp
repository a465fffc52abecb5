#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <memory>

#include "mask/MaskEditor.h"
#include "mask/MaskedImageView.h"
#include "support/TestApplication.h"

using strakel::ImageViewer;
using strakel::MaskedImageView;
using strakel::MaskEditor;
using strakel::OverlayLayer;

namespace {

// Widgets need one application for the whole run; it is never destroyed,
// so no widget outlives it.
[[maybe_unused]] const bool qtReady = [] {
    strakel::test::makeTestApplication("mask_tests").release();
    return true;
}();

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Premultiplied paint colours at half alpha, as the mask holds them.
const QRgb kHalfGreen = qRgba(0, 128, 0, 128);
const QRgb kHalfRed = qRgba(128, 0, 0, 128);

// The mask pixel under a point in layer coordinates (y up).
QRgb maskAt(const MaskEditor& editor, QPointF p)
{
    const QImage mask = editor.createMaskImage();
    return mask.pixel(int(std::floor(p.x())), int(std::floor(mask.height() - p.y())));
}

// Paint may differ by a rounding step; an antialiased edge would differ by far more.
bool isPaint(QRgb actual, QRgb paint)
{
    return std::abs(qRed(actual) - qRed(paint)) <= 1 && std::abs(qGreen(actual) - qGreen(paint)) <= 1
           && std::abs(qBlue(actual) - qBlue(paint)) <= 1 && std::abs(qAlpha(actual) - qAlpha(paint)) <= 1;
}

bool isBlank(const QImage& mask)
{
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x)
            if (mask.pixel(x, y) != 0)
                return false;
    return true;
}

// A mask editor over a layer of its own, brush radius 20.
struct Mask {
    explicit Mask(QSizeF size)
    {
        layer.setBounds(QRectF(QPointF(0, 0), size));
        editor = std::make_unique<MaskEditor>(&layer);
        editor->setBrushRadius(20);
    }
    void stroke(std::initializer_list<QPointF> points)
    {
        editor->mouseDown(*points.begin());
        for (auto p = points.begin() + 1; p != points.end(); ++p)
            editor->mouseDragged(*p);
        editor->mouseUp(*(points.end() - 1));
    }
    OverlayLayer layer;
    std::unique_ptr<MaskEditor> editor;
};

QImage white(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    return img;
}

// A shown view without a frame, so that the viewport fills the widget.
std::unique_ptr<MaskedImageView> shownView(QSize size)
{
    auto view = std::make_unique<MaskedImageView>();
    view->setFrameShape(QFrame::NoFrame);
    view->resize(size);
    view->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    return view;
}

// Mouse events at viewport points, as the window system sends them: a press,
// moves with the button held, a release at the last point.
void mouseStroke(MaskedImageView& view, std::initializer_list<QPointF> points)
{
    auto send = [&view](QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, at, view.viewport()->mapTo(view.window(), at), view.viewport()->mapToGlobal(at), button,
                          held, Qt::NoModifier);
        QCoreApplication::sendEvent(view.viewport(), &event);
    };
    send(QEvent::MouseButtonPress, *points.begin(), Qt::LeftButton, Qt::LeftButton);
    for (auto p = points.begin() + 1; p != points.end(); ++p)
        send(QEvent::MouseMove, *p, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, *(points.end() - 1), Qt::LeftButton, Qt::NoButton);
}

QColor shownAt(MaskedImageView& view, QPoint viewPoint)
{
    return view.viewport()->grab().toImage().pixelColor(viewPoint);
}

int channelDistance(QColor a, QColor b)
{
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

// Half-transparent green over white.
const QColor kGreenOverWhite(127, 255, 127);

} // namespace

// ---- the editor -------------------------------------------------------------

TEST(MaskEditor, RedrawRectanglesReachTheRadiusBeyondThePoints)
{
    Mask m({300, 200});
    EXPECT_EQ(m.editor->brushRectAtPoint({100, 50}), QRectF(80, 30, 40, 40));
    // One unit more on the right and at the top, whatever the order.
    EXPECT_EQ(m.editor->dirtyRectFromPoint({10, 10}, {30, 5}), QRectF(-10, -15, 61, 46));
    EXPECT_EQ(m.editor->dirtyRectFromPoint({30, 5}, {10, 10}), QRectF(-10, -15, 61, 46));
    EXPECT_EQ(m.editor->dirtyRectFromPoint({100, 50}, {100, 50}), QRectF(80, 30, 41, 41));
}

TEST(MaskEditor, MaskTakesTheLayerSizeInWholePixels)
{
    struct Case {
        QSizeF bounds;
        QSize mask; // 0 x 0: no mask surface
    };
    for (const Case& c :
         {Case{{64.7, 48.2}, {64, 48}}, Case{{1, 1}, {1, 1}}, Case{{0, 0}, {0, 0}}, Case{{0.9, 30}, {0, 0}},
          Case{{30, -4}, {0, 0}}, Case{{kNaN, 10}, {0, 0}}, Case{{1e12, 1e12}, {0, 0}}}) {
        Mask m(c.bounds);
        const QImage mask = m.editor->createMaskImage();
        EXPECT_EQ(mask.size(), c.mask) << c.bounds.width() << " x " << c.bounds.height();
        if (!mask.isNull()) {
            EXPECT_EQ(mask.format(), QImage::Format_ARGB32_Premultiplied);
            EXPECT_TRUE(isBlank(mask));
        }
    }
    MaskEditor detached(nullptr);
    EXPECT_TRUE(detached.createMaskImage().isNull());
    EXPECT_EQ(detached.brushRadius(), 0.0);
    EXPECT_FALSE(detached.erase());
    EXPECT_EQ(detached.maskColor(), QColor::fromRgbF(0, 1, 0, 0.5));
}

TEST(MaskEditor, AClickLeavesNoMarkButRedrawsTheBrushSquare)
{
    Mask m({300, 200});
    QSignalSpy redraws(&m.layer, &OverlayLayer::needsDisplay);
    m.editor->mouseDown({100, 50});
    EXPECT_TRUE(m.editor->isStroking());
    ASSERT_EQ(redraws.count(), 1);
    EXPECT_EQ(redraws.at(0).at(0).toRectF(), QRectF(80, 30, 40, 40));
    m.editor->mouseUp({100, 50});
    EXPECT_FALSE(m.editor->isStroking());
    EXPECT_EQ(redraws.count(), 1); // a release asks for nothing
    EXPECT_TRUE(isBlank(m.editor->createMaskImage()));
}

// The line width is the radius: 10 either side of the path, cut square at its ends.
TEST(MaskEditor, ADragPaintsABandHalfTheRadiusEitherSideWithSquareEndsAndRoundCorners)
{
    Mask m({300, 200});
    QSignalSpy redraws(&m.layer, &OverlayLayer::needsDisplay);
    m.editor->mouseDown({100, 100});
    m.editor->mouseDragged({200, 100});
    ASSERT_EQ(redraws.count(), 2);
    EXPECT_EQ(redraws.at(1).at(0).toRectF(), QRectF(80, 80, 141, 41));
    EXPECT_EQ(m.editor->savedPoint(), QPointF(200, 100));
    m.editor->mouseUp({200, 100});

    for (const QPointF inside : {QPointF(150.5, 100.5), QPointF(150.5, 90.5), QPointF(150.5, 109.5),
                                 QPointF(100.5, 100.5), QPointF(199.5, 95.5)})
        EXPECT_TRUE(isPaint(maskAt(*m.editor, inside), kHalfGreen)) << inside.x() << ", " << inside.y();
    for (const QPointF outside : {QPointF(150.5, 111.5), QPointF(150.5, 88.5), QPointF(98.5, 100.5),
                                  QPointF(201.5, 100.5), QPointF(92.5, 100.5)})
        EXPECT_EQ(maskAt(*m.editor, outside), 0u) << outside.x() << ", " << outside.y();

    // A corner is joined round: filled within the radius of the bend, not mitred.
    Mask corner({200, 200});
    corner.stroke({{50, 100}, {100, 100}, {100, 50}});
    EXPECT_TRUE(isPaint(maskAt(*corner.editor, {106.5, 106.5}), kHalfGreen));
    EXPECT_EQ(maskAt(*corner.editor, {108.5, 108.5}), 0u);
}

// Translucent paint does not build up where a stroke crosses itself or an
// earlier stroke, nor through the whole path being stroked at every drag.
TEST(MaskEditor, OverlapsKeepOneAlpha)
{
    Mask m({200, 200});
    m.stroke({{50, 50}, {150, 150}, {150, 50}, {50, 150}});
    m.stroke({{100, 20}, {100, 180}});
    for (const QPointF p : {QPointF(75.5, 75.5), QPointF(100.5, 100.5), QPointF(149.5, 100.5), QPointF(100.5, 30.5)})
        EXPECT_TRUE(isPaint(maskAt(*m.editor, p), kHalfGreen)) << p.x() << ", " << p.y();
}

TEST(MaskEditor, EraseClearsToZeroAndAColourSetMeanwhileWaits)
{
    Mask m({200, 200});
    m.stroke({{20, 100}, {180, 100}});
    m.editor->setErase(true);
    m.editor->setMaskColor(Qt::red);
    m.editor->setMaskColor(QColor::fromRgbF(1, 0, 0, 0.5));
    m.stroke({{100, 20}, {100, 180}});
    EXPECT_TRUE(m.editor->erase());
    for (const QPointF cleared : {QPointF(100.5, 100.5), QPointF(95.5, 105.5), QPointF(100.5, 40.5)})
        EXPECT_EQ(maskAt(*m.editor, cleared), 0u) << cleared.x() << ", " << cleared.y();
    EXPECT_TRUE(isPaint(maskAt(*m.editor, {60.5, 100.5}), kHalfGreen));

    m.editor->setErase(false);
    m.stroke({{20, 150}, {180, 150}});
    EXPECT_TRUE(isPaint(maskAt(*m.editor, {100.5, 150.5}), kHalfRed));
    EXPECT_EQ(m.editor->maskColor(), QColor::fromRgbF(1, 0, 0, 0.5));
}

// What the layer shows is the mask upright at the origin, and a snapshot
// stays as it was taken while painting goes on.
TEST(MaskEditor, TheLayerShowsTheMaskAndSnapshotsStayPut)
{
    Mask m({40, 30});
    m.stroke({{0, 25}, {20, 25}}); // near the top-left: layer y points up
    m.layer.setDelegate(m.editor.get());
    const QImage before = m.editor->createMaskImage();
    m.stroke({{0, 5}, {40, 5}});
    EXPECT_EQ(before.pixel(5, 30 - 6), 0u);
    EXPECT_NE(m.editor->createMaskImage().pixel(5, 30 - 6), 0u);

    QImage shown(40, 30, QImage::Format_ARGB32_Premultiplied);
    shown.fill(Qt::transparent);
    {
        QPainter p(&shown);
        p.setTransform(QTransform(1, 0, 0, -1, 0, 30));
        m.layer.display(p);
    }
    EXPECT_EQ(shown, m.editor->createMaskImage());
    EXPECT_TRUE(isPaint(shown.pixel(10, 5), kHalfGreen));
}

// Without a surface, out of order or with bad numbers: nothing is painted and
// nothing breaks; redraw requests still go to the layer.
TEST(MaskEditor, NoSurfaceOddOrderAndBadNumbersChangeNothing)
{
    Mask empty({0, 0});
    empty.stroke({{0, 0}, {10, 10}});
    EXPECT_TRUE(empty.editor->createMaskImage().isNull());
    QImage target(10, 10, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::white);
    const QImage untouched = target;
    {
        QPainter p(&target);
        empty.editor->drawLayer(&empty.layer, p);
    }
    EXPECT_EQ(target, untouched);

    Mask m({100, 100});
    QSignalSpy redraws(&m.layer, &OverlayLayer::needsDisplay);
    m.editor->mouseDragged({50, 50}); // no press: only a redraw and the saved point
    EXPECT_EQ(redraws.count(), 1);
    EXPECT_EQ(m.editor->savedPoint(), QPointF(50, 50));
    m.editor->mouseUp({50, 50});
    m.editor->mouseDown({kNaN, 10});
    m.editor->mouseDragged({10, kNaN});
    EXPECT_FALSE(m.editor->isStroking());
    EXPECT_TRUE(isBlank(m.editor->createMaskImage()));

    for (const double bad : {-5.0, kNaN, std::numeric_limits<double>::infinity()}) {
        m.editor->setBrushRadius(bad);
        EXPECT_EQ(m.editor->brushRadius(), 0.0) << bad;
    }
    m.stroke({{-1e9, 50}, {1e9, 50}}); // a hairline from far beyond the mask on both sides
    const QImage hairline = m.editor->createMaskImage();
    int marked = 0;
    for (int y = 0; y < hairline.height(); ++y)
        marked += hairline.pixel(50, y) != 0;
    EXPECT_GE(marked, 1);
    EXPECT_LE(marked, 2);

    auto layer = std::make_unique<OverlayLayer>();
    layer->setBounds({0, 0, 10, 10});
    MaskEditor orphan(layer.get());
    layer.reset();
    EXPECT_EQ(orphan.layer(), nullptr);
    orphan.mouseDown({1, 1});
    orphan.mouseDragged({5, 5});
    orphan.mouseUp({5, 5});
}

// ---- the view -------------------------------------------------------------

TEST(MaskedImageView, EveryImageGetsAFreshOverlayAndABlankMaskOfItsSize)
{
    auto v = shownView({300, 300});
    EXPECT_EQ(v->maskEditor(), nullptr);
    v->setCurrentToolMode(ImageViewer::ToolMode::MaskBrush);
    mouseStroke(*v, {{10, 10}, {200, 200}}); // nothing to paint on yet

    v->setImage(white(100, 60));
    MaskEditor* first = v->maskEditor();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(v->overlay(), v->overlayLayer());
    EXPECT_EQ(v->overlayLayer()->delegate(), first);
    EXPECT_EQ(first->layer(), v->overlayLayer());
    EXPECT_EQ(first->createMaskImage().size(), QSize(100, 60));
    EXPECT_EQ(first->brushRadius(), 20.0);
    EXPECT_EQ(first->maskColor(), QColor::fromRgbF(0, 1, 0, 0.5));
    EXPECT_FALSE(first->erase());
    mouseStroke(*v, {{110, 150}, {190, 150}});
    EXPECT_FALSE(isBlank(first->createMaskImage()));

    v->setImage(v->sourceImage()); // the same image again: the mask starts over
    ASSERT_NE(v->maskEditor(), nullptr);
    EXPECT_TRUE(isBlank(v->maskEditor()->createMaskImage()));
    EXPECT_EQ(v->overlay(), v->overlayLayer());
    EXPECT_EQ(shownAt(*v, {150, 150}), QColor(Qt::white));

    v->setImage(QImage()); // emptied: an editor without a mask
    ASSERT_NE(v->maskEditor(), nullptr);
    EXPECT_TRUE(v->maskEditor()->createMaskImage().isNull());
    mouseStroke(*v, {{110, 150}, {190, 150}});
    EXPECT_TRUE(v->maskEditor()->createMaskImage().isNull());
}

// Painting with the move, select, crop, rotate or annotate tool would be
// wrong, and while the brush paints the viewer's own tools stay still.
TEST(MaskedImageView, OnlyTheMaskBrushPaintsAndItAloneHandlesTheMouse)
{
    auto v = shownView({200, 200});
    v->setImage(white(400, 400)); // larger than the view: a move drag would scroll
    v->setDoubleClickOpensImageEditPanel(true);
    for (const auto mode : {ImageViewer::ToolMode::Move, ImageViewer::ToolMode::Select, ImageViewer::ToolMode::Crop,
                            ImageViewer::ToolMode::Rotate, ImageViewer::ToolMode::Annotate}) {
        v->setCurrentToolMode(mode);
        mouseStroke(*v, {{50, 100}, {100, 100}, {150, 120}});
        EXPECT_TRUE(isBlank(v->maskEditor()->createMaskImage())) << int(mode);
    }

    v->setImage(white(400, 400));
    v->setRotationAngle(0);
    v->setSelection({});
    v->setCurrentToolMode(ImageViewer::ToolMode::MaskBrush);
    const QPointF scroll = v->viewportModel().scroll();
    QSignalSpy changed(v.get(), &ImageViewer::imageChanged);
    QSignalSpy editPanel(v.get(), &ImageViewer::editPanelRequested);
    mouseStroke(*v, {{50, 100}, {100, 100}, {150, 120}});
    EXPECT_FALSE(isBlank(v->maskEditor()->createMaskImage()));
    EXPECT_EQ(v->viewportModel().scroll(), scroll);
    EXPECT_TRUE(v->selection().isEmpty());
    EXPECT_EQ(v->image().pixelColor(200, 200), QColor(Qt::white)); // no annotation
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, QPointF(60, 60),
                            v->viewport()->mapTo(v.get(), QPointF(60, 60)), v->viewport()->mapToGlobal(QPointF(60, 60)),
                            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(v->viewport(), &doubleClick);
    EXPECT_TRUE(v->maskEditor()->isStroking()); // the second click of a double click starts a stroke too
    EXPECT_EQ(editPanel.count(), 0);
    EXPECT_EQ(changed.count(), 0);

    // A tool change ends the stroke; moves without the button held never paint.
    v->setCurrentToolMode(ImageViewer::ToolMode::Move);
    EXPECT_FALSE(v->maskEditor()->isStroking());
    v->setCurrentToolMode(ImageViewer::ToolMode::MaskBrush);
    v->clearMask();
    QMouseEvent hover(QEvent::MouseMove, QPointF(80, 80), v->viewport()->mapTo(v.get(), QPointF(80, 80)),
                      v->viewport()->mapToGlobal(QPointF(80, 80)), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(v->viewport(), &hover);
    EXPECT_TRUE(isBlank(v->maskEditor()->createMaskImage()));
}

// At zoom 2 a drag across 100 screen points covers 50 mask pixels and the
// band is 20 mask pixels wide; a drag from outside paints the part over the image.
TEST(MaskedImageView, AtZoomTwoScreenPointsAreHalfMaskPixels)
{
    auto v = shownView({300, 300});
    v->setImage(white(100, 100));
    v->setZoomFactor(2.0); // the 200 x 200 canvas sits centred, from view (50, 50)
    v->setCurrentToolMode(ImageViewer::ToolMode::MaskBrush);
    mouseStroke(*v, {{100, 150}, {150, 150}, {200, 150}}); // image x 25..75, overlay y 50
    const MaskEditor& e = *v->maskEditor();
    for (const QPointF in : {QPointF(25.5, 50.5), QPointF(50.5, 59.5), QPointF(74.5, 40.5)})
        EXPECT_TRUE(isPaint(maskAt(e, in), kHalfGreen)) << in.x() << ", " << in.y();
    for (const QPointF out : {QPointF(23.5, 50.5), QPointF(76.5, 50.5), QPointF(50.5, 61.5), QPointF(50.5, 38.5)})
        EXPECT_EQ(maskAt(e, out), 0u) << out.x() << ", " << out.y();
    QCoreApplication::processEvents();
    EXPECT_LE(channelDistance(shownAt(*v, {150, 150}), kGreenOverWhite), 3);
    EXPECT_EQ(shownAt(*v, {150, 172}), QColor(Qt::white)); // 11 mask pixels below the path

    mouseStroke(*v, {{10, 250}, {70, 250}}); // from beside the image to image x 10, overlay y 0
    EXPECT_TRUE(isPaint(maskAt(e, {5.5, 2.5}), kHalfGreen));
    EXPECT_EQ(maskAt(e, {12.5, 2.5}), 0u);
}

// A stroke along the screen's horizontal after a quarter turn runs along the
// image's vertical; turned back, the mask turns with the image.
TEST(MaskedImageView, AfterAQuarterTurnStrokesLandRotated)
{
    auto v = shownView({300, 300});
    v->setImage(white(100, 60)); // centred: image centre (50, 30) at view (150, 150)
    v->rotateImageRight();
    v->setCurrentToolMode(ImageViewer::ToolMode::MaskBrush);
    mouseStroke(*v, {{130, 150}, {170, 150}}); // image column 50, rows 50 up to 10: overlay y 10..50
    const MaskEditor& e = *v->maskEditor();
    for (const QPointF in : {QPointF(50.5, 30.5), QPointF(41.5, 11.5), QPointF(58.5, 48.5)})
        EXPECT_TRUE(isPaint(maskAt(e, in), kHalfGreen)) << in.x() << ", " << in.y();
    for (const QPointF out : {QPointF(61.5, 30.5), QPointF(38.5, 30.5), QPointF(50.5, 8.5), QPointF(50.5, 51.5)})
        EXPECT_EQ(maskAt(e, out), 0u) << out.x() << ", " << out.y();

    v->rotateImageLeft(); // image at view (100, 120): the band stands upright on screen
    EXPECT_LE(channelDistance(shownAt(*v, {150, 135}), kGreenOverWhite), 3);
    EXPECT_EQ(shownAt(*v, {165, 150}), QColor(Qt::white));
}

TEST(MaskedImageView, EraseOutlivesImagesAndClearingBlanksTheMask)
{
    auto v = shownView({300, 300});
    v->setMaskErasing(true); // before any image: kept for the first
    v->setImage(white(100, 100));
    EXPECT_TRUE(v->maskEditor()->erase());
    v->setMaskErasing(false);
    v->setCurrentToolMode(ImageViewer::ToolMode::MaskBrush);
    mouseStroke(*v, {{110, 150}, {190, 150}});
    v->setMaskErasing(true);
    mouseStroke(*v, {{150, 110}, {150, 190}});
    EXPECT_EQ(maskAt(*v->maskEditor(), {50.5, 50.5}), 0u);
    EXPECT_TRUE(isPaint(maskAt(*v->maskEditor(), {25.5, 50.5}), kHalfGreen));

    v->clearMask();
    EXPECT_TRUE(isBlank(v->maskEditor()->createMaskImage()));
    EXPECT_TRUE(v->maskEditor()->erase());
    EXPECT_EQ(v->overlayLayer()->delegate(), v->maskEditor());
    v->setImage(white(20, 20));
    EXPECT_TRUE(v->maskEditor()->erase());
}
