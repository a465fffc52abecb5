/*
 * Draws a photo as pencil hatching by taking, for each output pixel, the texel at that position
 * from one of eight textures, picked by the pixel's grey tone. An engine holds the fitted
 * textures, the frame masks, the tone-to-level table and the settings; colouring, framing and
 * white removal are separate passes over rasters the caller has allocated. A lean engine starts
 * without matrices and needs fitTextureVariants or fitFrameMask first. Random choices come from
 * the process-wide random() sequence, so the order of draw and frame calls decides what a given
 * seed yields.
 */
#include "Source/Strakel.h"

#include <array>
#include <atomic>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <string>
#include <type_traits>

#include <opencv2/imgproc.hpp>

#include "Source/HatchingLevels.h"
#include "Source/Outline.h"
#include "Source/Precondition.h"
#include "Source/ResourceCache.h"
#include "platform/Log.h"
#include "platform/PixelMemory.h"
#include "platform/ResourceLookup.h"

// The text is passed apart from the condition so that a message can be worded differently from the
// code, as in blendingWithWhiteFrame; STRAKEL_ASSERT uses the condition's own spelling.
#define STRAKEL_ASSERT_MSG(cond, text) STRAKEL_PRECONDITION(cond, text, "Source/Strakel")
#define STRAKEL_ASSERT(cond) STRAKEL_ASSERT_MSG(cond, #cond)

