// Decoding, metadata and writing of image files.

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <stdexcept>
#include <thread>
#include <vector>

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QBuffer>
#include <QColorSpace>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>

#include <opencv2/imgcodecs.hpp>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>
#pragma GCC diagnostic pop

#include "platform/BackgroundJob.h"
#include "platform/FileAccess.h"
#include "platform/ImageDecoder.h"
#include "platform/ImageWriter.h"
#include "platform/PixelMemory.h"
#include "support/CraftedFiles.h"
#include "support/FileSizeLimit.h"

using namespace strakel;
using namespace strakel::test;

namespace {

// Writes image files into a temporary folder, decodes them and checks pixels, metadata, resolution
// and refusals, then saves drawings and reads them back the same way. Each test gets its own
// fixture and so an empty folder, and the helpers return the path they wrote so that a table row
// can create its file in place. Later tests need no fixture folder: they cover the recycling of
// large pixel buffers, file names held as bytes, and background jobs. The buffer tests share one
// process-wide store of freed blocks, so they empty it before they measure.
class ImageFiles : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }

    QString write(const QString& name, const QByteArray& bytes) const
    {
        writeFile(path(name).toStdString(), bytes);
        return path(name);
    }
    // A quality of -1 leaves the choice to the format's writer. The check is an EXPECT because
    // gtest's ASSERT macros return without a value and so cannot stand in a function that returns
    // one.
    QString save(const QString& name, const QImage& image, const char* format, int quality = -1) const
    {
        QImageWriter writer(path(name), format);
        writer.setQuality(quality);
        EXPECT_TRUE(writer.write(image)) << writer.errorString().toStdString();
        return path(name);
    }
    // A file that does not open gives an empty array, so a comparison with earlier contents that
    // were not empty fails.
    static QByteArray readAll(const QString& file)
    {
        QFile f(file);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
};

// Near a colour, within what lossy formats move it.
::testing::AssertionResult near(QRgb actual, QRgb expected, int tolerance = 24)
{
    // The largest difference over the four channels decides, alpha included, and a difference
    // equal to the tolerance still passes. Returning an AssertionResult lets a failure print both
    // pixels in hexadecimal.
    const int d = std::max({std::abs(qRed(actual) - qRed(expected)), std::abs(qGreen(actual) - qGreen(expected)),
                            std::abs(qBlue(actual) - qBlue(expected)), std::abs(qAlpha(actual) - qAlpha(expected))});
    if (d <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << std::hex << "pixel 0x" << actual << " is not near 0x" << expected;
}

// The split is at width / 2 rounded down, so an odd width gives the extra column to the right: at
// width 5, columns 0 and 1 are left and 2 to 4 are right.
QImage halves(int width, int height, QColor left, QColor right, QImage::Format format = QImage::Format_ARGB32)
{
    QImage image(width, height, format);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixelColor(x, y, x < width / 2 ? left : right);
    return image;
}

} // namespace

// Every kind of input lands in one layout: premultiplied R, G, B, A bytes.
TEST_F(ImageFiles, EveryInputKindOpensInTheWorkingLayout)
{
    QImage palette(4, 4, QImage::Format_Indexed8);
    palette.setColorTable({qRgb(255, 0, 0), qRgb(0, 0, 255)});
    // fill() takes a palette index here, not a colour: index 0 is the red entry of the table.
    palette.fill(0);
    QImage deep = halves(4, 4, QColor(255, 0, 0), QColor(255, 0, 0), QImage::Format_RGBA64);
    // The case expects pure red from these values, so 255 stands for no ink: no cyan, full
    // magenta, full yellow, no black.
    const uint8_t inkRed[4] = {255, 0, 0, 255};

    struct Case {
        const char* name;
        QString file;
        QByteArray type;
        QRgb expected; // unpremultiplied, at pixel (0, 0)
    } cases[] = {
        {"grey",
         save("grey.png", halves(4, 4, QColor(90, 90, 90), QColor(90, 90, 90), QImage::Format_Grayscale8), "png"),
         "png", qRgb(90, 90, 90)},
        {"palette", save("palette.png", palette, "png"), "png", qRgb(255, 0, 0)},
        {"16-bit", save("deep.png", deep, "png"), "png", qRgb(255, 0, 0)},
        {"grey+alpha",
         write("greyalpha.png", craftPng(4, 4, 8, 4, 8,
                                         [](uint32_t, uint8_t* r) {
                                             // Two bytes for each pixel, grey then alpha, so four
                                             // pixels fill the row of 8 bytes passed to craftPng.
                                             for (int x = 0; x < 4; ++x) {
                                                 r[2 * x] = 200;
                                                 r[2 * x + 1] = 128;
                                             }
                                         })),
         "png", qRgba(200, 200, 200, 128)},
        {"cmyk", write("cmyk.jpg", cmykJpeg(8, 8, inkRed)), "jpeg", qRgb(255, 0, 0)},
        {"webp", save("lossless.webp", halves(4, 4, QColor(0, 255, 0), QColor(0, 255, 0)), "webp", 100), "webp",
         qRgb(0, 255, 0)},
        {"bmp", save("plain.bmp", halves(4, 4, QColor(0, 0, 255), QColor(0, 0, 255)), "bmp"), "bmp", qRgb(0, 0, 255)},
        {"tiff", save("plain.tif", halves(4, 4, QColor(0, 0, 255), QColor(0, 0, 255)), "tiff"), "tiff",
         qRgb(0, 0, 255)},
        // The extension lies; the content decides.
        {"png named .jpg", save("really-png.jpg", halves(4, 4, QColor(10, 20, 30), QColor(10, 20, 30)), "png"), "png",
         qRgb(10, 20, 30)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DecodedImage decoded = decodeImageFile(c.file);
        ASSERT_TRUE(decoded.ok()) << decoded.status.message().toStdString();
        EXPECT_EQ(decoded.image.format(), QImage::Format_RGBA8888_Premultiplied);
        // The table holds plain colours while the decoder delivers premultiplied ones: grey 200 at
        // alpha 128 becomes about 200 * 128 / 255 = 100.
        EXPECT_EQ(decoded.type, c.type);
        // The bytes are read directly because QImage::pixel() returns an ARGB value whatever the
        // memory order, which would hide swapped channels.
        const uchar* p = decoded.image.constScanLine(0);
        const QRgb expected = qPremultiply(c.expected);
        // Memory order R, G, B, A, premultiplied.
        EXPECT_TRUE(near(qRgba(p[0], p[1], p[2], p[3]), expected, 3));
    }
}

// Large photos are decoded into memory of our own; the pixels are the reader's.
TEST_F(ImageFiles, LargePhotosDecodeToTheReadersPixels)
{
    QImage photo(1800, 1200, QImage::Format_ARGB32);
    for (int y = 0; y < photo.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(photo.scanLine(y));
        // Each channel follows its own rule, so a swapped channel or a shifted row shows up. Pixel
        // (50, 40), used below, gets red 350 & 255 = 94, green 120, blue 50 ^ 40 = 26 and alpha
        // 90.
        for (int x = 0; x < photo.width(); ++x)
            row[x] = qRgba((x * 7) & 255, (y * 3) & 255, (x ^ y) & 255, (x + y) & 255);
    }
    const struct {
        QString file;
        bool inPlace; // the decoder's raster becomes the working one, without a conversion copy
    } cases[] = {
        {save("colour.jpg", photo.convertToFormat(QImage::Format_RGB32), "jpeg", 90), true},
        {save("grey.jpg", photo.convertToFormat(QImage::Format_Grayscale8), "jpeg", 90), false},
        {save("alpha.png", photo, "png"), false}, // premultiplied by Qt into a raster of its own
        {save("opaque.png", photo.convertToFormat(QImage::Format_RGB888), "png"), true},
    };
    for (const auto& [file, inPlace] : cases) {
        SCOPED_TRACE(file.toStdString());
        const DecodedImage decoded = decodeImageFile(file);
        ASSERT_TRUE(decoded.ok()) << decoded.status.message().toStdString();
        // The reference is Qt's own load of the same file with a single conversion after it, so
        // even the lossy JPEG cases can be compared byte for byte.
        const QImage expected = QImage(file).convertToFormat(QImage::Format_RGBA8888_Premultiplied);
        ASSERT_EQ(decoded.image.size(), expected.size());
        EXPECT_EQ(decoded.image.format(), expected.format());
        bool same = true;
        // Rows are compared one at a time over 4 bytes a pixel, so the two images may differ in
        // stride. The loop stops at the first row that differs.
        for (int y = 0; y < expected.height() && same; ++y)
            same = std::memcmp(decoded.image.constScanLine(y), expected.constScanLine(y), 4 * size_t(expected.width()))
                   == 0;
        EXPECT_TRUE(same);
        if (inPlace) {
            // A remainder of 0 means that the raster starts on a 2 MiB boundary. At 1800 * 1200 *
            // 4 = 8,640,000 bytes it is larger than several such pages.
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(decoded.image.constBits()) % (std::uintptr_t(2) << 20), 0u)
                << "decoded straight into huge-page memory";
        }
        QImage copy = decoded.image; // shared, then written: a copy, the decoded image unchanged
        // The write makes the copy detach from the shared raster. The XOR flips each bit of the
        // lowest byte, which is blue in a QRgb, so the value written differs from the one read.
        copy.setPixel(50, 40, expected.pixel(50, 40) ^ 0xff);
        EXPECT_EQ(decoded.image.pixel(50, 40), expected.pixel(50, 40));
        EXPECT_NE(copy.pixel(50, 40), expected.pixel(50, 40));
    }
}

