// strakel-quality: how faithful our drawings are to their photos, next to
// G'MIC's pencilbw filter when it is installed.
//
//   strakel-quality [--seed N] [--outline N] [--size N] [--full-decode] [--no-gmic] [--save DIR] PHOTO...
//
// Draws every photo the way the application does at its default settings,
// without a frame and with a fixed seed (--outline overrides the outline
// strength, --size the drawing size), and prints per photo and as a mean:
// tone r and mean absolute error (grey levels), contour F1, the dark
// structure (r where the photo is dark), the black level (2nd percentile
// of the grey; the photo's beside the size) (see QualityMetrics.h), how
// far colours of one grey are kept apart (ColourSeparation.h; "-" where the
// photo has too few such edges) and how the marks are made: stroke flow,
// direction spread, stroke coherence and paper (QualityMetrics.h; paper's
// mean leaves out photos with no light area). --save writes each drawing (and the peer's) to DIR.
// Large JPEGs decode reduced, as in the application; --full-decode draws
// from the whole photo instead. Scores always compare with the whole photo.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QFileInfo>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "controller/document/DocumentCore.h"
#include "controller/document/RasterImage.h"
#include "platform/ImageDecoder.h"
#include "quality/ColourSeparation.h"
#include "quality/QualityMetrics.h"

