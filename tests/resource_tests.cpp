// Checks the committed hatching textures and frame masks: what a drawing looks
// like depends on their tones, their evenness and how they meet each other.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <filesystem>

#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "Source/ResourceCache.h"
#include "Source/ResourceImread.h"
#include "platform/ResourceImage.h"

#include <unistd.h>

namespace {

constexpr int kLevels = 8;
constexpr int kVariants = 4;
constexpr int kFrames = 9;
constexpr int kMinSide = 1024;

const std::string kResources = std::string(STRAKEL_SOURCE_DIR) + "/resources/";

using Textures = std::array<std::array<cv::Mat, kVariants>, kLevels>;

std::string textureName(int level, int variant)
{
    return std::to_string(level) + "-0-" + std::to_string(variant) + ".jpg";
}

// Decoded the way the engine decodes them, then turned grey as the tests measure tone.
const Textures& textures()
{
    static const Textures loaded = [] {
        Textures t;
        cv::parallel_for_(cv::Range(0, kLevels * kVariants), [&](const cv::Range& range) {
            for (int i = range.start; i < range.end; ++i) {
                const int level = i / kVariants, variant = i % kVariants;
                const cv::Mat bgr = cv::imread(kResources + textureName(level, variant), cv::IMREAD_COLOR);
                if (!bgr.empty())
                    cv::cvtColor(bgr, t[level][variant], cv::COLOR_BGR2GRAY);
            }
        });
        return t;
    }();
    return loaded;
}

const std::array<cv::Mat, kFrames>& frames()
{
    static const std::array<cv::Mat, kFrames> loaded = [] {
        std::array<cv::Mat, kFrames> f;
        for (int k = 0; k < kFrames; ++k)
            f[k] = cv::imread(kResources + "frame " + std::to_string(k) + ".png", cv::IMREAD_GRAYSCALE);
        return f;
    }();
    return loaded;
}

double meanGrey(const cv::Mat& grey) { return cv::mean(grey)[0]; }

// The image as floats with its mean taken out, ready for correlation().
cv::Mat centred(const cv::Mat& image)
{
    cv::Mat f;
    image.convertTo(f, CV_32F);
    return f - cv::mean(f);
}

// Pearson correlation of two centred() images of the same size.
double correlation(const cv::Mat& a, const cv::Mat& b) { return a.dot(b) / std::sqrt(a.dot(a) * b.dot(b)); }

// Mean absolute step between neighbouring columns (dim 0) or rows (dim 1);
// the last entry is the step across the wrap-around edge.
std::vector<double> steps(const cv::Mat& grey, int dim)
{
    cv::Mat g, inside, edge, means;
    grey.convertTo(g, CV_32F);
    const bool columns = dim == 0;
    const int n = columns ? g.cols : g.rows;
    auto slice = [&](int from, int to) { return columns ? g.colRange(from, to) : g.rowRange(from, to); };
    cv::absdiff(slice(1, n), slice(0, n - 1), inside);
    cv::reduce(inside, means, dim, cv::REDUCE_AVG, CV_64F);
    std::vector<double> out(means.begin<double>(), means.end<double>());
    cv::absdiff(slice(0, 1), slice(n - 1, n), edge);
    out.push_back(cv::mean(edge)[0]);
    return out;
}

// How far the step across the wrap-around edges stands out among the steps
// between neighbouring columns (or rows) inside, in standard deviations: a
// texture that tiles seamlessly stays within the spread of its own interior.
double seamScore(const cv::Mat& grey)
{
    double worst = -1e9;
    for (int dim : {0, 1}) {
        std::vector<double> s = steps(grey, dim);
        const double edge = s.back();
        s.pop_back();
        cv::Scalar mean, stddev;
        cv::meanStdDev(s, mean, stddev);
        worst = std::max(worst, (edge - mean[0]) / stddev[0]);
    }
    return worst;
}

// How strongly the texture's strokes share one direction: 1 for parallel
// lines, near 0 for strokes crossing evenly (coherence of the structure tensor).
double directionCoherence(const cv::Mat& grey)
{
    cv::Mat dx, dy;
    cv::Sobel(grey, dx, CV_32F, 1, 0);
    cv::Sobel(grey, dy, CV_32F, 0, 1);
    const double xx = dx.dot(dx), yy = dy.dot(dy), xy = dx.dot(dy);
    return std::sqrt((xx - yy) * (xx - yy) + 4 * xy * xy) / (xx + yy);
}

// Mean absolute step across 8 x 8 block boundaries relative to steps inside
// blocks: JPEG blocking raises it above 1.
double blockiness(const cv::Mat& grey)
{
    const std::vector<double> s = steps(grey, 0);
    double across = 0, inside = 0;
    int nAcross = 0, nInside = 0;
    for (size_t x = 0; x + 1 < s.size(); ++x) {
        // s[x] lies between columns x and x + 1.
        if ((x + 1) % 8 == 0)
            across += s[x], ++nAcross;
        else
            inside += s[x], ++nInside;
    }
    return (across / nAcross) / (inside / nInside);
}

// Radius along `rays` rays from the centre at which the mask first reaches 128.
std::vector<double> edgeRadii(const cv::Mat& mask, int rays)
{
    std::vector<double> radii(rays);
    const double cx = (mask.cols - 1) / 2.0, cy = (mask.rows - 1) / 2.0;
    for (int i = 0; i < rays; ++i) {
        const double a = 2 * M_PI * i / rays;
        const double dx = std::cos(a), dy = std::sin(a);
        double r = 0;
        for (;; r += 0.25) {
            const int x = static_cast<int>(std::lround(cx + r * dx)), y = static_cast<int>(std::lround(cy + r * dy));
            if (x < 0 || y < 0 || x >= mask.cols || y >= mask.rows || mask.at<uint8_t>(y, x) >= 128)
                break;
        }
        radii[i] = r;
    }
    return radii;
}

// How ragged the edge is: deviation of the edge radius from its own running
// mean over neighbouring rays. A ruled ellipse or rectangle gives about 0.
double edgeRoughness(const cv::Mat& mask)
{
    constexpr int kRays = 1440, kHalfWindow = 12;
    const std::vector<double> r = edgeRadii(mask, kRays);
    double sum = 0;
    for (int i = 0; i < kRays; ++i) {
        double local = 0;
        for (int k = -kHalfWindow; k <= kHalfWindow; ++k)
            local += r[(i + k + kRays) % kRays];
        local /= 2 * kHalfWindow + 1;
        sum += std::abs(r[i] - local);
    }
    return sum / kRays;
}

TEST(Resources, AllFortyOneDecodeAtFullSize)
{
    for (int level = 0; level < kLevels; ++level) {
        for (int variant = 0; variant < kVariants; ++variant) {
            const cv::Mat& t = textures()[level][variant];
            ASSERT_FALSE(t.empty()) << textureName(level, variant);
            EXPECT_GE(std::min(t.cols, t.rows), kMinSide) << textureName(level, variant);
            EXPECT_EQ(t.size(), textures()[0][0].size()) << textureName(level, variant);
        }
    }
    for (int k = 0; k < kFrames; ++k) {
        ASSERT_FALSE(frames()[k].empty()) << "frame " << k;
        EXPECT_GE(std::min(frames()[k].cols, frames()[k].rows), kMinSide) << "frame " << k;
    }
}

// The application reads these files with Qt, everything else with imread:
// both must give the engine the same bytes, or the drawings would differ.
TEST(Resources, QtDecodesEveryFileToImreadsBytes)
{
    for (int i = 0; i < strakel::kPencilResourceCount; ++i) {
        const strakel::PencilResource r = strakel::pencilResource(i);
        const std::filesystem::path path = kResources + r.name + "." + r.type;
        const cv::Mat qt = strakel::decodeResourceImage(path, r.colour);
        const cv::Mat cv = strakel::decodeResourceWithImread(path, r.colour);
        ASSERT_FALSE(cv.empty()) << path;
        ASSERT_EQ(qt.type(), cv.type()) << path;
        ASSERT_EQ(qt.size(), cv.size()) << path;
        EXPECT_EQ(cv::norm(qt, cv, cv::NORM_INF), 0.0) << path;
    }
}

// The committed files are all grey; a colour file shows the channel order,
// alpha dropped, grey from colour and a file that is no image.
TEST(Resources, QtDecoderKeepsImreadsLayoutForOtherFiles)
{
    const auto dir = std::filesystem::temp_directory_path() / ("strakel-decoders-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    cv::Mat bgr(37, 53, CV_8UC3);
    cv::randu(bgr, 0, 256);
    bgr(cv::Rect(0, 0, 10, 10)).setTo(cv::Scalar(255, 0, 0)); // blue: swapped channels show at once
    cv::Mat bgra;
    cv::cvtColor(bgr, bgra, cv::COLOR_BGR2BGRA);
    bgra.col(3).setTo(cv::Scalar(0, 0, 0, 40));
    cv::imwrite((dir / "colour.png").string(), bgr);
    cv::imwrite((dir / "alpha.png").string(), bgra);
    cv::imwrite((dir / "colour.jpg").string(), bgr, {cv::IMWRITE_JPEG_QUALITY, 90});
    std::FILE* junk = std::fopen((dir / "junk.jpg").c_str(), "w");
    ASSERT_TRUE(junk);
    std::fputs("not a picture", junk);
    std::fclose(junk);

    struct Case {
        const char* file;
        bool colour;
        double tolerance; // grey from colour: libpng's and OpenCV's rounding may differ by one
    };
    for (const Case c : {Case{"colour.png", true, 0}, Case{"alpha.png", true, 0}, Case{"colour.jpg", true, 0},
                         Case{"colour.png", false, 1}, Case{"junk.jpg", true, 0}}) {
        const cv::Mat qt = strakel::decodeResourceImage(dir / c.file, c.colour);
        const cv::Mat cv = strakel::decodeResourceWithImread(dir / c.file, c.colour);
        ASSERT_EQ(qt.type(), cv.type()) << c.file << " colour " << c.colour;
        ASSERT_EQ(qt.size(), cv.size()) << c.file;
        if (!cv.empty()) {
            EXPECT_LE(cv::norm(qt, cv, cv::NORM_INF), c.tolerance) << c.file << " colour " << c.colour;
        }
    }
    std::filesystem::remove_all(dir);
}

// Level L serves the tones [lo, hi]; its texture's mean sits inside, away from the bounds.
TEST(Resources, EachLevelsToneSitsInItsBand)
{
    struct Band {
        double lo, hi;
    };
    constexpr Band bands[kLevels] = {{250, 255}, {245, 249}, {235, 244}, {210, 234},
                                     {180, 209}, {125, 179}, {90, 124},  {30, 89}};
    double previousDarkest = 256;
    for (int level = 0; level < kLevels; ++level) {
        double lightest = 0, darkest = 256;
        for (int variant = 0; variant < kVariants; ++variant) {
            const double m = meanGrey(textures()[level][variant]);
            std::printf("%s mean %.2f\n", textureName(level, variant).c_str(), m);
            EXPECT_GE(m, bands[level].lo) << textureName(level, variant);
            EXPECT_LE(m, bands[level].hi) << textureName(level, variant);
            lightest = std::max(lightest, m);
            darkest = std::min(darkest, m);
        }
        EXPECT_LE(lightest - darkest, 3.0) << "variants of level " << level << " differ in tone";
        EXPECT_LT(lightest, previousDarkest) << "level " << level << " is not darker than level " << level - 1;
        previousDarkest = darkest;
    }
}

// The grey below which the darkest 1 % of a texture's pixels lie.
int darkestPercentile(const cv::Mat& grey)
{
    size_t histogram[256] = {};
    for (int r = 0; r < grey.rows; ++r) {
        const uint8_t* p = grey.ptr<uint8_t>(r);
        for (int c = 0; c < grey.cols; ++c)
            ++histogram[p[c]];
    }
    const size_t onePercent = grey.total() / 100;
    size_t seen = 0;
    int v = 0;
    while ((seen += histogram[v]) < onePercent)
        ++v;
    return v;
}

// At viewing distance a level reads as one even tone, not as lines or blotches;
// the light levels are light pencil strokes, never dark lines over white; and
// the JPEG compression leaves no 8 x 8 blocks.
TEST(Resources, TexturesAreEvenSoftAndFreeOfBlocks)
{
    constexpr int kLightLevels = 4;      // 0..3 are hatched with a light hand
    constexpr int kLightestStroke = 110; // their darkest 1 % stays above this grey
    for (int level = 0; level < kLevels; ++level) {
        for (int variant = 0; variant < kVariants; ++variant) {
            const cv::Mat& t = textures()[level][variant];
            cv::Mat blurred;
            cv::GaussianBlur(t, blurred, {0, 0}, 4.0);
            cv::Scalar mean, stddev;
            cv::meanStdDev(blurred, mean, stddev);
            const double blocks = blockiness(t);
            std::printf("%s blurred stddev %.2f, blockiness %.3f\n", textureName(level, variant).c_str(), stddev[0],
                        blocks);
            EXPECT_LE(stddev[0], 14.0) << textureName(level, variant);
            if (level < kLightLevels) {
                EXPECT_GE(darkestPercentile(t), kLightestStroke)
                    << textureName(level, variant) << " has ink-dark lines";
            }
            EXPECT_LT(blocks, 1.1) << textureName(level, variant);
        }
    }
}

// A darker level is the lighter one plus strokes: no pixel gets lighter beyond
// JPEG noise, so tone boundaries in a drawing look like added strokes.
TEST(Resources, DarkerLevelsKeepEveryStrokeOfTheLighterOnes)
{
    constexpr int kTolerance = 12;        // grey steps of JPEG noise
    constexpr double kMaxLighter = 0.002; // share of pixels allowed past it
    for (int variant = 0; variant < kVariants; ++variant) {
        for (int level = 1; level < kLevels; ++level) {
            const cv::Mat& lighter = textures()[level - 1][variant];
            const cv::Mat& darker = textures()[level][variant];
            cv::Mat diff;
            cv::subtract(darker, lighter, diff, cv::noArray(), CV_16S);
            const double share = cv::countNonZero(diff > kTolerance) / static_cast<double>(diff.total());
            EXPECT_LE(share, kMaxLighter)
                << textureName(level, variant) << " lost strokes of " << textureName(level - 1, variant);
        }
    }
}

// One sheet of paper: the fine grain lies at the same place in every texture,
// so paper continues across tone bands; and each texture wraps around its edges.
TEST(Resources, TexturesShareOneGrainAndWrapAround)
{
    // Steps between neighbouring rows of dense hatching spread to about 4
    // deviations by chance; a texture cut off anywhere scores about 30.
    constexpr double kSeamLimit = 6.0;
    // A quarter of each texture holds grain enough to tell.
    auto fineDetail = [](const cv::Mat& grey) {
        cv::Mat f, smooth;
        grey(cv::Rect(0, 0, grey.cols / 2, grey.rows / 2)).convertTo(f, CV_32F);
        cv::GaussianBlur(f, smooth, {0, 0}, 2.0);
        return cv::Mat(f - smooth);
    };
    // Strokes differ from texture to texture and average out over the other
    // 31; a grain they share adds up, so each texture's fine detail matches
    // the others' sum.
    std::array<std::array<cv::Mat, kVariants>, kLevels> detail;
    cv::Mat sum = cv::Mat::zeros(textures()[0][0].size() / 2, CV_32F);
    for (int level = 0; level < kLevels; ++level) {
        for (int variant = 0; variant < kVariants; ++variant) {
            detail[level][variant] = centred(fineDetail(textures()[level][variant]));
            sum += detail[level][variant];
        }
    }
    for (int level = 0; level < kLevels; ++level) {
        for (int variant = 0; variant < kVariants; ++variant) {
            const cv::Mat& t = textures()[level][variant];
            const double seam = seamScore(t);
            const double grain = correlation(detail[level][variant], centred(sum - detail[level][variant]));
            std::printf("%s seam %.3f grain correlation %.3f\n", textureName(level, variant).c_str(), seam, grain);
            EXPECT_LT(seam, kSeamLimit) << textureName(level, variant) << " shows a seam where it wraps";
            EXPECT_GT(grain, 0.1) << textureName(level, variant) << " is on a different paper";
        }
    }
    // The seam measure does see a texture that does not wrap: cut 40 pixels off.
    const cv::Mat& t = textures()[5][0];
    EXPECT_GT(seamScore(t(cv::Rect(0, 0, t.cols - 40, t.rows - 40))), 2 * kSeamLimit);
}

// Variants are different stroke layouts, so two renders differ; light levels
// hatch in one direction and the dark ones cross-hatch.
TEST(Resources, VariantsDifferAndDarkLevelsCrossHatch)
{
    for (int level = 0; level < kLevels; ++level) {
        std::array<cv::Mat, kVariants> variants;
        for (int v = 0; v < kVariants; ++v)
            variants[v] = centred(textures()[level][v]);
        for (int a = 0; a < kVariants; ++a) {
            for (int b = a + 1; b < kVariants; ++b) {
                const double c = correlation(variants[a], variants[b]);
                EXPECT_LT(c, 0.5) << textureName(level, a) << " and " << textureName(level, b) << " look alike";
            }
        }
        for (int variant = 0; variant < kVariants; ++variant) {
            const double coherence = directionCoherence(textures()[level][variant]);
            std::printf("%s direction coherence %.3f\n", textureName(level, variant).c_str(), coherence);
            if (level >= 1 && level <= 3) {
                EXPECT_GT(coherence, 0.35) << textureName(level, variant) << " is not single hatching";
            }
            if (level == 7) {
                EXPECT_LT(coherence, 0.2) << textureName(level, variant) << " is not cross-hatched";
            }
        }
    }
}

// 255 is paper and 0 lets the drawing show: every frame keeps a broad centre
// of the drawing, ends in paper all round, and has a ragged, hand-made edge.
TEST(Resources, FramesOpenOnTheDrawingAndEndInRaggedPaper)
{
    for (int k = 0; k < kFrames; ++k) {
        const cv::Mat& f = frames()[k];
        const int w = f.cols, h = f.rows;
        const cv::Mat centre = f(cv::Rect(w * 3 / 10, h * 3 / 10, w * 4 / 10, h * 4 / 10));
        EXPECT_EQ(cv::countNonZero(centre), 0) << "frame " << k << " covers its centre";

        const int band = std::max(4, w / 128);
        cv::Mat inner = cv::Mat::zeros(f.size(), CV_8U);
        inner(cv::Rect(band, band, w - 2 * band, h - 2 * band)).setTo(255);
        double lowest;
        cv::minMaxLoc(f, &lowest, nullptr, nullptr, nullptr, ~inner);
        EXPECT_EQ(lowest, 255) << "frame " << k << " lets the drawing reach its border";

        const double rough = edgeRoughness(f);
        std::printf("frame %d edge roughness %.2f\n", k, rough);
        EXPECT_GT(rough, 0.8) << "frame " << k << " has a ruled edge";
        for (int j = 0; j < k; ++j) {
            EXPECT_GT(cv::norm(f, frames()[j], cv::NORM_L1) / static_cast<double>(f.total()), 8.0)
                << "frames " << j << " and " << k << " look alike";
        }
    }
    // The fixed frame fades softly instead of cutting.
    const cv::Mat& fixed = frames()[8];
    EXPECT_GT(cv::countNonZero((fixed > 0) & (fixed < 255)) / static_cast<double>(fixed.total()), 0.08);

    // The roughness measure does see a ruled edge: a plain ellipse stays far below.
    cv::Mat ellipse(kMinSide, kMinSide, CV_8U, cv::Scalar(255));
    cv::ellipse(ellipse, {kMinSide / 2, kMinSide / 2}, {400, 330}, 0, 0, 360, cv::Scalar(0), cv::FILLED, cv::LINE_AA);
    EXPECT_LT(edgeRoughness(ellipse), 0.4);
}

} // namespace
