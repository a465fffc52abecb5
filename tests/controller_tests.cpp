// The document core: working size, rasters, engine, render and composition.

#include <cstdlib>
#include <numeric>
#include <optional>
#include <utility>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QSettings>
#include <QTemporaryDir>

#include <opencv2/imgproc.hpp>

#include "Source/HatchingTone.h"
#include "controller/document/DocumentCore.h"
#include "controller/document/RasterImage.h"
#include "controller/document/DrawingSettingsFile.h"
#include "controller/document/RememberedSettings.h"
#include "platform/ImageDecoder.h"
#include "support/FixtureResources.h"
#include "support/StepAssert.h"

using namespace strakel;
using strakel::test::FixtureResources;

using strakel::test::succeeded;
namespace {

// The image has straight, not premultiplied, alpha in ARGB order, so opening it in a DocumentCore
// involves a conversion to the photo's own format.
QImage solid(int width, int height, QColor colour = QColor(120, 80, 40))
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// The order of the tests matters: cv::norm throws when sizes or types differ, so it is reached
// only after both have matched. A largest difference of 0 then means equal bytes.
bool sameBytes(const cv::Mat& a, const cv::Mat& b)
{
    return a.size() == b.size() && a.type() == b.type() && cv::norm(a, b, cv::NORM_INF) == 0;
}

// A document with a processed source, ready to compose.
struct RenderedDocument {
    // Declared before the core, so the resources are set up before the core is constructed and are
    // destroyed after it.
    FixtureResources resources;
    DocumentCore core;
    // The three steps depend on each other: opening supplies the photo, the buffers hold its
    // working rasters, and rendering fills the drawings. They use EXPECT because gtest's ASSERT
    // macros return from the function, which a constructor does not allow.
    explicit RenderedDocument(const QImage& image)
    {
        EXPECT_TRUE(succeeded(core.openImageData(image)));
        EXPECT_TRUE(succeeded(core.createBuffersWithImage(core.photo(), core.sizeTenths())));
        EXPECT_TRUE(succeeded(core.renderDrawings(core.sketchPara())));
    }
};

} // namespace

TEST(WorkingSize, FollowsTheCapTheFactorAndSinglePrecision)
{
    // The raster cuts fractions off while the label rounds them. For 1920 x 1080 the height comes
    // out a hair under 576, so the raster has 575 rows and the label says 576. A side may end at
    // 0, as 3000 x 1 shows: 1024 / 3000 is about 0.34 of a row.
    struct Case {
        int width, height, sizeTenths;
        int cols, rows;
        const char* label;
    } cases[] = {
        {4000, 3000, 10, 1024, 767, "1024x768"}, // the float ratio puts 768 just out of reach
        {3000, 4000, 10, 768, 1024, "768x1024"},
        {1920, 1080, 10, 1024, 575, "1024x576"},
        {800, 600, 5, 400, 300, "400x300"},
        {800, 600, 10, 800, 600, "800x600"},
        {800, 600, 15, 1200, 900, "1200x900"}, // the cap comes before the factor
        {1023, 1025, 10, 1022, 1024, "1022x1024"},
        {1024, 1024, 10, 1024, 1024, "1024x1024"},
        {3000, 1, 10, 1024, 0, "1024x0"},
        {4, 4, 1, 0, 0, "0x0"},
        {0, 0, 10, 0, 0, "0x0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height << " at " << c.sizeTenths);
        // The factor is in tenths, so 5 means half. At 15, an 800 x 600 photo is already within
        // 1024 and is then enlarged to 1200 x 900, beyond the cap.
        const QSizeF size = sketchSize(QSize(c.width, c.height), c.sizeTenths);
        EXPECT_EQ(rasterSize(size), QSize(c.cols, c.rows));
        EXPECT_EQ(sizeLabel(size).toStdString(), c.label);
    }
}

TEST(WorkingRasters, AreBuiltAtTheWorkingSizeWithTheLabelOfTheSource)
{
    FixtureResources resources;
    for (const QSize source : {QSize(4000, 3000), QSize(1920, 1080), QSize(300, 200)}) {
        SCOPED_TRACE(source.width());
        DocumentCore core;
        // Before a source is opened the label is a placeholder word instead of a size.
        EXPECT_EQ(core.currentSizeLabel(), "Resolution");
        ASSERT_TRUE(core.openImageData(solid(source.width(), source.height())));
        ASSERT_TRUE(succeeded(core.createBuffersWithImage(core.photo(), core.sizeTenths())));
        const QSize cells = rasterSize(core.currentSketchSize());
        EXPECT_EQ(core.currentSizeLabel(), sizeLabel(core.currentSketchSize()));
        // All rasters share one grid, so later steps can combine them pixel by pixel. Only the
        // 24-bit source has three channels; the others carry alpha.
        const std::pair<const cv::Mat*, int> rasters[] = {
            {&core.sourceRaster(), CV_8UC4},      {&core.sourceRaster24(), CV_8UC3}, {&core.sketchRaster(), CV_8UC4},
            {&core.colorSketchRaster(), CV_8UC4}, {&core.framedRaster(), CV_8UC4},   {&core.outputRaster(), CV_8UC4}};
        for (const auto& [raster, type] : rasters) {
            EXPECT_EQ(raster->cols, cells.width());
            EXPECT_EQ(raster->rows, cells.height());
            EXPECT_EQ(raster->type(), type);
        }
        // countNonZero takes a single channel, so reshape(1) lays the four channels out as one.
        // Fresh drawings and the framed raster must be zero in the alpha bytes as well.
        EXPECT_EQ(cv::countNonZero(core.sketchRaster().reshape(1)), 0);
        EXPECT_EQ(cv::countNonZero(core.colorSketchRaster().reshape(1)), 0);
        EXPECT_EQ(cv::countNonZero(core.framedRaster().reshape(1)), 0);
        ASSERT_NE(core.pencil(), nullptr);
        // The engine frames at the working size; the render reads the
        // textures at their own size, so the engine fits none.
        for (const cv::Mat& frame : core.pencil()->frame)
            EXPECT_EQ(frame.size(), cv::Size(cells.width(), cells.height()));
        for (const auto& level : core.pencil()->texture) {
            for (const cv::Mat& texture : level)
                EXPECT_TRUE(texture.empty());
        }
    }
}

// R, G, B, A in memory, premultiplied; transparency is 0,0,0,0 and 0,0,0.
TEST(WorkingRasters, HoldPremultipliedRgbaAndRgb)
{
    FixtureResources resources;
    QImage image(3, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(255, 128, 0, 255));
    // Premultiplying scales each colour by alpha / 255: green becomes 255 * 128 / 255 = 128 and
    // blue 100 * 128 / 255 = 50.2, stored as 50. The three-channel raster holds these same scaled
    // values without the alpha.
    image.setPixel(1, 0, qRgba(0, 255, 100, 128));
    image.setPixel(2, 0, qRgba(255, 255, 255, 0));
    DocumentCore core;
    ASSERT_TRUE(core.openImageData(image));
    ASSERT_TRUE(core.createBuffersWithImage(core.photo(), 10));

    const cv::Mat& rgba = core.sourceRaster();
    EXPECT_EQ(rgba.at<cv::Vec4b>(0, 0), cv::Vec4b(255, 128, 0, 255));
    EXPECT_EQ(rgba.at<cv::Vec4b>(0, 1), cv::Vec4b(0, 128, 50, 128));
    EXPECT_EQ(rgba.at<cv::Vec4b>(0, 2), cv::Vec4b(0, 0, 0, 0));
    const cv::Mat& rgb = core.sourceRaster24();
    EXPECT_EQ(rgb.at<cv::Vec3b>(0, 0), cv::Vec3b(255, 128, 0));
    EXPECT_EQ(rgb.at<cv::Vec3b>(0, 1), cv::Vec3b(0, 128, 50));
    EXPECT_EQ(rgb.at<cv::Vec3b>(0, 2), cv::Vec3b(0, 0, 0));

    // Round trip through the platform image.
    EXPECT_TRUE(sameBytes(matFromImage(imageFromMat(rgba)), rgba));
    // Only the four-channel raster is turned into an image; a three-channel one gives a null image
    // instead of a wrongly read one.
    EXPECT_TRUE(imageFromMat(rgb).isNull());
}

TEST(WorkingRasters, ShrinkTheWholeSourceBilinearly)
{
    FixtureResources resources;
    // Red and green repeat every 256 pixels and blue rises by 30 per block of 256 columns, so a
    // cropped or shifted source would give other bytes than the whole one.
    QImage image(2048, 1024, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x / 256) * 30));
    DocumentCore core;
    ASSERT_TRUE(core.openImageData(image));
    ASSERT_TRUE(core.createBuffersWithImage(core.photo(), 10));
    cv::Mat expected;
    // 2048 x 1024 is capped to 1024 x 512. The comparison is byte for byte, so another
    // interpolation or another order of conversion and scaling may fail it.
    cv::resize(matFromImage(image), expected, cv::Size(1024, 512), 0, 0, cv::INTER_LINEAR);
    EXPECT_TRUE(sameBytes(core.sourceRaster(), expected));
}

