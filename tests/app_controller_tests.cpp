// The application's controller and window: the job scheduler, the settings
// and their controls, the result display, validation, the window rules,
// saving and sharing.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <new>
#include <random>
#include <thread>

#include <gtest/gtest.h>

#include <opencv2/imgproc.hpp>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QImageReader>
#include <QImageWriter>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QMovie>
#include <QProcess>
#include <QSet>
#include <QSettings>
#include <QSlider>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

#include "controller/document/RasterImage.h"
#include "controller/window/AboutDialog.h"
#include "controller/window/Controller.h"
#include "controller/window/ControllerRules.h"
#include "controller/window/ControllerWindow.h"
#include "controller/window/DesktopCommands.h"
#include "controller/window/SessionMemory.h"
#include "controller/document/DrawingSettingsFile.h"
#include "mask/MaskedImageView.h"
#include "platform/FileAccess.h"
#include "platform/PixelMemory.h"
#include "support/FileSizeLimit.h"
#include "support/FixtureResources.h"
#include "support/RealWindow.h"
#include "support/TestApplication.h"
#include "ui_MainWindow.h"

using namespace strakel;
using strakel::test::FixtureResources;
using strakel::test::waitUntil;
using Kind = Controller::JobKind;
using Tool = ImageViewer::ToolMode;

namespace {

// A settings file of a test's own, for tests that remember or read what
// was remembered: one test's saves never reach the next.
struct OwnSettings {
    QTemporaryDir dir;
    OwnSettings() { QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path()); }
    ~OwnSettings() { QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, strakel::test::ownHome().path() + "/config"); }
};

[[maybe_unused]] const bool qtReady = [] {
    strakel::test::makeTestApplicationWithOwnHome("app_controller_tests").release();
    return true;
}();

// Waits for something a job's thread does; the tests run the passes themselves.
template <typename Predicate>
bool waitForJob(Predicate done)
{
    return strakel::test::waitUntil(done, 120000, strakel::test::Events::Left);
}

// Holds jobs of a kind at their start until released, or makes them throw.
class Gate {
public:
    void hold(Kind kind, bool on)
    {
        std::lock_guard lock(mutex_);
        (kind == Kind::Cache ? holdCache_ : holdRender_) = on;
        changed_.notify_all();
    }
    void failWith(Kind kind, std::function<void()> thrower)
    {
        std::lock_guard lock(mutex_);
        (kind == Kind::Cache ? cacheThrower_ : renderThrower_) = std::move(thrower);
    }
    bool waitingAt(Kind kind)
    {
        std::lock_guard lock(mutex_);
        return kind == Kind::Cache ? cacheWaiting_ : renderWaiting_;
    }
    void pass(Kind kind)
    {
        std::function<void()> thrower;
        {
            std::unique_lock lock(mutex_);
            bool& waiting = kind == Kind::Cache ? cacheWaiting_ : renderWaiting_;
            const bool& holding = kind == Kind::Cache ? holdCache_ : holdRender_;
            waiting = true;
            changed_.wait(lock, [&] { return !holding; });
            waiting = false;
            thrower = kind == Kind::Cache ? cacheThrower_ : renderThrower_;
        }
        if (thrower)
            thrower();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool holdCache_ = false, holdRender_ = false;
    bool cacheWaiting_ = false, renderWaiting_ = false;
    std::function<void()> cacheThrower_, renderThrower_;
};

QImage solid(int width, int height, QColor colour = QColor(150, 110, 70))
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// Light on the left, dark on the right: one edge down the middle for the outline layer.
QImage edged(int width, int height)
{
    QImage image = solid(width, height, QColor(200, 190, 180));
    for (int y = 0; y < height; ++y) {
        for (int x = width / 2; x < width; ++x)
            image.setPixelColor(x, y, QColor(50, 60, 70));
    }
    return image;
}

// A file with an image's name that holds words.
QString wordsFile(const QTemporaryDir& dir, const QString& name)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write("plain words, no pixels");
    return path;
}

QAction* menuItem(const char* action, int tag, QObject* parent)
{
    auto* item = new QAction(parent);
    item->setProperty("action", QString::fromLatin1(action));
    item->setProperty("tag", tag);
    return item;
}

// The real window and controller over fixture resources; the tests drive
// the timer's passes themselves.
struct App : strakel::test::RealWindow {
    std::shared_ptr<Gate> gate = std::make_shared<Gate>();

    App()
        : RealWindow({QSize(1000, 760)})
    {
        controller.session().setJobGate([gate = gate](Kind kind) { gate->pass(kind); });
    }
    ~App()
    {
        gate->hold(Kind::Cache, false);
        gate->hold(Kind::Render, false);
        gate->failWith(Kind::Cache, {});
        gate->failWith(Kind::Render, {});
        settle();
    }

    // The running job has ended and raised its signal: it clears the lock a
    // moment before, and a pass in between would find nothing to show.
    bool jobEnded()
    {
        return waitForJob([&] {
            return !controller.session().scheduler().locked()
                   && (allShown() || controller.session().scheduler().cacheSignal()
                       || controller.session().scheduler().renderSignal());
        });
    }
    // One pass of the timer after the running job has ended.
    void tick()
    {
        ASSERT_TRUE(jobEnded());
        controller.session().runSchedulerPass();
    }
    // Every started job's completion has been shown.
    bool allShown() const
    {
        return controller.session().scheduler().jobsCompleted(Kind::Cache) == jobs(Kind::Cache)
               && controller.session().scheduler().jobsCompleted(Kind::Render) == jobs(Kind::Render);
    }
    // Passes until nothing runs, nothing waits to be shown and nothing startable is pending.
    void settle()
    {
        for (int i = 0; i < 20; ++i) {
            ASSERT_TRUE(jobEnded());
            controller.session().runSchedulerPass();
            const bool renderStartable =
                controller.session().scheduler().renderRequest() && controller.core().hasBuffers();
            if (!controller.session().scheduler().locked() && !controller.session().scheduler().cacheSignal()
                && !controller.session().scheduler().renderSignal() && !controller.session().scheduler().cacheRequest()
                && !renderStartable && allShown())
                return;
        }
        FAIL() << "the scheduler does not come to rest";
    }
    int jobs(Kind kind) const { return controller.session().scheduler().jobsStarted(kind); }
    QSize rasterSize() const { return strakel::rasterSize(controller.currentSketchSize()); }
    bool showsProgress() const { return ui.progressBar->isVisibleTo(ui.resultArea); }
};

} // namespace

// ------------------------------------------------------------ plain rules

TEST(Validation, MenuItemsFollowTheTable)
{
    const auto share = [](int tag) { return tag == 2 || tag == 4; };
    struct Case {
        const char* action;
        int tag;
        double brightness;
        bool hasImage;
        bool withServices;
        bool enabled;
        std::optional<bool> checked;
        bool drawingOfThisPhoto = true; // false: the last photo's drawing stays while the new one is made
    } cases[] = {
        // The steps go by what the drawing shows: 1.5 (a gain of 2.5) can
        // still get lighter, 1.6 (2.6, the range's end) and 0.8 (5) cannot.
        {"didChangeBrightness:", 0, 1.5, false, false, true, {}},
        {"didChangeBrightness:", 0, 1.5999999999999999, false, false, false, {}},
        {"didChangeBrightness:", 0, 0.615, false, false, false, {}},
        {"didChangeBrightness:", 0, 0.8, false, false, false, {}},
        {"didChangeBrightness:", 1, 0.8, false, false, true, {}},
        {"didChangeBrightness:", 1, -0.5, false, false, true, {}},
        {"didChangeBrightness:", 1, -0.6000000000000001, false, false, false, {}},
        {"didChangeBrightness:", 5, -0.6, false, false, false, {}},
        {"didChangeFrame:", 2, 0, false, false, true, true}, // frame type 2 below
        {"didChangeFrame:", 1, 0, false, false, true, false},
        {"didChangeFrame:", 0, 0, false, false, true, false},
        {"didChangeOutline:", 80, 0, false, false, true, true}, // the default strength
        {"didChangeOutline:", 40, 0, false, false, true, false},
        {"saveImage:", 0, 0, false, false, false, {}},
        {"saveImage:", 0, 0, true, false, true, {}},
        {"saveImage:", 0, 0, true, false, false, {}, false},
        {"copy:", 0, 0, true, false, true, {}},
        {"copy:", 0, 0, true, false, false, {}, false},
        {"doShare:", 2, 0, true, true, false, {}, false},
        {"doZoom:", 3, 0, true, false, true, {}, false},
        {"doZoom:", 3, 0, false, false, false, {}},
        {"doRotate:", 0, 0, true, false, true, {}},
        {"doShare:", 7, 0, false, false, true, {}},
        {"doShare:", -1, 0, false, false, true, {}},
        {"doShare:", 2, 0, true, false, false, {}},
        {"doShare:", 2, 0, true, true, true, {}},
        {"doShare:", 2, 0, false, true, false, {}},
        {"doShare:", 1, 0, true, true, false, {}},
        {"openImage:", 0, 0, false, false, true, {}},
        {"switchToolMode:", 3, 0, false, false, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.action << " tag " << c.tag << " brightness " << c.brightness);
        CommandState state;
        state.brightness = c.brightness;
        state.viewerHasImage = c.hasImage;
        state.drawingMatchesPhoto = c.hasImage && c.drawingOfThisPhoto;
        if (c.withServices)
            state.shareServiceAvailable = share;
        const MenuItemState item = validateMenuItem(commandNamed(c.action), c.tag, state);
        EXPECT_EQ(item.enabled, c.enabled);
        EXPECT_EQ(item.checked, c.checked);
    }

    CommandState on;
    on.transparent = on.color = on.enableSelect = true;
    for (const char* toggle : {"didChangeBackground:", "enableColor:", "enableSelectTool:"}) {
        SCOPED_TRACE(toggle);
        EXPECT_EQ(validateMenuItem(commandNamed(toggle), 0, on).checked, std::optional<bool>(true));
        EXPECT_EQ(validateMenuItem(commandNamed(toggle), 0, CommandState()).checked, std::optional<bool>(false));
    }
}

