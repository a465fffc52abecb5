// File ▸ Draw Many Photos…: its rules, the dialog's whole run over a folder
// of generated photos, the question before replacing drawings, Cancel, and
// closing the window while photos are drawn.

#include <cstdio>
#include <filesystem>
#include <utility>

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>

#include "controller/batch/BatchRules.h"
#include "controller/batch/PhotoBatch.h"
#include "controller/batch/PhotoDrawing.h"
#include "controller/document/DocumentCore.h"
#include "controller/window/Controller.h"
#include "controller/window/ControllerWindow.h"
#include "controller/window/DesktopCommands.h"
#include "controller/window/DrawManyPhotos.h"
#include "controller/window/WindowParts.h"
#include "controller/window/batch/BatchDialog.h"
#include "platform/FileAccess.h"
#include "platform/ImageDecoder.h"
#include "support/FixtureResources.h"
#include "support/TestApplication.h"
#include "ui_MainWindow.h"

using namespace strakel;
using strakel::test::FixtureResources;
using Result = BatchItem::Result;
using Choice = BatchDialog::ExistingChoice;

namespace {

[[maybe_unused]] const bool qtReady = [] {
    strakel::test::makeTestApplicationWithOwnHome("batch_tests").release();
    return true;
}();

using strakel::test::waitUntil;

// Batches take longer under the sanitizers; the limit only keeps a broken build from hanging.
constexpr int kBatchLimitMs = 120000;

void writePhoto(const QString& path, QSize size)
{
    QDir().mkpath(QFileInfo(path).path());
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x * 255 / size.width(), y * 255 / size.height(), (x ^ y) & 0xff));
    ASSERT_TRUE(QImageWriter(path).write(image)) << path.toStdString();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A folder of photos: two of its own, one in a subfolder, a file that only
// looks like a photo, and a text file that is no photo at all.
struct Album {
    QTemporaryDir dir;
    QString photos = dir.filePath("photos");
    QString out = dir.filePath("out");
    Album()
    {
        writePhoto(photos + "/a.jpg", {96, 64});
        writePhoto(photos + "/b.png", {64, 96});
        writePhoto(photos + "/trip/c.png", {80, 80});
        writeBytes(photos + "/broken.jpg", "this is not a JPEG");
        writeBytes(photos + "/notes.txt", "shopping list");
    }
    QStringList outputs() const { return QDir(out).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
};

struct Dialog {
    FixtureResources resources{cv::Size(8, 8)};
    AppSettings settings;
    DrawingSettings drawing;
    BatchDialog dialog{settings, [this] { return drawing; }};
    int asked = 0;
    QStringList askedAbout;
    Choice answer = Choice::Cancel;
    Dialog()
    {
        dialog.setExistingPrompt([this](QWidget*, const QStringList& names) {
            ++asked;
            askedAbout = names;
            return answer;
        });
    }
    // Draws and waits for the summary; false when nothing started.
    bool run(const BatchChoices& choices)
    {
        dialog.setChoices(choices);
        if (!dialog.startBatch())
            return false;
        EXPECT_TRUE(waitUntil([&] { return !dialog.isRunning(); }, kBatchLimitMs));
        return true;
    }
};

} // namespace

TEST(BatchRules, ChoicesThatCannotStartSayWhy)
{
    struct Case {
        BatchChoices choices;
        const char* problem; // part of it; empty: none
    } cases[] = {
        {{{}, false, "/tmp/out", "png"}, "Choose the photos"},
        {{{"/p"}, false, "  ", "png"}, "Choose the folder the drawings go to"},
        {{{"/p"}, false, "/tmp/out", "gif"}, "PNG, JPEG, TIFF, WebP or OpenRaster layers"},
        {{{"/p"}, true, "/tmp/out", "jpg"}, ""},
        {{{"/p", "/q.jpg"}, false, "out", "webp"}, ""},
    };
    for (const Case& c : cases) {
        const QString problem = batchChoicesProblem(c.choices);
        if (*c.problem == '\0')
            EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
        else
            EXPECT_TRUE(problem.contains(QLatin1String(c.problem))) << problem.toStdString();
    }
    EXPECT_EQ(batchExtension("jpeg"), "jpg");
    EXPECT_EQ(batchExtension("TIF"), "tiff");
    EXPECT_EQ(batchExtension("ora"), "ora");
}