namespace strakel {

namespace {

constexpr int kLevels = kHatchingLevels;
// Textures per level. A texture's resource index is level * kVariants + variant, and the frame
// masks follow the last texture, so this number has to agree with the order of pencilResource.
constexpr int kVariants = 4;

// R(y) of the tone curve: add 0.5 and truncate toward zero, in single precision.
inline int roundHalfUp(float y) { return static_cast<int>(y + 0.5f); }

inline int clampByte(int v) { return v > 255 ? 255 : (v < 0 ? 0 : v); }

// Texture is B,G,R (or grey: one byte for all three); the drawing R,G,B,
// darkened by the outline factor f (outlineFactors) when there is an outline layer.
template <bool Outlined, int TextureChannels>
inline void putTexel(uint8_t* out, const uint8_t* texel, unsigned f)
{
    // A grey texel has one byte, so all three indices become 0 and the same byte is read three
    // times; reading 1 or 2 would take the neighbouring pixels.
    constexpr int kBlue = 0, kGreen = TextureChannels == 3 ? 1 : 0, kRed = TextureChannels == 3 ? 2 : 0;
    if constexpr (Outlined) {
        // Adding 127 before the division rounds to nearest: texel 200 with f 128 gives 25727 / 255
        // = 100. With f 255 the texel comes out unchanged, so a pixel without a stroke is not
        // altered.
        out[0] = static_cast<uint8_t>((texel[kRed] * f + 127) / 255);
        out[1] = static_cast<uint8_t>((texel[kGreen] * f + 127) / 255);
        out[2] = static_cast<uint8_t>((texel[kBlue] * f + 127) / 255);
    } else {
        (void)f;
        out[0] = texel[kRed];
        out[1] = texel[kGreen];
        out[2] = texel[kBlue];
    }
}

// Turns a brightness or contrast setting into the factor by which toneCurveTable moves a value.
// Negative settings are linear (-51 gives -0.2); positive ones below 255 grow as x / (255 - x), so
// 51 gives 0.25.
float curveFactorOf(int x)
{
    // Holds the factor at -1 however low the setting goes; the linear branch would give -2 for
    // -510.
    if (x < -254)
        return -1.0f;
    // From 255 on the setting has to stay out of the division below, whose divisor is zero at 255.
    // Such values do occur: a brightness of 1.6 arrives as 408 and gives the factor 1.6.
    if (x <= 0 || x >= 255)
        return static_cast<float>(x) / 255.0f;
    return 1.0f / (1.0f - static_cast<float>(x) / 255.0f) - 1.0f;
}

// blend[f][d]: drawing value d under mask value f, composited towards white.
const std::array<std::array<uint8_t, 256>, 256>& whiteBlendTable()
{
    // A function-local static is built once, on first use, and C++ makes concurrent first calls
    // wait for it, so the parallel passes can share it read-only.
    static const auto table = [] {
        std::array<std::array<uint8_t, 256>, 256> t{};
        for (int f = 0; f < 256; ++f) {
            const float a = static_cast<float>(f) / 255.0f;
            for (int d = 0; d < 256; ++d) {
                // f itself is 255 * a, the white part. Mask 0 keeps d and mask 255 gives white; f
                // 128 over d 100 gives 49.8 + 128 = 177.8, cut to 177.
                const float v = static_cast<float>(d) * (1.0f - a) + static_cast<float>(f);
                t[f][d] = v > 255.0f ? 255 : static_cast<uint8_t>(static_cast<int>(v));
            }
        }
        return t;
    }();
    return table;
}

// Un-compositing from white: alpha depends only on the darkest channel m, and a
// channel's colour only on its own value and m.
struct TransparentTables {
    // Filled just for v >= m, since no channel can be darker than the darkest; the entries below m
    // stay 0 and are not reached by whiteToTransparent.
    std::array<std::array<uint8_t, 256>, 256> colour{}; // [m][v]
    std::array<uint8_t, 256> alpha{};                   // [m]
};

const TransparentTables& transparentTables()
{
    static const auto tables = [] {
        TransparentTables t;
        std::array<float, 256> c{};
        for (int v = 0; v < 256; ++v)
            c[v] = static_cast<float>(v / 255.0);
        for (int m = 0; m < 256; ++m) {
            // The largest alpha that still lets the darkest channel be reached over white: that
            // channel itself becomes 0, and the others are solved for the same alpha.
            const float alpha = c[m] < 1.0f ? 1.0f - c[m] : 0.0f;
            t.alpha[m] = static_cast<uint8_t>(static_cast<int>(alpha * 255.0f));
            for (int v = m; v < 256; ++v) {
                // Solves v = out * alpha + (1 - alpha) for out, so the colour is straight, not
                // premultiplied. With m 51 and v 153, alpha is 0.8 and out is (0.6 - 1) / 0.8 + 1
                // = 0.5, stored as 127. Pure white has alpha 0, and the test keeps it from
                // dividing by zero.
                const float out = alpha < 0.0001f ? c[v] * 255.0f : ((c[v] - 1.0f) / alpha + 1.0f) * 255.0f;
                t.colour[m][v] = static_cast<uint8_t>(clampByte(static_cast<int>(out)));
            }
        }
        return t;
    }();
    return tables;
}

// saturation[g][s]: photo saturation s scaled down by drawing grey g.
const std::array<std::array<uint8_t, 256>, 256>& saturationTable()
{
    static const auto table = [] {
        std::array<std::array<uint8_t, 256>, 256> t{};
        for (int g = 0; g < 256; ++g) {
            // The factor is 1 - (g / 255) squared, so colour fades slowly in the darks and quickly
            // near white: g 0 keeps s, g 128 turns s 200 into 149, and g 255 gives 0.
            const float a = static_cast<float>(g) / 255.0f;
            const float a2 = a * a;
            for (int s = 0; s < 256; ++s)
                t[g][s] = static_cast<uint8_t>(static_cast<int>((1.0 - static_cast<double>(a2)) * s));
        }
        return t;
    }();
    return table;
}

// Decodes (or takes from the cache) one resource; empty when it is missing
// or cannot be decoded. The matrix is shared with the cache.
cv::Mat decodedResource(const PencilResource& resource)
{
    const auto path = pathForResource(resource.name, resource.type);
    return path.empty() ? cv::Mat() : decodeResourceFile(path, resource.colour);
}

// Fits a decoded file with area interpolation into out, which holds the
// working size and the slot's type. out's memory is kept (it may lie in the
// engine's block).
void fitInto(const cv::Mat& decoded, cv::Mat& out)
{
    // cv::resize and cv::cvtColor reallocate a destination whose size or type does not match. The
    // pointer is remembered to prove that the pixels went into the memory given.
    const uchar* const kept = out.data;
    // Differing channel counts are taken to mean grey into colour. A one-channel out therefore
    // needs a one-channel file, which fitTextureVariants ensures by choosing the grey type only
    // when all its files are grey.
    if (decoded.channels() == out.channels()) {
        cv::resize(decoded, out, out.size(), 0, 0, cv::INTER_AREA);
    } else {
        // A grey texture file: fit it grey, then widen (same bytes as fitting its colour decode).
        cv::Mat grey;
        cv::resize(decoded, grey, out.size(), 0, 0, cv::INTER_AREA);
        cv::cvtColor(grey, out, cv::COLOR_GRAY2BGR);
    }
    // If this fails, out has been moved to memory of its own and no longer lies in the engine's
    // block.
    CV_Assert(out.data == kept);
}

// out must already be allocated at the working size; on false it is left unwritten.
// createFittedEngine calls this from several threads at once, each call with a slot of its own.
bool loadResource(const PencilResource& resource, cv::Mat& out)
{
    const cv::Mat decoded = decodedResource(resource);
    if (decoded.empty())
        return false;
    fitInto(decoded, out);
    return true;
}

// The line that names the first of `missing` resources that could not be loaded.
void logMissingResources(int first, int missing)
{
    // `missing` counts the named file too, so three missing files read as one name "(and 2 more)".
    const PencilResource resource = pencilResource(first);
    std::string line = "*** createPencilEngine - cannot load resource \"" + resource.name + "." + resource.type + "\"";
    if (missing > 1)
        line += " (and " + std::to_string(missing - 1) + " more)";
    line += " from " + resourceDirectory().string();
    logLine(line);
}

// Each bound is the exclusive upper tone of its step, and `tone` runs on from one step to the
// next, so the bounds must rise. The darkest tones get the highest level, 7, and the lightest get
// 0; tones at or above the last bound are not set here.
void fillToneLevels(PencilEngine& engine)
{
    for (int k = 0, tone = 0; k < kLevels; ++k) {
        for (; tone < kLevelBounds[k]; ++tone)
            engine.toneLevel[tone] = static_cast<uint8_t>(kLevels - 1 - k);
    }
}

// Resource i's matrix in the engine (the order of pencilResource).
cv::Mat& fittedSlot(PencilEngine& engine, int i)
{
    // For example, i 11 is texture[2][3] and i 34 is frame[2].
    return i < kLevels * kVariants ? engine.texture[i / kVariants][i % kVariants]
                                   : engine.frame[i - kLevels * kVariants];
}

// An engine's fitted matrices share one block: one allocation, mapped in
// huge pages, instead of up to 41 separately faulted ones.
void allocateFittedResources(PencilEngine& engine, cv::Size size, int first, int end)
{
    // Widened before multiplying, because width times height in int could overflow on a large
    // sheet.
    const std::size_t plane = static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height);
    auto channels = [](int i) { return i < kLevels * kVariants ? 3 : 1; };
    std::size_t total = 0;
    for (int i = first; i < end; ++i)
        total += plane * channels(i);
    // A cv::Mat counts its columns in int, so a longer block cannot be one row. With all 41
    // resources a pixel takes 32 * 3 + 9 = 105 bytes, so this path starts at about 20.4 million
    // pixels; each matrix then gets its own allocation.
    if (total > static_cast<std::size_t>(INT_MAX)) {
        for (int i = first; i < end; ++i)
            fittedSlot(engine, i) = allocateLarge(size.height, size.width, CV_8UC(channels(i)));
        return;
    }
    const cv::Mat block = allocateLarge(1, static_cast<int>(total), CV_8UC1);
    std::size_t offset = 0;
    for (int i = first; i < end; ++i) {
        const std::size_t bytes = plane * channels(i);
        // Each slot is a view into the block, reshaped without copying, and the block lives until
        // the last view is released. Releasing a single slot therefore does not give its memory
        // back.
        fittedSlot(engine, i) = block.colRange(static_cast<int>(offset), static_cast<int>(offset + bytes))
                                    .reshape(channels(i), size.height);
        offset += bytes;
    }
}

// An engine with resources first..end-1 fitted at the source's size, the
// others empty; nullptr (and the "***" line) when one cannot be loaded.
PencilEngine* createFittedEngine(const cv::Mat& source, int first, int end)
{
    // Just the size of source is used; its pixels are not read.
    STRAKEL_ASSERT(source.rows > 0 && source.cols > 0);
    // Held by a unique_ptr until the end, so that a missing resource or an exception frees the
    // half-built engine.
    auto engine = std::make_unique<PencilEngine>();
    engine->para = SketchPara{};

    fillToneLevels(*engine);

    // Decoding dominates creation: the files are decoded (or taken from the
    // cache) and fitted in parallel.
    allocateFittedResources(*engine, cv::Size(source.cols, source.rows), first, end);
    // One flag per resource, starting false. Each task writes its own flag and its own slot, and
    // the flags are read only after parallel_for_ has returned.
    std::array<std::atomic<bool>, kPencilResourceCount> loaded{};
    cv::parallel_for_(cv::Range(first, end), [&](const cv::Range& range) {
        for (int i = range.start; i < range.end; ++i)
            loaded[i] = loadResource(pencilResource(i), fittedSlot(*engine, i));
    });

    int missing = 0;
    int firstMissing = -1;
    // Scanned in index order after the parallel part, so the file named in the log does not depend
    // on which thread finished first.
    for (int i = first; i < end; ++i) {
        if (!loaded[i]) {
            ++missing;
            if (firstMissing < 0)
                firstMissing = i;
        }
    }
    if (missing > 0) {
        logMissingResources(firstMissing, missing);
        return nullptr;
    }
    return engine.release();
}

} // namespace

