// A drawing as layers: composed in their stated modes they give the flat
// drawing over the settings that change what the layers hold, and the
// OpenRaster file carries them so that a reader composes the same.

#include <cmath>
#include <memory>

#include <unistd.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include "Source/DrawingLayers.h"
#include "controller/document/DocumentCore.h"
#include "controller/document/DrawingSettingsFile.h"
#include "gimp/FilterChoices.h"
#include "layers/LayeredDrawing.h"
#include "platform/ImageWriter.h"
#include "support/FileSizeLimit.h"
#include "support/OpenRasterReading.h"
#include "support/StepAssert.h"

using namespace strakel;
using namespace strakel::test;

namespace {

// Colour, dark and light areas and edges: every layer gets something to hold.
QImage photo(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // Red grows from left to right, green from top to bottom, and blue switches between 78 and 178
    // in squares of 20 pixels. At 240 pixels wide, x = 20, y = 0 gives red 255 * 20 / 240 = 21,
    // green 0 and blue 128 + 100 - 50 = 178.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(255 * x / width, 255 * y / height, 128 + 100 * ((x / 20 + y / 20) % 2) - 50));
    QPainter p(&image);
    p.setBrush(QColor(20, 30, 200));
    // For 240 by 180 this is an ellipse of 120 by 90 at (60, 45): one dark area with a clear edge
    // all round, which the outlines need.
    p.drawEllipse(QRect(width / 4, height / 4, width / 2, height / 2));
    return image;
}

// One set of drawing choices. The tests fill it by position, so the order of the fields matters,
// and a shorter list leaves the rest at the values given here.
struct Settings {
    const char* name;
    bool colour = false;
    // 0 means no frame; the tests expect a frame layer for other values.
    int frame = 0;
    bool transparent = false;
    int outline = 80;
    double rotation = 0.0;
    bool pen = false;
};

// Takes a core from its settings to a finished result image: the choices come first, then the
// photo and its buffers, then the drawing. It returns void because gtest's ASSERT macros can be
// used only in such functions.
void draw(DocumentCore& core, const Settings& s, const QImage& image = photo(240, 180))
{
    core.setColor(s.colour);
    core.setFrameType(s.frame);
    core.setTransparent(s.transparent);
    ASSERT_TRUE(succeeded(core.setOutline(s.outline)));
    ASSERT_TRUE(succeeded(core.openImageData(image)));
    ASSERT_TRUE(succeeded(core.createBuffersWithImage(core.photo(), core.sizeTenths())));
    // One fixed seed, so that two cores given the same photo draw the same strokes and can be
    // compared pixel by pixel.
    core.setVariantSeed(7u);
    DrawingEdits edits;
    edits.rotation = s.rotation;
    if (s.pen)
        edits.pen.push_back({QPolygonF({{0.1, 0.2}, {0.8, 0.7}}), 0.02, QColor(200, 0, 0)});
    // Set before renderDrawings, also when there is neither a turn nor a pen stroke; the edits are
    // then the defaults.
    core.setEdits(edits);
    ASSERT_TRUE(succeeded(core.renderDrawings(core.sketchPara())));
    ASSERT_TRUE(succeeded(core.updateResultImageFromLevel(0)));
}

// Puts a layer into one string that a test can compare: its name, then " (hidden)" if it is not
// visible, then its mode unless that is the usual svg:src-over. A frame that cuts away reads
// "Frame svg:dst-out", a plain one just "Frame".
QStringList names(const std::vector<RasterLayer>& layers)
{
    QStringList out;
    for (const RasterLayer& layer : layers)
        out << layer.name + (layer.visible ? "" : " (hidden)")
                   + (layer.compositeOp == "svg:src-over" ? "" : " " + layer.compositeOp);
    return out;
}

} // namespace

