// How photos come in: drops, pastes and files, and what a refusal says.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QImageWriter>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "controller/window/PhotoIntake.h"
#include "platform/PhotoPreview.h"
#include "support/FixtureResources.h"
#include "support/TestApplication.h"

using namespace strakel;

namespace {

// Runs photos through PhotoIntake by drop, file and paste, and checks what a dialog's PhotoPreview
// shows for a chosen path. The application is made while globals are initialised, before main
// starts the tests, and release() gives up ownership so that it lasts for the whole run. Intake
// tests read the signals that an Intake fixture has gathered into two lists; the preview test runs
// the event loop until the caption stops saying that it is loading.
[[maybe_unused]] const bool qtReady = [] {
    strakel::test::makeTestApplication("photo_intake_tests").release();
    return true;
}();

QImage solid(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(QColor(90, 120, 150));
    return image;
}

// Member order matters: intake is given references to session and settings, so both stand before
// it and are destroyed after it. resources comes first and therefore goes last.
struct Intake {
    strakel::test::FixtureResources resources{cv::Size(8, 8)};
    DrawingSession session;
    AppSettings settings;
    PhotoIntake intake{session, settings};
    QStringList opened, messages;
    Intake()
    {
        // A functor connected without a context object runs directly in the emitting thread, so
        // whatever is emitted during a call is already in the lists when that call returns.
        QObject::connect(&intake, &PhotoIntake::photoOpened, [this](const QString& path) { opened << path; });
        QObject::connect(&intake, &PhotoIntake::message, [this](const QString& text) { messages << text; });
    }
    // An opened photo starts its drawing on a job thread: it ends before
    // the fixture's resources go, not while the test program exits.
    ~Intake() { session.finishJobs(std::chrono::seconds(10)); }
};

} // namespace

TEST(PhotoIntake, ADropPrefersALocalFileThenImageDataAndRefusesRemoteAddresses)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("harbour.png");
    ASSERT_TRUE(QImageWriter(file, "png").write(solid(30, 20)));

    struct Case {
        const char* what;
        QList<QUrl> urls;
        bool withImage;
        bool opens;
        QString openedPath;
        const char* says;
    } cases[] = {
        {"a file and image data", {QUrl::fromLocalFile(file)}, true, true, file, ""},
        {"image data and a remote address", {QUrl("https://example.org/a.jpg")}, true, true, QString(), ""},
        {"a remote address only", {QUrl("https://example.org/a.jpg")}, false, false, QString(), "example.org"},
        {"nothing usable", {}, false, false, QString(), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Intake in;
        QMimeData data;
        // Without addresses the data stays free of a URL entry, instead of carrying an empty list.
        if (!c.urls.isEmpty())
            data.setUrls(c.urls);
        if (c.withImage)
            data.setImageData(solid(12, 10));
        EXPECT_EQ(in.intake.openDropped(&data), c.opens);
        // Image data has no file behind it, so it is reported as one empty path. That differs from
        // an empty list, which means that nothing was opened.
        EXPECT_EQ(in.opened, c.opens ? QStringList{c.openedPath} : QStringList());
        // An empty says leaves the messages unchecked, so the case with nothing usable pins only
        // the refusal.
        if (*c.says) {
            ASSERT_EQ(in.messages.size(), 1);
            EXPECT_TRUE(in.messages.first().contains(c.says)) << in.messages.first().toStdString();
        }
    }
}

TEST(PhotoIntake, RefusalsSayWhatAndWhy)
{
    QTemporaryDir dir;
    const QString words = dir.filePath("notes.jpg");
    {
        // The inner scope closes the file, so its bytes are on disk before openFile reads them.
        QFile f(words);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("plain words, no pixels");
    }
    Intake in;
    EXPECT_FALSE(in.intake.openFile(words));
    ASSERT_EQ(in.messages.size(), 1);
    // One sentence naming the file, not a phrase spliced into another.
    EXPECT_EQ(in.messages.first(), "“notes.jpg” is not an image file this program can read.");
    EXPECT_TRUE(in.opened.isEmpty());

    QGuiApplication::clipboard()->clear();
    in.intake.paste();
    // The same fixture is used throughout, so this is the second message, after the one about
    // notes.jpg.
    ASSERT_EQ(in.messages.size(), 2);
    EXPECT_TRUE(in.messages.last().contains("clipboard")) << in.messages.last().toStdString();

    QGuiApplication::clipboard()->setImage(solid(21, 12));
    in.intake.paste();
    EXPECT_EQ(in.opened, QStringList{QString()});
    EXPECT_EQ(in.session.document().photo().size(), QSize(21, 12));
}

// The Open dialog's preview: the picture and pixel size of the latest
// choice, a sentence for a file that is no photo, nothing stale.
TEST(PhotoPreview, ShowsTheLatestChoiceOrSaysWhyNot)
{
    QTemporaryDir dir;
    const QString wide = dir.filePath(QStringLiteral("wide.jpg"));
    const QString tall = dir.filePath(QStringLiteral("tall.png"));
    const QString notes = dir.filePath(QStringLiteral("notes.jpg"));
    ASSERT_TRUE(solid(1600, 900).save(wide));
    ASSERT_TRUE(solid(300, 500).save(tall));
    QFile text(notes);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a photo");
    text.close();

    QFileDialog dialog;
    PhotoPreview* preview = PhotoPreview::attachTo(&dialog);
    ASSERT_NE(preview, nullptr);
    // Returns true once the caption is no longer the loading text, or false after five seconds.
    // qWaitFor processes events meanwhile, so a result delivered through the event loop can
    // arrive.
    auto settle = [&](const QString& path) {
        preview->showPhoto(path);
        return QTest::qWaitFor([&] { return preview->caption() != PhotoPreview::tr("Loading…"); }, 5000);
    };

    ASSERT_TRUE(settle(wide));
    EXPECT_TRUE(preview->showsPicture());
    EXPECT_EQ(preview->caption(), QStringLiteral("1600 × 900 px"));

    // A quick second choice: only its answer is shown.
    preview->showPhoto(wide);
    ASSERT_TRUE(settle(tall));
    // Gives a late answer for wide.jpg time to arrive; it must not replace the caption of
    // tall.png.
    QTest::qWait(300);
    EXPECT_EQ(preview->caption(), QStringLiteral("300 × 500 px"));

    ASSERT_TRUE(settle(notes));
    EXPECT_FALSE(preview->showsPicture());
    EXPECT_TRUE(preview->caption().contains(QStringLiteral("notes.jpg"))) << preview->caption().toStdString();

    ASSERT_TRUE(settle(dir.path()));
    EXPECT_FALSE(preview->showsPicture());
}