TEST(Validation, ToolbarItemsFollowTheTable)
{
    struct Case {
        const char* action;
        bool hasImage, enableSelect;
        bool enabled;
        const char* image;
        bool drawingOfThisPhoto = true;
    } cases[] = {
        {"enableSelectTool:", false, false, false, "flat_select"},
        {"enableSelectTool:", true, false, true, "flat_select"},
        {"enableSelectTool:", true, true, true, "flat_select_on"},
        {"openImage:", false, false, true, ""},
        {"openPromoPanel:", false, false, true, ""},
        {"saveImage:", false, false, false, ""},
        {"doZoom:", true, false, true, ""},
        {"didChangeBrightness:", false, false, false, ""},
        {"saveImage:", true, false, true, ""},
        {"saveImage:", true, false, false, "", false},
        {"popupShareMenu:", true, false, false, "", false},
        {"doZoom:", true, false, true, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        CommandState state;
        state.viewerHasImage = c.hasImage;
        state.drawingMatchesPhoto = c.hasImage && c.drawingOfThisPhoto;
        state.enableSelect = c.enableSelect;
        const ToolbarItemState item = validateToolbarItem(commandNamed(c.action), state);
        EXPECT_EQ(item.enabled, c.enabled);
        EXPECT_EQ(item.imageName.toStdString(), c.image);
    }
}

TEST(WindowZoom, FitsTheWindowToTheWholeViewerWithinItsLimits)
{
    struct Case {
        QSizeF viewer, scroll;
        QRectF window;
        QSize minimum, maximum;
        QRectF expected;
    } cases[] = {
        {{1200, 900}, {800, 600}, {40, 30, 820, 700}, {0, 0}, {16777215, 16777215}, {40, 30, 1220, 1000}},
        // Fractions are truncated: 90.6 - 70.2 gives 20, not 20.4.
        {{90.6, 50}, {70.2, 50}, {0, 0, 300.9, 200}, {0, 0}, {16777215, 16777215}, {0, 0, 320, 200}},
        {{1200, 900}, {800, 600}, {0, 0, 820, 700}, {0, 0}, {1000, 800}, {0, 0, 1000, 800}},
        {{100, 100}, {800, 600}, {5, 5, 820, 700}, {600, 500}, {16777215, 16777215}, {5, 5, 600, 500}},
    };
    for (const Case& c : cases) {
        WindowZoomInput input;
        input.viewerFrame = c.viewer;
        input.scrollFrame = c.scroll;
        input.windowFrame = c.window;
        input.minimumSize = c.minimum;
        input.maximumSize = c.maximum;
        EXPECT_EQ(zoomedWindowFrame(input, QRectF(0, 0, 1, 1)), c.expected);
    }
    WindowZoomInput other;
    other.isMainWindow = false;
    EXPECT_EQ(zoomedWindowFrame(other, QRectF(1, 2, 3, 4)), QRectF(1, 2, 3, 4));
}

// The first start on a small screen: the window with its frame fits the
// available area (seen: 1180 × 780 on a 1024 × 700 screen).
TEST(WindowZoom, TheFirstWindowFitsTheAvailableArea)
{
    const struct {
        QSize designed, minimum, decoration;
        QRect available;
        QRect geometry;
        QSize minimumAfter;
    } cases[] = {
        {{1180, 780}, {720, 520}, {0, 0}, {0, 0, 1920, 1080}, {370, 150, 1180, 780}, {720, 520}},
        {{1180, 780}, {720, 520}, {0, 0}, {0, 0, 1024, 700}, {0, 0, 1024, 700}, {720, 520}},
        {{1180, 780}, {720, 520}, {10, 40}, {0, 32, 1024, 668}, {0, 32, 1014, 628}, {720, 520}},
        // A screen smaller than the minimum: the minimum gives way.
        {{1180, 780}, {720, 520}, {0, 30}, {100, 0, 640, 480}, {100, 0, 640, 450}, {640, 450}},
    };
    for (const auto& c : cases) {
        const InitialWindowGeometry placed = initialWindowGeometry(c.designed, c.minimum, c.decoration, c.available);
        EXPECT_EQ(placed.geometry, c.geometry);
        EXPECT_EQ(placed.minimumSize, c.minimumAfter);
        EXPECT_TRUE(c.available.contains(QRect(placed.geometry.topLeft(), placed.geometry.size() + c.decoration)));
    }
}

TEST(Window, TextsForBrightnessZoomAndShortcuts)
{
    const std::pair<double, const char*> brightness[] = {
        {0.0, "0.00"}, {0.147, "+0.15"}, {1.5999999999999999, "+1.60"}, {-0.6000000000000001, "\u22120.60"},
        {-0.004, "0.00"},
    };
    for (const auto& [brightness, text] : brightness)
        EXPECT_EQ(brightnessText(brightness), QString::fromUtf8(text)) << brightness;
    EXPECT_EQ(zoomLabelText(0.7071068, false), "71 %");
    EXPECT_EQ(zoomLabelText(0.25, true), QString::fromUtf8("25 % \u00b7 fit"));
    EXPECT_EQ(withShortcut("Crop tool", QKeySequence("C")), "Crop tool (C)");
    EXPECT_EQ(withShortcut("Crop tool", QKeySequence()), "Crop tool");

    // The size: its factor, and what the drawing measures on paper at the dpi its file states.
    EXPECT_EQ(sizeFactorText(10), QString::fromUtf8("1.0×"));
    EXPECT_EQ(sizeFactorText(25), QString::fromUtf8("2.5×"));
    struct Print {
        QSize pixels;
        int dpi;
        bool inches;
        const char* text;
    } prints[] = {
        {{1024, 683}, 300, false, "8.7 × 5.8 cm at 300 dpi"},
        {{3508, 2480}, 300, false, "29.7 × 21.0 cm at 300 dpi"}, // A4
        {{3300, 2550}, 300, true, "11.0 × 8.5 in at 300 dpi"},   // Letter
        {{1024, 170}, 51, false, "51.0 × 8.5 cm at 51 dpi"},     // a 6028-px photo at 300 dpi
    };
    for (const Print& p : prints)
        EXPECT_EQ(printSizeText(p.pixels, p.dpi, p.inches), QString::fromUtf8(p.text));
    EXPECT_EQ(drawingSizeText({1024, 683}, 300, false),
              QString::fromUtf8("1024 × 683 px\n8.7 × 5.8 cm at 300 dpi\nPaper sizes: File ▸ Export for Print"));
}

// --------------------------------------------------------- settings and menus

TEST(Settings, TheFrameMenuNamesEveryPaperFrameAndTheChoiceIsWhatIsSaved)
{
    App app;
    Controller& c = app.controller;
    QList<QAction*> frames;
    for (QAction* action : app.ui.menuImage->actions()) {
        if (action->property("action").toString() == "didChangeFrame:")
            frames << action;
    }
    ASSERT_EQ(frames.size(), 11);
    EXPECT_EQ(app.ui.frameCombo->count(), 11);
    EXPECT_EQ(frames[3]->text(), "Ragged Brush");
    EXPECT_EQ(frames[10]->text(), "Eraser Smudges");
    ASSERT_NE(frames[0]->actionGroup(), nullptr);
    EXPECT_TRUE(frames[0]->actionGroup()->isExclusive()) << "radio items";

    ASSERT_TRUE(c.openImageData(solid(64, 48)));
    app.settle();
    frames[5]->trigger();
    EXPECT_EQ(c.frameType(), 5);
    EXPECT_EQ(app.ui.frameCombo->currentIndex(), 5);
    for (int i = 0; i < frames.size(); ++i)
        EXPECT_EQ(frames[i]->isChecked(), i == 5) << i;
    const QImage chosen = app.viewer.image().convertToFormat(QImage::Format_ARGB32);
    c.enableColor(app.ui.actionColor);
    c.enableColor(app.ui.actionColor); // two refreshes: a chosen frame, unlike a random one, stays
    EXPECT_EQ(app.viewer.image().convertToFormat(QImage::Format_ARGB32), chosen);
    app.ui.frameCombo->setCurrentIndex(6);
    emit app.ui.frameCombo->activated(6);
    EXPECT_EQ(c.frameType(), 6);
    EXPECT_NE(app.viewer.image().convertToFormat(QImage::Format_ARGB32), chosen) << "another frame, other pixels";

    frames[5]->trigger();
    QTemporaryDir dir;
    ImageSaveOptions png(ImageProperties(), "png");
    ASSERT_TRUE(c.exports().saveDrawingAs(dir.filePath("framed.png"), png));
    EXPECT_EQ(QImage(dir.filePath("framed.png")).convertToFormat(QImage::Format_ARGB32), chosen);
}

TEST(Window, ToolsShortcutsAndHelp)
{
    App app;
    // Every tool of the View menu is on the rail, with its key in the tooltip.
    const QList<QAction*> tools = {app.ui.actionToolMove,   app.ui.actionToolSelect,   app.ui.actionToolCrop,
                                   app.ui.actionToolRotate, app.ui.actionToolAnnotate, app.ui.actionToolMaskBrush};
    QSet<QString> keys;
    for (QAction* tool : tools) {
        SCOPED_TRACE(tool->text().toStdString());
        ASSERT_EQ(tool->shortcut().count(), 1);
        keys.insert(tool->shortcut().toString());
        EXPECT_TRUE(tool->toolTip().endsWith("(" + tool->shortcut().toString() + ")")) << tool->toolTip().toStdString();
        bool onRail = false;
        for (auto* button : app.ui.toolRail->findChildren<QToolButton*>())
            onRail = onRail || button->defaultAction() == tool;
        EXPECT_TRUE(onRail);
        EXPECT_TRUE(tool->isCheckable());
    }
    EXPECT_EQ(keys.size(), tools.size()) << "one key each";
    int selectItems = 0;
    for (QAction* item : app.ui.menuView->actions())
        selectItems += item->text().contains("Select", Qt::CaseInsensitive);
    EXPECT_EQ(selectItems, 1) << "one Select command";

    // The tools say what they do (the crop how to finish it, the mask that
    // it never leaves the window), and only while they are in hand.
    ASSERT_TRUE(app.controller.openImageData(solid(64, 48)));
    app.settle();
    auto* hint = app.window.statusBar()->findChild<QLabel*>("toolHint");
    ASSERT_NE(hint, nullptr);
    const std::pair<QAction*, const char*> hints[] = {{app.ui.actionToolCrop, "double-click"},
                                                      {app.ui.actionToolMaskBrush, "never saved"},
                                                      {app.ui.actionToolAnnotate, "saved with it"},
                                                      {app.ui.actionToolRotate, "Shift"}};
    for (const auto& [tool, words] : hints) {
        tool->trigger();
        EXPECT_TRUE(tool->isChecked());
        EXPECT_FALSE(hint->isHidden()) << words;
        EXPECT_TRUE(hint->text().contains(words)) << hint->text().toStdString();
    }
    app.ui.actionToolMove->trigger();
    EXPECT_TRUE(hint->isHidden());

    // The zoom in the status bar, Ctrl+= as Ctrl++.
    auto* zoom = app.window.statusBar()->findChild<QLabel*>("zoomLabel");
    ASSERT_NE(zoom, nullptr);
    app.ui.actionActualSize->trigger();
    EXPECT_EQ(zoom->text(), "100 %");
    EXPECT_TRUE(app.ui.actionZoomIn->shortcuts().contains(QKeySequence("Ctrl+=")));

    // The shortcut list is made from the menus.
    const QList<ShortcutRow> rows = shortcutRows(app.window.menuBar());
    auto row = [&](const QString& command) {
        for (const ShortcutRow& r : rows)
            if (r.command == command)
                return r.shortcut;
        return QString();
    };
    EXPECT_EQ(row(QString::fromUtf8("View \u25b8 Crop Tool")), "C");
    EXPECT_TRUE(row(QString::fromUtf8("View \u25b8 Zoom In")).contains("Ctrl+=")) << row("View").toStdString();
    EXPECT_EQ(row(QString::fromUtf8("File \u25b8 Save…")), "Ctrl+S");
    app.ui.actionShortcuts->trigger();
    auto* table = app.window.findChild<QTableWidget*>("shortcutsTable");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), rows.size());

    app.ui.actionAbout->trigger();
    auto* about = app.window.findChild<QLabel*>("aboutText");
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->text().contains(QCoreApplication::applicationVersion()));
    EXPECT_TRUE(about->text().contains(QString::fromUtf8("Copyright \u00a9 2026 The Strakel developers")));
    EXPECT_EQ(sampleCredits("# Samples\n\n- a.png - by A, CC0.\n- b.png - public domain.\nText.\n"),
              QStringList({"a.png - by A, CC0.", "b.png - public domain."}));
}

TEST(Settings, BrightnessStepsGoEvenlyThroughWhatTheDrawingShowsAndDisableAtTheEnds)
{
    App app;
    QAction* lighter = app.ui.actionLighter;
    QAction* darker = app.ui.actionDarker;
    const double up[] = {0.147, 0.273, 0.38, 0.471, 0.549, 0.615};
    for (double expected : up) {
        ASSERT_TRUE(lighter->isEnabled()) << "before " << expected;
        app.controller.didChangeBrightness(lighter);
        EXPECT_EQ(app.controller.brightness(), expected);
        EXPECT_EQ(app.controller.core().sketchPara().adj_brightness, static_cast<float>(expected));
    }
    EXPECT_FALSE(lighter->isEnabled());

    app.controller.setBrightness(0.0);
    app.controller.validateActions();
    for (double expected : {-0.142, -0.263, -0.368, -0.457, -0.534, -0.6}) {
        app.controller.didChangeBrightness(darker);
        EXPECT_EQ(app.controller.brightness(), expected);
    }
    EXPECT_FALSE(darker->isEnabled());
    EXPECT_TRUE(lighter->isEnabled());
    // Before any photo the render waits.
    EXPECT_TRUE(app.controller.session().scheduler().renderRequest());
    EXPECT_EQ(app.jobs(Kind::Render), 0);
    EXPECT_EQ(app.ui.brightnessSlider->value(), app.ui.brightnessSlider->minimum())
        << "the slider shows the menu's end";
}

// The slider and the menu steps share one range: from any slider position
// the steps stop at the slider's ends, before a photo as after.
TEST(Settings, TheSliderAndTheMenuStepsShareOneBrightnessRange)
{
    App app;
    QSlider* slider = app.ui.brightnessSlider;
    const double top = brightnessAtSliderPosition(slider->maximum());
    const double bottom = brightnessAtSliderPosition(slider->minimum());
    for (int start = slider->minimum(); start <= slider->maximum(); ++start) {
        SCOPED_TRACE(start);
        slider->setValue(start);
        for (int i = 0; i < 20; ++i)
            app.ui.actionLighter->trigger(); // as Ctrl+L does; a disabled item does nothing
        EXPECT_EQ(app.controller.brightness(), top) << "the steps reach the slider's end";
        slider->setValue(start);
        for (int i = 0; i < 20; ++i)
            app.ui.actionDarker->trigger();
        EXPECT_EQ(app.controller.brightness(), bottom);
    }
}

TEST(Settings, ControlsAndPropertiesMoveEachOther)
{
    App app;
    Controller& c = app.controller;
    // Defaults and the window's first state.
    EXPECT_EQ(c.frameType(), 2);
    EXPECT_EQ(c.sizeTenths(), 10);
    EXPECT_EQ(c.sizeLabel(), "Resolution");
    EXPECT_FALSE(c.transparent() || c.color() || c.tools().enableSelect());
    EXPECT_EQ(app.ui.frameCombo->currentIndex(), 2);
    EXPECT_EQ(app.ui.sizeSlider->value(), 10);
    EXPECT_EQ(app.ui.resolutionLabel->text(), "Resolution");

    // Property to control.
    c.setFrameType(1);
    c.setColor(true);
    c.setTransparent(true);
    c.setSizeTenths(7);
    c.setBrightness(0.4);
    c.setFollowForm(false);
    EXPECT_FALSE(app.ui.followFormCheck->isChecked());
    EXPECT_EQ(app.ui.frameCombo->currentIndex(), 1);
    EXPECT_TRUE(app.ui.colorCheck->isChecked());
    EXPECT_TRUE(app.ui.transparentCheck->isChecked());
    EXPECT_EQ(app.ui.sizeSlider->value(), 7);
    EXPECT_EQ(app.ui.brightnessSlider->value(), 6) << "a gain of 1.67, nearest 1.60";

    // Control to property.
    app.ui.colorCheck->setChecked(false);
    app.ui.transparentCheck->setChecked(false);
    app.ui.sizeSlider->setValue(12);
    app.ui.brightnessSlider->setValue(-3);
    app.ui.followFormCheck->setChecked(true);
    EXPECT_TRUE(c.followForm());
    EXPECT_FALSE(c.color());
    EXPECT_FALSE(c.transparent());
    EXPECT_EQ(c.sizeTenths(), 12);
    EXPECT_DOUBLE_EQ(c.brightness(), -0.205);

    // A size without a source does nothing else; a size without pixels is refused.
    EXPECT_FALSE(c.session().scheduler().cacheRequest());
    ASSERT_TRUE(c.openImageData(solid(8, 8)));
    app.settle();
    c.setSizeTenths(1);
    EXPECT_EQ(c.sizeTenths(), 12);
    EXPECT_EQ(app.ui.sizeSlider->value(), 12);
    EXPECT_TRUE(c.lastMessage().contains("no pixels")) << c.lastMessage().toStdString();
}

