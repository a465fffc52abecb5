// The user's hand work on a drawing in the real window: pen and mask
// strokes, crop and rotation stay through every redraw of the photo, undo
// and redo put settings and drawing back exactly, and none of it carries
// over to the next photo.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <csignal>

#include <sys/stat.h>

#include <opencv2/core.hpp>

#include "controller/window/Controller.h"
#include "controller/window/ControllerWindow.h"
#include "controller/window/DesktopCommands.h"
#include "controller/window/SettingsCommands.h"
#include "controller/session/WorkRecovery.h"
#include "support/CraftedFiles.h"
#include "support/FixtureResources.h"
#include "support/RealWindow.h"
#include "support/LocalHttpServer.h"
#include "support/TestApplication.h"
#include "ui_MainWindow.h"

using namespace strakel;
using strakel::test::FixtureResources;
using Tool = ImageViewer::ToolMode;

namespace {

[[maybe_unused]] const bool qtReady = [] {
    strakel::test::makeTestApplicationWithOwnHome("hand_edits_tests").release();
    return true;
}();

// A photo with something to draw: a diagonal grey ramp.
QImage rampPhoto(int width, int height)
{
    QImage photo(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int grey = 40 + (x + y) * 180 / (width + height);
            photo.setPixel(x, y, qRgb(grey, grey, grey));
        }
    return photo;
}

struct Window : strakel::test::RealWindow {
    Window() { parts.settingChanges.setFrameType(0); }
    bool open(const QImage& photo) { return parts.intake.openImageData(photo) && settle(); }
    QImage shown() const { return viewer.sourceImage(); }
    QPoint onScreen(QPointF imagePoint) const { return viewer.viewportModel().imageToView().map(imagePoint).toPoint(); }
    // A press, drags through `points` and a release, in image pixels, as
    // the window system sends them (the scene position is the window's).
    void drag(const QList<QPointF>& points)
    {
        QWidget* surface = viewer.viewport();
        auto send = [&](QEvent::Type type, QPointF imagePoint, Qt::MouseButtons held) {
            const QPointF local = onScreen(imagePoint);
            QMouseEvent event(type, local, surface->mapTo(surface->window(), local), surface->mapToGlobal(local),
                              Qt::LeftButton, held, Qt::NoModifier);
            QApplication::sendEvent(surface, &event);
        };
        send(QEvent::MouseButtonPress, points.first(), Qt::LeftButton);
        for (const QPointF& p : points.mid(1))
            send(QEvent::MouseMove, p, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, points.last(), Qt::NoButton);
    }
    QString undoText() { return parts.edits.undoAction()->text().remove('&'); }
};

bool sameBytes(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    const QImage y = b.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    return x.size() == y.size() && x == y;
}

bool isBlue(QRgb pixel) { return qBlue(pixel) > 200 && qRed(pixel) < 60 && qGreen(pixel) < 60; }

} // namespace

TEST(HandEdits, APenStrokeStaysThroughRedrawsAndScalesWithTheSize)
{
    Window w;
    ASSERT_TRUE(w.open(rampPhoto(200, 150)));
    w.viewer.setCurrentToolMode(Tool::Annotate);
    w.viewer.setAnnotationColor(QColor(0, 0, 255));
    w.viewer.setAnnotationWidth(6);
    w.drag({QPointF(50, 75), QPointF(100, 75), QPointF(150, 75)});
    ASSERT_TRUE(w.settle());
    EXPECT_TRUE(isBlue(w.shown().pixel(100, 75)));
    EXPECT_EQ(w.undoText(), "Undo Pen Stroke");

    w.parts.settingChanges.didChangeBrightness(w.ui.actionDarker);
    ASSERT_TRUE(w.settle());
    EXPECT_TRUE(isBlue(w.shown().pixel(100, 75))) << "the stroke is drawn again over the darker drawing";
    EXPECT_EQ(w.viewer.currentToolMode(), Tool::Annotate) << "the pen stays in hand";

    w.parts.settingChanges.setSizeTenths(5);
    ASSERT_TRUE(w.settle());
    ASSERT_EQ(w.shown().size(), QSize(100, 75));
    EXPECT_TRUE(isBlue(w.shown().pixel(50, 37))) << "half the size: half the place";

    // Back through size, brightness and the stroke.
    for (const char* step : {"Undo Size", "Undo Brightness", "Undo Pen Stroke"}) {
        EXPECT_EQ(w.undoText(), step);
        w.history().undo();
        ASSERT_TRUE(w.settle());
    }
    EXPECT_FALSE(isBlue(w.shown().pixel(100, 75)));
    EXPECT_FALSE(w.history().hasUnsavedChanges());
}

