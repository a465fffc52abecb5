/*
 * Checks the pencil-drawing pipeline stage by stage: tone curve, engine creation, hatching render,
 * colour sketch, lean engine, frames, alpha, outline and the split of tones into hatching levels.
 * Most tests feed small synthetic or seeded rasters in and compare the bytes with a formula, a
 * plain OpenCV reference or hand-worked numbers. Engines read their textures and frame masks from
 * files that a FixtureResources object provides, so the fixture comes first in each test that
 * makes one. The render takes its texture variants from the process-wide random() sequence, so a
 * test that predicts variants seeds it after creating the engine and just before rendering.
 * Outputs are often windows in a larger canvas or are prefilled, which makes a stray or missing
 * write visible.
 */
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "Source/HatchingLevels.h"
#include "Source/HatchingTone.h"
#include "Source/Outline.h"
#include "Source/ResourceCache.h"
#include "Source/Strakel.h"
#include "support/FixtureResources.h"

using namespace strakel;
using strakel::test::FixtureResources;

namespace {

// A single-channel image holding 0..255 once each.
cv::Mat ramp()
{
    cv::Mat m(1, 256, CV_8UC1);
    for (int i = 0; i < 256; ++i)
        m.at<uint8_t>(0, i) = static_cast<uint8_t>(i);
    return m;
}

// Runs the ramp through the adjustment in place, so column i of the result is the output for input
// i. The tests read the returned row as a lookup table, and one call covers all 256 inputs for a
// parameter set.
cv::Mat curve(int brightness, int contrast, int threshold)
{
    cv::Mat m = ramp();
    adjustBrightnessContrast(m, brightness, contrast, threshold);
    return m;
}

// The local cv::RNG makes the pixels depend on the seed alone and leaves the random() sequence
// untouched, so noise can be made between seeding and rendering. The upper bound of 256 is
// exclusive, which gives bytes 0 to 255.
cv::Mat randomImage(int rows, int cols, int type, unsigned seed)
{
    cv::Mat m(rows, cols, type);
    cv::RNG rng(seed);
    rng.fill(m, cv::RNG::UNIFORM, 0, 256);
    return m;
}

// The next n values the process-wide generator would give, without consuming them.
std::vector<long> peekRandom(unsigned seed, int n)
{
    srandom(seed);
    std::vector<long> values(n);
    for (long& v : values)
        v = random();
    // Seeding again rewinds the sequence, so the next random() in the code under test returns
    // values[0]. With n equal to 0 the function is just a way to seed.
    srandom(seed);
    return values;
}

// Returns a null pointer when a resource cannot be loaded, hence the guard before the parameters
// are set; callers assert on the result before using it. Creation reseeds random(), so a seed set
// before this call is lost.
PencilEnginePtr makeEngine(int rows, int cols)
{
    PencilEnginePtr engine(createPencilEngine(cv::Mat(rows, cols, CV_8UC4)));
    if (engine)
        setSketchPara(engine.get(), SketchPara{});
    return engine;
}

// Renders a photo whose every pixel is the given R, G, B.
cv::Mat renderSolid(PencilEngine* engine, cv::Vec4b rgba, int rows = 4, int cols = 6)
{
    cv::Mat source(rows, cols, CV_8UC4, cv::Scalar(rgba[0], rgba[1], rgba[2], rgba[3]));
    // The 7s make an unwritten byte show: a render that skipped alpha would return 7 there where
    // the callers expect 255.
    cv::Mat out(rows, cols, CV_8UC4, cv::Scalar::all(7));
    tovraStrakel(engine, source, out);
    return out;
}

// Returns an empty string when nothing is thrown, so a search for an expected fragment fails in
// that case as well and no separate check for the throw is needed. Exceptions of other types pass
// through to the test framework.
std::string assertionMessage(const std::function<void()>& call)
{
    try {
        call();
    } catch (const cv::Exception& e) {
        return e.what();
    }
    return {};
}

} // namespace

// --- Tone curve ------------------------------------------------------------

TEST(ToneCurve, BrightnessMenuStepsGiveTheDocumentedCurve)
{
    // One menu position and the outputs expected for the inputs 1, 50, 100, 150, 200 and 250.
    struct Row {
        float adj;
        int t1, t50, t100, t150, t200, t250;
    };
    // The curve is not monotone in brightness. At 0.8 (204) tone 50 becomes 50 * 255 / (255 - 204)
    // = 250, but at 1.0 (255) it is just doubled to 100, and at 1.2 it is multiplied by 2.2 to
    // 110. Below zero, tone 100 at -0.2 (-51) gives 100 * 204 / 255 + 1 = 81. These jumps are
    // expected results.
    const Row rows[] = {
        {-0.6f, 1, 21, 41, 61, 81, 101},    {-0.4f, 1, 31, 61, 91, 121, 151},   {-0.2f, 1, 41, 81, 121, 161, 201},
        {0.0f, 1, 50, 100, 150, 200, 250},  {0.2f, 1, 63, 125, 188, 250, 255},  {0.4f, 2, 83, 167, 250, 255, 255},
        {0.6f, 3, 125, 250, 255, 255, 255}, {0.8f, 5, 250, 255, 255, 255, 255}, {1.0f, 2, 100, 200, 255, 255, 255},
        {1.2f, 2, 110, 220, 255, 255, 255}, {1.4f, 2, 120, 240, 255, 255, 255}, {1.6f, 3, 130, 255, 255, 255, 255},
    };
    for (const Row& row : rows) {
        // Menu steps accumulate in double precision before narrowing.
        double stepped = 0;
        // Rounded, because the quotient of two floats such as 0.6 / 0.2 need not be a whole
        // number, and truncation could lose a step. The sign is kept: -0.6 gives -3 and is walked
        // as three steps of -0.2.
        const int steps = static_cast<int>(std::lround(row.adj / 0.2f));
        for (int i = 0; i < std::abs(steps); ++i)
            stepped += steps > 0 ? 0.2 : -0.2;
        // The cast truncates towards zero, so the narrowing to float before the multiplication
        // matters: a product just under 153 would become 152 and move the whole row.
        const int brightness = static_cast<int>(static_cast<float>(stepped) * 255.0f);
        const cv::Mat t = curve(brightness, 0, 255);
        SCOPED_TRACE("adj_brightness " + std::to_string(row.adj) + " brightness " + std::to_string(brightness));
        EXPECT_EQ(t.at<uint8_t>(1), row.t1);
        EXPECT_EQ(t.at<uint8_t>(50), row.t50);
        EXPECT_EQ(t.at<uint8_t>(100), row.t100);
        EXPECT_EQ(t.at<uint8_t>(150), row.t150);
        EXPECT_EQ(t.at<uint8_t>(200), row.t200);
        EXPECT_EQ(t.at<uint8_t>(250), row.t250);
    }
}

TEST(ToneCurve, EdgeCases)
{
    struct Case {
        int brightness, contrast, threshold;
        std::vector<std::pair<int, int>> inOut;
    };
    // Brightness 51 reaches white exactly at 204, since 204 * 255 / 204 = 255 while 203 rounds to
    // 254. Darkening never takes a nonzero tone to 0 here: at -255 and below, inputs from 1 up
    // give 1. Contrast 255 is a hard step at the threshold, and contrast -128 pulls 0 and 255 in
    // to 64 and 192 around 128.
    const Case cases[] = {
        {51, 0, 255, {{100, 125}, {200, 250}, {203, 254}, {204, 255}, {255, 255}}},
        {-51, 0, 255, {{255, 205}, {100, 81}}},
        {-255, 0, 255, {{0, 0}, {1, 1}, {128, 1}, {255, 1}}},
        {-1000, 0, 255, {{0, 0}, {200, 1}}},
        {204, 0, 255, {{50, 250}}},
        {255, 0, 255, {{50, 100}}},
        {0, 255, 128, {{0, 0}, {127, 0}, {128, 255}, {255, 255}}},
        {0, 128, 128, {{64, 0}, {100, 73}, {128, 128}, {150, 172}, {192, 255}}},
        {0, -128, 128, {{0, 64}, {255, 192}, {128, 128}}},
        {0, 128, 128 + 256, {{100, 73}}}, // only the threshold's low byte counts
    };
    for (const Case& c : cases) {
        const cv::Mat t = curve(c.brightness, c.contrast, c.threshold);
        for (auto [in, out] : c.inOut) {
            EXPECT_EQ(t.at<uint8_t>(in), out)
                << "b=" << c.brightness << " c=" << c.contrast << " t=" << c.threshold << " in=" << in;
        }
    }
    // With brightness and contrast both 0 the threshold must have no effect; 17 is just a value
    // away from the usual 128 and 255.
    const cv::Mat unchanged = curve(0, 0, 17);
    EXPECT_EQ(cv::countNonZero(unchanged != ramp()), 0);
}

TEST(ToneCurve, MapsColourChannelsOnlyAndHonoursTheRowStep)
{
    // A four-channel window inside a larger image: the alpha and every byte
    // outside the window stay as they were.
    cv::Mat big = randomImage(6, 9, CV_8UC4, 3);
    // A deep copy is needed, because the window below shares its pixels with the big image and the
    // adjustment changes them in place.
    const cv::Mat before = big.clone();
    // Covers columns 2 to 6 and rows 1 to 4. A window row holds 20 bytes while the rows lie 36
    // bytes apart, so code that treated the window as one continuous run would alter pixels
    // outside it.
    cv::Mat window = big(cv::Rect(2, 1, 5, 4));
    adjustBrightnessContrast(window, 51, 0, 255);

    const cv::Mat table = curve(51, 0, 255);
    for (int r = 0; r < big.rows; ++r) {
        for (int c = 0; c < big.cols; ++c) {
            const bool inside = r >= 1 && r < 5 && c >= 2 && c < 7;
            for (int k = 0; k < 4; ++k) {
                const uint8_t was = before.at<cv::Vec4b>(r, c)[k];
                const uint8_t expected = inside && k < 3 ? table.at<uint8_t>(was) : was;
                ASSERT_EQ(big.at<cv::Vec4b>(r, c)[k], expected) << r << "," << c << " ch" << k;
            }
        }
    }
}