// Nothing is lost to a size that cannot be drawn.
TEST(WorkingRasters, ASizeWithoutPixelsIsRefusedAndTheDocumentStays)
{
    FixtureResources resources;
    DocumentCore core;
    ASSERT_TRUE(core.openImageData(solid(640, 480)));
    ASSERT_TRUE(core.createBuffersWithImage(core.photo(), core.sizeTenths()));
    // The address of the pixels is remembered to tell kept rasters from ones that were released
    // and allocated again.
    const uchar* rasterData = core.sourceRaster().data;

    // The cap scales 3000 x 2 to 1024 wide and about 0.68 high, which leaves no rows. The refusal
    // must come before the photo is replaced, so 640 x 480 is still the open one.
    const Status refused = core.openImageData(solid(3000, 2));
    EXPECT_FALSE(refused);
    EXPECT_TRUE(refused.message().contains("3000 x 2")) << refused.message().toStdString();
    EXPECT_TRUE(refused.message().contains("no pixels")) << refused.message().toStdString();
    EXPECT_EQ(core.photo().size(), QSize(640, 480));

    // Zero and negative factors are refused with a message, and the stored factor keeps its former
    // value of 10.
    for (int factor : {0, -3}) {
        const Status set = core.setSizeTenths(factor);
        EXPECT_FALSE(set);
        EXPECT_FALSE(set.message().isEmpty());
    }
    EXPECT_EQ(core.sizeTenths(), 10);

    ASSERT_TRUE(core.openImageData(solid(8, 8)));
    EXPECT_FALSE(core.setSizeTenths(1)); // 0.8 x 0.8
    EXPECT_EQ(core.sizeTenths(), 10);
    // The size is checked before anything is allocated or freed. The rasters of the 640 x 480
    // photo therefore survive, although an 8 x 8 photo is open by now.
    EXPECT_FALSE(core.createBuffersWithImage(solid(8, 8), 1));
    EXPECT_EQ(core.sourceRaster().data, rasterData) << "the previous rasters were released";
    EXPECT_EQ(core.sourceRaster().cols, 640);
}

TEST(Intake, FilesKeepTheirTypeAndMetadataAndInMemoryImagesDropTheMetadata)
{
    QTemporaryDir dir;
    const QString jpeg = dir.filePath("photo.jpg");
    ASSERT_TRUE(QImageWriter(jpeg, "jpeg").write(solid(40, 30)));
    // The name promises a JPEG but the content is plain text, so the refusal has to come from
    // reading the file, not from its extension.
    const QString text = dir.filePath("notes.jpg");
    {
        // The inner scope destroys the file object, which flushes and closes it before the
        // document reads it.
        QFile f(text);
        f.open(QIODevice::WriteOnly);
        f.write("not a photograph\n");
    }

    DocumentCore core;
    EXPECT_TRUE(core.representedFilename().isEmpty());
    ASSERT_TRUE(succeeded(core.openImageURL(jpeg)));
    EXPECT_EQ(core.imageUTType(), "jpeg");
    EXPECT_EQ(core.representedFilename(), jpeg);
    EXPECT_EQ(core.currentSizeLabel(), "40x30");

    // A failed open changes nothing: both the file name and the 40 x 30 photo stay those of the
    // earlier success.
    const Status refused = core.openImageURL(text);
    EXPECT_FALSE(refused);
    EXPECT_TRUE(refused.message().contains("not an image")) << refused.message().toStdString();
    EXPECT_EQ(core.representedFilename(), jpeg);
    EXPECT_EQ(core.photo().size(), QSize(40, 30));

    // An image from memory has no file, so its properties are empty and its name is a placeholder.
    // The type stays "jpeg", and the pixels are converted to premultiplied RGBA.
    ASSERT_TRUE(core.openImageData(solid(20, 10)));
    EXPECT_TRUE(core.imageProperties().isEmpty());
    EXPECT_EQ(core.imageUTType(), "jpeg");
    EXPECT_EQ(core.representedFilename(), "Untitled");
    EXPECT_EQ(core.photo().format(), QImage::Format_RGBA8888_Premultiplied);
    EXPECT_FALSE(core.openImageData(QImage()));
}

// A JPEG decodes at 1/8, 1/4 or 1/2 per side only while its image keeps
// every pixel of the working size; the size follows the whole photo.
TEST(ReducedDecode, TheReductionIsTheLargestThatKeepsTheWorkingSize)
{
    // The reduction is the divisor per side. For 6028 x 3391 at 10 the long side must give 1024
    // pixels: a quarter gives 1507, an eighth only 754, so the answer is 4. A photo without pixels
    // gets 1, meaning no reduction.
    struct Case {
        int width, height, sizeTenths, reduction;
    } cases[] = {
        {6028, 3391, 10, 4}, // 1507 x 848 for 1024 x 576
        {6028, 3391, 5, 8},  // 754 x 424 for 512 x 288
        {6028, 3391, 20, 2}, // 3014 x 1696 for 2048 x 1152
        {6028, 3391, 30, 1}, // 3072 x 1728 needs the whole photo
        {3391, 6028, 10, 4}, // upright
        {4000, 3000, 10, 2}, // 1000 at 1/4 is short of 1024
        {8192, 6144, 10, 8}, // 1024 x 768 exactly
        {8193, 8190, 10, 8}, // the decoder rounds up: 1025 x 1024
        {8184, 8184, 10, 4}, // 1023 is short of 1024
        {800, 600, 10, 1},   // the drawing uses every pixel
        {800, 600, 1, 8},    // 100 x 75 for 80 x 60
        {801, 601, 5, 2},    // 401 x 301 for 400 x 300
        {0, 0, 10, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height << " at " << c.sizeTenths);
        EXPECT_EQ(decodeReduction(QSize(c.width, c.height), c.sizeTenths), c.reduction);
    }
}

