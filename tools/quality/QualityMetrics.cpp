/*
 * Scores a drawing against its photo by tone, darks, black level, contours and strokes, and makes
 * pencil drawings with G'MIC and OpenCV to compare with. Each score first turns both images to
 * 8-bit grey and resizes the photo to the drawing, so that one row and column mean the same place
 * in both. The scores keep no state and can be called in any order. The G'MIC drawing comes from a
 * child process that exchanges PNG files with this one through a temporary directory.
 */
#include "quality/QualityMetrics.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/photo.hpp>

// POSIX leaves it to the program to declare this; gmicPencil hands it to the child as its
// environment.
extern char** environ;

namespace strakel::quality {

namespace {

namespace fs = std::filesystem;

cv::Mat toGrey(const cv::Mat& image)
{
    CV_Assert(!image.empty() && image.depth() == CV_8U && (image.channels() == 3 || image.channels() == 4));
    cv::Mat bgr = image;
    if (image.channels() == 4) {
        // Over white paper: what a viewer shows of a transparent drawing.
        std::vector<cv::Mat> planes;
        // The planes are copies, so compositing leaves the caller's image untouched.
        cv::split(image, planes);
        cv::Mat alpha, inverse;
        planes[3].convertTo(alpha, CV_32F, 1.0 / 255);
        inverse = 1.0 - alpha;
        for (int k = 0; k < 3; ++k) {
            cv::Mat c;
            planes[k].convertTo(c, CV_32F);
            // A value of 100 at alpha 51 (0.2) becomes 20 + 204 = 224.
            c = c.mul(alpha) + 255.0 * inverse;
            c.convertTo(planes[k], CV_8U);
        }
        planes.resize(3);
        cv::merge(planes, bgr);
    }
    cv::Mat grey;
    cv::cvtColor(bgr, grey, cv::COLOR_BGR2GRAY);
    return grey;
}

cv::Mat greyAtSizeOf(const cv::Mat& photo, const cv::Mat& drawing)
{
    cv::Mat grey = toGrey(photo);
    if (grey.size() != drawing.size())
        cv::resize(grey, grey, drawing.size(), 0, 0, cv::INTER_AREA);
    return grey;
}

// Both to grey at the drawing's size, blurred so that hatching counts by its
// tone, not its strokes.
void blurredGreys(const cv::Mat& photo, const cv::Mat& drawing, cv::Mat& photoGrey, cv::Mat& drawingGrey)
{
    // Floating point keeps the blurred tones from being rounded to whole grey levels before the
    // statistics.
    greyAtSizeOf(photo, drawing).convertTo(photoGrey, CV_64F);
    toGrey(drawing).convertTo(drawingGrey, CV_64F);
    cv::GaussianBlur(photoGrey, photoGrey, {0, 0}, 4.0);
    cv::GaussianBlur(drawingGrey, drawingGrey, {0, 0}, 4.0);
}

} // namespace

ToneFidelity toneFidelity(const cv::Mat& photo, const cv::Mat& drawing)
{
    cv::Mat a, b;
    blurredGreys(photo, drawing, a, b);
    cv::Scalar meanA, sdA, meanB, sdB;
    cv::meanStdDev(a, meanA, sdA);
    cv::meanStdDev(b, meanB, sdB);
    ToneFidelity tone;
    const double covariance = cv::mean((a - meanA[0]).mul(b - meanB[0]))[0];
    // Both the covariance and the deviations divide by the pixel count, so r stays within -1..1. A
    // flat image has no deviation and gets 0 instead of a division by zero.
    tone.r = sdA[0] > 0 && sdB[0] > 0 ? covariance / (sdA[0] * sdB[0]) : 0.0;
    // This catches what r ignores: a drawing 30 levels lighter than the photo throughout has r = 1
    // but an error of 30.
    tone.mae = cv::mean(cv::abs(a - b))[0];
    return tone;
}

DarkStructure darkStructure(const cv::Mat& photo, const cv::Mat& drawing)
{
    cv::Mat a, b;
    blurredGreys(photo, drawing, a, b);
    // The mask comes from the photo alone, so a drawing that washes out a dark area is still
    // judged there.
    const cv::Mat dark = a < 90.0;
    DarkStructure result;
    result.pixels = cv::countNonZero(dark);
    if (result.pixels < 2)
        return result;
    cv::Scalar meanA, sdA, meanB, sdB;
    // Means and deviations are taken inside the mask; over the whole image, r would mostly reflect
    // the contrast between dark and light areas.
    cv::meanStdDev(a, meanA, sdA, dark);
    cv::meanStdDev(b, meanB, sdB, dark);
    cv::Mat product = (a - meanA[0]).mul(b - meanB[0]);
    const double covariance = cv::mean(product, dark)[0];
    result.r = sdA[0] > 0 && sdB[0] > 0 ? covariance / (sdA[0] * sdB[0]) : 0.0;
    return result;
}

namespace {

// The lowest level with at least the wanted share of pixels at or below it, for CV_8UC1. With 1000
// pixels and 0.02, 20 are wanted: counts of 5, 10 and 10 at levels 0, 1 and 2 add up to 5, 15, 25
// and give 2.
double percentile(const cv::Mat& grey, double fraction)
{
    int histogram[256] = {};
    for (int r = 0; r < grey.rows; ++r) {
        const uchar* p = grey.ptr(r);
        for (int c = 0; c < grey.cols; ++c)
            ++histogram[p[c]];
    }
    const double wanted = fraction * static_cast<double>(grey.total());
    double seen = 0;
    for (int v = 0; v < 256; ++v) {
        seen += histogram[v];
        if (seen >= wanted)
            return v;
    }
    return 255;
}

} // namespace

BlackLevel blackLevel(const cv::Mat& photo, const cv::Mat& drawing)
{
    // Filled by position, so the order must follow the fields of BlackLevel: drawing first.
    return {percentile(toGrey(drawing), 0.02), percentile(greyAtSizeOf(photo, drawing), 0.02)};
}

cv::Mat contourEdges(const cv::Mat& grey, double sigma)
{
    CV_Assert(grey.type() == CV_8UC1 && sigma > 0);
    cv::Mat blurred, dx, dy, magnitude;
    cv::GaussianBlur(grey, blurred, {0, 0}, sigma);
    cv::Sobel(blurred, dx, CV_32F, 1, 0, 3);
    cv::Sobel(blurred, dy, CV_32F, 0, 1, 3);
    cv::magnitude(dx, dy, magnitude);
    // A copy, because nth_element reorders what it searches. Of 1001 values it puts the one of
    // rank 900 in place without sorting the rest.
    std::vector<float> values(magnitude.begin<float>(), magnitude.end<float>());
    const auto nth = values.begin() + static_cast<std::ptrdiff_t>(0.9 * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), nth, values.end());
    // On mostly blank paper the 90th percentile can be 0; the floor keeps both Canny thresholds
    // above zero there.
    const double hi = std::max(1.0, static_cast<double>(*nth));
    cv::Mat edges;
    // Aperture 3 and the L2 norm match the Sobel magnitudes above, so the percentile is in the
    // units Canny compares with.
    cv::Canny(blurred, edges, 0.5 * hi, hi, 3, true);
    return edges;
}