// --- Engine creation -------------------------------------------------------

TEST(Engine, ToneLevelBoundsAndResourceShapes)
{
    FixtureResources fixture({500, 500});
    auto engine = makeEngine(683, 1024);
    ASSERT_TRUE(engine);

    // Each pair of entries gives the first and last tone of one level, so both sides of each
    // boundary are checked. Level 7 is the darkest and holds tones 0 to 89; level 0 is the
    // lightest and holds 250 to 255.
    const std::pair<int, int> bounds[] = {{0, 7},   {89, 7},  {90, 6},  {124, 6}, {125, 5}, {179, 5},
                                          {180, 4}, {209, 4}, {210, 3}, {234, 3}, {235, 2}, {244, 2},
                                          {245, 1}, {249, 1}, {250, 0}, {255, 0}};
    for (auto [tone, level] : bounds)
        EXPECT_EQ(engine->toneLevel[tone], level) << "tone " << tone;

    // Stretched, not cropped, to the working size; frames are grey masks.
    for (const auto& level : engine->texture) {
        for (const cv::Mat& t : level) {
            EXPECT_EQ(t.type(), CV_8UC3);
            EXPECT_EQ(t.size(), cv::Size(1024, 683));
        }
    }
    for (int k = 0; k < 9; ++k) {
        EXPECT_EQ(engine->frame[k].type(), CV_8UC1);
        EXPECT_EQ(engine->frame[k].size(), cv::Size(1024, 683));
        EXPECT_EQ(engine->frame[k].at<uint8_t>(300, 500), FixtureResources::frameValue(k));
    }
    // The last pixel of the texture is read because an image that was cropped or padded to size
    // would be most likely to go wrong in the far corner.
    EXPECT_EQ(engine->texture[3][2].at<cv::Vec3b>(682, 1023), fixture.textureColour(3, 2));
}

TEST(Engine, OnePixelWorkingSizeAndColourFrameFile)
{
    FixtureResources fixture;
    // A frame stored in colour is still held as one grey channel.
    cv::imwrite((fixture.dir() / "frame 8.png").string(), cv::Mat(5, 5, CV_8UC3, cv::Scalar(0, 0, 255)));
    auto engine = makeEngine(1, 1);
    ASSERT_TRUE(engine);
    EXPECT_EQ(engine->texture[7][3].size(), cv::Size(1, 1));
    EXPECT_EQ(engine->frame[8].type(), CV_8UC1);
    EXPECT_EQ(engine->frame[8].size(), cv::Size(1, 1));
    EXPECT_EQ(engine->frame[8].at<uint8_t>(0, 0), 76); // grey of pure red
}

// One texture and one frame mask are removed in turn, because both kinds of file must stop the
// creation. Each round has a fixture of its own, so the second round misses only its own victim.
TEST(Engine, MissingOrBrokenResourceGivesNoEngineAndNamesTheFile)
{
    const char* victims[] = {"5-0-2.jpg", "frame 8.png"};
    for (const char* victim : victims) {
        FixtureResources fixture;
        std::filesystem::remove(fixture.dir() / victim);
        testing::internal::CaptureStderr();
        PencilEngine* engine = createPencilEngine(cv::Mat(4, 4, CV_8UC4));
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(engine, nullptr);
        // rfind with start position 0 can match only at the beginning, so this checks that the log
        // starts with the three stars.
        EXPECT_EQ(log.rfind("***", 0), 0u) << log;
        EXPECT_NE(log.find(victim), std::string::npos) << log;
    }
    FixtureResources fixture;
    {
        // The inner scope closes the stream, which flushes the text to disk before the engine
        // tries to decode the file. This covers a file that exists but is not an image, as opposed
        // to a missing one.
        std::ofstream broken(fixture.dir() / "0-0-1.jpg", std::ios::trunc);
        broken << "not a picture";
    }
    testing::internal::CaptureStderr();
    EXPECT_EQ(createPencilEngine(cv::Mat(4, 4, CV_8UC4)), nullptr);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("0-0-1.jpg"), std::string::npos);
}

TEST(Engine, FittedResourcesMatchPlainDecodingAndFollowRewrittenFiles)
{
    FixtureResources fixture;
    // A grey noise texture and a colour one, as stored by the generator and by hand.
    const auto texturePath = [&](int level, int variant) {
        return (fixture.dir() / (std::to_string(level) + "-0-" + std::to_string(variant) + ".jpg")).string();
    };
    // This file has one channel but is a texture, so the engine must hand it back with three equal
    // channels. Level 2, variant 1 is resource index 9 in the loop below.
    cv::imwrite(texturePath(2, 1), randomImage(301, 257, CV_8UC1, 11), {cv::IMWRITE_JPEG_QUALITY, 90});
    cv::imwrite(texturePath(6, 3), randomImage(64, 99, CV_8UC3, 12), {cv::IMWRITE_JPEG_QUALITY, 90});
    cv::imwrite((fixture.dir() / "frame 3.png").string(), randomImage(80, 70, CV_8UC1, 13));

    // Small sizes and one whose 41 matrices share a block of several huge pages.
    for (const cv::Size size : {cv::Size(203, 151), cv::Size(97, 310), cv::Size(1024, 683)}) {
        auto engine = makeEngine(size.height, size.width);
        ASSERT_TRUE(engine);
        // The resource index runs over the 32 textures first, four variants per level, and then
        // the nine frame masks. Index 27 is texture[6][3] and index 35 is frame[3], two of the
        // files rewritten with noise above.
        for (int i = 0; i < kPencilResourceCount; ++i) {
            const PencilResource r = pencilResource(i);
            const std::string path = (fixture.dir() / (r.name + "." + r.type)).string();
            cv::Mat expected;
            // The reference is a plain decode followed by an area resize. The comparison allows no
            // difference, so a faster decoding or fitting path in the engine must still reproduce
            // this result byte for byte.
            cv::resize(cv::imread(path, r.colour ? cv::IMREAD_COLOR : cv::IMREAD_GRAYSCALE), expected, size, 0, 0,
                       cv::INTER_AREA);
            const cv::Mat& fitted = i < 32 ? engine->texture[i / 4][i % 4] : engine->frame[i - 32];
            EXPECT_EQ(fitted.type(), r.colour ? CV_8UC3 : CV_8UC1);
            EXPECT_TRUE(fitted.isContinuous());
            EXPECT_EQ(cv::norm(fitted, expected, cv::NORM_INF), 0.0) << r.name << " at " << size;
        }
    }

    // A file replaced after an engine was made is decoded afresh.
    cv::imwrite(texturePath(4, 0), cv::Mat(16, 16, CV_8UC3, cv::Scalar(10, 20, 30)), {cv::IMWRITE_JPEG_QUALITY, 100});
    // The old version of this file has already been decoded for the three engines above, so
    // decoded data kept without noticing the rewrite would show the old colour here. The tolerance
    // of 2 below allows for JPEG loss.
    auto engine = makeEngine(4, 4);
    ASSERT_TRUE(engine);
    const cv::Vec3b now = engine->texture[4][0].at<cv::Vec3b>(2, 2);
    EXPECT_NEAR(now[0], 10, 2);
    EXPECT_NEAR(now[2], 30, 2);
}

TEST(Engine, PreloadingWhileCreatingGivesTheSameEngine)
{
    FixtureResources fixture;
    for (int i = 0; i < kPencilResourceCount; ++i) {
        const PencilResource resource = pencilResource(i);
        // A separate seed per resource gives each file its own content, so a texture stored under
        // the wrong index during the race would differ from the reference.
        const cv::Mat noise = randomImage(40, 50, resource.colour ? CV_8UC3 : CV_8UC1, 50 + i);
        cv::imwrite((fixture.dir() / (resource.name + "." + resource.type)).string(), noise);
    }
    clearDecodedResourceFiles();
    auto reference = makeEngine(31, 29);
    ASSERT_TRUE(reference);

    // Cleared a second time so that the preload and the engine both start with nothing decoded.
    // Without it the files decoded for the reference engine would be reused and there would be no
    // race to test.
    clearDecodedResourceFiles();
    std::thread preload(preloadPencilResources);
    auto engine = makeEngine(31, 29); // races the preload for the same files
    // The join must come before the assertion. ASSERT_TRUE returns from the test on failure, and
    // destroying a thread that is still joinable ends the whole process.
    preload.join();
    ASSERT_TRUE(engine);
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(cv::norm(engine->texture[i / 4][i % 4], reference->texture[i / 4][i % 4], cv::NORM_INF), 0.0) << i;
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(cv::norm(engine->frame[k], reference->frame[k], cv::NORM_INF), 0.0) << k;
}

// The engine without the reseed is the same engine, and the generator's
// sequence goes on as if nothing had been created; createPencilEngine reseeds.
TEST(Engine, CreatingWithoutTheReseedKeepsTheGeneratorsSequence)
{
    FixtureResources fixture;
    const std::vector<long> next = peekRandom(77, 3);
    PencilEnginePtr kept(createPencilEngineKeepingSeed(cv::Mat(5, 7, CV_8UC4)));
    ASSERT_TRUE(kept);
    // The elements of a braced list are evaluated from left to right, so the three calls line up
    // with next[0] to next[2]. As function arguments their order would not be fixed.
    EXPECT_EQ(std::vector<long>({random(), random(), random()}), next);

    // Asks for no values and so only sets the seed. If the next creation left the generator alone,
    // random() would give next[0] again; the inequality below shows that it reseeds.
    peekRandom(77, 0);
    auto reseeded = makeEngine(5, 7);
    ASSERT_TRUE(reseeded);
    EXPECT_NE(random(), next[0]);
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(cv::norm(kept->texture[i / 4][i % 4], reseeded->texture[i / 4][i % 4], cv::NORM_INF), 0.0) << i;
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(cv::norm(kept->frame[k], reseeded->frame[k], cv::NORM_INF), 0.0) << k;
}