// Animated GIFs and multi-page TIFFs: the first image only.
TEST_F(ImageFiles, OnlyTheFirstImageOfAFileIsUsed)
{
    const QByteArray gif = twoFrameGif();
    const QString tiff = path("pages.tif");
    // OpenCV orders channels blue, green, red, so the first page is red and the second blue. The
    // sizes differ as well, so the size check below can tell which page was used.
    std::vector<cv::Mat> pages = {cv::Mat(3, 3, CV_8UC3, cv::Scalar(0, 0, 255)),
                                  cv::Mat(5, 5, CV_8UC3, cv::Scalar(255, 0, 0))};
    ASSERT_TRUE(cv::imwritemulti(tiff.toStdString(), pages));

    for (const QString& file : {write("two.gif", gif), tiff}) {
        SCOPED_TRACE(file.toStdString());
        const DecodedImage decoded = decodeImageFile(file);
        ASSERT_TRUE(decoded.ok()) << decoded.status.message().toStdString();
        EXPECT_TRUE(near(decoded.image.pixel(0, 0), qRgb(255, 0, 0), 0));
    }
    // The colour check in the loop could not tell a 3 x 3 page from a larger red one; the size
    // settles it.
    EXPECT_EQ(decodeImageFile(tiff).image.size(), QSize(3, 3));
}

// EXIF orientation 6 (turn right to view): whatever carries it, the pixels
// come out upright and the kept metadata says so.
TEST_F(ImageFiles, OrientationIsAppliedAndResetInTheMetadata)
{
    // Wide and in two colours, so that a quarter turn shows both in the size, 32 x 16 to 16 x 32,
    // and in which half is red.
    const QImage wide = halves(32, 16, Qt::red, Qt::blue, QImage::Format_RGB32);
    for (const char* format : {"jpeg", "png", "tiff", "webp"}) {
        SCOPED_TRACE(format);
        const QString file = save(QStringLiteral("turned.") + format, wide, format, 100);
        {
            auto image = Exiv2::ImageFactory::open(file.toStdString());
            image->readMetadata();
            // The block is read, changed and set back as a whole, since writeMetadata() writes
            // what the image object holds.
            Exiv2::ExifData exif = image->exifData();
            // The tag is a 16-bit number in EXIF, and the type of the assigned value decides the
            // type Exiv2 stores, hence the cast.
            exif["Exif.Image.Orientation"] = uint16_t(6);
            exif["Exif.Image.Make"] = "Strakel Test Camera";
            image->setExifData(exif);
            image->writeMetadata();
        }
        const DecodedImage decoded = decodeImageFile(file);
        ASSERT_TRUE(decoded.ok()) << decoded.status.message().toStdString();
        ASSERT_EQ(decoded.image.size(), QSize(16, 32));
        // The left half (red) is now on top.
        EXPECT_TRUE(near(decoded.image.pixel(8, 4), qRgb(255, 0, 0)));
        EXPECT_TRUE(near(decoded.image.pixel(8, 28), qRgb(0, 0, 255)));
        // The pixels are already upright. Were the 6 kept, whoever read the metadata beside them
        // would turn the picture a second time.
        EXPECT_EQ(decoded.properties.orientation(), 1);
        EXPECT_EQ(decoded.properties.value("Exif.Image.Make"), "Strakel Test Camera");
    }
}

// The expected colour comes from Qt's own conversion of the same image, so the test holds no
// numbers worked out by hand.
TEST_F(ImageFiles, ColoursFromAnotherSpaceAreConvertedToSrgb)
{
    QImage image = halves(4, 4, QColor(200, 40, 40), QColor(200, 40, 40), QImage::Format_RGB32);
    // This only labels the pixels as Display P3 and leaves their values at (200, 40, 40).
    // convertToColorSpace() further down is what changes them.
    image.setColorSpace(QColorSpace(QColorSpace::DisplayP3));
    const DecodedImage decoded = decodeImageFile(save("p3.png", image, "png"));
    ASSERT_TRUE(decoded.ok());
    QImage expected = image;
    expected.convertToColorSpace(QColorSpace::SRgb);
    EXPECT_TRUE(near(decoded.image.pixel(0, 0), expected.pixel(0, 0), 1));
    // Without this check the test would also pass if the two spaces happened to give nearly the
    // same values and the decoder did nothing.
    EXPECT_FALSE(near(decoded.image.pixel(0, 0), image.pixel(0, 0), 3)) << "no conversion happened";
}