TEST(DrawingLayers, ComposedInTheirModesTheyGiveTheFlatDrawing)
{
    qputenv("STRAKEL_RESOURCES", STRAKEL_SOURCE_DIR "/resources");
    // By position: name, colour, frame, transparent, outline, rotation, pen stroke. Between them
    // the rows switch each choice both on and off.
    const Settings cases[] = {
        {"grey, no frame", false, 0, false, 80},
        {"colour, fixed frame", true, 1, false, 80},
        {"colour, random frame, transparent", true, 2, true, 80},
        {"grey, paper frame, transparent, no outlines", false, 5, true, 0},
        {"colour, strong outlines, transparent, no frame", true, 0, true, 100},
        {"turned freely, framed, with a pen stroke", true, 1, false, 80, 30.0, true},
        {"quarter turn, transparent, pen stroke", false, 1, true, 40, 90.0, true},
    };
    for (const Settings& s : cases) {
        SCOPED_TRACE(s.name);
        DocumentCore core;
        draw(core, s);
        LayeredDrawing layered;
        ASSERT_TRUE(succeeded(layeredDrawing(core, layered)));
        // The test composes the layers itself and takes the largest difference from the flat
        // picture delivered with them, so one wrong pixel is enough to fail.
        const int difference = largestDifference(composed(layered.layers), layered.flat);
        EXPECT_LE(difference, kLayersTolerance);
        // Puts the measured difference into gtest's report, where it shows how near a passing case
        // is to the tolerance.
        RecordProperty(s.name, difference);

        // Bottom layer first. Hatching and Outlines are expected even at outline 0, so a reader
        // finds the same base in each file. The row with colour, a frame and a pen stroke gives
        // Paper, Hatching, Outlines, Colour, Frame, Pen strokes.
        QStringList expected{s.transparent ? "Paper (hidden)" : "Paper", "Hatching", "Outlines"};
        if (s.colour)
            expected << "Colour";
        if (s.frame != 0)
            expected << (s.transparent ? "Frame svg:dst-out" : "Frame");
        if (s.pen)
            expected << "Pen strokes";
        EXPECT_EQ(names(layered.layers), expected);
    }
}

// The hatching layer is the drawing without its outlines, the very strokes
// a drawing at outline 0 has; the outlines are all that the layer above adds.
TEST(DrawingLayers, TheHatchingIsTheDrawingWithoutOutlines)
{
    qputenv("STRAKEL_RESOURCES", STRAKEL_SOURCE_DIR "/resources");
    // The two cores differ in the outline alone, 100 against 0; photo and seed are the same, so
    // the hatching strokes must match.
    DocumentCore outlined, plain;
    draw(outlined, {"outlined", false, 0, false, 100});
    draw(plain, {"plain", false, 0, false, 0});
    LayeredDrawing layered;
    ASSERT_TRUE(succeeded(layeredDrawing(outlined, layered)));
    // The stack begins at the bottom, so its first two layers are the paper and the hatching.
    const std::vector<RasterLayer> paperAndHatching(layered.layers.begin(), layered.layers.begin() + 2);
    EXPECT_LE(largestDifference(composed(paperAndHatching), plain.resultImage()), 1);
    // Guards the check above: if the photo gave no outlines, both drawings would be alike and the
    // first comparison would prove nothing.
    EXPECT_GT(largestDifference(composed(paperAndHatching), outlined.resultImage()), 16)
        << "the photo's edges give outlines to leave out";
}

TEST(DrawingLayers, NoLayersBeforeTheFirstDrawing)
{
    DocumentCore core;
    LayeredDrawing layered;
    // The core has neither a photo nor buffers here; the call has to answer with a message and not
    // reach for a drawing.
    const Status made = layeredDrawing(core, layered);
    EXPECT_FALSE(made.ok());
    EXPECT_EQ(made.message(), "There is no drawing yet.");
}

