// Strokes that follow the form: the direction field follows the photo's
// structure and stays calm without it; the render keeps the tone with
// strokes rather than speckle, leaves light tones paper, and turns its
// strokes with the field without seams.

#include <cmath>

#include <gtest/gtest.h>

#include <opencv2/imgproc.hpp>

#include "Source/DirectionField.h"
#include "Source/FormHatching.h"
#include "Source/HatchingTone.h"
#include "Source/Strakel.h"
#include "quality/QualityMetrics.h"

using namespace strakel;

namespace {

// Soft stripes whose isophotes run at `degrees` (y down), R,G,B.
cv::Mat stripes(double degrees, cv::Size size = {256, 256}, double period = 40.0)
{
    cv::Mat image(size, CV_8UC3);
    const double a = degrees * CV_PI / 180.0;
    for (int r = 0; r < size.height; ++r) {
        for (int c = 0; c < size.width; ++c) {
            const double across = -std::sin(a) * c + std::cos(a) * r;
            image.at<cv::Vec3b>(r, c) =
                cv::Vec3b::all(cv::saturate_cast<uchar>(128 + 80 * std::sin(2 * CV_PI * across / period)));
        }
    }
    return image;
}

double fieldDegrees(uint8_t v) { return v * kFieldDegreesPerStep; }

// The smallest difference of two stroke directions, 0..90 degrees.
double directionGap(double a, double b)
{
    const double d = std::fmod(std::fabs(a - b), 180.0);
    return std::min(d, 180.0 - d);
}

struct Textures {
    cv::Mat owned[8];
    const cv::Mat* view[8];
    Textures()
    {
        const int variant[8] = {0, 1, 2, 3, 0, 1, 2, 3};
        EXPECT_TRUE(formHatchingTextures(variant, owned));
        for (int level = 0; level < 8; ++level)
            view[level] = &owned[level];
    }
};

cv::Mat drawn(const Textures& t, const cv::Mat& tone, const cv::Mat& field, FormHatchingPara para = {})
{
    cv::Mat out(tone.size(), CV_8UC4);
    drawFormHatching(t.view, tone, field, cv::Mat(), para, out);
    return out;
}

cv::Mat uniform(cv::Size size, double degrees = kCalmStrokeDegrees)
{
    cv::Mat field(size, CV_8UC1);
    uniformDirectionField(field, degrees);
    return field;
}

cv::Mat greyOf(const cv::Mat& rgba)
{
    cv::Mat grey;
    cv::cvtColor(rgba, grey, cv::COLOR_RGBA2GRAY);
    return grey;
}

} // namespace

TEST(DirectionField, FollowsTheIsophotesAndIsCalmWithoutStructure)
{
    for (const double degrees : {0.0, 30.0, 90.0, 135.0, 178.0}) {
        const cv::Mat photo = stripes(degrees);
        cv::Mat field(photo.size(), CV_8UC1);
        directionField(photo, field);
        const cv::Rect inner(64, 64, 128, 128);
        double worst = 0;
        for (int r = inner.y; r < inner.br().y; ++r)
            for (int c = inner.x; c < inner.br().x; ++c)
                worst = std::max(worst, directionGap(fieldDegrees(field.at<uint8_t>(r, c)), degrees));
        EXPECT_LT(worst, 5.0) << degrees << " degrees";
    }
    // A flat photo, and one with only faint noise, take the calm direction
    // everywhere (a sky keeps one gentle direction, no swirls).
    cv::Mat flat(200, 300, CV_8UC3, cv::Scalar::all(180)), noisy = flat.clone();
    cv::randn(noisy, cv::Scalar::all(180), cv::Scalar::all(1.5));
    for (const cv::Mat& photo : {flat, noisy}) {
        cv::Mat field(photo.size(), CV_8UC1);
        directionField(photo, field);
        double worst = 0;
        for (auto it = field.begin<uint8_t>(); it != field.end<uint8_t>(); ++it)
            worst = std::max(worst, directionGap(fieldDegrees(*it), kCalmStrokeDegrees));
        EXPECT_LT(worst, 10.0);
    }
}