TEST(ReducedDecode, GivesTheWorkingRasterOfTheWholePhoto)
{
    FixtureResources resources;
    QTemporaryDir dir;
    // Colour ramps, red across and green down: the two ways down to the
    // working size agree on them, and a turn or swapped channel shows.
    QImage ramps(2600, 1500, QImage::Format_RGB32);
    for (int y = 0; y < ramps.height(); ++y) {
        // A Format_RGB32 scan line is an array of QRgb, so it can be written directly, which is
        // much faster than setting 3.9 million pixels one at a time.
        auto* line = reinterpret_cast<QRgb*>(ramps.scanLine(y));
        for (int x = 0; x < ramps.width(); ++x)
            line[x] = qRgb(x * 255 / 2600, y * 255 / 1500, 120);
    }
    const QString path = dir.filePath("large.jpg");
    QImageWriter writer(path, "jpeg");
    // A high quality keeps the compression error small, since the two decodes are compared to
    // within one level further down.
    writer.setQuality(95);
    ASSERT_TRUE(writer.write(ramps));

    DocumentCore whole, reduced;
    // decodeImageFile is given no working size and yields the whole photo, while openImageURL
    // chooses the reduction itself.
    ASSERT_TRUE(succeeded(whole.openDecodedImage(path, decodeImageFile(path))));
    ASSERT_TRUE(succeeded(reduced.openImageURL(path)));
    EXPECT_EQ(whole.photo().size(), QSize(2600, 1500));
    // Half of 2600 is 1300, enough for 1024; a quarter would be 650. photoPixels() still reports
    // the whole photo, because the working size and the label are derived from it and must not
    // depend on the decode.
    EXPECT_EQ(reduced.photo().size(), QSize(1300, 750));
    EXPECT_EQ(reduced.photoPixels(), QSize(2600, 1500));
    EXPECT_EQ(reduced.currentSketchSize(), whole.currentSketchSize());
    EXPECT_EQ(reduced.currentSizeLabel(), whole.currentSizeLabel());
    EXPECT_EQ(reduced.imageUTType(), "jpeg");
    EXPECT_EQ(reduced.representedFilename(), path);

    ASSERT_TRUE(succeeded(whole.createBuffersWithImage(whole.photo(), whole.sizeTenths())));
    ASSERT_TRUE(succeeded(reduced.createBuffersWithImage(reduced.photo(), reduced.sizeTenths())));
    const cv::Mat& a = whole.sourceRaster();
    const cv::Mat& b = reduced.sourceRaster();
    ASSERT_EQ(a.size(), b.size());
    // The height is 1500 * 1024 / 2600 = 590.77, cut down to 590 rows.
    EXPECT_EQ(a.size(), cv::Size(1024, 590));
    cv::Mat difference;
    cv::absdiff(a, b, difference);
    // The mean is tested per colour channel, so an error in one of them cannot be hidden by the
    // others. Exact equality cannot be asked for, since the pixels were reduced in two different
    // ways.
    for (int channel = 0; channel < 3; ++channel)
        EXPECT_LT(cv::mean(difference)[channel], 1.0) << "channel " << channel;
    // The rasters remember which photo they were made from, and that key must match the open
    // photo's.
    EXPECT_EQ(reduced.rastersPhoto(), reduced.photoKey());

    // A size that needs the whole photo decodes it whole; back at the first
    // size the reduced decode returns, and with it the same working raster.
    const cv::Mat first = b.clone();
    // At 20 the drawing is 2048 wide, more than the 1300 of the reduced photo. The earlier raster
    // was cloned because b refers to the core's own matrix, which is rebuilt here.
    ASSERT_TRUE(succeeded(reduced.setSizeTenths(20)));
    ASSERT_TRUE(succeeded(reduced.createBuffersWithImage(reduced.photo(), 20)));
    EXPECT_EQ(reduced.photo().size(), QSize(2600, 1500));
    ASSERT_TRUE(succeeded(reduced.setSizeTenths(10)));
    ASSERT_TRUE(succeeded(reduced.createBuffersWithImage(reduced.photo(), 10)));
    EXPECT_EQ(reduced.photo().size(), QSize(1300, 750));
    EXPECT_TRUE(sameBytes(reduced.sourceRaster(), first));
}

// Missing textures: every step says so, none crashes.
TEST(Failures, AMissingResourceIsReportedByEveryStep)
{
    QTemporaryDir empty;
    const char* previous = std::getenv("STRAKEL_RESOURCES");
    // A copy is needed because setenv may invalidate the text getenv pointed to. Afterwards the
    // old pointer serves only to tell a variable that was set from one that was not.
    const std::string saved = previous ? previous : "";
    setenv("STRAKEL_RESOURCES", empty.path().toLocal8Bit().constData(), 1);

    DocumentCore core;
    ASSERT_TRUE(core.openImageData(solid(64, 48)));
    ::testing::internal::CaptureStderr();
    // Only this call runs while stderr is captured, so the log line found below comes from
    // building the buffers. The returned message names the folder that was searched.
    const Status built = core.createBuffersWithImage(core.photo(), core.sizeTenths());
    EXPECT_FALSE(built);
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("*** createPencilEngine"), std::string::npos);
    EXPECT_TRUE(built.message().contains(empty.path())) << built.message().toStdString();
    // A working set without its engine is no working set: none is kept.
    EXPECT_FALSE(core.hasBuffers());
    EXPECT_EQ(core.pencil(), nullptr);
    // Without a working set the later steps fail with a status of their own, and the result is a
    // null image.
    const Status drawn = core.renderDrawings(core.sketchPara());
    EXPECT_FALSE(drawn);
    EXPECT_TRUE(drawn.message().contains("no working image")) << drawn.message().toStdString();
    EXPECT_FALSE(core.updateResultImageFromLevel(0));
    EXPECT_TRUE(core.resultImage().isNull());

    // An unset variable is removed again instead of being set to an empty text, so later tests see
    // the environment as it was.
    if (previous)
        setenv("STRAKEL_RESOURCES", saved.c_str(), 1);
    else
        unsetenv("STRAKEL_RESOURCES");
}

TEST(Composition, LevelZeroFramesAndLevelOneOnlyRemakesTheAlpha)
{
    RenderedDocument doc(solid(64, 48));
    DocumentCore& core = doc.core;

    // No frame, opaque: the grey drawing with alpha 255.
    core.setFrameType(0);
    ASSERT_TRUE(core.updateResultImageFromLevel(0));
    // The clone is needed because fillAlpha writes into its argument and would otherwise change
    // the core's drawing.
    cv::Mat expected = core.sketchRaster().clone();
    fillAlpha(expected, 255);
    EXPECT_TRUE(sameBytes(core.outputRaster(), expected));

    // Colour: the coloured drawing goes into the frame.
    core.setColor(true);
    ASSERT_TRUE(core.updateResultImageFromLevel(0));
    // With frame type 0 the framed raster holds the drawing unchanged, so it can be compared
    // directly with the coloured drawing.
    EXPECT_TRUE(sameBytes(core.framedRaster(), core.colorSketchRaster()));

    // Random frame, then transparent background at level 1: the frame stays.
    core.setFrameType(2);
    ASSERT_TRUE(core.updateResultImageFromLevel(0));
    // Level 1 starts from the framed raster as it stands. Had it chosen a random frame again, the
    // raster would no longer equal this copy.
    const cv::Mat framed = core.framedRaster().clone();
    core.setTransparent(true);
    ASSERT_TRUE(core.updateResultImageFromLevel(1));
    EXPECT_TRUE(sameBytes(core.framedRaster(), framed));
    // Un-compositing gives straight colour; the output raster is premultiplied
    // like every other, so no colour byte may exceed its alpha.
    cv::Mat transparent(framed.size(), CV_8UC4);
    // The expected output is built in the same two steps: whiteToTransparent yields straight
    // colour with an alpha, and the conversion to mRGBA then multiplies the colour by that alpha.
    whiteToTransparent(framed, transparent);
    cv::cvtColor(transparent, transparent, cv::COLOR_RGBA2mRGBA);
    EXPECT_TRUE(sameBytes(core.outputRaster(), transparent));
    cv::Mat colour, alpha;
    cv::extractChannel(core.outputRaster(), alpha, 3);
    for (int k = 0; k < 3; ++k) {
        cv::extractChannel(core.outputRaster(), colour, k);
        // The comparison gives 255 wherever a colour byte is larger than its alpha, which cannot
        // happen in premultiplied pixels; the count must therefore be 0.
        EXPECT_EQ(cv::countNonZero(colour > alpha), 0) << "channel " << k;
    }

    // Other levels leave the output as it is.
    const cv::Mat output = core.outputRaster().clone();
    // Turning transparency off would change the output if level 7 composed anything. The call
    // still reports success.
    core.setTransparent(false);
    EXPECT_TRUE(core.updateResultImageFromLevel(7));
    EXPECT_TRUE(sameBytes(core.outputRaster(), output));

    const QImage result = core.resultImage();
    EXPECT_EQ(result.size(), QSize(64, 48));
    EXPECT_EQ(result.format(), QImage::Format_RGBA8888_Premultiplied);
}

