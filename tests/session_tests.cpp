// The drawing session without a window: a photo to its drawing, the least
// work for each settings change, refusals, and failed jobs.

#include <atomic>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImageWriter>
#include <QProcess>
#include <QTemporaryDir>

#include "controller/session/DrawingSession.h"
#include "controller/document/DrawingSettingsFile.h"
#include "support/FixtureResources.h"
#include "support/Wait.h"

using namespace strakel;
using strakel::test::FixtureResources;
using strakel::test::waitUntil;
using Kind = DrawingSession::JobKind;

namespace {

[[maybe_unused]] QCoreApplication& application()
{
    static int argc = 1;
    static char name[] = "session_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

QImage solid(int width, int height, QColor colour = QColor(120, 80, 40))
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// A session over fixture resources that counts what it says.
struct Session {
    QCoreApplication& app = application(); // before the session: its jobs wake the application
    FixtureResources resources{cv::Size(8, 8)};
    DrawingSession session;
    int drawings = 0, settingsChanges = 0;
    QString failure;

    Session()
    {
        QObject::connect(&session, &DrawingSession::drawingReady, [this] { ++drawings; });
        QObject::connect(&session, &DrawingSession::settingsChanged, [this] { ++settingsChanges; });
        QObject::connect(&session, &DrawingSession::failed, [this](const QString& text) { failure = text; });
    }
    int jobs(Kind kind) const { return session.scheduler().jobsStarted(kind); }
    bool idle() const
    {
        const JobScheduler& s = session.scheduler();
        return !s.locked() && !s.cacheSignal() && !s.renderSignal()
               && s.jobsCompleted(Kind::Cache) == s.jobsStarted(Kind::Cache)
               && s.jobsCompleted(Kind::Render) == s.jobsStarted(Kind::Render);
    }
    // Waits for the drawing after `before` drawings, and for rest.
    bool drawn(int before)
    {
        return waitUntil([&] { return drawings > before && idle(); });
    }
};

} // namespace

TEST(DrawingSession, APhotoBecomesItsDrawing)
{
    Session s;
    ASSERT_TRUE(s.session.openImageData(solid(40, 30)));
    ASSERT_TRUE(s.drawn(0));
    EXPECT_EQ(s.session.drawing().size(), QSize(40, 30));
    EXPECT_TRUE(s.session.drawingMatchesPhoto());
    EXPECT_EQ(s.jobs(Kind::Cache), 1);
    EXPECT_EQ(s.jobs(Kind::Render), 1);

    // Another photo: until its drawing is made, the last one is not its drawing.
    ASSERT_TRUE(s.session.openImageData(solid(20, 10)));
    EXPECT_FALSE(s.session.drawingMatchesPhoto());
    ASSERT_TRUE(s.drawn(1));
    EXPECT_EQ(s.session.drawing().size(), QSize(20, 10));
    EXPECT_TRUE(s.session.drawingMatchesPhoto());

    EXPECT_FALSE(s.session.openImageData(QImage()));
    EXPECT_EQ(s.session.document().photo().size(), QSize(20, 10)) << "a refused photo leaves the last one";
}

TEST(DrawingSession, EachChangeIsOneSignalAndTheLeastWork)
{
    Session s;
    ASSERT_TRUE(s.session.openImageData(solid(40, 30)));
    ASSERT_TRUE(s.drawn(0));
    struct Step {
        const char* what;
        void (*change)(DrawingSettings&);
        int rebuilds, renders;
        bool drawnAtOnce; // composed on this thread, no job
    } steps[] = {
        {"background", [](DrawingSettings& d) { d.transparent = true; }, 0, 0, true},
        {"frame", [](DrawingSettings& d) { d.frameType = 0; }, 0, 0, true},
        {"colour", [](DrawingSettings& d) { d.color = true; }, 0, 0, true},
        {"brightness", [](DrawingSettings& d) { d.brightness = 0.4; }, 0, 1, false},
        {"outlines", [](DrawingSettings& d) { d.outline = 30; }, 0, 1, false},
        {"size", [](DrawingSettings& d) { d.sizeTenths = 5; }, 1, 1, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        DrawingSettings next = s.session.settings();
        step.change(next);
        const int changes = s.settingsChanges, drawings = s.drawings;
        const int rebuilds = s.jobs(Kind::Cache), renders = s.jobs(Kind::Render);
        ASSERT_TRUE(s.session.apply(next));
        EXPECT_EQ(s.settingsChanges, changes + 1);
        if (step.drawnAtOnce) {
            EXPECT_EQ(s.drawings, drawings + 1);
        } else {
            ASSERT_TRUE(s.drawn(drawings));
        }
        EXPECT_EQ(s.jobs(Kind::Cache), rebuilds + step.rebuilds);
        EXPECT_EQ(s.jobs(Kind::Render), renders + step.renders);
        EXPECT_EQ(s.session.settings(), next);
    }
    EXPECT_EQ(s.session.drawing().size(), QSize(20, 15));

    // The same value again is no change at all.
    const int changes = s.settingsChanges;
    EXPECT_TRUE(s.session.apply(s.session.settings()));
    EXPECT_EQ(s.settingsChanges, changes);
}

TEST(DrawingSession, ARefusedChangeKeepsEverySetting)
{
    Session s;
    ASSERT_TRUE(s.session.openImageData(solid(9, 9)));
    ASSERT_TRUE(s.drawn(0));
    const DrawingSettings before = s.session.settings();
    DrawingSettings next = before;
    next.brightness = 1.0;
    next.sizeTenths = 1; // 0.9 x 0.9 pixels
    const Status refused = s.session.apply(next);
    EXPECT_FALSE(refused);
    EXPECT_TRUE(refused.message().contains("no pixels")) << refused.message().toStdString();
    EXPECT_EQ(s.session.settings(), before);
    EXPECT_EQ(s.settingsChanges, 1) << "said again, so that controls go back";

    next = before;
    next.outline = 101;
    next.sizeTenths = 5;
    EXPECT_FALSE(s.session.apply(next));
    EXPECT_EQ(s.session.settings(), before) << "the size of a refused change stays out too";
    EXPECT_EQ(s.jobs(Kind::Cache), 1);
}

// A drawing that cannot be composed for a new setting says why, and the
// drawing of the settings before goes with it; the next change tries again.
TEST(DrawingSession, AFailedCompositionSaysWhyAndDropsTheDrawing)
{
    setLeanEngineAtEverySize(true); // a paper frame is read from its file when chosen
    Session s;
    DrawingSettings settings = s.session.settings();
    settings.frameType = kNoFrame;
    ASSERT_TRUE(s.session.apply(settings));
    ASSERT_TRUE(s.session.openImageData(solid(40, 30)));
    ASSERT_TRUE(s.drawn(0));
    ASSERT_TRUE(std::filesystem::remove(s.resources.dir() / "frame 5.png"));

    settings.frameType = kFirstPaperFrameType + 5;
    EXPECT_TRUE(s.session.apply(settings)) << "the setting is taken; its drawing cannot be made";
    EXPECT_TRUE(s.failure.contains("could not be shown")) << s.failure.toStdString();
    EXPECT_TRUE(s.session.drawing().isNull());
    EXPECT_FALSE(s.session.drawingMatchesPhoto());

    const int drawings = s.drawings;
    settings.frameType = kFixedFrame;
    ASSERT_TRUE(s.session.apply(settings));
    EXPECT_EQ(s.drawings, drawings + 1);
    EXPECT_TRUE(s.session.drawingMatchesPhoto());
    setLeanEngineAtEverySize(false);
}

// Work restored after a crash takes every setting it was saved with.
TEST(DrawingSession, RestoredWorkTakesEveryDrawingSetting)
{
    Session s;
    QTemporaryDir dir;
    const QString photo = dir.filePath("photo.png");
    ASSERT_TRUE(solid(40, 30).save(photo));
    DrawingSettings saved;
    saved.brightness = 0.147;
    saved.sizeTenths = 5;
    saved.outline = 40;
    saved.frameType = kNoFrame;
    saved.color = true;
    saved.transparent = true;
    saved.followForm = false;
    ASSERT_NE(saved, DrawingSettings{});
    ASSERT_TRUE(s.session.openRecovered(photo, decodeImageFile(photo, workingPixels(saved.sizeTenths)), saved, {}, 7, 0));
    EXPECT_EQ(s.session.settings(), saved);
    EXPECT_EQ(s.session.document().strokes(), StrokeStyle::Straight);
    ASSERT_TRUE(s.drawn(0));
    EXPECT_EQ(s.session.drawing().size(), QSize(20, 15));
}

TEST(DrawingSession, AFailedJobSaysWhyDropsTheDrawingAndTheNextChangeTriesAgain)
{
    Session s;
    bool fail = true;
    s.session.setJobGate([&fail](Kind kind) {
        if (kind == Kind::Render && fail)
            throw std::runtime_error("no paper left");
    });
    ASSERT_TRUE(s.session.openImageData(solid(40, 30)));
    ASSERT_TRUE(waitUntil([&] { return !s.failure.isEmpty() && s.idle(); }));
    EXPECT_TRUE(s.failure.startsWith("The drawing could not be made")) << s.failure.toStdString();
    EXPECT_TRUE(s.failure.contains("no paper left"));
    EXPECT_TRUE(s.session.drawing().isNull());
    EXPECT_FALSE(s.session.drawingMatchesPhoto());

    fail = false;
    DrawingSettings next = s.session.settings();
    next.frameType = 0; // only a reframe, but the rasters are gone: rebuilt first
    ASSERT_TRUE(s.session.apply(next));
    ASSERT_TRUE(s.drawn(0));
    EXPECT_EQ(s.session.drawing().size(), QSize(40, 30));
    EXPECT_TRUE(s.session.drawingMatchesPhoto());
}

// A photo decoded reduced for a small size is decoded again when a larger
// size needs more pixels than it has; it stays the same photo. Without its
// file the drawing is made from the copy there is.
TEST(DrawingSession, ALargerSizeDecodesAReducedPhotoAgain)
{
    Session s;
    QTemporaryDir dir;
    const QString kept = dir.filePath("kept.jpg"), gone = dir.filePath("gone.jpg");
    for (const QString& path : {kept, gone})
        ASSERT_TRUE(solid(400, 300).save(path, "jpeg"));
    DrawingSettings small = s.session.settings(), large = small;
    small.sizeTenths = 1;
    large.sizeTenths = 30;
    ASSERT_TRUE(s.session.apply(small));

    for (const QString& path : {kept, gone}) {
        SCOPED_TRACE(path.toStdString());
        const int opened = s.drawings;
        ASSERT_TRUE(s.session.openDecoded(path, decodeImageFile(path, workingPixels(1))));
        ASSERT_TRUE(s.drawn(opened));
        const DocumentCore& document = s.session.document();
        EXPECT_EQ(document.photo().size(), QSize(50, 38));
        EXPECT_EQ(s.session.drawing().size(), QSize(40, 30));
        const qint64 key = document.photoKey();

        if (path == gone) {
            ASSERT_TRUE(QFile::remove(gone));
        }
        const int before = s.drawings;
        ASSERT_TRUE(s.session.apply(large));
        ASSERT_TRUE(s.drawn(before));
        EXPECT_EQ(document.photo().size(), path == kept ? QSize(400, 300) : QSize(50, 38));
        EXPECT_EQ(document.photoPixels(), QSize(400, 300));
        EXPECT_EQ(s.session.drawing().size(), QSize(1200, 900));
        EXPECT_EQ(document.photoKey(), key);
        EXPECT_TRUE(s.session.drawingMatchesPhoto());
        EXPECT_TRUE(s.failure.isEmpty()) << s.failure.toStdString();

        const int shown = s.drawings;
        ASSERT_TRUE(s.session.apply(small));
        ASSERT_TRUE(s.drawn(shown));
    }
}

// At quit a running rebuild is asked to stop and waited for, so that the
// program can end with its destructors; one that does not end in time says so.
TEST(DrawingSession, FinishingJobsStopsARebuildAndWaitsForItsThread)
{
    Session s;
    std::atomic<bool> hold{true};
    s.session.setJobGate([&hold](Kind) {
        while (hold.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    ASSERT_TRUE(s.session.openImageData(solid(40, 30)));
    EXPECT_TRUE(s.session.scheduler().locked());
    EXPECT_FALSE(s.session.finishJobs(std::chrono::milliseconds(30))) << "the held job is still running";
    hold = false;
    EXPECT_TRUE(s.session.finishJobs(std::chrono::seconds(10)));
    EXPECT_FALSE(s.session.scheduler().locked());
    ASSERT_TRUE(waitUntil([&] { return !s.failure.isEmpty(); }));
    EXPECT_TRUE(s.failure.contains("cancelled")) << s.failure.toStdString();
    EXPECT_TRUE(s.session.drawing().isNull());
}

// A session that goes with a rebuild still running stops it and waits for
// its thread: nothing of the job runs on after its owner (at exit, under the
// libraries' teardown).
TEST(DrawingSession, ASessionGoingWaitsForTheJobItStarted)
{
    std::atomic<bool> started{false};
    std::atomic<bool> jobEnded{false};
    {
        Session s;
        s.session.setJobGate([&](Kind) {
            started = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            jobEnded = true;
        });
        ASSERT_TRUE(s.session.openImageData(solid(40, 30)));
        ASSERT_TRUE(waitUntil([&] { return started.load(); }));
    }
    EXPECT_TRUE(jobEnded);
}

// The window's drawing of a photo with a settings file and a seed is the
// one strakel-render --settings FILE --seed N writes, byte for byte: the
// texture variants and then the random frame drawn from the one seed.
TEST(DrawingSession, ASeedAndASettingsFileDrawWhatStrakelRenderDraws)
{
    Session s;
    QTemporaryDir dir;
    QImage ramp(150, 100, QImage::Format_RGB32);
    for (int y = 0; y < ramp.height(); ++y)
        for (int x = 0; x < ramp.width(); ++x)
            ramp.setPixel(x, y, qRgb(x * 255 / ramp.width(), y * 255 / ramp.height(), (x + y) % 256));
    const QString photo = dir.filePath("ramp.png");
    ASSERT_TRUE(QImageWriter(photo).write(ramp));
    DrawingSettings settings;
    settings.brightness = 0.4;
    settings.outline = 40;
    settings.color = true;
    settings.sizeTenths = 8;
    ASSERT_EQ(settings.frameType, 2) << "the random frame, so that the frame's draw counts too";
    const QString file = dir.filePath("look.strakel-settings");
    ASSERT_TRUE(writeDrawingSettingsFile(file, settings).ok());

    const ParsedSettings loaded = readDrawingSettingsFile(file);
    ASSERT_TRUE(loaded.status.ok());
    ASSERT_TRUE(s.session.apply(loaded.settings));
    ASSERT_TRUE(s.session.openDecoded(photo, decodeImageFile(photo, workingPixels(settings.sizeTenths))));
    ASSERT_TRUE(s.drawn(0));

    QImage drawn[3];
    const unsigned seeds[] = {0, 1, 2024}; // 0 and 1: the C library seeds them alike
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(seeds[i]);
        const QString output = dir.filePath(QStringLiteral("cli-%1.png").arg(seeds[i]));
        QProcess cli;
        cli.start(STRAKEL_RENDER, {"--settings", file, "--seed", QString::number(seeds[i]), "-o", output, photo});
        ASSERT_TRUE(cli.waitForFinished(60000));
        ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
        const DecodedImage written = decodeImageFile(output);
        ASSERT_TRUE(written.ok());

        const int before = s.drawings;
        s.session.drawWithSeed(seeds[i]);
        ASSERT_TRUE(s.drawn(before));
        drawn[i] = s.session.drawing().convertToFormat(QImage::Format_RGBA8888);
        EXPECT_EQ(drawn[i], written.image.convertToFormat(QImage::Format_RGBA8888));
    }
    EXPECT_NE(drawn[0], drawn[1]) << "seed 0 draws as seed 1";
    EXPECT_NE(drawn[1], drawn[2]) << "the seed changes nothing";

    // Framed again (as a turn or a cut does), it keeps its frame, which
    // Keep This Frame can name.
    s.session.recompose(0);
    EXPECT_EQ(s.session.drawing().convertToFormat(QImage::Format_RGBA8888), drawn[2]);
    EXPECT_TRUE(s.session.document().shownRandomFrame().has_value());
}