// A size stepped down by one tenth makes a drawing only a little smaller,
// yet the steps add up: each gives back what the larger drawing needed
// (here the larger engine's block, kept for reuse), once it is shown.
TEST(Settings, ASmallerDrawingGivesTheLargerOnesMemoryBack)
{
    OwnSettings own;
    App app;
    Controller& c = app.controller;
    c.setSizeTenths(10);
    ASSERT_TRUE(c.openImageData(solid(1000, 700)));
    app.settle();
    c.setSizeTenths(9);
    app.settle();
    ASSERT_EQ(app.viewer.sourceImage().width(), 900);
    ASSERT_GT(recycledBufferBytes(), 0u) << "the size-10 engine's block is kept at first";
    EXPECT_TRUE(waitUntil([] { return recycledBufferBytes() == 0; }, 5000));
}

// A misspelt action in the window layout would leave its item dead.
TEST(Window, EveryActionOfTheLayoutNamesACommand)
{
    App app;
    int named = 0;
    for (QAction* action : app.window.findChildren<QAction*>()) {
        const QVariant name = action->property("action");
        if (!name.isValid())
            continue;
        ++named;
        EXPECT_NE(commandNamed(name.toString()), Command::Other) << action->objectName().toStdString();
    }
    EXPECT_GT(named, 0);
    // A name without a slot is refused when connected, not ignored when chosen.
    QAction misspelt;
    misspelt.setProperty("action", QStringLiteral("didChangeBrightnes:"));
    EXPECT_FALSE(app.controller.connectCommand(&misspelt));
}

// One move of a control is one change of the settings, which does its work
// at once: one signal out, one job.
TEST(Settings, OneControlChangeIsOneSettingsChangeAndOneJob)
{
    App app;
    Controller& c = app.controller;
    ASSERT_TRUE(c.openImageData(solid(9, 9))); // at size 1 it would have no pixels
    app.settle();
    int changes = 0;
    DrawingSettings seen;
    QObject::connect(&c, &Controller::settingsChanged, &c, [&](const DrawingSettings& s) { ++changes, seen = s; });
    const int renders = app.jobs(Kind::Render), rebuilds = app.jobs(Kind::Cache);

    app.ui.brightnessSlider->setValue(3);
    EXPECT_EQ(changes, 1);
    EXPECT_DOUBLE_EQ(seen.brightness, 0.212);
    app.settle();
    EXPECT_EQ(app.jobs(Kind::Render), renders + 1);
    EXPECT_EQ(app.jobs(Kind::Cache), rebuilds) << "brightness needs no rebuild";

    // A whole value at once (as Reset does): one signal, the most work any part needs.
    DrawingSettings next = c.settings();
    next.sizeTenths = 8;
    next.brightness = 0;
    next.color = true;
    EXPECT_TRUE(c.applySettings(next));
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(seen, next);
    app.settle();
    EXPECT_EQ(app.jobs(Kind::Cache), rebuilds + 1);
    EXPECT_EQ(app.jobs(Kind::Render), renders + 2);

    // Refused whole: the size has no pixels, so the brightness stays too.
    DrawingSettings bad = c.settings();
    bad.sizeTenths = 1;
    bad.brightness = 1.0;
    EXPECT_FALSE(c.applySettings(bad));
    EXPECT_EQ(c.settings(), next);
    EXPECT_EQ(changes, 3) << "the controls are put back";
    EXPECT_EQ(app.ui.sizeSlider->value(), 8);
}

TEST(Settings, MenuChecksFollowTheSettings)
{
    App app;
    app.controller.validateActions();
    EXPECT_TRUE(app.ui.actionFrameRandom->isChecked());
    EXPECT_FALSE(app.ui.actionFrameFixed->isChecked());
    EXPECT_FALSE(app.ui.actionFrameNone->isChecked());
    app.controller.didChangeFrame(app.ui.actionFrameNone);
    EXPECT_EQ(app.controller.frameType(), 0);
    EXPECT_TRUE(app.ui.actionFrameNone->isChecked());
    EXPECT_FALSE(app.ui.actionFrameRandom->isChecked());
    app.controller.enableColor(app.ui.actionColor);
    app.controller.didChangeBackground(app.ui.actionTransparent);
    EXPECT_TRUE(app.controller.color() && app.controller.transparent());
    EXPECT_TRUE(app.ui.actionColor->isChecked() && app.ui.actionTransparent->isChecked());

    // Before the first result: image commands off, Open and the promotion item on.
    QAction* promo = menuItem("openPromoPanel:", 0, &app.window);
    app.window.addToolbarItem(promo);
    for (QAction* off :
         {app.ui.actionSave, app.ui.actionZoomIn, app.ui.actionRotate, app.ui.toolSelect, app.ui.toolSave})
        EXPECT_FALSE(off->isEnabled()) << off->objectName().toStdString();
    EXPECT_TRUE(app.ui.actionOpen->isEnabled());
    EXPECT_TRUE(app.ui.toolOpen->isEnabled());
    EXPECT_TRUE(promo->isEnabled());
    EXPECT_FALSE(app.ui.actionShare2->isEnabled()) << "no sharing service is offered";
}

// The panel's slider and Image ▸ Outlines set one strength and show it both
// ways; a change only renders (the layer comes with the cache job), and the
// strokes reach the drawing shown and saved.
TEST(Settings, TheOutlineSliderAndMenuShareOneStrengthAndOnlyRender)
{
    App app;
    Controller& c = app.controller;
    QSlider* slider = app.ui.outlineSlider;
    QList<QAction*> items;
    for (QAction* action : app.ui.menuOutlines->actions()) {
        if (action->property("action").toString() == "didChangeOutline:")
            items << action;
    }
    ASSERT_EQ(items.size(), 4);
    ASSERT_NE(items[0]->actionGroup(), nullptr);
    EXPECT_TRUE(items[0]->actionGroup()->isExclusive()) << "radio items";
    const auto checked = [&] {
        QList<int> tags;
        for (QAction* item : items) {
            if (item->isChecked())
                tags << item->property("tag").toInt();
        }
        return tags;
    };
    c.validateActions();
    EXPECT_EQ(c.outline(), DocumentCore::kDefaultOutline);
    EXPECT_EQ(slider->value(), DocumentCore::kDefaultOutline);
    EXPECT_EQ(app.ui.outlineValue->text(), "80 %");
    EXPECT_EQ(checked(), QList<int>{DocumentCore::kDefaultOutline});

    // The same hatching for every render, and no frame: what differs is the strokes.
    c.session().setJobGate([](Kind) {
        std::lock_guard lock(randomGeneratorMutex());
        srandom(7);
    });
    c.didChangeFrame(app.ui.actionFrameNone);
    ASSERT_TRUE(c.openImageData(edged(64, 48)));
    app.settle();
    const int caches = app.jobs(Kind::Cache);
    const int renders = app.jobs(Kind::Render);
    const auto shown = [&] { return matFromImage(app.viewer.image()); };

    items[0]->trigger(); // None
    app.settle();
    EXPECT_EQ(c.outline(), 0);
    EXPECT_EQ(slider->value(), 0);
    EXPECT_EQ(app.ui.outlineValue->text(), "0 %");
    EXPECT_EQ(checked(), QList<int>{0});
    const cv::Mat none = shown();

    slider->setValue(100);
    app.settle();
    EXPECT_EQ(c.outline(), 100);
    EXPECT_EQ(app.ui.outlineValue->text(), "100 %");
    EXPECT_EQ(checked(), QList<int>{100});
    const cv::Mat strong = shown();
    ASSERT_EQ(strong.size(), none.size());
    EXPECT_GT(cv::norm(strong, none, cv::NORM_INF), 0) << "the strokes reach the drawing";
    const cv::Mat darker = strong <= none;
    EXPECT_EQ(cv::countNonZero(darker.reshape(1)), static_cast<int>(strong.total() * 4)) << "they only darken";
    EXPECT_EQ(app.jobs(Kind::Render), renders + 2);
    EXPECT_EQ(app.jobs(Kind::Cache), caches) << "the layer is not made again";

    QTemporaryDir dir;
    ASSERT_TRUE(c.exports().saveDrawingAs(dir.filePath("strong.png"), ImageSaveOptions(ImageProperties(), "png")));
    EXPECT_EQ(cv::norm(matFromImage(QImage(dir.filePath("strong.png"))), strong, cv::NORM_INF), 0);

    slider->setValue(55);
    EXPECT_EQ(app.ui.outlineValue->text(), "55 %");
    EXPECT_TRUE(checked().isEmpty()) << "between the menu's strengths";
    items[2]->trigger(); // Medium
    EXPECT_EQ(slider->value(), DocumentCore::kDefaultOutline);
    EXPECT_EQ(checked(), QList<int>{DocumentCore::kDefaultOutline});
}

// ------------------------------------------------------------------ scheduler

TEST(Scheduler, AnOpenRunsTheCacheJobAtOnceThenOneRender)
{
    App app;
    Controller& c = app.controller;
    app.gate->hold(Kind::Cache, true);
    ASSERT_TRUE(c.openImageData(solid(120, 90)));
    EXPECT_EQ(c.sizeLabel(), "120x90");
    EXPECT_EQ(app.window.windowFilePath(), "Untitled");
    EXPECT_TRUE(c.session().scheduler().locked());
    EXPECT_TRUE(c.session().scheduler().renderRequest()) << "the render waits for the cache job";
    EXPECT_FALSE(c.session().scheduler().cacheRequest());
    EXPECT_FALSE(app.showsProgress()) << "not for a job that may end at once";
    const QWidget* dropZone = app.window.findChild<QWidget*>("guideView");
    ASSERT_NE(dropZone, nullptr);
    EXPECT_FALSE(dropZone->isVisibleTo(app.ui.resultArea)) << "the guide goes as soon as a photo comes";
    EXPECT_TRUE(waitUntil([&] { return app.showsProgress(); })) << "but for one that takes a while";
    ASSERT_TRUE(app.progressImage);
    ASSERT_NE(app.ui.progressImageView->movie(), nullptr);
    EXPECT_EQ(app.ui.progressImageView->movie()->state(), QMovie::Running);
    EXPECT_NE(app.window.findChild<QWidget*>("guideView"), nullptr);

    app.gate->hold(Kind::Render, true);
    app.gate->hold(Kind::Cache, false);
    app.tick();
    // The guide goes at the first completion; the render starts in the same pass.
    const QWidget* guide = app.window.findChild<QWidget*>("guideView");
    EXPECT_TRUE(!guide || !guide->isVisibleTo(app.ui.resultArea));
    EXPECT_EQ(app.jobs(Kind::Cache), 1);
    EXPECT_EQ(app.jobs(Kind::Render), 1);
    EXPECT_TRUE(c.session().scheduler().locked());
    EXPECT_TRUE(app.viewer.sourceImage().isNull()) << "the blank drawing never reaches the screen";
    EXPECT_TRUE(app.showsProgress()) << "the animation goes on from one job to the next";

    app.gate->hold(Kind::Render, false);
    app.tick();
    EXPECT_FALSE(app.showsProgress());
    EXPECT_NE(app.ui.progressImageView->movie()->state(), QMovie::Running);
    EXPECT_TRUE(app.ui.resultView->isVisibleTo(app.ui.resultArea));
    EXPECT_EQ(app.viewer.sourceImage().size(), QSize(120, 90));
    EXPECT_TRUE(app.ui.actionSave->isEnabled());
    EXPECT_TRUE(app.ui.toolSelect->isEnabled());
    EXPECT_FALSE(c.session().scheduler().locked() || c.session().scheduler().renderSignal()
                 || c.session().scheduler().cacheSignal() || c.session().scheduler().renderRequest());
    app.settle();
    EXPECT_EQ(app.jobs(Kind::Cache), 1);
    EXPECT_EQ(app.jobs(Kind::Render), 1);
    QApplication::processEvents();
    EXPECT_EQ(app.window.findChild<QWidget*>("guideView"), nullptr) << "the guide never comes back";
}

