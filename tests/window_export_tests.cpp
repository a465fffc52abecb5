// The drawing leaving the window: saving, sharing, copying and the web page.

#include "support/DrivenWindow.h"
#include "support/OpenRasterReading.h"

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
    WindowParts& p = app.parts;
    p.exports.saveImage();
    EXPECT_EQ(p.exports.savePanel(), nullptr) << "nothing to save before a result";

    QTemporaryDir dir;
    const QString photo = dir.filePath("photo.jpg");
    ASSERT_TRUE(QImageWriter(photo, "jpeg").write(solid(64, 40)));
    ASSERT_TRUE(p.intake.openFile(photo));
    app.settle();
    p.exports.saveImage();
    ASSERT_NE(p.exports.savePanel(), nullptr);
    QFileDialog* dialog = p.exports.savePanel()->dialog();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    EXPECT_EQ(dialog->parentWidget(), &app.window);
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), "photo-drawing.jpg");
    EXPECT_EQ(p.exports.savePanel()->saveOptions()->imageUTType(), "jpeg");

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
    p.exports.finishSaveDialog(0);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), writtenBefore);
    // Another format chosen in the options.
    ImageSaveOptions options(p.session.document().imageProperties(), p.session.document().imageUTType());
    options.setImageUTType("png");
    ASSERT_TRUE(p.exports.saveDrawingAs(dir.filePath("drawing.png"), options));
    EXPECT_EQ(QImageReader(dir.filePath("drawing.png")).format(), "png");
    EXPECT_EQ(QImage(dir.filePath("drawing.png")).size(), app.viewer.image().size());

    // A pasted image has no name; the last save's format is on offer, in
    // the folder of the last save. A transparent background would be lost
    // in JPEG, and the dialog says so.
    QApplication::clipboard()->setImage(solid(21, 12));
    p.intake.paste();
    app.settle();
    p.settingChanges.setTransparent(true);
    p.exports.saveImage();
    ASSERT_NE(p.exports.savePanel(), nullptr);
    EXPECT_NE(p.exports.savePanel()->dialog(), dialog) << "every Save gets a fresh panel";
    name = p.exports.savePanel()->dialog()->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), "drawing.png");
    EXPECT_EQ(p.exports.savePanel()->saveOptions()->imageUTType(), "png");
    EXPECT_EQ(QDir(p.exports.savePanel()->dialog()->directory()).canonicalPath(), QDir(dir.path()).canonicalPath());
    auto* note = p.exports.savePanel()->dialog()->findChild<QLabel*>("transparencyNote");
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isHidden()) << "PNG keeps the transparency";
    p.exports.savePanel()->saveOptions()->setImageUTType("jpeg");
    EXPECT_FALSE(note->isHidden());
    p.exports.savePanel()->dialog()->reject();
}

// A destination that takes no more bytes, as a full disk (file modes would
// not stop root): the file that was there stays as it was and the user is
// told why. Stored without compression, the drawing is more than the file
// layer buffers, so the refusal comes at the first write.
TEST(Saving, AFailedSaveKeepsTheExistingFileAndSaysWhy)
{
    App app;
    Controller& c = app.controller;
    WindowParts& p = app.parts;
    ASSERT_TRUE(p.intake.openImageData(solid(600, 400)));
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
        result = p.exports.saveDrawingAs(target, options);
    }
    EXPECT_FALSE(result);
    EXPECT_EQ(fileBytes(target), before);
    ASSERT_EQ(raised.size(), 1);
    EXPECT_TRUE(raised.front().contains("drawing.png") && raised.front().contains(result.message()))
        << raised.front().toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"drawing.png"}) << "no partial file is left";

    // A job that emptied the viewer while the dialog was open: reported too.
    app.viewer.setImage(QImage());
    EXPECT_FALSE(p.exports.saveDrawingAs(target, options));
    EXPECT_EQ(raised.size(), 2);
    EXPECT_EQ(fileBytes(target), before);
}