PencilEngine* createPencilEngine(const cv::Mat& source)
{
    PencilEngine* engine = createPencilEngineKeepingSeed(source);
    // Seeds only when creation succeeded, and with whole seconds: two engines created within the
    // same second start the same random sequence. This resets random() for the whole process, so a
    // caller with a seed of its own uses createPencilEngineKeepingSeed.
    if (engine)
        srandom(static_cast<unsigned>(time(nullptr)));
    return engine;
}

PencilEngine* createPencilEngineKeepingSeed(const cv::Mat& source)
{
    // Does not touch random(), so a seed set by the caller still decides the textures and frame
    // that follow.
    return createFittedEngine(source, 0, kPencilResourceCount);
}

PencilEngine* createFramePencilEngine(const cv::Mat& source)
{
    // Loads only the masks, indices 32 to 40. The texture slots stay empty, so such an engine
    // serves applyFrame and applyPaperFrame, while tovraStrakel throws on it.
    return createFittedEngine(source, kLevels * kVariants, kPencilResourceCount);
}

void setSketchPara(PencilEngine* engine, SketchPara para)
{
    STRAKEL_ASSERT(engine != nullptr);
    // Takes effect at the next drawing, which reads the brightness from here; nothing has to be
    // fitted again.
    engine->para = para;
}

