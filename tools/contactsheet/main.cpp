// Lays the engine's resources and drawings of the sample photos out as PNG
// sheets, to judge the resources by eye:
//   textures.png    every texture, a 1:1 crop across its wrap-around corner
//   frames.png      the nine frame masks
//   ramp.png        a grey ramp drawn by the engine: how the levels meet
//   sample-NAME.png photo, grey and colour drawing, unframed and framed
//   compare.png     with --compare: per photo, the photo, an earlier drawing
//                   (--before DIR), ours, and G'MIC's pencilbw (when installed)
// The engine finds the resources as the application does (STRAKEL_RESOURCES or
// the resources folder beside the executable).

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "Source/DirectionField.h"
#include "Source/FormHatching.h"
#include "Source/ColourTone.h"
#include "Source/HatchingTone.h"
#include "Source/Outline.h"
#include "Source/Strakel.h"
#include "platform/ResourceLookup.h"
#include "quality/QualityMetrics.h"

namespace {

namespace fs = std::filesystem;

constexpr int kMaxSide = 1024; // the application's working size cap
constexpr unsigned kVariantSeed = 7;
constexpr int kLabelHeight = 28;
const cv::Scalar kBackground(236, 236, 236);

cv::Mat labelled(const cv::Mat& bgr, const std::string& text)
{
    cv::Mat cell(bgr.rows + kLabelHeight, bgr.cols, CV_8UC3, kBackground);
    bgr.copyTo(cell(cv::Rect(0, kLabelHeight, bgr.cols, bgr.rows)));
    cv::putText(cell, text, {6, kLabelHeight - 9}, cv::FONT_HERSHEY_SIMPLEX, 0.55, cv::Scalar(40, 40, 40), 1,
                cv::LINE_AA);
    return cell;
}

// Cells of equal size in a grid, `columns` wide, with a gap between them.
cv::Mat grid(const std::vector<cv::Mat>& cells, int columns)
{
    constexpr int gap = 8;
    const int rows = (static_cast<int>(cells.size()) + columns - 1) / columns;
    const int w = cells.front().cols, h = cells.front().rows;
    cv::Mat sheet(gap + rows * (h + gap), gap + columns * (w + gap), CV_8UC3, kBackground);
    for (size_t i = 0; i < cells.size(); ++i) {
        const int r = static_cast<int>(i) / columns, c = static_cast<int>(i) % columns;
        cells[i].copyTo(sheet(cv::Rect(gap + c * (w + gap), gap + r * (h + gap), cells[i].cols, cells[i].rows)));
    }
    return sheet;
}

cv::Mat toBgr(const cv::Mat& image)
{
    cv::Mat bgr;
    if (image.channels() == 1)
        cv::cvtColor(image, bgr, cv::COLOR_GRAY2BGR);
    else
        bgr = image;
    return bgr;
}

// A crop of the texture tiled 2 x 2, centred on the corner where its four edges meet.
cv::Mat wrapCrop(const cv::Mat& texture, int side)
{
    cv::Mat tiled;
    cv::repeat(texture, 2, 2, tiled);
    return tiled(cv::Rect(texture.cols - side / 2, texture.rows - side / 2, side, side)).clone();
}

cv::Mat bgrOf(const cv::Mat& rgba)
{
    cv::Mat out;
    cv::cvtColor(rgba, out, cv::COLOR_RGBA2BGR);
    return out;
}

// The photo at the application's working size: B,G,R and the engine's R,G,B,A.
bool workingPhoto(const fs::path& photoPath, cv::Mat& photo, cv::Mat& source)
{
    photo = cv::imread(photoPath.string(), cv::IMREAD_COLOR);
    if (photo.empty()) {
        std::fprintf(stderr, "cannot read %s\n", photoPath.c_str());
        return false;
    }
    const double scale = std::min(1.0, static_cast<double>(kMaxSide) / std::max(photo.cols, photo.rows));
    if (scale < 1.0)
        cv::resize(photo, photo, {}, scale, scale, cv::INTER_AREA);
    cv::cvtColor(photo, source, cv::COLOR_BGR2RGBA);
    return true;
}

bool save(const fs::path& path, const cv::Mat& image)
{
    if (cv::imwrite(path.string(), image, {cv::IMWRITE_PNG_COMPRESSION, 9})) {
        std::printf("wrote %s\n", path.c_str());
        return true;
    }
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
}

bool textureSheet(const fs::path& out)
{
    std::vector<cv::Mat> cells;
    for (int level = 0; level < 8; ++level) {
        for (int variant = 0; variant < 4; ++variant) {
            const auto name = std::to_string(level) + "-0-" + std::to_string(variant);
            const cv::Mat texture = cv::imread(strakel::pathForResource(name, "jpg").string(), cv::IMREAD_COLOR);
            if (texture.empty()) {
                std::fprintf(stderr, "cannot read texture %s\n", name.c_str());
                return false;
            }
            cv::Mat grey;
            cv::cvtColor(texture, grey, cv::COLOR_BGR2GRAY);
            char text[64];
            std::snprintf(text, sizeof text, "%s  mean %.1f", name.c_str(), cv::mean(grey)[0]);
            cells.push_back(labelled(wrapCrop(texture, 240), text));
        }
    }
    return save(out / "textures.png", grid(cells, 4));
}

bool frameSheet(const fs::path& out)
{
    std::vector<cv::Mat> cells;
    for (int k = 0; k < 9; ++k) {
        const auto name = "frame " + std::to_string(k);
        const cv::Mat frame = cv::imread(strakel::pathForResource(name, "png").string(), cv::IMREAD_GRAYSCALE);
        if (frame.empty()) {
            std::fprintf(stderr, "cannot read %s\n", name.c_str());
            return false;
        }
        cv::Mat small;
        cv::resize(frame, small, {300, 300}, 0, 0, cv::INTER_AREA);
        cells.push_back(labelled(toBgr(small), name + (k == 8 ? " (fixed)" : "")));
    }
    return save(out / "frames.png", grid(cells, 3));
}

// An engine for the source's size, its variant draws fixed so the sheets
// change only when the resources do; null (and says so) without resources.
strakel::PencilEnginePtr makeEngine(const cv::Mat& source)
{
    strakel::PencilEnginePtr engine(strakel::createPencilEngine(source));
    if (!engine) {
        std::fprintf(stderr, "cannot create the engine (resources missing?)\n");
        return nullptr;
    }
    srandom(kVariantSeed);
    strakel::setSketchPara(engine.get(), strakel::SketchPara{});
    return engine;
}

// The application's drawing of a working source: its drawing tone drawn
// along its direction field, its light grain kept by its flatness, with the
// variants drawn from random() as the application draws them (or those
// given). False when a texture is missing.
bool drawAsTheApplication(const cv::Mat& source, const cv::Mat& outline, cv::Mat& drawing,
                          const int* variants = nullptr)
{
    cv::Mat tone(source.size(), CV_8UC4), rgb, field(source.size(), CV_8UC1), flatness(source.size(), CV_8UC1);
    strakel::drawingTone(source, tone);
    cv::Mat offset(source.size(), CV_16SC1);
    strakel::colourToneOffset(source, offset);
    strakel::addToneOffset(tone, offset);
    cv::cvtColor(source, rgb, cv::COLOR_RGBA2RGB);
    strakel::directionField(rgb, field);
    strakel::paperFlatness(rgb, flatness);
    int variant[8];
    if (variants)
        std::copy(variants, variants + 8, variant);
    else
        strakel::drawTextureVariants(variant);
    cv::Mat textures[8];
    if (!strakel::formHatchingTextures(variant, textures))
        return false;
    const cv::Mat* tex[8];
    for (int level = 0; level < 8; ++level)
        tex[level] = &textures[level];
    strakel::FormHatchingPara para;
    para.outline = outline.empty() ? 0 : strakel::kDefaultOutlineAmount;
    para.texelsPerPixel = strakel::screenTexelsPerPixel(source.size());
    strakel::drawFormHatching(tex, *strakel::formHatchingTables(tex), tone, field, outline, flatness, para, drawing);
    return true;
}

// The outline layer as the application makes it.
cv::Mat outlineOf(const cv::Mat& rgb)
{
    cv::Mat outline(rgb.size(), CV_8UC1);
    strakel::computeOutline(rgb, outline);
    strakel::calmCrowdedOutline(outline);
    return outline;
}

// The application's render path for one photo (outlines at the default amount).
bool sampleSheet(const fs::path& photoPath, const fs::path& out)
{
    cv::Mat photo, source, rgb;
    if (!workingPhoto(photoPath, photo, source))
        return false;
    cv::cvtColor(source, rgb, cv::COLOR_RGBA2RGB);

    const strakel::PencilEnginePtr engine = makeEngine(source);
    if (!engine)
        return false;
    cv::Mat grey(source.size(), CV_8UC4), colour(source.size(), CV_8UC4);
    if (!drawAsTheApplication(source, outlineOf(rgb), grey))
        return false;
    strakel::colorStrakel(rgb, grey, colour);

    auto framed = [&](const cv::Mat& drawing, int type) {
        cv::Mat result(drawing.size(), CV_8UC4);
        strakel::applyFrame(engine.get(), drawing, result, type);
        return result;
    };
    const std::vector<cv::Mat> cells = {
        labelled(photo, "photo"),
        labelled(bgrOf(grey), "grey"),
        labelled(bgrOf(colour), "colour"),
        labelled(bgrOf(framed(grey, 1)), "grey, fixed frame"),
        labelled(bgrOf(framed(colour, 1)), "colour, fixed frame"),
        labelled(bgrOf(framed(grey, 2)), "grey, random frame"),
    };
    return save(out / ("sample-" + photoPath.stem().string() + ".png"), grid(cells, 3));
}

// One row per photo: the photo, an earlier drawing of it (`before`: a
// folder of PNGs named after the photos, as strakel-quality --save writes
// them from an earlier build; the column is left out without one), our
// drawing as the application makes it, and G'MIC's pencilbw at the same
// size; each cell fitted into kCompareCell.
bool compareSheet(const std::vector<fs::path>& photos, const fs::path& before, const fs::path& file)
{
    constexpr int kCompareCell = 300;
    const bool gmic = strakel::quality::gmicInstalled();
    std::vector<cv::Mat> cells;
    for (const fs::path& path : photos) {
        cv::Mat photo, source, rgb;
        if (!workingPhoto(path, photo, source))
            return false;
        cv::cvtColor(source, rgb, cv::COLOR_RGBA2RGB);
        const strakel::PencilEnginePtr engine = makeEngine(source);
        if (!engine)
            return false;
        cv::Mat ours(source.size(), CV_8UC4);
        if (!drawAsTheApplication(source, outlineOf(rgb), ours))
            return false;

        std::string error;
        cv::Mat theirs = gmic ? strakel::quality::gmicPencil(photo, error) : cv::Mat();
        if (theirs.empty()) {
            theirs = cv::Mat(photo.size(), CV_8UC3, kBackground);
            error = gmic ? error : "gmic not installed";
        }
        std::vector<std::pair<cv::Mat, std::string>> row = {{photo, path.stem().string()}};
        if (!before.empty()) {
            const fs::path earlier = before / (path.stem().string() + ".png");
            cv::Mat drawn = cv::imread(earlier.string(), cv::IMREAD_COLOR);
            if (drawn.empty()) {
                std::fprintf(stderr, "cannot read %s\n", earlier.c_str());
                return false;
            }
            row.emplace_back(drawn, "before");
        }
        row.emplace_back(bgrOf(ours), "now");
        row.emplace_back(theirs, error.empty() ? "G'MIC pencilbw" : error);
        const double scale =
            std::min(static_cast<double>(kCompareCell) / photo.cols, static_cast<double>(kCompareCell) / photo.rows);
        for (const auto& [image, label] : row) {
            cv::Mat fitted(kCompareCell, kCompareCell, CV_8UC3, kBackground), small;
            cv::resize(image, small,
                       cv::Size(static_cast<int>(photo.cols * scale), static_cast<int>(photo.rows * scale)), 0, 0,
                       cv::INTER_AREA);
            small.copyTo(fitted(
                cv::Rect((kCompareCell - small.cols) / 2, (kCompareCell - small.rows) / 2, small.cols, small.rows)));
            cells.push_back(labelled(fitted, label));
        }
    }
    return save(file, grid(cells, before.empty() ? 3 : 4));
}

// A left-to-right ramp from black to white, drawn as the application draws a
// square photo (so the textures are not squashed), of which a band is shown.
// Where two neighbouring levels drew the same variant their boundary is
// strokes added; otherwise it is where one layout meets another.
bool rampSheet(const fs::path& out)
{
    cv::Mat source(kMaxSide, kMaxSide, CV_8UC4);
    for (int c = 0; c < source.cols; ++c) {
        const int grey = c * 256 / source.cols;
        source.col(c).setTo(cv::Scalar(grey, grey, grey, 255));
    }
    const strakel::PencilEnginePtr engine = makeEngine(source);
    if (!engine)
        return false;
    auto band = [&](const int* variants) {
        cv::Mat drawing(source.size(), CV_8UC4), bgr;
        if (!drawAsTheApplication(source, cv::Mat(), drawing, variants))
            return cv::Mat();
        cv::cvtColor(drawing(cv::Rect(0, 0, source.cols, 200)), bgr, cv::COLOR_RGBA2BGR);
        return bgr;
    };
    // Every level from variant 0 shows the nesting: each boundary only adds strokes.
    const int firstVariants[8] = {};
    const cv::Mat drawn = band(nullptr), nested = band(firstVariants);
    if (drawn.empty() || nested.empty())
        return false;
    return save(out / "ramp.png", grid({labelled(drawn, "grey ramp, black to white, variants drawn at random"),
                                        labelled(nested, "the same ramp with variant 0 at every level")},
                                       1));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 3 && std::string(argv[1]) == "--compare") {
        fs::path before;
        int first = 3;
        if (argc >= 5 && std::string(argv[3]) == "--before") {
            before = argv[4];
            first = 5;
        }
        std::vector<fs::path> photos(argv + first, argv + argc);
        return !photos.empty() && compareSheet(photos, before, argv[2]) ? 0 : 2;
    }
    const char* usage = "usage: strakel-contactsheet OUTPUT_DIR PHOTO...\n"
                        "       strakel-contactsheet --compare OUTPUT.png [--before DIR] PHOTO...\n";
    const std::string firstArgument = argc >= 2 ? argv[1] : "";
    if (firstArgument == "--help" || firstArgument == "-h") {
        std::printf("%s", usage);
        return 0;
    }
    // An option it does not know is not a folder to fill with sheets.
    if (argc < 2 || firstArgument.empty() || firstArgument[0] == '-') {
        std::fprintf(stderr, "%s", usage);
        return 2;
    }
    const fs::path out = argv[1];
    fs::create_directories(out);
    std::printf("resources from %s\n", strakel::resourceDirectory().c_str());
    bool ok = textureSheet(out) && frameSheet(out) && rampSheet(out);
    for (int i = 2; i < argc; ++i)
        ok = sampleSheet(argv[i], out) && ok;
    return ok ? 0 : 1;
}
