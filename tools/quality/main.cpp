// strakel-quality: how faithful our drawings are to their photos, next to
// G'MIC's pencilbw filter when it is installed.
//
//   strakel-quality [--seed N] [--outline N] [--no-gmic] [--save DIR] PHOTO...
//
// Draws every photo the way the application does at its default settings,
// without a frame and with a fixed seed (--outline overrides the outline
// strength), and prints per photo and as a mean:
// tone r and mean absolute error (grey levels), and contour F1 (see
// QualityMetrics.h). --save writes each drawing (and the peer's) to DIR.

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

#include "controller/DocumentCore.h"
#include "quality/QualityMetrics.h"

namespace {

namespace fs = std::filesystem;
using namespace strakel;

struct Scores {
    quality::ToneFidelity tone;
    quality::ContourFidelity contour;
};

Scores score(const cv::Mat& photo, const cv::Mat& drawing)
{
    return {quality::toneFidelity(photo, drawing), quality::contourFidelity(photo, drawing)};
}

cv::Mat bgrOf(const cv::Mat& rgba)
{
    cv::Mat bgr;
    cv::cvtColor(rgba, bgr, cv::COLOR_RGBA2BGR);
    return bgr;
}

int usage()
{
    std::fprintf(stderr, "usage: strakel-quality [--seed N] [--outline 0-100] [--no-gmic] [--save DIR] PHOTO...\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    unsigned seed = 1;
    int outline = DocumentCore::kDefaultOutline;
    bool peer = true;
    std::string saveDir;
    std::vector<std::string> photos;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--seed" && i + 1 < argc)
            seed = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
        else if (arg == "--outline" && i + 1 < argc)
            outline = std::atoi(argv[++i]);
        else if (arg == "--no-gmic")
            peer = false;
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

    std::printf("%-14s %9s | %7s %6s %6s", "photo", "size", "tone r", "MAE", "F1");
    if (peer)
        std::printf(" | %13s %6s %6s", "G'MIC tone r", "MAE", "F1");
    std::printf("\n");

    Scores sum, peerSum;
    int drawn = 0;
    for (const std::string& path : photos) {
        DocumentCore core;
        core.setFrameType(0);
        if (const StepResult set = core.setOutline(outline); !set) {
            std::fprintf(stderr, "strakel-quality: %s\n", set.reason().toLocal8Bit().constData());
            return 2;
        }
        const std::string name = fs::path(path).stem().string();
        StepResult step = core.openImageURL(QString::fromStdString(path));
        if (step)
            step = core.createBuffersWithImage(core.sourceImage(), core.sizePos());
        if (step) {
            std::lock_guard lock(DocumentCore::randomGeneratorMutex());
            srandom(seed);
            step = core.renderDrawings(core.sketchPara());
            if (step)
                step = core.updateResultImageFromLevel(0);
        }
        if (!step) {
            std::fprintf(stderr, "strakel-quality: %s: %s\n", path.c_str(), step.reason().toLocal8Bit().constData());
            continue;
        }
        const cv::Mat photo = bgrOf(DocumentCore::createMatFromImage(core.sourceImage()));
        const cv::Mat drawing = bgrOf(core.outputRaster());
        const Scores s = score(photo, drawing);
        std::printf("%-14s %4dx%-4d | %7.3f %6.1f %6.3f", name.c_str(), drawing.cols, drawing.rows, s.tone.r,
                    s.tone.mae, s.contour.f1);
        sum.tone.r += s.tone.r, sum.tone.mae += s.tone.mae, sum.contour.f1 += s.contour.f1;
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
            std::printf(" | %13.3f %6.1f %6.3f", p.tone.r, p.tone.mae, p.contour.f1);
            peerSum.tone.r += p.tone.r, peerSum.tone.mae += p.tone.mae, peerSum.contour.f1 += p.contour.f1;
            if (!saveDir.empty())
                cv::imwrite((fs::path(saveDir) / (name + "-gmic.png")).string(), theirs);
        }
        std::printf("\n");
        std::fflush(stdout);
        ++drawn;
    }
    if (drawn == 0)
        return 1;
    std::printf("%-14s %9s | %7.3f %6.1f %6.3f", "mean", "", sum.tone.r / drawn, sum.tone.mae / drawn,
                sum.contour.f1 / drawn);
    if (peer)
        std::printf(" | %13.3f %6.1f %6.3f", peerSum.tone.r / drawn, peerSum.tone.mae / drawn,
                    peerSum.contour.f1 / drawn);
    std::printf("\n");
    return drawn == static_cast<int>(photos.size()) ? 0 : 1;
}