// Takes back an engine handed out by one of the create functions and deletes it, so the pointer
// must not be used afterwards. Null throws.
void releasePencilEngine(PencilEngine* engine)
{
    STRAKEL_ASSERT(engine != nullptr);
    for (auto& level : engine->texture) {
        for (auto& texture : level)
            texture.release();
    }
    for (auto& frame : engine->frame)
        frame.release();
    delete engine;
}

float toneCurveFactor(int x) { return curveFactorOf(x); }

// The tone curve as a table; the identity for brightness and contrast 0.
static void toneCurveTable(uint8_t table[256], int brightness, int contrast, int threshold)
{
    if (brightness == 0 && contrast == 0) {
        for (int i = 0; i < 256; ++i)
            table[i] = static_cast<uint8_t>(i);
        return;
    }
    const float b = curveFactorOf(brightness);
    const float g = curveFactorOf(contrast);
    // The pivot wraps instead of being clamped: 256 becomes 0 and -1 becomes 255.
    const int t = threshold & 0xFF;
    for (int i = 0; i < 256; ++i) {
        // The sign of the contrast decides the order of the two steps: raising it applies
        // brightness first, otherwise contrast comes first. Both steps clamp to a byte, so
        // swapping them would change the result wherever the first one saturates.
        if (contrast >= 255) {
            const int v = clampByte(i + roundHalfUp(static_cast<float>(i) * b));
            // Full contrast leaves two values: after brightness, everything from the pivot up is
            // white and the rest black.
            table[i] = v >= t ? 255 : 0;
        } else if (contrast > 0) {
            const int v = clampByte(i + roundHalfUp(static_cast<float>(i) * b));
            // Pushes the value away from the pivot. With brightness 51, contrast 51 and threshold
            // 100, tone 160 becomes 160 + 40 = 200, then 200 + 25 = 225.
            table[i] = static_cast<uint8_t>(clampByte(v + roundHalfUp(static_cast<float>(v - t) * g)));
        } else {
            // Pulls the value towards the pivot; with contrast 0 it leaves i as it is. Truncation
            // toward zero rounds negative moves up: contrast -51 with threshold 100 takes tone 200
            // by -19, not -20, to 181.
            const int w = clampByte(i + roundHalfUp(static_cast<float>(i - t) * g));
            table[i] = static_cast<uint8_t>(clampByte(w + roundHalfUp(static_cast<float>(w) * b)));
        }
    }
}

void adjustBrightnessContrast(cv::Mat& image, int brightness, int contrast, int threshold)
{
    // Two channels are refused, since the loop below reads three bytes of each pixel unless the
    // image has one channel.
    STRAKEL_ASSERT(image.depth() == CV_8U && (image.channels() == 1 || image.channels() >= 3));
    if (brightness == 0 && contrast == 0)
        return;
    uint8_t table[256];
    toneCurveTable(table, brightness, contrast, threshold);

    const int cn = image.channels();
    // A fourth channel is skipped, so alpha survives the tone curve. The pixels are changed in
    // place, which other matrices sharing the data will see.
    const int mapped = cn == 1 ? 1 : 3;
    for (int r = 0; r < image.rows; ++r) {
        uint8_t* p = image.ptr<uint8_t>(r);
        if (cn == 1) {
            for (int c = 0; c < image.cols; ++c)
                p[c] = table[p[c]];
        } else {
            for (int c = 0; c < image.cols; ++c, p += cn) {
                for (int k = 0; k < mapped; ++k)
                    p[k] = table[p[k]];
            }
        }
    }
}

void brightnessCurve(float brightness, uint8_t table[256])
{
    STRAKEL_ASSERT(table != nullptr);
    // Builds the same table that drawWithTextures applies for this brightness. The scaling
    // truncates, so 0.5 becomes 127, and anything nearer to zero than 1/255 is the identity. With
    // contrast 0 the threshold has no effect.
    toneCurveTable(table, static_cast<int>(brightness * 255.0f), 0, 255);
}

void tovraStrakel(PencilEngine* engine, const cv::Mat& source, cv::Mat& output)
{
    // An empty outline with amount 0 selects the plain gather; the eight random() draws are the
    // same as in the other overload.
    tovraStrakel(engine, source, output, cv::Mat(), 0);
}