TEST(HandEdits, UndoAndRedoPutTheDrawingBackByteForByte)
{
    Window w;
    ASSERT_TRUE(w.open(rampPhoto(160, 120)));
    const QImage first = w.shown().copy();
    const DrawingSettings firstSettings = w.parts.settingChanges.settings();

    w.parts.settingChanges.didChangeBrightness(w.ui.actionLighter);
    ASSERT_TRUE(w.settle());
    const QImage lighter = w.shown().copy();
    ASSERT_FALSE(sameBytes(first, lighter));

    w.parts.edits.undoAction()->trigger();
    ASSERT_TRUE(w.settle());
    EXPECT_TRUE(sameBytes(w.shown(), first));
    EXPECT_EQ(w.parts.settingChanges.settings(), firstSettings);
    EXPECT_EQ(w.parts.edits.redoAction()->text().remove('&'), "Redo Brightness");
    w.parts.edits.redoAction()->trigger();
    ASSERT_TRUE(w.settle());
    EXPECT_TRUE(sameBytes(w.shown(), lighter));

    // A slider drag is one step, whatever it passed through.
    const int before = w.history().stepCount();
    w.history().beginGesture();
    for (int tenth = 1; tenth <= 5; ++tenth)
        w.ui.outlineSlider->setValue(tenth * 10);
    w.history().endGesture();
    ASSERT_TRUE(w.settle());
    EXPECT_EQ(w.history().stepCount(), before + 1);
    EXPECT_EQ(w.undoText(), "Undo Outlines");

    // Reset is a step of its own, and undoing it brings the settings back.
    const DrawingSettings tuned = w.parts.settingChanges.settings();
    w.window.desktopCommands()->settingsCommands().resetAction()->trigger();
    ASSERT_TRUE(w.settle());
    EXPECT_EQ(w.undoText(), "Undo Reset Drawing Settings");
    w.history().undo();
    ASSERT_TRUE(w.settle());
    EXPECT_EQ(w.parts.settingChanges.settings(), tuned);
}

// The paper frame wraps the part the user kept, and what is saved is what
// the size label says.
TEST(HandEdits, TheFrameWrapsTheCrop)
{
    Window w;
    ASSERT_TRUE(w.open(rampPhoto(200, 150)));
    w.parts.settingChanges.setFrameType(1);
    ASSERT_TRUE(w.settle());
    w.viewer.setCurrentToolMode(Tool::Crop);
    w.viewer.setPendingCrop(QRect(20, 30, 120, 80));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&w.viewer, &enter);
    ASSERT_TRUE(w.settle());
    ASSERT_EQ(w.shown().size(), QSize(120, 80));
    EXPECT_EQ(w.controller.sizeLabel(), "120x80");
    EXPECT_TRUE(w.ui.resolutionLabel->text().startsWith("120 × 80 px")) << w.ui.resolutionLabel->text().toStdString();
    EXPECT_EQ(w.undoText(), "Undo Crop");

    // The frame step over the kept part alone gives exactly what is shown.
    const DocumentCore& document = w.parts.session.document();
    cv::Mat kept = document.sketchRaster()(cv::Rect(20, 30, 120, 80)).clone();
    cv::Mat framed(kept.size(), CV_8UC4);
    frameDrawing(document.pencil(), kept, framed, 1);
    fillAlpha(framed, 255);
    const QImage expected(framed.data, framed.cols, framed.rows, int(framed.step), QImage::Format_RGBA8888);
    EXPECT_TRUE(sameBytes(w.shown(), expected));

    QTemporaryDir dir;
    ASSERT_TRUE(w.parts.exports.saveDrawingAs(dir.filePath("kept.png"), ImageSaveOptions(ImageProperties(), "png")));
    EXPECT_EQ(QImage(dir.filePath("kept.png")).size(), QSize(120, 80));
}