// Files that must be refused with a reason, never crash, never allocate
// what their header claims.
TEST_F(ImageFiles, HostileFilesAreRefusedWithAReason)
{
    QByteArray jpeg;
    {
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter(&buffer, "jpeg").write(halves(64, 64, Qt::red, Qt::blue));
    }
    QByteArray png, bmp, webp, tiff;
    // Each pair points at one of the arrays above, so the loop fills them in place, one format
    // each.
    for (auto [bytes, format] : {std::pair{&png, "png"}, {&bmp, "bmp"}, {&webp, "webp"}, {&tiff, "tiff"}}) {
        QBuffer buffer(bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter(&buffer, format).write(halves(64, 64, Qt::red, Qt::blue));
    }
    // The seed is fixed and the generator's sequence is laid down by the C++ standard, so the
    // noise is the same in every run.
    std::mt19937 random(7);
    QByteArray noise(4096, '\0');
    for (char& ch : noise)
        ch = static_cast<char>(random());
    // A complete, valid 20000 x 20000 PNG: 50 kB that inflate to 50 MB of
    // 1-bit pixels, 1.6 GB once decoded to 32 bits.
    const QByteArray bomb = craftPng(20000, 20000, 1, 0, 2500, [](uint32_t, uint8_t* r) { std::memset(r, 0, 2500); });

    struct Case {
        const char* name;
        QString file;
        const char* reason;
    } cases[] = {
        {"missing", path("nothing-here.jpg"), "cannot be read"},
        {"folder", dir.path(), "folder"},
        {"empty", write("empty.png", {}), "is empty"},
        {"random bytes", write("noise.png", noise), "not an image"},
        {"text named .jpg", write("letter.jpg", "Dear reader,\nthis is not a photograph.\n"), "not an image"},
        {"truncated jpeg", write("cut.jpg", jpeg.left(jpeg.size() * 6 / 10)), "truncated"},
        {"truncated png", write("cut.png", png.left(png.size() * 6 / 10)), "truncated"},
        {"truncated bmp", write("cut.bmp", bmp.left(bmp.size() * 6 / 10)), "truncated"},
        {"truncated webp", write("cut.webp", webp.left(webp.size() * 6 / 10)), "cannot be decoded"},
        {"truncated tiff", write("cut.tif", tiff.left(tiff.size() * 6 / 10)), "cannot be decoded"},
        // A name that looks like a placeholder stays as it is.
        {"zero-size png", write("zero%2.png", pngHeaderOnly(0, 100)), "“zero%2.png” has no pixels (0 x 100)."},
        {"zero-size jpeg", write("zero.jpg", jpegClaiming(16, 0)), "no pixels (16 x 0)"},
        {"65535 x 65535 png", write("huge.png", pngHeaderOnly(65535, 65535)), "too large"},
        {"65535 x 65535 jpeg", write("huge.jpg", jpegClaiming(65535, 65535)), "too large"},
        {"20000 x 20000 bomb", write("bomb.png", bomb), "too large"},
    };
    // Asking for a few pixels only (a reduced JPEG decode) refuses the same
    // files for the same reasons: the truncated JPEG too, though a reduced
    // decode would make something of it.
    const PixelsNeeded few = [](const QSize&) { return QSize(1, 1); };
    for (const auto& c : cases) {
        // Both ways of decoding share the expected reason, so a new row must hold for the reduced
        // path too.
        for (const bool reduced : {false, true}) {
            SCOPED_TRACE(::testing::Message() << c.name << (reduced ? ", reduced" : ""));
            const DecodedImage decoded = reduced ? decodeImageFile(c.file, few) : decodeImageFile(c.file);
            EXPECT_FALSE(decoded.ok());
            // A refusal must not hand over a partly decoded picture: the image is null as well as
            // the status a failure.
            EXPECT_TRUE(decoded.image.isNull());
            EXPECT_FALSE(decoded.status.message().isEmpty());
            EXPECT_TRUE(decoded.status.message().contains(QString::fromUtf8(c.reason)))
                << decoded.status.message().toStdString();
        }
    }
}

// A JPEG decoded reduced comes out turned and in sRGB as the whole one does,
// and knows the whole one's size.
TEST_F(ImageFiles, AReducedJpegIsTurnedAndConvertedAsTheWholeOne)
{
    // Quadrants of four colours, each a whole number of 16-pixel blocks: any
    // turn or mirror moves them, and the 1/8 decode keeps them pure.
    QImage quadrants(64, 32, QImage::Format_RGB32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x)
            quadrants.setPixel(x, y,
                               y < 16 ? (x < 32 ? qRgb(220, 30, 30) : qRgb(30, 200, 30))
                                      : (x < 32 ? qRgb(30, 30, 220) : qRgb(230, 220, 40)));
    // Asks for at least 4 x 4 pixels. The 64 x 32 picture at 1/8 is 8 x 4, or 4 x 8 when turned,
    // and still covers that, so a reduction of 8 is expected for every orientation.
    const PixelsNeeded few = [](const QSize&) { return QSize(4, 4); };
    // 1 to 8 are all the orientations EXIF defines: the four turns, each with and without a
    // mirror.
    for (int orientation = 1; orientation <= 8; ++orientation) {
        SCOPED_TRACE(orientation);
        const QString file = save(QStringLiteral("turned%1.jpg").arg(orientation), quadrants, "jpeg", 100);
        {
            auto image = Exiv2::ImageFactory::open(file.toStdString());
            image->readMetadata();
            Exiv2::ExifData exif = image->exifData();
            exif["Exif.Image.Orientation"] = uint16_t(orientation);
            image->setExifData(exif);
            image->writeMetadata();
        }
        const DecodedImage whole = decodeImageFile(file);
        const DecodedImage reduced = decodeImageFile(file, few);
        ASSERT_TRUE(whole.ok() && reduced.ok()) << reduced.status.message().toStdString();
        EXPECT_EQ(whole.reduction, 1);
        EXPECT_EQ(whole.fullSize, whole.image.size());
        EXPECT_EQ(reduced.reduction, 8);
        // The full size is the one after turning: for an orientation that swaps the sides it is 32
        // x 64, not the 64 x 32 stored in the file.
        EXPECT_EQ(reduced.fullSize, whole.image.size());
        ASSERT_EQ(reduced.image.size(), whole.image.size() / 8);
        EXPECT_EQ(reduced.image.format(), QImage::Format_RGBA8888_Premultiplied);
        EXPECT_EQ(reduced.properties.orientation(), 1);
        // A reduced pixel stands for a block of 8 x 8, so it is compared with a pixel near the
        // middle of that block: reduced (3, 1) with whole (28, 12). The tolerance of 12 leaves
        // room for JPEG losses.
        for (int y = 0; y < reduced.image.height(); ++y)
            for (int x = 0; x < reduced.image.width(); ++x)
                EXPECT_TRUE(near(reduced.image.pixel(x, y), whole.image.pixel(8 * x + 4, 8 * y + 4), 12))
                    << "at " << x << ", " << y;
    }

    QImage p3 = halves(64, 64, QColor(200, 40, 40), QColor(200, 40, 40), QImage::Format_RGB32);
    p3.setColorSpace(QColorSpace(QColorSpace::DisplayP3));
    const QString file = save("p3.jpg", p3, "jpeg", 100);
    const DecodedImage whole = decodeImageFile(file);
    const DecodedImage reduced = decodeImageFile(file, few);
    ASSERT_TRUE(whole.ok() && reduced.ok());
    ASSERT_EQ(reduced.reduction, 8);
    // The same mapping as above: 8 * 3 + 4 = 28.
    EXPECT_TRUE(near(reduced.image.pixel(3, 3), whole.image.pixel(28, 28), 2));
    // The reduced path must convert on its own; agreeing with the whole decode would not show it
    // if both skipped the conversion.
    EXPECT_FALSE(near(reduced.image.pixel(3, 3), qRgb(200, 40, 40), 3)) << "no conversion happened";
}

// A JPEG with bytes after its end marker (an appended video, padding) is whole.
TEST_F(ImageFiles, TrailingDataAfterAJpegIsNotTruncation)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "jpeg").write(halves(64, 64, Qt::red, Qt::blue));
    // The 5000 bytes come after a complete JPEG, so a check for truncation that only looked for
    // the end marker in the last bytes of the file would refuse it.
    EXPECT_TRUE(decodeImageFile(write("tail.jpg", jpeg + QByteArray(5000, '\x42'))).ok());
}