namespace {

void checkDrawArguments(const PencilEngine* engine, const cv::Mat& source, const cv::Mat& output,
                        const cv::Mat& outline, int amount)
{
    STRAKEL_ASSERT(engine != nullptr);
    STRAKEL_ASSERT(source.depth() == CV_8U && (source.channels() == 3 || source.channels() == 4));
    STRAKEL_ASSERT(output.depth() == CV_8U && output.channels() >= 3);
    STRAKEL_ASSERT(source.rows == output.rows && source.cols == output.cols);
    // Checked even when amount is 0, so an outline of the wrong size throws whether or not it
    // would show.
    STRAKEL_ASSERT(outline.empty() || (outline.type() == CV_8UC1 && outline.size() == output.size()));
    STRAKEL_ASSERT(amount >= 0 && amount <= 100);
}

// The gather: every output pixel from the texture of its tone's level, all
// textures with TextureChannels channels.
template <int TextureChannels>
void drawWithTextures(const PencilEngine& engine, const cv::Mat* const (&tex)[kLevels], const cv::Mat& source,
                      cv::Mat& output, const cv::Mat& outline, int amount)
{
    // The source is R,G,B[,A]: the luma weights go on the channels they belong to.
    cv::Mat grey;
    // Reads the whole source before the first output byte is written, and source is not used
    // again, so output may share its memory.
    cv::cvtColor(source, grey, source.channels() == 4 ? cv::COLOR_RGBA2GRAY : cv::COLOR_RGB2GRAY);
    // The tone curve goes into the level lookup, and channels past blue are
    // set by the gather: one pass writes every output byte.
    uint8_t curve[256];
    toneCurveTable(curve, static_cast<int>(engine.para.adj_brightness * 255.0f), 0, 255);
    // Chains the two lookups into one: with brightness 51, grey 100 maps to 125 and takes the
    // level of tone 125.
    uint8_t toneLevel[256];
    for (int i = 0; i < 256; ++i)
        toneLevel[i] = engine.toneLevel[curve[i]];

    const int cn = output.channels();
    bool wrapColumns = false;
    // One texture narrower than the output is enough to need the column modulo; without it the
    // gather would read past the end of that texture's row.
    for (const cv::Mat* tx : tex)
        wrapColumns = wrapColumns || tx->cols < output.cols;

    // The outline is multiplied in while the texel is in hand: a second pass
    // over the drawing would cost as much as the gather itself.
    const bool outlined = !outline.empty() && amount > 0;
    const std::array<uint16_t, 256> factor = outlineFactors(outlined ? amount : 0);
    // The parameter's type carries a compile-time bool, so the outline test is settled once per
    // drawing and the pixel loops are compiled separately for both cases.
    auto gather = [&](auto withOutline) {
        constexpr bool kOutlined = decltype(withOutline)::value;
        constexpr int kTc = TextureChannels;
        cv::parallel_for_(cv::Range(0, output.rows), [&](const cv::Range& rows) {
            for (int r = rows.start; r < rows.end; ++r) {
                const uint8_t* g = grey.ptr<uint8_t>(r);
                const uint8_t* o = kOutlined ? outline.ptr<uint8_t>(r) : nullptr;
                uint8_t* out = output.ptr<uint8_t>(r);
                const uint8_t* row[kLevels];
                // The row pointers of all levels are set up once per output row, so that a pixel
                // only has to choose among them. The modulo repeats a texture that has fewer rows
                // than the output.
                for (int level = 0; level < kLevels; ++level)
                    row[level] = tex[level]->ptr<uint8_t>(r % tex[level]->rows);

                // Skipping the column modulo is only valid when no texture is narrower than the
                // output.
                if (cn == 4 && !wrapColumns) {
                    // Opaque alpha: one branch-free loop for the common raster.
                    for (int c = 0; c < output.cols; ++c, out += 4) {
                        const uint8_t* p = row[toneLevel[g[c]]] + kTc * c;
                        putTexel<kOutlined, kTc>(out, p, kOutlined ? factor[o[c]] : 255u);
                        out[3] = 255;
                    }
                } else {
                    for (int c = 0; c < output.cols; ++c, out += cn) {
                        const int level = toneLevel[g[c]];
                        const uint8_t* p = row[level] + kTc * (c % tex[level]->cols);
                        putTexel<kOutlined, kTc>(out, p, kOutlined ? factor[o[c]] : 255u);
                        // Channels past the third are set to opaque whatever output held before;
                        // with a three-channel output this loop does nothing.
                        for (int k = 3; k < cn; ++k)
                            out[k] = 255;
                    }
                }
            }
        });
    };
    if (outlined)
        gather(std::true_type{});
    else
        gather(std::false_type{});
}

} // namespace

void tovraStrakel(PencilEngine* engine, const cv::Mat& source, cv::Mat& output, const cv::Mat& outline, int amount)
{
    // Comes before the variants are drawn, so a call refused here does not advance random().
    checkDrawArguments(engine, source, output, outline, amount);
    int variant[kLevels];
    drawTextureVariants(variant);
    const cv::Mat* tex[kLevels];
    for (int level = 0; level < kLevels; ++level) {
        const cv::Mat& tx = engine->texture[level][variant[level]];
        // Stops an engine whose textures were never fitted, such as a frames-only or lean one.
        STRAKEL_ASSERT(!tx.empty());
        // Textures fitted as one-channel grey by fitTextureVariants are refused here;
        // tovraStrakelWithVariants takes both kinds.
        STRAKEL_ASSERT(tx.type() == CV_8UC3);
        tex[level] = &tx;
    }
    drawWithTextures<3>(*engine, tex, source, output, outline, amount);
}