// The frame-only engine fits the full engine's frames, byte for byte, no
// texture, and leaves the generator's sequence alone.
TEST(Engine, AFrameEngineHasTheFullEnginesFramesAndNoTextures)
{
    FixtureResources fixture;
    // The seed is set here and the three values are compared right after the frame engine is made,
    // before the full engine exists, so a draw taken by the frame engine alone would be seen.
    const std::vector<long> next = peekRandom(78, 3);
    PencilEnginePtr frames(createFramePencilEngine(cv::Mat(5, 7, CV_8UC4)));
    ASSERT_TRUE(frames);
    EXPECT_EQ(std::vector<long>({random(), random(), random()}), next);
    PencilEnginePtr full(createPencilEngineKeepingSeed(cv::Mat(5, 7, CV_8UC4)));
    ASSERT_TRUE(full);
    for (int i = 0; i < 32; ++i)
        EXPECT_TRUE(frames->texture[i / 4][i % 4].empty()) << i;
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(cv::norm(frames->frame[k], full->frame[k], cv::NORM_INF), 0.0) << k;
    EXPECT_EQ(std::memcmp(frames->toneLevel, full->toneLevel, sizeof full->toneLevel), 0);
}

TEST(Engine, SetSketchParaCopiesEveryField)
{
    FixtureResources fixture;
    auto engine = makeEngine(2, 2);
    ASSERT_TRUE(engine);
    // The fields are all nonzero, unlike the zeroed parameters that makeEngine has already set, so
    // a field left out of the copy shows up in the byte comparison.
    const SketchPara para{0.4f, 3, {1, 2, 3, 4}, {5, 6}};
    setSketchPara(engine.get(), para);
    EXPECT_EQ(std::memcmp(&engine->para, &para, sizeof para), 0);
}

// --- Hatching renderer -----------------------------------------------------

TEST(Renderer, ToneSelectsLevelAndEveryPixelIsOpaqueRgb)
{
    FixtureResources fixture;
    auto engine = makeEngine(4, 6);
    ASSERT_TRUE(engine);
    struct Case {
        cv::Vec4b rgba;
        float brightness;
        int level;
    };
    // The level follows from the luma of the pixel: green gives 0.587 * 255 = 150, inside 125 to
    // 179, so level 5. The last case starts at 200, which is level 4, and brightness 0.2 lifts it
    // to 200 * 255 / 204 = 250, the first tone of level 0.
    const Case cases[] = {
        {{255, 255, 255, 255}, 0.0f, 0},                          // paper
        {{0, 0, 0, 255}, 0.0f, 7},       {{0, 0, 0, 0}, 0.0f, 7}, // transparent reads as black
        {{255, 0, 0, 255}, 0.0f, 7},                              // red: grey 76
        {{0, 0, 255, 255}, 0.0f, 7},                              // blue: grey 29
        {{0, 255, 0, 255}, 0.0f, 5},                              // green: grey 150
        {{200, 120, 60, 255}, 0.0f, 5}, // warm: grey 137 (111, level 6, with red and blue exchanged)
        {{60, 120, 200, 255}, 0.0f, 6}, // cool: grey 111
        {{200, 200, 200, 128}, 0.0f, 4}, {{200, 200, 200, 255}, 0.2f, 0}, // brightened to 250
    };
    for (const Case& c : cases) {
        SketchPara para{};
        para.adj_brightness = c.brightness;
        setSketchPara(engine.get(), para);
        srandom(42);
        const auto draws = peekRandom(42, 8);
        const cv::Mat out = renderSolid(engine.get(), c.rgba);
        // The render draws one variant for each level in level order, whether or not the photo
        // uses the level, so a solid photo of level 5 takes the sixth draw and not the first.
        const int variant = static_cast<int>(draws[c.level] % 4);
        // Fixture colours are in OpenCV's B, G, R order while the output is R, G, B, A, hence the
        // swapped indices in the comparison. Alpha must be 255 even for sources with alpha 0 or
        // 128.
        const cv::Vec3b bgr = fixture.textureColour(c.level, variant);
        for (int r = 0; r < out.rows; ++r) {
            for (int col = 0; col < out.cols; ++col) {
                const cv::Vec4b& px = out.at<cv::Vec4b>(r, col);
                ASSERT_EQ(px, cv::Vec4b(bgr[2], bgr[1], bgr[0], 255))
                    << "source " << c.rgba << " brightness " << c.brightness;
            }
        }
    }
}

TEST(Renderer, TonesEightyNineAndNinetyMeetAtALevelBoundary)
{
    FixtureResources fixture;
    auto engine = makeEngine(3, 8);
    ASSERT_TRUE(engine);
    cv::Mat source(3, 8, CV_8UC4, cv::Scalar(89, 89, 89, 255));
    source.colRange(4, 8).setTo(cv::Scalar(90, 90, 90, 255));
    cv::Mat out(3, 8, CV_8UC4);
    tovraStrakel(engine.get(), source, out);
    // Columns 3 and 4 are the last pixel of tone 89 and the first of tone 90. They are neighbours,
    // so a tone smeared across the border, or a boundary that is off by one, shows here.
    EXPECT_EQ(fixture.identify(out.ptr<uint8_t>(1, 3)).first, 7);
    EXPECT_EQ(fixture.identify(out.ptr<uint8_t>(1, 4)).first, 6);
}

TEST(Renderer, DrawsEightVariantsInLevelOrderPerRender)
{
    FixtureResources fixture;
    auto engine = makeEngine(8, 8);
    ASSERT_TRUE(engine);
    // One column per level: tones 0, 100, 150, 200, 220, 240, 247, 255 fall in levels 7..0.
    const int tones[8] = {0, 100, 150, 200, 220, 240, 247, 255};
    cv::Mat source(8, 8, CV_8UC4);
    for (int c = 0; c < 8; ++c)
        source.col(c).setTo(cv::Scalar(tones[c], tones[c], tones[c], 255));

    // Two renders take eight draws each; the seventeenth value is there to prove that no further
    // draw was made.
    const auto draws = peekRandom(1234, 17);
    for (int render = 0; render < 2; ++render) {
        cv::Mat out(8, 8, CV_8UC4);
        tovraStrakel(engine.get(), source, out);
        for (int c = 0; c < 8; ++c) {
            const int level = 7 - c;
            const auto [gotLevel, gotVariant] = fixture.identify(out.ptr<uint8_t>(5, c));
            EXPECT_EQ(gotLevel, level);
            // Variants are stored by level although the columns run from dark to light. In the
            // second render, column 2 holds tone 150, so level 5, and its variant comes from
            // draws[8 + 5].
            EXPECT_EQ(gotVariant, draws[8 * render + level] % 4) << "render " << render << " level " << level;
        }
    }
    EXPECT_EQ(random(), draws[16]); // exactly sixteen draws were taken
}

TEST(Renderer, WrapsTexturesSmallerThanTheDrawingAndWritesSubmatrices)
{
    FixtureResources fixture;
    // The textures are 3 columns by 2 rows while the drawing below is 7 by 5, so the render has to
    // repeat them in both directions.
    PencilEnginePtr engine(createPencilEngine(cv::Mat(2, 3, CV_8UC4)));
    ASSERT_TRUE(engine);
    setSketchPara(engine.get(), SketchPara{});
    // A distinct pixel in the texture shows where wrapping puts it.
    for (auto& level : engine->texture) {
        // All 32 textures get the marker, so the expected pixels do not depend on which variant is
        // drawn and the test needs no seed.
        for (cv::Mat& t : level)
            t.at<cv::Vec3b>(1, 2) = cv::Vec3b(1, 2, 3);
    }
    cv::Mat canvas(7, 9, CV_8UC3, cv::Scalar::all(9));
    cv::Mat out = canvas(cv::Rect(1, 1, 7, 5)); // row step wider than the window
    tovraStrakel(engine.get(), cv::Mat(5, 7, CV_8UC4, cv::Scalar::all(255)), out);
    EXPECT_EQ(out.at<cv::Vec3b>(3, 5), cv::Vec3b(3, 2, 1)); // (3 mod 2, 5 mod 3) = (1, 2)
    EXPECT_EQ(out.at<cv::Vec3b>(1, 2), cv::Vec3b(3, 2, 1));
    EXPECT_NE(out.at<cv::Vec3b>(0, 0), cv::Vec3b(3, 2, 1));
    EXPECT_EQ(canvas.at<cv::Vec3b>(0, 0), cv::Vec3b(9, 9, 9)); // outside untouched
    EXPECT_EQ(canvas.at<cv::Vec3b>(6, 8), cv::Vec3b(9, 9, 9));
}