TEST(Scheduler, BrightnessChangesDuringARenderGiveExactlyOneMoreRender)
{
    App app;
    Controller& c = app.controller;
    ASSERT_TRUE(c.openImageData(solid(64, 48)));
    app.gate->hold(Kind::Render, true);
    app.tick(); // cache shown, render launched and held
    ASSERT_TRUE(waitForJob([&] { return app.gate->waitingAt(Kind::Render); }));
    for (int i = 0; i < 3; ++i)
        c.didChangeBrightness(app.ui.actionLighter);
    EXPECT_EQ(app.jobs(Kind::Render), 1);
    app.gate->hold(Kind::Render, false);
    app.settle();
    EXPECT_EQ(app.jobs(Kind::Render), 2);
    EXPECT_EQ(app.jobs(Kind::Cache), 1);
}

// Photo A's drawing stays on screen while B's is made, but nothing may leave
// it under B's name and metadata: save, share and copy wait for B's drawing.
TEST(Saving, TheLastPhotosDrawingIsNeverSavedUnderTheNewOne)
{
    App app;
    Controller& c = app.controller;
    QTemporaryDir dir;
    const QString photoB = dir.filePath("B.png");
    ASSERT_TRUE(QImageWriter(photoB, "png").write(solid(60, 40, QColor(30, 30, 30))));
    ASSERT_TRUE(c.openImageData(solid(100, 80, QColor(230, 230, 230))));
    app.settle();
    ASSERT_TRUE(app.ui.actionSave->isEnabled());
    ASSERT_TRUE(app.ui.actionCopy->isEnabled());

    app.gate->hold(Kind::Cache, true);
    ASSERT_TRUE(c.openImageURL(photoB));
    ASSERT_TRUE(waitForJob([&] { return app.gate->waitingAt(Kind::Cache); }));
    EXPECT_EQ(app.viewer.sourceImage().size(), QSize(100, 80)) << "A's drawing stays on screen meanwhile";
    EXPECT_FALSE(c.drawingMatchesPhoto());
    for (QAction* item : {app.ui.actionSave, app.ui.actionCopy})
        EXPECT_FALSE(item->isEnabled()) << item->text().toStdString();
    for (QAction* item : app.window.findChildren<QAction*>()) {
        const QString command = item->property("action").toString();
        if (command == "saveImage:" || command == "popupShareMenu:") {
            EXPECT_FALSE(item->isEnabled()) << item->objectName().toStdString();
        }
    }

    const QString target = dir.filePath("B-drawing.png");
    ImageSaveOptions png(ImageProperties(), "png");
    const Status early = c.exports().saveDrawingAs(target, png);
    EXPECT_FALSE(early);
    EXPECT_FALSE(QFile::exists(target)) << "A's pixels written under B's name";
    EXPECT_TRUE(c.lastMessage().contains("not ready")) << c.lastMessage().toStdString();
    QGuiApplication::clipboard()->clear();
    app.ui.actionCopy->trigger();
    c.copy();
    EXPECT_TRUE(QGuiApplication::clipboard()->image().isNull());

    app.gate->hold(Kind::Cache, false);
    app.settle();
    ASSERT_TRUE(c.drawingMatchesPhoto());
    EXPECT_TRUE(app.ui.actionSave->isEnabled());
    ASSERT_TRUE(c.exports().saveDrawingAs(target, png));
    const QImage saved(target);
    EXPECT_EQ(saved.size(), QSize(60, 40));
    EXPECT_EQ(saved.convertToFormat(QImage::Format_ARGB32), app.viewer.image().convertToFormat(QImage::Format_ARGB32));
}

TEST(Scheduler, ASecondOpenDuringARenderRebuildsForTheNewPhoto)
{
    App app;
    Controller& c = app.controller;
    QTemporaryDir dir;
    const QString file = dir.filePath("harbour.png");
    ASSERT_TRUE(QImageWriter(file, "png").write(solid(100, 80)));
    ASSERT_TRUE(c.openImageURL(file));
    EXPECT_EQ(app.window.windowFilePath(), file);
    app.gate->hold(Kind::Render, true);
    app.tick();
    ASSERT_TRUE(waitForJob([&] { return app.gate->waitingAt(Kind::Render); }));

    ASSERT_TRUE(c.openImageData(solid(60, 40)));
    EXPECT_EQ(app.window.windowFilePath(), "Untitled"); // at once
    EXPECT_EQ(c.sizeLabel(), "60x40");
    EXPECT_EQ(app.jobs(Kind::Cache), 1);

    app.gate->hold(Kind::Cache, true);
    app.gate->hold(Kind::Render, false);
    app.tick(); // the old render's completion, then the new cache job in the same pass
    EXPECT_EQ(app.jobs(Kind::Cache), 2);
    EXPECT_TRUE(c.session().scheduler().locked());
    EXPECT_EQ(app.viewer.sourceImage().size(), QSize(100, 80)) << "the last drawing stays until the new one";
    EXPECT_TRUE(waitUntil([&] { return app.showsProgress(); }));

    app.gate->hold(Kind::Cache, false);
    app.settle();
    EXPECT_EQ(app.jobs(Kind::Render), 2);
    EXPECT_EQ(app.viewer.sourceImage().size(), QSize(60, 40));
}

TEST(Scheduler, ABrightnessChangeBeforeAnyOpenWaitsForTheFirstPhoto)
{
    App app;
    Controller& c = app.controller;
    c.didChangeBrightness(app.ui.actionLighter);
    c.didChangeSize(nullptr);
    app.settle();
    EXPECT_TRUE(c.session().scheduler().renderRequest());
    EXPECT_FALSE(c.session().scheduler().cacheRequest()) << "a size change without a photo does nothing";
    EXPECT_EQ(app.jobs(Kind::Cache) + app.jobs(Kind::Render), 0);
    EXPECT_FALSE(app.showsProgress());

    ASSERT_TRUE(c.openImageData(solid(50, 50)));
    app.settle();
    EXPECT_EQ(app.jobs(Kind::Cache), 1);
    EXPECT_EQ(app.jobs(Kind::Render), 1);
    EXPECT_EQ(app.viewer.sourceImage().size(), QSize(50, 50));
}

// A finished job shows at once, not at the next timer pass: here there is
// no timer at all.
TEST(Scheduler, AFinishedJobIsShownWithoutWaitingForTheTimer)
{
    App app;
    Controller& c = app.controller;
    ASSERT_EQ(c.session().fallbackTimer(), nullptr);
    ASSERT_TRUE(c.openImageData(solid(64, 48)));
    EXPECT_TRUE(waitUntil([&] { return !app.viewer.sourceImage().isNull(); }));
    EXPECT_EQ(app.jobs(Kind::Cache), 1);
    EXPECT_EQ(app.jobs(Kind::Render), 1);

    c.didChangeBrightness(app.ui.actionLighter);
    EXPECT_TRUE(waitUntil([&] {
        return app.jobs(Kind::Render) == 2 && !c.session().scheduler().locked()
               && !c.session().scheduler().renderSignal();
    }));
    EXPECT_FLOAT_EQ(c.core().sketchPara().adj_brightness, 0.147f);
}

// The last drawing stays on screen while a render runs; the animation comes
// over it only when the render takes a while, and the viewer is never empty
// in between.
TEST(Display, ABrightnessChangeKeepsTheLastDrawingUntilTheNewOne)
{
    App app;
    Controller& c = app.controller;
    ASSERT_TRUE(c.openImageData(solid(64, 48)));
    app.settle();
    const qint64 first = app.viewer.sourceImage().cacheKey();
    ASSERT_FALSE(app.viewer.sourceImage().isNull());

    app.gate->hold(Kind::Render, true);
    c.didChangeBrightness(app.ui.actionLighter);
    ASSERT_TRUE(waitForJob([&] { return app.gate->waitingAt(Kind::Render); }));
    EXPECT_EQ(app.viewer.sourceImage().cacheKey(), first);
    EXPECT_TRUE(app.ui.resultView->isVisibleTo(app.ui.resultArea));
    EXPECT_FALSE(app.showsProgress());
    bool emptied = false;
    EXPECT_TRUE(waitUntil([&] {
        emptied = emptied || app.viewer.sourceImage().isNull();
        return app.showsProgress();
    }));
    app.gate->hold(Kind::Render, false);
    EXPECT_TRUE(waitUntil([&] {
        emptied = emptied || app.viewer.sourceImage().isNull();
        return app.viewer.sourceImage().cacheKey() != first;
    }));
    EXPECT_FALSE(emptied) << "no empty viewer between two drawings";
    EXPECT_FALSE(app.showsProgress());
}

// Dragging the brightness or the outline slider redraws as it goes; values
// that arrive while a render runs collapse into one render of the latest.
TEST(Scheduler, ASliderDragRedrawsAsItGoesAndOnlyTheLatestValueWaits)
{
    const struct {
        const char* name;
        QSlider* Ui::MainWindow::*slider;
        double (*setting)(const Controller&); // what the render draws with, in slider positions
    } sliders[] = {
        {"brightness", &Ui::MainWindow::brightnessSlider,
         [](const Controller& c) { return double(brightnessSliderPosition(c.core().sketchPara().adj_brightness)); }},
        {"outlines", &Ui::MainWindow::outlineSlider, [](const Controller& c) { return double(c.core().outline()); }},
    };
    for (const auto& s : sliders) {
        SCOPED_TRACE(s.name);
        App app;
        Controller& c = app.controller;
        QSlider* slider = app.ui.*s.slider;
        ASSERT_TRUE(c.openImageData(solid(64, 48)));
        app.settle();
        ASSERT_EQ(app.jobs(Kind::Render), 1);

        app.gate->hold(Kind::Render, true);
        slider->setSliderDown(true);
        slider->setSliderPosition(2);
        EXPECT_NEAR(s.setting(c), 2, 1e-5) << "the drag itself changes the setting";
        ASSERT_TRUE(waitForJob([&] { return app.gate->waitingAt(Kind::Render); }));
        for (int position = 3; position <= 8; ++position)
            slider->setSliderPosition(position);
        EXPECT_EQ(app.jobs(Kind::Render), 2) << "one render runs; the others wait as one request";
        app.gate->hold(Kind::Render, false);
        EXPECT_TRUE(waitUntil([&] {
            return app.jobs(Kind::Render) == 3 && !c.session().scheduler().locked()
                   && !c.session().scheduler().renderSignal();
        }));
        slider->setSliderDown(false);
        app.settle();
        EXPECT_EQ(app.jobs(Kind::Render), 3);
        EXPECT_EQ(app.jobs(Kind::Cache), 1);
        EXPECT_NEAR(s.setting(c), 8, 1e-5);
    }
}

// Frame, colour and background changes wait for the job and then show.
TEST(Scheduler, DisplayChangesDuringAJobShowAtItsCompletion)
{
    App app;
    Controller& c = app.controller;
    ASSERT_TRUE(c.openImageData(solid(40, 30, Qt::white)));
    app.settle();
    app.gate->hold(Kind::Render, true);
    c.didChangeBrightness(app.ui.actionLighter);
    ASSERT_TRUE(waitForJob([&] { return app.gate->waitingAt(Kind::Render); }));
    const qint64 before = app.viewer.sourceImage().cacheKey();
    c.didChangeFrame(app.ui.actionFrameNone);
    c.didChangeBackground(app.ui.actionTransparent);
    c.enableColor(app.ui.actionColor);
    EXPECT_EQ(app.viewer.sourceImage().cacheKey(), before) << "the drawing stays as it was while the job runs";
    app.gate->hold(Kind::Render, false);
    app.tick();
    EXPECT_EQ(c.session().scheduler().jobsStarted(Kind::Render), 2);

    // No frame, colour drawing, white made transparent (premultiplied, as
    // shown: the white paper is fully transparent).
    cv::Mat expected(c.core().colorSketchRaster().size(), CV_8UC4);
    whiteToTransparent(c.core().colorSketchRaster(), expected);
    cv::cvtColor(expected, expected, cv::COLOR_RGBA2mRGBA);
    const QImage shown = app.viewer.sourceImage();
    ASSERT_EQ(shown.size(), QSize(40, 30));
    EXPECT_EQ(cv::norm(matFromImage(shown), expected, cv::NORM_INF), 0);
}

TEST(Display, ColourRedrawsTheFrameAndTheBackgroundKeepsIt)
{
    App app;
    Controller& c = app.controller;
    ASSERT_TRUE(c.openImageData(solid(48, 32)));
    app.settle();
    const auto framed = [&] { return c.core().framedRaster().clone(); };

    c.enableColor(app.ui.actionColor);
    cv::Mat colourFrame = framed();
    EXPECT_TRUE(c.color());
    c.didChangeBackground(app.ui.actionTransparent); // level 1: the same random frame
    EXPECT_EQ(cv::norm(framed(), colourFrame, cv::NORM_INF), 0);
    const QImage transparent = app.viewer.sourceImage();
    EXPECT_LT(qAlpha(transparent.pixel(0, 0)) + qAlpha(transparent.pixel(47, 31)), 510)
        << "white paper at the corners became transparent";
    c.didChangeBackground(app.ui.actionTransparent);
    EXPECT_EQ(qAlpha(app.viewer.sourceImage().pixel(0, 0)), 255);

    // Colour off: the grey drawing goes into a frame at once, without a render.
    c.setFrameType(0);
    c.enableColor(app.ui.actionColor);
    EXPECT_EQ(cv::norm(framed(), c.core().sketchRaster(), cv::NORM_INF), 0);
    EXPECT_EQ(c.session().scheduler().jobsStarted(Kind::Render), 1);
}