TEST(DirectionField, ASoftAreaKeepsItsOwnDirectionBesideAStrongEdge)
{
    // A hard vertical edge, and beside it a soft ramp (under 1 grey level a pixel,
    // as an out-of-focus background) whose isophotes run across the edge's:
    // from a little way off the ramp's own direction wins, instead of rings
    // of the edge's direction carried far into it.
    cv::Mat photo(256, 320, CV_8UC3);
    for (int r = 0; r < photo.rows; ++r)
        for (int c = 0; c < photo.cols; ++c)
            photo.at<cv::Vec3b>(r, c) = cv::Vec3b::all(c < 60 ? 20 : cv::saturate_cast<uchar>(250 - 0.9 * r));
    cv::Mat field(photo.size(), CV_8UC1);
    directionField(photo, field);
    for (const int distance : {50, 90, 150}) {
        int along = 0, rows = 0;
        for (int r = 40; r < 216; r += 4, ++rows)
            along += directionGap(fieldDegrees(field.at<uint8_t>(r, 60 + distance)), 0.0) < 20.0;
        EXPECT_GT(along, rows * 9 / 10) << distance << " pixels from the edge";
    }
}

TEST(DirectionField, AnOutOfFocusBackgroundIsCalmBesideASharpSubject)
{
    // Left, an out-of-focus background: soft blobs (discs blurred away) with
    // a little sensor noise; right, a sharp subject: hard-edged stripes at
    // 30 degrees. The background's strokes keep a steady direction instead
    // of curling round each blob, and the subject's follow its stripes.
    cv::Mat grey(256, 384, CV_32F, cv::Scalar(120));
    cv::RNG rng(5);
    for (int k = 0; k < 14; ++k)
        cv::circle(grey, {rng.uniform(0, 240), rng.uniform(0, 256)}, rng.uniform(12, 28),
                   cv::Scalar(rng.uniform(40, 200)), cv::FILLED);
    cv::GaussianBlur(grey, grey, {0, 0}, 10.0);
    const double a = 30.0 * CV_PI / 180.0;
    for (int r = 0; r < grey.rows; ++r)
        for (int c = 240; c < grey.cols; ++c) {
            const double across = -std::sin(a) * c + std::cos(a) * r;
            grey.at<float>(r, c) = std::fmod(across + 1000.0, 24.0) < 12.0 ? 60.0f : 190.0f;
        }
    cv::Mat noise(grey.size(), CV_32F);
    cv::randn(noise, 0.0, 0.8);
    grey += noise;
    cv::Mat grey8, photo;
    grey.convertTo(grey8, CV_8U);
    cv::cvtColor(grey8, photo, cv::COLOR_GRAY2RGB);
    cv::Mat field(photo.size(), CV_8UC1);
    directionField(photo, field);

    // How far the direction turns over 16 pixels, on average, in the background.
    double turn = 0;
    int n = 0;
    for (int r = 16; r < 224; r += 4)
        for (int c = 16; c < 180; c += 4, n += 2) {
            const double here = fieldDegrees(field.at<uint8_t>(r, c));
            turn += directionGap(here, fieldDegrees(field.at<uint8_t>(r, c + 16))) +
                    directionGap(here, fieldDegrees(field.at<uint8_t>(r + 16, c)));
        }
    EXPECT_LT(turn / n, 6.0); // following each blob, about 16
    int along = 0, points = 0;
    for (int r = 32; r < 224; r += 4)
        for (int c = 280; c < 352; c += 4, ++points)
            along += directionGap(fieldDegrees(field.at<uint8_t>(r, c)), 30.0) < 10.0;
    EXPECT_GT(along, points * 95 / 100);
}