namespace {

// A file that cannot be opened gives an empty array, the same as an empty file, so compare it with
// contents known not to be empty.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(OpenRasterFile, HoldsTheLayersAReaderComposesToTheFlatDrawing)
{
    qputenv("STRAKEL_RESOURCES", STRAKEL_SOURCE_DIR "/resources");
    for (const Settings& s : {Settings{"colour, framed", true, 1, false, 80, 0.0, true},
                              Settings{"transparent, framed", true, 6, true, 80}}) {
        SCOPED_TRACE(s.name);
        DocumentCore core;
        draw(core, s);
        QTemporaryDir dir;
        const QString path = dir.filePath("drawing.ora");
        ASSERT_TRUE(succeeded(saveLayeredDrawing(core, path)));

        const std::vector<ZipEntry> entries = readZip(path);
        // front() below needs an entry, so an unreadable or empty archive must stop the test here.
        ASSERT_FALSE(entries.empty());
        EXPECT_EQ(entries.front().name, "mimetype");
        // Stored without compression, so that the type stands in the file as plain bytes.
        EXPECT_TRUE(entries.front().stored);
        EXPECT_EQ(entries.front().bytes, "image/openraster");
        // A ZIP entry starts with a header of 30 bytes, then its name. The 8 letters of "mimetype"
        // bring the type to offset 38, and its 16 letters follow at once only if there is no extra
        // field between them.
        EXPECT_EQ(contents(path).mid(30, 8 + 16), "mimetypeimage/openraster")
            << "readers sniff the type at a fixed offset";

        QSize size;
        // Also fills size with the canvas read from the file, which the next line compares with
        // the drawing.
        const std::vector<RasterLayer> layers = stackOf(entries, size);
        EXPECT_EQ(size, core.resultImage().size());
        // Both cases have colour and a frame, so paper, hatching, outlines, colour and frame make
        // 5; the pen stroke of the first adds the sixth.
        ASSERT_EQ(layers.size(), s.pen ? 6u : 5u);
        // Compared with the layers made afresh from the same core, so order, visibility and mode
        // must survive the file. The lambda uses EXPECT because it returns a value, which rules
        // out ASSERT.
        EXPECT_EQ(names(layers), names([&] {
                      LayeredDrawing layered;
                      EXPECT_TRUE(layeredDrawing(core, layered).ok());
                      return layered.layers;
                  }()));
        EXPECT_LE(largestDifference(composed(layers), core.resultImage()), kLayersTolerance);

        QImage merged, thumbnail;
        ASSERT_TRUE(entryNamed(entries, "mergedimage.png"));
        merged.loadFromData(entryNamed(entries, "mergedimage.png")->bytes, "PNG");
        // No tolerance here: PNG loses nothing, so the merged picture must equal the drawing
        // exactly, while the composed layers may differ by rounding.
        EXPECT_EQ(largestDifference(matOf(merged), core.resultImage()), 0);
        ASSERT_TRUE(entryNamed(entries, "Thumbnails/thumbnail.png"));
        thumbnail.loadFromData(entryNamed(entries, "Thumbnails/thumbnail.png")->bytes, "PNG");
        EXPECT_FALSE(thumbnail.isNull());
        EXPECT_LE(std::max(thumbnail.width(), thumbnail.height()), 256);
    }
}

// A write that cannot finish leaves what was there, and says why.
TEST(OpenRasterFile, AFullDiskOrAnUnwritablePlaceLosesNothing)
{
    qputenv("STRAKEL_RESOURCES", STRAKEL_SOURCE_DIR "/resources");
    DocumentCore core;
    draw(core, {"grey", false, 1, false, 80});
    QTemporaryDir dir;
    const QString existing = dir.filePath("drawing.ora");
    ASSERT_TRUE(succeeded(saveLayeredDrawing(core, existing)));
    // The bytes of a complete file, to hold against what is there after the failed save.
    const QByteArray before = contents(existing);
    // Changes the drawing, so that a save that did go through would leave other bytes than those
    // kept above.
    core.setColor(true);
    ASSERT_TRUE(succeeded(core.updateResultImageFromLevel(0)));
    {
        // Stands in a block of its own, so the limit is gone before the saves further down, which
        // have to fail for other reasons.
        const test::FileSizeLimit full(4096);
        WriteFault fault = WriteFault::None;
        const Status saved = saveLayeredDrawing(core, existing, &fault);
        EXPECT_FALSE(saved.ok());
        // The system's own text for a write past the file size limit: the reason has to reach the
        // message and not just the fact of a failure.
        EXPECT_TRUE(saved.message().contains("File too large")) << saved.message().toStdString();
    }
    EXPECT_EQ(contents(existing), before);

    // Root may write into a folder without write permission; not into /proc.
    ASSERT_TRUE(QDir(dir.path()).mkdir("locked"));
    QFile::setPermissions(dir.filePath("locked"), QFile::ReadOwner | QFile::ExeOwner);
    const QString locked = geteuid() == 0 ? QStringLiteral("/proc") : dir.filePath("locked");
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.ora"));
    // Two causes, one opening of the message: a place where no file can be made, and a folder that
    // already has the drawing's name.
    for (const QString& path : {locked + "/drawing.ora", dir.filePath("folder.ora")}) {
        SCOPED_TRACE(path.toStdString());
        const Status saved = saveLayeredDrawing(core, path);
        EXPECT_FALSE(saved.ok());
        EXPECT_TRUE(saved.message().startsWith("The file cannot be created")) << saved.message().toStdString();
    }
    EXPECT_TRUE(isFolder(dir.filePath("folder.ora")));
    // The write permission is given back before QTemporaryDir clears the folder away.
    QFile::setPermissions(dir.filePath("locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"drawing.ora"}) << "a temporary file was left";
}

// The filter's parameters: the window's ranges, and a settings file that
// stands in for them (its seed too, unless the script gives one).
TEST(FilterChoices, TheWindowsRangesAndASettingsFileInTheirPlace)
{
    // A change to an otherwise default request and the exact answer to it. The lambdas capture
    // nothing, so they fit a plain function pointer.
    struct Case {
        const char* name;
        void (*change)(FilterRequest&);
        const char* refusal; // empty: taken
    } cases[] = {
        {"defaults", [](FilterRequest&) {}, ""},
        {"outline past 100", [](FilterRequest& r) { r.settings.outline = 101; },
         "The outline must be 0 to 100, not 101."},
        {"size 0", [](FilterRequest& r) { r.settings.sizeTenths = 0; }, "The size must be 1 to 30, not 0."},
        {"brightness too dark", [](FilterRequest& r) { r.settings.brightness = -0.7; },
         "The brightness must be -0.6 to 1.6, not -0.7."},
        {"frame past the paper frames", [](FilterRequest& r) { r.settings.frameType = 11; },
         "The frame must be 0 to 10, not 11."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new request per case, so that one case's bad value does not reach the next. The values
        // lie just outside the ranges: 101 where 100 is the limit, 0 where 1 is, 11 where 10 is.
        FilterRequest request;
        c.change(request);
        ImageDrawingChoices choices;
        const Status taken = filterChoices(request, choices);
        // An empty refusal text begins with its closing NUL, so this expects success for exactly
        // those cases.
        EXPECT_EQ(taken.ok(), *c.refusal == '\0');
        EXPECT_EQ(taken.message(), QString::fromUtf8(c.refusal));
    }

    QTemporaryDir dir;
    const QString file = dir.filePath("s.strakel-settings");
    // The seed 99 is saved with the settings and has to come back from the file as long as the
    // request names none.
    ASSERT_TRUE(succeeded(writeDrawingSettingsFile(file, DrawingSettings{0.4, 12, 30, 5, true, false, false},
                                                   DrawingChoices{99u, std::nullopt})));
    FilterRequest request;
    request.settingsFile = file;
    ImageDrawingChoices choices;
    ASSERT_TRUE(succeeded(filterChoices(request, choices)));
    EXPECT_EQ(choices.settings, (DrawingSettings{0.4, 12, 30, 5, true, false, false}));
    EXPECT_EQ(choices.seed, 99u);
    // Same request and same file with a seed of its own: 5 must now replace the 99 from the file.
    request.seed = 5;
    ASSERT_TRUE(succeeded(filterChoices(request, choices)));
    EXPECT_EQ(choices.seed, 5u) << "the script's seed wins";
    // A settings file that cannot be read is a failure that names the file, not a silent return to
    // the defaults.
    request.settingsFile = dir.filePath("missing.strakel-settings");
    const Status missing = filterChoices(request, choices);
    EXPECT_FALSE(missing.ok());
    EXPECT_TRUE(missing.message().contains("missing.strakel-settings")) << missing.message().toStdString();
}

// Another editor's reading of our files, where it is installed: its export
// of the composed layers is the flat drawing within the layers' rounding.
TEST(OpenRasterFile, KritaComposesItToTheFlatDrawing)
{
#if !defined(STRAKEL_KRITA) || !defined(STRAKEL_XVFB)
    GTEST_SKIP() << "Krita or Xvfb is not installed";
#else
    qputenv("STRAKEL_RESOURCES", STRAKEL_SOURCE_DIR "/resources");
    // A screen of its own whose number the server picks and tells: choosing
    // a free number beforehand races with any other server starting.
    QProcess xvfb;
    // With -displayfd 1 the server writes the number it picked, and a line break, to its standard
    // output, where QProcess can read it.
    xvfb.start(QStringLiteral(STRAKEL_XVFB), {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "640x480x24"});
    QByteArray display;
    // The number can arrive in pieces, so reading goes on until the line break. If the server ends
    // or stays silent for 30 s, the wait returns false and the check below sees what came.
    while (!display.endsWith('\n') && xvfb.waitForReadyRead(30000))
        display += xvfb.readAllStandardOutput();
    ASSERT_FALSE(display.trimmed().isEmpty()) << xvfb.readAllStandardError().toStdString();
    // Ended on every way out, so no server and no socket outlive the test.
    const std::unique_ptr<QProcess, void (*)(QProcess*)> ending(&xvfb, [](QProcess* p) {
        // The deleter ends the process but does not free it, as xvfb is a local variable.
        // terminate asks the server to leave by itself, and the wait gives it 10 s to do so.
        p->terminate();
        p->waitForFinished(10000);
    });
    for (const Settings& s :
         {Settings{"colour, framed", true, 1, false, 80}, Settings{"transparent, paper frame", true, 5, true, 80}}) {
        SCOPED_TRACE(s.name);
        DocumentCore core;
        draw(core, s);
        QTemporaryDir dir;
        ASSERT_TRUE(succeeded(saveLayeredDrawing(core, dir.filePath("drawing.ora"))));
        QProcess krita;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Home, configuration, cache and data all point into the temporary folder, so Krita starts
        // without the user's settings and leaves nothing in them.
        for (const char* name : {"HOME", "TMPDIR", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"})
            env.insert(name, dir.path());
        env.remove("QT_QPA_PLATFORM"); // Krita insists on X
        env.remove("WAYLAND_DISPLAY");
        // The number comes with its line break: "99\n" has to become ":99".
        env.insert("DISPLAY", ":" + QString::fromLatin1(display.trimmed()));
        krita.setProcessEnvironment(env);
        // A server under load can take a moment to take connections after
        // naming its display: only that refusal is tried again.
        QByteArray errors;
        for (int attempt = 0; attempt < 3; ++attempt) {
            krita.start(QStringLiteral(STRAKEL_KRITA),
                        {"--export", "--export-filename", dir.filePath("krita.png"), dir.filePath("drawing.ora")});
            // Up to four minutes per attempt, since Krita starts up as a whole program for a
            // single export.
            ASSERT_TRUE(krita.waitForFinished(240000));
            errors = krita.readAllStandardError();
            if (!errors.contains("could not connect to display"))
                break;
            QThread::sleep(1);
        }
        const QImage exported(dir.filePath("krita.png"));
        // The image is null if Krita wrote no file or one that cannot be read, so the failure
        // shows Krita's own error text.
        ASSERT_FALSE(exported.isNull()) << errors.toStdString();
        // The same tolerance as for the test's own composition: Krita blends the layers itself and
        // may round, too.
        EXPECT_LE(largestDifference(matOf(exported), core.resultImage()), kLayersTolerance);
    }
#endif
}