// A job that fails ends like any other and says why; the next request retries.
TEST(Failures, AFailedJobClearsTheLockShowsWhyAndLeavesNothingHalfBuilt)
{
    struct Case {
        const char* name;
        Kind kind;
        std::function<void()> thrower;
        bool missingResources;
        const char* reason;
    } cases[] = {
        {"library error in the cache job", Kind::Cache, [] { CV_Error(cv::Error::StsNoMem, "mocked out of space"); },
         false, "mocked out of space"},
        {"allocation in the cache job", Kind::Cache, [] { throw std::bad_alloc(); }, false, "not enough memory"},
        {"library error in the render job", Kind::Render, [] { CV_Error(cv::Error::StsBadArg, "mocked bad size"); },
         false, "mocked bad size"},
        {"allocation in the render job", Kind::Render, [] { throw std::bad_alloc(); }, false, "not enough memory"},
        {"missing textures", Kind::Cache, {}, true, "could not be loaded"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        App app;
        Controller& c = app.controller;
        std::optional<QTemporaryDir> empty;
        if (k.missingResources) {
            empty.emplace();
            setenv("STRAKEL_RESOURCES", empty->path().toLocal8Bit().constData(), 1);
        }
        app.gate->failWith(k.kind, k.thrower);
        ASSERT_TRUE(c.openImageData(solid(30, 20)));
        app.settle();

        EXPECT_FALSE(c.session().scheduler().locked() || c.session().scheduler().cacheSignal()
                     || c.session().scheduler().renderSignal());
        EXPECT_FALSE(app.showsProgress()) << "no endless progress animation";
        EXPECT_TRUE(app.ui.messageView->isVisibleTo(app.ui.resultArea));
        EXPECT_TRUE(app.ui.messageView->text().contains(k.reason)) << app.ui.messageView->text().toStdString();
        EXPECT_TRUE(c.lastMessage().contains(k.reason));
        EXPECT_FALSE(c.core().hasBuffers());
        EXPECT_EQ(c.core().pencil(), nullptr);
        EXPECT_TRUE(app.viewer.sourceImage().isNull());
        EXPECT_FALSE(app.ui.actionSave->isEnabled());

        // Once the cause is gone, the next change draws the photo.
        app.gate->failWith(k.kind, {});
        if (k.missingResources)
            setenv("STRAKEL_RESOURCES", app.resources->dir().c_str(), 1);
        c.didChangeBrightness(app.ui.actionLighter);
        app.settle();
        EXPECT_EQ(app.viewer.sourceImage().size(), QSize(30, 20));
        EXPECT_FALSE(app.ui.messageView->isVisibleTo(app.ui.resultArea));
        EXPECT_TRUE(c.lastMessage().isEmpty());
    }
}

// After a failed render the rasters are gone; any change of a drawing
// setting, not only brightness and size, draws the photo again.
TEST(Failures, EveryChangeOfADrawingSettingTriesAgain)
{
    const struct {
        const char* name;
        std::function<void(App&)> change;
    } changes[] = {
        {"lighter", [](App& app) { app.ui.actionLighter->trigger(); }},
        {"brightness slider", [](App& app) { app.ui.brightnessSlider->setValue(3); }},
        {"size", [](App& app) { app.ui.sizeSlider->setValue(9); }},
        {"frame", [](App& app) { app.ui.actionFrameNone->trigger(); }},
        {"colour", [](App& app) { app.ui.colorCheck->toggle(); }},
        {"background", [](App& app) { app.ui.actionTransparent->trigger(); }},
        {"outlines", [](App& app) { app.ui.menuOutlines->actions().first()->trigger(); }},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.name);
        App app;
        app.gate->failWith(Kind::Render, [] { throw std::bad_alloc(); });
        ASSERT_TRUE(app.controller.openImageData(solid(30, 20)));
        app.settle();
        ASSERT_TRUE(app.ui.messageView->isVisibleTo(app.ui.resultArea));
        ASSERT_FALSE(app.controller.core().hasBuffers());

        app.gate->failWith(Kind::Render, {});
        change.change(app);
        app.settle();
        EXPECT_FALSE(app.viewer.sourceImage().isNull());
        EXPECT_FALSE(app.ui.messageView->isVisibleTo(app.ui.resultArea));
    }
}

// ------------------------------------------------------------- viewer commands

TEST(Viewer, ToolModesZoomStepsAndTheSelectionTool)
{
    App app;
    Controller& c = app.controller;
    ASSERT_TRUE(c.openImageData(solid(200, 150)));
    app.settle();

    QObject item;
    auto send = [&](void (Controller::*action)(QObject*), int tag) {
        item.setProperty("tag", tag);
        (c.*action)(&item);
    };
    // The selection tool is one command: chosen by its tool index, it is
    // what enableSelect and the select segment show.
    send(&Controller::switchToolMode, 1);
    EXPECT_EQ(app.viewer.currentToolMode(), Tool::Select);
    EXPECT_TRUE(c.tools().enableSelect());
    EXPECT_TRUE(app.ui.selectSeg->isChecked());
    send(&Controller::switchToolMode, 5);
    EXPECT_EQ(app.viewer.currentToolMode(), Tool::MaskBrush);
    EXPECT_FALSE(c.tools().enableSelect());
    EXPECT_TRUE(app.ui.actionToolMaskBrush->isChecked()) << "the menu and the rail show the tool";
    EXPECT_FALSE(app.ui.selectSeg->isChecked());
    send(&Controller::switchToolMode, 9);
    EXPECT_EQ(app.viewer.currentToolMode(), Tool::MaskBrush);

    c.enableSelectTool(app.ui.toolSelect);
    EXPECT_TRUE(c.tools().enableSelect());
    EXPECT_TRUE(app.ui.selectSeg->isChecked());
    EXPECT_EQ(app.viewer.currentToolMode(), Tool::Select);
    EXPECT_TRUE(app.ui.actionToolSelect->isChecked());
    // A job start goes back to the move tool.
    c.didChangeBrightness(app.ui.actionLighter);
    EXPECT_FALSE(c.tools().enableSelect());
    EXPECT_FALSE(app.ui.selectSeg->isChecked());
    EXPECT_EQ(app.viewer.currentToolMode(), Tool::Move);
    app.settle();

    send(&Controller::doZoom, 2);
    EXPECT_DOUBLE_EQ(app.viewer.zoomFactor(), 1.0);
    send(&Controller::doZoom, 0);
    EXPECT_NEAR(app.viewer.zoomFactor(), 0.7071068, 1e-9);
    send(&Controller::doZoom, 1);
    EXPECT_NEAR(app.viewer.zoomFactor(), 0.7071068 * 1.414214, 1e-9);
    send(&Controller::doZoom, 4);
    EXPECT_NEAR(app.viewer.zoomFactor(), 0.7071068 * 1.414214, 1e-9);
    c.doRotate(nullptr);
    EXPECT_EQ(app.viewer.image().size(), QSize(150, 200));
    app.ui.actionCopy->trigger();
    EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(150, 200)) << "Copy takes what the viewer shows";
    app.viewer.setSelection(QRect(10, 20, 30, 40));
    app.ui.actionCopy->trigger();
    EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(30, 40)) << "a selection is what the user meant";
    app.viewer.setSelection(QRect());
    app.ui.actionCopy->trigger();
    EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(150, 200));
}

TEST(Display, AResultLargerThanTheViewIsFittedAndASmallOneKeepsTheZoom)
{
    App app;
    Controller& c = app.controller;
    ASSERT_TRUE(c.openImageData(solid(2000, 1500)));
    app.settle();
    EXPECT_EQ(app.viewer.sourceImage().size(), QSize(1024, 767));
    EXPECT_LT(app.viewer.zoomFactor(), 1.0);

    ASSERT_TRUE(c.openImageData(solid(50, 40)));
    app.viewer.setZoomFactor(2.0);
    c.didChangeFrame(app.ui.actionFrameFixed);
    EXPECT_DOUBLE_EQ(app.viewer.zoomFactor(), 2.0);
}

// The fit rule compares the drawing with what the viewer itself can show,
// not with the result view around it, which also holds the foot bar.
TEST(Display, ADrawingLargerThanTheViewerIsFittedEvenWhenTheResultViewIsLarger)
{
    App app;
    Controller& c = app.controller;
    ASSERT_TRUE(c.openImageData(solid(40, 30)));
    app.settle();
    const QSize viewer = app.viewer.contentsRect().size();
    const QSize resultView = app.ui.resultView->size();
    ASSERT_GT(resultView.height(), viewer.height() + 4);
    const QSize drawing(viewer.width() - 10, (viewer.height() + resultView.height()) / 2);
    ASSERT_LE(std::max(drawing.width(), drawing.height()), 1024);

    app.viewer.setZoomFactor(1.0);
    ASSERT_TRUE(c.openImageData(solid(drawing.width(), drawing.height())));
    app.settle();
    ASSERT_EQ(app.viewer.sourceImage().size(), drawing);
    EXPECT_LT(app.viewer.zoomFactor(), 1.0) << "fitted, not shown at 100 % with scroll bars";
}

// A zoom the user chose stays while the drawing's settings change (it used
// to jump back to fit with every new drawing); a window made smaller keeps a
// new photo's drawing whole, and larger again brings it back to 100 %, never
// beyond; the next photo starts whole again.
TEST(Display, TheUsersZoomSurvivesSettingsAndANewPhotoStaysWholeInAShrinkingWindow)
{
    App app;
    Controller& c = app.controller;
    ASSERT_TRUE(c.openImageData(solid(2000, 1500)));
    app.settle();
    ASSERT_LT(app.viewer.zoomFactor(), 1.0);
    c.doZoom(app.ui.actionZoomIn);
    const double chosen = app.viewer.zoomFactor();
    ASSERT_FALSE(app.viewer.viewportModel().fitMode());
    c.didChangeBrightness(app.ui.actionLighter);
    app.settle();
    c.didChangeFrame(app.ui.actionFrameFixed);
    app.settle();
    EXPECT_DOUBLE_EQ(app.viewer.zoomFactor(), chosen);

    // A photo that fits the viewer at 100 % now, but not in a narrower window.
    const QSize fits(app.viewer.contentsRect().width() - 20, app.viewer.contentsRect().height() / 2);
    ASSERT_TRUE(c.openImageData(solid(fits.width(), fits.height())));
    app.settle();
    ASSERT_EQ(app.viewer.sourceImage().size(), fits);
    EXPECT_DOUBLE_EQ(app.viewer.zoomFactor(), 1.0) << "the previous photo's zoom does not carry over";
    const QLabel* zoomLabel = app.window.findChild<QLabel*>(QStringLiteral("zoomLabel"));
    ASSERT_TRUE(zoomLabel);
    EXPECT_EQ(zoomLabel->text(), "100 %");
    app.window.resize(520, 560);
    app.settle();
    ASSERT_LT(app.viewer.viewport()->width(), fits.width());
    EXPECT_LT(app.viewer.zoomFactor(), 1.0);
    EXPECT_NEAR(app.viewer.zoomFactor(), app.viewer.viewportModel().fitZoom(), 1e-9);
    EXPECT_TRUE(zoomLabel->text().endsWith("fit")) << zoomLabel->text().toStdString();
    app.window.resize(1000, 760);
    app.settle();
    EXPECT_DOUBLE_EQ(app.viewer.zoomFactor(), 1.0);
}

// ---------------------------------------------------------------- intake

TEST(Intake, DropsPasteAndRefusedFiles)
{
    App app;
    Controller& c = app.controller;
    QTemporaryDir dir;
    const QString photo = dir.filePath("beach.jpg");
    ASSERT_TRUE(QImageWriter(photo, "jpeg").write(solid(64, 40)));
    const QString notes = wordsFile(dir, "notes.png");

    QMimeData file;
    file.setUrls({QUrl::fromLocalFile(photo)});
    EXPECT_TRUE(c.draggingEntered(&file));
    EXPECT_TRUE(c.performDragOperation(&file));
    EXPECT_EQ(app.window.windowFilePath(), photo);
    EXPECT_EQ(c.core().imageUTType(), "jpeg");
    app.settle();

    QMimeData bad;
    bad.setUrls({QUrl::fromLocalFile(notes)});
    EXPECT_FALSE(c.performDragOperation(&bad));
    EXPECT_TRUE(c.lastMessage().contains("notes.png")) << c.lastMessage().toStdString();
    EXPECT_EQ(app.window.windowFilePath(), photo);
    EXPECT_EQ(app.viewer.sourceImage().size(), QSize(64, 40)) << "the result stays";

    QMimeData remote;
    remote.setUrls({QUrl("https://example.org/a.jpg")});
    EXPECT_FALSE(c.performDragOperation(&remote));
    QMimeData nothing;
    nothing.setText("words");
    EXPECT_FALSE(c.performDragOperation(&nothing));

    QMimeData data;
    data.setImageData(solid(33, 22));
    EXPECT_TRUE(c.performDragOperation(&data));
    EXPECT_EQ(app.window.windowFilePath(), "Untitled");
    EXPECT_TRUE(c.core().imageProperties().isEmpty());
    EXPECT_EQ(c.core().imageUTType(), "jpeg") << "the last file's type stays";

    QApplication::clipboard()->setImage(solid(21, 12));
    c.pasteImage();
    EXPECT_EQ(c.sizeLabel(), "21x12");
    QApplication::clipboard()->setText("no picture");
    c.pasteImage();
    EXPECT_FALSE(c.lastMessage().isEmpty());
    app.settle();
    EXPECT_EQ(app.viewer.sourceImage().size(), QSize(21, 12));
}