TEST(DirectionField, ScalesWithThePhoto)
{
    // A larger drawing of the same photo gets the same field, enlarged.
    cv::Mat small(200, 300, CV_8UC3), large;
    cv::randu(small, cv::Scalar::all(0), cv::Scalar::all(256));
    cv::GaussianBlur(small, small, {0, 0}, 6.0);
    cv::resize(small, large, {1200, 800}, 0, 0, cv::INTER_LINEAR);
    cv::Mat fieldSmall(small.size(), CV_8UC1), fieldLarge(large.size(), CV_8UC1);
    directionField(small, fieldSmall);
    directionField(large, fieldLarge);
    int far = 0;
    for (int r = 20; r < 180; r += 4)
        for (int c = 20; c < 280; c += 4)
            far += directionGap(fieldDegrees(fieldSmall.at<uint8_t>(r, c)),
                                fieldDegrees(fieldLarge.at<uint8_t>(r * 4 + 2, c * 4 + 2)))
                   > 15.0;
    EXPECT_LT(far, 40 * 65 / 20); // under 5 % of the points
}

TEST(FormHatching, KeepsTheToneAndLeavesLightTonesPaper)
{
    // The lightest tones ease towards the paper, smoothly and in order.
    EXPECT_EQ(easedTowardsPaper(255), 255);
    EXPECT_EQ(easedTowardsPaper(180), 180);
    for (int d = 1; d < 256; ++d)
        EXPECT_GE(easedTowardsPaper(d), easedTowardsPaper(d - 1)) << d;
    const Textures t;
    const cv::Size size(256, 256);
    struct Case {
        int tone;
        double paperAtLeast; // share of pixels at 240 or above
    };
    for (const Case c : {Case{255, 1.0}, Case{250, 0.6}, Case{235, 0.35}, Case{210, 0.0}, Case{150, 0.0}, Case{90, 0.0},
                         Case{40, 0.0}}) {
        const cv::Mat grey = greyOf(drawn(t, cv::Mat(size, CV_8UC1, cv::Scalar(c.tone)), uniform(size, 20.0)));
        EXPECT_NEAR(cv::mean(grey)[0], drawnGreyFor(c.tone), c.tone > 200 ? 4.0 : 8.0) << "tone " << c.tone;
        EXPECT_GE(cv::countNonZero(grey >= 240) / double(grey.total()), c.paperAtLeast) << "tone " << c.tone;
    }
}