// The two sizes lie either side of the limit named in the message: 12500 * 8000 is 100 megapixels,
// 12000 * 12000 is 144, and the cap is 134.
TEST_F(ImageFiles, AHundredMegapixelPhotoOpensAndTheCapIsRefusedUpFront)
{
    // Makes a row writer for craftPng: odd rows white, even rows black, one bit a pixel. The width
    // is rounded up to whole bytes, (12500 + 7) / 8 = 1563, and captured by value because the
    // inner function outlives this call.
    const auto grey = [](uint32_t width) {
        return [width](uint32_t y, uint8_t* r) { std::memset(r, y % 2 ? 0xFF : 0x00, (width + 7) / 8); };
    };
    const DecodedImage large =
        decodeImageFile(write("100mp.png", craftPng(12500, 8000, 1, 0, (12500 + 7) / 8, grey(12500))));
    ASSERT_TRUE(large.ok()) << large.status.message().toStdString();
    EXPECT_EQ(large.image.size(), QSize(12500, 8000));

    const DecodedImage over = decodeImageFile(write("over.png", craftPng(12000, 12000, 1, 0, 1500, grey(12000))));
    EXPECT_FALSE(over.ok());
    EXPECT_TRUE(over.status.message().contains("12000 x 12000")) << over.status.message().toStdString();
    EXPECT_TRUE(over.status.message().contains("134 megapixels")) << over.status.message().toStdString();
}

// A broken metadata block or colour profile loses itself, not the picture.
TEST_F(ImageFiles, BrokenMetadataOrProfileNeverFailsTheOpen)
{
    QByteArray jpeg;
    {
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter(&buffer, "jpeg").write(halves(16, 16, Qt::red, Qt::blue));
    }
    // An APP1 Exif segment whose TIFF structure points far outside itself.
    QByteArray app1 = QByteArray::fromHex("ffe1001a") + QByteArray("Exif\0\0", 6)
                      + QByteArray::fromHex("4d4d002affffff00") + QByteArray(10, '\xEE');
    // The segment goes right after the two bytes of the start marker, ahead of the others. Its
    // length field of 0x1a is 26: the field's own 2 bytes, then 6, 8 and 10. Changing the padding
    // means changing that field as well.
    const DecodedImage decoded = decodeImageFile(write("badexif.jpg", jpeg.left(2) + app1 + jpeg.mid(2)));
    ASSERT_TRUE(decoded.ok()) << decoded.status.message().toStdString();
    EXPECT_EQ(decoded.image.size(), QSize(16, 16));
    EXPECT_TRUE(decoded.properties.isEmpty());
    // The loss is reported, but as a warning beside a good status.
    ASSERT_EQ(decoded.warnings.size(), 1);
    EXPECT_TRUE(decoded.warnings[0].startsWith("metadata not read")) << decoded.warnings[0].toStdString();

    // An ICC profile that is not one: the colours are taken as they are.
    const QByteArray icc = QByteArray("ICC_PROFILE\0\x01\x01", 14) + QByteArray(200, '\x5A');
    // A JPEG segment's length is big-endian and counts its own two bytes: 14 + 200 = 214 bytes of
    // data give 216, so the high byte is 0 and the low byte 216. The explicit 14 above is needed
    // because the text holds a zero byte.
    const QByteArray app2 = QByteArray::fromHex("ffe2") + char((icc.size() + 2) >> 8) + char(icc.size() + 2) + icc;
    const DecodedImage noProfile = decodeImageFile(write("badicc.jpg", jpeg.left(2) + app2 + jpeg.mid(2)));
    ASSERT_TRUE(noProfile.ok()) << noProfile.status.message().toStdString();
    EXPECT_TRUE(near(noProfile.image.pixel(2, 8), qRgb(255, 0, 0)));
}