// The window's batch takes a share of the machine whatever its cores: a
// quarter of the memory, at most 2 GiB, less when little is available.
TEST(BatchRules, ABatchTakesAShareOfTheMemoryWhateverTheCores)
{
    const int64_t gib = int64_t(1) << 30;
    struct Case {
        int64_t physical, available, share;
    };
    const Case cases[] = {
        {4 * gib, 3 * gib, gib},                            // a quarter
        {6 * gib, 5 * gib, 6 * gib / 4},                    // a quarter, not rounded to GiB
        {64 * gib, 60 * gib, 2 * gib},                      // at most 2 GiB
        {64 * gib, 2 * gib, render::memoryBudget(2 * gib)}, // what is left now rules
        {64 * gib, 0, 2 * gib},                             // available unknown
        {0, 8 * gib, 0},                                    // machine unknown: one at a time
        {100 << 20, 100 << 20, 0},                          // too little for the program
    };
    for (const Case& c : cases)
        EXPECT_EQ(batchMemoryShare(c.physical, c.available), c.share) << c.physical << " / " << c.available;

    // How many photos of a kind start at once on a 64-core machine of 64 GiB.
    auto atOnce = [&](QSize photo, int sizeTenths) {
        const int64_t estimate =
            render::peakEstimate(photo, rasterSize(sketchSize(photo, sizeTenths)));
        const int64_t share = batchMemoryShare(64 * gib, 60 * gib);
        size_t running = 0;
        while (render::mayStart(estimate, int64_t(running) * estimate, running, share, PhotoBatch::batchJobs(64)))
            ++running;
        return running;
    };
    EXPECT_EQ(atOnce({4000, 3000}, 30), 4u) << "12 MP at size 30";
    EXPECT_EQ(atOnce({4000, 3000}, 10), 30u) << "12 MP at the default size";
    EXPECT_EQ(atOnce({12000, 9000}, 30), 3u) << "108 MP at size 30";

    // Layers take about twice the flat drawing's peak: a file's estimate follows its format.
    QTemporaryDir dir;
    const QString photo = dir.filePath("photo.png");
    ASSERT_TRUE(QImageWriter(photo).write(QImage(400, 300, QImage::Format_RGB32)));
    const int64_t flat = peakEstimateOfFile(photo, 30, "png");
    EXPECT_GT(peakEstimateOfFile(photo, 30, "ora"), flat * 3 / 2);
}

