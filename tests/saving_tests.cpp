// Saving and sharing the result: the proposed name and type, the format
// chooser, the written file, the share positions and their providers, the
// share menu's placement, the clipboard and the web page command.

#include <cmath>
#include <optional>
#include <vector>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QImageReader>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include "platform/AppSettings.h"
#include "platform/DesktopActions.h"
#include "platform/FileDialogColumns.h"
#include "platform/ImageDecoder.h"
#include "platform/ResourceLookup.h"
#include "platform/SavePanel.h"
#include "platform/SaveShareRules.h"
#include "platform/SharingServices.h"
#include "support/TestApplication.h"
#include "support/Wait.h"

// Readable failures: text instead of the bytes of Qt's string classes.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
// A byte array is printed as its raw bytes, with no decoding. Both overloads stand between Qt's
// namespace macros so that argument-dependent lookup finds them even where Qt is built inside a
// namespace.
inline void PrintTo(const QByteArray& bytes, std::ostream* out) { *out << '"' << bytes.toStdString() << '"'; }
QT_END_NAMESPACE

using namespace strakel;

namespace {

// The initializer runs before main, so the application object exists before a test creates a
// widget. The release() call gives up ownership, so the object is not destroyed while static
// objects are torn down at exit.
[[maybe_unused]] const bool qtReady = [] {
    strakel::test::makeTestApplication("saving_tests").release();
    return true;
}();

// Every test gets a home of its own with an empty Pictures folder, so that
// nothing reads or writes the user's folders and no test sees another's files.
class Saving : public ::testing::Test {
protected:
    // The order matters: the old values are stored before they are overwritten, and the settings
    // come last.
    void SetUp() override
    {
        // A fatal failure here skips the test body but not TearDown, which then finds saved_ empty
        // and changes nothing.
        ASSERT_TRUE(home_.isValid());
        // PATH is stored although it is not changed here, because the e-mail test points it at an
        // empty folder. Whether a variable is set is kept apart from its value, since qgetenv
        // alone does not tell an unset variable from an empty one.
        for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "PATH"})
            saved_.push_back({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
        qputenv("HOME", home_.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (home_.path() + "/config").toLocal8Bit());
        qputenv("XDG_CACHE_HOME", (home_.path() + "/cache").toLocal8Bit());
        qputenv("XDG_DATA_HOME", (home_.path() + "/data").toLocal8Bit());
        // Pictures is the one folder made in advance. The config, cache and data folders are just
        // named, so a test that needs a file in one of them makes the folder itself.
        ASSERT_TRUE(QDir(home_.path()).mkpath("Pictures"));
        settings_.emplace(); // after the configuration folder is set
    }
    void TearDown() override
    {
        // A variable that was unset is removed again rather than set to an empty string, so later
        // tests in the same process see the environment they would have seen without this one.
        for (const Saved& variable : saved_) {
            if (variable.set)
                qputenv(variable.name, variable.value);
            else
                qunsetenv(variable.name);
        }
    }

    QString path(const QString& name) const { return home_.filePath(name); }
    QString pictures() const { return home_.filePath("Pictures"); }
    // Valid from the end of SetUp on; before that the optional is empty and must not be
    // dereferenced.
    AppSettings& settings() { return *settings_; }

    // Declared first and so destroyed last: the settings object is gone before the folder it was
    // set up for is deleted.
    QTemporaryDir home_;
    // The name is a bare pointer, which is enough because SetUp fills it from string literals that
    // live as long as the program.
    struct Saved {
        const char* name;
        bool set;
        QByteArray value;
    };
    std::vector<Saved> saved_;
    // Optional because a plain member would be constructed before SetUp has redirected the
    // configuration folder.
    std::optional<AppSettings> settings_;
};

// A drawing with a transparent background: clear paper, half-covered and solid strokes.
QImage transparentDrawing()
{
    // The format stores colours without multiplying them by alpha. The fill is needed because a
    // new QImage holds uninitialized memory. Three of the 24 pixels are then painted, and other
    // tests rely on two of the places: (0,0) stays fully clear and (2,1) has alpha 128.
    QImage image(6, 4, QImage::Format_RGBA8888);
    image.fill(Qt::transparent);
    image.setPixelColor(1, 1, QColor(40, 40, 40, 255));
    image.setPixelColor(2, 1, QColor(40, 40, 40, 128));
    image.setPixelColor(3, 2, QColor(200, 60, 20, 64));
    return image;
}

// The pattern depends on nothing but position and size, so two calls with the same size give equal
// images. Pixel (1,1), for example, is (48, 1, 53). The remainders keep each channel within the 0
// to 255 that QColor accepts.
QImage opaqueDrawing(int width = 32, int height = 24)
{
    QImage image(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixelColor(x, y, QColor((x * 37 + y * 11) % 256, (x * y) % 256, (y * 53) % 256));
    }
    return image;
}

// A file that cannot be opened gives the same empty array as a file without content, so tests
// compare the result with bytes read earlier from a file known to exist.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns just the permission bits, for example 0600 for a file its owner alone can read and
// write. A path that cannot be examined gives 0, which matches none of the modes the tests expect.
unsigned modeOf(const QString& path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 0777u : 0u;
}

// Some tests save under names without an extension, such as "as-source"; there the content alone
// can tell the format. An unreadable file gives an empty array.
QByteArray typeOf(const QString& path) { return QImageReader(path).format(); }

// A service that records what it was given.
class FakeService : public SharingService {
public:
    // Availability is fixed at construction and does not depend on the items, so when a share
    // without an image is refused, the refusal comes from the code under test and not from this
    // service.
    explicit FakeService(bool available = true)
        : available_(available)
    {
    }
    QString title() const override { return "Fake"; }
    bool canPerformWithItems(const QList<QImage>&) const override { return available_; }
    ShareResult performWithItems(const QList<QImage>& items) override
    {
        // Replaces what an earlier call left, so the list shows the last call's items and not how
        // often the service was called. The default result returned below counts as success.
        received = items;
        return {};
    }
    QList<QImage> received;

private:
    bool available_;
};

} // namespace

// ---- the proposed name and type, and the file name's extension