TEST(FormHatching, LightAreasWithAGrainKeepTheirToneAndFlatOnesStayPaper)
{
    // The photo's flatness: a sky with a little noise and a gradient is flat,
    // a fine grain is not, and a lone hard edge in a flat area leaves the
    // area flat beyond a narrow band along it.
    const cv::Size size(256, 256);
    cv::RNG rng(5);
    cv::Mat noise(size, CV_32F), sky(size, CV_8UC3), grain(size, CV_8UC3), edge(size, CV_8UC3, cv::Scalar::all(228));
    rng.fill(noise, cv::RNG::NORMAL, 0.0, 1.0);
    cv::Mat fine;
    cv::GaussianBlur(noise, fine, {0, 0}, 1.0);
    for (int r = 0; r < size.height; ++r) {
        for (int c = 0; c < size.width; ++c) {
            sky.at<cv::Vec3b>(r, c) = cv::Vec3b::all(cv::saturate_cast<uchar>(215 + r * 0.08 + noise.at<float>(r, c)));
            grain.at<cv::Vec3b>(r, c) = cv::Vec3b::all(cv::saturate_cast<uchar>(212 + 20 * fine.at<float>(r, c)));
        }
    }
    cv::rectangle(edge, cv::Rect(120, 0, 16, 256), cv::Scalar::all(60), cv::FILLED);
    cv::Mat flat(size, CV_8UC1);
    paperFlatness(sky, flat);
    EXPECT_GE(cv::countNonZero(flat >= 250), 0.98 * flat.total()) << "sky";
    paperFlatness(grain, flat);
    EXPECT_GE(cv::countNonZero(flat <= 5), 0.98 * flat.total()) << "grain";
    paperFlatness(edge, flat);
    EXPECT_EQ(cv::countNonZero(flat(cv::Rect(0, 0, 112, 256)) < 250), 0) << "beside an edge";
    EXPECT_EQ(cv::countNonZero(flat(cv::Rect(144, 0, 112, 256)) < 250), 0) << "beside an edge";

    // Drawn: where the photo is flat the ease is whole (the same bytes as a
    // drawing without the flatness); where it has a grain the light tones
    // keep their own value within a few grey levels and keep strokes, while
    // its highlights still turn to paper as on a flat ground.
    const Textures t;
    const cv::Mat field = uniform(size, 20.0);
    const cv::Mat flatAll(size, CV_8UC1, cv::Scalar(255)), grained(size, CV_8UC1, cv::Scalar(0));
    const auto tables = formHatchingTables(t.view);
    struct Case {
        int tone;
        bool keepsItsTone; // false: a highlight, drawn as on a flat ground
    };
    for (const Case c : {Case{190, true}, Case{205, true}, Case{215, true}, Case{225, true}, Case{235, true},
                         Case{252, false}}) {
        const cv::Mat toneImage(size, CV_8UC1, cv::Scalar(c.tone));
        const cv::Mat plain = drawn(t, toneImage, field);
        cv::Mat asFlat(size, CV_8UC4), asGrain(size, CV_8UC4);
        drawFormHatching(t.view, *tables, toneImage, field, cv::Mat(), flatAll, {}, asFlat);
        drawFormHatching(t.view, *tables, toneImage, field, cv::Mat(), grained, {}, asGrain);
        EXPECT_EQ(cv::norm(plain, asFlat, cv::NORM_INF), 0.0) << "tone " << c.tone;
        const cv::Mat grey = greyOf(asGrain);
        const double mean = cv::mean(grey)[0], flatMean = cv::mean(greyOf(plain))[0];
        EXPECT_NEAR(mean, drawnGreyFor(c.tone, 0.0f, 0), 3.0) << "tone " << c.tone;
        if (c.keepsItsTone) {
            EXPECT_NEAR(mean, c.tone, 5.0) << "tone " << c.tone; // the whole ease sends 225 to about 250
            EXPECT_LT(mean, flatMean - (c.tone >= 205 ? 6.0 : -0.5)) << "tone " << c.tone;
            // strokes, not paper with a few dots
            EXPECT_LT(cv::countNonZero(grey >= 250) / double(grey.total()), 0.5) << "tone " << c.tone;
        } else {
            EXPECT_NEAR(mean, flatMean, 1.0) << "tone " << c.tone;
        }
    }
    // Between flat and grained the ease changes in order.
    for (int flatness = 1; flatness < 256; ++flatness)
        EXPECT_GE(drawnGreyFor(220, 0.0f, flatness), drawnGreyFor(220, 0.0f, flatness - 1)) << flatness;
    EXPECT_EQ(easedTowardsPaper(220, 255), easedTowardsPaper(220));
}

TEST(FormHatching, TheDeepestTonesKeepTheirOrderAndStrokesAtEveryBrightness)
{
    // Photo greys from black to 90, as the drawing tone has them, at the
    // brightness menu's darkest steps too: every step stays darker than the
    // next, at the mean drawnGreyFor gives, and each (the photo's black as
    // well) shows strokes both lighter and darker than its mean instead of
    // flat black.
    const Textures t;
    const cv::Size size(160, 160);
    const cv::Mat field = uniform(size, 20.0);
    const cv::Rect inner(8, 8, size.width - 16, size.height - 16);
    for (const float brightness : {0.0f, -0.3f, -0.6f}) {
        uint8_t curve[256];
        brightnessCurve(brightness, curve);
        FormHatchingPara para;
        para.adj_brightness = brightness;
        double previous = 0.0;
        for (const int photoGrey : {0, 30, 60, 90}) {
            const int tone = drawingToneFor(photoGrey, 0);
            cv::Mat grey = greyOf(drawn(t, cv::Mat(size, CV_8UC1, cv::Scalar(tone)), field, para))(inner), f, blurred;
            grey.convertTo(f, CV_32F);
            cv::GaussianBlur(f, blurred, {0, 0}, 3.0);
            const double mean = cv::mean(f)[0];
            const std::string what = "photo grey " + std::to_string(photoGrey) + ", brightness " +
                                     std::to_string(brightness);
            EXPECT_NEAR(mean, drawnGreyFor(curve[tone], brightness), 2.0) << what;
            EXPECT_GT(mean, previous + 1.5) << what;
            if (photoGrey == 0) { // a little above the darkest a pencil lays
                EXPECT_NEAR(mean, 18.0, 2.5) << what;
            }
            previous = mean;
            const double darker = cv::countNonZero(f < blurred - 3.0) / double(f.total());
            const double lighter = cv::countNonZero(f > blurred + 3.0) / double(f.total());
            EXPECT_GT(darker, 0.1) << what;
            EXPECT_GT(lighter, 0.1) << what;
        }
    }
}

