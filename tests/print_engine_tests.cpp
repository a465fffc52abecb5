// The print renderer: banded drawing with the textures tiled at a fixed scale on paper.

#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "Source/DirectionField.h"
#include "Source/FormHatching.h"
#include "Source/HatchingTone.h"
#include "Source/PrintDrawing.h"
#include "Source/ResourceCache.h"

using namespace strakel;

namespace {

// The committed textures (resource_tests checks that they wrap without a
// seam, which the tiling here relies on).
const std::string kResources = std::string(STRAKEL_SOURCE_DIR) + "/resources/";

// A photo with smooth shading, edges and fine detail, R,G,B,A opaque.
cv::Mat testPhoto(int cols, int rows)
{
    cv::Mat photo(rows, cols, CV_8UC4);
    // The fixed seed gives the same photo for the same size on each call, so drawings made from
    // separate calls can be compared.
    cv::RNG rng(7);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            // A ramp across the columns, a step of 60 on every other 31 x 23 cell and noise of 0
            // to 19 are added, then wrapped at 256. At column 290 of 300 in the first row the ramp
            // is 246 and the step makes it 306, which wraps to 50: a hard edge inside smooth
            // shading.
            const int v = (255 * c / cols + 60 * ((r / 23 + c / 31) % 2) + rng.uniform(0, 20)) % 256;
            photo.at<cv::Vec4b>(r, c) = cv::Vec4b(static_cast<uint8_t>(v), static_cast<uint8_t>(255 - v),
                                                  static_cast<uint8_t>(r * 255 / rows), 255);
        }
    }
    return photo;
}

// The print's size is the size of the Mat passed in, so it is allocated here first. A failed draw
// is recorded with EXPECT_TRUE, since ASSERT_TRUE cannot be used in a function that returns a
// value; the caller then goes on with whatever the output holds.
cv::Mat draw(const cv::Mat& photo, const cv::Mat& outline, PrintPara para, const PrintChoices& choices, cv::Size size,
             const std::vector<cv::Point2f>& kept = {})
{
    cv::Mat output(size, CV_8UC4);
    EXPECT_TRUE(drawForPrint(photo, outline, kept, para, choices, output));
    return output;
}

// The share is of channel values, not of pixels: reshape(1) lays the four channels side by side,
// as countNonZero takes one channel only. Two opaque drawings have equal alpha, so they can differ
// by 0.75 at most. Both must have the same size, or absdiff throws.
double differingShare(const cv::Mat& a, const cv::Mat& b)
{
    cv::Mat diff;
    cv::absdiff(a.reshape(1), b.reshape(1), diff);
    return static_cast<double>(cv::countNonZero(diff)) / static_cast<double>(diff.total());
}

} // namespace

// A white photo is all lightest level: the print is that texture, scaled to
// one repeat per texturePeriod output pixels and repeated, not stretched.
TEST(PrintDrawing, TilesTheTextureAtItsPhysicalScale)
{
    setenv("STRAKEL_RESOURCES", kResources.c_str(), 1);
    const int dpi = 75;
    const int period = texturePeriod(dpi);
    // Twice the resolution takes exactly twice the pixels for one repeat, so a repeat keeps its
    // length on paper.
    EXPECT_EQ(texturePeriod(2 * dpi), 2 * period);
    const cv::Mat white(40, 60, CV_8UC4, cv::Scalar::all(255));
    PrintPara para;
    para.dpi = dpi;
    const PrintChoices choices{{2, 0, 0, 0, 0, 0, 0, 0}, kNoPrintFrame};
    // The 200 columns past the first repeat are there to be compared with the first 200. The
    // height of 120 stays within one repeat, so the rows can be checked against the top of the
    // scaled texture.
    const cv::Mat out = draw(white, {}, para, choices, cv::Size(period + 200, 120));

    cv::Mat texture = cv::imread(kResources + "0-0-2.jpg", cv::IMREAD_GRAYSCALE), scaled;
    cv::resize(texture, scaled, cv::Size(period, period), 0, 0, period < 1024 ? cv::INTER_AREA : cv::INTER_CUBIC);
    std::vector<cv::Mat> channels;
    cv::split(out, channels);
    // One grey level is allowed against the texture scaled here, but none between the two repeats,
    // which must be the same pixels.
    EXPECT_LE(cv::norm(channels[0](cv::Rect(0, 0, period, 120)), scaled.rowRange(0, 120), cv::NORM_INF), 1.0);
    EXPECT_EQ(cv::norm(channels[0].colRange(0, 200), channels[0].colRange(period, period + 200), cv::NORM_INF), 0.0);
    EXPECT_EQ(cv::norm(channels[0], channels[2], cv::NORM_INF), 0.0);
    EXPECT_EQ(cv::countNonZero(channels[3] != 255), 0);
}