TEST(Renderer, MatchesAStraightforwardRenderOnRandomPhotos)
{
    FixtureResources fixture;
    for (const cv::Size size : {cv::Size(67, 45), cv::Size(128, 96)}) {
        auto engine = makeEngine(size.height, size.width);
        ASSERT_TRUE(engine);
        // Textures with detail, so a wrong texel or channel shows.
        for (int level = 0; level < 8; ++level) {
            // Noise with its own seed for each texture, 100 to 131, replaces the fixture's
            // textures. A wrong level, variant, row, column or channel then gives a different
            // colour almost everywhere.
            for (int variant = 0; variant < 4; ++variant)
                engine->texture[level][variant] =
                    randomImage(size.height, size.width, CV_8UC3, 100 + 4 * level + variant);
        }
        SketchPara para{};
        para.adj_brightness = 0.2f;
        setSketchPara(engine.get(), para);
        const cv::Mat colour = randomImage(size.height, size.width, CV_8UC4, 21);
        cv::Mat colour24, greyPhoto;
        cv::cvtColor(colour, colour24, cv::COLOR_RGBA2RGB);
        cv::cvtColor(randomImage(size.height, size.width, CV_8UC1, 22), greyPhoto, cv::COLOR_GRAY2RGBA);

        // The luma of R,G,B[,A] photos; a grey photo gives the same tones with
        // red and blue exchanged, so it draws exactly as it did with them exchanged.
        struct Case {
            const char* name;
            cv::Mat source;
            cv::ColorConversionCodes reference;
        };
        // The grey photo's reference conversion reads the channels in the opposite order on
        // purpose. With equal red, green and blue both orders give the same luma.
        const Case cases[] = {
            {"R,G,B,A", colour, cv::COLOR_RGBA2GRAY},
            {"R,G,B", colour24, cv::COLOR_RGB2GRAY},
            {"grey", greyPhoto, cv::COLOR_BGRA2GRAY},
        };
        for (const Case& c : cases) {
            cv::Mat grey;
            cv::cvtColor(c.source, grey, c.reference);
            // 51 is the 0.2 set in the engine's parameters times 255. The two must change
            // together, or the expected levels no longer match the render.
            adjustBrightnessContrast(grey, 51, 0, 255);
            // Every output byte is written, whatever was there: channels past
            // blue become opaque white.
            for (int channels : {4, 3, 5}) {
                SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(channels) + " output channels");
                // Seeds again for each output format and leaves the generator at the start, so
                // each render uses the same eight draws that the expected values are built from.
                const auto draws = peekRandom(5, 8);
                cv::Mat out(size, CV_8UC(channels));
                // Viewed as one channel, the fill reaches each byte. A cv::Scalar holds four
                // values, so it could not describe a fill for the five-channel output directly.
                out.reshape(1).setTo(7);
                tovraStrakel(engine.get(), c.source, out);
                for (int r = 0; r < size.height; ++r) {
                    for (int col = 0; col < size.width; ++col) {
                        const int level = engine->toneLevel[grey.at<uint8_t>(r, col)];
                        const cv::Vec3b t = engine->texture[level][draws[level] % 4].at<cv::Vec3b>(r, col);
                        const uint8_t* got = out.ptr<uint8_t>(r) + col * channels;
                        ASSERT_EQ(cv::Vec3b(got[0], got[1], got[2]), cv::Vec3b(t[2], t[1], t[0])) << r << "," << col;
                        for (int k = 3; k < channels; ++k)
                            ASSERT_EQ(got[k], 255) << r << "," << col << " channel " << k;
                    }
                }
            }
        }
    }
}

TEST(Renderer, RejectsMismatchedRastersAndEmptyTextures)
{
    FixtureResources fixture;
    auto engine = makeEngine(4, 4);
    ASSERT_TRUE(engine);
    cv::Mat source(4, 4, CV_8UC4), small(3, 4, CV_8UC4);
    EXPECT_THROW(tovraStrakel(engine.get(), source, small), cv::Exception);
    // All four variants of level 0 are emptied, because the draw is not seeded here and might pick
    // any of them. The white photo below uses level 0 throughout.
    engine->texture[0][0].release();
    engine->texture[0][1].release();
    engine->texture[0][2].release();
    engine->texture[0][3].release();
    cv::Mat out(4, 4, CV_8UC4);
    const std::string message = assertionMessage([&] { renderSolid(engine.get(), {255, 255, 255, 255}); });
    // The text must name the failed condition, the source file and the function. Renaming tx or
    // moving the render to another file needs a matching change here.
    EXPECT_NE(message.find("tx"), std::string::npos) << message;
    EXPECT_NE(message.find("Source/Strakel"), std::string::npos) << message;
    EXPECT_NE(message.find("tovraStrakel"), std::string::npos) << message;
}

// --- Colour sketch ---------------------------------------------------------

namespace {

// The colour sketch step by step, with the two separate conversions.
cv::Mat referenceColour(const cv::Mat& photo, const cv::Mat& drawing)
{
    cv::Mat hsv, grey, bgr, out;
    cv::cvtColor(photo, hsv, cv::COLOR_BGR2HSV);
    cv::cvtColor(drawing, grey, cv::COLOR_BGRA2GRAY);
    for (int r = 0; r < hsv.rows; ++r) {
        for (int c = 0; c < hsv.cols; ++c) {
            cv::Vec3b& p = hsv.at<cv::Vec3b>(r, c);
            const uint8_t g = grey.at<uint8_t>(r, c);
            const float a = g / 255.0f;
            const float a2 = a * a;
            // Saturation fades with the square of the drawing's lightness. For saturation 255
            // under grey 128, a is 0.502 and a2 is 0.252, so 0.748 * 255 = 190.7 is cut to 190.
            // The factor is computed in double and truncated; rounding instead would shift results
            // by one against the production bytes.
            p[1] = static_cast<uint8_t>(static_cast<int>((1.0 - a2) * p[1]));
            p[2] = g;
        }
    }
    cv::cvtColor(hsv, bgr, cv::COLOR_HSV2BGR);
    cv::cvtColor(bgr, out, cv::COLOR_BGR2BGRA);
    return out;
}

} // namespace

TEST(ColourSketch, MatchesTheStepwiseConversionOnRandomRasters)
{
    const cv::Mat photo = randomImage(37, 53, CV_8UC3, 1);
    const cv::Mat drawing = randomImage(37, 53, CV_8UC4, 2);
    cv::Mat canvas(40, 60, CV_8UC4, cv::Scalar::all(3));
    // The output is a window of a wider canvas, so the rows are not contiguous. The canvas corner
    // checked below must keep its 3s.
    cv::Mat out = canvas(cv::Rect(4, 2, 53, 37));
    colorStrakel(photo, drawing, out);
    EXPECT_EQ(cv::norm(out, referenceColour(photo, drawing), cv::NORM_INF), 0.0);
    EXPECT_EQ(canvas.at<cv::Vec4b>(0, 0), cv::Vec4b(3, 3, 3, 3));

    // The strongest channel is the drawing's grey; alpha is opaque.
    cv::Mat grey;
    cv::cvtColor(drawing, grey, cv::COLOR_BGRA2GRAY);
    for (int r = 0; r < out.rows; ++r) {
        for (int c = 0; c < out.cols; ++c) {
            const cv::Vec4b p = out.at<cv::Vec4b>(r, c);
            ASSERT_EQ(std::max({p[0], p[1], p[2]}), grey.at<uint8_t>(r, c));
            ASSERT_EQ(p[3], 255);
        }
    }
}

TEST(ColourSketch, PaperStrokesGreysAndSaturatedHues)
{
    struct Case {
        cv::Vec3b photo;
        uint8_t drawingGrey;
        cv::Vec4b expected;
    };
    // On white paper the factor 1 - a2 is 0, so the saturation vanishes and the value 255 leaves
    // pure white whatever the photo's colour. Under a black stroke the value is 0, which is black
    // at any saturation.
    const Case cases[] = {
        {{200, 30, 90}, 255, {255, 255, 255, 255}}, // white paper stays white
        {{200, 30, 90}, 0, {0, 0, 0, 255}},         // black strokes stay black
        {{77, 77, 77}, 140, {140, 140, 140, 255}},  // grey photo: drawing grey
        {{255, 0, 0}, 128, {128, 33, 33, 255}},     // saturation 255 -> 190 under grey 128: 128 * 65 / 255 rounds to 33
    };
    for (const Case& c : cases) {
        cv::Mat photo(1, 1, CV_8UC3, cv::Scalar(c.photo[0], c.photo[1], c.photo[2]));
        cv::Mat drawing(1, 1, CV_8UC4, cv::Scalar(c.drawingGrey, c.drawingGrey, c.drawingGrey, 255));
        cv::Mat out(1, 1, CV_8UC4);
        colorStrakel(photo, drawing, out);
        EXPECT_EQ(out.at<cv::Vec4b>(0, 0), c.expected) << "photo " << c.photo << " grey " << int(c.drawingGrey);
    }
}

TEST(ColourSketch, SizeMismatchNamesItsAssertion)
{
    cv::Mat photo(4, 4, CV_8UC3), drawing(4, 5, CV_8UC4), out(4, 4, CV_8UC4);
    const std::string message = assertionMessage([&] { colorStrakel(photo, drawing, out); });
    // The message holds the condition as it is written in the source, so renaming src or sketch
    // there changes the text this test looks for.
    EXPECT_NE(message.find("src->cols == sketch->cols && src->rows == sketch->rows"), std::string::npos) << message;
    EXPECT_NE(message.find("colorStrakel"), std::string::npos);
    EXPECT_NE(message.find("Source/Strakel"), std::string::npos);
}

// --- Lean engine -----------------------------------------------------------

// A lean engine fitted with the variants it drew gives the full engine's bytes
// and leaves the generator where tovraStrakel leaves it, whether the texture
// files are colour, grey or both.
TEST(LeanEngine, DrawsTheFullEnginesBytesWithTheSameDraws)
{
    const int rows = 17, cols = 23; // not a multiple of the textures: a real fit
    const cv::Mat source = randomImage(rows, cols, CV_8UC4, 5);
    const cv::Mat outline = randomImage(rows, cols, CV_8UC1, 6);
    for (const char* files : {"colour", "grey", "mixed"}) {
        SCOPED_TRACE(files);
        FixtureResources fixture;
        for (int level = 0; level < 8; ++level) {
            for (int v = 0; v < 4; ++v) {
                // For "colour" the fixture's own files stay. For "mixed" the odd levels stay and
                // the even ones are overwritten with grey noise, so level 0 is a grey file in that
                // round. For "grey" all 32 are overwritten.
                if (std::strcmp(files, "colour") == 0 || (std::strcmp(files, "mixed") == 0 && level % 2))
                    continue;
                const auto file = fixture.dir() / (std::to_string(level) + "-0-" + std::to_string(v) + ".jpg");
                ASSERT_TRUE(cv::imwrite(file.string(), randomImage(16, 16, CV_8UC1, 10 * level + v)));
            }
        }
        auto full = makeEngine(rows, cols);
        ASSERT_TRUE(full);
        PencilEnginePtr lean(createLeanPencilEngine());
        for (int amount : {0, 80}) {
            for (float brightness : {0.0f, 0.4f}) {
                SketchPara para{};
                para.adj_brightness = brightness;
                setSketchPara(full.get(), para);
                setSketchPara(lean.get(), para);
                cv::Mat expected(rows, cols, CV_8UC4), drawn(rows, cols, CV_8UC4);
                const unsigned seed = 3u + static_cast<unsigned>(amount);
                srandom(seed);
                tovraStrakel(full.get(), source, expected, outline, amount);
                // One further value taken after the render marks where the full engine left the
                // generator. The lean path starts again from the same seed and must end at the
                // same place.
                const long nextAfterFull = random();
                srandom(seed);
                int variant[8];
                // This takes the place of the draws that tovraStrakel makes itself. The order is
                // draw, fit, render: the fit loads just the drawn variants, and the render is
                // given the same array and must draw nothing more.
                drawTextureVariants(variant);
                ASSERT_TRUE(fitTextureVariants(lean.get(), variant, {cols, rows}));
                tovraStrakelWithVariants(lean.get(), variant, source, drawn, outline, amount);
                EXPECT_EQ(random(), nextAfterFull);
                EXPECT_EQ(cv::norm(drawn, expected, cv::NORM_INF), 0) << "amount " << amount << " " << brightness;

                // Only the eight textures drawn with are held, grey when every file is.
                int held = 0;
                // The same lean engine goes through all four rounds of amount and brightness, so a
                // count of eight also proves that textures from an earlier choice were let go.
                for (const auto& level : lean->texture)
                    for (const cv::Mat& t : level)
                        held += !t.empty();
                EXPECT_EQ(held, 8);
                const bool grey = std::strcmp(files, "grey") == 0;
                // The type is shared by the whole set. In the mixed round level 0 comes from a
                // grey file and is still held in colour, because other levels need it.
                EXPECT_EQ(lean->texture[0][variant[0]].type(), grey ? CV_8UC1 : CV_8UC3);
            }
        }
    }
}