// The source's metadata travels into every output format, upright and
// without the source's thumbnail.
TEST_F(ImageFiles, MetadataSurvivesTheRoundTrip)
{
    const QString source = save("camera.jpg", halves(64, 48, Qt::red, Qt::blue, QImage::Format_RGB32), "jpeg");
    {
        auto image = Exiv2::ImageFactory::open(source.toStdString());
        image->readMetadata();
        // Starts from an empty block instead of the one just read, so the file carries only the
        // fields set here.
        Exiv2::ExifData exif;
        exif["Exif.Image.Make"] = "Strakel Test Camera";
        // A quarter turn, so the source of 64 x 48 opens as 48 x 64, the size given to the drawing
        // below.
        exif["Exif.Image.Orientation"] = uint16_t(8);
        exif["Exif.Photo.DateTimeOriginal"] = "2024:05:06 07:08:09";
        QByteArray thumb;
        QBuffer buffer(&thumb);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter(&buffer, "jpeg").write(halves(8, 6, Qt::green, Qt::green));
        Exiv2::ExifThumb(exif).setJpegThumbnail(reinterpret_cast<const Exiv2::byte*>(thumb.constData()), thumb.size());
        Exiv2::XmpData xmp;
        xmp["Xmp.dc.title"] = "lang=\"x-default\" Harbour at dawn";
        Exiv2::IptcData iptc;
        iptc["Iptc.Application2.Caption"] = "Boats";
        image->setExifData(exif);
        image->setXmpData(xmp);
        image->setIptcData(iptc);
        image->writeMetadata();
    }
    const DecodedImage decoded = decodeImageFile(source);
    ASSERT_TRUE(decoded.ok()) << decoded.status.message().toStdString();
    // Makes sure that the source really has a thumbnail; otherwise its absence from the saved
    // files would prove nothing.
    EXPECT_TRUE(decoded.properties.hasThumbnail());
    const QImage drawing = halves(48, 64, Qt::white, Qt::black, QImage::Format_RGBA8888_Premultiplied);

    for (const char* format : {"png", "jpeg", "tiff", "webp"}) {
        SCOPED_TRACE(format);
        const QString out = path(QStringLiteral("drawing.") + format);
        SaveOptions options;
        options.format = format;
        const Status saved = saveImageToPath(drawing, out, options, decoded.properties);
        ASSERT_TRUE(saved.ok()) << saved.message().toStdString();
        // The message must be empty as well, so a save that succeeds but has something to report
        // fails the case.
        EXPECT_TRUE(saved.message().isEmpty()) << saved.message().toStdString();

        const DecodedImage back = decodeImageFile(out);
        ASSERT_TRUE(back.ok()) << back.status.message().toStdString();
        EXPECT_EQ(back.type, QByteArray(format));
        // If the 8 were written beside the upright pixels, decoding would turn them again and give
        // 64 x 48.
        EXPECT_EQ(back.image.size(), drawing.size()) << "an orientation was applied twice";
        // The pixels survive the metadata being written into the file.
        EXPECT_TRUE(near(back.image.pixel(4, 32), qRgb(255, 255, 255)));
        EXPECT_TRUE(near(back.image.pixel(44, 32), qRgb(0, 0, 0)));
        const ImageProperties& p = back.properties;
        EXPECT_EQ(p.value("Exif.Image.Make"), "Strakel Test Camera");
        EXPECT_EQ(p.value("Exif.Photo.DateTimeOriginal"), "2024:05:06 07:08:09");
        // A format may leave the field out or state 1; both mean upright.
        EXPECT_EQ(p.value("Exif.Image.Orientation").value_or("1"), "1");
        EXPECT_FALSE(p.hasThumbnail());
        EXPECT_EQ(p.value("Xmp.dc.title"), "lang=\"x-default\" Harbour at dawn");
        if (std::string(format) != "webp") { // WebP has no IPTC block
            EXPECT_EQ(p.value("Iptc.Application2.Caption"), "Boats");
        }

        // Saves to the same path again, so this also shows that nothing from the earlier file is
        // carried over.
        options.keepMetadata = false;
        ASSERT_TRUE(saveImageToPath(drawing, out, options, decoded.properties).ok());
        EXPECT_FALSE(decodeImageFile(out).properties.value("Exif.Image.Make").has_value());
    }
}

// One resolution in every field a saved file carries: the photo's stated
// resolution (EXIF before JFIF density) scaled to the drawing, else 300, or
// what the caller states; read back from the file's own fields.
TEST_F(ImageFiles, EveryResolutionFieldStatesTheDrawingsDpi)
{
    const auto photoAt = [&](const QString& name, const char* format, int dpi) {
        QImage photo = halves(400, 300, Qt::gray, Qt::darkGray);
        // QImage holds its resolution in whole dots per metre, and an inch is 0.0254 m: 96 dpi
        // becomes 3779.5, rounded to 3780.
        photo.setDotsPerMeterX(static_cast<int>(std::lround(dpi / 0.0254)));
        photo.setDotsPerMeterY(photo.dotsPerMeterX());
        return save(name, photo, format);
    };
    const QString exifPhoto = photoAt("exif.jpg", "jpeg", 96);
    {
        auto image = Exiv2::ImageFactory::open(exifPhoto.toStdString());
        image->readMetadata();
        Exiv2::ExifData exif;
        exif["Exif.Image.Make"] = "Strakel Test Camera";
        exif["Exif.Image.XResolution"] = Exiv2::URational(300, 1);
        exif["Exif.Image.YResolution"] = Exiv2::URational(300, 1);
        // Unit 2 is the inch in EXIF, so the 300 above reads as dots per inch.
        exif["Exif.Image.ResolutionUnit"] = uint16_t(2);
        image->setExifData(exif);
        image->writeMetadata();
    }
    struct Case {
        const char* name;
        QString photo; // empty: a photo that states nothing
        double statedDpi;
        // 0 leaves the resolution to be worked out; another value overrides what the photo states.
        double explicitDpi;
        int fileDpi; // for a drawing a quarter of the photo's width
    } cases[] = {
        {"EXIF 300 over JFIF 96", exifPhoto, 300, 0, 75},
        {"JFIF density alone", photoAt("jfif.jpg", "jpeg", 240), 240, 0, 60},
        {"PNG pHYs", photoAt("phys.png", "png", 200), 200, 0, 50},
        {"no stated resolution", {}, 0, 0, 300},
        {"stated by the caller", exifPhoto, 300, 600, 600},
    };
    // A quarter of the photos' 400 pixels in width, so a stated resolution shrinks with it to keep
    // the same printed size: 300 * 100 / 400 = 75, 240 gives 60 and 200 gives 50. With nothing
    // stated the default of 300 is not scaled.
    const QImage drawing = halves(100, 75, Qt::white, Qt::black, QImage::Format_RGBA8888_Premultiplied);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ImageProperties properties;
        if (!c.photo.isEmpty()) {
            const DecodedImage decoded = decodeImageFile(c.photo);
            ASSERT_TRUE(decoded.ok());
            properties = decoded.properties;
        }
        // The tolerance covers the rounding to whole dots per metre: 200 dpi is stored as 7874,
        // which reads back as 199.9996.
        EXPECT_NEAR(properties.photoResolution().dpi, c.statedDpi, 0.01);
        for (const char* format : {"jpeg", "png", "tiff"}) {
            SCOPED_TRACE(format);
            SaveOptions options;
            options.format = format;
            options.dpi = c.explicitDpi;
            options.photo = properties.photoResolution();
            const QString out = path(QStringLiteral("drawing.") + format);
            ASSERT_TRUE(saveImageToPath(drawing, out, options, properties).ok());

            // JFIF density, pHYs or the TIFF tags, as the image reader finds them.
            const QImage back(out);
            EXPECT_EQ(std::lround(back.dotsPerMeterX() * 0.0254), c.fileDpi);
            EXPECT_EQ(std::lround(back.dotsPerMeterY() * 0.0254), c.fileDpi);
            const ImageProperties written = ImageProperties::readFromFile(out.toStdString());
            // With no source metadata a JPEG or PNG need not carry an EXIF block, so only TIFF,
            // which states its resolution in its own tags, is checked then.
            if (!properties.isEmpty() || std::string(format) == "tiff") {
                EXPECT_DOUBLE_EQ(written.exifDpi(), c.fileDpi);
                EXPECT_EQ(written.value("Exif.Image.YResolution"), written.value("Exif.Image.XResolution"));
            }
            // jfif.jpg and phys.png were given no camera name, so their properties must count as
            // empty here even though photoResolution() knows their dpi.
            if (!properties.isEmpty()) {
                EXPECT_EQ(written.value("Exif.Image.Make"), "Strakel Test Camera") << "the rest is kept";
            }
        }
    }
}