TEST(FormHatching, StrokesRunAlongTheFieldAndReadAsStrokes)
{
    // Light, mid and dark tones drawn over the field of soft stripes: the
    // strokes run along the stripes at any angle, and are coherent marks, not
    // speckle; in the darks too, where one family stays on top of the
    // crossed ones instead of an even mottle.
    const Textures t;
    for (const double degrees : {0.0, 60.0, 120.0}) {
        const cv::Mat photo = stripes(degrees);
        cv::Mat field(photo.size(), CV_8UC1);
        directionField(photo, field);
        struct Case {
            int tone;
            double flow, coherence; // at least
        };
        for (const auto [tone, flow, coherence] : {Case{220, 0.6, 0.4}, Case{170, 0.45, 0.35}, Case{100, 0.45, 0.35}, Case{45, 0.45, 0.35}}) {
            cv::Mat bgr;
            cv::cvtColor(drawn(t, cv::Mat(photo.size(), CV_8UC1, cv::Scalar(tone)), field), bgr, cv::COLOR_RGBA2BGR);
            const quality::StrokeMeasures m = quality::strokeMeasures(photo, bgr);
            EXPECT_GT(m.flow, flow) << degrees << " degrees, tone " << tone;
            EXPECT_GT(m.coherence, coherence) << degrees << " degrees, tone " << tone;
        }
    }
}

TEST(FormHatching, AGradientStaysSmoothAcrossLevelsAndAngles)
{
    // A ramp from white to black across, and the field turning half a turn
    // down the picture (through the angles' wrap): column and row means
    // change gradually, with no band edge where strokes start and no seam.
    const Textures t;
    const cv::Size size(512, 256);
    cv::Mat tone(size, CV_8UC1), field(size, CV_8UC1);
    for (int r = 0; r < size.height; ++r)
        for (int c = 0; c < size.width; ++c) {
            tone.at<uint8_t>(r, c) = static_cast<uint8_t>(255 - c / 2);
            field.at<uint8_t>(r, c) = static_cast<uint8_t>(r);
        }
    cv::Mat grey = greyOf(drawn(t, tone, field)), columns, blurred;
    cv::reduce(grey, columns, 0, cv::REDUCE_AVG, CV_64F);
    cv::GaussianBlur(columns, blurred, {0, 0}, 3.0);
    for (int c = 8; c < size.width - 8; ++c) {
        EXPECT_NEAR(blurred.at<double>(0, c), drawnGreyFor(255 - c / 2), 9.0) << "column " << c;
        EXPECT_LT(std::fabs(blurred.at<double>(0, c + 1) - blurred.at<double>(0, c)), 2.0) << "column " << c;
    }
    // The strokes' contrast (each column's spread of greys) grows and fades
    // gradually too: no band edge where paper gives way to strokes.
    cv::Mat flat(size, CV_8UC1), spread(1, size.width, CV_64F);
    uniformDirectionField(flat);
    const cv::Mat straight = greyOf(drawn(t, tone, flat));
    for (int c = 0; c < size.width; ++c) {
        cv::Scalar mean, deviation;
        cv::meanStdDev(straight.col(c), mean, deviation);
        spread.at<double>(0, c) = deviation[0];
    }
    cv::GaussianBlur(spread, spread, {0, 0}, 4.0);
    double jump = 0;
    for (int c = 12; c < size.width - 12; ++c)
        jump = std::max(jump, std::fabs(spread.at<double>(0, c + 4) - spread.at<double>(0, c)));
    EXPECT_LT(jump, 4.0) << "the largest change of contrast over 4 columns";
    // Along a column of one tone, rows of every angle have the same mean.
    cv::Mat midTone(size, CV_8UC1, cv::Scalar(170)), rows;
    cv::reduce(greyOf(drawn(t, midTone, field)), rows, 1, cv::REDUCE_AVG, CV_64F);
    cv::GaussianBlur(rows, blurred, {0, 0}, 4.0);
    double low = 255, high = 0;
    for (int r = 8; r < size.height - 8; ++r)
        low = std::min(low, blurred.at<double>(r, 0)), high = std::max(high, blurred.at<double>(r, 0));
    EXPECT_LT(high - low, 8.0);
}