namespace {

namespace fs = std::filesystem;
using namespace strakel;

struct Scores {
    quality::ToneFidelity tone;
    quality::ContourFidelity contour;
    quality::DarkStructure dark;
    quality::BlackLevel black;
    quality::ColourSeparation colour;
    quality::StrokeMeasures strokes;
};

Scores score(const cv::Mat& photo, const cv::Mat& drawing)
{
    return {quality::toneFidelity(photo, drawing), quality::contourFidelity(photo, drawing),
            quality::darkStructure(photo, drawing), quality::blackLevel(photo, drawing),
            quality::colourSeparation(photo, drawing), quality::strokeMeasures(photo, drawing)};
}

bool darkCounts(const Scores& s) { return s.dark.pixels >= quality::kMinDarkPixels; }
bool colourCounts(const Scores& s) { return s.colour.pixels >= quality::kMinColourEdgePixels; }

// Sums for the means; the dark structure only over photos with enough dark pixels.
struct Totals {
    double r = 0, mae = 0, f1 = 0, dark = 0, black = 0, photoBlack = 0, colour = 0;
    double flow = 0, spread = 0, coherence = 0, paper = 0;
    int darkPhotos = 0, colourPhotos = 0, lightPhotos = 0;
    void add(const Scores& s)
    {
        r += s.tone.r, mae += s.tone.mae, f1 += s.contour.f1;
        flow += s.strokes.flow, spread += s.strokes.spread, coherence += s.strokes.coherence;
        if (s.strokes.lightPixels > 0)
            paper += s.strokes.paper, ++lightPhotos;
        black += s.black.drawing, photoBlack += s.black.photo;
        if (darkCounts(s))
            dark += s.dark.r, ++darkPhotos;
        if (colourCounts(s))
            colour += s.colour.drawing, ++colourPhotos;
    }
};

void printScores(const Scores& s)
{
    std::printf("%7.3f %6.1f %6.3f ", s.tone.r, s.tone.mae, s.contour.f1);
    if (darkCounts(s))
        std::printf("%6.3f", s.dark.r);
    else
        std::printf("%6s", "-");
    std::printf(" %5.0f", s.black.drawing);
    if (colourCounts(s))
        std::printf(" %6.1f", s.colour.drawing);
    else
        std::printf(" %6s", "-");
    std::printf(" %6.2f %6.2f %5.2f ", s.strokes.flow, s.strokes.spread, s.strokes.coherence);
    if (s.strokes.lightPixels > 0)
        std::printf("%5.2f", s.strokes.paper);
    else
        std::printf("%5s", "-");
}

void printMeans(const Totals& t, int n)
{
    std::printf("%7.3f %6.1f %6.3f ", t.r / n, t.mae / n, t.f1 / n);
    if (t.darkPhotos > 0)
        std::printf("%6.3f", t.dark / t.darkPhotos);
    else
        std::printf("%6s", "-");
    std::printf(" %5.1f", t.black / n);
    if (t.colourPhotos > 0)
        std::printf(" %6.1f", t.colour / t.colourPhotos);
    else
        std::printf(" %6s", "-");
    std::printf(" %6.2f %6.2f %5.2f ", t.flow / n, t.spread / n, t.coherence / n);
    if (t.lightPhotos > 0)
        std::printf("%5.2f", t.paper / t.lightPhotos);
    else
        std::printf("%5s", "-");
}

cv::Mat bgrOf(const cv::Mat& rgba)
{
    cv::Mat bgr;
    cv::cvtColor(rgba, bgr, cv::COLOR_RGBA2BGR);
    return bgr;
}

int usage()
{
    std::fprintf(stderr,
                 "usage: strakel-quality [--seed N] [--outline 0-100] [--size 1-30] [--full-decode] [--no-gmic] "
                 "[--save DIR] "
                 "PHOTO...\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    unsigned seed = 1;
    int outline = DocumentCore::kDefaultOutline;
    int size = DocumentCore::kDefaultSizeTenths;
    bool peer = true;
    bool fullDecode = false;
    std::string saveDir;
    std::vector<std::string> photos;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--seed" && i + 1 < argc)
            seed = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
        else if (arg == "--outline" && i + 1 < argc)
            outline = std::atoi(argv[++i]);
        else if (arg == "--size" && i + 1 < argc)
            size = std::atoi(argv[++i]);
        else if (arg == "--no-gmic")
            peer = false;
        else if (arg == "--full-decode")
            fullDecode = true;
        else if (arg == "--save" && i + 1 < argc)
            saveDir = argv[++i];
        else if (arg.rfind("-", 0) == 0)
            return usage();
        else
            photos.push_back(arg);
    }
    if (photos.empty())
        return usage();
    QCoreApplication app(argc, argv);
    if (peer && !quality::gmicInstalled()) {
        std::fprintf(stderr, "strakel-quality: gmic is not installed; measuring our drawings only\n");
        peer = false;
    }
    if (!saveDir.empty())
        fs::create_directories(saveDir);

    std::printf("%-14s %9s %5s | %7s %6s %6s %6s %5s %6s %6s %6s %5s %5s", "photo", "size", "black", "tone r", "MAE",
                "F1", "dark r", "black", "colour", "flow", "spread", "coh", "paper");
    if (peer)
        std::printf(" | %7s %6s %6s %6s %5s %6s %6s %6s %5s %5s", "G'MIC r", "MAE", "F1", "dark r", "black", "colour",
                    "flow", "spread", "coh", "paper");
    std::printf("\n");

    Totals sum, peerSum;
    int ahead = 0, compared = 0; // photos where our dark structure is at or above the peer's
    int drawn = 0;
    for (const std::string& path : photos) {
        DocumentCore core;
        core.setFrameType(0);
        if (const Status set = core.setOutline(outline); !set) {
            std::fprintf(stderr, "strakel-quality: %s\n", set.message().toLocal8Bit().constData());
            return 2;
        }
        if (const Status set = core.setSizeTenths(size); !set) {
            std::fprintf(stderr, "strakel-quality: %s\n", set.message().toLocal8Bit().constData());
            return 2;
        }
        const std::string name = fs::path(path).stem().string();
        const QString file = QString::fromStdString(path);
        Status step = fullDecode ? core.openDecodedImage(file, decodeImageFile(file)) : core.openImageURL(file);
        if (step)
            step = core.createBuffersWithImage(core.photo(), core.sizeTenths());
        if (step) {
            std::lock_guard lock(randomGeneratorMutex());
            srandom(seed);
            step = core.renderDrawings(core.sketchPara());
            if (step)
                step = core.updateResultImageFromLevel(kReframeLevel);
        }
        if (!step) {
            std::fprintf(stderr, "strakel-quality: %s: %s\n", path.c_str(), step.message().toLocal8Bit().constData());
            continue;
        }
        const QImage whole = core.photo().size() == core.photoPixels() ? core.photo() : decodeImageFile(file).image;
        const cv::Mat photo = bgrOf(matFromImage(whole));
        const cv::Mat drawing = bgrOf(core.outputRaster());
        const Scores s = score(photo, drawing);
        std::printf("%-14s %4dx%-4d %5.0f | ", name.c_str(), drawing.cols, drawing.rows, s.black.photo);
        printScores(s);
        sum.add(s);
        if (!saveDir.empty())
            cv::imwrite((fs::path(saveDir) / (name + ".png")).string(), drawing);
        if (peer) {
            cv::Mat working;
            cv::resize(photo, working, drawing.size(), 0, 0, cv::INTER_AREA);
            std::string error;
            const cv::Mat theirs = quality::gmicPencil(working, error);
            if (theirs.empty()) {
                std::fprintf(stderr, "\nstrakel-quality: %s: %s\n", path.c_str(), error.c_str());
                return 1;
            }
            const Scores p = score(photo, theirs);
            std::printf(" | ");
            printScores(p);
            peerSum.add(p);
            if (darkCounts(s)) {
                ++compared;
                ahead += s.dark.r >= p.dark.r;
            }
            if (!saveDir.empty())
                cv::imwrite((fs::path(saveDir) / (name + "-gmic.png")).string(), theirs);
        }
        std::printf("\n");
        std::fflush(stdout);
        ++drawn;
    }
    if (drawn == 0)
        return 1;
    std::printf("%-14s %9s %5.1f | ", "mean", "", sum.photoBlack / drawn);
    printMeans(sum, drawn);
    if (peer) {
        std::printf(" | ");
        printMeans(peerSum, drawn);
    }
    std::printf("\n");
    std::printf("dark structure over %d of %d photos (the others have fewer than %d dark pixels)", sum.darkPhotos,
                drawn, quality::kMinDarkPixels);
    if (peer && compared > 0)
        std::printf("; ours at or above G'MIC's on %d of %d", ahead, compared);
    std::printf("\n");
    return drawn == static_cast<int>(photos.size()) ? 0 : 1;
}