// A free turn shows paper where it uncovers the page (transparency only
// with the transparent background), and a new photo starts unturned, uncut
// and with nothing to undo.
TEST(HandEdits, AFreeTurnShowsPaperAndTheNextPhotoStartsClean)
{
    Window w;
    ASSERT_TRUE(w.open(rampPhoto(200, 150)));
    w.ui.actionRotate->trigger(); // a quarter turn, exact
    ASSERT_TRUE(w.settle());
    EXPECT_EQ(w.shown().size(), QSize(150, 200));
    EXPECT_EQ(w.undoText(), "Undo Rotation");
    w.history().undo();
    ASSERT_TRUE(w.settle());

    w.viewer.setCurrentToolMode(Tool::Rotate);
    const QPointF centre(100, 75);
    w.drag({centre + QPointF(60, 0), centre + QPointF(55, 20), centre + QPointF(50, 35)});
    ASSERT_TRUE(w.settle());
    const double turned = w.session().edits().rotation;
    ASSERT_GT(turned, 10.0);
    ASSERT_LT(turned, 60.0);
    EXPECT_EQ(w.viewer.rotationAngle(), 0.0) << "the drawing is turned, not the view";
    EXPECT_EQ(w.shown().pixel(0, 0), qRgba(255, 255, 255, 255));

    w.parts.settingChanges.setTransparent(true);
    ASSERT_TRUE(w.settle());
    EXPECT_EQ(qAlpha(w.shown().pixel(0, 0)), 0);

    ASSERT_TRUE(w.open(rampPhoto(90, 60)));
    EXPECT_EQ(w.session().edits(), DrawingEdits{});
    EXPECT_EQ(w.shown().size(), QSize(90, 60));
    EXPECT_FALSE(w.history().canUndo());
    EXPECT_FALSE(w.history().hasUnsavedChanges());
}

TEST(HandEdits, TheMaskStaysThroughRedrawsAndUndoes)
{
    Window w;
    ASSERT_TRUE(w.open(rampPhoto(200, 150)));
    w.viewer.setCurrentToolMode(Tool::MaskBrush);
    w.drag({QPointF(40, 40), QPointF(80, 40), QPointF(120, 40)});
    // The mask's rows run top down, like the image's.
    auto painted = [&] { return qAlpha(w.viewer.maskEditor()->createMaskImage().pixel(80, 40)) > 0; };
    ASSERT_TRUE(painted());
    EXPECT_EQ(w.undoText(), "Undo Mask Stroke");

    w.parts.settingChanges.didChangeBrightness(w.ui.actionDarker);
    ASSERT_TRUE(w.settle());
    EXPECT_TRUE(painted());
    w.parts.settingChanges.setSizeTenths(5);
    ASSERT_TRUE(w.settle());
    EXPECT_TRUE(qAlpha(w.viewer.maskEditor()->createMaskImage().pixel(40, 20)) > 0) << "scaled with the drawing";
    w.history().undo(); // size
    ASSERT_TRUE(w.settle());
    EXPECT_TRUE(painted());

    w.ui.actionClearMask->trigger();
    EXPECT_FALSE(painted());
    w.history().undo();
    EXPECT_TRUE(painted());
}