TEST(FormHatching, PaperScaleStrokesStayCrispAndKeepTheTone)
{
    // A print's strokes, enlarged twice and far from the origin (where a
    // level's two turned copies are unrelated and their blend is flat), over
    // a field through every angle: with the print's tables and the angles'
    // own contrast, the fine detail (the grey less its blur) is much stronger
    // than the screen's, and every tone keeps its mean.
    const Textures t;
    const cv::Size size(256, 256);
    cv::Mat field(size, CV_8UC1);
    for (int r = 0; r < size.height; ++r)
        field.row(r).setTo(r);
    const auto screenTables = formHatchingTables(t.view), printTables = formHatchingTables(t.view, 2.75);
    auto fine = [&](const cv::Mat& grey) {
        cv::Mat f, blurred;
        grey.convertTo(f, CV_32F);
        cv::GaussianBlur(f, blurred, {0, 0}, 3.0);
        cv::Scalar mean, deviation;
        cv::meanStdDev((f - blurred)(cv::Rect(8, 8, size.width - 16, size.height - 16)), mean, deviation);
        return deviation[0];
    };
    struct Case {
        int tone;
        double gainAtLeast; // the print's fine detail over the screen's
    };
    for (const Case c : {Case{30, 1.0}, Case{60, 2.0}, Case{100, 2.5}, Case{150, 2.5}, Case{200, 2.0}, Case{230, 1.0}}) {
        const cv::Mat tone(size, CV_8UC1, cv::Scalar(c.tone));
        FormHatchingPara para;
        para.texelsPerPixel = 0.5;
        para.origin = {3000, 2000};
        cv::Mat screen(size, CV_8UC4), print(size, CV_8UC4);
        drawFormHatching(t.view, *screenTables, tone, field, cv::Mat(), para, screen);
        para.fullAngleContrast = true;
        drawFormHatching(t.view, *printTables, tone, field, cv::Mat(), para, print);
        const cv::Mat a = greyOf(screen), b = greyOf(print);
        EXPECT_NEAR(cv::mean(b)[0], cv::mean(a)[0], 3.0) << "tone " << c.tone;
        EXPECT_GE(fine(b), c.gainAtLeast * fine(a)) << "tone " << c.tone;
    }
}