// Bands are an implementation detail: any band height gives the drawing of
// one band, with every layer (outline, colour, frame, a cut's paper,
// transparency) on.
TEST(PrintDrawing, BandsJoinWithoutSeams)
{
    setenv("STRAKEL_RESOURCES", kResources.c_str(), 1);
    const cv::Mat photo = testPhoto(300, 200);
    cv::Mat outline(50, 75, CV_8UC1);
    // The outline is a quarter of the photo's size and pure noise, so a band that sampled it from
    // a slightly wrong row would show in the comparison.
    cv::RNG(3).fill(outline, cv::RNG::UNIFORM, 0, 256);
    const PrintChoices choices{{0, 1, 2, 3, 0, 1, 2, 3}, 4};
    // A turned cut: paper outside it, across the bands.
    const std::vector<cv::Point2f> kept{{225.5f, 3.2f}, {448.0f, 150.0f}, {225.5f, 296.7f}, {2.5f, 150.0f}};
    struct Case {
        bool colour, form, followForm;
    };
    for (const auto [colour, form, followForm] :
         {Case{false, false, false}, Case{true, false, false}, Case{false, true, true}, Case{true, true, false}}) {
        SCOPED_TRACE(std::string(colour ? "colour" : "grey") + (form ? (followForm ? ", follow form" : ", straight") : ""));
        PrintPara para;
        para.formHatching = form;
        para.followForm = followForm;
        para.dpi = 100;
        para.outline = 80;
        para.colour = colour;
        para.transparent = colour;
        // More rows than the 299 of the print, so this reference is drawn as a single band.
        para.bandRows = 10000;
        const cv::Mat whole = draw(photo, outline, para, choices, cv::Size(451, 299), kept);
        // None but 1 divides 299: 17 leaves a last band of 10 rows and 64 one of 43, so short last
        // bands are covered too.
        for (const int rows : {1, 17, 64}) {
            para.bandRows = rows;
            // Of the 451 x 299 x 4 channel values, about 539 may differ.
            EXPECT_LE(differingShare(draw(photo, outline, para, choices, cv::Size(451, 299), kept), whole), 0.001)
                << rows << " rows a band";
        }
    }
}

// The order of the random draws is part of what is checked: eight for the levels, then one for the
// frame. A draw added or moved would change the drawing that a given seed gives.
TEST(PrintDrawing, SameSeedSameChoicesAndRandomFrameDrawnLast)
{
    srandom(42);
    const PrintChoices a = choosePrintTextures(kRandomPrintFrame);
    // Seeding again replays the sequence that choosePrintTextures just used.
    srandom(42);
    std::vector<long> draws(9);
    for (long& d : draws)
        d = random();
    for (int level = 0; level < 8; ++level)
        EXPECT_EQ(a.variant[level], draws[static_cast<size_t>(level)] % 4);
    // A random frame lies in 0 to 7. A frame asked for by number is kept as it is, even 8, which
    // the random choice cannot give.
    EXPECT_EQ(a.frameMask, draws[8] % 8);
    EXPECT_EQ(choosePrintTextures(kNoPrintFrame).frameMask, kNoPrintFrame);
    EXPECT_EQ(choosePrintTextures(8).frameMask, 8);
}