TEST(UnsavedWork, AskedOnlyWhenThereIsWorkAndEveryAnswerDoesWhatItSays)
{
    Window w;
    QTemporaryDir dir;
    const QString photo = dir.filePath("ramp.png");
    ASSERT_TRUE(rampPhoto(120, 90).save(photo));
    ASSERT_TRUE(w.parts.intake.openFile(photo) && w.settle());
    EXPECT_TRUE(w.parts.unsavedWork.mayDiscard());
    EXPECT_TRUE(w.asked.isEmpty()) << "nothing to lose, nothing asked";

    // Cancel keeps the window open and the photo.
    w.parts.settingChanges.didChangeBrightness(w.ui.actionDarker);
    ASSERT_TRUE(w.settle());
    w.answer = UnsavedWork::Choice::Cancel;
    EXPECT_FALSE(w.window.close());
    EXPECT_TRUE(w.window.isVisible());
    EXPECT_EQ(w.asked, QStringList{"ramp.png"});
    EXPECT_FALSE(w.parts.intake.openImageData(rampPhoto(50, 40)));
    EXPECT_EQ(w.parts.session.document().representedFilename(), photo);

    // Save runs the save dialog; cancelling it cancels the step.
    w.answer = UnsavedWork::Choice::Save;
    auto answerDialog = [&](const QString& path) {
        QTimer::singleShot(0, [&w, path] {
            QFileDialog* dialog = w.parts.exports.savePanel()->dialog();
            if (path.isEmpty()) {
                dialog->reject();
                return;
            }
            dialog->selectFile(path);
            static_cast<QDialog*>(dialog)->accept();
        });
    };
    answerDialog(QString());
    EXPECT_FALSE(w.parts.intake.openImageData(rampPhoto(50, 40)));
    EXPECT_EQ(w.parts.session.document().representedFilename(), photo);
    answerDialog(dir.filePath("kept.png"));
    EXPECT_TRUE(w.parts.unsavedWork.mayDiscard());
    EXPECT_TRUE(QFile::exists(dir.filePath("kept.png")));
    EXPECT_FALSE(w.parts.unsavedWork.hasUnsavedWork()) << "saved is kept";

    // Undo back past the save is unsaved work again; undo to it is not.
    w.history().undo();
    ASSERT_TRUE(w.settle());
    EXPECT_TRUE(w.parts.unsavedWork.hasUnsavedWork());
    w.history().redo();
    ASSERT_TRUE(w.settle());
    EXPECT_FALSE(w.parts.unsavedWork.hasUnsavedWork());

    // Don't Save lets the next photo in.
    w.parts.settingChanges.didChangeBrightness(w.ui.actionLighter);
    w.answer = UnsavedWork::Choice::Discard;
    w.asked.clear();
    EXPECT_TRUE(w.parts.intake.openImageData(rampPhoto(50, 40)));
    EXPECT_EQ(w.asked.size(), 1);
    EXPECT_EQ(w.parts.session.document().representedFilename(), "Untitled");
}

// Only what a save would keep asks: the mask is shown, never saved. Open
// asks before its dialog, never over it, and not again once a file is chosen.
TEST(UnsavedWork, MaskStrokesAloneAskNothingAndOpenAsksBeforeItsDialog)
{
    Window w;
    QTemporaryDir dir;
    const QString next = dir.filePath("next.png");
    ASSERT_TRUE(rampPhoto(60, 40).save(next));
    ASSERT_TRUE(w.open(rampPhoto(200, 150)));
    w.viewer.setCurrentToolMode(Tool::MaskBrush);
    w.drag({QPointF(40, 40), QPointF(80, 40), QPointF(120, 40)});
    ASSERT_EQ(w.undoText(), "Undo Mask Stroke");
    EXPECT_FALSE(w.parts.unsavedWork.hasUnsavedWork()) << "a mask stroke alone";
    w.ui.actionClearMask->trigger();
    EXPECT_FALSE(w.parts.unsavedWork.hasUnsavedWork()) << "Clear Mask alone";

    // A pen stroke among mask strokes is work; undoing it leaves none.
    w.viewer.setCurrentToolMode(Tool::Annotate);
    w.drag({QPointF(50, 75), QPointF(100, 75)});
    ASSERT_TRUE(w.settle());
    EXPECT_TRUE(w.parts.unsavedWork.hasUnsavedWork());
    w.viewer.setCurrentToolMode(Tool::MaskBrush);
    w.drag({QPointF(40, 100), QPointF(80, 100)});
    EXPECT_TRUE(w.parts.unsavedWork.hasUnsavedWork());
    w.history().undo(); // the mask stroke
    w.history().undo(); // the pen stroke
    ASSERT_TRUE(w.settle());
    EXPECT_FALSE(w.parts.unsavedWork.hasUnsavedWork());
    w.history().redo();
    ASSERT_TRUE(w.settle());
    ASSERT_TRUE(w.parts.unsavedWork.hasUnsavedWork());

    // File > Open with work to lose: the question first, with no file dialog up.
    auto fileDialog = [&]() -> QFileDialog* {
        for (QFileDialog* dialog : w.window.findChildren<QFileDialog*>())
            if (dialog->isVisible())
                return dialog;
        return nullptr;
    };
    bool dialogWasUp = false;
    w.parts.unsavedWork.setPrompt([&](QWidget*, const QString& photo) {
        w.asked << photo;
        dialogWasUp = dialogWasUp || fileDialog() != nullptr;
        return w.answer;
    });
    w.answer = UnsavedWork::Choice::Cancel;
    w.parts.intake.showOpenDialog(&w.window);
    EXPECT_EQ(w.asked.size(), 1);
    EXPECT_EQ(fileDialog(), nullptr) << "Cancel: no dialog";

    w.answer = UnsavedWork::Choice::Discard;
    w.parts.intake.showOpenDialog(&w.window);
    EXPECT_EQ(w.asked.size(), 2);
    QFileDialog* dialog = fileDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->selectFile(next);
    static_cast<QDialog*>(dialog)->accept();
    EXPECT_EQ(w.asked.size(), 2) << "not asked again once the file is chosen";
    EXPECT_FALSE(dialogWasUp);
    EXPECT_EQ(w.parts.session.document().representedFilename(), next);
}