// Same drawing as tovraStrakel, but the caller names the variants and random() is left alone, so a
// call can be repeated exactly. Only the eight named textures need to be fitted.
void tovraStrakelWithVariants(PencilEngine* engine, const int variant[8], const cv::Mat& source, cv::Mat& output,
                              const cv::Mat& outline, int amount)
{
    checkDrawArguments(engine, source, output, outline, amount);
    STRAKEL_ASSERT(variant != nullptr);
    const cv::Mat* tex[kLevels];
    for (int level = 0; level < kLevels; ++level) {
        STRAKEL_ASSERT(variant[level] >= 0 && variant[level] < kVariants);
        const cv::Mat& tx = engine->texture[level][variant[level]];
        STRAKEL_ASSERT(!tx.empty());
        STRAKEL_ASSERT(tx.type() == CV_8UC3 || tx.type() == CV_8UC1);
        // One gather reads all levels with a single pixel stride, so a mix of grey and colour
        // textures would be read at wrong offsets.
        STRAKEL_ASSERT(tx.type() == engine->texture[0][variant[0]].type());
        tex[level] = &tx;
    }
    if (tex[0]->channels() == 1)
        drawWithTextures<1>(*engine, tex, source, output, outline, amount);
    else
        drawWithTextures<3>(*engine, tex, source, output, outline, amount);
}

void drawTextureVariants(int variant[8])
{
    STRAKEL_ASSERT(variant != nullptr);
    // Exactly one random() per level, from 0 up. Changing the number or order of these calls would
    // change the drawing, and the frame drawn after it, for a given seed.
    for (int level = 0; level < kLevels; ++level)
        variant[level] = static_cast<int>(random() % kVariants);
}

// Type 1 is always mask 8; type 2 picks one of masks 0 to 7 and uses up one random(); other types
// mean no frame, and like type 1 they leave the sequence untouched.
int drawFrameMask(int frameType)
{
    if (frameType == 1)
        return 8;
    if (frameType == 2)
        return static_cast<int>(random() % 8);
    return -1;
}

// Reads no file and has no size yet: it sets the tone levels and default settings only. The caller
// owns the result and gives it to releasePencilEngine.
PencilEngine* createLeanPencilEngine()
{
    auto engine = std::make_unique<PencilEngine>();
    engine->para = SketchPara{};
    fillToneLevels(*engine);
    return engine.release();
}

bool fitTextureVariants(PencilEngine* engine, const int variant[8], cv::Size size)
{
    STRAKEL_ASSERT(engine != nullptr && variant != nullptr);
    STRAKEL_ASSERT(size.width > 0 && size.height > 0);
    for (int level = 0; level < kLevels; ++level)
        STRAKEL_ASSERT(variant[level] >= 0 && variant[level] < kVariants);
    // Files not decoded before decode here, side by side.
    cv::Mat decoded[kLevels];
    cv::parallel_for_(cv::Range(0, kLevels), [&](const cv::Range& range) {
        for (int level = range.start; level < range.end; ++level)
            decoded[level] = decodedResource(pencilResource(level * kVariants + variant[level]));
    });
    // All files are checked before a slot is touched, so on false the engine keeps the textures it
    // had.
    int missing = 0, first = -1;
    bool allGrey = true;
    for (int level = 0; level < kLevels; ++level) {
        if (decoded[level].empty()) {
            const int index = level * kVariants + variant[level];
            first = first < 0 ? index : first;
            ++missing;
        }
        // A single colour file makes all eight slots three-channel, because a drawing needs one
        // type throughout.
        allGrey = allGrey && decoded[level].channels() == 1;
    }
    if (missing > 0) {
        logMissingResources(first, missing);
        return false;
    }
    // The slots not needed go first, so that their memory serves the new fits.
    const int type = allGrey ? CV_8UC1 : CV_8UC3;
    for (int level = 0; level < kLevels; ++level) {
        for (int v = 0; v < kVariants; ++v) {
            cv::Mat& slot = engine->texture[level][v];
            // A slot that already has the wanted variant, size and type is kept, so changing one
            // level's variant refits that level alone, unless the common type changes too.
            if (v != variant[level] || slot.size() != size || slot.type() != type)
                slot.release();
        }
    }
    cv::parallel_for_(cv::Range(0, kLevels), [&](const cv::Range& range) {
        for (int level = range.start; level < range.end; ++level) {
            cv::Mat& slot = engine->texture[level][variant[level]];
            // Still filled from an earlier call; its file was decoded above only because the
            // common type depends on all eight.
            if (!slot.empty())
                continue;
            slot = allocateLarge(size.height, size.width, type);
            fitInto(decoded[level], slot);
        }
    });
    return true;
}