TEST(PrintDrawing, ReportsEachBandAndStopsWhenCancelled)
{
    setenv("STRAKEL_RESOURCES", kResources.c_str(), 1);
    const cv::Mat photo = testPhoto(64, 48);
    PrintPara para;
    para.dpi = 72;
    // The 100 rows of the output make four bands of 25, and the callback gets the rows finished so
    // far, not those of the last band.
    para.bandRows = 25;
    const PrintChoices choices{{0, 0, 0, 0, 0, 0, 0, 0}, kNoPrintFrame};
    cv::Mat output(100, 130, CV_8UC4);
    std::vector<int> done;
    std::atomic<bool> cancel{false};
    EXPECT_TRUE(drawForPrint(photo, {}, {}, para, choices, output, &cancel, [&](int rows, int total) {
        EXPECT_EQ(total, 100);
        done.push_back(rows);
    }));
    EXPECT_EQ(done, (std::vector<int>{25, 50, 75, 100}));

    done.clear();
    EXPECT_FALSE(drawForPrint(photo, {}, {}, para, choices, output, &cancel, [&](int rows, int) {
        done.push_back(rows);
        // The flag is set from inside the callback after the second band. It must be seen before
        // the third is drawn, so no report of 75 follows and the call returns false.
        cancel = rows >= 50;
    }));
    EXPECT_EQ(done, (std::vector<int>{25, 50}));
}

// Each call breaks one argument and keeps the others valid, so that the exception can be traced to
// that argument.
TEST(PrintDrawing, RefusesBrokenArguments)
{
    const cv::Mat photo(10, 10, CV_8UC4, cv::Scalar::all(128));
    const PrintChoices fine{{0, 0, 0, 0, 0, 0, 0, 0}, kNoPrintFrame};
    PrintChoices badVariant = fine;
    // Variants run from 0 to 3, so 4 is the first one out of range.
    badVariant.variant[3] = 4;
    PrintPara badDpi;
    badDpi.dpi = 50;
    PrintPara badOutline;
    badOutline.outline = 101;
    cv::Mat output(10, 10, CV_8UC4), grey(10, 10, CV_8UC1);
    EXPECT_THROW(drawForPrint(cv::Mat(10, 10, CV_8UC3), {}, {}, {}, fine, output), cv::Exception);
    EXPECT_THROW(drawForPrint(photo, cv::Mat(5, 5, CV_8UC3), {}, {}, fine, output), cv::Exception);
    EXPECT_THROW(drawForPrint(photo, {}, {}, {}, fine, grey), cv::Exception);
    EXPECT_THROW(drawForPrint(photo, {}, {}, {}, badVariant, output), cv::Exception);
    EXPECT_THROW(drawForPrint(photo, {}, {}, badDpi, fine, output), cv::Exception);
    EXPECT_THROW(drawForPrint(photo, {}, {}, badOutline, fine, output), cv::Exception);
}

TEST(PrintDrawing, MissingTextureFailsWithoutThrowing)
{
    const std::string empty = testing::TempDir() + "/no-resources";
    setenv("STRAKEL_RESOURCES", empty.c_str(), 1);
    // Textures decoded by earlier tests would otherwise still be found in the cache, and the draw
    // would succeed without the files.
    clearDecodedResourceFiles();
    const cv::Mat photo(10, 10, CV_8UC4, cv::Scalar::all(128));
    cv::Mat output(10, 10, CV_8UC4);
    EXPECT_FALSE(drawForPrint(photo, {}, {}, {}, {{0, 0, 0, 0, 0, 0, 0, 0}, kNoPrintFrame}, output));
    // The variable belongs to the whole process, so it is set back for the tests that follow.
    setenv("STRAKEL_RESOURCES", kResources.c_str(), 1);
}

TEST(PrintDrawing, TheScreensStrokesFollowTheFormOnPaperToo)
{
    // Straight strokes and strokes that follow the form are different
    // drawings of the same tone; the straight hatching without the form
    // render keeps its bytes whatever followForm says.
    setenv("STRAKEL_RESOURCES", kResources.c_str(), 1);
    const cv::Mat photo = testPhoto(300, 200);
    const PrintChoices choices{{0, 1, 2, 3, 0, 1, 2, 3}, kNoPrintFrame};
    PrintPara para;
    para.dpi = 100;
    const cv::Size size(451, 299);
    const cv::Mat classic = draw(photo, cv::Mat(), para, choices, size);
    para.followForm = false;
    EXPECT_EQ(cv::norm(draw(photo, cv::Mat(), para, choices, size), classic, cv::NORM_INF), 0.0);
    para.formHatching = true;
    const cv::Mat straight = draw(photo, cv::Mat(), para, choices, size);
    para.followForm = true;
    const cv::Mat form = draw(photo, cv::Mat(), para, choices, size);
    // With alpha equal in both, 0.3 of all values means that two fifths of the colour values
    // differ.
    EXPECT_GT(differingShare(straight, form), 0.3);
    EXPECT_GT(differingShare(straight, classic), 0.3);
    // The same tone on the whole, by the three.
    EXPECT_NEAR(cv::mean(straight)[0], cv::mean(classic)[0], 8.0);
    EXPECT_NEAR(cv::mean(form)[0], cv::mean(straight)[0], 4.0);
}