TEST(SaveRules, ProposesADrawingNameBesideThePhoto)
{
    QTemporaryDir last;
    ASSERT_TRUE(last.isValid());
    const QString photos = QDir::tempPath();
    struct Case {
        // Either a full path, a bare file name, the title of an in-memory image, or empty.
        QString represented;
        QByteArray sourceType;
        QString lastFolder;
        QString name;
        QByteArray type;
        // Kept apart from the type because the two differ for sources that cannot be written: a
        // GIF keeps "gif" as its type while the chooser starts at "png".
        QByteArray initialFormat;
        QString folder;
    };
    const Case cases[] = {
        {"photo.jpg", "jpeg", "", "photo-drawing.jpg", "jpeg", "jpeg", ""},
        {photos + "/harbour.tif", "tiff", "", "harbour-drawing.tif", "tiff", "tiff", photos},
        {photos + "/archive.2024.PNG", "png", "", "archive.2024-drawing.png", "png", "png", photos},
        // The last save folder wins over the photo's; one that is gone does not.
        {photos + "/harbour.tif", "tiff", last.path(), "harbour-drawing.tif", "tiff", "tiff", last.path()},
        {photos + "/harbour.tif", "tiff", "/no/such/folder", "harbour-drawing.tif", "tiff", "tiff", photos},
        // An in-memory image keeps the last file's type, or has none.
        {"Untitled", "jpeg", "", "drawing.jpg", "jpeg", "jpeg", ""},
        {"Untitled", "", last.path(), "drawing.png", "", "png", last.path()},
        {"", "", "", "drawing.png", "", "png", ""},
        // Types that cannot be written start the chooser at PNG, and the name follows.
        {"/tmp/anim.gif", "gif", "", "anim-drawing.png", "gif", "png", "/tmp"},
        {"scan.bmp", "bmp", "", "scan-drawing.png", "bmp", "png", ""},
        {"cover.webp", "webp", "", "cover-drawing.webp", "webp", "webp", ""},
        // A photo that is itself a drawing still gets a name of its own.
        {photos + "/photo-drawing.png", "png", "", "photo-drawing-drawing.png", "png", "png", photos},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.represented.toStdString() + " / " + c.sourceType.toStdString());
        // The stem is all that stands before the last dot, so "archive.2024.PNG" gives
        // "archive.2024-drawing" and then the type's own lower-case extension. An empty folder in
        // the result means that neither the last save folder nor the photo supplied one.
        const ProposedSave proposal = proposeSave(c.represented, c.sourceType, c.lastFolder);
        EXPECT_EQ(proposal.fileName, c.name);
        EXPECT_EQ(proposal.type, c.type);
        EXPECT_EQ(proposal.folder, c.folder);
        EXPECT_EQ(initialSaveFormat(proposal.type), c.initialFormat);
        // Never the photo itself: one Enter must not put the drawing over it.
        const QString proposed = QDir(proposal.folder.isEmpty() ? photos : proposal.folder).filePath(proposal.fileName);
        EXPECT_NE(QFileInfo(proposed).absoluteFilePath(), QFileInfo(c.represented).absoluteFilePath());
    }
}

TEST(SaveRules, TransparencyNoteForFormatsWithoutAlpha)
{
    // Both spellings of JPEG are covered, and a note needs two things at once: a format without
    // alpha and an image that has transparency.
    const struct {
        QByteArray format;
        bool transparent;
        bool noted;
    } cases[] = {
        {"jpeg", true, true}, {"jpg", true, true},   {"jpeg", false, false},
        {"png", true, false}, {"tiff", true, false}, {"webp", true, false}, {"ora", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format.toStdString());
        const QString note = transparencyNote(c.format, c.transparent);
        EXPECT_EQ(!note.isEmpty(), c.noted);
        // Reads as "if a note is expected, it names the colour": rows without a note pass on the
        // first operand.
        EXPECT_TRUE(!c.noted || note.contains("white")) << note.toStdString();
    }
}

TEST(SaveRules, FileNameTakesTheFormatsExtension)
{
    // The last extension is replaced if it names a known image format and kept as part of the stem
    // otherwise: "archive.2024.png" becomes "archive.2024.tif", but "my.photo" gains ".png". A
    // spelling that already fits is left alone, so "photo.tiff" does not turn into "photo.tif". A
    // name with no extension, or an empty one, comes back unchanged.
    const struct {
        QString name;
        QByteArray format;
        QString expected;
    } cases[] = {
        {"photo.jpg", "jpeg", "photo.jpg"},   {"photo.JPEG", "jpeg", "photo.JPEG"}, // already names the format
        {"photo.tiff", "tiff", "photo.tiff"}, {"photo.jpg", "png", "photo.png"},
        {"photo.PNG", "jpeg", "photo.jpg"},   {"anim.gif", "png", "anim.png"},
        {"scan.tif", "webp", "scan.webp"},    {"archive.2024.png", "tiff", "archive.2024.tif"},
        {"Untitled", "png", "Untitled"}, // the default suffix completes it
        {"my.photo", "png", "my.photo.png"},  {"", "png", ""},
        {"photo.jpg", "ora", "photo.ora"},    {"layers.ORA", "png", "layers.png"}, // layers are a format too
    };
    for (const auto& c : cases)
        EXPECT_EQ(fileNameForFormat(c.name, c.format), c.expected) << c.name.toStdString() << " as " << c.format.data();
}

TEST(SaveRules, TheFileNameAndTheFormatWrittenAlwaysAgree)
{
    // Here the typed extension decides, the reverse of fileNameForFormat: "/d/drawn.png" with JPEG
    // chosen stays a PNG, whereas fileNameForFormat turns "photo.PNG" into "photo.jpg" for the
    // same choice. Either the format gives way to the name or the name to the format, so the two
    // cannot disagree in the result.
    const struct {
        QString path;
        QByteArray chosen;
        QString written;
        QByteArray format;
    } cases[] = {
        {"/d/drawn.png", "jpeg", "/d/drawn.png", "png"}, // a typed format wins
        {"/d/drawn.JPG", "png", "/d/drawn.JPG", "jpeg"},
        {"/d/drawn.tiff", "webp", "/d/drawn.tiff", "tiff"},
        {"/d/drawn.webp", "webp", "/d/drawn.webp", "webp"},
        {"/d/anim.gif", "jpeg", "/d/anim.jpg", "jpeg"}, // not writable: the chosen format's name
        {"/d/my.photo", "png", "/d/my.photo.png", "png"},
        {"/d.x/drawn", "tiff", "/d.x/drawn", "tiff"}, // no extension, no claim; a dot in the folder is no extension
        {"/d/.png", "jpeg", "/d/.png", "jpeg"},       // a hidden file named "png": no extension either
        {"/d/drawn.ora", "png", "/d/drawn.ora", "ora"},  // the layers format, typed
        {"/d/drawn", "ora", "/d/drawn", "ora"},
    };
    for (const auto& c : cases) {
        const SaveTarget target = saveTargetFor(c.path, c.chosen);
        EXPECT_EQ(target.path, c.written) << c.path.toStdString() << " as " << c.chosen.data();
        EXPECT_EQ(target.format, c.format) << c.path.toStdString() << " as " << c.chosen.data();
    }
}