// The title shows the photo's name as people read it: bytes that are not
// UTF-8 and control characters as U+FFFD, the file still opened by its bytes.
TEST(Intake, TheTitleShowsAnyNameWithReplacementCharacters)
{
    App app;
    QTemporaryDir dir;
    const struct Case {
        QByteArray name;
        QString title;
    } cases[] = {
        {"beach.png", "beach.png"},
        {"d\xc3\xa9j\xc3\xa0.png", QString::fromUtf8("d\xc3\xa9j\xc3\xa0.png")},
        {"lat1\xe9.png", QString::fromUtf8("lat1\xef\xbf\xbd.png")},
        {"bell\x07\x1b[0m.png", QString::fromUtf8("bell\xef\xbf\xbd\xef\xbf\xbd[0m.png")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toHex().toStdString());
        const QString plain = dir.filePath("plain.png");
        ASSERT_TRUE(QImageWriter(plain, "png").write(solid(20, 10)));
        const QByteArray bytes = QFile::encodeName(dir.path()) + '/' + c.name;
        ASSERT_EQ(::rename(QFile::encodeName(plain).constData(), bytes.constData()), 0);
        ASSERT_TRUE(app.controller.openImageURL(pathFromNative(bytes)));
        EXPECT_EQ(app.window.windowTitle().toStdString(), c.title.toStdString());
        EXPECT_EQ(nativePath(app.window.windowFilePath()), bytes);
    }
    ASSERT_TRUE(app.controller.openImageData(solid(20, 10)));
    EXPECT_EQ(app.window.windowTitle().toStdString(), "Untitled");
}

TEST(Intake, ClickingTheGuideAsksForAPhoto)
{
    App app;
    QWidget* guide = app.window.findChild<QWidget*>("guideView");
    ASSERT_NE(guide, nullptr);
    QMouseEvent click(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(guide, &click);
    auto* dialog = app.window.findChild<QFileDialog*>();
    ASSERT_NE(dialog, nullptr);
    dialog->reject();
}

TEST(Intake, TheOpenDialogIsWindowModalAndOpensTheChosenFile)
{
    App app;
    QTemporaryDir dir;
    const QString photo = dir.filePath("dunes.tif");
    ASSERT_TRUE(QImageWriter(photo, "tiff").write(solid(30, 30)));
    app.controller.openImage();
    auto* dialog = app.window.findChild<QFileDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
    const QString filter = dialog->nameFilters().join(' ');
    for (const char* pattern : {"*.tiff", "*.tif", "*.TIFF", "*.TIF", "*.jpg", "*.jpeg", "*.JPG", "*.JPEG", "*.gif",
                                "*.GIF", "*.png", "*.PNG", "*.webp", "*.bmp"})
        EXPECT_TRUE(filter.contains(QLatin1String(pattern) + ' ') || filter.contains(QLatin1String(pattern) + ')'))
            << pattern;
    emit dialog->fileSelected(photo);
    EXPECT_EQ(app.window.windowFilePath(), photo);
    EXPECT_EQ(app.controller.sizeLabel(), "30x30");
    dialog->reject();
}

// ------------------------------------------------------------------ life cycle

TEST(LifeCycle, LaunchStartsTheTimerAndTerminationStopsIt)
{
    App app;
    int launched = 0;
    QObject::connect(&app.controller, &Controller::didFinishLaunching, [&] { ++launched; });
    app.controller.applicationDidFinishLaunching();
    EXPECT_TRUE(app.window.acceptDrops());
    ASSERT_NE(app.controller.session().fallbackTimer(), nullptr);
    EXPECT_TRUE(app.controller.session().fallbackTimer()->isActive());
    EXPECT_EQ(app.controller.session().fallbackTimer()->interval(), 500);
    EXPECT_FALSE(app.controller.session().fallbackTimer()->isSingleShot());
    EXPECT_EQ(launched, 1);
    EXPECT_TRUE(Controller::applicationShouldTerminateAfterLastWindowClosed());

    // The timer alone carries a photo to its drawing.
    ASSERT_TRUE(app.controller.openImageData(solid(20, 20)));
    for (int i = 0; i < 400000 && app.viewer.sourceImage().isNull(); ++i) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    EXPECT_EQ(app.viewer.sourceImage().size(), QSize(20, 20));

    app.controller.applicationWillTerminate();
    EXPECT_EQ(app.controller.session().fallbackTimer(), nullptr);
}

TEST(LifeCycle, ClosingTheWindowQuits)
{
    App app;
    QTimer stuck; // only ends a run that would otherwise never return
    stuck.setSingleShot(true);
    QObject::connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(2); });
    stuck.start(60000);
    QTimer::singleShot(0, &app.window, [&] { app.window.close(); });
    EXPECT_EQ(QApplication::exec(), 0);
}

TEST(LifeCycle, TheWindowZoomAnswerUsesTheViewerAndTheWindow)
{
    App app;
    ASSERT_TRUE(app.controller.openImageData(solid(600, 500)));
    app.settle();
    app.viewer.setZoomFactor(2.0);
    const QSizeF content = app.viewer.viewportModel().canvasSize();
    const QSize shown = app.viewer.viewport()->size();
    const QRect frame = app.window.frameGeometry();
    const QRectF answer = app.controller.tools().zoomedWindowFrame(&app.window, QRectF(0, 0, 10, 10));
    EXPECT_EQ(answer.topLeft(), QPointF(frame.topLeft()));
    EXPECT_EQ(answer.width(),
              std::max(app.window.minimumWidth(), int(content.width() - shown.width()) + frame.width()));
    QWidget other;
    EXPECT_EQ(app.controller.tools().zoomedWindowFrame(&other, QRectF(1, 2, 3, 4)), QRectF(1, 2, 3, 4));
}

// Hundreds of random commands while jobs run: the protocol never wedges, and
// at rest the viewer shows a drawing of the current photo at its size.
TEST(Stress, RandomCommandsInterleavedWithJobs)
{
    App app;
    Controller& c = app.controller;
    std::mt19937 random(20261215);
    QObject tagged;
    const QImage photos[] = {solid(90, 60), solid(45, 70, Qt::darkGreen), solid(1200, 700, Qt::gray)};
    QTemporaryDir dir;
    const QString text = wordsFile(dir, "words.jpg");
    for (int step = 0; step < 600; ++step) {
        switch (random() % 14) {
        case 0: c.openImageData(photos[random() % 3]); break;
        case 1: c.openImageURL(text); break;
        case 2: c.didChangeBrightness(random() % 2 ? app.ui.actionLighter : app.ui.actionDarker); break;
        case 3: c.setSizeTenths(int(random() % 15) + 1), c.didChangeSize(nullptr); break;
        case 4: c.didChangeFrame(random() % 3 == 0 ? app.ui.actionFrameNone : app.ui.actionFrameRandom); break;
        case 5: c.enableColor(app.ui.actionColor); break;
        case 6: c.didChangeBackground(app.ui.actionTransparent); break;
        case 7:
            tagged.setProperty("tag", int(random() % 5));
            c.doZoom(&tagged);
            break;
        case 8:
            tagged.setProperty("tag", int(random() % 7));
            c.switchToolMode(&tagged);
            break;
        case 9: c.enableSelectTool(nullptr); break;
        case 10: c.doRotate(nullptr); break;
        case 11: c.validateActions(); break;
        case 12: std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000)); break;
        default:
            c.session().runSchedulerPass();
            QApplication::processEvents();
            break;
        }
    }
    app.settle();
    EXPECT_FALSE(c.session().scheduler().locked() || c.session().scheduler().cacheSignal()
                 || c.session().scheduler().renderSignal() || c.session().scheduler().cacheRequest());
    if (!c.core().photo().isNull()) {
        // Turned as the rotations left it.
        EXPECT_EQ(app.viewer.sourceImage().size(), editGeometry(c.session().edits(), app.rasterSize()).outputSize);
        EXPECT_FALSE(app.showsProgress());
    }
}

// ------------------------------------------------------------ save and share

namespace {

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A share provider that records what it was handed and answers as told.
class RecordingService : public SharingService {
public:
    explicit RecordingService(ShareResult answer)
        : answer_(std::move(answer))
    {
    }
    QString title() const override { return "Recording"; }
    bool canPerformWithItems(const QList<QImage>&) const override { return true; }
    ShareResult performWithItems(const QList<QImage>& items) override
    {
        received.append(items);
        return answer_;
    }
    QList<QImage> received;

private:
    ShareResult answer_;
};

} // namespace

TEST(Saving, ThePanelProposesTheSourceAndWritesTheViewersImage)
{
    OwnSettings own;
    App app;
    Controller& c = app.controller;
    c.saveImage();
    EXPECT_EQ(c.exports().savePanel(), nullptr) << "nothing to save before a result";

    QTemporaryDir dir;
    const QString photo = dir.filePath("photo.jpg");
    ASSERT_TRUE(QImageWriter(photo, "jpeg").write(solid(64, 40)));
    ASSERT_TRUE(c.openImageURL(photo));
    app.settle();
    c.saveImage();
    ASSERT_NE(c.exports().savePanel(), nullptr);
    QFileDialog* dialog = c.exports().savePanel()->dialog();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    EXPECT_EQ(dialog->parentWidget(), &app.window);
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), "photo-drawing.jpg");
    EXPECT_EQ(c.exports().savePanel()->saveOptions()->imageUTType(), "jpeg");

    // Through the dialog: Save writes the viewer's image, named for the format.
    dialog->selectFile(dir.filePath("through-dialog"));
    static_cast<QDialog*>(dialog)->accept();
    const QString written = dir.filePath("through-dialog.jpg");
    EXPECT_EQ(QImageReader(written).format(), "jpeg");
    EXPECT_EQ(QImageReader(written).size(), QSize(64, 40));
    EXPECT_TRUE(c.lastMessage().isEmpty()) << c.lastMessage().toStdString();
    EXPECT_TRUE(c.lastNotice().contains("through-dialog.jpg")) << c.lastNotice().toStdString();

    // The dialog cancelled (any code but 1) writes nothing.
    const int writtenBefore = static_cast<int>(QDir(dir.path()).entryList(QDir::Files).size());
    c.exports().finishSaveDialog(0);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), writtenBefore);
    // Another format chosen in the options.
    ImageSaveOptions options(c.core().imageProperties(), c.core().imageUTType());
    options.setImageUTType("png");
    ASSERT_TRUE(c.exports().saveDrawingAs(dir.filePath("drawing.png"), options));
    EXPECT_EQ(QImageReader(dir.filePath("drawing.png")).format(), "png");
    EXPECT_EQ(QImage(dir.filePath("drawing.png")).size(), app.viewer.image().size());

    // A pasted image has no name; the last save's format is on offer, in
    // the folder of the last save. A transparent background would be lost
    // in JPEG, and the dialog says so.
    QApplication::clipboard()->setImage(solid(21, 12));
    c.pasteImage();
    app.settle();
    c.setTransparent(true);
    c.saveImage();
    ASSERT_NE(c.exports().savePanel(), nullptr);
    EXPECT_NE(c.exports().savePanel()->dialog(), dialog) << "every Save gets a fresh panel";
    name = c.exports().savePanel()->dialog()->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), "drawing.png");
    EXPECT_EQ(c.exports().savePanel()->saveOptions()->imageUTType(), "png");
    EXPECT_EQ(QDir(c.exports().savePanel()->dialog()->directory()).canonicalPath(), QDir(dir.path()).canonicalPath());
    auto* note = c.exports().savePanel()->dialog()->findChild<QLabel*>("transparencyNote");
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isHidden()) << "PNG keeps the transparency";
    c.exports().savePanel()->saveOptions()->setImageUTType("jpeg");
    EXPECT_FALSE(note->isHidden());
    c.exports().savePanel()->dialog()->reject();
}

// A destination that takes no more bytes, as a full disk (file modes would
// not stop root): the file that was there stays as it was and the user is
// told why. Stored without compression, the drawing is more than the file
// layer buffers, so the refusal comes at the first write.
TEST(Saving, AFailedSaveKeepsTheExistingFileAndSaysWhy)
{
    App app;
    Controller& c = app.controller;
    ASSERT_TRUE(c.openImageData(solid(600, 400)));
    app.settle();
    QTemporaryDir dir;
    const QString target = dir.filePath("drawing.png");
    ASSERT_TRUE(QImageWriter(target, "png").write(solid(5, 5, Qt::red)));
    const QByteArray before = fileBytes(target);
    QStringList raised;
    QObject listener;
    QObject::connect(&c, &Controller::messageRaised, &listener, [&](const QString& text) { raised << text; });

    ImageSaveOptions options(ImageProperties(), "png");
    options.setPngCompressionLevel(0);
    Status result;
    {
        const strakel::test::FileSizeLimit full(4096);
        result = c.exports().saveDrawingAs(target, options);
    }
    EXPECT_FALSE(result);
    EXPECT_EQ(fileBytes(target), before);
    ASSERT_EQ(raised.size(), 1);
    EXPECT_TRUE(raised.front().contains("drawing.png") && raised.front().contains(result.message()))
        << raised.front().toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"drawing.png"}) << "no partial file is left";

    // A job that emptied the viewer while the dialog was open: reported too.
    app.viewer.setImage(QImage());
    EXPECT_FALSE(c.exports().saveDrawingAs(target, options));
    EXPECT_EQ(raised.size(), 2);
    EXPECT_EQ(fileBytes(target), before);
}