TEST(PrintDrawing, LightGrainKeepsItsToneOnPaperAsOnTheScreen)
{
    // Two photos of one light grey, one flat and one with a fine grain: the
    // print draws each at the mean the screen's drawing has, the flat one
    // mostly paper and the grained one well darker, near its own tone.
    setenv("STRAKEL_RESOURCES", kResources.c_str(), 1);
    const cv::Size photoSize(256, 192);
    cv::Mat noise(photoSize, CV_32F);
    cv::RNG(11).fill(noise, cv::RNG::NORMAL, 0.0, 1.0);
    cv::GaussianBlur(noise, noise, {0, 0}, 1.0);
    cv::Mat grainGrey;
    // Noise of -1 becomes 192 and 0 becomes 212. The blur has cut the noise's spread to about
    // 0.28, so the grain strays some 6 levels around the flat photo's grey and hardly ever reaches
    // white.
    noise.convertTo(grainGrey, CV_8U, 20.0, 212.0);
    cv::Mat grain, flat(photoSize, CV_8UC4, cv::Scalar(212, 212, 212, 255));
    cv::cvtColor(grainGrey, grain, cv::COLOR_GRAY2RGBA);

    // The same variants as in the print's choices below, so that screen and print are hatched with
    // the same textures and only the renderers differ.
    const int variant[8] = {0, 1, 2, 3, 0, 1, 2, 3};
    cv::Mat textures[8];
    ASSERT_TRUE(formHatchingTextures(variant, textures));
    const cv::Mat* tex[8];
    for (int level = 0; level < 8; ++level)
        tex[level] = &textures[level];
    // Draws as the screen does: tone and flatness are taken from the photo before the hatching
    // reads them, while the direction field is filled without looking at the photo.
    auto screenMean = [&](const cv::Mat& photo) {
        cv::Mat tone(photo.size(), CV_8UC4), flatness(photo.size(), CV_8UC1), field(photo.size(), CV_8UC1);
        drawingTone(photo, tone);
        paperFlatness(photo, flatness);
        uniformDirectionField(field);
        FormHatchingPara form;
        form.texelsPerPixel = screenTexelsPerPixel(photo.size());
        cv::Mat out(photo.size(), CV_8UC4), grey;
        drawFormHatching(tex, *formHatchingTables(tex), tone, field, cv::Mat(), flatness, form, out);
        cv::cvtColor(out, grey, cv::COLOR_RGBA2GRAY);
        return cv::mean(grey)[0];
    };
    const PrintChoices choices{{0, 1, 2, 3, 0, 1, 2, 3}, kNoPrintFrame};
    PrintPara para;
    para.dpi = 100;
    para.formHatching = true;
    auto printMean = [&](const cv::Mat& photo) {
        cv::Mat grey;
        // 400 x 300 has the 4:3 shape of the 256 x 192 photo, so the photo is enlarged without
        // being stretched.
        cv::cvtColor(draw(photo, cv::Mat(), para, choices, {400, 300}), grey, cv::COLOR_RGBA2GRAY);
        return cv::mean(grey)[0];
    };
    const double flatScreen = screenMean(flat), grainScreen = screenMean(grain);
    // These two bounds pin down the screen's own means first. Without them the print could match a
    // screen drawing that had lost the difference between flat and grained.
    EXPECT_GT(flatScreen, 235.0);
    EXPECT_LT(grainScreen, flatScreen - 15.0);
    EXPECT_NEAR(printMean(flat), flatScreen, 3.0);
    EXPECT_NEAR(printMean(grain), grainScreen, 4.0);
}
