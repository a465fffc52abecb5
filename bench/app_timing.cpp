// The application's start-up and response, under QT_QPA_PLATFORM=offscreen:
// launch to first drawing of a 6- and a 20-megapixel JPEG with the real `strakel`
// (its STRAKEL_TIMING=1 log), and Lighter/Darker to the new drawing shown in
// the real window and controller, through the same timing marks.

#include "app_timing.h"

#include <algorithm>
#include <functional>
#include <malloc.h>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QProcess>
#include <QSettings>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "controller/window/Controller.h"
#include "controller/window/ControllerWindow.h"
#include "controller/window/DesktopCommands.h"
#include "controller/window/DrawManyPhotos.h"
#include "controller/window/WindowParts.h"
#include "controller/window/batch/BatchDialog.h"
#include "mask/MaskedImageView.h"
#include "platform/PixelMemory.h"
#include "platform/ResourceLookup.h"
#include "platform/TimingLog.h"
#include "ui_MainWindow.h"

namespace strakel::bench {

namespace {

// This process's resident memory now, from /proc; with `trim`, after the
// allocator has returned what it holds free (job threads leave freed
// drawings in their arenas).
double residentMb(bool trim = true)
{
    if (trim)
        malloc_trim(0);
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void writePhoto(const QString& path, cv::Size size)
{
    cv::Mat photo = cv::imread(pathForResource("samples/astronaut", "png").string(), cv::IMREAD_COLOR);
    cv::resize(photo, photo, size, 0, 0, cv::INTER_CUBIC);
    cv::imwrite(path.toStdString(), photo, {cv::IMWRITE_JPEG_QUALITY, 92});
}

// A folder of `photos` 12-megapixel JPEGs in `work`, made once and copied
// (every photo decodes alike), and a 1024 px photo for the window; the
// dialog's remembered folders go to a store in `work` too.
const cv::Size kAlbumPhoto(4000, 3000);

struct Album {
    QString folder;
    QString wide;
};

Album makeAlbum(const QTemporaryDir& work, int photos)
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, work.filePath("config"));
    const QString album = work.filePath("album");
    QDir().mkpath(album);
    writePhoto(album + "/photo-00.jpg", kAlbumPhoto);
    for (int i = 1; i < photos; ++i)
        QFile::copy(album + "/photo-00.jpg",
                    QStringLiteral("%1/photo-%2.jpg").arg(album).arg(i, 2, 10, QLatin1Char('0')));
    const QString wide = work.filePath("photo-1024.jpg");
    writePhoto(wide, {1024, 683});
    return {album, wide};
}

// Lets the jobs' threads end and the events they posted run, so that
// what they freed is freed before memory is read.
void settle(int ms = 500)
{
    QEventLoop loop; // sleeps, unlike processEvents with a time limit
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The real window and controller in this process, shown offscreen, with
// the timing log watched: each "change -> drawing shown" goes to `record`
// (when set), and waitShown() waits for the next drawing shown. The waits
// run the event loop as the application does, asleep between events: a
// loop of processEvents calls would take a core from the drawing threads.
struct WatchedWindow {
    std::vector<double>* record = nullptr;
    bool shown = false;
    QEventLoop* waiting = nullptr;
    WindowParts parts;
    Controller controller{parts};
    ControllerWindow window{parts, controller};

    WatchedWindow()
    {
        timing::setObserver([this](std::string_view what, double ms) {
            if (what == "change -> drawing shown" && record)
                record->push_back(ms);
            if (what == "change -> drawing shown" || what == "first drawing shown") {
                shown = true;
                if (waiting)
                    waiting->quit();
            }
        });
        window.resize(1280, 800);
        window.show();
        controller.applicationDidFinishLaunching();
    }
    ~WatchedWindow() { timing::setObserver({}); }

    // False when no drawing was shown within limitMs.
    bool waitShown(int limitMs = 10000)
    {
        if (!shown) {
            QEventLoop loop;
            QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
            waiting = &loop;
            loop.exec();
            waiting = nullptr;
        }
        const bool ok = shown;
        shown = false;
        return ok;
    }
};

// One start of `strakel photo`: the figure of `what` in its timing log and
// the time from spawning it to that line; -1 when it never came.
struct StartFigures {
    double logged = -1;
    double spawned = -1;
};

StartFigures startOnce(const QString& program, const QString& photo, const QString& home, const char* what)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("STRAKEL_TIMING", "1");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("HOME", home);
    env.insert("XDG_CONFIG_HOME", home + "/config");
    // The web engine refuses to start as root without this; the figures are
    // about the drawing, not about the promotion panel.
    env.insert("QTWEBENGINE_DISABLE_SANDBOX", "1");
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    StartFigures figures;
    QElapsedTimer clock;
    clock.start();
    process.setReadChannel(QProcess::StandardError);
    process.start(program, {photo});
    const QByteArray prefix = QByteArray("strakel-timing: ") + what + ' ';
    while (clock.elapsed() < 20000 && figures.logged < 0) {
        if (!process.canReadLine() && !process.waitForReadyRead(200) && process.state() == QProcess::NotRunning)
            break;
        while (process.canReadLine()) {
            const QByteArray line = process.readLine().trimmed();
            if (line.startsWith(prefix)) {
                figures.logged = line.mid(prefix.size()).toDouble();
                figures.spawned = static_cast<double>(clock.nsecsElapsed()) / 1e6;
            }
        }
    }
    process.kill();
    process.waitForFinished(5000);
    return figures;
}

} // namespace