TEST(LeanEngine, FrameMasksAndMissingFiles)
{
    FixtureResources fixture;
    PencilEnginePtr lean(createLeanPencilEngine());
    // The mask draws are applyFrame's: one for the random frame only.
    const auto draws = peekRandom(21, 2);
    // Frame type 1 always means mask 8, type 2 picks one of masks 0 to 7 at random, and -1 means
    // no mask. The first three calls must not draw, otherwise type 2 would not get draws[0].
    EXPECT_EQ(drawFrameMask(1), 8);
    EXPECT_EQ(drawFrameMask(0), -1);
    EXPECT_EQ(drawFrameMask(7), -1);
    EXPECT_EQ(drawFrameMask(2), static_cast<int>(draws[0] % 8));
    EXPECT_EQ(random(), draws[1]);

    // The size is given as width 5 and height 4, so the last pixel is row 3, column 4, the one
    // read below.
    ASSERT_TRUE(fitFrameMask(lean.get(), 3, {5, 4}));
    ASSERT_TRUE(fitFrameMask(lean.get(), 8, {5, 4}));
    EXPECT_TRUE(lean->frame[3].empty()); // one mask at a time
    EXPECT_EQ(lean->frame[8].at<uint8_t>(3, 4), FixtureResources::frameValue(8));

    std::filesystem::remove(fixture.dir() / "5-0-2.jpg");
    std::filesystem::remove(fixture.dir() / "frame 6.png");
    // Entry 5 is 2, so the set needs 5-0-2.jpg, the file just removed. With another variant at
    // level 5 the fit would not touch the missing file.
    const int variant[8] = {0, 1, 2, 3, 0, 2, 1, 0};
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(fitTextureVariants(lean.get(), variant, {5, 4}));
    EXPECT_FALSE(fitFrameMask(lean.get(), 6, {5, 4}));
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("\"5-0-2.jpg\""), std::string::npos) << log;
    EXPECT_NE(log.find("\"frame 6.png\""), std::string::npos) << log;

    // Level 3 asks for variant 4, one past the last. This is treated as a caller's error and
    // throws, whereas a missing file makes the fit return false.
    const int outOfRange[8] = {0, 0, 0, 4, 0, 0, 0, 0};
    EXPECT_NE(assertionMessage([&] {
                  fitTextureVariants(lean.get(), outOfRange, {5, 4});
              }).find("variant[level]"),
              std::string::npos);
}

// --- Frames and alpha ------------------------------------------------------

TEST(Frames, FrameTypePicksTheMask)
{
    FixtureResources fixture;
    auto engine = makeEngine(3, 4);
    ASSERT_TRUE(engine);
    const cv::Mat drawing(3, 4, CV_8UC4, cv::Scalar(0, 50, 100, 9));

    // Only 1 and 2 frame; every other type copies (the paper frames by
    // choice have an entry of their own).
    for (int type : {0, 3, 10, 11, -1}) {
        // The 1s matter for alpha. A type that copies brings the drawing's alpha of 9 along, while
        // a real frame leaves the target's own alpha, so the framed cases below expect 1.
        cv::Mat framed(3, 4, CV_8UC4, cv::Scalar::all(1));
        applyFrame(engine.get(), drawing, framed, type);
        EXPECT_EQ(cv::norm(framed, drawing, cv::NORM_INF), 0.0) << "type " << type;
    }

    // Expects each colour channel c to become c * (1 - a) + f, cut to a whole number, where f is
    // the mask value and a is f / 255. The first channel is 0 in the drawing, so it shows the mask
    // value itself.
    auto expectFramedBy = [&](int type, uint8_t f) {
        cv::Mat framed(3, 4, CV_8UC4, cv::Scalar::all(1));
        applyFrame(engine.get(), drawing, framed, type);
        const float a = f / 255.0f;
        const cv::Vec4b expected(static_cast<uint8_t>(0 * (1 - a) + f), static_cast<uint8_t>(50 * (1 - a) + f),
                                 static_cast<uint8_t>(100 * (1 - a) + f), 1);
        EXPECT_EQ(framed.at<cv::Vec4b>(2, 3), expected) << "type " << type;
    };
    expectFramedBy(1, FixtureResources::frameValue(8));
    // A paper frame by its mask index draws nothing from the generator: the
    // random frames after them still get the first draws.
    const auto draws = peekRandom(99, 2);
    for (int k = 0; k < 9; ++k) {
        cv::Mat framed(3, 4, CV_8UC4, cv::Scalar::all(1));
        applyPaperFrame(engine.get(), drawing, framed, k);
        const uint8_t f = FixtureResources::frameValue(k);
        const float a = f / 255.0f;
        EXPECT_EQ(framed.at<cv::Vec4b>(2, 3),
                  cv::Vec4b(f, static_cast<uint8_t>(50 * (1 - a) + f), static_cast<uint8_t>(100 * (1 - a) + f), 1))
            << "mask " << k;
    }
    // The modulus is 8 although there are nine masks, since mask 8 is kept for type 1. These two
    // calls must get the first two draws, which holds only if the nine paper frames above drew
    // none.
    expectFramedBy(2, FixtureResources::frameValue(static_cast<int>(draws[0] % 8)));
    expectFramedBy(2, FixtureResources::frameValue(static_cast<int>(draws[1] % 8)));

    // The two nearest values outside the valid range of 0 to 8. Both are caught by the one
    // condition whose text is searched for below.
    for (int index : {-1, 9}) {
        cv::Mat framed(3, 4, CV_8UC4);
        const std::string message = assertionMessage([&] { applyPaperFrame(engine.get(), drawing, framed, index); });
        EXPECT_NE(message.find("maskIndex >= 0"), std::string::npos) << message;
    }
}

TEST(Frames, BlendTowardsWhiteKeepsAlphaAndHonoursTheRowStep)
{
    struct Case {
        uint8_t mask, value, expected;
    };
    // Mask 255 gives white whatever lies under it and mask 0 keeps the value. In between, mask 128
    // over 100 gives 100 * (1 - 0.502) + 128 = 177.8, which is cut to 177.
    const Case cases[] = {{255, 0, 255}, {255, 77, 255}, {0, 77, 77}, {128, 0, 128}, {128, 100, 177}, {128, 255, 255}};
    cv::Mat canvas(3, 10, CV_8UC4, cv::Scalar::all(5));
    cv::Mat drawing(1, 6, CV_8UC4), mask(1, 6, CV_8UC1);
    for (int i = 0; i < 6; ++i) {
        drawing.at<cv::Vec4b>(0, i) = cv::Vec4b(cases[i].value, cases[i].value, cases[i].value, 33);
        mask.at<uint8_t>(0, i) = cases[i].mask;
    }
    cv::Mat framed = canvas(cv::Rect(2, 1, 6, 1));
    blendingWithWhiteFrame(drawing, mask, framed);
    for (int i = 0; i < 6; ++i) {
        const cv::Vec4b p = framed.at<cv::Vec4b>(0, i);
        // Alpha is expected to be the canvas's 5 and not the drawing's 33, because the blend does
        // not write the fourth channel.
        EXPECT_EQ(p, cv::Vec4b(cases[i].expected, cases[i].expected, cases[i].expected, 5))
            << "mask " << int(cases[i].mask) << " over " << int(cases[i].value);
    }
    EXPECT_EQ(canvas.at<cv::Vec4b>(0, 2), cv::Vec4b(5, 5, 5, 5));

    const std::string message =
        assertionMessage([&] { blendingWithWhiteFrame(drawing, cv::Mat(1, 6, CV_8UC3), framed); });
    EXPECT_NE(message.find("bg->cols == frame->cols && bg->rows == frame->rows && CV_MAT_CN(frame->type) == 1"),
              std::string::npos)
        << message;
}

TEST(Frames, BlendMatchesTheFormulaOnRandomRasters)
{
    const cv::Mat drawing = randomImage(33, 47, CV_8UC4, 31);
    const cv::Mat mask = randomImage(33, 47, CV_8UC1, 32);
    cv::Mat framed(33, 47, CV_8UC4, cv::Scalar::all(0));
    blendingWithWhiteFrame(drawing, mask, framed);
    for (int r = 0; r < drawing.rows; ++r) {
        for (int c = 0; c < drawing.cols; ++c) {
            const uint8_t f = mask.at<uint8_t>(r, c);
            const float a = f / 255.0f;
            for (int k = 0; k < 3; ++k) {
                const float v = drawing.at<cv::Vec4b>(r, c)[k] * (1 - a) + f;
                // On paper the sum cannot pass 255, but float rounding may put it slightly above,
                // so the reference clamps before it truncates.
                ASSERT_EQ(framed.at<cv::Vec4b>(r, c)[k], v > 255 ? 255 : static_cast<int>(v));
            }
            ASSERT_EQ(framed.at<cv::Vec4b>(r, c)[3], 0);
        }
    }
}