// The random frame changes at every change; Keep This Frame names the one
// shown, and the drawing stays exactly as it is.
TEST(HandEdits, KeepThisFrameKeepsTheRandomFrameShown)
{
    Window w;
    ASSERT_TRUE(w.open(rampPhoto(160, 120)));
    QAction* keep = w.window.desktopCommands()->settingsCommands().keepFrameAction();
    EXPECT_FALSE(keep->isEnabled()) << "no random frame yet";
    w.parts.settingChanges.setFrameType(2);
    ASSERT_TRUE(w.settle());
    ASSERT_TRUE(keep->isEnabled());
    const QImage shown = w.shown().copy();

    keep->trigger();
    ASSERT_TRUE(w.settle());
    EXPECT_GE(w.parts.settingChanges.frameType(), 3);
    EXPECT_LE(w.parts.settingChanges.frameType(), 10);
    EXPECT_TRUE(sameBytes(w.shown(), shown));
    EXPECT_FALSE(keep->isEnabled());
    EXPECT_EQ(w.undoText(), "Undo Keep This Frame");
}

namespace {

// The identity of the record file: a rewrite replaces it with a new one.
ino_t inodeOf(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

// The real program in its own home, keeping its recovery record in `folder`.
void startApp(QProcess& app, const QTemporaryDir& home, const QString& folder, const QStringList& arguments)
{
    QProcessEnvironment env;
    env.insert("HOME", home.path());
    env.insert("XDG_CONFIG_HOME", home.filePath("config"));
    env.insert("STRAKEL_RECOVERY_DIR", folder);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("PATH", qEnvironmentVariable("PATH"));
    app.setProcessEnvironment(env);
    app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    app.start(QStringLiteral(STRAKEL_APP), arguments);
}

// Whether the process has a handler of its own for `signal` (its SigCgt mask).
bool catches(qint64 pid, int signal)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signal - 1)) & 1;
    }
    return false;
}

} // namespace

