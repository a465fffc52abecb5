// Save, share and copy take the drawing as the viewer shows it, and only
// while it is of the photo now open.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>

#include "controller/window/DrawingExport.h"
#include "support/TestApplication.h"

using namespace strakel;

namespace {

// A save remembers its folder and format: in a store of the tests' own,
// never the user's.
QTemporaryDir& config()
{
    static QTemporaryDir dir;
    return dir;
}

[[maybe_unused]] const bool qtReady = [] {
    strakel::test::makeTestApplication("drawing_export_tests").release();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config().path());
    return true;
}();

struct Export {
    QMainWindow window;
    MaskedImageView* viewer = new MaskedImageView(&window);
    QMenu* shareMenu = new QMenu(&window);
    DocumentCore document;
    bool matches = true;
    AppSettings settings;
    DrawingExport exports{settings};
    QStringList messages, notices;
    Export()
    {
        window.setCentralWidget(viewer);
        QImage drawing(40, 30, QImage::Format_RGBA8888_Premultiplied);
        drawing.fill(QColor(60, 60, 60));
        viewer->setImage(drawing);
        exports.setContext({&window, viewer, shareMenu, &document, [this] { return matches; }, {}, {}});
        QObject::connect(&exports, &DrawingExport::message, [this](const QString& t) { messages << t; });
        QObject::connect(&exports, &DrawingExport::notice, [this](const QString& t) { notices << t; });
    }
};

} // namespace

TEST(DrawingExport, SavesTheViewersDrawingOnlyWhileItIsOfThePhotoNowOpen)
{
    Export e;
    QTemporaryDir dir;
    const ImageSaveOptions png(ImageProperties(), "png");

    e.matches = false;
    const Status refused = e.exports.saveDrawingAs(dir.filePath("early.png"), png);
    EXPECT_FALSE(refused);
    EXPECT_FALSE(QFile::exists(dir.filePath("early.png")));
    ASSERT_EQ(e.messages.size(), 1);
    // What failed, then why, each a sentence of its own.
    EXPECT_EQ(e.messages.first(), "The drawing could not be saved as “early.png”. The drawing of this photo is not "
                                  "ready yet; save again when it is shown.");
    EXPECT_EQ(refused.message(), "The drawing of this photo is not ready yet; save again when it is shown.");

    e.matches = true;
    e.viewer->rotateImageRight(); // what the user sees is what is saved
    ASSERT_TRUE(e.exports.saveDrawingAs(dir.filePath("drawing.png"), png));
    const QImage saved(dir.filePath("drawing.png"));
    EXPECT_EQ(saved.size(), QSize(30, 40));
    ASSERT_EQ(e.notices.size(), 1);
    EXPECT_TRUE(e.notices.first().contains("drawing.png"));
}

TEST(DrawingExport, CopyAndTheShareMenu)
{
    Export e;
    QGuiApplication::clipboard()->clear();
    e.matches = false;
    e.exports.copy();
    EXPECT_TRUE(QGuiApplication::clipboard()->image().isNull()) << "nothing leaves before the drawing is ready";
    e.matches = true;
    e.exports.copy();
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(40, 30));

    // One item per sharing position, each labelled; a position without a
    // provider shares nothing and says nothing.
    EXPECT_EQ(e.shareMenu->actions().size(), kSharePositionCount);
    for (QAction* item : e.shareMenu->actions())
        EXPECT_FALSE(item->text().isEmpty());
    e.exports.sharingServiceRegistry().setLookup(ShareServiceName::ComposeEmail, [] { return SharingServicePtr(); });
    ShareSender sender;
    sender.tag = static_cast<int>(ShareServiceName::ComposeEmail);
    e.exports.share(sender);
    EXPECT_TRUE(e.messages.isEmpty());
}