// The scale runs backwards, a higher level needing a lower quality, and the integer division gives
// each level a range of qualities. Level 6, for instance, is reached by qualities 30 to 39: (100 -
// 39) * 9 / 91 and (100 - 30) * 9 / 91 both give 6, while 29 already gives 7.
TEST(SaveRules, PngCompressionLevelsReachTheEncoder)
{
    // The PNG writer turns quality q into zlib level (100 - q) * 9 / 91.
    for (int level = 0; level <= 9; ++level)
        EXPECT_EQ((100 - pngQualityForLevel(level)) * 9 / 91, level) << level;

    // And the levels do what they say on a real file.
    const QImage image = opaqueDrawing(200, 150);
    // The size is read before the function returns, because the temporary folder and the file in
    // it disappear at that point. The check inside is an EXPECT since the ASSERT forms cannot be
    // used in a function that returns a value.
    auto sizeAt = [&](int level) {
        SaveOptions options;
        options.quality = pngQualityForLevel(level);
        QTemporaryDir dir;
        const QString file = dir.filePath("level.png");
        EXPECT_TRUE(saveImageToPath(image, file, options));
        return QFileInfo(file).size();
    };
    // Level 0 stores the pixel data uncompressed, so the patterned image must come out larger than
    // at level 9.
    EXPECT_GT(sizeAt(0), sizeAt(9));
}

// ---- the format chooser and the save dialog

TEST_F(Saving, ChooserStartsFromTheSourceAndReportsTheChoice)
{
    ImageProperties metadata;
    ASSERT_TRUE(metadata.setValue("Exif.Image.Make", "Strakel Test Camera"));

    ImageSaveOptions jpeg(metadata, "jpeg");
    EXPECT_EQ(jpeg.imageUTType(), "jpeg");
    EXPECT_EQ(jpeg.writerOptions().quality, ImageSaveOptions::kDefaultQuality);
    EXPECT_EQ(jpeg.imageProperties().value("Exif.Image.Make"), "Strakel Test Camera");

    // An empty source type falls back to PNG.
    ImageSaveOptions none(ImageProperties(), "");
    EXPECT_EQ(none.imageUTType(), "png");
    none.setImageUTType("gif"); // not writable: ignored
    EXPECT_EQ(none.imageUTType(), "png");

    // The chooser's widgets drive the options: format, quality per format, metadata.
    QWidget* view = jpeg.createAccessoryView();
    // The box is found by its object name, so renaming the widget breaks the tests that look it up
    // this way.
    auto* formatBox = view->findChild<QComboBox*>("formatBox");
    ASSERT_NE(formatBox, nullptr);
    // Items are looked up by the format stored with them, not by their visible text or place, so
    // the test survives reworded or reordered entries. Changing the index sends the same signal as
    // a choice by the user.
    formatBox->setCurrentIndex(formatBox->findData(QByteArray("webp")));
    EXPECT_EQ(jpeg.imageUTType(), "webp");
    // This sets the quality of the current format, WebP. Going back to JPEG must bring up JPEG's
    // untouched default and not the 100 set here.
    jpeg.setQuality(100);
    EXPECT_EQ(jpeg.writerOptions().quality, 100);
    formatBox->setCurrentIndex(formatBox->findData(QByteArray("jpeg")));
    EXPECT_EQ(jpeg.writerOptions().quality, ImageSaveOptions::kDefaultQuality) << "each format keeps its own quality";
    formatBox->setCurrentIndex(formatBox->findData(QByteArray("png")));
    jpeg.setPngCompressionLevel(9);
    EXPECT_EQ(jpeg.writerOptions().format, "png");
    EXPECT_EQ(jpeg.writerOptions().quality, pngQualityForLevel(9));
    // Dropping the metadata empties what imageProperties() returns as well as clearing the
    // writer's flag, so code that reads either one sees the same decision.
    jpeg.setKeepMetadata(false);
    EXPECT_TRUE(jpeg.imageProperties().isEmpty());
    EXPECT_FALSE(jpeg.writerOptions().keepMetadata);
    // The view was created without a parent, so the test deletes it. The options object is
    // declared earlier and outlives the widgets that change it.
    delete view;
}

TEST_F(Saving, PanelProposesTheNameAndFollowsTheFormat)
{
    const QString source = path("photo.jpg");
    ASSERT_TRUE(opaqueDrawing().save(source, "JPEG"));

    SavePanel panel(nullptr, settings(), source, "jpeg", ImageProperties());
    auto* nameField = panel.dialog()->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(nameField, nullptr);
    EXPECT_EQ(nameField->text(), "photo-drawing.jpg");
    // Canonical paths are compared because the temporary folder may be reached through a symbolic
    // link. The settings are fresh and hold no last save folder, so the dialog opens in the
    // photo's own folder.
    EXPECT_EQ(QDir(panel.dialog()->directory()).canonicalPath(), QDir(home_.path()).canonicalPath());
    EXPECT_EQ(panel.saveOptions()->imageUTType(), "jpeg");
    ASSERT_NE(panel.dialog()->findChild<QWidget*>("saveOptionsView"), nullptr) << "the chooser is in the dialog";

    // Shown, with the name field focused as when the user just typed in it.
    panel.dialog()->show();
    // A widget receives keyboard focus only while its window is active, so the window is activated
    // before the field asks for it.
    QApplication::setActiveWindow(panel.dialog());
    nameField->setFocus();
    auto* formatBox = panel.dialog()->findChild<QComboBox*>("formatBox");
    ASSERT_NE(formatBox, nullptr);
    formatBox->setCurrentIndex(formatBox->findData(QByteArray("png")));
    EXPECT_EQ(nameField->text(), "photo-drawing.png");
    EXPECT_EQ(panel.dialog()->defaultSuffix(), "png");
    // Text set from code emits textChanged but not textEdited, unlike the key clicks in the
    // typed-extension test below. The later change to TIFF must start from this text, not from the
    // proposed name.
    nameField->setText("harbour.webp");
    formatBox->setCurrentIndex(formatBox->findData(QByteArray("tiff")));
    EXPECT_EQ(nameField->text(), "harbour.tif") << "the name the user typed keeps its stem";
    panel.dialog()->hide();

    // An in-memory source without a type: "drawing.png".
    SavePanel untitled(nullptr, settings(), "Untitled", "", ImageProperties());
    auto* untitledField = untitled.dialog()->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(untitledField, nullptr);
    EXPECT_EQ(untitledField->text(), "drawing.png");
    EXPECT_EQ(untitled.saveOptions()->imageUTType(), "png");
    EXPECT_EQ(untitled.dialog()->defaultSuffix(), "png");
    // With neither a photo's folder nor a last save folder, the dialog opens in Pictures of the
    // test home.
    EXPECT_EQ(QDir(untitled.dialog()->directory()).canonicalPath(), QDir(pictures()).canonicalPath());
}

