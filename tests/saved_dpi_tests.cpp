// The resolution a saved drawing states, by every way a drawing leaves the
// program (the window's Save, Draw Many Photos, strakel-render): the photo's
// dpi at the drawing's scale, however few pixels the decoder delivered, and
// the size label states the same.

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <exiv2/exiv2.hpp>

#include "controller/window/Controller.h"
#include "controller/window/ControllerWindow.h"
#include "controller/batch/PhotoBatch.h"
#include "platform/ImageProperties.h"
#include "support/FixtureResources.h"
#include "support/RealWindow.h"
#include "support/TestApplication.h"
#include "ui_MainWindow.h"

using namespace strakel;
using strakel::test::FixtureResources;

namespace {

[[maybe_unused]] const bool qtReady = [] {
    strakel::test::makeTestApplicationWithOwnHome("saved_dpi_tests").release();
    return true;
}();

// Smooth, so that the large fixtures encode quickly and compactly.
QImage gradient(QSize size, int dpi)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            row[x] = qRgb(x * 255 / size.width(), y * 255 / size.height(), 120);
    }
    image.setDotsPerMeterX(static_cast<int>(std::lround(dpi / 0.0254)));
    image.setDotsPerMeterY(image.dotsPerMeterX());
    return image;
}

// The photos, made once: a wide 300-dpi photo as JPEG (which decodes
// reduced for a drawing of a quarter of its width or less) and as PNG (which
// never does), and a 240-dpi JPEG stored on its side with EXIF turning it upright.
const QTemporaryDir& photos()
{
    static QTemporaryDir dir;
    static const bool made = [] {
        const QImage wide = gradient({6028, 1000}, 300);
        bool ok = QImageWriter(dir.filePath("wide300.jpg")).write(wide);
        ok = ok && QImageWriter(dir.filePath("wide300.png")).write(wide);
        const QString turned = dir.filePath("turned240.jpg");
        ok = ok && QImageWriter(turned).write(gradient({3100, 1000}, 240));
        if (ok) {
            auto image = Exiv2::ImageFactory::open(turned.toStdString());
            image->readMetadata();
            Exiv2::ExifData exif;
            exif["Exif.Image.Orientation"] = uint16_t(6); // upright 1000 x 3100
            exif["Exif.Image.XResolution"] = Exiv2::URational(240, 1);
            exif["Exif.Image.YResolution"] = Exiv2::URational(240, 1);
            exif["Exif.Image.ResolutionUnit"] = uint16_t(2);
            image->setExifData(exif);
            image->writeMetadata();
        }
        return ok;
    }();
    EXPECT_TRUE(made);
    return dir;
}

struct Case {
    const char* name;
    const char* photo;
    int sizeTenths;
    // Hand edits in the window: a turn in degrees and the part kept, in
    // drawing units (empty keeps all). They keep the drawing's scale.
    double rotation = 0.0;
    QRectF crop = {};
    int dpi = 0; // 300 or 240 x the drawing's long side / the photo's
};

const std::vector<Case>& cases()
{
    static const std::vector<Case> table = {
        {"6028-px JPEG at 1024", "wide300.jpg", 10, 0, {}, 51},
        {"6028-px JPEG at 1536", "wide300.jpg", 15, 0, {}, 76},
        {"the same pixels from a PNG at 1024", "wide300.png", 10, 0, {}, 51},
        {"the same pixels from a PNG at 1536", "wide300.png", 15, 0, {}, 76},
        {"EXIF-turned 3100-px JPEG at 1228", "turned240.jpg", 12, 0, {}, 95},
        {"a crop of the JPEG's drawing", "wide300.jpg", 10, 0, QRectF(0.1, 0.1, 0.5, 0.8), 51},
        {"the JPEG's drawing turned by 30 degrees", "wide300.jpg", 10, 30, {}, 51},
    };
    return table;
}

bool hasEdits(const Case& c) { return c.rotation != 0.0 || !c.crop.isEmpty(); }

// The dpi a file states, from JFIF density, pHYs or the TIFF tags; EXIF,
// when the file carries it, must say the same.
int statedDpi(const QString& file)
{
    const QImage image(file);
    EXPECT_FALSE(image.isNull()) << file.toStdString();
    const int dpi = static_cast<int>(std::lround(image.dotsPerMeterX() * 0.0254));
    EXPECT_EQ(std::lround(image.dotsPerMeterY() * 0.0254), dpi);
    const double exif = ImageProperties::readFromFile(file.toStdString()).exifDpi();
    if (exif > 0) {
        EXPECT_DOUBLE_EQ(exif, dpi) << "EXIF and the format's own field agree";
    }
    return dpi;
}