// A mask laid by a map: a plain scale is the linear stretch, bands drawn
// apart add up to the whole (as a print draws them), and where the map
// leaves the mask it is paper.
TEST(Frames, APlacedMaskIsTheStretchInBandsWithPaperOutside)
{
    const cv::Mat mask = randomImage(30, 40, CV_8UC1, 33);
    cv::Mat stretched;
    cv::resize(mask, stretched, cv::Size(80, 60), 0, 0, cv::INTER_LINEAR);
    cv::Mat whole(60, 80, CV_8UC1);
    // The map takes the unit square to target pixels, here 80 wide and 60 high from the origin.
    // The 0 after it is the target row at which the output begins.
    placeFrameMask(mask, cv::Matx23d(80, 0, 0, 0, 60, 0), 0, whole);
    // The outermost pixels are left out, since the two methods may treat the border differently.
    // Inside it they may differ by one step of rounding.
    EXPECT_LE(cv::norm(whole(cv::Rect(1, 1, 78, 58)), stretched(cv::Rect(1, 1, 78, 58)), cv::NORM_INF), 1.0);

    cv::Mat top(25, 80, CV_8UC1), bottom(35, 80, CV_8UC1), bands;
    placeFrameMask(mask, cv::Matx23d(80, 0, 0, 0, 60, 0), 0, top);
    // The same map is used with a start row of 25, because the second band begins where the 25
    // rows of the first end. The map always describes the whole page, never the band.
    placeFrameMask(mask, cv::Matx23d(80, 0, 0, 0, 60, 0), 25, bottom);
    cv::vconcat(top, bottom, bands);
    EXPECT_EQ(cv::norm(bands, whole, cv::NORM_INF), 0.0);

    // Half the size, moved in by 10 pixels: paper all round it.
    cv::Mat inset(60, 80, CV_8UC1);
    // The mask now covers columns 10 to 50 and rows 10 to 40. Target row 25, column 30 lies
    // halfway in both directions, (25 - 10) / 30 and (30 - 10) / 40, which is row 15, column 20 of
    // the 30 by 40 mask.
    placeFrameMask(mask, cv::Matx23d(40, 0, 10, 0, 30, 10), 0, inset);
    EXPECT_EQ(inset.at<uint8_t>(5, 5), 255);
    EXPECT_EQ(inset.at<uint8_t>(50, 70), 255);
    EXPECT_EQ(inset.at<uint8_t>(25, 30), mask.at<uint8_t>(15, 20));
}

TEST(Alpha, WhiteToTransparentCases)
{
    struct Case {
        cv::Vec4b in, out;
    };
    // Alpha becomes the largest distance from white among the three channels, and the incoming
    // alpha is ignored: the pixel with alpha 7 comes out at 255 because its blue is 0. Results are
    // truncated, so grey 200 gives 54 and not 55, and 254 gives 0.
    const Case cases[] = {
        {{255, 255, 255, 255}, {255, 255, 255, 0}}, {{0, 0, 0, 0}, {0, 0, 0, 255}},
        {{1, 1, 1, 255}, {0, 0, 0, 254}},           {{128, 128, 128, 255}, {0, 0, 0, 126}},
        {{200, 200, 200, 255}, {0, 0, 0, 54}},      {{254, 254, 254, 255}, {0, 0, 0, 0}},
        {{255, 128, 0, 255}, {255, 128, 0, 255}},   {{1, 128, 0, 7}, {0, 128, 0, 255}},
    };
    cv::Mat source(1, std::size(cases), CV_8UC4), result(1, std::size(cases), CV_8UC4);
    for (size_t i = 0; i < std::size(cases); ++i)
        source.at<cv::Vec4b>(0, i) = cases[i].in;
    whiteToTransparent(source, result);
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(result.at<cv::Vec4b>(0, i), cases[i].out) << "in " << cases[i].in;
}

TEST(Alpha, WhiteToTransparentMatchesThePerPixelFormula)
{
    const cv::Mat source = randomImage(64, 64, CV_8UC4, 5);
    cv::Mat result(64, 64, CV_8UC4);
    whiteToTransparent(source, result);
    for (int r = 0; r < source.rows; ++r) {
        for (int c = 0; c < source.cols; ++c) {
            const cv::Vec4b& s = source.at<cv::Vec4b>(r, c);
            float ck[3], alpha = 0;
            // The float and double steps are part of the expectation. The results are cut to whole
            // numbers, so a different precision or order of operations would change bytes by one,
            // as with grey 200 giving 54.
            for (int k = 0; k < 3; ++k) {
                ck[k] = static_cast<float>(s[k] / 255.0);
                alpha = std::max(alpha, ck[k] < 1 ? 1 - ck[k] : 0.0f);
            }
            // For pure white alpha is 0 and the division is impossible, so the colour is kept as
            // it is. Otherwise the colour is the one that, laid over white at this alpha, gives
            // the source pixel back.
            cv::Vec4b expected;
            for (int k = 0; k < 3; ++k)
                expected[k] = static_cast<uint8_t>(alpha < 0.0001f ? ck[k] * 255 : ((ck[k] - 1) / alpha + 1) * 255);
            expected[3] = static_cast<uint8_t>(alpha * 255);
            ASSERT_EQ(result.at<cv::Vec4b>(r, c), expected) << "source " << s;
        }
    }
}

TEST(Alpha, FillAlphaTouchesOnlyChannelThreeInsideTheRaster)
{
    cv::Mat canvas = randomImage(5, 7, CV_8UC4, 8);
    const cv::Mat before = canvas.clone();
    // Covers columns 1 to 4 and rows 1 to 3, so there are pixels on all four sides that must keep
    // their random alpha.
    cv::Mat window = canvas(cv::Rect(1, 1, 4, 3));
    fillAlpha(window, 255);
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 7; ++c) {
            const bool inside = r >= 1 && r < 4 && c >= 1 && c < 5;
            cv::Vec4b expected = before.at<cv::Vec4b>(r, c);
            if (inside)
                expected[3] = 255;
            ASSERT_EQ(canvas.at<cv::Vec4b>(r, c), expected);
        }
    }
}

// --- Outline layer ---------------------------------------------------------

namespace {

// A photo of two flat halves, dark on the left, light on the right.
cv::Mat twoTones(int rows, int cols, int dark, int light)
{
    cv::Mat photo(rows, cols, CV_8UC3, cv::Scalar::all(dark));
    photo.colRange(cols / 2, cols).setTo(cv::Scalar::all(light));
    return photo;
}

} // namespace

TEST(Outline, StrokesRunAlongEdgesInGraphiteGreyAndFlatAreasStayBlank)
{
    // The edge lies between columns 47 and 48. The blank checks stop 12 columns short of it on
    // both sides, and the stroke is looked for in columns 42 to 47, the last six on the dark side.
    const cv::Mat photo = twoTones(64, 96, 60, 200);
    cv::Mat outline(photo.size(), CV_8UC1);
    computeOutline(photo, outline);

    // Flat areas, dark or light, get no stroke: the hatching gives their tone.
    EXPECT_EQ(cv::countNonZero(outline.colRange(0, 36) != 255), 0);
    EXPECT_EQ(cv::countNonZero(outline.colRange(60, 96) != 255), 0);
    // A stroke on the dark side of the edge, all along it, grey rather than black.
    for (int r = 8; r < 56; ++r) {
        double darkest = 255;
        cv::minMaxLoc(outline.row(r).colRange(42, 48), &darkest);
        ASSERT_LT(darkest, 180) << "row " << r;
        ASSERT_GT(darkest, 40) << "row " << r;
    }
    // The layer depends on the photo only: alpha and a second run change nothing.
    cv::Mat rgba, again(photo.size(), CV_8UC1);
    cv::cvtColor(photo, rgba, cv::COLOR_RGB2RGBA);
    computeOutline(rgba, again);
    EXPECT_EQ(cv::norm(outline, again, cv::NORM_INF), 0);
}

TEST(Outline, CrowdedStrokesAreCalmedMoreThanALoneContour)
{
    // A lone edge on the left; on the right a busy texture of random blocks
    // of the same two greys, whose edges crowd.
    cv::Mat photo(96, 192, CV_8UC3, cv::Scalar::all(200));
    photo(cv::Rect(0, 0, 48, 96)).setTo(cv::Scalar::all(90));
    cv::Mat blocks(32, 24, CV_8UC1), busy, busyRgb;
    // The upper bound is exclusive, so the cells are 0 or 1 and become grey 90 or 200. Enlarging
    // 24 by 32 cells to 72 by 96 pixels makes blocks of 3 pixels, small enough for their edges to
    // crowd.
    cv::RNG(7).fill(blocks, cv::RNG::UNIFORM, 0, 2);
    cv::resize(blocks * 110 + 90, busy, {72, 96}, 0, 0, cv::INTER_NEAREST);
    cv::cvtColor(busy, busyRgb, cv::COLOR_GRAY2RGB);
    busyRgb.copyTo(photo(cv::Rect(120, 0, 72, 96)));
    cv::Mat outline(photo.size(), CV_8UC1);
    computeOutline(photo, outline);
    cv::Mat calmed = outline.clone();
    calmCrowdedOutline(calmed);

    // Measures ink as the mean distance from white over rows 16 to 79, away from the top and
    // bottom borders.
    auto darkness = [](const cv::Mat& layer, int from, int to) {
        return 255.0 - cv::mean(layer(cv::Rect(from, 16, to - from, 64)))[0];
    };
    // Both figures are the share of ink left after calming, so they can be compared although the
    // busy area holds far more ink to begin with. The lone contour must keep over 65 percent and
    // the crowd at least 4 points less.
    const double lone = darkness(calmed, 40, 60) / darkness(outline, 40, 60);
    const double crowded = darkness(calmed, 130, 182) / darkness(outline, 130, 182);
    EXPECT_GT(lone, 0.65);
    EXPECT_LT(crowded, lone - 0.04);
    // Blank stays blank, and nothing gets darker.
    EXPECT_EQ(cv::countNonZero((outline == 255) & (calmed != 255)), 0);
    EXPECT_EQ(cv::countNonZero(calmed < outline), 0);
    cv::Mat wrong(4, 4, CV_8UC3);
    EXPECT_THROW(calmCrowdedOutline(wrong), cv::Exception);
}

