// The fidelity measures of strakel-quality: what counts as the same tone and
// as the same contour.

#include <gtest/gtest.h>

#include <opencv2/imgproc.hpp>

#include "quality/ColourSeparation.h"
#include "quality/QualityMetrics.h"

using namespace strakel::quality;

namespace {

// A light photo with a dark disc whose centre is shifted by dx pixels.
cv::Mat disc(int dx, int grey = 40)
{
    cv::Mat image(120, 160, CV_8UC3, cv::Scalar::all(220));
    cv::circle(image, {80 + dx, 60}, 35, cv::Scalar::all(grey), cv::FILLED, cv::LINE_AA);
    cv::rectangle(image, {10, 10}, {40, 30}, cv::Scalar(30, 90, 160), cv::FILLED);
    return image;
}

} // namespace

TEST(QualityMetrics, ContoursCountWithinThreePixels)
{
    struct Case {
        int dx;
        bool same;
    };
    for (const Case c : {Case{0, true}, Case{2, true}, Case{8, false}}) {
        const ContourFidelity contour = contourFidelity(disc(0), disc(c.dx));
        if (c.same)
            EXPECT_GT(contour.f1, 0.95) << "shift " << c.dx;
        else
            EXPECT_LT(contour.f1, 0.75) << "shift " << c.dx;
        EXPECT_NEAR(contour.f1, 2 * contour.precision * contour.recall / (contour.precision + contour.recall), 1e-9);
    }
}

TEST(QualityMetrics, ToneFollowsTheGreyLevelsAndCompositesAlphaOverWhite)
{
    const cv::Mat photo = disc(0);
    const ToneFidelity same = toneFidelity(photo, photo);
    EXPECT_NEAR(same.r, 1.0, 1e-9);
    EXPECT_NEAR(same.mae, 0.0, 1e-9);

    // Brighter by 20 everywhere: perfectly correlated, 20 levels off.
    const ToneFidelity lighter = toneFidelity(photo, photo + cv::Scalar::all(20));
    EXPECT_NEAR(lighter.r, 1.0, 1e-6);
    EXPECT_NEAR(lighter.mae, 20.0, 0.5);

    // Fully transparent is white paper; the photo may be larger than the drawing.
    cv::Mat clear(60, 80, CV_8UC4, cv::Scalar(0, 0, 0, 0));
    EXPECT_NEAR(toneFidelity(cv::Mat(120, 160, CV_8UC3, cv::Scalar::all(255)), clear).mae, 0.0, 1e-9);
}

TEST(QualityMetrics, DarkStructureLooksOnlyWhereThePhotoIsDarkAndBlackLevelIsTheSecondPercentile)
{
    // Dark on the left (a ramp 10..80), light on the right.
    cv::Mat photo(100, 200, CV_8UC3, cv::Scalar::all(220));
    for (int c = 0; c < 100; ++c)
        photo.col(c).setTo(cv::Scalar::all(10 + c * 70 / 100));
    const DarkStructure same = darkStructure(photo, photo);
    EXPECT_NEAR(same.r, 1.0, 1e-6);
    EXPECT_GE(same.pixels, 90 * 100);
    EXPECT_LE(same.pixels, 110 * 100);

    // The darks drawn the wrong way round: the lights, though alike, do not count.
    cv::Mat reversed = photo.clone();
    for (int c = 0; c < 100; ++c)
        reversed.col(c).setTo(cv::Scalar::all(80 - c * 70 / 100));
    EXPECT_LT(darkStructure(photo, reversed).r, -0.5);

    // The darkest 2 %: the photo's ramp's first columns; a drawing with 3 % of pixels at 5.
    cv::Mat drawing(100, 200, CV_8UC3, cv::Scalar::all(200));
    drawing.rowRange(0, 3).setTo(cv::Scalar::all(5));
    const BlackLevel black = blackLevel(photo, drawing);
    EXPECT_EQ(black.drawing, 5);
    EXPECT_NEAR(black.photo, 11, 1.5);
    EXPECT_EQ(darkStructure(cv::Mat(50, 50, CV_8UC3, cv::Scalar::all(200)), drawing).pixels, 0);
}

TEST(QualityMetrics, ColourSeparationLooksAtColourEdgesWithoutAGreyEdge)
{
    // B,G,R: a red disc on the grey of its luma.
    cv::Mat photo(160, 240, CV_8UC3, cv::Scalar(88, 88, 88));
    cv::circle(photo, {120, 80}, 50, cv::Scalar(40, 40, 200), cv::FILLED);
    cv::Mat merged;
    cv::cvtColor(photo, merged, cv::COLOR_BGR2GRAY);
    cv::Mat stepped = merged.clone(), contoured = merged.clone();
    cv::circle(stepped, {120, 80}, 50, cv::Scalar(130), cv::FILLED);
    cv::circle(contoured, {120, 80}, 50, cv::Scalar(20), 3);

    const ColourSeparation none = colourSeparation(photo, merged);
    EXPECT_GE(none.pixels, kMinColourEdgePixels);
    EXPECT_LT(none.photo, 2.0);
    EXPECT_LT(none.drawing, 2.0);
    EXPECT_GT(colourSeparation(photo, stepped).drawing, 20.0);
    EXPECT_GT(colourSeparation(photo, contoured).drawing, 10.0);

    // A grey edge is no colour edge, nor is a colour edge the grey draws.
    cv::Mat grey(160, 240, CV_8UC3, cv::Scalar(60, 60, 60));
    cv::circle(grey, {120, 80}, 50, cv::Scalar(200, 200, 200), cv::FILLED);
    EXPECT_EQ(colourSeparation(grey, grey).pixels, 0);
    cv::Mat lighter(160, 240, CV_8UC3, cv::Scalar(30, 30, 30));
    cv::circle(lighter, {120, 80}, 50, cv::Scalar(40, 40, 250), cv::FILLED);
    EXPECT_EQ(colourSeparation(lighter, lighter).pixels, 0);
}
