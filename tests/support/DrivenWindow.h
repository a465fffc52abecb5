#pragma once

// What the tests of the window share: the real window whose scheduler passes
// the test drives itself, a gate that holds or fails its jobs, a settings
// file of a test's own, and small photos. For one test program each.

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
#include "controller/window/DrawManyPhotos.h"
#include "controller/window/FullScreen.h"
#include "controller/window/PhotoComparison.h"
#include "controller/window/RecentPhotos.h"
#include "controller/window/SettingsCommands.h"
#include "controller/window/MenuCommands.h"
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
using Kind = JobScheduler::JobKind;
using Tool = ImageViewer::ToolMode;

namespace {

// One application for the program (STRAKEL_TEST_NAME, its name), with a
// home of its own.
[[maybe_unused]] const bool qtReady = [] {
    strakel::test::makeTestApplicationWithOwnHome(STRAKEL_TEST_NAME).release();
    return true;
}();

// A settings file of a test's own, for tests that remember or read what
// was remembered: one test's saves never reach the next.
struct OwnSettings {
    QTemporaryDir dir;
    OwnSettings() { QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path()); }
    ~OwnSettings() { QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, strakel::test::ownHome().path() + "/config"); }
};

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

inline QImage solid(int width, int height, QColor colour = QColor(150, 110, 70))
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// Light on the left, dark on the right: one edge down the middle for the outline layer.
inline QImage edged(int width, int height)
{
    QImage image = solid(width, height, QColor(200, 190, 180));
    for (int y = 0; y < height; ++y) {
        for (int x = width / 2; x < width; ++x)
            image.setPixelColor(x, y, QColor(50, 60, 70));
    }
    return image;
}

// A file with an image's name that holds words.
inline QString wordsFile(const QTemporaryDir& dir, const QString& name)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write("plain words, no pixels");
    return path;
}

inline QAction* menuItem(int tag, QObject* parent)
{
    auto* item = new QAction(parent);
    item->setProperty("tag", tag);
    return item;
}

// The real parts, window and controller over fixture resources; the tests drive
// the timer's passes themselves.
struct App : strakel::test::RealWindow {
    std::shared_ptr<Gate> gate = std::make_shared<Gate>();

    App()
        : RealWindow({QSize(1000, 760)})
    {
        parts.session.setJobGate([gate = gate](Kind kind) { gate->pass(kind); });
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
            return !parts.session.scheduler().locked()
                   && (allShown() || parts.session.scheduler().cacheSignal()
                       || parts.session.scheduler().renderSignal());
        });
    }
    // One pass of the timer after the running job has ended.
    void tick()
    {
        ASSERT_TRUE(jobEnded());
        parts.session.runSchedulerPass();
    }
    // Every started job's completion has been shown.
    bool allShown() const
    {
        return parts.session.scheduler().jobsCompleted(Kind::Cache) == jobs(Kind::Cache)
               && parts.session.scheduler().jobsCompleted(Kind::Render) == jobs(Kind::Render);
    }
    // Passes until nothing runs, nothing waits to be shown and nothing startable is pending.
    void settle()
    {
        for (int i = 0; i < 20; ++i) {
            ASSERT_TRUE(jobEnded());
            parts.session.runSchedulerPass();
            const bool renderStartable =
                parts.session.scheduler().renderRequest() && parts.session.document().hasBuffers();
            if (!parts.session.scheduler().locked() && !parts.session.scheduler().cacheSignal()
                && !parts.session.scheduler().renderSignal() && !parts.session.scheduler().cacheRequest()
                && !renderStartable && allShown())
                return;
        }
        FAIL() << "the scheduler does not come to rest";
    }
    int jobs(Kind kind) const { return parts.session.scheduler().jobsStarted(kind); }
    QSize rasterSize() const { return strakel::rasterSize(parts.session.document().currentSketchSize()); }
    bool showsProgress() const { return ui.progressBar->isVisibleTo(ui.resultArea); }
};

} // namespace