ContourFidelity contourFidelity(const cv::Mat& photo, const cv::Mat& drawing)
{
    const cv::Mat photoEdges = contourEdges(greyAtSizeOf(photo, drawing), 1.5);
    const cv::Mat drawingEdges = contourEdges(toGrey(drawing), 2.5);
    const cv::Mat near = cv::getStructuringElement(cv::MORPH_ELLIPSE, {7, 7});
    cv::Mat photoNear, drawingNear;
    cv::dilate(photoEdges, photoNear, near);
    cv::dilate(drawingEdges, drawingNear, near);
    // Only the other image's edges are widened; the own ones are counted as they are. If 150 of
    // 200 photo edge pixels lie near a drawn edge, recall is 0.75. No edges at all give 0.
    auto share = [](const cv::Mat& edges, const cv::Mat& otherNear) {
        const int total = cv::countNonZero(edges);
        return total == 0 ? 0.0 : static_cast<double>(cv::countNonZero(edges & otherNear)) / total;
    };
    ContourFidelity contour;
    contour.recall = share(photoEdges, drawingNear);
    contour.precision = share(drawingEdges, photoNear);
    const double sum = contour.precision + contour.recall;
    contour.f1 = sum > 0 ? 2 * contour.precision * contour.recall / sum : 0.0;
    return contour;
}