AppFigures measureApp(const std::string& binDirectory, int runs)
{
    AppFigures figures;
    QTemporaryDir work;
    const QString big = work.filePath("photo-6mp.jpg");
    const QString huge = work.filePath("photo-20mp.jpg");
    const QString wide = work.filePath("photo-1024.jpg");
    writePhoto(big, {3000, 2000});
    writePhoto(huge, {6028, 3391});
    writePhoto(wide, {1024, 683});

    // Start-up, in a process of its own each time.
    const QString program = QString::fromStdString(binDirectory + "/strakel");
    for (const auto& [photo, launch, spawn] :
         {std::tuple{big, &figures.launchToFirstDrawing, &figures.spawnToFirstDrawing},
          std::tuple{huge, &figures.launchToFirstDrawing20, &figures.spawnToFirstDrawing20}}) {
        std::vector<double> logged, spawned;
        for (int i = 0; i < 5; ++i) {
            const StartFigures start = startOnce(program, photo, work.path(), "first drawing shown");
            if (start.logged < 0)
                continue;
            logged.push_back(start.logged);
            spawned.push_back(start.spawned);
        }
        *launch = median(logged);
        *spawn = median(spawned);
    }

    // Response, in this process's own window.
    std::vector<double> responses, undoResponses;
    {
        WatchedWindow watched;
        WindowParts& parts = watched.parts;
        ControllerWindow& window = watched.window;
        auto waitShown = [&] { return watched.waitShown(); };
        watched.record = &responses;
        if (parts.intake.openFile(wide) && waitShown()) {
            for (int i = 0; i < runs; ++i) {
                (i % 2 == 0 ? window.ui().actionLighter : window.ui().actionDarker)->trigger();
                if (!waitShown())
                    break;
            }
            // Undo walks the same steps back: each draws the earlier drawing again.
            watched.record = &undoResponses;
            for (int i = 0; i < runs && parts.session.history().canUndo(); ++i) {
                parts.edits.undoAction()->trigger();
                if (!waitShown())
                    break;
            }

            // What the history costs: 50 steps, half settings and half pen
            // strokes of 200 points, on the 1024 px drawing, measured as the
            // memory that forgetting them gives back (the drawing's own
            // buffers come and go with each render and would drown it).
            DrawingSession& session = parts.session;
            watched.record = nullptr;
            for (int i = 0; i < 50; ++i) {
                if (i % 2 == 0) {
                    (i % 4 == 0 ? window.ui().actionLighter : window.ui().actionDarker)->trigger();
                    waitShown();
                } else {
                    DrawingEdits next = session.edits();
                    QPolygonF points;
                    for (int k = 0; k < 200; ++k)
                        points << QPointF(0.1 + k * 0.004, 0.2 + (i % 10) * 0.05);
                    next.pen.append({points, 0.004, Qt::darkGray});
                    session.applyEdits(next, QStringLiteral("Pen Stroke"));
                }
            }
            QApplication::processEvents();
            figures.historySteps = session.history().stepCount();
            const double kept = residentMb();
            session.history().clear();
            figures.historyMb = kept - residentMb();
        }
    }
    figures.keyToDrawing = median(responses);
    if (!responses.empty()) {
        figures.firstKeyToDrawing = responses.front();
        figures.worstKeyToDrawing = *std::max_element(responses.begin(), responses.end());
    }
    figures.responses = static_cast<int>(responses.size());
    figures.undoToDrawing = median(undoResponses);
    if (!undoResponses.empty())
        figures.worstUndoToDrawing = *std::max_element(undoResponses.begin(), undoResponses.end());
    return figures;
}