// The work on a photo file survives the program being ended (SIGTERM: the
// record is written and the program exits cleanly) or killed outright (the
// record written a moment after the last change stays): the real program
// restores the record and keeps it to the letter through both, and the
// restored work draws the same bytes.
TEST(Recovery, TheWorkComesBackByteForByteAfterSigtermAndSigkill)
{
    QTemporaryDir dir;
    const QString photo = dir.filePath("ramp.png");
    ASSERT_TRUE(rampPhoto(160, 120).save(photo));
    const QString folder = dir.filePath("state");

    QImage drawn;
    RecoveryRecord record;
    {
        Window w;
        WorkRecovery recovery(w.session(), folder);
        recovery.start();
        ASSERT_TRUE(w.parts.intake.openFile(photo) && w.settle());
        EXPECT_FALSE(QFile::exists(recovery.recordPath())) << "nothing to recover before a change";
        w.parts.settingChanges.setFrameType(2); // random: its seed must come back too
        w.parts.settingChanges.didChangeBrightness(w.ui.actionLighter);
        ASSERT_TRUE(w.settle());
        w.viewer.setCurrentToolMode(Tool::Annotate);
        w.viewer.setAnnotationColor(QColor(200, 0, 0));
        w.drag({QPointF(20, 30), QPointF(80, 60), QPointF(140, 40)});
        DrawingEdits turned = w.session().edits();
        turned.rotation = 90;
        w.session().applyEdits(turned, QStringLiteral("Rotate"));
        ASSERT_TRUE(w.settle());
        drawn = w.session().drawing().copy();
        ASSERT_TRUE(strakel::test::waitUntil([&] { return QFile::exists(recovery.recordPath()); }));
        QFile file(recovery.recordPath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const std::optional<RecoveryRecord> written = parseRecoveryRecord(file.readAll());
        ASSERT_TRUE(written);
        record = *written;
        EXPECT_EQ(record.photo, photo);
        EXPECT_EQ(record.edits, w.session().edits());
        EXPECT_EQ(record.edits.pen.size(), 1);
        // The window is dropped here without a clean quit: as if killed.
    }

    const QString recordPath = QDir(folder).filePath("work.json");
    for (const int signal : {SIGTERM, SIGKILL}) {
        SCOPED_TRACE(signal == SIGTERM ? "SIGTERM" : "SIGKILL");
        const ino_t before = inodeOf(recordPath);
        QProcess app;
        startApp(app, dir, folder, {QStringLiteral("--restore")});
        ASSERT_TRUE(app.waitForStarted());
        // Restored, the program writes the record again from its own state.
        QElapsedTimer clock;
        clock.start();
        while (inodeOf(recordPath) == before && clock.elapsed() < 30000 && app.state() == QProcess::Running)
            QThread::msleep(20);
        ASSERT_NE(inodeOf(recordPath), before) << "the restored program did not take the work up";
        ::kill(pid_t(app.processId()), signal);
        ASSERT_TRUE(app.waitForFinished(10000));
        if (signal == SIGTERM) {
            EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(app.exitCode(), 0);
        }
        QFile file(recordPath);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "the record is gone";
        const std::optional<RecoveryRecord> kept = parseRecoveryRecord(file.readAll());
        ASSERT_TRUE(kept);
        EXPECT_EQ(*kept, record);
    }

    Window again;
    WorkRecovery recovery(again.session(), folder);
    const std::optional<RecoveryRecord> pending = recovery.pending();
    ASSERT_TRUE(pending);
    ASSERT_TRUE(again.parts.intake.openRecovered(
        *pending, decodeImageFile(pending->photo, workingPixels(pending->settings.sizeTenths))));
    ASSERT_TRUE(again.settle());
    EXPECT_TRUE(sameBytes(again.session().drawing(), drawn)) << "the restored work draws otherwise";
    EXPECT_TRUE(again.history().hasUnsavedChanges()) << "restored work is unsaved work";
    EXPECT_EQ(again.undoText(), "Undo Restore");

    // Saved, there is nothing left to recover; a damaged record is let go.
    recovery.start();
    again.history().markSaved();
    EXPECT_TRUE(strakel::test::waitUntil([&] { return !QFile::exists(recordPath); }));
    ASSERT_TRUE(strakel::test::writeFile(recordPath.toStdString(), formatRecoveryRecord(record).left(40)));
    EXPECT_FALSE(recovery.pending());
    EXPECT_FALSE(QFile::exists(recordPath));
}

// Ended while "Restore your work?" waits for an answer (a logout right
// after a login): the program ends at once and cleanly, and the record is
// left as it was, for the question at the next start.
TEST(Recovery, AQuitSignalDuringTheQuestionEndsTheProgramAndKeepsTheRecord)
{
    QTemporaryDir dir;
    const QString photo = dir.filePath("ramp.png");
    ASSERT_TRUE(rampPhoto(160, 120).save(photo));
    const QString folder = dir.filePath("state");
    ASSERT_TRUE(QDir().mkpath(folder));
    RecoveryRecord record;
    record.photo = photo;
    record.settings.brightness = 0.147;
    record.variantSeed = 7;
    const QByteArray bytes = formatRecoveryRecord(record);
    const QString recordPath = QDir(folder).filePath("work.json");
    ASSERT_TRUE(strakel::test::writeFile(recordPath.toStdString(), bytes));

    for (const int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal == SIGTERM ? "SIGTERM" : "SIGHUP");
        QProcess app;
        startApp(app, dir, folder, {});
        ASSERT_TRUE(app.waitForStarted());
        // The handler is set just before the question opens.
        QElapsedTimer clock;
        clock.start();
        while (!catches(app.processId(), signal) && clock.elapsed() < 30000 && app.state() == QProcess::Running)
            QThread::msleep(10);
        ASSERT_TRUE(catches(app.processId(), signal));
        QThread::msleep(500);
        ASSERT_EQ(app.state(), QProcess::Running) << "the question was not waited on";
        ::kill(pid_t(app.processId()), signal);
        const bool ended = app.waitForFinished(10000);
        if (!ended) {
            app.kill();
            app.waitForFinished();
        }
        ASSERT_TRUE(ended) << "the signal waited for an answer";
        EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(app.exitCode(), 0);
        QFile file(recordPath);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "the record is gone";
        EXPECT_EQ(file.readAll(), bytes);
    }
}