// The drawing reaches the viewer without a copy, and a composition never
// writes into a drawing someone still holds.
TEST(Composition, TheResultSharesItsPixelsAndANewOneLeavesAHeldOneAlone)
{
    RenderedDocument doc(solid(64, 48));
    DocumentCore& core = doc.core;
    core.setFrameType(0);
    ASSERT_TRUE(core.updateResultImageFromLevel(0));
    QImage shown = core.resultImage(); // as the viewer keeps it
    // constBits() is used because bits() would detach a shared image and copy it, which would hide
    // what is tested here.
    EXPECT_EQ(shown.constBits(), core.outputRaster().data) << "no copy on the way out";
    // copy() makes a deep copy, so a later write into the shared pixels shows up as a difference.
    const QImage before = shown.copy();

    core.setTransparent(true);
    ASSERT_TRUE(core.updateResultImageFromLevel(1));
    EXPECT_NE(core.resultImage().constBits(), shown.constBits());
    EXPECT_EQ(shown, before) << "the held drawing was written into";
    const uchar* second = core.resultImage().constBits();

    // Once the first is let go, its memory is used again.
    const uchar* first = shown.constBits();
    // This second image stays referenced while the first one is dropped in the next line. The
    // third composition therefore has one free buffer and one in use, and must take the free one.
    const QImage held = core.resultImage();
    shown = QImage();
    core.setTransparent(false);
    ASSERT_TRUE(core.updateResultImageFromLevel(1));
    EXPECT_EQ(core.resultImage().constBits(), first);
    // The image still held keeps its address, so the reuse did not touch it.
    EXPECT_EQ(held.constBits(), second);
}

TEST(Composition, NothingToComposeBeforeTheFirstSource)
{
    DocumentCore core;
    // Composing, rendering and asking for the result are all allowed before a source is opened;
    // they fail with a status or give a null image.
    const Status composed = core.updateResultImageFromLevel(0);
    EXPECT_FALSE(composed);
    EXPECT_FALSE(composed.message().isEmpty());
    EXPECT_FALSE(core.renderDrawings(core.sketchPara()));
    EXPECT_TRUE(core.resultImage().isNull());
}

// Reseeding after the engine is made gives the same drawing and frame again.
TEST(Composition, TheSameSeedGivesTheSameDrawing)
{
    RenderedDocument doc(solid(32, 32, QColor(130, 130, 130)));
    auto draw = [&](unsigned seed) {
        // random() draws from one sequence for the whole process. The lock is held from seeding to
        // composing, because a draw by another thread in between would shift the numbers and
        // change the drawing.
        std::lock_guard lock(randomGeneratorMutex());
        srandom(seed);
        EXPECT_TRUE(doc.core.renderDrawings(doc.core.sketchPara()));
        EXPECT_TRUE(doc.core.updateResultImageFromLevel(0));
        // The clone keeps the bytes of this run, as the next one composes a new output.
        return doc.core.outputRaster().clone();
    };
    const cv::Mat first = draw(42);
    EXPECT_TRUE(sameBytes(draw(42), first));
    bool anyDiffers = false;
    // Two seeds can happen to make the same choices, so a single equal result proves nothing. It
    // is enough that one of the seeds 1 to 5 differs, and the loop stops at the first that does.
    for (unsigned seed = 1; seed < 6 && !anyDiffers; ++seed)
        anyDiffers = !sameBytes(draw(seed), first);
    EXPECT_TRUE(anyDiffers);
}

// Large drawings fit only the textures and the frame they use: the document
// draws and composes the same bytes with such an engine, for every frame
// choice, colour, transparency and brightness, and takes as many draws.
TEST(Composition, ALeanEngineComposesTheBytesOfAFullOne)
{
    // The colours vary in both directions and stay in range: at the last pixel red is 6 * 39 =
    // 234, green 8 * 29 = 232 and blue 255 - 234 = 21.
    QImage photo(40, 30, QImage::Format_ARGB32);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x)
            photo.setPixelColor(x, y, QColor(6 * x, 8 * y, 255 - 6 * x));
    }
    RenderedDocument full(photo);
    RenderedDocument lean(photo);
    // The working set is taken out, given another engine and handed back, so both documents hold
    // rasters built from the same photo and differ only in the engine. reset() deletes the full
    // engine and takes ownership of the lean one.
    DocumentCore::WorkingSet set = lean.core.takeWorkingSet();
    set.engine.reset(createLeanPencilEngine());
    set.leanEngine = true;
    lean.core.adoptWorkingSet(std::move(set), false);

    struct Case {
        int frameType;
        bool colour, transparent;
        double brightness;
    };
    // The rows mix no frame, fixed, random and named frames with both colours and backgrounds, and
    // the brightness changes as well. The same two documents run through them in turn, so a
    // texture or frame left over from the previous row would show.
    const Case cases[] = {
        {0, false, false, 0.0}, {1, true, false, 0.0},  {2, false, true, 0.4},  {2, true, true, -0.3},
        {5, true, false, 0.0},  {10, false, true, 0.0}, {5, false, false, 1.2},
    };
    for (const Case& c : cases) {
        auto draw = [&](DocumentCore& core) {
            core.setFrameType(c.frameType);
            core.setColor(c.colour);
            core.setTransparent(c.transparent);
            core.setBrightness(c.brightness);
            std::lock_guard lock(randomGeneratorMutex());
            srandom(77);
            EXPECT_TRUE(succeeded(core.renderDrawings(core.sketchPara())));
            EXPECT_TRUE(succeeded(core.updateResultImageFromLevel(0)));
            // The number drawn after the work tells how many were used before it. Had the lean
            // engine drawn one more or one fewer from the same seed, the next number would differ
            // even if the pixels agreed.
            return std::pair(core.outputRaster().clone(), random());
        };
        const auto [expected, nextExpected] = draw(full.core);
        const auto [drawn, next] = draw(lean.core);
        EXPECT_TRUE(sameBytes(drawn, expected)) << "frame " << c.frameType << " colour " << c.colour;
        EXPECT_EQ(next, nextExpected) << "frame " << c.frameType;
    }
}

// The slider and the menu step evenly through what the drawing shows (the
// tone curve's gain), in order, while every stored value keeps its drawing.
TEST(Settings, BrightnessStepsAreEvenInTheDrawingAndInOrder)
{
    const int reach = DrawingSettings::kBrightnessSliderReach;
    // The lower end and the middle are hit exactly. The upper end is compared by gain, because a
    // smaller value such as 0.615 gives nearly the same gain as the range's maximum of 1.6.
    EXPECT_EQ(brightnessAtSliderPosition(-reach), DrawingSettings::kBrightnessRange.minimum);
    EXPECT_EQ(brightnessAtSliderPosition(0), 0.0);
    EXPECT_NEAR(brightnessGain(brightnessAtSliderPosition(reach)),
                brightnessGain(DrawingSettings::kBrightnessRange.maximum), 0.05);
    std::vector<double> logSteps;
    for (int p = -reach; p <= reach; ++p) {
        SCOPED_TRACE(p);
        const double value = brightnessAtSliderPosition(p);
        // Value and position must be inverse to each other at each step, or the slider would jump
        // after a setting is read back.
        EXPECT_EQ(brightnessSliderPosition(value), p) << "a position keeps its value";
        // Even steps in what is seen are equal ratios of gain, so the logarithm of each ratio is
        // collected. The first position has no predecessor and adds none.
        if (p > -reach)
            logSteps.push_back(std::log(brightnessGain(value) / brightnessGain(brightnessAtSliderPosition(p - 1))));
    }
    const double mean = std::accumulate(logSteps.begin(), logSteps.end(), 0.0) / logSteps.size();
    for (const double step : logSteps) {
        // A step may be at most a quarter smaller or 30 percent larger than the mean. A lower
        // limit above zero also proves the order, provided the mean is positive.
        EXPECT_GT(step, 0.75 * mean);
        EXPECT_LT(step, 1.3 * mean);
    }

    struct Case {
        double value;
        int position;
        double lighter, darker; // the menu's steps from it
    };
    // A value between positions goes to the nearest one for the slider but steps from where it is.
    // From 0.3, shown at position 4, Lighter leads to 0.38 and Darker to 0.273. At an end of the
    // range the step returns the value itself.
    const Case cases[] = {
        {0.0, 0, 0.147, -0.142},
        {-0.6, -reach, -0.534, -0.6},
        {0.615, reach, 0.615, 0.549},
        {1.6, reach, 1.6, 0.549}, // a gain of 2.6: the range's end
        {0.8, reach, 0.8, 0.615}, // a gain of 5: past the useful range
        {1.0, 9, 0.549, 0.471},   // a gain of 2, darker than 0.8's
        {1.2, 10, 0.615, 0.471},  // 2.2
        {0.3, 4, 0.38, 0.273},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(brightnessSliderPosition(c.value), c.position);
        // The second argument is the direction: 0 for Lighter, 1 for Darker.
        EXPECT_DOUBLE_EQ(steppedBrightness(c.value, 0), c.lighter);
        EXPECT_DOUBLE_EQ(steppedBrightness(c.value, 1), c.darker);
        // The menu entry is enabled exactly when the step would change the value.
        EXPECT_EQ(brightnessStepEnabled(c.value, 0), c.lighter != c.value);
        // The gains are compared, not the values, since a larger value is not always lighter: 1.0
        // has a gain of 2 while 0.8 has one of 5. Where the step leads nowhere there is nothing to
        // compare.
        if (c.lighter != c.value) {
            EXPECT_GT(brightnessGain(c.lighter), brightnessGain(c.value)) << "Lighter lightens";
        }
        if (c.darker != c.value) {
            EXPECT_LT(brightnessGain(c.darker), brightnessGain(c.value)) << "Darker darkens";
        }
    }
}