bool fitFrameMask(PencilEngine* engine, int maskIndex, cv::Size size)
{
    STRAKEL_ASSERT(engine != nullptr);
    STRAKEL_ASSERT(maskIndex >= 0 && maskIndex < 9);
    STRAKEL_ASSERT(size.width > 0 && size.height > 0);
    for (int k = 0; k < 9; ++k) {
        cv::Mat& slot = engine->frame[k];
        // Unlike fitTextureVariants, this releases before the file is known to load. After a
        // failure all nine masks are empty, and blendFrameMask then copies the drawing without a
        // frame.
        if (k != maskIndex || slot.size() != size || slot.type() != CV_8UC1)
            slot.release();
    }
    cv::Mat& slot = engine->frame[maskIndex];
    if (!slot.empty())
        return true;
    const int index = kLevels * kVariants + maskIndex;
    const cv::Mat decoded = decodedResource(pencilResource(index));
    if (decoded.empty()) {
        logMissingResources(index, 1);
        return false;
    }
    cv::Mat fitted = allocateLarge(size.height, size.width, CV_8UC1);
    fitInto(decoded, fitted);
    // Stored only once the fit is complete, so an exception on the way leaves the slot empty
    // rather than holding an unfinished mask that a later call would accept.
    slot = fitted;
    return true;
}

void colorStrakel(const cv::Mat& photo, const cv::Mat& drawing, cv::Mat& output)
{
    const cv::Mat* src = &photo;
    const cv::Mat* sketch = &drawing;
    STRAKEL_ASSERT_MSG(src->cols == sketch->cols && src->rows == sketch->rows,
                       "src->cols == sketch->cols && src->rows == sketch->rows");
    // output must be allocated beforehand and have four channels, as the conversion at the end
    // writes an opaque alpha.
    STRAKEL_ASSERT(photo.type() == CV_8UC3 && drawing.type() == CV_8UC4 && output.type() == CV_8UC4);
    STRAKEL_ASSERT(output.rows == photo.rows && output.cols == photo.cols);

    cv::Mat hsv;
    // In 8-bit HSV, saturation and value span 0 to 255, so both can be used directly as bytes and
    // table indices. The photo is not changed, since hsv is a matrix of its own.
    cv::cvtColor(photo, hsv, cv::COLOR_BGR2HSV);
    cv::Mat grey;
    cv::cvtColor(drawing, grey, cv::COLOR_BGRA2GRAY);

    // Recombine in place: hue kept, saturation faded towards white, value from the drawing.
    const auto& saturation = saturationTable();
    cv::parallel_for_(cv::Range(0, hsv.rows), [&](const cv::Range& rows) {
        for (int r = rows.start; r < rows.end; ++r) {
            uint8_t* p = hsv.ptr<uint8_t>(r);
            const uint8_t* g = grey.ptr<uint8_t>(r);
            for (int c = 0; c < hsv.cols; ++c, p += 3) {
                // Where the drawing is white the saturation becomes 0, so bare paper stays white
                // instead of taking the photo's colour.
                p[1] = saturation[g[c]][p[1]];
                p[2] = g[c];
            }
        }
    });

    // HSV to BGR with a fourth, opaque channel: the same bytes as HSV2BGR
    // followed by BGR2BGRA, in one pass and without the 3-channel temporary.
    cv::cvtColor(hsv, output, cv::COLOR_HSV2BGR, 4);
}

namespace {

// Taken from the engine's array, so the range check in applyPaperFrame follows the array's length.
constexpr int kFrameCount = static_cast<int>(std::extent_v<decltype(PencilEngine::frame)>);

void checkFrameArguments(const PencilEngine* engine, const cv::Mat& drawing, const cv::Mat& framed)
{
    STRAKEL_ASSERT(engine != nullptr);
    STRAKEL_ASSERT(drawing.depth() == CV_8U && drawing.channels() >= 3);
    STRAKEL_ASSERT(framed.type() == drawing.type() && framed.rows == drawing.rows && framed.cols == drawing.cols);
}

// No mask (or an engine without it) copies the drawing whole.
void blendFrameMask(const cv::Mat& drawing, const cv::Mat* mask, cv::Mat& framed)
{
    // framed then receives all channels of the drawing, alpha included.
    if (mask == nullptr || mask->empty()) {
        drawing.copyTo(framed);
        return;
    }
    if (mask->rows == drawing.rows && mask->cols == drawing.cols && mask->type() == CV_8UC1) {
        // Already fitted at engine creation: an area resize to the same size is a copy.
        blendingWithWhiteFrame(drawing, *mask, framed);
        return;
    }
    // A mask of another size is fitted into a temporary on each call; the engine's own mask is not
    // replaced.
    cv::Mat fitted(drawing.rows, drawing.cols, CV_8UC1);
    cv::resize(*mask, fitted, fitted.size(), 0, 0, cv::INTER_AREA);
    blendingWithWhiteFrame(drawing, fitted, framed);
}

} // namespace

void applyFrame(PencilEngine* engine, const cv::Mat& drawing, cv::Mat& framed, int frameType)
{
    checkFrameArguments(engine, drawing, framed);
    // Only frame type 2 consumes a random(), so framing with it shifts the texture choices of the
    // next tovraStrakel. A negative result means no mask.
    const int mask = drawFrameMask(frameType);
    blendFrameMask(drawing, mask < 0 ? nullptr : &engine->frame[mask], framed);
}

void applyPaperFrame(PencilEngine* engine, const cv::Mat& drawing, cv::Mat& framed, int maskIndex)
{
    checkFrameArguments(engine, drawing, framed);
    STRAKEL_ASSERT(maskIndex >= 0 && maskIndex < kFrameCount);
    // The mask is given by index and random() is not used; an unfitted slot yields a plain copy.
    blendFrameMask(drawing, &engine->frame[maskIndex], framed);
}

