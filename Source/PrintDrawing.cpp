#include "Source/PrintDrawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include <opencv2/imgproc.hpp>

#include "Source/DirectionField.h"
#include "Source/FormHatching.h"
#include "Source/HatchingLevels.h"
#include "Source/ColourTone.h"
#include "Source/HatchingTone.h"
#include "Source/Outline.h"
#include "Source/Precondition.h"
#include "Source/ResourceCache.h"
#include "Source/Strakel.h"
#include "platform/Log.h"
#include "platform/ResourceLookup.h"

#define PRINT_ASSERT(cond) STRAKEL_PRECONDITION(cond, #cond, "Source/PrintDrawing")

namespace strakel {

namespace {

constexpr int kLevels = kHatchingLevels;
constexpr int kVariants = 4;
constexpr int kTextureSide = 1024;
// The kept outline's corners are placed to 1/16 pixel.
constexpr int kSubpixelBits = 4;
constexpr int kSubpixels = 1 << kSubpixelBits;
// The longest side the direction field of a print is made at.
constexpr int kFieldPixels = 1024;

// One resource file, grey. The textures are grey pictures stored in colour:
// any channel is the picture.
cv::Mat greyResource(int index)
{
    const PencilResource resource = pencilResource(index);
    const auto path = pathForResource(resource.name, resource.type);
    const cv::Mat decoded = path.empty() ? cv::Mat() : decodeResourceFile(path, resource.colour);
    if (decoded.empty()) {
        logLine("*** drawForPrint - cannot load resource \"" + resource.name + "." + resource.type + "\" from "
                + resourceDirectory().string());
        return {};
    }
    if (decoded.channels() == 1)
        return decoded;
    cv::Mat grey;
    cv::cvtColor(decoded, grey, cv::COLOR_BGR2GRAY);
    return grey;
}

// A texture at the side one repeat is drawn from.
cv::Mat scaledTile(const cv::Mat& texture, int side)
{
    if (texture.cols == side && texture.rows == side)
        return texture;
    cv::Mat tile;
    cv::resize(texture, tile, cv::Size(side, side), 0, 0, side < texture.cols ? cv::INTER_AREA : cv::INTER_CUBIC);
    return tile;
}

// Rows [y0, y0 + rows) of `picture` stretched over `size`, sampled where
// cv::resize samples, so that bands put together make one stretched picture.
void stretchedRows(const cv::Mat& picture, cv::Size size, int y0, int rows, cv::Mat& band,
                   int interpolation = cv::INTER_LINEAR)
{
    const double sx = static_cast<double>(picture.cols) / size.width;
    const double sy = static_cast<double>(picture.rows) / size.height;
    const cv::Matx23d map(sx, 0.0, 0.5 * sx - 0.5, 0.0, sy, (y0 + 0.5) * sy - 0.5);
    cv::warpAffine(picture, band, map, cv::Size(size.width, rows), interpolation | cv::WARP_INVERSE_MAP,
                   cv::BORDER_REPLICATE);
}

// Texture coordinate of each output coordinate 0..count-1: the tile repeats
// every `period` output pixels and has `side` pixels.
std::vector<int> tileMap(int count, int period, int side)
{
    std::vector<int> map(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        map[static_cast<size_t>(i)] = static_cast<int>(static_cast<int64_t>(i % period) * side / period);
    return map;
}

} // namespace

int texturePeriod(int dpi)
{
    PRINT_ASSERT(dpi >= 72 && dpi <= 1200);
    return static_cast<int>(std::lround(kTextureSide * dpi / kTexelsPerInch));
}

cv::Size printLayerSize(cv::Size output, int dpi)
{
    PRINT_ASSERT(dpi >= 72 && dpi <= 1200 && output.width > 0 && output.height > 0);
    const double texels = kTexelsPerInch / dpi;
    const double cap = static_cast<double>(kMaxPrintLayerSide) / std::max(output.width, output.height);
    const double scale = std::min(texels, cap);
    return {std::max(1, static_cast<int>(std::lround(output.width * scale))),
            std::max(1, static_cast<int>(std::lround(output.height * scale)))};
}

PrintChoices choosePrintTextures(int frameMask)
{
    PRINT_ASSERT(frameMask >= kRandomPrintFrame && frameMask <= 8);
    PrintChoices choices{};
    for (int& variant : choices.variant)
        variant = static_cast<int>(random() % kVariants);
    choices.frameMask = frameMask == kRandomPrintFrame ? static_cast<int>(random() % 8) : frameMask;
    return choices;
}

bool drawForPrint(const cv::Mat& photo, const cv::Mat& outline, const std::vector<cv::Point2f>& kept,
                  const PrintPara& para, const PrintChoices& choices, cv::Mat& output, const std::atomic<bool>* cancel,
                  const PrintProgress& progress)
{
    PRINT_ASSERT(photo.type() == CV_8UC4 && !photo.empty());
    PRINT_ASSERT(outline.empty() || outline.type() == CV_8UC1);
    PRINT_ASSERT(output.type() == CV_8UC4 && !output.empty());
    PRINT_ASSERT(para.outline >= 0 && para.outline <= 100);
    PRINT_ASSERT(choices.frameMask >= kNoPrintFrame && choices.frameMask <= 8);
    PRINT_ASSERT(std::all_of(std::begin(choices.variant), std::end(choices.variant),
                             [](int v) { return v >= 0 && v < kVariants; }));
    PRINT_ASSERT(para.bandRows > 0);
    const int period = texturePeriod(para.dpi);

    const int mask = choices.frameMask;

    // Only the eight textures drawn with, each at one repeat's scale: 8
    // tiles of at most 16 MB instead of a bank of the drawing's size.
    const int side = std::min(period, kMaxTileSide);
    cv::Mat tile[kLevels], texture[kLevels];
    for (int level = 0; level < kLevels; ++level) {
        texture[level] = greyResource(level * kVariants + choices.variant[level]);
        if (texture[level].empty())
            return false;
        if (!para.formHatching)
            tile[level] = scaledTile(texture[level], side);
    }
    cv::Mat frame;
    if (mask >= 0 && (frame = greyResource(kLevels * kVariants + mask)).empty())
        return false;

    const cv::Size size(output.cols, output.rows);
    // A photo much larger than the print is reduced once by area, so that
    // the bands' linear sampling does not skip its pixels.
    cv::Mat source = photo;
    if (photo.cols > 2 * size.width || photo.rows > 2 * size.height)
        cv::resize(photo, source, size, 0, 0, cv::INTER_AREA);

    // The level of each tone (the brightness acts on the tone before its split).
    uint8_t toneLevel[256];
    for (int i = 0; i < 256; ++i) {
        int k = 0;
        while (i >= kLevelBounds[k])
            ++k;
        toneLevel[i] = static_cast<uint8_t>(kLevels - 1 - k);
    }
    // The colours' tone offset: made once, a pixel per texture pixel, and
    // stretched over each band, like the outline layer.
    cv::Mat colourOffset(printLayerSize(size, para.dpi), CV_16SC1);
    colourToneOffsetUnreduced(source, colourOffset);
    const bool outlined = !outline.empty() && para.outline > 0;
    const std::array<uint16_t, 256> factor = outlineFactors(outlined ? para.outline : 0);
    const std::vector<int> columns = tileMap(size.width, period, side);
    const std::vector<int> rowsOfTile = tileMap(std::min(size.height, period), period, side);

    // The form-following drawing reads the textures at their own size,
    // turned and scaled per pixel, along a direction field made at most
    // kFieldPixels long (its reach is the screen's) and stretched.
    const cv::Mat* textures[kLevels];
    for (int level = 0; level < kLevels; ++level)
        textures[level] = &texture[level];
    cv::Mat field, flatness;
    std::shared_ptr<const FormHatchingTables> tables;
    if (para.formHatching) {
        tables = formHatchingTables(textures, kPrintStrokeContrast);
        const double reduce = std::min(1.0, static_cast<double>(kFieldPixels) / std::max(source.cols, source.rows));
        cv::Mat small, rgb;
        cv::resize(source, small,
                   cv::Size(std::max(1, static_cast<int>(std::lround(source.cols * reduce))),
                            std::max(1, static_cast<int>(std::lround(source.rows * reduce)))),
                   0, 0, cv::INTER_AREA);
        cv::cvtColor(small, rgb, cv::COLOR_RGBA2RGB);
        // The lightest tones' ease towards the paper follows the photo's
        // flatness at the screen's scale, stretched like the field.
        flatness.create(rgb.rows, rgb.cols, CV_8UC1);
        paperFlatness(rgb, flatness);
        field.create(rgb.rows, rgb.cols, CV_8UC1);
        if (para.followForm)
            directionField(rgb, field);
        else
            uniformDirectionField(field);
    }
    FormHatchingPara form;
    form.adj_brightness = para.adj_brightness;
    form.outline = outlined ? para.outline : 0;
    form.texelsPerPixel = static_cast<double>(kTextureSide) / period;
    form.fullAngleContrast = true;
    cv::Mat fieldBand, flatnessBand;

    cv::Mat photoBand, toneBand, offsetBand, outlineBand, rgbBand, maskBand, paperBand;
    for (int y0 = 0; y0 < size.height; y0 += para.bandRows) {
        if (cancel && cancel->load(std::memory_order_acquire))
            return false;
        const int rows = std::min(para.bandRows, size.height - y0);
        // The tone reads kToneReach pixels around each: the band is toned
        // with that many rows more on each side, and the dither continues.
        const int top = std::max(0, y0 - kToneReach);
        const int bottom = std::min(size.height, y0 + rows + kToneReach);
        stretchedRows(source, size, top, bottom - top, photoBand);
        if (outlined)
            stretchedRows(outline, size, y0, rows, outlineBand);
        cv::Mat out = output.rowRange(y0, y0 + rows);
        toneBand.create(photoBand.rows, photoBand.cols, CV_8UC4);
        drawingTone(photoBand, toneBand);
        stretchedRows(colourOffset, size, top, bottom - top, offsetBand);
        addToneOffset(toneBand, offsetBand);
        if (para.formHatching) {
            // Nearest field values: the render blends between its angles, and
            // a linear blend of direction bytes would be wrong where they wrap.
            stretchedRows(field, size, y0, rows, fieldBand, cv::INTER_NEAREST);
            stretchedRows(flatness, size, y0, rows, flatnessBand);
            form.origin = cv::Point(0, y0);
            drawFormHatching(textures, *tables, toneBand.rowRange(y0 - top, y0 - top + rows), fieldBand,
                             outlined ? outlineBand : cv::Mat(), flatnessBand, form, out);
        } else {
            splitTone(toneBand, toneBand, para.adj_brightness, cv::Point(0, top));
            cv::parallel_for_(cv::Range(0, rows), [&](const cv::Range& range) {
                for (int r = range.start; r < range.end; ++r) {
                    const int y = y0 + r;
                    const uint8_t* t = toneBand.ptr<uint8_t>(y - top);
                    const uint8_t* o = outlined ? outlineBand.ptr<uint8_t>(r) : nullptr;
                    const int tileRow = rowsOfTile[static_cast<size_t>(y % period)];
                    const uint8_t* texel[kLevels];
                    for (int level = 0; level < kLevels; ++level)
                        texel[level] = tile[level].ptr<uint8_t>(tileRow);
                    uint8_t* p = out.ptr<uint8_t>(r);
                    for (int c = 0; c < size.width; ++c, p += 4) {
                        // The tone is grey: its first channel is the render's luma.
                        unsigned v = texel[toneLevel[t[4 * c]]][columns[static_cast<size_t>(c)]];
                        if (outlined)
                            v = (v * factor[o[c]] + 127) / 255;
                        p[0] = p[1] = p[2] = static_cast<uint8_t>(v);
                        p[3] = 255;
                    }
                }
            });
        }

        if (para.colour) {
            cv::cvtColor(photoBand.rowRange(y0 - top, y0 - top + rows), rgbBand, cv::COLOR_RGBA2RGB);
            colorStrakel(rgbBand, out, out);
        }
        if (mask >= 0) {
            // A frame belongs to the drawing's edges: its mask is stretched
            // over the whole drawing, or laid where the sheet says.
            if (para.frameSheet) {
                maskBand.create(rows, size.width, CV_8UC1);
                placeFrameMask(frame, *para.frameSheet, y0, maskBand);
            } else
                stretchedRows(frame, size, y0, rows, maskBand);
        }
        if (!kept.empty()) {
            // Paper outside what is kept, as the frame's own paper is, with
            // smooth edges. Filled with a margin of rows: a smooth edge
            // reaches a row beyond the polygon's own, into the next band.
            const int margin = 2;
            paperBand.create(rows + 2 * margin, size.width, CV_8UC1);
            paperBand.setTo(255);
            std::vector<cv::Point> outlineOfKept;
            for (const cv::Point2f& p : kept)
                outlineOfKept.emplace_back(cvRound(p.x * kSubpixels), cvRound((p.y - y0 + margin) * kSubpixels));
            cv::fillPoly(paperBand, std::vector<std::vector<cv::Point>>{outlineOfKept}, cv::Scalar(0), cv::LINE_AA,
                         kSubpixelBits);
            const cv::Mat paper = paperBand.rowRange(margin, margin + rows);
            if (mask >= 0)
                cv::max(maskBand, paper, maskBand);
            else
                paper.copyTo(maskBand);
        }
        if (mask >= 0 || !kept.empty())
            blendingWithWhiteFrame(out, maskBand, out);
        if (para.transparent) {
            whiteToTransparent(out, out);
            cv::cvtColor(out, out, cv::COLOR_RGBA2mRGBA);
        }
        if (progress)
            progress(y0 + rows, size.height);
    }
    return true;
}

} // namespace strakel