TEST(Settings, BrightnessReachesTheParameterRecordInSinglePrecision)
{
    DocumentCore core;
    EXPECT_EQ(core.frameType(), 2);
    EXPECT_EQ(core.sizeTenths(), 10);
    EXPECT_FALSE(core.color());
    EXPECT_FALSE(core.transparent());
    // The setting is kept in double precision, and the record takes the nearest float, which is
    // 0.6f for this sum with its rounding error.
    core.setBrightness(0.6000000000000001);
    EXPECT_EQ(core.sketchPara().adj_brightness, 0.6f);
    // The record's frame type stays 0 although the document's is 2; the frame is applied when
    // composing, not through this record.
    EXPECT_EQ(core.sketchPara().frame_type, 0);
}

// Brightness steepens or flattens the tone curve; a smooth ramp must stay
// smooth at every setting, not break into flat plateaus with hard steps.
TEST(Settings, BrightnessKeepsASmoothRampSmooth)
{
    // The width equals the cap of 1024, so the ramp is not rescaled. Each grey level covers about
    // four columns, which makes the steps in the source itself small.
    QImage ramp(1024, 192, QImage::Format_ARGB32);
    for (int x = 0; x < ramp.width(); ++x) {
        const int grey = x * 255 / (ramp.width() - 1);
        for (int y = 0; y < ramp.height(); ++y)
            ramp.setPixelColor(x, y, QColor(grey, grey, grey));
    }
    // The mixes that band are the real textures' strokes.
    const char* previous = std::getenv("STRAKEL_RESOURCES");
    const std::string kept = previous ? previous : "";
    setenv("STRAKEL_RESOURCES", STRAKEL_SOURCE_DIR "/resources", 1);
    DocumentCore core;
    ASSERT_TRUE(succeeded(core.openImageData(ramp)));
    // Without outlines the drawing shows the hatching tone alone, so a step found below is not an
    // outline.
    ASSERT_TRUE(core.setOutline(0));
    ASSERT_TRUE(succeeded(core.createBuffersWithImage(core.photo(), core.sizeTenths())));
    // The drawing's tone across the ramp (columns averaged, blurred σ 4) and
    // its largest change over 8 pixels.
    auto largestStep = [&](double brightness) {
        core.setBrightness(brightness);
        EXPECT_TRUE(succeeded(core.renderDrawings(core.sketchPara())));
        cv::Mat grey, columns;
        cv::extractChannel(core.sketchRaster(), grey, 0);
        // Averaging over the rows leaves one row of floats, in which the single strokes mostly
        // cancel out and the tone remains.
        cv::reduce(grey, columns, 0, cv::REDUCE_AVG, CV_32F);
        // The kernel size {0, 0} is derived from the sigma. Replicating the border keeps the two
        // ends from being mixed with anything but their own tone.
        cv::GaussianBlur(columns, columns, {0, 0}, 4.0, 0.0, cv::BORDER_REPLICATE);
        double largest = 0;
        // The condition keeps x + 8 inside the row. Eight columns are about two grey levels of the
        // ramp, so a smooth curve changes little over that distance.
        for (int x = 0; x + 8 < columns.cols; ++x)
            largest = std::max<double>(largest, std::abs(columns.at<float>(0, x + 8) - columns.at<float>(0, x)));
        return largest;
    };
    // The neutral setting supplies the scale: the others may have steps up to 2.5 times as large,
    // which allows for a steeper curve but not for a plateau with a jump after it.
    const double plain = largestStep(0.0);
    for (const double brightness : {-0.6, -0.2, 0.05, 0.2, 1.0}) {
        const double step = largestStep(brightness);
        EXPECT_LE(step, 2.5 * plain) << "brightness " << brightness << ": step " << step << " against " << plain;
    }
    if (previous)
        setenv("STRAKEL_RESOURCES", kept.c_str(), 1);
    else
        unsetenv("STRAKEL_RESOURCES");
}

// The outline layer comes from the cache job and only darkens the render job's
// drawings; at 0 they are byte for byte what the engine alone draws.
TEST(Settings, OutlineZeroDrawsTheEngineBytesAndOtherAmountsOnlyDarkenEdges)
{
    // Light on the left and dark from column 24 on, so there is one vertical edge and flat colour
    // on both sides of it.
    QImage photo = solid(48, 32, QColor(200, 190, 180));
    for (int y = 0; y < 32; ++y) {
        for (int x = 24; x < 48; ++x)
            photo.setPixelColor(x, y, QColor(50, 60, 70));
    }
    RenderedDocument doc(photo);
    ASSERT_EQ(doc.core.outlineRaster().size(), doc.core.sourceRaster().size());
    EXPECT_EQ(doc.core.outline(), DocumentCore::kDefaultOutline);
    // Amounts outside 0 to 100 are refused, and the previous one stays in force.
    EXPECT_FALSE(doc.core.setOutline(101));
    EXPECT_FALSE(doc.core.setOutline(-1));
    EXPECT_EQ(doc.core.outline(), DocumentCore::kDefaultOutline);

    // Each run seeds with 7 again, so the texture variants are the same and a difference between
    // two runs can come only from the outline amount. Both drawings are cloned because the next
    // run overwrites them.
    auto draw = [&](int outline) {
        EXPECT_TRUE(doc.core.setOutline(outline));
        std::lock_guard lock(randomGeneratorMutex());
        srandom(7);
        EXPECT_TRUE(doc.core.renderDrawings(doc.core.sketchPara()));
        return std::pair(doc.core.sketchRaster().clone(), doc.core.colorSketchRaster().clone());
    };
    cv::Mat engineOnly(doc.core.sourceRaster().size(), CV_8UC4), colourOnly(engineOnly.size(), CV_8UC4);
    {
        std::lock_guard lock(randomGeneratorMutex());
        // The seed is the one used by draw(). The variants are drawn first, just after seeding, so
        // that they match those chosen by renderDrawings; a draw placed before them would select
        // other textures.
        srandom(7);
        int variant[8];
        drawTextureVariants(variant);
        cv::Mat textures[8];
        ASSERT_TRUE(formHatchingTextures(variant, textures));
        // The drawing function takes pointers to the textures, so the array that owns them has to
        // live until the call is over.
        const cv::Mat* tex[8];
        for (int level = 0; level < 8; ++level)
            tex[level] = &textures[level];
        FormHatchingPara para;
        // The scale follows from the raster's size and must be set, or the strokes would not match
        // the core's drawing byte for byte.
        para.texelsPerPixel = screenTexelsPerPixel(engineOnly.size());
        drawFormHatching(tex, *formHatchingTables(tex), doc.core.toneRaster(), doc.core.directionFieldRaster(),
                         cv::Mat(), doc.core.flatnessRaster(), para, engineOnly);
        // The coloured drawing is derived from the finished grey one, so it is made after it.
        colorStrakel(doc.core.sourceRaster24(), engineOnly, colourOnly);
    }
    const auto [grey0, colour0] = draw(0);
    EXPECT_TRUE(sameBytes(grey0, engineOnly));
    EXPECT_TRUE(sameBytes(colour0, colourOnly));

    const auto [grey, colour] = draw(100);
    cv::Mat darker = grey <= grey0, changed = grey != grey0;
    // Both comparisons work on all four channels. With 48 x 32 pixels the count must be 1536 * 4 =
    // 6144: no byte, alpha included, may be higher than without outlines.
    EXPECT_EQ(cv::countNonZero(darker.reshape(1)), static_cast<int>(grey.total() * 4));
    cv::Mat changedPixels;
    // The four channels of the mask are folded into one so that pixels can be counted; the alpha
    // has no part in that conversion.
    cv::cvtColor(changed, changedPixels, cv::COLOR_RGBA2GRAY);
    // Columns 20 to 25 surround the edge at 24. The flat zones checked next begin about ten
    // columns away from it, which leaves room for the width of a stroke.
    EXPECT_GT(cv::countNonZero(changedPixels.colRange(20, 26)), 0);
    EXPECT_EQ(cv::countNonZero(changedPixels.colRange(0, 14)), 0); // flat: the hatching alone
    EXPECT_EQ(cv::countNonZero(changedPixels.colRange(34, 48)), 0);
    EXPECT_FALSE(sameBytes(colour, colour0)); // the colour drawing carries the strokes
}

