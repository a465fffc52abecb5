// Medians of the engine's steps at a 1024 x 768 working size, and of a tight
// cvtColor-plus-gather loop over the same textures: the practical limit the
// renderer is measured against.
//
//   strakel-bench [--benchmark_filter=...]
//
// Uses the resource folder the application would use; when it has no
// textures, a temporary folder of 1024 x 1024 noise textures stands in.

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include <benchmark/benchmark.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "Source/Strakel.h"
#include "platform/ResourceLookup.h"

namespace fs = std::filesystem;
using namespace strakel;

namespace {

// Times the sketch engine one step at a time with Google Benchmark, next to a plain gather loop
// that does the least work such a drawing needs. The benchmarks share one fixture, built on first
// use: it makes sure textures can be found, creates the engine, then runs the grey and the colour
// step once. The timed loops write into the fixture's buffers, so what one step leaves there is
// what a later one reads. Each figure is reported as aggregates over repeated runs.
const cv::Size kWorking(1024, 768);

void ensureResources()
{
    // One texture stands for the whole set: when it is found, nothing is generated.
    if (!pathForResource("0-0-0", "jpg").empty())
        return;
    const fs::path dir = fs::temp_directory_path() / ("strakel-bench-" + std::to_string(getpid()));
    fs::create_directories(dir);
    // A fixed seed gives the same noise on each run, so figures can be compared.
    cv::RNG rng(7);
    for (int level = 0; level < 8; ++level) {
        for (int variant = 0; variant < 4; ++variant) {
            cv::Mat noise(1024, 1024, CV_8UC3);
            // The mean drops by 28 per level, from 250 at level 0 to 54 at level 7; values past
            // 255 saturate.
            rng.fill(noise, cv::RNG::NORMAL, cv::Scalar::all(250 - 28 * level), cv::Scalar::all(20));
            cv::imwrite((dir / (std::to_string(level) + "-0-" + std::to_string(variant) + ".jpg")).string(), noise,
                        {cv::IMWRITE_JPEG_QUALITY, 95});
        }
    }
    // White frames with a black oval that narrows by 10 pixels a side: half-width 400 for frame 0,
    // 320 for frame 8. The blur softens the edge.
    for (int k = 0; k < 9; ++k) {
        cv::Mat frame(1024, 1024, CV_8UC1, cv::Scalar(255));
        cv::ellipse(frame, {512, 512}, {400 - 10 * k, 380}, 0, 0, 360, cv::Scalar(0), cv::FILLED);
        cv::GaussianBlur(frame, frame, {0, 0}, 30);
        cv::imwrite((dir / ("frame " + std::to_string(k) + ".png")).string(), frame);
    }
    // Must come before the engine is created, so that its lookups find the generated files; the 1
    // replaces a value already set.
    setenv("STRAKEL_RESOURCES", dir.c_str(), 1);
}

// Input, intermediate and output pictures in pipeline order, allocated once so that the timed
// loops write into existing buffers.
struct Fixture {
    cv::Mat source, photo, sketch, colour, framed, result;
    PencilEnginePtr engine;