// Save As in layers: the file's layers compose to the drawing the window
// shows, its hand edits included; a folder in the way or a drawing not yet
// redrawn loses nothing and says why.
TEST(Saving, LayersComposeToTheDrawingShown)
{
    OwnSettings own;
    App app;
    Controller& c = app.controller;
    WindowParts& p = app.parts;
    QTemporaryDir dir;
    const QString photo = dir.filePath("photo.png");
    ASSERT_TRUE(QImageWriter(photo, "png").write(edged(160, 120)));
    ASSERT_TRUE(p.intake.openFile(photo));
    app.settle();
    p.settingChanges.setColor(true);
    p.settingChanges.setFrameType(kFixedFrame);
    app.settle();
    DrawingEdits edits = p.session.edits();
    edits.rotation = 90.0;
    edits.pen.append({QPolygonF({{0.1, 0.2}, {0.8, 0.7}}), 0.02, QColor(200, 0, 0)});
    p.session.applyEdits(edits, "Pen Stroke");
    app.settle();

    p.exports.saveImage();
    ASSERT_NE(p.exports.savePanel(), nullptr);
    QFileDialog* dialog = p.exports.savePanel()->dialog();
    EXPECT_TRUE(dialog->nameFilters().contains("OpenRaster layers (*.ora)")) << dialog->nameFilters().join(", ").toStdString();
    auto* formats = dialog->findChild<QComboBox*>("formatBox");
    ASSERT_NE(formats, nullptr);
    const int ora = formats->findData(QByteArray("ora"));
    ASSERT_GE(ora, 0);
    EXPECT_EQ(formats->itemText(ora), "OpenRaster layers");
    formats->setCurrentIndex(ora);
    EXPECT_EQ(dialog->findChild<QLineEdit*>("fileNameEdit")->text(), "photo-drawing.ora");
    dialog->selectFile(dir.filePath("sketch-layers"));
    static_cast<QDialog*>(dialog)->accept();
    const QString written = dir.filePath("sketch-layers.ora");
    ASSERT_TRUE(QFileInfo(written).isFile()) << c.lastMessage().toStdString();
    EXPECT_TRUE(c.lastNotice().contains("sketch-layers.ora")) << c.lastNotice().toStdString();

    QSize size;
    const std::vector<RasterLayer> layers = test::stackOf(test::readZip(written), size);
    ASSERT_EQ(layers.size(), 6u) << "paper, hatching, outlines, colour, frame, pen strokes";
    const QImage shown = app.viewer.image();
    EXPECT_EQ(size, shown.size());
    EXPECT_LE(test::largestDifference(test::composed(layers), shown), test::kLayersTolerance);

    ImageSaveOptions options(p.session.document().imageProperties(), "ora");
    options.setImageUTType("ora");
    // A folder where the file would go stays a folder.
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.ora"));
    EXPECT_FALSE(p.exports.saveDrawingAs(dir.filePath("folder.ora"), options));
    EXPECT_TRUE(QFileInfo(dir.filePath("folder.ora")).isDir());
    EXPECT_TRUE(c.lastMessage().contains("folder.ora") && c.lastMessage().contains("cannot be created"))
        << c.lastMessage().toStdString();

    // A setting changed but not yet drawn: the document's layers would not
    // be the drawing on screen, so the file stays as it was.
    const QByteArray before = fileBytes(written);
    p.settingChanges.setBrightness(1.2);
    EXPECT_FALSE(p.exports.saveDrawingAs(written, options));
    EXPECT_TRUE(c.lastMessage().contains("being redrawn")) << c.lastMessage().toStdString();
    EXPECT_EQ(fileBytes(written), before);
    app.settle();
    EXPECT_TRUE(p.exports.saveDrawingAs(written, options)) << c.lastMessage().toStdString();
    EXPECT_NE(fileBytes(written), before);
}

TEST(Sharing, ItemsFollowTheImageAndTheProviders)
{
    App app;
    Controller& c = app.controller;
    WindowParts& p = app.parts;
    SharingServiceRegistry& registry = p.exports.sharingServiceRegistry();
    for (int position = 0; position < kSharePositionCount; ++position)
        registry.setLookup(static_cast<ShareServiceName>(position), {});
    const ShareResult saved{Status::noted("A copy was saved as /pictures/Drawing.png."), "/pictures/Drawing.png"};
    auto pictures = std::make_shared<RecordingService>(saved);
    registry.setLookup(ShareServiceName::AddToPictures, [pictures] { return pictures; });
    QAction* beyond = menuItem(7, app.ui.shareMenu);
    app.ui.shareMenu->addAction(beyond);
    FileMenuCommands::wireShareItem(beyond, p, c);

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

    ASSERT_TRUE(p.intake.openImageData(solid(70, 50)));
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
    WindowParts& p = app.parts;
    const QString folder = strakel::test::ownHome().filePath("Pictures");
    ASSERT_TRUE(QDir().mkpath(folder));
    QTemporaryDir photos;
    const QString photo = photos.filePath("harbour.jpg");
    ASSERT_TRUE(QImageWriter(photo, "jpeg").write(solid(40, 30)));
    ASSERT_TRUE(p.intake.openFile(photo));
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
    EXPECT_EQ(app.parts.exports.popupShareMenu(senderView(button)), button->mapToGlobal(QPoint(30, 30)));
    EXPECT_TRUE(menu.isVisible());
    menu.hide();

    // The toolbar's Share item anchors at its button; a menu item, at the window's content.
    QWidget* toolButton = app.ui.mainToolBar->widgetForAction(app.ui.toolShare);
    ASSERT_NE(toolButton, nullptr);
    EXPECT_EQ(app.parts.exports.popupShareMenu(senderView(app.ui.toolShare)),
              toolButton->mapToGlobal(QPoint(toolButton->width() - 50, toolButton->height())));
    menu.hide();
    QWidget* content = app.window.centralWidget();
    EXPECT_EQ(app.parts.exports.popupShareMenu(senderView(nullptr)),
              content->mapToGlobal(QPoint(content->width() - 50, content->height())));
    menu.hide();
}

TEST(Website, OpensTheProductPageOrSaysWhyNot)
{
    App app;
    Controller& c = app.controller;
    WindowParts& p = app.parts;
    QList<QUrl> opened;
    bool opens = true;
    p.exports.setUrlOpener([&](const QUrl& url) {
        opened << url;
        return opens;
    });
    p.exports.setWebsite(QUrl("https://strakel.example/"));
    app.ui.actionWebsite->trigger();
    EXPECT_EQ(opened, QList<QUrl>{QUrl("https://strakel.example/")});
    EXPECT_TRUE(c.lastMessage().isEmpty());
    EXPECT_TRUE(c.lastNotice().contains("https://strakel.example/")) << "the status bar says where it went";

    opens = false;
    p.exports.openWebsite();
    EXPECT_FALSE(c.lastMessage().isEmpty()) << "a browser that fails is reported";
    p.exports.setWebsite(QUrl());
    p.exports.openWebsite();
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
        WindowParts& p = app.parts;
        p.exports.setWebsite(QUrl("https://strakel.example/guide"));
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