// ------------------------------------------------------- remembered settings

TEST(RememberedSettings, StoredNumbersAreCheckedForTypeAndRange)
{
    using Status = StoredNumber::Status;
    // Numbers are accepted as numbers, as booleans and as text with blanks around it, since a
    // settings file returns text. Not-a-number and overflowing text count as the wrong type, not
    // as out of range.
    struct Case {
        QVariant stored;
        Status status;
        double value;
    } cases[] = {
        {QVariant(), Status::Missing, 0},
        {QVariant(QStringLiteral("0.4")), Status::Valid, 0.4}, // as read back from the file
        {QVariant(QStringLiteral(" 1.2 ")), Status::Valid, 1.2},
        {QVariant(QStringLiteral("-0.6000000000000001")), Status::Valid, -0.6000000000000001}, // a menu step's end
        {QVariant(1.5999999999999999), Status::Valid, 1.5999999999999999},
        {QVariant(true), Status::Valid, 1},
        {QVariant(QStringLiteral("false")), Status::Valid, 0},
        {QVariant(QStringLiteral("bright")), Status::WrongType, 0},
        {QVariant(QStringLiteral("")), Status::WrongType, 0},
        {QVariant(QStringLiteral("nan")), Status::WrongType, 0},
        {QVariant(QStringLiteral("1e400")), Status::WrongType, 0},
        {QVariant(QStringList{QStringLiteral("1"), QStringLiteral("2")}), Status::WrongType, 0},
        {QVariant(QByteArray("1")), Status::WrongType, 0},
        {QVariant(QStringLiteral("1.7")), Status::OutOfRange, 1.7},
        {QVariant(-3), Status::OutOfRange, -3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toString().toStdString());
        // A value that misses the range only by rounding, such as -0.6000000000000001, is still
        // Valid and comes back unchanged, not clamped to the limit.
        const StoredNumber checked = checkStoredNumber(c.stored, -0.6, 1.6);
        EXPECT_EQ(checked.status, c.status);
        // The value is compared only for valid entries; for the other states callers are expected
        // to look at the status.
        if (c.status == Status::Valid) {
            EXPECT_EQ(checked.value, c.value);
        }
    }
}

// A change costs the most that any setting it changes costs.
TEST(DrawingSettings, AChangeCostsTheLeastWorkThatCoversIt)
{
    using W = DrawingWork;
    // The changes are lambdas without captures, which convert to plain function pointers.
    struct Case {
        const char* what;
        void (*change)(DrawingSettings&);
        DrawingWork work;
    } cases[] = {
        {"nothing", [](DrawingSettings&) {}, W::None},
        {"background", [](DrawingSettings& s) { s.transparent = true; }, W::Recompose},
        {"frame", [](DrawingSettings& s) { s.frameType = 5; }, W::Reframe},
        {"colour", [](DrawingSettings& s) { s.color = true; }, W::Reframe},
        {"colour and background", [](DrawingSettings& s) { s.color = s.transparent = true; }, W::Reframe},
        {"brightness", [](DrawingSettings& s) { s.brightness = 0.4; }, W::Render},
        {"outlines", [](DrawingSettings& s) { s.outline = 40; }, W::Render},
        {"outlines and frame", [](DrawingSettings& s) { s.outline = 40, s.frameType = 0; }, W::Render},
        {"size", [](DrawingSettings& s) { s.sizeTenths = 7; }, W::Rebuild},
        {"size and brightness", [](DrawingSettings& s) { s.sizeTenths = 7, s.brightness = -0.2; }, W::Rebuild},
    };
    for (const Case& c : cases) {
        // Starts from the defaults, so the difference between the two records is just what the row
        // changes.
        DrawingSettings after;
        c.change(after);
        EXPECT_EQ(workFor(DrawingSettings{}, after), c.work) << c.what;
        // The cost depends on which settings differ, not on the direction, so undoing a change
        // costs as much as making it.
        EXPECT_EQ(workFor(after, DrawingSettings{}), c.work) << c.what << ", back";
        // Ties equality to the cost: a setting left out of either the comparison or workFor would
        // break this line for its row.
        EXPECT_EQ(after == DrawingSettings{}, c.work == W::None) << c.what;
    }
}

TEST(RememberedSettings, DrawingSettingsComeBackAndBadOnesFallBackToTheirDefaults)
{
    QTemporaryDir config;
    // The path must be set before the first AppSettings is made. It sends reading and writing to
    // the temporary folder, so the user's own settings are neither read nor changed.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
    {
        AppSettings settings;
        DrawingSettings drawing;
        drawing.brightness = -0.6000000000000001;
        drawing.sizeTenths = 7;
        drawing.outline = 35;
        drawing.frameType = 0;
        drawing.color = true;
        drawing.transparent = true;
        writeDrawingSettings(settings, drawing);
        // Writes the file now, so that its existence can be checked and a new AppSettings reads
        // what was stored.
        ASSERT_TRUE(settings.sync());
    }
    ASSERT_TRUE(QFile::exists(config.filePath("Strakel/Strakel.conf")));
    DrawingSettings back = readDrawingSettings(AppSettings());
    // Exact equality is intended: the double must survive the way through text, including its last
    // digit.
    EXPECT_EQ(back.brightness, -0.6000000000000001);
    EXPECT_EQ(back.sizeTenths, 7);
    EXPECT_EQ(back.outline, 35);
    EXPECT_EQ(back.frameType, 0);
    EXPECT_TRUE(back.color && back.transparent);

    AppSettings damaged;
    // Three kinds of damage: text that is no number, a number beyond the range, and a number
    // stored as text that is beyond it. Each falls back on its own, without affecting the entries
    // that are good.
    damaged.store().setValue("Drawing/brightness", "very");
    damaged.store().setValue("Drawing/size", 400);
    damaged.store().setValue("Drawing/outline", "150");
    back = readDrawingSettings(damaged);
    const DrawingSettings defaults;
    EXPECT_EQ(back.brightness, defaults.brightness);
    EXPECT_EQ(back.sizeTenths, defaults.sizeTenths);
    EXPECT_EQ(back.outline, DocumentCore::kDefaultOutline);
    EXPECT_EQ(back.frameType, 0) << "the good ones stay";

    // A frame number this version does not know means no frame, not a random
    // one; a missing one is the default.
    for (const QVariant& unknown : {QVariant(11), QVariant(-1), QVariant("oval")}) {
        damaged.store().setValue("Drawing/frame", unknown);
        EXPECT_EQ(readDrawingSettings(damaged).frameType, 0) << unknown.toString().toStdString();
    }
    // Missing and unknown are different cases, so the entry is removed instead of being given
    // another value.
    damaged.store().remove("Drawing/frame");
    EXPECT_EQ(readDrawingSettings(damaged).frameType, DrawingSettings::kDefaultFrameType);
}