SizeMemoryFigures measureSizeMemory()
{
    SizeMemoryFigures figures;
    QTemporaryDir work;
    const QString huge = work.filePath("photo-20mp.jpg");
    writePhoto(huge, {6028, 3391});
    WatchedWindow watched;
    Controller& controller = watched.controller;
    WindowParts& parts = watched.parts;
    ControllerWindow& window = watched.window;
    QSlider* slider = window.ui().sizeSlider;
    if (parts.settingChanges.sizeTenths() != 10)
        parts.settingChanges.setSizeTenths(10);
    // Only the first drawing of a process has a mark: the others show
    // when the viewer holds a drawing of the size's width and no job
    // runs or waits.
    auto drawingWidth = [&] {
        const MaskedImageView* view = controller.outlets().imageView;
        return view ? view->sourceImage().width() : 0;
    };
    auto idleAt = [&](int width) {
        const JobScheduler& jobs = parts.session.scheduler();
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 60000) {
            if (drawingWidth() == width && !jobs.locked() && !jobs.cacheRequest() && !jobs.renderRequest())
                return true;
            QEventLoop loop; // sleeps, unlike processEvents with a time limit
            QTimer::singleShot(20, &loop, &QEventLoop::quit);
            loop.exec();
        }
        return false;
    };
    // The time from `change` to its drawing of `width` shown, then the
    // memory once the jobs have ended; false when it never showed.
    auto changeTo = [&](int width, const std::function<void()>& change, double* ms, double& mb) {
        QElapsedTimer clock;
        clock.start();
        change();
        if (!idleAt(width))
            return false;
        if (ms)
            *ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        settle();
        mb = residentMb(false);
        return true;
    };
    auto toSize = [&](int sizeTenths) {
        return [&changes = parts.settingChanges, sizeTenths] { changes.setSizeTenths(sizeTenths); };
    };
    double at30 = -1;
    const int small = 1024, large = 3072;
    if (parts.intake.openFile(huge) && idleAt(small)) {
        settle();
        figures.size10Mb = residentMb(false);
        // Undo of the size step.
        if (changeTo(large, toSize(30), &figures.toSize30Ms, figures.size30Mb))
            changeTo(
                small, [&] { parts.edits.undoAction()->trigger(); }, &figures.backToSize10Ms, figures.backByUndoMb);
        // One drag of the slider from 30 to 10: it draws on release.
        if (changeTo(large, toSize(30), nullptr, at30)) {
            changeTo(
                small,
                [&] {
                    slider->setSliderDown(true);
                    for (int value = 29; value >= 10; --value)
                        slider->setSliderPosition(value);
                    slider->setSliderDown(false);
                },
                nullptr, figures.backByDragMb);
        }
        // Twenty Left-arrow presses on the slider, each to its drawing.
        if (changeTo(large, toSize(30), nullptr, at30)) {
            slider->setFocus();
            changeTo(
                small,
                [&] {
                    for (int i = 0; i < 20; ++i) {
                        const int width =
                            rasterSize(sketchSize({6028, 3391}, parts.settingChanges.sizeTenths() - 1)).width();
                        QKeyEvent press(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
                        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier);
                        QApplication::sendEvent(slider, &press);
                        QApplication::sendEvent(slider, &release);
                        if (!idleAt(width))
                            break;
                    }
                },
                nullptr, figures.backByKeysMb);
        }
    }
    return figures;
}

BatchMemoryFigures measureBatchMemory(int photos)
{
    BatchMemoryFigures figures;
    QTemporaryDir work;
    const Album album = makeAlbum(work, photos);
    figures.photos = photos;
    figures.megapixels = kAlbumPhoto.area() / 1e6;

    WatchedWindow watched;
    WindowParts& parts = watched.parts;
    parts.unsavedWork.setPrompt([](QWidget*, const QString&) { return UnsavedWork::Choice::Discard; });
    DrawingSettings settings;
    settings.sizeTenths = 30;
    parts.settingChanges.applySettings(settings);
    if (!parts.intake.openFile(album.wide) || !watched.waitShown(20000))
        return figures;
    settle();
    // From what the window needs, not what earlier figures left free in it.
    returnFreedMemory();
    figures.beforeMb = residentMb(false);
    BatchDialog* dialog = watched.window.desktopCommands()->drawMany().batchDialog();
    dialog->setChoices({{album.folder}, false, work.filePath("drawings"), "png"});
    QElapsedTimer clock;
    clock.start();
    if (!dialog->startBatch())
        return figures;
    double peak = figures.beforeMb;
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout, [&] { peak = std::max(peak, residentMb(false)); });
    sampler.start(20);
    if (dialog->isRunning()) {
        QEventLoop loop;
        QObject::connect(&dialog->batch(), &PhotoBatch::finished, &loop, &QEventLoop::quit);
        loop.exec();
    }
    figures.seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    sampler.stop();
    figures.peakMb = std::max(peak, residentMb(false));
    settle(1000);
    figures.afterMb = residentMb(false);
    if (dialog->lastReport())
        figures.drawn = static_cast<int>(dialog->lastReport()->count(BatchItem::Result::Drawn));
    return figures;
}