TEST_F(Saving, AnotherFormatNeverSavesOverTheSourcePhoto)
{
    // An earlier drawing sits in the folder the dialog opens, so its file
    // list selects it; choosing PNG must move the save to photo-drawing.png.
    const QString source = path("photo.jpg");
    ASSERT_TRUE(opaqueDrawing().save(source, "JPEG"));
    ASSERT_TRUE(opaqueDrawing().save(path("photo-drawing.jpg"), "JPEG"));
    SavePanel panel(nullptr, settings(), source, "jpeg", ImageProperties());
    std::optional<int> code;
    // The call returns while the dialog is still open, and the result arrives through the
    // callback. The code starts empty so that "not called yet" differs from both 0 and 1.
    panel.beginSheetModal([&](int returnCode) { code = returnCode; });
    auto* list = panel.dialog()->findChild<QAbstractItemView*>("listView");
    ASSERT_NE(list, nullptr);
    // The dialog fills its file list asynchronously, so the selection has to be waited for.
    // Without it the test would not reach the situation it is about, a selected file competing
    // with the changed name.
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->selectionModel()->hasSelection(); }, 5000))
        << "the dialog selects the source in its list";

    auto* formatBox = panel.dialog()->findChild<QComboBox*>("formatBox");
    ASSERT_NE(formatBox, nullptr);
    // Focus moves to the chooser, as when the user clicks it, so the name field is not the focused
    // widget when its text has to change.
    formatBox->setFocus();
    formatBox->setCurrentIndex(formatBox->findData(QByteArray("png")));
    // Without the question "replace?", which would block the test.
    panel.dialog()->setOption(QFileDialog::DontConfirmOverwrite);
    // QFileDialog declares accept() protected while QDialog has it public. The cast gets past the
    // access check, and because the function is virtual the file dialog's own version still runs,
    // with its name checks.
    static_cast<QDialog*>(panel.dialog())->accept();
    // Comparing the optional directly also fails if the callback was never called.
    EXPECT_EQ(code, 1);
    EXPECT_EQ(panel.selectedPath(), path("photo-drawing.png"));
}

TEST_F(Saving, PanelCompletesWithOneOnlyForSave)
{
    std::optional<int> code;
    {
        // The inner scope destroys the cancelled panel before the second one opens. The code is
        // then reset, so that the 0 from this panel cannot be mistaken for an answer of the next.
        SavePanel panel(nullptr, settings(), "Untitled", "png", ImageProperties());
        panel.beginSheetModal([&](int returnCode) { code = returnCode; });
        panel.dialog()->reject();
        EXPECT_EQ(code, 0);
        EXPECT_TRUE(panel.selectedPath().isEmpty());
    }
    code.reset();
    SavePanel panel(nullptr, settings(), "Untitled", "png", ImageProperties());
    panel.beginSheetModal([&](int returnCode) { code = returnCode; });
    // Given a full path, selectFile() also moves the dialog to that folder, here the test home
    // instead of Pictures.
    panel.dialog()->selectFile(path("drawing"));
    static_cast<QDialog*>(panel.dialog())->accept(); // the file dialog checks the name first
    EXPECT_EQ(code, 1);
    EXPECT_EQ(panel.selectedPath(), path("drawing.png")) << "a name without extension gets the format's";
}

// ---- writing the saved image

TEST_F(Saving, ChoosingAnotherFormatChangesTheTypeWritten)
{
    ImageProperties metadata;
    ASSERT_TRUE(metadata.setValue("Exif.Image.Make", "Strakel Test Camera"));
    ImageSaveOptions options(metadata, "jpeg");

    // A name without an extension makes no claim of its own, so the chosen format decides, and the
    // file's type shows what the options alone select.
    ASSERT_TRUE(writeSavedImage(opaqueDrawing(), path("as-source"), options));
    EXPECT_EQ(typeOf(path("as-source")), "jpeg");

    // The same options object is reused, which checks that changing the format does not lose the
    // metadata taken from the source.
    options.setImageUTType("png");
    ASSERT_TRUE(writeSavedImage(opaqueDrawing(), path("chosen"), options));
    EXPECT_EQ(typeOf(path("chosen")), "png");
    EXPECT_EQ(ImageProperties::readFromFile(path("chosen").toStdString()).value("Exif.Image.Make"),
              "Strakel Test Camera");

    options.setKeepMetadata(false);
    ASSERT_TRUE(writeSavedImage(opaqueDrawing(), path("plain"), options));
    EXPECT_FALSE(ImageProperties::readFromFile(path("plain").toStdString()).value("Exif.Image.Make"));
}