TEST(Sharing, ItemsFollowTheImageAndTheProviders)
{
    App app;
    Controller& c = app.controller;
    SharingServiceRegistry& registry = c.exports().sharingServiceRegistry();
    for (int position = 0; position < kSharePositionCount; ++position)
        registry.setLookup(static_cast<ShareServiceName>(position), {});
    const ShareResult saved{Status::noted("A copy was saved as /pictures/Drawing.png."), "/pictures/Drawing.png"};
    auto pictures = std::make_shared<RecordingService>(saved);
    registry.setLookup(ShareServiceName::AddToPictures, [pictures] { return pictures; });
    QAction* beyond = menuItem("doShare:", 7, app.ui.shareMenu);
    app.ui.shareMenu->addAction(beyond);

    // Six items, in their positions, with the providers' labels.
    QList<QAction*> items;
    for (QAction* action : app.ui.shareMenu->actions()) {
        if (action != beyond)
            items << action;
    }
    ASSERT_EQ(items.size(), kSharePositionCount);
    for (int position = 0; position < kSharePositionCount; ++position) {
        EXPECT_EQ(items[position]->property("tag").toInt(), position);
        EXPECT_EQ(items[position]->text(), SharingServiceRegistry::label(static_cast<ShareServiceName>(position)));
    }

    c.validateActions();
    EXPECT_FALSE(app.ui.actionShare4->isEnabled()) << "no image yet";
    EXPECT_TRUE(beyond->isEnabled());
    EXPECT_FALSE(app.ui.toolShare->isEnabled());

    ASSERT_TRUE(c.openImageData(solid(70, 50)));
    app.settle();
    EXPECT_TRUE(app.ui.actionShare4->isEnabled());
    EXPECT_FALSE(app.ui.actionShare1->isEnabled()) << "an empty position";
    EXPECT_TRUE(app.ui.toolShare->isEnabled());

    app.ui.actionShare4->trigger();
    ASSERT_EQ(pictures->received.size(), 1);
    EXPECT_EQ(pictures->received.front().size(), QSize(70, 50));
    EXPECT_EQ(c.lastNotice(), saved.status.message());
    EXPECT_TRUE(c.lastMessage().isEmpty());

    beyond->trigger();
    app.ui.actionShare1->trigger();
    EXPECT_EQ(pictures->received.size(), 1) << "tag 7 and an empty position do nothing";
    EXPECT_TRUE(c.lastMessage().isEmpty());

    // A provider that fails says why; one that disappears disables its item.
    const ShareResult refused{Status::failure("The composer did not start."), {}};
    auto mail = std::make_shared<RecordingService>(refused);
    registry.setLookup(ShareServiceName::ComposeEmail, [mail] { return mail; });
    c.validateActions();
    ASSERT_TRUE(app.ui.actionShare2->isEnabled());
    app.ui.actionShare2->trigger();
    EXPECT_TRUE(c.lastMessage().contains(refused.status.message())) << c.lastMessage().toStdString();
    registry.setLookup(ShareServiceName::AddToPictures, {});
    c.validateActions();
    EXPECT_FALSE(app.ui.actionShare4->isEnabled());
}

// The machine's own Pictures provider: the copy lands in the user's Pictures
// folder and the user is told where.
TEST(Sharing, PicturesCopyGoesToTheUsersFolder)
{
    App app;
    Controller& c = app.controller;
    const QString folder = strakel::test::ownHome().filePath("Pictures");
    ASSERT_TRUE(QDir().mkpath(folder));
    QTemporaryDir photos;
    const QString photo = photos.filePath("harbour.jpg");
    ASSERT_TRUE(QImageWriter(photo, "jpeg").write(solid(40, 30)));
    ASSERT_TRUE(c.openImageURL(photo));
    app.settle();
    EXPECT_TRUE(app.ui.actionShare4->isEnabled());
    app.ui.actionShare4->trigger();
    app.ui.actionShare4->trigger();
    // Named after the photo, as a saved drawing is; a second copy is numbered.
    const QStringList copies = QDir(folder).entryList({"*.png"}, QDir::Files, QDir::Name);
    ASSERT_EQ(copies, (QStringList{"harbour-drawing-2.png", "harbour-drawing.png"}));
    EXPECT_EQ(QImage(folder + "/" + copies.back()).size(), QSize(40, 30));
    EXPECT_TRUE(c.lastNotice().contains(copies.front())) << c.lastNotice().toStdString();
    QDir(folder).removeRecursively();

    // A position nothing serves on this desktop is greyed out and says why.
    app.ui.shareMenu->popup(QPoint(0, 0));
    int greyed = 0;
    for (QAction* item : app.ui.shareMenu->actions()) {
        if (item->isEnabled())
            continue;
        ++greyed;
        EXPECT_TRUE(item->toolTip().endsWith('.'))
            << item->text().toStdString() << ": " << item->toolTip().toStdString();
    }
    EXPECT_GE(greyed, 1) << "the social and nearby positions have nobody here";
    app.ui.shareMenu->hide();
}

TEST(Sharing, TheMenuOpensUnderTheSendersRightPart)
{
    App app;
    QMenu& menu = *app.ui.shareMenu;
    auto* button = new QToolButton(app.ui.resultArea);
    button->setGeometry(0, 0, 80, 30);
    button->show();
    EXPECT_EQ(app.controller.popupShareMenu(button), button->mapToGlobal(QPoint(30, 30)));
    EXPECT_TRUE(menu.isVisible());
    menu.hide();

    // The toolbar's Share item anchors at its button; a menu item, at the window's content.
    QWidget* toolButton = app.ui.mainToolBar->widgetForAction(app.ui.toolShare);
    ASSERT_NE(toolButton, nullptr);
    EXPECT_EQ(app.controller.popupShareMenu(app.ui.toolShare),
              toolButton->mapToGlobal(QPoint(toolButton->width() - 50, toolButton->height())));
    menu.hide();
    QWidget* content = app.window.centralWidget();
    EXPECT_EQ(app.controller.popupShareMenu(nullptr),
              content->mapToGlobal(QPoint(content->width() - 50, content->height())));
    menu.hide();
}

TEST(Website, OpensTheProductPageOrSaysWhyNot)
{
    App app;
    Controller& c = app.controller;
    QList<QUrl> opened;
    bool opens = true;
    c.exports().setUrlOpener([&](const QUrl& url) {
        opened << url;
        return opens;
    });
    c.exports().setWebsite(QUrl("https://strakel.example/"));
    app.ui.actionWebsite->trigger();
    EXPECT_EQ(opened, QList<QUrl>{QUrl("https://strakel.example/")});
    EXPECT_TRUE(c.lastMessage().isEmpty());
    EXPECT_TRUE(c.lastNotice().contains("https://strakel.example/")) << "the status bar says where it went";

    opens = false;
    c.openWebsite();
    EXPECT_FALSE(c.lastMessage().isEmpty()) << "a browser that fails is reported";
    c.exports().setWebsite(QUrl());
    c.openWebsite();
    EXPECT_EQ(opened.size(), 2) << "no address, nothing opened";
    EXPECT_FALSE(c.lastMessage().isEmpty());
}