TEST(RememberedSettings, RecentFilesAreNewestFirstOnceEachAndAtMostTen)
{
    struct Case {
        const char* name;
        QStringList stored;
        QStringList added;
        QStringList expected;
    } cases[] = {
        {"newest first", {}, {"/p/a.jpg", "/p/b.jpg"}, {"/p/b.jpg", "/p/a.jpg"}},
        {"reopened moves up", {"/p/a.jpg", "/p/b.jpg"}, {"/p/b.jpg"}, {"/p/b.jpg", "/p/a.jpg"}},
        {"cleaned paths are the same file", {"/p/a.jpg"}, {"/p/./x/../a.jpg"}, {"/p/a.jpg"}},
        {"damaged entries dropped", {"", "relative.jpg", "/p/a.jpg", "/p/a.jpg"}, {}, {"/p/a.jpg"}},
        {"the oldest goes",
         {"/1", "/2", "/3", "/4", "/5", "/6", "/7", "/8", "/9", "/10"},
         {"/11"},
         {"/11", "/1", "/2", "/3", "/4", "/5", "/6", "/7", "/8", "/9"}},
        {"a long stored list is cut",
         {"/1", "/2", "/3", "/4", "/5", "/6", "/7", "/8", "/9", "/10", "/11"},
         {},
         {"/1", "/2", "/3", "/4", "/5", "/6", "/7", "/8", "/9", "/10"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The constructor already cleans up the stored list: empty and relative paths go,
        // duplicates are dropped, and the length is cut to ten.
        RecentFiles recent(c.stored);
        // Paths are added in the order given, so the last one ends up first. "/p/./x/../a.jpg" is
        // cleaned to "/p/a.jpg" before comparing and so replaces the existing entry instead of
        // adding a second.
        for (const QString& path : c.added)
            recent.add(path);
        EXPECT_EQ(recent.paths(), c.expected);
    }
}

TEST(RememberedSettings, AnUnwritableFileCostsOnlyTheMemory)
{
    // A read-only folder, and the file's place taken by a folder, which
    // stops root as well.
    QTemporaryDir config;
    // Makes a folder with the name of the settings file, so that opening it for writing fails even
    // for a user whom permissions do not stop.
    ASSERT_TRUE(QDir(config.path()).mkpath("Strakel/Strakel.conf"));
    QFile::setPermissions(config.filePath("Strakel"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
    AppSettings kept; // as the application keeps one for its run
    DrawingSettings drawing;
    drawing.sizeTenths = 4;
    writeDrawingSettings(kept, drawing);
    kept.setRecentFiles({"/p/a.jpg"});
    // The failure is reported by sync(), while setting the values goes through without one.
    EXPECT_FALSE(kept.sync());
    // QSettings objects for the same file share their values within a process. The new object
    // therefore sees the size although nothing reached the disk, as long as the first one is
    // alive.
    EXPECT_EQ(readDrawingSettings(AppSettings()).sizeTenths, 4);
    EXPECT_EQ(AppSettings().recentFiles(), QStringList{"/p/a.jpg"});
    // Write permission is given back so that the temporary folder can be emptied and removed.
    QFile::setPermissions(config.filePath("Strakel"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// ------------------------------------------------------------ settings files

// What is saved reads back, and the file keeps no residue of sums in double
// precision (as earlier menus' steps of 0.2 made them; that the drawing
// stays the same is the window's test against strakel-render).
TEST(SettingsFile, WhatIsSavedIsReadBackWithoutTheStepsResidue)
{
    const double step = 0.2;
    DrawingSettings tuned;
    // The sum must count as 1.6 when written, and must not be refused as out of range when read.
    tuned.brightness = -0.6 + 11 * step; // 1.6 within rounding, not exactly
    tuned.sizeTenths = 30;
    tuned.outline = 0;
    tuned.frameType = DrawingSettings::kLastFrameType;
    tuned.color = true;
    tuned.transparent = true;
    DrawingSettings random;
    random.brightness = step + step + step;
    DrawingSettings cameBack;
    // Added and taken away again, three steps of 0.2 leave a tiny remainder instead of 0, because
    // 0.2 has no exact binary form.
    cameBack.brightness = step + step + step - step - step - step;
    ASSERT_NE(cameBack.brightness, 0.0) << "the residue this is about";
    ASSERT_NE(random.brightness, 0.6);
    DrawingSettings fine;
    fine.brightness = 0.123456789;
    // The text is searched for a run of whole lines, so their order is tested too. A seed of 0 is
    // a real choice and is written, unlike a seed that was not given.
    struct Case {
        DrawingSettings settings;
        DrawingChoices choices;
        const char* lines;
    } cases[] = {
        {{}, {}, "brightness = 0\nsize = 10\noutline = 80\nframe = random\ncolor = 0\ntransparent = 0\n"},
        {tuned, {}, "brightness = 1.6\nsize = 30\noutline = 0\nframe = eraser smudges\ncolor = 1\ntransparent = 1\n"},
        {random, {0, 4}, "brightness = 0.6\n"},
        {random, {0, 4}, "seed = 0\nrandom frame = torn edge\n"},
        {cameBack, {4294967295u, {}}, "brightness = 0\n"},
        {cameBack, {4294967295u, {}}, "seed = 4294967295\n"},
        {fine, {}, "brightness = 0.123456789\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        const QByteArray text = formatDrawingSettings(c.settings, c.choices);
        EXPECT_TRUE(text.contains(c.lines)) << text.toStdString();
        EXPECT_TRUE(text.contains("\nformat = 2.0\n"));
        // The line for the random frame appears only when one was chosen. The ordinary line "frame
        // = random" does not contain these words in that order.
        EXPECT_EQ(text.contains("random frame"), c.choices.randomFrame.has_value());
        const ParsedSettings back = parseDrawingSettings(text);
        ASSERT_TRUE(back.status.ok()) << back.status.message().toStdString();
        EXPECT_TRUE(back.status.message().isEmpty());
        EXPECT_EQ(back.choices, c.choices);
        // The brightness is compared with a tolerance, because writing removes the rounding
        // residue. It is then replaced by the original, so that all other settings can be compared
        // exactly.
        EXPECT_NEAR(back.settings.brightness, c.settings.brightness, 1e-12);
        DrawingSettings rest = back.settings;
        rest.brightness = c.settings.brightness;
        EXPECT_EQ(rest, c.settings);
    }
    for (const FrameChoice& choice : frameChoices()) {
        DrawingSettings framed;
        framed.frameType = choice.frameType;
        EXPECT_EQ(parseDrawingSettings(formatDrawingSettings(framed)).settings.frameType, choice.frameType)
            << choice.title;
    }
}

TEST(SettingsFile, DamagedValuesRefuseTheWholeFileAndUnknownKeysAreNoted)
{
    // Accepted are blank lines, comments starting with # or ;, either line ending, blanks around a
    // key and capitals in it. A higher minor version is read, a higher major one refused, and one
    // bad value refuses the file instead of being replaced by a default.
    struct Case {
        const char* text;
        const char* message; // part of the refusal or note; empty: a plain success
        bool ok;
    } cases[] = {
        {"format = 1.0\nsize = 20\n", "", true},
        {"# by hand\n\nformat = 1\r\n  Size=20  \r\n; old comment\n", "", true},
        {"format = 1.7\nsize = 20\nsparkle = 3\nglow = on\n", "does not know were ignored: sparkle, glow", true},
        {"format = 3.0\nsize = 20\n", "newer version of Strakel (format 3.0); this version reads format 2", false},
        {"format = 2.4\nsize = 20\nseed = 5\n", "", true},
        {"size = 20\n", "It has no “format” line", false},
        {"format = one\n", "format “one” is not a version number", false},
        {"format = 1.0\nsize = 31\n", "“size” must be a whole number from 1 to 30, not “31”", false},
        {"format = 1.0\nsize = 10.5\n", "“size” must be a whole number from 1 to 30, not “10.5”", false},
        {"format = 1.0\nbrightness = 1.7\n", "“brightness” must be a number from -0.6 to 1.6, not “1.7”", false},
        {"format = 1.0\nbrightness = nan\n", "“brightness” must be a number", false},
        {"format = 1.0\ncolor = yes\n", "“color” must be 0 or 1, not “yes”", false},
        {"format = 1.0\nframe = 11\n", "“frame” must be none, fixed, random, a paper frame's name such as “torn edge”, or a whole number from 0 to 10, not “11”", false},
        {"format = 2.0\nframe = sparkly\n", "“frame” must be none, fixed, random", false},
        {"format = 2.0\nseed = 4294967296\n", "“seed” must be a whole number from 0 to 4294967295", false},
        {"format = 2.0\nseed = -1\n", "“seed” must be a whole number", false},
        {"format = 2.0\nseed = +1\n", "“seed” must be a whole number", false},
        {"format = 2.0\nseed = 1.5\n", "“seed” must be a whole number", false},
        {"format = 2.0\nseed = \n", "“seed” must be a whole number", false},
        {"format = 2.0\nrandom frame = fixed\n", "“random frame” must be a paper frame's name", false},
        {"format = 2.0\nrandom frame = 2\n", "“random frame” must be a paper frame's name", false},
        {"format = 1.0\noutline = \n", "“outline” must be a whole number from 0 to 100, not “”", false},
        {"format = 1.0\nstrokes = 2\n", "“strokes” must be 0 or 1, not “2”", false},
        {"format = 1.0\nsize = 5\nsize = 6\n", "“size” is given twice, on lines 2 and 3", false},
        {"format = 1.0\nsize 20\n", "Line 2 is not a setting", false},
        {"\x89PNG\r\n\x1a\n", "not a drawing settings file", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const ParsedSettings parsed = parseDrawingSettings(QByteArray(c.text));
        EXPECT_EQ(parsed.status.ok(), c.ok) << parsed.status.message().toStdString();
        EXPECT_TRUE(parsed.status.message().contains(QString::fromUtf8(c.message)))
            << parsed.status.message().toStdString();
        // Searching for an empty text succeeds in any message, so a plain success needs this
        // separate check that there is no message at all.
        if (QByteArray(c.message).isEmpty()) {
            EXPECT_TRUE(parsed.status.message().isEmpty());
        }
        // The accepted rows all set the size to 20 and leave the outline out, so one pair of
        // checks serves them all.
        if (c.ok) {
            EXPECT_EQ(parsed.settings.sizeTenths, 20) << "the file's values";
            EXPECT_EQ(parsed.settings.outline, DrawingSettings::kDefaultOutline) << "defaults for the rest";
        }
    }
    // NUL bytes in an otherwise valid file.
    EXPECT_FALSE(parseDrawingSettings(QByteArray("format = 1.0\nsize = 2\0\n", 23)).status.ok());
}

// Frames are written by name; files of the first format gave numbers.
TEST(SettingsFile, FramesAreReadByNameAndOldFilesByNumber)
{
    // Names match without regard to capitals, and a hyphen may stand for the blank. A number is
    // still accepted in the second format.
    const std::pair<const char*, int> cases[] = {
        {"format = 1.0\nframe = 4\n", 4},         {"format = 2.0\nframe = Torn-Edge\n", 4},
        {"format = 2.0\nframe = none\n", 0},      {"format = 2.0\nframe = fixed\n", 1},
        {"format = 2.0\nframe = 10\n", 10},       {"format = 2.0\nframe = cloud vignette\n", 8},
    };
    for (const auto& [text, frameType] : cases) {
        const ParsedSettings parsed = parseDrawingSettings(QByteArray(text));
        ASSERT_TRUE(parsed.status.ok()) << text << parsed.status.message().toStdString();
        EXPECT_EQ(parsed.settings.frameType, frameType) << text;
    }
}

TEST(SettingsFile, FilesThatCannotBeSettingsAreRefusedByName)
{
    QTemporaryDir dir;
    // The file is closed when the object goes out of scope, so its bytes are complete before they
    // are read. The path is returned for use in the table.
    auto write = [&](const char* name, const QByteArray& bytes) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    // The first row is 13 bytes over the limit, the length of its format line. The second needs
    // its length given, since the text holds a NUL byte. /dev/zero has no end, so it has to be
    // recognised as a device instead of being read through.
    struct Case {
        QString path;
        const char* message;
    } cases[] = {
        {write("huge.strakel-settings", "format = 1.0\n" + QByteArray(kMaxSettingsFileBytes, '#')), "too large"},
        {write("binary.strakel-settings", QByteArray("format = 1.0\n\0\xff\xfe", 16)), "not a drawing settings"},
        {dir.filePath("missing.strakel-settings"), "cannot be read"},
        {dir.path(), "is a folder"},
        {QStringLiteral("/dev/zero"), "is a device, not a file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const ParsedSettings parsed = readDrawingSettingsFile(c.path);
        EXPECT_FALSE(parsed.status.ok());
        // Each refusal starts with the file's name and then gives the reason, whichever check
        // failed.
        EXPECT_TRUE(parsed.status.message().startsWith("“" + QFileInfo(c.path).fileName() + "” cannot be used"))
            << parsed.status.message().toStdString();
        EXPECT_TRUE(parsed.status.message().contains(QLatin1String(c.message)))
            << parsed.status.message().toStdString();
    }

    DrawingSettings settings;
    settings.outline = 40;
    const QString good = dir.filePath("good.strakel-settings");
    ASSERT_TRUE(writeDrawingSettingsFile(good, settings).ok());
    EXPECT_EQ(readDrawingSettingsFile(good).settings, settings);
    // The folder does not exist and is not created for the caller; writing fails with a message
    // that names the file.
    const Status refused = writeDrawingSettingsFile(dir.filePath("missing/other.strakel-settings"), settings);
    EXPECT_FALSE(refused.ok());
    EXPECT_TRUE(refused.message().contains("“other.strakel-settings”")) << refused.message().toStdString();
}

TEST(DrawingSettings, FrameNamesAreTheWindowsInAnySpelling)
{
    // A whole number is passed through without a check of its range, as -3 shows, so callers have
    // to check it. Part of a name, such as "torn", matches nothing.
    struct Case {
        const char* name;
        std::optional<int> frameType;
    } cases[] = {
        {"none", 0},         {"No Frame", 0},        {"fixed", 1},       {"Fixed Frame", 1},      {"RANDOM", 2},
        {"ragged brush", 3}, {"Torn-Edge", 4},       {"torn_edge", 4},   {"Eraser Smudges", 10},  {"7", 7},
        {"-3", -3},          {"torn", std::nullopt}, {"", std::nullopt}, {"frame", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(frameTypeNamed(QString::fromUtf8(c.name)), c.frameType) << c.name;
    for (const FrameChoice& choice : frameChoices())
        EXPECT_EQ(frameTypeNamed(QString::fromLatin1(choice.title)), choice.frameType) << choice.title;
}

TEST(SettingsFile, StrokesAreStraightOrFollowTheFormAndFollowByDefault)
{
    EXPECT_TRUE(DrawingSettings{}.followForm);
    // The default is written out explicitly, so a saved file keeps its strokes even if it is read
    // where the default differs.
    EXPECT_TRUE(formatDrawingSettings({}).contains("\nstrokes = 1\n"));
    const ParsedSettings straight = parseDrawingSettings("format = 1.0\nstrokes = 0\n");
    ASSERT_TRUE(straight.status.ok());
    EXPECT_FALSE(straight.settings.followForm);
    DrawingSettings changed;
    changed.followForm = false;
    // Changing the strokes needs a new render but no new working rasters, which only a change of
    // size asks for.
    EXPECT_EQ(workFor({}, changed), DrawingWork::Render);
    EXPECT_EQ(settingsChangeName({}, changed), "Strokes");
}