    Fixture()
    {
        ensureResources();
        source.create(kWorking, CV_8UC4);
        cv::RNG rng(3);
        // A smooth photo-like gradient with noise, so every level is used.
        cv::Mat small(24, 32, CV_8UC4);
        // Each of the 32 x 24 random cells is stretched over 32 x 32 pixels, which gives smooth
        // ramps instead of pixel noise.
        rng.fill(small, cv::RNG::UNIFORM, 0, 256);
        cv::resize(small, source, kWorking, 0, 0, cv::INTER_CUBIC);
        cv::cvtColor(source, photo, cv::COLOR_RGBA2RGB);
        sketch.create(kWorking, CV_8UC4);
        colour.create(kWorking, CV_8UC4);
        framed.create(kWorking, CV_8UC4);
        result.create(kWorking, CV_8UC4);
        engine.reset(createPencilEngine(source));
        if (!engine) {
            std::fprintf(stderr, "cannot create the engine: resources missing\n");
            std::exit(1);
        }
        setSketchPara(engine.get(), SketchPara{});
        tovraStrakel(engine.get(), source, sketch);
        colorStrakel(photo, sketch, colour);
    }
};

// The benchmarks call this ahead of their timed loop, so building the fixture does not count in
// their figures.
Fixture& fixture()
{
    static Fixture f;
    return f;
}

void BM_TightGatherLoop(benchmark::State& state)
{
    Fixture& f = fixture();
    cv::Mat grey;
    const cv::Mat* tex[8];
    // One variant per level is enough here: level 5, for instance, takes variant 1.
    for (int level = 0; level < 8; ++level)
        tex[level] = &f.engine->texture[level][level % 4];
    for (auto _ : state) {
        cv::cvtColor(f.source, grey, cv::COLOR_BGR2GRAY);
        for (int r = 0; r < grey.rows; ++r) {
            const uint8_t* g = grey.ptr<uint8_t>(r);
            uint8_t* out = f.sketch.ptr<uint8_t>(r);
            const uint8_t* row[8];
            for (int level = 0; level < 8; ++level)
                row[level] = tex[level]->ptr<uint8_t>(r);
            for (int c = 0; c < grey.cols; ++c, out += 4) {
                // The grey value picks one of eight texture rows through the engine's table;
                // textures have three bytes a pixel, the output four.
                const uint8_t* p = row[f.engine->toneLevel[g[c]]] + 3 * c;
                out[0] = p[2];
                out[1] = p[1];
                out[2] = p[0];
                out[3] = 255;
            }
        }
        // Marks the result as used, or the compiler could drop the work being timed.
        benchmark::DoNotOptimize(f.sketch.data);
    }
}

void BM_TovraStrakel(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        tovraStrakel(f.engine.get(), f.source, f.sketch);
        benchmark::DoNotOptimize(f.sketch.data);
    }
}

void BM_ColorStrakel(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        colorStrakel(f.photo, f.sketch, f.colour);
        benchmark::DoNotOptimize(f.colour.data);
    }
}

// Both steps in one iteration: the colour step reads the sketch the grey step has just written.
void BM_RenderJob(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        tovraStrakel(f.engine.get(), f.source, f.sketch);
        colorStrakel(f.photo, f.sketch, f.colour);
        benchmark::DoNotOptimize(f.colour.data);
    }
}

void BM_ApplyFrame(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        applyFrame(f.engine.get(), f.sketch, f.framed, 1);
        benchmark::DoNotOptimize(f.framed.data);
    }
}

void BM_WhiteToTransparent(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        whiteToTransparent(f.framed, f.result);
        benchmark::DoNotOptimize(f.result.data);
    }
}

void BM_CreatePencilEngine(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        // The engine is destroyed within the iteration, so its release is timed too. The fixture
        // has already created one, so this is not the first in the process.
        PencilEnginePtr engine(createPencilEngine(f.source));
        benchmark::DoNotOptimize(engine.get());
    }
}

void configure(benchmark::internal::Benchmark* b, int repetitions)
{
    // Aggregates only: the median is the figure to read.
    b->Unit(benchmark::kMillisecond)->Repetitions(repetitions)->ReportAggregatesOnly(true);
}

} // namespace

BENCHMARK(BM_TightGatherLoop)->Apply([](auto* b) { configure(b, 15); });
BENCHMARK(BM_TovraStrakel)->Apply([](auto* b) { configure(b, 15); });
BENCHMARK(BM_ColorStrakel)->Apply([](auto* b) { configure(b, 15); });
BENCHMARK(BM_RenderJob)->Apply([](auto* b) { configure(b, 15); });
BENCHMARK(BM_ApplyFrame)->Apply([](auto* b) { configure(b, 15); });
BENCHMARK(BM_WhiteToTransparent)->Apply([](auto* b) { configure(b, 15); });
// One engine per repetition, five in all, instead of a count chosen by the library.
BENCHMARK(BM_CreatePencilEngine)->Apply([](auto* b) { configure(b, 5); })->Iterations(1);

BENCHMARK_MAIN();