namespace {

// The structure tensor of grey: its dominant gradient orientation phi
// (radians, the isophote is phi + pi/2, which cos 2(a - b) and |mean e^(2i a)|
// do not tell apart) and its coherence (l1 - l2) / (l1 + l2), both CV_32F.
void structureTensor(const cv::Mat& grey, double sigma, double tensorSigma, cv::Mat& phi, cv::Mat& coherence)
{
    cv::Mat blurred, dx, dy;
    grey.convertTo(blurred, CV_32F);
    cv::GaussianBlur(blurred, blurred, {0, 0}, sigma);
    cv::Sobel(blurred, dx, CV_32F, 1, 0, 3);
    cv::Sobel(blurred, dy, CV_32F, 0, 1, 3);
    // The products are smoothed, not the gradients: the opposite gradients on the two sides of a
    // stroke would cancel, their products add up.
    cv::Mat jxx = dx.mul(dx), jyy = dy.mul(dy), jxy = dx.mul(dy);
    cv::GaussianBlur(jxx, jxx, {0, 0}, tensorSigma);
    cv::GaussianBlur(jyy, jyy, {0, 0}, tensorSigma);
    cv::GaussianBlur(jxy, jxy, {0, 0}, tensorSigma);
    phi.create(grey.size(), CV_32F);
    coherence.create(grey.size(), CV_32F);
    for (int r = 0; r < grey.rows; ++r) {
        const float *a = jxx.ptr<float>(r), *b = jyy.ptr<float>(r), *c = jxy.ptr<float>(r);
        float *p = phi.ptr<float>(r), *k = coherence.ptr<float>(r);
        for (int x = 0; x < grey.cols; ++x) {
            const float d = a[x] - b[x], trace = a[x] + b[x];
            p[x] = 0.5f * std::atan2(2.0f * c[x], d);
            // The root is l1 - l2 and the trace l1 + l2: a = 3, b = 1, c = 0 gives 2 / 4 = 0.5.
            // Flat areas get 0, which keeps them out of the flow in strokeMeasures.
            k[x] = trace > 1e-6f ? std::sqrt(d * d + 4.0f * c[x] * c[x]) / trace : 0.0f;
        }
    }
}

} // namespace