void blendingWithWhiteFrame(const cv::Mat& drawing, const cv::Mat& mask, cv::Mat& framed)
{
    const cv::Mat* bg = &drawing;
    const cv::Mat* frame = &mask;
    STRAKEL_ASSERT_MSG(bg->cols == frame->cols && bg->rows == frame->rows && CV_MAT_CN(frame->type()) == 1,
                       "bg->cols == frame->cols && bg->rows == frame->rows && CV_MAT_CN(frame->type) == 1");
    STRAKEL_ASSERT(drawing.depth() == CV_8U && drawing.channels() >= 3 && mask.depth() == CV_8U);
    STRAKEL_ASSERT(framed.type() == drawing.type() && framed.rows == drawing.rows && framed.cols == drawing.cols);

    const auto& blend = whiteBlendTable();
    const int cn = drawing.channels();
    cv::parallel_for_(cv::Range(0, drawing.rows), [&](const cv::Range& rows) {
        for (int r = rows.start; r < rows.end; ++r) {
            const uint8_t* d = drawing.ptr<uint8_t>(r);
            const uint8_t* f = mask.ptr<uint8_t>(r);
            uint8_t* out = framed.ptr<uint8_t>(r);
            for (int c = 0; c < drawing.cols; ++c, d += cn, out += cn) {
                const auto& row = blend[f[c]];
                // Writes just the first three channels: a fourth one keeps whatever framed held.
                // Each byte depends only on its own position, so framed may be the drawing itself.
                out[0] = row[d[0]];
                out[1] = row[d[1]];
                out[2] = row[d[2]];
            }
        }
    });
}

void whiteToTransparent(const cv::Mat& source, cv::Mat& result)
{
    STRAKEL_ASSERT(source.type() == CV_8UC4 && result.type() == CV_8UC4);
    STRAKEL_ASSERT(source.rows == result.rows && source.cols == result.cols);

    const auto& tables = transparentTables();
    cv::parallel_for_(cv::Range(0, source.rows), [&](const cv::Range& rows) {
        for (int r = rows.start; r < rows.end; ++r) {
            const uint8_t* s = source.ptr<uint8_t>(r);
            uint8_t* out = result.ptr<uint8_t>(r);
            for (int c = 0; c < source.cols; ++c, s += 4, out += 4) {
                // The source's own alpha is ignored. White gives alpha 0 and a pixel with any
                // channel at 0 is fully opaque. m is taken before anything is written, so result
                // may be the source.
                const uint8_t m = std::min(s[0], std::min(s[1], s[2]));
                const auto& colour = tables.colour[m];
                out[0] = colour[s[0]];
                out[1] = colour[s[1]];
                out[2] = colour[s[2]];
                out[3] = tables.alpha[m];
            }
        }
    });
}

void placeFrameMask(const cv::Mat& mask, const cv::Matx23d& unitToOutput, int y0, cv::Mat& band)
{
    STRAKEL_ASSERT(mask.type() == CV_8UC1 && !mask.empty());
    STRAKEL_ASSERT(band.type() == CV_8UC1 && !band.empty());
    STRAKEL_ASSERT(y0 >= 0);
    // Mask pixel centres to band pixel centres: to the unit square, through
    // the map, then into the band's rows.
    const cv::Matx33d toUnit(1.0 / mask.cols, 0, 0.5 / mask.cols, 0, 1.0 / mask.rows, 0.5 / mask.rows, 0, 0, 1);
    const cv::Matx33d map(unitToOutput(0, 0), unitToOutput(0, 1), unitToOutput(0, 2), unitToOutput(1, 0),
                          unitToOutput(1, 1), unitToOutput(1, 2), 0, 0, 1);
    // Takes off the half pixel again and moves row y0 to the band's first row: with y0 256, output
    // position 256.5 is band row 0. Bands of one output thus continue the same placement.
    const cv::Matx33d toBand(1, 0, -0.5, 0, 1, -0.5 - y0, 0, 0, 1);
    const cv::Matx33d forward = toBand * map * toUnit;
    const cv::Matx23d affine(forward(0, 0), forward(0, 1), forward(0, 2), forward(1, 0), forward(1, 1), forward(1, 2));
    // The matrix maps mask to band and warpAffine inverts it, so unitToOutput must be invertible.
    // Beyond the mask the border value 255 makes the paper fully white.
    cv::warpAffine(mask, band, affine, band.size(), cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar(255));
}

void fillAlpha(cv::Mat& raster, uint8_t value)
{
    STRAKEL_ASSERT(raster.type() == CV_8UC4);
    for (int r = 0; r < raster.rows; ++r) {
        uint8_t* p = raster.ptr<uint8_t>(r);
        // Only the fourth byte of a pixel changes; the colours are not rescaled to the new alpha.
        for (int c = 0; c < raster.cols; ++c)
            p[4 * c + 3] = value;
    }
}

} // namespace strakel