// The drawing prints at the photo's size whether or not the photo's
// metadata goes along: the resolution is the drawing's own.
TEST_F(Saving, TheSavedResolutionFollowsThePhotosPrintSizeWithOrWithoutItsMetadata)
{
    ImageProperties photo;
    ASSERT_TRUE(photo.setValue("Exif.Image.Make", "Strakel Test Camera"));
    // The photo is 800 pixels wide at 300 dpi. A drawing 200 pixels wide has a quarter of that, so
    // printing at the same size means 300 * 200 / 800 = 75 dpi.
    photo.setPhotoResolution({300, 800, 600});
    ImageSaveOptions options(photo, "jpeg");
    for (bool keep : {true, false}) {
        SCOPED_TRACE(keep);
        options.setKeepMetadata(keep);
        ASSERT_TRUE(writeSavedImage(opaqueDrawing(200, 150), path("quarter.jpg"), options));
        // Image files carry the density here as whole dots per metre: 75 dpi is 2952.76, stored as
        // 2953, which converts back to 75.006. Rounding absorbs that difference.
        EXPECT_EQ(std::lround(QImage(path("quarter.jpg")).dotsPerMeterX() * 0.0254), 75);
    }
}

TEST_F(Saving, ATypedExtensionSelectsTheFormatAndNoFileGetsAnotherFormatsBytes)
{
    // The dialog: typing a PNG name while the chooser says JPEG moves the chooser.
    SavePanel panel(nullptr, settings(), path("photo.jpg"), "jpeg", ImageProperties());
    auto* nameField = panel.dialog()->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(nameField, nullptr);
    std::optional<int> code;
    panel.beginSheetModal([&](int returnCode) { code = returnCode; });
    nameField->clear();
    // The keys arrive one at a time, so the panel sees "drawn.p" and "drawn.pn" before the full
    // extension. The text check below shows that none of these steps rewrites what is being typed.
    QTest::keyClicks(nameField, "drawn.png");
    EXPECT_EQ(panel.saveOptions()->imageUTType(), "png");
    EXPECT_EQ(nameField->text(), "drawn.png");
    static_cast<QDialog*>(panel.dialog())->accept();
    ASSERT_EQ(code, 1);
    EXPECT_EQ(panel.selectedPath(), path("drawn.png"));

    // The writer, whatever the chooser says.
    ImageSaveOptions jpeg(ImageProperties(), "jpeg");
    ASSERT_TRUE(writeSavedImage(opaqueDrawing(), path("drawn.png"), jpeg));
    EXPECT_EQ(typeOf(path("drawn.png")), "png");
    // GIF cannot be written, so saveTargetFor's rule applies: the chosen JPEG stays and the name
    // changes to "anim.jpg". No file may appear under the name that was asked for.
    ASSERT_TRUE(writeSavedImage(opaqueDrawing(), path("anim.gif"), jpeg));
    EXPECT_FALSE(QFile::exists(path("anim.gif")));
    EXPECT_EQ(typeOf(path("anim.jpg")), "jpeg");

    // A corrected name never replaces a file nobody asked about.
    const QByteArray before = fileBytes(path("anim.jpg"));
    // The corrected name "anim.jpg" now exists. The 8 by 8 image differs from the one saved there,
    // so an overwrite would show in the byte comparison. Saving over an existing file under its
    // exact name is still allowed, as the resolution test does on its second pass.
    const Status again = writeSavedImage(opaqueDrawing(8, 8), path("anim.gif"), jpeg);
    EXPECT_FALSE(again);
    EXPECT_TRUE(again.message().contains("anim.jpg")) << again.message().toStdString();
    EXPECT_EQ(fileBytes(path("anim.jpg")), before);
}

TEST_F(Saving, TransparentResultSavedAsPngKeepsItsAlpha)
{
    const QImage drawing = transparentDrawing();
    ImageSaveOptions options(ImageProperties(), "jpeg");
    // The options start at JPEG, which has no alpha, so this also checks that the decision to
    // flatten follows the format now chosen and not the source's.
    options.setImageUTType("png");
    ASSERT_TRUE(writeSavedImage(drawing, path("clear.png"), options));

    const QImage written = QImage(path("clear.png")).convertToFormat(QImage::Format_RGBA8888);
    // Fatal on purpose: the loop below reads both images at the same coordinates, which must exist
    // in each.
    ASSERT_EQ(written.size(), drawing.size());
    EXPECT_TRUE(written.hasAlphaChannel());
    for (int y = 0; y < drawing.height(); ++y) {
        for (int x = 0; x < drawing.width(); ++x)
            EXPECT_EQ(qAlpha(written.pixel(x, y)), qAlpha(drawing.pixel(x, y))) << x << "," << y;
    }
}

TEST_F(Saving, FailedSaveIsReportedAndTheExistingFileStays)
{
    const QString existing = path("photo.jpg");
    ASSERT_TRUE(opaqueDrawing().save(existing, "JPEG"));
    const QByteArray before = fileBytes(existing);
    ImageSaveOptions options(ImageProperties(), "jpeg");

    // Wider than a JPEG can be: the encoder refuses it.
    const Status tooWide = writeSavedImage(opaqueDrawing(70000, 1), existing, options);
    EXPECT_FALSE(tooWide);
    EXPECT_FALSE(tooWide.message().isEmpty());
    EXPECT_EQ(fileBytes(existing), before);

    // No image: the log line, a reason, and the file untouched.
    testing::internal::CaptureStderr();
    // The standard error stream is captured around this single call; each capture has to be ended
    // by GetCapturedStderr() before another can begin.
    const Status noImage = writeSavedImage(QImage(), existing, options);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(noImage);
    EXPECT_NE(log.find("*** saveImageToPath - no image"), std::string::npos) << log;
    EXPECT_EQ(fileBytes(existing), before);

    // No destination.
    const Status noPath = writeSavedImage(opaqueDrawing(), QString(), options);
    EXPECT_FALSE(noPath);
    EXPECT_FALSE(noPath.message().isEmpty());

    // A folder that does not exist.
    const Status noFolder = writeSavedImage(opaqueDrawing(), path("missing/drawing.jpg"), options);
    // The missing folder is an error and is not created on the way.
    EXPECT_FALSE(noFolder);
    EXPECT_FALSE(noFolder.message().isEmpty());
}

// ---- share positions, menu and validation