StrokeMeasures strokeMeasures(const cv::Mat& photo, const cv::Mat& drawing)
{
    const cv::Mat photoGrey = greyAtSizeOf(photo, drawing);
    const cv::Mat drawingGrey = toGrey(drawing);
    cv::Mat photoPhi, photoCoherence, drawingPhi, drawingCoherence;
    structureTensor(photoGrey, 1.5, 12.0, photoPhi, photoCoherence);
    structureTensor(drawingGrey, 1.0, 3.0, drawingPhi, drawingCoherence);

    cv::Mat blurred, edges, distance, drawingSoft, photoSoft;
    cv::GaussianBlur(photoGrey, blurred, {0, 0}, 1.5);
    cv::Canny(blurred, edges, 20, 40, 3, true);
    // The transform measures the distance to the nearest zero pixel, so the edges have to be the
    // zeros.
    cv::distanceTransform(255 - edges, distance, cv::DIST_L2, 5);
    cv::GaussianBlur(drawingGrey, drawingSoft, {0, 0}, 2.0);
    cv::GaussianBlur(photoGrey, photoSoft, {0, 0}, 4.0);

    StrokeMeasures m;
    double flow = 0, coherence = 0, cosSum = 0, sinSum = 0;
    int marked = 0, paper = 0;
    for (int r = 0; r < drawing.rows; ++r) {
        const float* far = distance.ptr<float>(r);
        const uchar* soft = drawingSoft.ptr(r);
        const uchar* light = photoSoft.ptr(r);
        const uchar* d = drawingGrey.ptr(r);
        const float *pp = photoPhi.ptr<float>(r), *pc = photoCoherence.ptr<float>(r);
        const float *dp = drawingPhi.ptr<float>(r), *dc = drawingCoherence.ptr<float>(r);
        for (int c = 0; c < drawing.cols; ++c) {
            // Counted before the skip below, so paper also covers light areas near contours and
            // unmarked ones.
            if (light[c] >= 200) {
                ++m.lightPixels;
                paper += d[c] >= 240;
            }
            if (far[c] < 4.0f || soft[c] >= 235)
                continue;
            ++marked;
            coherence += dc[c];
            if (pc[c] >= 0.3f && dc[c] >= 0.2f) {
                ++m.flowPixels;
                // Orientations repeat after half a turn, hence the doubled angle: strokes at 10
                // and 190 degrees count as equal, and 10 against 100 gives -1.
                flow += std::cos(2.0 * (dp[c] - pp[c]));
                cosSum += std::cos(2.0 * dp[c]);
                sinSum += std::sin(2.0 * dp[c]);
            }
        }
    }
    if (m.flowPixels > 0) {
        m.flow = flow / m.flowPixels;
        // Equal directions add up to the full count and give 0; strokes split evenly between 0 and
        // 90 degrees cancel and give 1.
        m.spread = 1.0 - std::hypot(cosSum, sinSum) / m.flowPixels;
    }
    m.coherence = marked > 0 ? coherence / marked : 0.0;
    m.paper = m.lightPixels > 0 ? static_cast<double>(paper) / m.lightPixels : 0.0;
    return m;
}

bool gmicInstalled()
{
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    while (start <= dirs.size()) {
        // Without a further colon find returns npos, which min turns into the end of the string;
        // start then passes it and the loop ends. Empty entries are skipped.
        const size_t end = std::min(dirs.find(':', start), dirs.size());
        if (end > start && access((dirs.substr(start, end - start) + "/gmic").c_str(), X_OK) == 0)
            return true;
        start = end + 1;
    }
    return false;
}

cv::Mat gmicPencil(const cv::Mat& bgr, std::string& error)
{
    // The process id keeps concurrent runs apart. Calls within one process share the directory, so
    // they must not overlap.
    const fs::path work = fs::temp_directory_path() / ("strakel-gmic-" + std::to_string(getpid()));
    std::error_code ec;
    fs::create_directories(work, ec);
    const std::string in = (work / "in.png").string(), out = (work / "out.png").string();
    cv::Mat result;
    if (!cv::imwrite(in, bgr)) {
        error = "cannot write " + in;
    } else {
        // argv points into these strings, so the list must be complete before the pointers are
        // taken and must outlive the spawn. No shell is involved, so paths need no quoting.
        std::vector<std::string> args = {"gmic", "-v", "-1", in, "-fx_pencilbw", "0.3,60,0,0,0,0", "-o", out};
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_t pid = 0;
        int status = -1;
        // Waiting for the child is what makes out.png complete before it is read.
        if (posix_spawnp(&pid, "gmic", nullptr, nullptr, argv.data(), environ) != 0 || waitpid(pid, &status, 0) < 0)
            error = "cannot run gmic";
        else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            error = "gmic failed";
        else if (result = cv::imread(out, cv::IMREAD_COLOR); result.empty())
            error = "gmic wrote no readable image";
        else if (result.size() != bgr.size())
            cv::resize(result, result, bgr.size(), 0, 0, cv::INTER_AREA);
    }
    // Reached on success and on each reported error; the result is already decoded into memory.
    fs::remove_all(work, ec);
    return result;
}

cv::Mat opencvPencil(const cv::Mat& bgr)
{
    cv::Mat grey, colour, out;
    cv::pencilSketch(bgr, grey, colour);
    // Three channels, because toGrey rejects a single-channel drawing.
    cv::cvtColor(grey, out, cv::COLOR_GRAY2BGR);
    return out;
}

} // namespace strakel::quality