TEST(Outline, FollowsADiagonalEdge)
{
    cv::Mat photo(80, 80, CV_8UC3, cv::Scalar::all(220));
    // Row r is dark in columns 0 to r, so the last dark pixel sits at column r. That is why the
    // darkest point of the row is compared with r below.
    for (int r = 0; r < 80; ++r)
        photo.row(r).colRange(0, std::min(80, r + 1)).setTo(cv::Scalar::all(40)); // dark below the diagonal
    cv::Mat outline(photo.size(), CV_8UC1);
    computeOutline(photo, outline);
    for (int r = 12; r < 68; ++r) {
        double darkest = 255;
        cv::Point at;
        cv::minMaxLoc(outline.row(r), &darkest, nullptr, &at);
        EXPECT_LT(darkest, 180) << "row " << r;
        EXPECT_LE(std::abs(at.x - r), 3) << "row " << r; // on the edge, not beside it
    }
    EXPECT_EQ(outline.at<uint8_t>(70, 10), 255);
    EXPECT_EQ(outline.at<uint8_t>(10, 70), 255);
}

// Past the tuned size the layer is made smaller and enlarged: its strokes
// must still sit on the photo's edges (on their dark side, as wide as the
// enlargement makes them), all the way to the far side.
TEST(Outline, ALargePhotosStrokesStayOnItsEdges)
{
    cv::Mat photo(1200, 2100, CV_8UC3, cv::Scalar::all(210));
    // Leaves a light rectangle in the upper right with two edges: a vertical one after column 1499
    // and a horizontal one after row 899. An error in the enlargement's scale or offset would grow
    // with distance, so both edges lie far from the origin.
    photo.colRange(0, 1500).setTo(cv::Scalar::all(50));
    photo.rowRange(900, 1200).setTo(cv::Scalar::all(50));
    cv::Mat outline(photo.size(), CV_8UC1);
    computeOutline(photo, outline);
    for (int r : {100, 500, 850}) {
        double darkest = 255;
        cv::Point at;
        cv::minMaxLoc(outline.row(r), &darkest, nullptr, &at);
        EXPECT_LT(darkest, 180) << "row " << r;
        EXPECT_LE(std::abs(at.x - 1499), 8) << "row " << r;
    }
    for (int c : {1700, 2000}) {
        double darkest = 255;
        cv::Point at;
        cv::minMaxLoc(outline.col(c), &darkest, nullptr, &at);
        EXPECT_LT(darkest, 180) << "column " << c;
        EXPECT_LE(std::abs(at.y - 899), 8) << "column " << c;
    }
    // One point deep in the dark area and one in the light area, both far from an edge, must stay
    // blank after the enlargement too.
    EXPECT_EQ(outline.at<uint8_t>(300, 600), 255);
    EXPECT_EQ(outline.at<uint8_t>(300, 1900), 255);
}

TEST(Outline, ApplyMultipliesTheLayerInAtTheAmount)
{
    const cv::Mat layer = randomImage(9, 13, CV_8UC1, 3);
    for (const int cn : {3, 4}) {
        const cv::Mat drawing = randomImage(9, 13, CV_8UC(cn), 4);
        for (const int amount : {0, 1, 50, 100}) {
            cv::Mat out = drawing.clone();
            applyOutline(out, layer, amount);
            for (int r = 0; r < out.rows; ++r) {
                for (int c = 0; c < out.cols; ++c) {
                    const int o = layer.at<uint8_t>(r, c);
                    // Layer value 0 at amount 50 gives (255 * 50 + 50) / 100 = 128 and a factor of
                    // 127; a drawing value of 200 then becomes (200 * 127 + 127) / 255 = 100. The
                    // added 50 and 127 round to nearest. At amount 0 the factor is 255 and the
                    // drawing is unchanged.
                    const int factor = 255 - ((255 - o) * amount + 50) / 100;
                    for (int k = 0; k < cn; ++k) {
                        const int d = drawing.ptr<uint8_t>(r, c)[k];
                        const int expected = k == 3 ? d : (d * factor + 127) / 255;
                        ASSERT_EQ(out.ptr<uint8_t>(r, c)[k], expected)
                            << cn << " channels, amount " << amount << " at " << r << "," << c << "," << k;
                    }
                }
            }
        }
    }
}

TEST(Outline, RenderingWithTheLayerGivesTheBytesOfRenderThenApply)
{
    FixtureResources fixture;
    const cv::Size size(67, 45);
    auto engine = makeEngine(size.height, size.width);
    ASSERT_TRUE(engine);
    const cv::Mat photo = randomImage(size.height, size.width, CV_8UC4, 31);
    const cv::Mat layer = randomImage(size.height, size.width, CV_8UC1, 32);
    // Full-size textures take the fast gather; narrow ones the wrapping one.
    for (const int textureCols : {size.width, 20}) {
        for (int level = 0; level < 8; ++level) {
            for (int variant = 0; variant < 4; ++variant)
                engine->texture[level][variant] =
                    randomImage(size.height, textureCols, CV_8UC3, 200 + 4 * level + variant);
        }
        for (const int channels : {4, 3}) {
            for (const int amount : {0, 37, 100}) {
                SCOPED_TRACE(std::to_string(textureCols) + " texture columns, " + std::to_string(channels)
                             + " channels, amount " + std::to_string(amount));
                cv::Mat expected(size, CV_8UC(channels)), fused(size, CV_8UC(channels));
                // Both paths start from the same seed, so they draw the same variants and a
                // difference can come only from how the outline is applied.
                srandom(9);
                tovraStrakel(engine.get(), photo, expected);
                applyOutline(expected, layer, amount);
                srandom(9);
                tovraStrakel(engine.get(), photo, fused, layer, amount);
                EXPECT_EQ(cv::norm(expected, fused, cv::NORM_INF), 0);
            }
        }
    }
    cv::Mat out(size, CV_8UC4);
    // The layer here is 60 columns wide against a photo of 67, and the next call passes an amount
    // just above the highest allowed, 100. Both must throw before drawing.
    EXPECT_THROW(tovraStrakel(engine.get(), photo, out, layer(cv::Rect(0, 0, 60, 45)), 50), cv::Exception);
    EXPECT_THROW(tovraStrakel(engine.get(), photo, out, layer, 101), cv::Exception);
}

TEST(Outline, RejectsMismatchedRastersAndAmountsOutOfRange)
{
    cv::Mat photo(8, 8, CV_8UC3, cv::Scalar::all(128)), drawing(8, 8, CV_8UC4), layer(8, 8, CV_8UC1);
    cv::Mat small(7, 8, CV_8UC1), grey(8, 8, CV_8UC1);
    EXPECT_THROW(computeOutline(photo, small), cv::Exception);
    EXPECT_THROW(computeOutline(grey, layer), cv::Exception);
    EXPECT_THROW(applyOutline(drawing, small, 50), cv::Exception);
    EXPECT_THROW(applyOutline(drawing, layer, -1), cv::Exception);
    const std::string message = assertionMessage([&] { applyOutline(drawing, layer, 101); });
    EXPECT_NE(message.find("amount"), std::string::npos) << message;
    EXPECT_NE(message.find("Source/Outline"), std::string::npos) << message;
}

// The hatching level the render picks for a tone (brightness 0).
int levelOfTone(int tone)
{
    // Counts the bounds at or below the tone: tone 0 passes none and gets the densest level, and
    // each bound passed gives one level lighter. The loop has no index check, so the last entry of
    // kLevelBounds must lie above 255.
    int darkness = 0;
    while (tone >= kLevelBounds[darkness])
        ++darkness;
    return kHatchingLevels - 1 - darkness;
}

// Every photo grey, as a flat photo: white only paper, black only the
// darkest level, anything else one even mix of two neighbouring levels
// whose mean tone is the one wanted; the wanted tone is the photo's above
// the darks (where the photo is not smooth) and rises with it everywhere.
TEST(HatchingTone, EachGreyMixesTwoNeighbouringLevelsToItsTone)
{
    const double darkest = kLevelMeanGrey[kHatchingLevels - 1];
    int previous = -1;
    for (int grey = 0; grey < 256; ++grey) {
        SCOPED_TRACE(::testing::Message() << "grey " << grey);
        // The second argument says how smooth the photo is around the pixel, from 0 for rough to
        // 255 for flat. Rough gives the base tone without the lift towards the paper.
        const int rough = drawingToneFor(grey, 0);
        EXPECT_GE(rough, previous);
        if (grey >= 5) {
            EXPECT_GT(rough, drawingToneFor(grey - 5, 0)) << "the darks keep their order and their differences";
        }
        previous = rough;
        if (grey >= 3 * darkest) {
            EXPECT_EQ(rough, grey);
        }
        // A flat photo is as smooth as can be: light greys lift towards the
        // paper, by at most a third of the way.
        const int wanted = drawingToneFor(grey, 255);
        EXPECT_GE(wanted, rough);
        // For a base tone of 180 the lift may be at most (255 - 180) / 3 + 1 = 26, where the 1
        // allows for rounding.
        EXPECT_LE(wanted - rough, (255 - rough) / 3 + 1);
        if (grey <= 160) {
            EXPECT_EQ(wanted, rough);
        }

        const cv::Mat photo(256, 256, CV_8UC4, cv::Scalar(grey, grey, grey, 255));
        cv::Mat tone(photo.size(), CV_8UC4);
        hatchingTone(photo, tone);
        std::array<int, kHatchingLevels> count{};
        for (int r = 0; r < tone.rows; ++r) {
            for (int c = 0; c < tone.cols; ++c)
                ++count[levelOfTone(tone.at<cv::Vec4b>(r, c)[0])];
        }
        std::vector<int> used;
        double mean = 0;
        for (int level = 0; level < kHatchingLevels; ++level) {
            if (count[level] > 0)
                used.push_back(level);
            // Weights the mean grey of each level with its share of the pixels, which gives the
            // tone the eye would see from a distance.
            mean += count[level] * kLevelMeanGrey[level] / static_cast<double>(tone.total());
        }
        ASSERT_LE(used.size(), 2u);
        if (used.size() == 2) {
            // The levels were collected in ascending order, so neighbours differ by exactly one.
            EXPECT_EQ(used[1], used[0] + 1);
        }
        if (grey == 255) {
            EXPECT_EQ(used, std::vector<int>{0}) << "white is paper";
        }
        if (grey == 0) {
            EXPECT_EQ(used, std::vector<int>{kHatchingLevels - 1}) << "black is the densest graphite";
        }
        // A mix cannot be darker than the densest level or lighter than the paper, so the wanted
        // tone is limited to that range first. Without the clamp black would fail, as its wanted
        // tone may lie below the darkest mean.
        EXPECT_NEAR(mean, std::clamp<double>(wanted, darkest, kLevelMeanGrey[0]), 1.5);
    }
}