TEST(ShareRules, MenuSitsUnderTheAnchorsRightPart)
{
    // The point is 50 units left of the anchor's right edge, at its bottom: 0 + 80 - 50 = 30 in
    // the first row, and 10 + 120 - 50 = 80 with 5 + 24.5 = 29.5 in the second.
    EXPECT_EQ(shareMenuLocation(QRectF(0, 0, 80, 30)), QPointF(30, 30));
    EXPECT_EQ(shareMenuLocation(QRectF(10, 5, 120, 24.5)), QPointF(80, 29.5));
    EXPECT_EQ(shareMenuLocation(QRectF(0, 0, 20, 20)), QPointF(-30, 20)) << "a narrow anchor puts it left of itself";
}

TEST(ShareRules, MenuPopsUpAtTheAnchorsPoint)
{
    QWidget window;
    window.resize(400, 300);
    // The button is declared after its parent and so destroyed first, which takes it off the
    // parent's child list before the parent deletes its children.
    QWidget button(&window);
    button.setGeometry(100, 40, 80, 30);
    window.show();
    QMenu menu;
    menu.addAction("E-mail");

    // The call returns with the menu still open instead of waiting for a choice; otherwise the
    // test would hang here. The button is as large as the first anchor of the previous test, so
    // the same local point (30, 30) is expected, now in screen coordinates.
    const QPoint location = popUpShareMenu(&menu, &button);
    EXPECT_EQ(location, button.mapToGlobal(QPoint(30, 30)));
    EXPECT_TRUE(menu.isVisible());
    EXPECT_EQ(menu.pos(), location);
    menu.close();
}

