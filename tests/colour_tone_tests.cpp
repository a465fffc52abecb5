/*
 * Checks how a colour-dependent offset separates neighbouring colours that share a grey in the
 * drawing tone. Synthetic photos in R,G,B order go through colourToneOffset into a signed 16-bit
 * raster, which addToneOffset then adds to the result of drawingTone. The helpers reduce that
 * result to a step and a contour at the middle column, so the tests can compare the tone with and
 * without the offset. Destination matrices are allocated before each call, because a wrong type or
 * size is answered with cv::Exception. Colours without contrast in hue must come through with an
 * offset of exactly zero.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

#include "Source/ColourTone.h"
#include "Source/HatchingTone.h"

using namespace strakel;

namespace {

// Two colours side by side, R,G,B; the boundary at the middle column.
cv::Mat patches(cv::Vec3b left, cv::Vec3b right, int cols = 192, int rows = 96)
{
    cv::Mat photo(rows, cols, CV_8UC3, cv::Scalar(left[0], left[1], left[2]));
    photo.colRange(cols / 2, cols).setTo(cv::Scalar(right[0], right[1], right[2]));
    return photo;
}

// Weighted sum of the channels rounded to the nearest integer. For {200, 40, 40} it is 59.8 +
// 23.48 + 4.56 = 87.84, so 88, the same as the grey {88, 88, 88}.
int luma(cv::Vec3b c) { return static_cast<int>(std::lround(0.299 * c[0] + 0.587 * c[1] + 0.114 * c[2])); }

// The offset is signed because a tone may be raised or lowered; its matrix must already have the
// photo's size and type CV_16SC1 when the call is made.
cv::Mat offsetOf(const cv::Mat& photo)
{
    cv::Mat offset(photo.size(), CV_16SC1);
    colourToneOffset(photo, offset);
    return offset;
}

cv::Mat drawingToneOf(const cv::Mat& photo, bool separated)
{
    cv::Mat tone(photo.size(), photo.type());
    drawingTone(photo, tone);
    if (separated)
        addToneOffset(tone, offsetOf(photo));
    cv::Mat grey;
    cv::extractChannel(tone, grey, 0);
    return grey;
}

// How far the tone departs from the photo's grey within a few pixels of the
// middle: a step across the boundary, or a contour on it.
struct Across {
    // Negative when the left side is lighter, which is the side the cases put the lighter-looking
    // colour on.
    double step = 0;    // the right strip's mean less the left one's
    double contour = 0; // the boundary's own columns against the strips' mean
};

// With 192 columns the middle is 96: the left strip covers columns 86 to 93, the boundary 95 and
// 96, the right strip 98 to 105. Sixteen rows are left out at the top and at the bottom, so the
// image must have more than 32 rows.
Across across(const cv::Mat& grey)
{
    const int mid = grey.cols / 2, top = 16, rows = grey.rows - 32;
    const double left = cv::mean(grey(cv::Rect(mid - 10, top, 8, rows)))[0];
    const double right = cv::mean(grey(cv::Rect(mid + 2, top, 8, rows)))[0];
    const double on = cv::mean(grey(cv::Rect(mid - 1, top, 2, rows)))[0];
    return {right - left, on - 0.5 * (left + right)};
}

} // namespace

TEST(ColourTone, ColoursOfOneGreyAreSeparatedWhereTheLumaAloneMergesThem)
{
    struct Case {
        const char* what;
        cv::Vec3b left, right;
    };
    // Neighbours within a few grey levels of each other; the left one looks lighter.
    const std::vector<Case> cases = {
        {"red bowl, grey shadow", {200, 40, 40}, {88, 88, 88}},
        {"blue peg, green leaves", {70, 90, 220}, {60, 130, 50}},
        {"red tank, dark green seat", {190, 50, 40}, {50, 120, 40}},
        {"lime, cabbage", {150, 200, 40}, {110, 190, 160}},
        {"orange, grey", {240, 130, 30}, {150, 150, 150}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both checks guard the table: a pair must nearly share its luma, and the left colour must
        // have the larger excess, or the signs expected below would mean nothing.
        ASSERT_LE(std::abs(luma(c.left) - luma(c.right)), 4);
        ASSERT_GT(apparentLightnessExcess(c.left[0], c.left[1], c.left[2]),
                  apparentLightnessExcess(c.right[0], c.right[1], c.right[2]));
        const cv::Mat photo = patches(c.left, c.right);
        const Across before = across(drawingToneOf(photo, false));
        // The margin below takes the better of two outcomes. A step going from 0 to -12 counts as
        // 12, and a boundary 12 levels darker than the strips' mean counts as 12 too; either one
        // passes the limit of 10.
        const Across after = across(drawingToneOf(photo, true));
        // Merged before: the two strips and the boundary within a few levels.
        EXPECT_LE(std::abs(before.step), 6.0);
        EXPECT_LE(std::abs(before.contour), 2.0);
        // Apart after: the lighter-looking side lighter, or a dark contour, by a clear margin.
        EXPECT_GE(std::max(-after.step - (-before.step), -after.contour), 10.0)
            << "step " << after.step << ", contour " << after.contour;
        EXPECT_LE(after.step, before.step) << "the lighter-looking side never drawn darker";
    }
}

TEST(ColourTone, TheLighterLookingAreaIsLiftedAlongItsBoundaryAndKeepsItsGreyInside)
{
    // A saturated red disc on a grey of its luma: lighter than the grey
    // near the rim, the photo's grey at its centre and far outside it.
    cv::Mat photo(200, 200, CV_8UC3, cv::Scalar(88, 88, 88));
    cv::circle(photo, {100, 100}, 70, cv::Scalar(200, 40, 40), cv::FILLED);
    const cv::Mat offset = offsetOf(photo);
    // The rim crosses this row at column 170. Columns 160 to 167 lie just inside it, and columns
    // 176 to 183, read next, just outside.
    const double rimInside = cv::mean(offset(cv::Rect(100 + 60, 95, 8, 10)))[0];
    const double rimOutside = cv::mean(offset(cv::Rect(100 + 76, 95, 8, 10)))[0];
    EXPECT_GT(rimInside, 6.0);
    EXPECT_LT(rimOutside, -4.0);
    EXPECT_NEAR(cv::mean(offset(cv::Rect(95, 95, 10, 10)))[0], 0.0, 1.0);
    EXPECT_NEAR(cv::mean(offset(cv::Rect(0, 0, 8, 8)))[0], 0.0, 1.0);
    double lowest = 0, highest = 0;
    cv::minMaxLoc(offset, &lowest, &highest);
    EXPECT_GE(lowest, -kMaxColourOffset);
    EXPECT_LE(highest, kMaxColourOffset);
}

TEST(ColourTone, FlatColoursGreyPhotosAndGreyEdgesKeepTheirTone)
{
    cv::Mat ramp(120, 256, CV_8UC3);
    for (int c = 0; c < ramp.cols; ++c)
        ramp.col(c).setTo(cv::Scalar::all(c));
    cv::Mat noise(120, 160, CV_8UC1);
    cv::randu(noise, 0, 256);
    cv::Mat noisy;
    // The conversion copies one grey into all three channels, so the noise has strong edges but no
    // colour.
    cv::cvtColor(noise, noisy, cv::COLOR_GRAY2RGB);
    struct Case {
        const char* what;
        cv::Mat photo;
    };
    const std::vector<Case> cases = {
        {"flat red", cv::Mat(90, 140, CV_8UC3, cv::Scalar(220, 20, 30))},
        {"flat blue", cv::Mat(90, 140, CV_8UC3, cv::Scalar(20, 40, 230))},
        {"flat olive, with alpha", cv::Mat(90, 140, CV_8UC4, cv::Scalar(120, 130, 20, 255))},
        {"grey ramp", ramp},
        {"black against white", patches({0, 0, 0}, {255, 255, 255})},
        {"grey noise", noisy},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const cv::Mat offset = offsetOf(c.photo);
        // Exactly zero is required, not nearly zero: one stray level would change the bytes
        // compared below.
        EXPECT_EQ(cv::countNonZero(offset), 0);
        cv::Mat tone(c.photo.size(), c.photo.type()), separated(c.photo.size(), c.photo.type());
        drawingTone(c.photo, tone);
        // addToneOffset writes into its argument, so the untouched tone has to be kept in a matrix
        // of its own.
        tone.copyTo(separated);
        addToneOffset(separated, offset);
        EXPECT_EQ(cv::norm(tone, separated, cv::NORM_INF), 0.0) << "the drawing tone keeps its bytes";
    }
}

TEST(ColourTone, ApparentLightnessExcessFollowsHueAndChroma)
{
    EXPECT_DOUBLE_EQ(apparentLightnessExcess(128, 128, 128), 0.0);
    EXPECT_DOUBLE_EQ(apparentLightnessExcess(255, 255, 255), 0.0);
    const double blue = apparentLightnessExcess(0, 0, 255), red = apparentLightnessExcess(255, 0, 0),
                 yellow = apparentLightnessExcess(255, 255, 0);
    EXPECT_GT(blue, red);
    EXPECT_GT(red, yellow);
    EXPECT_GT(yellow, 0.0);
    EXPECT_GT(red, apparentLightnessExcess(180, 100, 100)) << "more chroma, more excess";
}

TEST(ColourTone, ALargePhotoGetsTheTunedSizesOffsetEnlarged)
{
    const cv::Mat small = patches({200, 40, 40}, {88, 88, 88}, 512, 256);
    cv::Mat large;
    // Nearest-neighbour enlargement to 2048 x 1024 repeats pixels, so no blended colours appear at
    // the boundary and both sizes show the same picture.
    cv::resize(small, large, {}, 4, 4, cv::INTER_NEAREST);
    const cv::Mat smallOffset = offsetOf(small);
    cv::Mat largeOffset = offsetOf(large), reduced;
    // Area averaging turns each 4 x 4 block into one value, which brings the large offset back to
    // the small grid for a pixel by pixel comparison.
    cv::resize(largeOffset, reduced, small.size(), 0, 0, cv::INTER_AREA);
    cv::Mat difference;
    cv::absdiff(reduced, smallOffset, difference);
    EXPECT_LE(cv::mean(difference)[0], 0.5);
    // Into a buffer of another size: the photo stretched over it.
    cv::Mat halved(small.rows / 2, small.cols / 2, CV_16SC1);
    // The destination is 256 x 128 for a photo of 512 x 256. A lowest value below -4 shows that
    // the darkened grey side arrived there.
    colourToneOffset(small, halved);
    double lowest = 0;
    cv::minMaxLoc(halved, &lowest);
    EXPECT_LT(lowest, -4.0);
}

TEST(ColourTone, RejectsWrongTypesAndSizes)
{
    const cv::Mat photo = patches({200, 40, 40}, {88, 88, 88});
    cv::Mat offset(photo.size(), CV_16SC1), wrongType(photo.size(), CV_8UC1), empty;
    EXPECT_THROW(colourToneOffset(cv::Mat(10, 10, CV_8UC1), offset), cv::Exception);
    EXPECT_THROW(colourToneOffset(cv::Mat(), offset), cv::Exception);
    EXPECT_THROW(colourToneOffsetUnreduced(cv::Mat(), offset), cv::Exception);
    EXPECT_THROW(colourToneOffset(photo, wrongType), cv::Exception);
    EXPECT_THROW(colourToneOffset(photo, empty), cv::Exception);
    cv::Mat tone = photo.clone(), smaller(10, 10, CV_16SC1);
    // The tone is 192 x 96 and the offset 10 x 10; here the sizes have to agree, unlike in
    // colourToneOffset, which accepts a buffer of another size.
    EXPECT_THROW(addToneOffset(tone, smaller), cv::Exception);
    EXPECT_THROW(apparentLightnessExcess(256, 0, 0), cv::Exception);
}