BatchFigures measureBatch(const std::string& binDirectory, int photos, int rounds, int keyPresses)
{
    BatchFigures figures;
    QTemporaryDir work;
    const Album album = makeAlbum(work, photos);
    figures.photos = photos;
    figures.megapixels = kAlbumPhoto.area() / 1e6;

    // strakel-render, as a user runs it, with its default settings; and
    // drawing as many at once as the window's batch does.
    figures.batchJobs = static_cast<int>(PhotoBatch::batchJobs(std::thread::hardware_concurrency()));
    auto render = [&](const QStringList& options, const QString& out) {
        QProcess process;
        QElapsedTimer clock;
        clock.start();
        process.start(QString::fromStdString(binDirectory + "/strakel-render"),
                      options + QStringList{"--quiet", "--out-dir", out, album.folder});
        process.waitForFinished(-1);
        figures.renderStatus =
            std::max(figures.renderStatus, process.exitStatus() == QProcess::NormalExit ? process.exitCode() : 99);
        return static_cast<double>(clock.nsecsElapsed()) / 1e6;
    };
    std::vector<double> responses, renders, sameJobs, windows;
    {
        WatchedWindow watched;
        WindowParts& parts = watched.parts;
        ControllerWindow& window = watched.window;
        parts.unsavedWork.setPrompt([](QWidget*, const QString&) { return UnsavedWork::Choice::Discard; });
        parts.settingChanges.applySettings(DrawingSettings{}); // strakel-render's defaults
        auto waitShown = [&] { return watched.waitShown(); };
        BatchDialog* dialog = window.desktopCommands()->drawMany().batchDialog();
        auto runBatch = [&](const QString& out, bool pressKeys) {
            dialog->setChoices({{album.folder}, false, out, "png"});
            QElapsedTimer clock;
            clock.start();
            if (!dialog->startBatch())
                return -1.0;
            for (int i = 0; pressKeys && i < keyPresses && dialog->isRunning(); ++i) {
                (i % 2 == 0 ? window.ui().actionLighter : window.ui().actionDarker)->trigger();
                if (!waitShown())
                    break;
            }
            if (dialog->isRunning()) {
                QEventLoop loop;
                QObject::connect(&dialog->batch(), &PhotoBatch::finished, &loop, &QEventLoop::quit);
                loop.exec();
            }
            return static_cast<double>(clock.nsecsElapsed()) / 1e6;
        };
        // In turn, so that what else the machine does weighs on each alike:
        // the batch with the window idle against both runs of strakel-render.
        for (int round = 0; round < rounds; ++round) {
            const QString tag = QString::number(round);
            renders.push_back(render({}, work.filePath("by-render-" + tag)));
            sameJobs.push_back(
                render({"--jobs", QString::number(figures.batchJobs)}, work.filePath("by-render-jobs-" + tag)));
            windows.push_back(runBatch(work.filePath("by-window-" + tag), false));
            if (dialog->lastReport())
                figures.windowDrawn = static_cast<int>(dialog->lastReport()->count(BatchItem::Result::Drawn));
        }
        // Then again while the user changes the drawing.
        if (parts.intake.openFile(album.wide) && waitShown()) {
            watched.record = &responses;
            runBatch(work.filePath("by-window-busy"), true);
        }
    }
    figures.renderMs = median(renders);
    figures.renderSameJobsMs = median(sameJobs);
    figures.windowMs = median(windows);
    figures.keyToDrawing = median(responses);
    if (!responses.empty())
        figures.worstKeyToDrawing = *std::max_element(responses.begin(), responses.end());
    figures.responses = static_cast<int>(responses.size());
    return figures;
}

} // namespace strakel::bench