// A flat photo gets an even mix (no structure added: every block of it
// alike), drawn out a little along the first hatching direction; the same photo gives the same bytes, in place as
// well, and the dither wraps every 512 pixels.
TEST(HatchingTone, FlatAreasGetAnEvenMix)
{
    // Both sides exceed 512 so that the repeat of the dither can be seen: the last check compares
    // column 7 with column 519.
    const cv::Mat photo(600, 700, CV_8UC3, cv::Scalar::all(60));
    cv::Mat tone(photo.size(), CV_8UC3);
    hatchingTone(photo, tone);
    std::vector<cv::Mat> ch;
    cv::split(tone, ch);
    EXPECT_EQ(cv::norm(ch[0], ch[1], cv::NORM_INF), 0);
    EXPECT_EQ(cv::norm(ch[0], ch[2], cv::NORM_INF), 0);

    // Tones below the first bound fall in the densest level, so the mask marks its pixels and the
    // share is the fraction of them. The limits of 0.2 and 0.8 make sure both levels are really in
    // use.
    const cv::Mat darker = ch[0] < kLevelBounds[0];
    const double share = cv::countNonZero(darker) / static_cast<double>(darker.total());
    EXPECT_GT(share, 0.2);
    EXPECT_LT(share, 0.8);
    for (int r = 0; r + 100 <= darker.rows; r += 100) {
        for (int c = 0; c + 100 <= darker.cols; c += 100) {
            const double local = cv::countNonZero(darker(cv::Rect(c, r, 100, 100))) / 10000.0;
            EXPECT_NEAR(local, share, 0.1) << "block at " << c << ", " << r;
        }
    }
    // Up and to the right a pixel is far more often in the same level than across.
    cv::Mat g;
    // Turns the 0 or 255 mask into 0 or 1 and subtracts the share, which gives a field with mean
    // 0. Otherwise the correlation below would be positive for unrelated pixels as well.
    darker.convertTo(g, CV_32F, 1.0 / 255, -share);
    // Compares the field with itself moved by dx and dy: 1 means identical and about 0 means
    // unrelated. The 10-pixel margin keeps the moved window inside the image.
    auto likeness = [&](int dx, int dy) {
        const cv::Rect a(10, 10, g.cols - 20, g.rows - 20);
        const cv::Mat p = g(a), q = g(a + cv::Point(dx, dy));
        return p.dot(q) / std::sqrt(p.dot(p) * q.dot(q));
    };
    // The step of 1 right and 2 up follows the stroke, and the step of 2 right and 1 down is at
    // right angles to it. The first must show a clear likeness and the second next to none.
    EXPECT_GT(likeness(1, -2), 0.2);
    EXPECT_LT(likeness(2, 1), 0.05);

    cv::Mat again = photo.clone();
    // Source and output are the same matrix, so the split must not read pixels it has already
    // overwritten.
    hatchingTone(again, again);
    EXPECT_EQ(cv::norm(again, tone, cv::NORM_INF), 0);
    EXPECT_EQ(cv::norm(tone.col(7), tone.col(7 + 512), cv::NORM_INF), 0);
}

// A thin light line on a darker ground is lifted towards the paper, like an
// eraser stroke; the light side of an edge is not (no light line the photo
// does not have).
TEST(HatchingTone, ThinLightLinesAreErasedEdgesAreNot)
{
    // The drawing's mean tone down one column, from the levels the tone picks.
    auto columnTone = [](const cv::Mat& photo, int column) {
        cv::Mat tone(photo.size(), photo.type());
        hatchingTone(photo, tone);
        double sum = 0;
        for (int r = 0; r < tone.rows; ++r)
            sum += kLevelMeanGrey[levelOfTone(tone.at<cv::Vec3b>(r, column)[0])];
        return sum / tone.rows;
    };
    // The 256 rows are there for the average: a single pixel shows just one of two levels, and
    // only the mean down a column gives the mixed tone.
    cv::Mat line(256, 64, CV_8UC3, cv::Scalar::all(90));
    line.col(32).setTo(cv::Scalar::all(150));
    // The line was 150 in the photo and must come out above 180, while the same step from 90 to
    // 150 at a one-sided edge has to stay within 6 of 150.
    EXPECT_GT(columnTone(line, 32), 150 + 30) << "erased";

    cv::Mat edge(256, 64, CV_8UC3, cv::Scalar::all(90));
    edge.colRange(32, 64).setTo(cv::Scalar::all(150));
    for (int column : {32, 33, 34})
        EXPECT_NEAR(columnTone(edge, column), 150, 6) << "column " << column;
}

// The brightness curve acts on the wanted tone before its split: a flat area
// at any brightness is one even mix of the two levels around its curved tone
// (on the split's two level means the curve would make it one level).
TEST(HatchingTone, BrightnessActsOnTheWantedToneBeforeTheSplit)
{
    struct Case {
        int wanted;
        float brightness;
    };
    // Tone 120 at 0.2 is curved to 120 * 255 / 204 = 150 before it is split, and tone 180 at -0.6
    // to 180 * 102 / 255 + 1 = 73. The last case, at brightness 0, checks the split alone.
    const Case cases[] = {{120, 0.2f}, {200, 0.05f}, {70, -0.2f}, {180, -0.6f}, {100, 1.0f}, {160, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "tone " << c.wanted << " brightness " << c.brightness);
        cv::Mat curve(1, 1, CV_8UC1, cv::Scalar(c.wanted));
        adjustBrightnessContrast(curve, static_cast<int>(c.brightness * 255.0f), 0, 255);
        // The curved tone is limited to the range of the level means, since no mix of levels can
        // lie outside it.
        const double expected = std::clamp<double>(curve.at<uint8_t>(0, 0), kLevelMeanGrey[kHatchingLevels - 1],
                                                   kLevelMeanGrey[0]);
        const cv::Mat drawing(256, 256, CV_8UC3, cv::Scalar::all(c.wanted));
        cv::Mat tone(drawing.size(), CV_8UC3);
        splitTone(drawing, tone, c.brightness);
        double mean = 0;
        for (int r = 0; r < tone.rows; ++r) {
            for (int col = 0; col < tone.cols; ++col)
                mean += kLevelMeanGrey[levelOfTone(tone.at<cv::Vec3b>(r, col)[0])];
        }
        EXPECT_NEAR(mean / static_cast<double>(tone.total()), expected, 1.5);
    }
}

TEST(HatchingTone, PremultipliedPixelsStayWithinTheirAlpha)
{
    struct Case {
        cv::Scalar pixel;
        double highest;
    };
    // In a premultiplied pixel no colour channel may exceed alpha. Lightening the half-covered
    // grey of 60 could push it past 128, so the split result has to be held to the pixel's own
    // alpha.
    const Case cases[] = {
        {{0, 0, 0, 0}, 0},        // transparent stays transparent black
        {{60, 60, 60, 128}, 128}, // half covered: never past its alpha
        {{255, 255, 255, 255}, 255},
        {{200, 120, 60, 255}, 255},
    };
    for (const Case& c : cases) {
        const cv::Mat photo(64, 64, CV_8UC4, c.pixel);
        cv::Mat tone(photo.size(), CV_8UC4);
        hatchingTone(photo, tone);
        std::vector<cv::Mat> ch;
        cv::split(tone, ch);
        EXPECT_EQ(cv::countNonZero(ch[3] != c.pixel[3]), 0) << c.pixel;
        double lo = 0, hi = 0;
        cv::minMaxLoc(ch[0], &lo, &hi);
        EXPECT_LE(hi, c.highest) << c.pixel;
    }
}

TEST(HatchingTone, RejectsOtherTypesAndMismatchedSizes)
{
    cv::Mat out(8, 8, CV_8UC4);
    EXPECT_THROW(hatchingTone(cv::Mat(), out), cv::Exception);
    EXPECT_THROW(hatchingTone(cv::Mat(8, 8, CV_8UC1, cv::Scalar(9)), out), cv::Exception);
    EXPECT_THROW(hatchingTone(cv::Mat(8, 9, CV_8UC4, cv::Scalar::all(9)), out), cv::Exception);
    // Source and output have the same size here but three and four channels, so the types must
    // match as well. The calls below cover the ranges: tone and smoothness both run from 0 to 255.
    EXPECT_THROW(hatchingTone(cv::Mat(8, 8, CV_8UC3, cv::Scalar::all(9)), out), cv::Exception);
    EXPECT_THROW(drawingToneFor(256, 0), cv::Exception);
    EXPECT_THROW(drawingToneFor(9, 256), cv::Exception);
    EXPECT_THROW(renderToneFor(0, -1), cv::Exception);
}