TEST(BatchRules, ProgressAndTimeLeftReadAsSentences)
{
    struct Case {
        size_t done, total;
        double elapsed;
        const char* progress;
        const char* left;
    } cases[] = {
        {0, 20, 0.0, "Photo 1 of 20", "Estimating the time left…"},
        {1, 20, 2.0, "Photo 2 of 20", "About 38 seconds left"},
        {19, 20, 19.0, "Photo 20 of 20", "About 1 second left"},
        {10, 20, 0.5, "Photo 11 of 20", "About 1 second left"},
        {2, 20, 30.0, "Photo 3 of 20", "About 5 minutes left"},
        {1, 3, 40.0, "Photo 2 of 3", "About 1 minute left"},
        {20, 20, 40.0, "Photo 20 of 20", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(batchProgressText(c.done, c.total), QString::fromUtf8(c.progress));
        EXPECT_EQ(batchTimeLeftText(c.done, c.total, c.elapsed), QString::fromUtf8(c.left)) << c.done << "/" << c.total;
    }
}

TEST(BatchRules, TheSummaryCountsWhatHappenedAndNamesEveryPhotoNotDrawn)
{
    BatchReport report;
    report.seconds = 41.26;
    report.items = {{"/p/a.jpg", "/o/a-drawing.png", Result::Drawn, {}},
                    {"/p/b.jpg", "/o/b-drawing.png", Result::Skipped, "Not drawn: the batch was cancelled."},
                    {"/p/c.jpg", "/o/c-drawing.png", Result::Failed, "“c.jpg” cannot be read."},
                    {"/p/d.jpg", "/o/d-drawing.png", Result::Drawn, {}}};
    EXPECT_EQ(batchSummaryText(report), "2 photos drawn in 41.3 s. Failed: 1. Skipped: 1.");
    EXPECT_EQ(batchProblemLines(report),
              QStringList({"“/p/c.jpg”: “c.jpg” cannot be read.", "“/p/b.jpg”: Not drawn: the batch was cancelled."}));
    report.cancelled = true;
    report.seconds = 125;
    report.items.resize(1);
    EXPECT_EQ(batchSummaryText(report), "Cancelled. 1 photo drawn in 2 min 5 s.");
}

// Keep Both numbers only the drawings whose file is there, past any name
// taken on the disk or by another drawing of the batch.
TEST(BatchRules, KeepingEarlierDrawingsNumbersTheNewOnes)
{
    QTemporaryDir dir;
    const QDir out(dir.path());
    for (const char* taken : {"a-drawing.png", "a-drawing-2.png", "b-drawing.png"})
        writeBytes(out.filePath(taken), "x");
    std::vector<render::Planned> plan = {
        {"/p/a.jpg", out.filePath("a-drawing.png"), {}, {}},
        {"/p/b.jpg", out.filePath("b-drawing.png"), {}, {}},
        {"/q/b.jpg", out.filePath("b-drawing-2.png"), {}, "/p/b.jpg"},
        {"/p/c.jpg", out.filePath("c-drawing.png"), {}, {}},
        {"/p/d.jpg", out.filePath("a-drawing.png"), "refused", {}},
    };
    ASSERT_EQ(existingOutputs(plan), (std::vector<size_t>{0, 1}));
    keepExistingOutputs(plan);
    QStringList names;
    for (const render::Planned& p : plan)
        names << out.relativeFilePath(p.output);
    EXPECT_EQ(names,
              QStringList({"a-drawing-3.png", "b-drawing-3.png", "b-drawing-2.png", "c-drawing.png", "a-drawing.png"}));
}

// The whole run: every photo of the folder and its subfolder drawn under its
// name, the file that is no photo reported with its reason, the choices remembered.
TEST(BatchDialogRun, DrawsAFolderAndReportsTheFailure)
{
    Album album;
    Dialog d;
    d.drawing.frameType = 0;
    ASSERT_TRUE(d.run({{album.photos}, true, album.out, "png"}));
    ASSERT_TRUE(d.dialog.lastReport());
    const BatchReport& report = *d.dialog.lastReport();
    EXPECT_EQ(album.outputs(), QStringList({"a-drawing.png", "b-drawing.png", "c-drawing.png"}));
    const DecodedImage tall = decodeImageFile(album.out + "/b-drawing.png");
    ASSERT_TRUE(tall.ok());
    EXPECT_EQ(tall.image.size(), QSize(64, 96)); // size 10, no frame: the photo's own size
    EXPECT_EQ(report.count(Result::Drawn), 3u);
    EXPECT_EQ(report.count(Result::Failed), 1u);
    EXPECT_EQ(d.dialog.summaryText(),
              QStringLiteral("3 photos drawn in %1 s. Failed: 1.").arg(report.seconds, 0, 'f', 1));
    ASSERT_EQ(d.dialog.problemLines().size(), 1);
    EXPECT_TRUE(d.dialog.problemLines().front().startsWith("“" + album.photos + "/broken.jpg”: "))
        << d.dialog.problemLines().front().toStdString();
    EXPECT_EQ(d.asked, 0);

    // Show in Folder opens the output folder; the next dialog starts from the choices.
    QUrl opened;
    d.dialog.setFolderOpener([&](const QUrl& url) {
        opened = url;
        return true;
    });
    d.dialog.showInFolder();
    EXPECT_EQ(opened, QUrl::fromLocalFile(album.out));
    BatchDialog next(d.settings, [] { return DrawingSettings{}; });
    EXPECT_EQ(next.choices().outDir, album.out);
    EXPECT_TRUE(next.choices().subfolders);
    EXPECT_EQ(d.settings.lastBatchPhotoFolder(), album.photos);

    // Without subfolders, and in another format: the subfolder's photo is
    // left out, and a folder without photos says so in the dialog's words.
    QDir().mkpath(album.dir.filePath("empty"));
    ASSERT_TRUE(d.run({{album.photos, album.dir.filePath("empty")}, false, album.dir.filePath("flat"), "jpeg"}));
    EXPECT_EQ(QDir(album.dir.filePath("flat")).entryList(QDir::Files), QStringList({"a-drawing.jpg", "b-drawing.jpg"}));
    EXPECT_EQ(d.dialog.problemLines().last(), "“" + album.dir.filePath("empty")
                                                  + "”: The folder holds no photos (Include Subfolders also takes "
                                                    "those of its subfolders).");

    // As layers: the format choice holds them, and each photo gets its file.
    ASSERT_TRUE(d.run({{album.photos}, false, album.dir.filePath("layered"), "ora"}));
    EXPECT_EQ(QDir(album.dir.filePath("layered")).entryList(QDir::Files),
              QStringList({"a-drawing.ora", "b-drawing.ora"}));
    EXPECT_EQ(d.settings.batchFormat(), "ora");
}

// Names need not be UTF-8 (old disks and cameras have such): a folder of
// such a name is listed by its bytes, its subfolders too, each drawing
// keeps its photo's bytes, and one already there under such a name is asked
// about like any other.
TEST(BatchDialogRun, FoldersAndPhotosWhoseNamesAreNotUtf8AreDrawnByTheirBytes)
{
    QTemporaryDir dir;
    const QByteArray root = QFile::encodeName(dir.path());
    for (const char* photo : {"plain/a.png", "plain/b.png", "plain/sub/c.png"})
        writePhoto(dir.filePath(photo), {40, 30});
    writeBytes(dir.filePath("plain/broken.jpg"), "this is not a JPEG");
    for (const auto& [from, to] : {std::pair{"/plain/b.png", "/plain/b\xe9.png"}, {"/plain/broken.jpg", "/plain/\x1b\xe9.jpg"},
                                   {"/plain/sub", "/plain/sub\xe9"}, {"/plain", "/dir\xe9"}})
        ASSERT_EQ(std::rename((root + from).constData(), (root + to).constData()), 0) << to;
    const BatchChoices choices{{pathFromNative(root + "/dir\xe9")}, true, dir.filePath("out"), "png"};
    Dialog d;
    ASSERT_TRUE(d.run(choices));
    EXPECT_EQ(d.dialog.lastReport()->count(Result::Drawn), 3u);
    // The one not drawn is named as people read names.
    ASSERT_EQ(d.dialog.problemLines().size(), 1);
    EXPECT_TRUE(d.dialog.problemLines().front().startsWith(
        QString::fromUtf8("“%1/dir\xef\xbf\xbd/\xef\xbf\xbd\xef\xbf\xbd.jpg”: ").arg(dir.path())))
        << d.dialog.problemLines().front().toStdString();
    QList<QByteArray> drawn;
    for (const QString& file : folderEntries(choices.outDir).value_or(QStringList()))
        drawn << nativePath(file).mid(nativePath(choices.outDir).size() + 1);
    EXPECT_EQ(drawn, QList<QByteArray>({"a-drawing.png", "b\xe9-drawing.png", "c-drawing.png"}));

    EXPECT_FALSE(d.run(choices)); // the answer is Cancel
    EXPECT_EQ(d.asked, 1);
    EXPECT_EQ(d.askedAbout.size(), 3);
    std::filesystem::remove_all(std::filesystem::path(root.toStdString())); // by the names' bytes
}

// Drawings already there are replaced only when the user says so, asked
// once for all of them; a photo is never replaced.
TEST(BatchDialogRun, AsksOnceBeforeReplacingDrawings)
{
    Album album;
    Dialog d;
    const BatchChoices choices{{album.photos}, false, album.out, "png"};
    ASSERT_TRUE(d.run(choices));
    const QByteArray first = bytesOf(album.out + "/a-drawing.png");
    ASSERT_FALSE(first.isEmpty());

    d.answer = Choice::Cancel;
    EXPECT_FALSE(d.run(choices));
    EXPECT_EQ(d.asked, 1);
    EXPECT_EQ(d.askedAbout, QStringList({album.out + "/a-drawing.png", album.out + "/b-drawing.png"}));
    EXPECT_EQ(album.outputs(), QStringList({"a-drawing.png", "b-drawing.png"}));
    EXPECT_EQ(bytesOf(album.out + "/a-drawing.png"), first);

    d.answer = Choice::KeepBoth;
    d.drawing.brightness = 1.2; // a drawing that differs from the first
    ASSERT_TRUE(d.run(choices));
    EXPECT_EQ(d.asked, 2);
    EXPECT_EQ(album.outputs(), QStringList({"a-drawing-2.png", "a-drawing.png", "b-drawing-2.png", "b-drawing.png"}));
    EXPECT_EQ(bytesOf(album.out + "/a-drawing.png"), first);
    EXPECT_NE(bytesOf(album.out + "/a-drawing-2.png"), first);

    d.answer = Choice::ReplaceAll;
    ASSERT_TRUE(d.run(choices));
    EXPECT_EQ(d.asked, 3);
    EXPECT_EQ(album.outputs().size(), 4);
    EXPECT_NE(bytesOf(album.out + "/a-drawing.png"), first);

    // Into the photos' own folder, where one photo bears another's drawing name.
    writePhoto(album.photos + "/a-drawing.png", {32, 32});
    const QByteArray photo = bytesOf(album.photos + "/a-drawing.png");
    ASSERT_TRUE(d.run({{album.photos}, false, album.photos, "png"}));
    EXPECT_EQ(bytesOf(album.photos + "/a-drawing.png"), photo);
    EXPECT_EQ(d.dialog.lastReport()->count(Result::Skipped), 1u);
    EXPECT_TRUE(d.dialog.problemLines().last().startsWith("“" + album.photos + "/a.jpg”: "))
        << d.dialog.problemLines().last().toStdString();
    EXPECT_TRUE(d.dialog.problemLines().last().contains("would replace the photo"));
}

// Cancel starts no further photo; every drawing left is whole, and no
// temporary file stays behind.
TEST(BatchDialogRun, CancelLeavesOnlyWholeDrawings)
{
    QTemporaryDir dir;
    const QString photos = dir.filePath("photos");
    for (int i = 0; i < 24; ++i)
        writePhoto(QStringLiteral("%1/p%2.png").arg(photos).arg(i, 2, 10, QLatin1Char('0')), {400, 300});
    Dialog d;
    d.dialog.setChoices({{photos}, false, dir.filePath("out"), "png"});
    ASSERT_TRUE(d.dialog.startBatch());
    EXPECT_EQ(d.dialog.progressText(), "Photo 1 of 24");
    ASSERT_TRUE(waitUntil([&] { return d.dialog.progressText() != "Photo 1 of 24" || !d.dialog.isRunning(); },
                             kBatchLimitMs));
    d.dialog.cancelBatch();
    ASSERT_TRUE(waitUntil([&] { return !d.dialog.isRunning(); }, kBatchLimitMs));

    const BatchReport& report = *d.dialog.lastReport();
    EXPECT_TRUE(report.cancelled);
    EXPECT_EQ(report.count(Result::Failed), 0u);
    EXPECT_GT(report.count(Result::Skipped), 0u);
    EXPECT_TRUE(d.dialog.summaryText().startsWith("Cancelled.")) << d.dialog.summaryText().toStdString();
    const QStringList written = QDir(dir.filePath("out")).entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(size_t(written.size()), report.count(Result::Drawn)) << written.join(' ').toStdString();
    for (const QString& name : written) {
        EXPECT_TRUE(name.endsWith("-drawing.png")) << name.toStdString();
        EXPECT_TRUE(decodeImageFile(dir.filePath("out/" + name)).ok()) << name.toStdString();
    }
}

// The window: File ▸ Draw Many Photos… opens the dialog; closing the window
// while photos are drawn asks, and keeps running or cancels as answered.
TEST(BatchWindow, ClosingDuringABatchAsks)
{
    FixtureResources resources{cv::Size(8, 8)};
    QTemporaryDir dir;
    for (int i = 0; i < 24; ++i)
        writePhoto(QStringLiteral("%1/p%2.png").arg(dir.filePath("photos")).arg(i), {400, 300});
    WindowParts parts;
    Controller controller{parts};
    parts.unsavedWork.setPrompt([](QWidget*, const QString&) { return UnsavedWork::Choice::Discard; });
    ControllerWindow window{parts, controller};
    window.show();

    QAction* item = window.findChild<QAction*>("actionDrawManyPhotos");
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(window.ui().menuFile->actions().contains(item));
    item->trigger();
    BatchDialog* dialog = window.desktopCommands()->drawMany().batchDialog();
    EXPECT_TRUE(dialog->isVisible());
    int asked = 0;
    bool cancelIt = false;
    dialog->setQuitPrompt([&](QWidget*) {
        ++asked;
        return cancelIt;
    });
    dialog->setChoices({{dir.filePath("photos")}, false, dir.filePath("out"), "png"});
    ASSERT_TRUE(dialog->startBatch());

    EXPECT_FALSE(window.close());
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(dialog->isRunning());
    cancelIt = true;
    EXPECT_TRUE(window.close());
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(dialog->isRunning());
    for (const QString& name : QDir(dir.filePath("out")).entryList(QDir::Files | QDir::Hidden))
        EXPECT_TRUE(decodeImageFile(dir.filePath("out/" + name)).ok()) << name.toStdString();
}