// Alpha as the display refresh leaves it: kept where the format has alpha,
// composited over white paper where it has not.
TEST_F(ImageFiles, WrittenPixelsKeepTheirAlphaOrGoOntoWhitePaper)
{
    QImage drawing(4, 1, QImage::Format_RGBA8888_Premultiplied);
    const uchar pixels[16] = {
        0,   0,  0, 0,   // transparent paper
        0,   0,  0, 255, // black ink
        50,  25, 0, 100, // ink at alpha 100, premultiplied
        164, 0,  0, 155, // colour above alpha, as the transparent background can write
    };
    // Four pixels of 4 bytes fill the single row. Copying raw bytes puts the last pixel in
    // unchanged, with a red of 164 above its alpha of 155.
    std::memcpy(drawing.scanLine(0), pixels, 16);

    for (const char* format : {"png", "tiff", "webp"}) {
        SCOPED_TRACE(format);
        SaveOptions options;
        options.format = format;
        options.quality = 100; // lossless WebP
        const QString out = path(QStringLiteral("alpha.") + format);
        ASSERT_TRUE(saveImageToPath(drawing, out, options).ok());
        const QImage back = decodeImageFile(out).image;
        ASSERT_FALSE(back.isNull());
        const uchar* p = back.constScanLine(0);
        EXPECT_TRUE(near(qRgba(p[0], p[1], p[2], p[3]), qRgba(0, 0, 0, 0), 0));
        EXPECT_TRUE(near(qRgba(p[4], p[5], p[6], p[7]), qRgba(0, 0, 0, 255), 0));
        // A tolerance of 1, since files store plain alpha: 50 at alpha 100 becomes 127.5, is
        // rounded, and is multiplied back on reading.
        EXPECT_TRUE(near(qRgba(p[8], p[9], p[10], p[11]), qRgba(50, 25, 0, 100), 1));
        // Saturated, not wrapped around.
        EXPECT_TRUE(near(qRgba(p[12], p[13], p[14], p[15]), qRgba(155, 0, 0, 155), 1));
    }

    SaveOptions jpeg;
    jpeg.format = "jpg";
    jpeg.quality = 100;
    const QString out = path("flat.jpg");
    // Scaling without smoothing turns each pixel into 16 clean columns, wide enough to survive
    // JPEG. Column 2 comes from the transparent pixel and column 22 from the black one.
    ASSERT_TRUE(saveImageToPath(drawing.scaled(64, 16), out, jpeg).ok());
    const QImage back = decodeImageFile(out).image;
    EXPECT_TRUE(near(back.pixel(2, 8), qRgb(255, 255, 255), 8));
    EXPECT_TRUE(near(back.pixel(22, 8), qRgb(0, 0, 0), 8));
}

// A write that fails part-way leaves the existing file exactly as it was
// and says why.
TEST_F(ImageFiles, AFailedWriteKeepsTheExistingFileAndSaysWhy)
{
    const QString file = path("keep.webp");
    SaveOptions webp;
    webp.format = "webp";
    ASSERT_TRUE(saveImageToPath(halves(8, 8, Qt::red, Qt::blue), file, webp).ok());
    const QByteArray before = readAll(file);

    // Too wide for WebP: the encoder fails after the writer has started.
    QImage tooWide(20000, 2, QImage::Format_RGBA8888_Premultiplied);
    tooWide.fill(Qt::black);
    const Status failed = saveImageToPath(tooWide, file, webp);
    EXPECT_FALSE(failed.ok());
    EXPECT_TRUE(failed.message().contains("WEBP")) << failed.message().toStdString();
    EXPECT_EQ(readAll(file), before);
    // The folder belongs to this test alone, so anything besides keep.webp could only come from
    // the failed save.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"keep.webp"}) << "a temporary file was left behind";

    SaveOptions unknown;
    unknown.format = "xyz";
    // Both refusals must come with a message that names the cause: the unknown format here, the
    // folder that does not exist below.
    EXPECT_TRUE(saveImageToPath(tooWide, file, unknown).message().contains("xyz"));
    EXPECT_TRUE(saveImageToPath(halves(2, 2, Qt::red, Qt::red), path("no/such/folder/x.png"), {})
                    .message()
                    .contains("cannot be created"));
    EXPECT_EQ(readAll(file), before);

    // A full disk while a small file is written: the writer's buffer must not
    // hide the failure until a commit that then reports success.
    const QString small = path("small.png");
    ASSERT_TRUE(saveImageToPath(halves(64, 64, Qt::red, Qt::blue), small, {}).ok());
    const QByteArray smallBefore = readAll(small);
    Status full;
    {
        // The block bounds the limit's lifetime to this one save, so the file is read back after
        // the limit object is gone.
        const strakel::test::FileSizeLimit limit(64);
        full = saveImageToPath(halves(64, 64, Qt::green, Qt::blue), small, {});
    }
    EXPECT_FALSE(full.ok());
    EXPECT_FALSE(full.message().isEmpty());
    // The failed save used other colours, so even a complete replacement of the file would show up
    // here.
    EXPECT_EQ(readAll(small), smallBefore);
}

// The log is compared whole, line break included, so any further output to stderr during the call
// fails the test too.
TEST_F(ImageFiles, SavingWithoutAnImageLogsAndFails)
{
    ::testing::internal::CaptureStderr();
    const Status result = saveImageToPath(QImage(), path("none.png"), {});
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(log, "*** saveImageToPath - no image\n");
    EXPECT_FALSE(QFile::exists(path("none.png")));
}

// The conversion swaps bytes in place, but never in an image the caller still holds.
TEST(WorkingFormat, LeavesTheCallersImageAlone)
{
    QImage mine(8, 8, QImage::Format_RGB32);
    mine.fill(qRgb(200, 100, 50));
    // The argument still shares its raster with mine, so a swap in place without detaching first
    // would show in the checks that follow.
    const QImage converted = toWorkingFormat(mine);
    EXPECT_EQ(mine.format(), QImage::Format_RGB32);
    EXPECT_EQ(mine.pixel(3, 3), qRgb(200, 100, 50));
    ASSERT_EQ(converted.format(), QImage::Format_RGBA8888_Premultiplied);
    // 12 bytes are three pixels of 4, so this points at pixel (3, 3), the one read from the
    // original above.
    const uchar* p = converted.constScanLine(3) + 12;
    EXPECT_EQ(qRgba(p[0], p[1], p[2], p[3]), qRgba(200, 100, 50, 255));
}

