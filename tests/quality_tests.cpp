// The fidelity measures of strakel-quality: what counts as the same tone and
// as the same contour.

#include <cmath>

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

namespace {

// A photo of soft horizontal bands (oriented structure, no Canny edges).
cv::Mat softBands()
{
    cv::Mat image(200, 200, CV_8UC3);
    for (int r = 0; r < image.rows; ++r)
        image.row(r).setTo(cv::Scalar::all(128 + 30 * std::sin(2 * CV_PI * r / 64.0)));
    return image;
}

// Mid-grey strokes at angle degrees (0: along x), every 6 px, on white.
cv::Mat hatched(double degrees)
{
    cv::Mat image(200, 200, CV_8UC3, cv::Scalar::all(255));
    const double a = degrees * CV_PI / 180.0;
    const cv::Point2d along(std::cos(a), std::sin(a)), across(-std::sin(a), std::cos(a));
    for (int k = -60; k <= 60; ++k) {
        const cv::Point2d o = cv::Point2d(100, 100) + across * (6.0 * k);
        cv::line(image, o - along * 300.0, o + along * 300.0, cv::Scalar::all(60), 2, cv::LINE_AA);
    }
    return image;
}

} // namespace

TEST(QualityMetrics, StrokeMeasuresTellAlongAcrossAndSpeckle)
{
    const cv::Mat photo = softBands();
    cv::Mat speckle(200, 200, CV_8UC3);
    cv::randu(speckle, cv::Scalar::all(60), cv::Scalar::all(256));
    cv::Mat spreadOut = hatched(0);
    hatched(90)(cv::Rect(0, 100, 200, 100)).copyTo(spreadOut(cv::Rect(0, 100, 200, 100)));
    struct Case {
        const char* name;
        cv::Mat drawing;
        double flowLow, flowHigh, spreadLow, spreadHigh;
        bool coherent;
    };
    const Case cases[] = {
        {"along", hatched(0), 0.9, 1.0, 0.0, 0.05, true},
        {"across", hatched(90), -1.0, -0.9, 0.0, 0.05, true},
        {"diagonal", hatched(45), -0.2, 0.2, 0.0, 0.05, true},
        {"two directions", spreadOut, -0.2, 0.2, 0.8, 1.0, true},
    };
    for (const Case& c : cases) {
        const StrokeMeasures m = strokeMeasures(photo, c.drawing);
        EXPECT_GT(m.flowPixels, 10000) << c.name;
        EXPECT_GE(m.flow, c.flowLow) << c.name;
        EXPECT_LE(m.flow, c.flowHigh) << c.name;
        EXPECT_GE(m.spread, c.spreadLow) << c.name;
        EXPECT_LE(m.spread, c.spreadHigh) << c.name;
        EXPECT_GT(m.coherence, 0.6) << c.name;
    }
    EXPECT_LT(strokeMeasures(photo, speckle).coherence, 0.3);
}

TEST(QualityMetrics, PaperCountsWhiteWhereThePhotoIsLightAndLeavesOutEdgesAndPaper)
{
    // Left half light (paper expected), right half dark; the drawing leaves
    // the left half's top paper and hatches the rest.
    cv::Mat photo(200, 200, CV_8UC3, cv::Scalar::all(230));
    photo(cv::Rect(100, 0, 100, 200)).setTo(cv::Scalar::all(60));
    cv::Mat drawing = hatched(0);
    drawing(cv::Rect(0, 0, 100, 100)).setTo(cv::Scalar::all(255));
    const StrokeMeasures half = strokeMeasures(photo, drawing);
    const StrokeMeasures hatching = strokeMeasures(photo, hatched(0));
    // The hatching's own gaps count as paper; the dark half does not count at all.
    EXPECT_LT(hatching.paper, 0.7);
    EXPECT_NEAR(half.paper, (1.0 + hatching.paper) / 2, 0.05);
    // White everywhere: nothing is marked for the stroke measures.
    EXPECT_EQ(strokeMeasures(photo, cv::Mat(200, 200, CV_8UC3, cv::Scalar::all(255))).flowPixels, 0);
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