TEST(ShareRules, SenderNamesAPosition)
{
    // Positions run from 0 to 5. If the sender has segments, the selected segment alone counts:
    // {-1, 2} gives no position rather than falling back to tag 2.
    const struct {
        ShareSender sender;
        std::optional<int> position;
    } cases[] = {
        {{std::nullopt, 0}, 0},
        {{std::nullopt, 5}, 5},
        {{std::nullopt, -1}, std::nullopt},
        {{std::nullopt, 6}, std::nullopt},
        {{std::nullopt, 7}, std::nullopt},
        {{3, 9}, 3},             // a segmented control names the selected segment, not its tag
        {{-1, 2}, std::nullopt}, // no segment selected
        {{6, 2}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sharePosition(c.sender), c.position) << c.sender.selectedSegment.value_or(-99) << "/" << c.sender.tag;
}

TEST(ShareRules, ShareItemValidation)
{
    // Acts as a registry in which just position 2 has a service.
    const auto only2 = [](int position) { return position == 2; };
    // An empty function, which would throw if called. The item check has to test for it first and
    // treat it as "no service".
    const std::function<bool(int)> noServices;
    const struct {
        int tag;
        bool hasImage;
        std::function<bool(int)> canPerform;
        bool enabled;
    } cases[] = {
        {7, false, noServices, true}, // names no service: enabled, and does nothing
        {-1, false, noServices, true}, {6, true, only2, true},  {2, true, only2, true},
        {2, false, only2, false},      {1, true, only2, false}, {2, true, noServices, false},
        {0, false, noServices, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shareItemEnabled(c.tag, c.hasImage, c.canPerform), c.enabled) << c.tag << " image " << c.hasImage;
}

TEST_F(Saving, RegistryLooksUpEveryTimeAndKeepsPositions)
{
    SharingServiceRegistry registry;
    // Without the second network, positions 2 to 5 keep working and 1 stays empty.
    int lookups = 0;
    // Shared with the lookup stored in the registry, so the test can make the service appear later
    // without registering a new lookup.
    auto installed = std::make_shared<bool>(false);
    // An empty lookup leaves its position without a service; the later positions do not move up to
    // fill it.
    registry.setLookup(ShareServiceName::SocialPost2, {});
    registry.setLookup(ShareServiceName::ComposeMessage, [&lookups, installed]() -> SharingServicePtr {
        ++lookups;
        return *installed ? std::make_shared<FakeService>() : nullptr;
    });
    registry.setLookup(ShareServiceName::NearbyDevice, [] { return std::make_shared<FakeService>(false); });

    const auto canPerform = [&](int position) { return registry.canPerform(position); };
    EXPECT_FALSE(shareItemEnabled(1, true, canPerform));
    EXPECT_FALSE(shareItemEnabled(3, true, canPerform));
    EXPECT_FALSE(shareItemEnabled(5, true, canPerform)) << "a service that cannot perform";
    EXPECT_TRUE(shareItemEnabled(4, true, canPerform)) << "Pictures in the test home";
    EXPECT_FALSE(shareItemEnabled(4, false, canPerform)) << "no image";

    *installed = true; // a provider that appears while the program runs
    // Nothing was registered again: the same lookup now returns a service, and position 3 becomes
    // enabled at once.
    EXPECT_TRUE(shareItemEnabled(3, true, canPerform));
    const auto services = registry.shareServices();
    EXPECT_EQ(services[0], nullptr);
    EXPECT_EQ(services[1], nullptr);
    EXPECT_NE(services[3], nullptr);
    // The three lookups for position 3 are the two checks, before and after the installation, and
    // the shareServices() call. A cached service would give a lower count.
    EXPECT_EQ(lookups, 3) << "looked up on every use, never cached";
}

TEST_F(Saving, EmailPositionNeedsTheComposerOnPath)
{
    QTemporaryDir bin;
    // The new PATH holds one empty folder, so a composer installed on the machine cannot influence
    // the result. TearDown restores the old value.
    qputenv("PATH", bin.path().toLocal8Bit());
    SharingServiceRegistry registry;
    EXPECT_EQ(registry.sharingServiceNamed(ShareServiceName::ComposeEmail), nullptr);
    EXPECT_FALSE(registry.canPerform(2));

    QFile composer(bin.filePath("xdg-email"));
    ASSERT_TRUE(composer.open(QIODevice::WriteOnly));
    composer.write("#!/bin/sh\nexit 0\n");
    composer.close();
    // A file made by QFile is not executable, so the permission is set separately. The script is
    // looked for but not run in this test.
    ASSERT_TRUE(composer.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // The same registry now finds the composer, which shows that the earlier failure was not
    // remembered.
    EXPECT_TRUE(registry.canPerform(2));
    for (int position : {0, 1, 3, 5})
        EXPECT_EQ(registry.shareServices()[static_cast<size_t>(position)], nullptr) << position;
}

TEST_F(Saving, ShareHandsTheImageToTheNamedPositionOnly)
{
    SharingServiceRegistry registry;
    auto service = std::make_shared<FakeService>();
    registry.setLookup(ShareServiceName::AddToPictures, [service] { return service; });
    const QImage drawing = transparentDrawing();

    EXPECT_FALSE(shareImage(registry, {std::nullopt, 7}, drawing)) << "tag 7 does nothing";
    EXPECT_FALSE(shareImage(registry, {std::nullopt, 4}, QImage())) << "no image";
    EXPECT_FALSE(shareImage(registry, {std::nullopt, 0}, drawing)) << "empty position";
    // One check covers the three refused calls above: none of them reached the service.
    EXPECT_TRUE(service->received.isEmpty());

    // Segment 4 is selected while the tag says 1, and the segment decides. The outer optional
    // tells whether a service was asked at all, the ShareResult inside tells how it went.
    const std::optional<ShareResult> shared = shareImage(registry, {4, 1}, drawing);
    ASSERT_TRUE(shared);
    EXPECT_TRUE(*shared);
    ASSERT_EQ(service->received.size(), 1);
    EXPECT_EQ(service->received.front(), drawing);
}

// ---- the providers

TEST_F(Saving, PicturesCopiesGetNamesOfTheirOwn)
{
    const SharingServicePtr service = findPicturesService();
    ASSERT_NE(service, nullptr);
    EXPECT_TRUE(service->canPerformWithItems({}));

    const QImage drawing = transparentDrawing();
    // Two copies made directly after one another must still get different names, so the name
    // cannot rest on a coarse time alone.
    const ShareResult first = service->performWithItems({drawing});
    const ShareResult second = service->performWithItems({drawing});
    ASSERT_TRUE(first) << first.status.message().toStdString();
    ASSERT_TRUE(second) << second.status.message().toStdString();
    EXPECT_NE(first.path, second.path);
    for (const ShareResult& result : {first, second}) {
        EXPECT_EQ(QFileInfo(result.path).canonicalPath(), QDir(pictures()).canonicalPath());
        EXPECT_TRUE(result.status.message().contains(QDir::toNativeSeparators(result.path))) << "tells where";
        const DecodedImage decoded = decodeImageFile(result.path);
        ASSERT_TRUE(decoded.ok()) << decoded.status.message().toStdString();
        EXPECT_EQ(decoded.type, "png");
        EXPECT_EQ(qAlpha(decoded.image.pixel(0, 0)), 0) << "the copy keeps the transparency";
    }
    // Exactly two files: neither copy replaced the other and no temporary file was left behind.
    EXPECT_EQ(QDir(pictures()).entryList(QDir::Files).size(), 2);

    // A Pictures folder that was removed is made again.
    ASSERT_TRUE(QDir(pictures()).removeRecursively());
    EXPECT_TRUE(service->performWithItems({drawing}));

    // An empty list and a list holding a null image are separate cases, and both must fail.
    EXPECT_FALSE(service->performWithItems({})) << "nothing to add";
    EXPECT_FALSE(service->performWithItems({QImage()}));
}

TEST_F(Saving, PicturesFolderIsTheOneTheDesktopNames)
{
    // A desktop in another language names its own folder.
    ASSERT_TRUE(QDir().mkpath(path("config")));
    QFile dirs(path("config/user-dirs.dirs"));
    ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
    dirs.write("XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    // Closing flushes the line to disk before the service lookup below, which needs the finished
    // file.
    dirs.close();

    const SharingServicePtr service = findPicturesService();
    ASSERT_NE(service, nullptr);
    const ShareResult shared = service->performWithItems({opaqueDrawing()});
    ASSERT_TRUE(shared) << shared.status.message().toStdString();
    // Bilder was not made by the test, so the service both expanded $HOME to the test home and
    // created the folder.
    EXPECT_EQ(QFileInfo(shared.path).canonicalPath(), QDir(path("Bilder")).canonicalPath());
    EXPECT_TRUE(QDir(pictures()).isEmpty());
}

TEST_F(Saving, EmailComposerGetsAPrivateAttachment)
{
    QString program;
    QStringList arguments;
    bool starts = true;
    // The launcher records the command instead of running it. It reads starts by reference, so the
    // test can switch to failure later while using the same service.
    const ProcessLauncher launcher = [&](const QString& p, const QStringList& a) {
        program = p;
        arguments = a;
        return starts;
    };
    const QString folder = home_.filePath("cache/strakel/shared");
    EmailSharingService service("/usr/bin/xdg-email", launcher, folder);
    ASSERT_TRUE(service.canPerformWithItems({}));

    // A copy from an earlier share that the composer no longer needs.
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile old(folder + "/drawing-old.png");
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // The time can be set only while the file is open. Two days back makes the copy old enough to
    // be cleared, whereas the one made below stays through the next share.
    old.setFileTime(QDateTime::currentDateTime().addDays(-2), QFileDevice::FileModificationTime);
    old.close();

    const ShareResult shared = service.performWithItems({opaqueDrawing()});
    ASSERT_TRUE(shared) << shared.status.message().toStdString();
    EXPECT_EQ(program, "/usr/bin/xdg-email");
    EXPECT_EQ(arguments, QStringList({"--attach", shared.path}));
    EXPECT_EQ(QFileInfo(shared.path).canonicalPath(), QDir(folder).canonicalPath());
    EXPECT_EQ(modeOf(shared.path), 0600u) << "readable by the user only";
    // The folder was made above by mkpath with ordinary permissions, so the service has to tighten
    // a folder that already exists and not just one it creates.
    EXPECT_EQ(modeOf(folder), 0700u);
    EXPECT_EQ(decodeImageFile(shared.path).image.size(), opaqueDrawing().size());
    EXPECT_FALSE(QFile::exists(folder + "/drawing-old.png")) << "old copies are cleared";

    // A composer that does not start: reported, and its attachment removed.
    starts = false;
    const ShareResult failed = service.performWithItems({opaqueDrawing()});
    EXPECT_FALSE(failed);
    EXPECT_FALSE(failed.status.message().isEmpty());
    // The one file left is the attachment of the successful share; the failed share removed its
    // own and did not touch the other.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 1);
}

// ---- clipboard and web page

TEST_F(Saving, CopyPutsTheResultOnTheClipboard)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Known content is put there first, so the refused copy of a null image can be shown to leave
    // the clipboard as it was.
    clipboard->setText("before");
    EXPECT_FALSE(copyImageToClipboard(QImage()));
    EXPECT_EQ(clipboard->text(), "before");

    const QImage drawing = transparentDrawing();
    ASSERT_TRUE(copyImageToClipboard(drawing));
    const QImage copied = clipboard->image().convertToFormat(QImage::Format_RGBA8888);
    ASSERT_EQ(copied.size(), drawing.size());
    // The pixel at (2,1) is the half-covered stroke. Checking a value between 0 and 255 catches a
    // copy that keeps mere on-or-off transparency.
    EXPECT_EQ(qAlpha(copied.pixel(2, 1)), 128);
}

TEST(Website, OpensOnlyWebAddresses)
{
    // A local file is accepted in one row, the program's own help page. The last row begins with
    // the same resource folder but climbs out of it with "..", so comparing the start of the path
    // is not enough to decide. The upper-case scheme passes because QUrl lower-cases it.
    const struct {
        QString address;
        bool opens;
    } cases[] = {
        {"https://strakel.example/", true},
        {"http://strakel.example/drawing?from=app", true},
        {"HTTPS://strakel.example", true},
        {"", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"strakel.example", false}, // no scheme
        {"https://", false},
        {QUrl::fromLocalFile(QString::fromStdString(pathForResource("help/index", "html").string())).toString(), true},
        {QUrl::fromLocalFile(QString::fromStdString(resourceDirectory().string()) + "/help/../../CMakeLists.txt")
             .toString(),
         false},
    };
    for (const auto& c : cases) {
        QList<QUrl> opened;
        // The opener is passed in, so no browser starts. Its list shows that a refused address
        // never reaches it and that an accepted one is opened exactly once.
        const Status done = openWebsite(QUrl(c.address), [&](const QUrl& url) {
            opened.append(url);
            return true;
        });
        EXPECT_EQ(done.ok(), c.opens) << c.address.toStdString() << ": " << done.message().toStdString();
        EXPECT_EQ(opened.size(), c.opens ? 1 : 0) << c.address.toStdString();
    }
    const Status refused = openWebsite(QUrl("https://strakel.example/"), [](const QUrl&) { return false; });
    EXPECT_FALSE(refused);
    EXPECT_FALSE(refused.message().isEmpty()) << "a browser that fails is reported";
}

// The desktop's helpers start fine and then fail when nothing can do the
// job (no browser, no mail program): the failure comes back to be shown.
TEST(DesktopHelpers, AFailureAfterTheStartIsReportedInPlainWords)
{
    // Status 9 has no wording of its own and falls back to a general message that contains the
    // number.
    const struct {
        int status;
        const char* words;
    } cases[] = {{3, "No program is installed"}, {4, "could not do it"}, {2, "no such file"}, {9, "status 9"}};
    for (const auto& c : cases) {
        const Status done = desktopHelperStatus("/usr/bin/xdg-open", c.status);
        EXPECT_FALSE(done) << c.status;
        EXPECT_TRUE(done.message().contains(c.words)) << c.status;
    }
    EXPECT_TRUE(desktopHelperStatus("xdg-open", 0));

    QObject owner;
    QStringList failures;
    const ProcessLauncher launch = watchedProcessLauncher(&owner, [&](const QString& program, const QString& why) {
        EXPECT_EQ(program, "/bin/sh");
        failures << why;
    });
    // The launcher answers true as soon as the process has started; its exit status arrives later
    // through the event loop, which qWaitFor keeps running.
    ASSERT_TRUE(launch("/bin/sh", {"-c", "exit 3"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !failures.isEmpty(); }, 5000));
    EXPECT_TRUE(failures.front().contains("No program is installed")) << failures.front().toStdString();
    ASSERT_TRUE(launch("/bin/sh", {"-c", "exit 0"}));
    // Silence has no condition to wait for, so a fixed time gives the successful exit a chance to
    // be handled before the count is checked.
    QTest::qWait(300);
    EXPECT_EQ(failures.size(), 1) << "success says nothing";
    EXPECT_FALSE(launch("/no/such/helper", {})) << "a helper that cannot start answers false at once";
}

// A name longer than Qt's fixed first width, and the other columns, are read
// whole in the detail view, in a folder opened later as in the first.
TEST(FileDialogs, ColumnsAreAsWideAsWhatTheyShow)
{
    QTemporaryDir first, second;
    const QString longName = QStringLiteral("harbour at dawn from the lighthouse steps on the north pier, second try with the longer lens (edited for the album).png");
    for (const QTemporaryDir* dir : {&first, &second}) {
        QFile file(dir->filePath(longName));
        // Opening for writing is enough to create the file; it stays empty and is closed at the
        // end of each pass.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QFileDialog dialog(nullptr, QStringLiteral("Open"), first.path());
    dialog.setViewMode(QFileDialog::Detail);
    // Called once, before the dialog is shown and before it visits the second folder, so the
    // fitting has to keep up with later changes of folder by itself.
    fitColumnsToContents(&dialog);
    dialog.show();
    auto* tree = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(tree, nullptr);
    // The width of the bare text is a lower bound. The column must be strictly wider, as it also
    // holds the icon and margins.
    const int nameWidth = tree->fontMetrics().horizontalAdvance(longName);
    for (const QTemporaryDir* dir : {&first, &second}) {
        SCOPED_TRACE(dir->path().toStdString());
        dialog.setDirectory(dir->path());
        // The file model loads a folder asynchronously. Each folder holds one file, so a row count
        // of one means that the listing has arrived; the column may be resized later still, hence
        // the second wait.
        ASSERT_TRUE(test::waitUntil([&] { return tree->model()->rowCount(tree->rootIndex()) == 1; }, 5000));
        EXPECT_TRUE(test::waitUntil([&] { return tree->columnWidth(0) > nameWidth; }, 5000))
            << tree->columnWidth(0) << " for a name of " << nameWidth;
        for (int column = 1; column < tree->header()->count(); ++column) {
            // A hidden column has a width of 0 and would fail the comparison although it shows
            // nothing.
            if (tree->isColumnHidden(column))
                continue;
            const QModelIndex cell = tree->model()->index(0, column, tree->rootIndex());
            const QString text = cell.data().toString();
            EXPECT_GE(tree->columnWidth(column), tree->fontMetrics().horizontalAdvance(text)) << text.toStdString();
        }
    }
}