int labelDpi(const QString& label)
{
    const QRegularExpressionMatch said = QRegularExpression(R"(\bat (\d+) dpi\b)").match(label);
    EXPECT_TRUE(said.hasMatch()) << label.toStdString();
    return said.captured(1).toInt();
}

struct Window : strakel::test::RealWindow {
    QString label() { return window.ui().resolutionLabel->text(); }
};

} // namespace

// Opened at the default size, then set to the case's (as a user does, so
// that a photo first decoded reduced is decoded again sharper), edited, and
// saved in the photo's own format.
TEST(SavedDpi, TheWindowsSaveAndItsSizeLabelStateThePhotosDpiAtTheDrawingsScale)
{
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        Window w;
        const QString photo = photos().filePath(c.photo);
        ASSERT_TRUE(w.parts.intake.openFile(photo));
        ASSERT_TRUE(w.settle());
        w.parts.settingChanges.setSizeTenths(c.sizeTenths);
        if (hasEdits(c)) {
            DrawingEdits edits = w.session().edits();
            edits.rotation = c.rotation;
            if (!c.crop.isEmpty())
                edits.crop = QPolygonF(c.crop);
            w.session().applyEdits(edits, QStringLiteral("Edit"));
        }
        ASSERT_TRUE(w.settle());

        QTemporaryDir out;
        const QByteArray format = QFileInfo(photo).suffix() == "png" ? "png" : "jpeg";
        const QString file = out.filePath(QStringLiteral("drawing.") + format);
        ASSERT_TRUE(w.parts.exports.saveDrawingAs(
            file, ImageSaveOptions(w.parts.session.document().imageProperties(), format)));
        EXPECT_EQ(statedDpi(file), c.dpi);

        EXPECT_EQ(labelDpi(w.label()), c.dpi) << "the label: " << w.label().toStdString();
    }
}

// Photos of the same pixels that state different dpi: the label follows each.
TEST(SavedDpi, TheSizeLabelFollowsEachPhotosDpi)
{
    Window w;
    QTemporaryDir dir;
    for (const int dpi : {300, 100, 240}) {
        SCOPED_TRACE(dpi);
        const QString photo = dir.filePath(QStringLiteral("photo%1.png").arg(dpi));
        ASSERT_TRUE(QImageWriter(photo).write(gradient({400, 300}, dpi)));
        ASSERT_TRUE(w.parts.intake.openFile(photo));
        ASSERT_TRUE(w.settle());
        EXPECT_EQ(labelDpi(w.label()), dpi) << w.label().toStdString();
    }
}

// Both draw each photo afresh at the case's size, decoding only what it needs.
TEST(SavedDpi, DrawManyPhotosAndTheCommandLineStateThePhotosDpiAtTheDrawingsScale)
{
    FixtureResources resources{cv::Size(8, 8)};
    for (const Case& c : cases()) {
        if (hasEdits(c))
            continue;
        SCOPED_TRACE(c.name);
        const QString photo = photos().filePath(c.photo);
        QTemporaryDir out;

        PhotoBatch batch;
        PhotoBatch::Request request;
        request.plan = {{photo, out.filePath("batch.png"), {}, {}}};
        request.outDir = out.path();
        request.settings.sizeTenths = c.sizeTenths;
        request.maxJobs = 1;
        ASSERT_TRUE(batch.start(request));
        batch.waitForFinished();
        EXPECT_EQ(statedDpi(out.filePath("batch.png")), c.dpi) << "Draw Many Photos";

        QProcess render;
        render.start(QStringLiteral(STRAKEL_RENDER), {"--quiet", "--size", QString::number(c.sizeTenths), photo, "-o",
                                                      out.filePath("render.png")});
        ASSERT_TRUE(render.waitForFinished(120000));
        ASSERT_EQ(render.exitCode(), 0) << render.readAllStandardError().toStdString();
        EXPECT_EQ(statedDpi(out.filePath("render.png")), c.dpi) << "strakel-render";
    }
}