// Drawings larger than the photo draw their strokes as crisp as a print, in
// proportion to the enlargement; the screen size and slight enlargements
// keep the screen's tables.
TEST(FormHatching, EnlargedDrawingsTakeThePrintsContrastByTheirEnlargement)
{
    const struct Case {
        double texelsPerPixel, contrast;
    } cases[] = {{2.0, 1.0}, {1.0, 1.0}, {0.75, 1.0}, {0.6, 1.0 + 0.5 * (kPrintStrokeContrast - 1.0)},
                 {0.5, kPrintStrokeContrast}, {1.0 / 3.0, kPrintStrokeContrast}};
    for (const Case& c : cases) {
        EXPECT_NEAR(enlargedStrokeContrast(c.texelsPerPixel), c.contrast, 1e-9) << c.texelsPerPixel;
        EXPECT_EQ(enlargedAngleContrast(c.texelsPerPixel), c.contrast > 1.0) << c.texelsPerPixel;
    }
    // The window's size 10 of a photo of 1024 pixels or less is drawn at its own texture scale.
    EXPECT_EQ(enlargedStrokeContrast(screenTexelsPerPixel({1024, 768})), 1.0);
    EXPECT_EQ(enlargedStrokeContrast(screenTexelsPerPixel({3072, 2304})), kPrintStrokeContrast);
}

TEST(FormHatching, BrightnessActsOnTheToneAndBandsJoin)
{
    const Textures t;
    const cv::Size size(200, 160);
    cv::Mat tone(size, CV_8UC1), field(size, CV_8UC1);
    cv::randu(tone, 0, 256);
    cv::GaussianBlur(tone, tone, {0, 0}, 8.0);
    cv::randu(field, 0, 256);
    FormHatchingPara para;
    const double plain = cv::mean(greyOf(drawn(t, tone, field, para)))[0];
    para.adj_brightness = 0.4f;
    const cv::Mat lighter = drawn(t, tone, field, para);
    EXPECT_GT(cv::mean(greyOf(lighter))[0], plain + 10.0);
    // Drawn in two bands with their origins: the bytes of the whole.
    cv::Mat bands(size, CV_8UC4);
    for (const cv::Rect band : {cv::Rect(0, 0, 200, 70), cv::Rect(0, 70, 200, 90)}) {
        FormHatchingPara part = para;
        part.origin = band.tl();
        cv::Mat out = bands(band);
        drawFormHatching(t.view, tone(band), field(band), cv::Mat(), part, out);
    }
    EXPECT_EQ(cv::norm(bands, lighter, cv::NORM_INF), 0.0);
}

TEST(FormHatching, RefusesWhatItCannotDraw)
{
    const Textures t;
    const cv::Mat tone(10, 10, CV_8UC1, cv::Scalar(100)), field(10, 10, CV_8UC1, cv::Scalar(0));
    cv::Mat out(10, 10, CV_8UC4);
    EXPECT_THROW(drawFormHatching(t.view, tone, cv::Mat(10, 11, CV_8UC1), cv::Mat(), {}, out), cv::Exception);
    Textures odd;
    odd.owned[3] = cv::Mat(100, 100, CV_8UC1, cv::Scalar(200));
    EXPECT_THROW(drawFormHatching(odd.view, tone, field, cv::Mat(), {}, out), cv::Exception);
    FormHatchingPara bad;
    bad.texelsPerPixel = 0;
    EXPECT_THROW(drawFormHatching(t.view, tone, field, cv::Mat(), bad, out), cv::Exception);
    for (const double strokeContrast : {0.9, 3.1})
        EXPECT_THROW(formHatchingTables(t.view, strokeContrast), cv::Exception) << strokeContrast;
}

TEST(FormHatching, ReadsTheDrawingToneAsTheCacheJobKeepsIt)
{
    // The four-channel drawing tone draws as its grey alone where the photo
    // is opaque, and is held under the alpha (as the split tone is) where not.
    const Textures t;
    cv::Mat photo(64, 96, CV_8UC4, cv::Scalar(180, 160, 140, 255));
    photo(cv::Rect(48, 0, 48, 64)).setTo(cv::Scalar(60, 60, 60, 60)); // premultiplied white, translucent: the tone (64) above the alpha
    cv::Mat wanted(photo.size(), CV_8UC4), grey;
    drawingTone(photo, wanted);
    cv::extractChannel(wanted, grey, 0);
    const cv::Mat field = uniform(photo.size());
    const cv::Mat fromFour = drawn(t, wanted, field), fromOne = drawn(t, grey, field);
    const cv::Rect opaque(0, 0, 48, 64), translucent(48, 0, 48, 64);
    EXPECT_EQ(cv::norm(fromFour(opaque), fromOne(opaque), cv::NORM_INF), 0.0);
    const cv::Mat held = drawn(t, cv::Mat(photo.size(), CV_8UC1, cv::Scalar(60)), field);
    EXPECT_EQ(cv::norm(fromFour(translucent), held(translucent), cv::NORM_INF), 0.0);
}