TEST(PixelMemory, LargeBuffersAreHugePageAlignedAndSmallOnesAreOrdinary)
{
    // Blocks freed by earlier tests in the same process could be handed out again, so the store is
    // emptied first.
    releaseRecycledBuffers();
    const auto hugeAligned = [](const cv::Mat& m) {
        return reinterpret_cast<std::uintptr_t>(m.data) % (2u << 20) == 0;
    };
    cv::Mat large = allocateLarge(1000, 1000, CV_8UC3);
    EXPECT_TRUE(large.isContinuous());
    EXPECT_TRUE(hugeAligned(large));
    // OpenCV records in u the allocator that made a buffer and frees through it, which is how a
    // released Mat finds its way back to the store.
    EXPECT_EQ(large.u->currAllocator, largeBufferAllocator());
    large.setTo(cv::Scalar(1, 2, 3)); // every byte is writable
    EXPECT_EQ(large.at<cv::Vec3b>(999, 999), cv::Vec3b(1, 2, 3));
    // A million pixels with 3 in the last channel add up to 3,000,000; a byte lost anywhere in
    // that channel would change the sum.
    EXPECT_EQ(cv::sum(large)[2], 3.0 * 1000 * 1000);

    const cv::Mat small = allocateLarge(10, 10, CV_8UC1);
    EXPECT_NE(small.u->currAllocator, largeBufferAllocator());
    cv::Mat copied = large.clone(); // copies use OpenCV's own allocator again
    EXPECT_NE(copied.u->currAllocator, largeBufferAllocator());
}

TEST(PixelMemory, FreedBlocksAreReusedForSimilarSizesOnly)
{
    releaseRecycledBuffers();
    cv::Mat a = allocateLarge(1000, 1000, CV_8UC3); // 3 MB in a 4 MiB block
    const uchar* first = a.data;
    a.release();
    // 3,000,000 bytes take two pages of 2 MiB. The store counts the whole block, not the bytes
    // that were asked for.
    EXPECT_EQ(recycledBufferBytes(), std::size_t(4) << 20);
    cv::Mat b = allocateLarge(900, 1000, CV_8UC3); // similar size: the same block
    EXPECT_EQ(b.data, first);
    // A block in use does not count: taking it out of the store leaves nothing there.
    EXPECT_EQ(recycledBufferBytes(), 0u);

    cv::Mat big = allocateLarge(4000, 1000, CV_8UC3); // 12 MB
    big.release();
    cv::Mat c = allocateLarge(700, 1000, CV_8UC3); // would waste most of the 12 MiB block
    // 700 * 1000 * 3 = 2,100,000 bytes is just over 2 MiB, so c gets a block of 4 MiB of its own
    // and the 12 MiB stay in the store.
    EXPECT_EQ(recycledBufferBytes(), std::size_t(12) << 20);

    // Only the two newest freed blocks are kept.
    b.release();
    c.release();
    // Three blocks have been freed by now, of 12, 4 and 4 MiB. The oldest is dropped to make room,
    // which leaves 4 + 4 = 8.
    EXPECT_EQ(recycledBufferBytes(), std::size_t(8) << 20);
    releaseRecycledBuffers();
    EXPECT_EQ(recycledBufferBytes(), 0u);
}

// A size stepped down reuses the larger block: what it does not use is not
// kept resident.
TEST(PixelMemory, AReusedLargerBlockGivesBackThePagesPastTheBuffer)
{
    releaseRecycledBuffers();
    const std::size_t mib = std::size_t(1) << 20;
    // mincore() fills one byte a page, whose lowest bit says whether the page is in memory. It
    // wants a page-aligned start, which an offset of whole MiB from the block keeps. A failed call
    // returns the largest size, which cannot pass for the expected 0.
    auto residentPages = [](const uchar* from, std::size_t bytes) {
        const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        std::vector<unsigned char> pages((bytes + page - 1) / page);
        if (mincore(const_cast<uchar*>(from), bytes, pages.data()) != 0)
            return std::size_t(-1);
        return static_cast<std::size_t>(
            std::count_if(pages.begin(), pages.end(), [](unsigned char p) { return p & 1; }));
    };
    cv::Mat large = allocateLarge(2000, 2000, CV_8UC2); // 8 MB in an 8 MiB block
    // Writing brings the pages into memory; untouched ones would not be resident anyway, and the
    // check below would prove nothing.
    large.setTo(cv::Scalar(7, 7));
    const uchar* block = large.data;
    large.release();
    cv::Mat smaller = allocateLarge(1200, 2000, CV_8UC2); // 4.8 MB: the same block, 6 MiB of it used
    // An ASSERT, because the offsets below mean nothing if another block was handed out.
    ASSERT_EQ(smaller.data, block);
    // 1200 * 2000 * 2 = 4,800,000 bytes need three pages of 2 MiB, so of the 8 MiB the last two
    // must have been given back.
    EXPECT_EQ(residentPages(block + 6 * mib, 2 * mib), 0u);
    smaller.setTo(cv::Scalar(1, 2)); // the part used is whole
    EXPECT_EQ(smaller.at<cv::Vec2b>(1199, 1999), cv::Vec2b(1, 2));
    smaller.release();
    cv::Mat again = allocateLarge(2000, 2000, CV_8UC2); // grown again: the pages come back zeroed
    ASSERT_EQ(again.data, block);
    // This element lies at byte 7,999,998, past the 6 MiB that stayed in use. Zeros in place of
    // the 7s written earlier show that its page really was given back.
    EXPECT_EQ(again.at<cv::Vec2b>(1999, 1999), cv::Vec2b(0, 0));
    releaseRecycledBuffers();
}

// File names are bytes: every byte string comes back as it was, UTF-8 reads
// as text, and what is not UTF-8 (overlong forms, encoded surrogates, stray
// continuation bytes, a cut sequence) shows as U+FFFD, as control
// characters do.
TEST(FileNames, AnyBytesRoundTripAndShowWithReplacementCharacters)
{
    const struct Case {
        QByteArray bytes;
        QString shown;
    } cases[] = {
        {"plain.jpg", "plain.jpg"},
        {"d\xc3\xa9j\xc3\xa0.png", QString::fromUtf8("d\xc3\xa9j\xc3\xa0.png")},
        {"\xf0\x9f\x93\xb7.jpg", QString::fromUtf8("\xf0\x9f\x93\xb7.jpg")},
        {"lat1\xe9.jpg", QString::fromUtf8("lat1\xef\xbf\xbd.jpg")},
        {"over\xc0\xaf", QString::fromUtf8("over\xef\xbf\xbd\xef\xbf\xbd")},
        {"sur\xed\xa0\x80", QString::fromUtf8("sur\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd")},
        {"cut\xe2\x82", QString::fromUtf8("cut\xef\xbf\xbd\xef\xbf\xbd")},
        {"\x80lead", QString::fromUtf8("\xef\xbf\xbdlead")},
        {"bell\x07\x1b[0m", QString::fromUtf8("bell\xef\xbf\xbd\xef\xbf\xbd[0m")},
    };
    for (const Case& c : cases) {
        // Named in hexadecimal, since the bytes themselves need not be printable text.
        SCOPED_TRACE(c.bytes.toHex().toStdString());
        const QString path = pathFromNative(c.bytes);
        // Checked apart from the display text, because that one loses information: different stray
        // bytes all show as the same U+FFFD, one for each byte, so the cut sequence of two bytes
        // shows two.
        EXPECT_EQ(nativePath(path), c.bytes);
        EXPECT_EQ(displayText(path), c.shown);
    }
    // A real character's own low surrogate is not a stray byte.
    EXPECT_EQ(nativePath(QString::fromUtf8("\xf0\x9f\x93\xb7")), QByteArray("\xf0\x9f\x93\xb7"));
}