// No browser on the machine: the desktop's opener starts and then fails, or
// there is no opener at all. The window says so and names the address.
TEST(Website, WithNoBrowserTheWindowNamesTheAddress)
{
    struct Variable {
        const char* name;
        bool set;
        QByteArray value;
    };
    std::vector<Variable> saved;
    for (const char* name : {"PATH", "BROWSER", "DEFAULT_BROWSER"})
        saved.push_back({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
    QTemporaryDir bin;
    qputenv("PATH", bin.path().toLocal8Bit());
    qunsetenv("BROWSER");
    qunsetenv("DEFAULT_BROWSER");

    QFile opener(bin.filePath("xdg-open"));
    ASSERT_TRUE(opener.open(QIODevice::WriteOnly));
    opener.write("#!/bin/sh\nexit 3\n"); // what it does when it finds no browser
    opener.close();
    ASSERT_TRUE(opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    for (const bool helper : {true, false}) {
        SCOPED_TRACE(helper ? "the opener fails after it started" : "no opener");
        if (!helper) {
            ASSERT_TRUE(opener.remove());
        }
        App app;
        Controller& c = app.controller;
        c.exports().setWebsite(QUrl("https://strakel.example/guide"));
        app.ui.actionWebsite->trigger();
        ASSERT_TRUE(strakel::test::waitUntil([&] { return !c.lastMessage().isEmpty(); }, 10000));
        EXPECT_TRUE(c.lastMessage().contains("https://strakel.example/guide")) << c.lastMessage().toStdString();
        QMessageBox* box = nullptr;
        ASSERT_TRUE(strakel::test::waitUntil([&] {
            for (QMessageBox* shown : app.window.findChildren<QMessageBox*>())
                if (shown->isVisible() && shown->text().contains("https://strakel.example/guide"))
                    box = shown;
            return box != nullptr;
        }));
        EXPECT_TRUE(box->textInteractionFlags() & Qt::TextSelectableByMouse) << "the address can be copied";
        box->close();
    }
    for (const Variable& variable : saved) {
        if (variable.set)
            qputenv(variable.name, variable.value);
        else
            qunsetenv(variable.name);
    }
}

// ------------------------------------------------ remembered and desktop commands

namespace {

// A settings store of the test's own, away from the other tests'.
void sendKey(QWidget* to, QEvent::Type type, int key)
{
    QKeyEvent event(type, key, Qt::NoModifier);
    QApplication::sendEvent(to, &event);
}

} // namespace

TEST(Remembered, SettingsComeBackAfterTheDefaultsAndResetPutsThemBack)
{
    OwnSettings own;
    {
        AppSettings stored;
        stored.store().setValue("Drawing/brightness", "0.4");
        stored.store().setValue("Drawing/size", "huge"); // damaged: its default
        stored.store().setValue("Drawing/frame", "1");
        stored.store().setValue("Drawing/transparent", "1");
        stored.store().setValue("Drawing/outline", "40");
    }
    App app;
    Controller& c = app.controller;
    SessionMemory memory(&app.window, &c);
    EXPECT_DOUBLE_EQ(c.brightness(), 0.4);
    EXPECT_FLOAT_EQ(c.core().sketchPara().adj_brightness, 0.4f);
    EXPECT_EQ(c.sizeTenths(), DrawingSettings::kDefaultSizeTenths);
    EXPECT_EQ(c.frameType(), 1);
    EXPECT_TRUE(c.transparent());
    EXPECT_EQ(app.ui.brightnessSlider->value(), 6) << "the controls show them";
    EXPECT_TRUE(app.ui.transparentCheck->isChecked());
    EXPECT_EQ(c.outline(), 40);
    EXPECT_EQ(app.ui.outlineSlider->value(), 40);

    app.ui.colorCheck->click();
    memory.save();
    EXPECT_EQ(AppSettings().store().value("Drawing/color").toDouble(), 1.0);

    // Reset with a photo: one rebuild for the size, the display for the rest.
    QTemporaryDir dir;
    const QString photo = dir.filePath("photo.png");
    ASSERT_TRUE(QImageWriter(photo).write(solid(64, 40)));
    c.setSizeTenths(5);
    ASSERT_TRUE(c.openImageURL(photo));
    app.settle();
    const int caches = app.jobs(Kind::Cache);
    app.window.desktopCommands()->resetAction()->trigger();
    app.settle();
    const DrawingSettings defaults;
    EXPECT_EQ(c.brightness(), defaults.brightness);
    EXPECT_EQ(c.sizeTenths(), defaults.sizeTenths);
    EXPECT_EQ(c.frameType(), defaults.frameType);
    EXPECT_EQ(c.color(), defaults.color);
    EXPECT_EQ(c.transparent(), defaults.transparent);
    EXPECT_EQ(c.outline(), defaults.outline);
    EXPECT_EQ(app.ui.outlineSlider->value(), defaults.outline);
    EXPECT_EQ(app.jobs(Kind::Cache), caches + 1);
    EXPECT_EQ(app.viewer.sourceImage().size(), app.rasterSize());

    // The window's place comes back too, and the last outline strength.
    app.window.resize(900, 700);
    app.ui.outlineSlider->setValue(30);
    app.settle();
    memory.save();
    App next;
    SessionMemory again(&next.window, &next.controller);
    EXPECT_EQ(next.window.size(), QSize(900, 700));
    EXPECT_EQ(next.controller.sizeTenths(), defaults.sizeTenths);
    EXPECT_EQ(next.controller.outline(), 30);
    EXPECT_EQ(next.ui.outlineSlider->value(), 30);
}

namespace {

// Triggers `action` and chooses `path` in the file dialog it opens.
void chooseInDialog(App& app, QAction* action, const QString& path)
{
    action->trigger();
    QFileDialog* dialog = nullptr;
    for (QFileDialog* d : app.window.findChildren<QFileDialog*>())
        dialog = d->isVisible() ? d : dialog;
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    emit dialog->fileSelected(path);
    dialog->reject();
}

} // namespace

// The drawing the window saves is the one strakel-render draws from the
// settings file the window saved with it, byte for byte: the photo's
// hatching variants and the random frame shown go into the file. A ramp
// through every tone level shows each level's variant.
TEST(Remembered, StrakelRenderDrawsTheWindowsDrawingFromItsSettingsFile)
{
    OwnSettings own;
    App app;
    Controller& c = app.controller;
    QTemporaryDir dir;
    QImage ramp(256, 40, QImage::Format_RGB32);
    for (int y = 0; y < ramp.height(); ++y)
        for (int x = 0; x < ramp.width(); ++x)
            ramp.setPixel(x, y, qRgb(x, (x + 3 * y) % 256, 255 - x));
    const QString photo = dir.filePath("ramp.png");
    ASSERT_TRUE(QImageWriter(photo).write(ramp));
    ASSERT_TRUE(c.openImageURL(photo));
    app.settle();

    auto menuSteps = [](int up, int down) {
        double brightness = 0;
        for (int i = 0; i < up; ++i)
            brightness = steppedBrightness(brightness, 0);
        for (int i = 0; i < down; ++i)
            brightness = steppedBrightness(brightness, 1);
        return brightness;
    };
    struct Case {
        int frameType;
        double brightness;
        bool color;
        const char* line; // in the settings file
    } cases[] = {
        {1, 0, false, "frame = fixed\n"},
        {2, menuSteps(3, 0), true, "brightness = 0.38\n"},
        {2, 0.2 + 0.2 + 0.2 - 0.2 - 0.2 - 0.2, false, "brightness = 0\n"}, // 5.551115123125783e-17 in the window
        {7, menuSteps(0, 2), false, "frame = corner fades\n"},
    };
    int n = 0;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.line);
        DrawingSettings settings = c.settings();
        settings.frameType = k.frameType;
        settings.brightness = k.brightness;
        settings.color = k.color;
        ASSERT_TRUE(c.applySettings(settings));
        app.settle();
        const QString file = dir.filePath(QStringLiteral("look%1.strakel-settings").arg(n));
        const QString saved = dir.filePath(QStringLiteral("window%1.png").arg(n));
        const QString drawn = dir.filePath(QStringLiteral("cli%1.png").arg(n++));
        chooseInDialog(app, app.window.desktopCommands()->saveSettingsAction(), file);
        ASSERT_TRUE(c.exports().saveDrawingAs(saved, ImageSaveOptions(ImageProperties(), "png")));

        QFile text(file);
        ASSERT_TRUE(text.open(QIODevice::ReadOnly));
        const QByteArray lines = text.readAll();
        EXPECT_TRUE(lines.contains(k.line)) << lines.toStdString();
        EXPECT_TRUE(lines.contains("\nseed = ")) << lines.toStdString();
        EXPECT_EQ(lines.contains("\nrandom frame = "), k.frameType == 2) << lines.toStdString();

        QProcess cli;
        cli.start(STRAKEL_RENDER, {"--settings", file, "-o", drawn, photo});
        ASSERT_TRUE(cli.waitForFinished(60000));
        ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
        const QImage window = QImage(saved).convertToFormat(QImage::Format_RGBA8888);
        ASSERT_FALSE(window.isNull());
        EXPECT_EQ(QImage(drawn).convertToFormat(QImage::Format_RGBA8888), window);
    }
}

// File ▸ Save and Load Drawing Settings: the file holds the settings, loading
// is one step of the history, and a file that cannot be used changes nothing.
TEST(Remembered, DrawingSettingsFilesAreSavedAndLoadedAsOneStep)
{
    OwnSettings own;
    App app;
    Controller& c = app.controller;
    QTemporaryDir dir;
    auto chooseFile = [&](QAction* action, const QString& path) { chooseInDialog(app, action, path); };
    DrawingSettings tuned;
    tuned.outline = 40;
    tuned.frameType = 5;
    tuned.color = true;
    ASSERT_TRUE(c.applySettings(tuned));
    const QString file = dir.filePath("mine.strakel-settings");
    chooseFile(app.window.desktopCommands()->saveSettingsAction(), file);
    EXPECT_EQ(readDrawingSettingsFile(file).settings, tuned);
    EXPECT_TRUE(c.lastNotice().contains("“mine.strakel-settings”")) << c.lastNotice().toStdString();
    EXPECT_EQ(c.appSettings().lastSettingsFolder(), dir.path());

    ASSERT_TRUE(c.applySettings(DrawingSettings{}));
    QAction* load = app.window.desktopCommands()->loadSettingsAction();
    chooseFile(load, file);
    EXPECT_EQ(c.settings(), tuned);
    EXPECT_EQ(app.ui.outlineSlider->value(), 40) << "the controls show them";
    EXPECT_EQ(c.edits().undoAction()->text().remove('&'), "Undo Load Drawing Settings");
    c.edits().undoAction()->trigger();
    EXPECT_EQ(c.settings(), DrawingSettings{});

    auto write = [&](const char* name, const QByteArray& text) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        return f.fileName();
    };
    chooseFile(load, write("bad.strakel-settings", "format = 1.0\noutline = 20\nsize = 99\n"));
    EXPECT_EQ(c.settings(), DrawingSettings{}) << "nothing of a damaged file is applied";
    EXPECT_TRUE(c.lastMessage().contains("“size” must be a whole number from 1 to 30"))
        << c.lastMessage().toStdString();
    chooseFile(load, write("later.strakel-settings", "format = 1.3\noutline = 20\nsparkle = 1\n"));
    EXPECT_EQ(c.settings().outline, 20);
    EXPECT_TRUE(c.lastNotice().contains("ignored: sparkle")) << c.lastNotice().toStdString();
}

TEST(Remembered, OpenRecentListsPhotosOpenedFromFiles)
{
    OwnSettings own;
    App app;
    DesktopCommands& desk = *app.window.desktopCommands();
    QTemporaryDir dir;
    const QString first = dir.filePath("first.png"), second = dir.filePath("second.png");
    ASSERT_TRUE(QImageWriter(first).write(solid(30, 20)));
    ASSERT_TRUE(QImageWriter(second).write(solid(30, 20)));
    ASSERT_TRUE(app.controller.openImageURL(first));
    ASSERT_TRUE(app.controller.openImageURL(second));
    ASSERT_TRUE(app.controller.openImageData(solid(10, 10))); // image data: not a recent file
    app.settle();
    EXPECT_EQ(AppSettings().lastOpenFolder(), QFileInfo(first).absolutePath());

    auto titles = [&] {
        desk.rebuildRecentMenu();
        QStringList seen;
        for (QAction* item : desk.recentMenu()->actions())
            seen << (item->isSeparator() ? QStringLiteral("-") : item->text() + (item->isEnabled() ? "" : " (off)"));
        return seen;
    };
    EXPECT_EQ(titles(), (QStringList{"&1 second.png", "&2 first.png", "-", "Clear Menu"}));
    QFile::remove(second);
    EXPECT_EQ(titles(), (QStringList{"&1 second.png (off)", "&2 first.png", "-", "Clear Menu"}));

    desk.recentMenu()->actions()[1]->trigger(); // first.png again
    app.settle();
    EXPECT_EQ(app.controller.core().representedFilename(), first);
    EXPECT_EQ(titles().first(), "&1 first.png");

    desk.clearRecentAction()->trigger();
    EXPECT_EQ(titles(), (QStringList{"-", "Clear Menu (off)"}));
}

TEST(Compare, ShowsThePhotoInTheDrawingsPlaceWithoutAJob)
{
    App app;
    DesktopCommands& desk = *app.window.desktopCommands();
    QAction* toggle = desk.compareAction();
    EXPECT_FALSE(toggle->isEnabled()) << "nothing to compare before a drawing";
    EXPECT_TRUE(app.ui.mainToolBar->actions().contains(toggle));

    const QColor red(220, 20, 20);
    ASSERT_TRUE(app.controller.openImageData(solid(120, 80, red)));
    app.settle();
    ASSERT_TRUE(toggle->isEnabled());
    app.viewer.setZoomFactor(3.0);
    app.viewer.rotateImageRight();
    app.viewer.viewportModel(); // settle geometry
    const double zoom = app.viewer.zoomFactor();
    const double rotation = app.viewer.rotationAngle();
    const QPointF scroll = app.viewer.viewportModel().scroll();
    const int caches = app.jobs(Kind::Cache), renders = app.jobs(Kind::Render);
    auto centre = [&] {
        const QImage shot = app.viewer.viewport()->grab().toImage();
        return shot.pixelColor(shot.width() / 2, shot.height() / 2);
    };
    const QColor drawing = centre();
    const auto far = [&](QColor a) { return std::abs(a.red() - red.red()) + std::abs(a.green() - red.green()) > 30; };
    ASSERT_TRUE(far(drawing)) << "the drawing must not look like the photo here: " << drawing.name().toStdString();

    toggle->trigger();
    EXPECT_TRUE(app.viewer.showsComparison());
    QColor shown = centre();
    EXPECT_NEAR(shown.red(), red.red(), 3);
    EXPECT_NEAR(shown.green(), red.green(), 3);
    EXPECT_EQ(app.viewer.zoomFactor(), zoom);
    EXPECT_EQ(app.viewer.rotationAngle(), rotation);
    EXPECT_EQ(app.viewer.viewportModel().scroll(), scroll);
    EXPECT_EQ(app.viewer.image().size(), QSize(80, 120)) << "saving still takes the drawing";
    toggle->trigger();
    EXPECT_EQ(centre(), drawing);

    // Held with the backslash, wherever the focus is in the window.
    sendKey(app.ui.brightnessSlider, QEvent::KeyPress, Qt::Key_Backslash);
    EXPECT_TRUE(app.viewer.showsComparison());
    sendKey(app.ui.brightnessSlider, QEvent::KeyRelease, Qt::Key_Backslash);
    EXPECT_FALSE(app.viewer.showsComparison());
    app.settle();
    EXPECT_EQ(app.jobs(Kind::Cache), caches);
    EXPECT_EQ(app.jobs(Kind::Render), renders);
}

TEST(FullScreen, FitsAFittedDrawingKeepsTheUsersZoomAndEscAlwaysLeaves)
{
    App app;
    QAction* full = app.window.desktopCommands()->fullScreenAction();
    EXPECT_TRUE(full->shortcuts().contains(QKeySequence(Qt::Key_F11)));
    ASSERT_TRUE(app.controller.openImageData(solid(60, 40)));
    app.settle();

    // A drawing shown whole (as a new photo's is) fills the screen.
    full->trigger();
    ASSERT_TRUE(waitUntil([&] { return app.window.isFullScreen(); }));
    ASSERT_TRUE(waitUntil([&] { return app.viewer.zoomFactor() > 1.5; }));
    EXPECT_NEAR(app.viewer.zoomFactor(), app.viewer.viewportModel().fitZoom(), 1e-9);
    EXPECT_TRUE(app.ui.mainToolBar->isVisible());
    EXPECT_TRUE(full->text().contains("Leave"));

    // Esc at the viewer: a selection is cancelled first, then full screen is left.
    app.viewer.setSelection(QRect(2, 2, 10, 10));
    sendKey(&app.viewer, QEvent::KeyPress, Qt::Key_Escape);
    EXPECT_TRUE(app.viewer.selection().isEmpty());
    EXPECT_TRUE(app.window.isFullScreen());
    sendKey(&app.viewer, QEvent::KeyPress, Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return !app.window.isFullScreen(); }));
    EXPECT_TRUE(full->text().contains("Enter"));
    EXPECT_TRUE(waitUntil([&] { return app.viewer.zoomFactor() == 1.0; }))
        << "back in the window the small drawing is at 100 %, not enlarged: " << app.viewer.zoomFactor();

    // A zoom the user chose stays through full screen and back.
    app.viewer.setZoomFactor(2.0);
    full->trigger();
    ASSERT_TRUE(waitUntil([&] { return app.window.isFullScreen(); }));
    EXPECT_DOUBLE_EQ(app.viewer.zoomFactor(), 2.0);
    sendKey(&app.viewer, QEvent::KeyPress, Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !app.window.isFullScreen(); }));
    EXPECT_DOUBLE_EQ(app.viewer.zoomFactor(), 2.0);

    // Esc leaves wherever the keyboard is, every time.
    QWidget* focused[] = {&app.viewer, app.ui.brightnessSlider, app.ui.frameCombo, app.ui.colorCheck, &app.window};
    for (int round = 0; round < 20; ++round) {
        full->trigger();
        ASSERT_TRUE(waitUntil([&] { return app.window.isFullScreen(); })) << round;
        sendKey(focused[round % 5], QEvent::KeyPress, Qt::Key_Escape);
        ASSERT_TRUE(waitUntil([&] { return !app.window.isFullScreen(); })) << round;
    }
}