TEST(FormHatching, KeepsItsBytesAcrossTonesAnglesScalesAndBands)
{
    // The render's pixels are part of what a saved settings file reproduces:
    // a faster inner loop must draw the same bytes. The figures are FNV-1a
    // hashes of the drawings; a deliberate change of the drawing's tones
    // (as the layered darks, their true blacks and their kept strokes were)
    // brings new ones.
    const Textures t;
    const cv::Size size(173, 131);
    cv::RNG rng(36);
    cv::Mat tone(size, CV_8UC1), field(size, CV_8UC1), smooth(size, CV_8UC1), outline(size, CV_8UC1);
    rng.fill(tone, cv::RNG::UNIFORM, 0, 256);
    cv::GaussianBlur(tone, smooth, {0, 0}, 6.0);
    cv::normalize(smooth, smooth, 0, 255, cv::NORM_MINMAX);
    tone(cv::Rect(0, 0, size.width, 40)) = smooth(cv::Rect(0, 0, size.width, 40)) * 1.0; // smooth and raw tones
    rng.fill(field, cv::RNG::UNIFORM, 0, 256);
    rng.fill(outline, cv::RNG::UNIFORM, 0, 256);
    cv::Mat tone4;
    cv::cvtColor(tone, tone4, cv::COLOR_GRAY2BGRA);
    cv::Mat alpha(size, CV_8UC1);
    rng.fill(alpha, cv::RNG::UNIFORM, 0, 256);
    cv::insertChannel(alpha, tone4, 3);
    cv::Mat flatness(size, CV_8UC1);
    rng.fill(flatness, cv::RNG::UNIFORM, 0, 256);
    struct Case {
        const cv::Mat* tone;
        const cv::Mat* outline;
        double texelsPerPixel;
        cv::Point origin;
        float brightness;
        int outlineStrength;
        uint64_t hash;
        const cv::Mat* flatness = nullptr; // none: the whole ease towards the paper
    };
    const cv::Mat none;
    const Case cases[] = {
        {&tone, &none, 1.0, {0, 0}, 0.0f, 0, 7066074954644547032ull},
        {&tone, &outline, 0.5, {0, 0}, 0.4f, 80, 315322534291679474ull},
        {&tone4, &none, 1.37, {3000, 1200}, -0.5f, 0, 12095519125144090548ull},
        {&smooth, &outline, 2.3, {17, 4099}, 1.2f, 100, 4880869422568427428ull},
        {&tone, &outline, 1.0, {40, 9}, 0.3f, 60, 4219682121700139539ull, &flatness},
    };
    for (const Case& c : cases) {
        FormHatchingPara para;
        para.texelsPerPixel = c.texelsPerPixel;
        para.origin = c.origin;
        para.adj_brightness = c.brightness;
        para.outline = c.outlineStrength;
        cv::Mat out(size, CV_8UC4);
        if (c.flatness)
            drawFormHatching(t.view, *formHatchingTables(t.view), *c.tone, field, *c.outline, *c.flatness, para, out);
        else
            drawFormHatching(t.view, *c.tone, field, *c.outline, para, out);
        uint64_t hash = 1469598103934665603ull;
        for (int r = 0; r < out.rows; ++r)
            for (const uint8_t* p = out.ptr<uint8_t>(r); p != out.ptr<uint8_t>(r) + out.cols * 4; ++p)
                hash = (hash ^ *p) * 1099511628211ull;
        EXPECT_EQ(hash, c.hash) << "texels per pixel " << c.texelsPerPixel << ", origin " << c.origin;
    }
}