// A folder is listed by its names' bytes, whatever its own name: regular
// files (through links) or subfolders (not through links), hidden names
// left out, in name order; a pipe is neither.
TEST(FileNames, AFolderIsListedByItsNamesBytes)
{
    QTemporaryDir dir;
    // The path is put together from bytes because the lone \xe9 in the folder's name is not valid
    // UTF-8.
    const QByteArray folder = QFile::encodeName(dir.path()) + "/dir\xe9";
    ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
    for (const char* file : {"b.png", "a\xe9.jpg", ".hidden.png"})
        ASSERT_TRUE(strakel::test::writeFile((folder + '/' + file).toStdString(), "x"));
    for (const char* sub : {"sub\xe9", "real", ".cache"})
        ASSERT_EQ(::mkdir((folder + '/' + sub).constData(), 0700), 0);
    // Relative targets are looked up from the link's own folder, so these point at the b.png and
    // the folder real made above.
    ASSERT_EQ(::symlink("b.png", (folder + "/link.png").constData()), 0);
    ASSERT_EQ(::symlink("real", (folder + "/elsewhere").constData()), 0);
    // The name ends in .png, so only the kind of the entry can keep the pipe out of the list.
    ASSERT_EQ(::mkfifo((folder + "/pipe.png").constData(), 0600), 0);

    const QString listed = pathFromNative(folder);
    ASSERT_TRUE(isFolder(listed));
    // Resolving the .. must keep the folder's stray byte, or the result would no longer name the
    // same folder.
    EXPECT_EQ(canonicalPath(listed + "/real/..").toStdString(), listed.toStdString());
    // Turns each entry back into bytes and cuts off the folder and the slash. A listing that fails
    // counts as empty, so the comparisons below report it.
    auto names = [&](bool subfolders) {
        QList<QByteArray> found;
        for (const QString& path : folderEntries(listed, subfolders).value_or(QStringList()))
            found << nativePath(path).mid(folder.size() + 1);
        return found;
    };
    // link.png is in, since its target is a regular file. The link elsewhere leads to a folder and
    // is in neither list.
    EXPECT_EQ(names(false), QList<QByteArray>({"a\xe9.jpg", "b.png", "link.png"}));
    EXPECT_EQ(names(true), QList<QByteArray>({"real", "sub\xe9"}));
    EXPECT_FALSE(folderEntries(listed + "/b.png"));
    // Removes the tree through its native byte paths, which reach the names that are not UTF-8,
    // before dir is destroyed.
    std::filesystem::remove_all(std::filesystem::path(QFile::encodeName(dir.path()).toStdString()));
}

// ------------------------------------------------------------ background jobs

TEST(BackgroundJob, ResultAndStatusComeBackOnceAndOneJobRunsAtATime)
{
    BackgroundJob<std::vector<int>> job;
    std::atomic<bool> release{false};
    std::atomic<int> endings{0};
    ASSERT_TRUE(job.idle());
    ASSERT_TRUE(job.start(
        [&](std::vector<int>& result, const std::atomic<bool>&) {
            // Holds the job open until the test lets go, so the checks for a running job do not
            // depend on timing.
            while (!release)
                std::this_thread::yield();
            result = {1, 2, 3};
            // Fails after setting a result, to show that take() hands over both: a failure does
            // not discard what the job produced.
            return Status::failure("half done");
        },
        [&] { ++endings; }));
    EXPECT_TRUE(job.running());
    EXPECT_FALSE(job.waitFor(std::chrono::milliseconds(20))) << "held";
    EXPECT_FALSE(job.start([](std::vector<int>&, const std::atomic<bool>&) { return Status(); }))
        << "a second job while one runs";
    release = true;
    ASSERT_TRUE(job.waitFor(std::chrono::seconds(10)));
    EXPECT_TRUE(job.ended());
    // A job that has ended still holds its result, and a new one would overwrite it. Only take()
    // makes the object idle again.
    EXPECT_FALSE(job.start([](std::vector<int>&, const std::atomic<bool>&) { return Status(); }))
        << "nor before the result is taken";
    std::vector<int> result;
    const Status status = job.take(result);
    EXPECT_FALSE(status.ok());
    EXPECT_EQ(status.message(), "half done");
    EXPECT_EQ(result, (std::vector<int>{1, 2, 3}));
    // The refused starts must not have run the callback either: one job, one ending.
    EXPECT_EQ(endings, 1);
    EXPECT_TRUE(job.idle());

    // A move-only input, and a throw that ends the job as a failure.
    ASSERT_TRUE(job.start([owned = std::make_unique<int>(7)](std::vector<int>& out, const std::atomic<bool>&) {
        // Set before the throw, so the check after take() shows that a result written up to then
        // survives the exception.
        out = {*owned};
        throw std::runtime_error("boom");
        // Not reached, but it gives the lambda its return type of Status; without it the type
        // would be void.
        return Status();
    }));
    ASSERT_TRUE(job.waitFor(std::chrono::seconds(10)));
    EXPECT_FALSE(job.take(result).ok());
    EXPECT_EQ(result, (std::vector<int>{7}));
}

TEST(BackgroundJob, ItsOwnerGoingCancelsTheJobAndWaitsForIt)
{
    // Both flags stand outside the inner block, so they outlive the job that writes to them and
    // can be read after its owner is gone.
    std::atomic<bool> sawCancel{false};
    std::atomic<bool> ended{false};
    {
        BackgroundJob<int> job;
        ASSERT_TRUE(job.start([&](int&, const std::atomic<bool>& cancel) {
            // Ends only on the cancel flag, so an owner that waited without setting it would hang
            // here.
            while (!cancel)
                std::this_thread::yield();
            sawCancel = true;
            // Leaves a gap between seeing the cancel and ending. An owner that cancelled without
            // waiting would be gone before ended is set, and the last check would fail.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            ended = true;
            return Status();
        }));
    }
    EXPECT_TRUE(sawCancel);
    EXPECT_TRUE(ended) << "the job ran to its end before its owner went";
}
