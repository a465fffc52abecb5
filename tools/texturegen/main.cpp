// Writes the engine's hatching textures ("L-0-V.jpg") and frame masks
// ("frame K.png") into a folder. The same seed and size give the same files.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>

#include "texturegen/Frames.h"
#include "texturegen/Hatching.h"

namespace {

constexpr uint64_t kDefaultSeed = 20261215;
constexpr int kDefaultSize = 1024;
// High enough that the fine grain shows no 8x8 blocks once stretched.
constexpr int kJpegQuality = 98;

int usage()
{
    std::fprintf(stderr, "usage: strakel-texturegen [--seed N] [--size PIXELS] [--only textures|frames] OUTPUT_DIR\n");
    return 2;
}

// Reports a failed write on stderr and returns false instead of stopping, so the caller can go on
// with the remaining files.
bool write(const std::filesystem::path& path, const cv::Mat& image, const std::vector<int>& params)
{
    if (cv::imwrite(path.string(), image, params))
        return true;
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    uint64_t seed = kDefaultSeed;
    int size = kDefaultSize;
    std::string only;
    std::filesystem::path out;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // A flag that comes last has no value to read, so it fails the i + 1 < argc test, is
        // refused as a folder because of its dash, and ends in usage(). A second folder name ends
        // there too, since out is already set.
        if (arg == "--seed" && i + 1 < argc)
            seed = std::strtoull(argv[++i], nullptr, 10);
        else if (arg == "--size" && i + 1 < argc)
            size = std::atoi(argv[++i]);
        else if (arg == "--only" && i + 1 < argc)
            only = argv[++i];
        else if (!arg.empty() && arg[0] != '-' && out.empty())
            out = arg;
        else
            return usage();
    }
    // atoi gives 0 for text that is not a number, so the lower bound of 64 rejects that as well as
    // sizes that are too small.
    if (out.empty() || size < 64 || (!only.empty() && only != "textures" && only != "frames"))
        return usage();
    // A folder that already exists is accepted, and missing parents are created.
    std::filesystem::create_directories(out);

    const auto started = std::chrono::steady_clock::now();
    bool ok = true;
    // An empty only passes both this test and the one for frames, so by default both sets are
    // written.
    if (only != "frames") {
        const texturegen::TextureSet textures = texturegen::generateHatching(seed, size);
        for (int level = 0; level < texturegen::kLevels; ++level) {
            for (int variant = 0; variant < texturegen::kVariants; ++variant) {
                const auto name = std::to_string(level) + "-0-" + std::to_string(variant) + ".jpg";
                // write() stands before && ok on purpose: with the operands swapped, the first
                // failure would short-circuit the expression and skip the files after it.
                ok = write(out / name, textures[level][variant],
                           {cv::IMWRITE_JPEG_QUALITY, kJpegQuality, cv::IMWRITE_JPEG_OPTIMIZE, 1})
                     && ok;
            }
        }
    }
    if (only != "textures") {
        const auto frames = texturegen::generateFrames(seed, size);
        for (int k = 0; k < texturegen::kFrames; ++k)
            ok =
                write(out / ("frame " + std::to_string(k) + ".png"), frames[k], {cv::IMWRITE_PNG_COMPRESSION, 9}) && ok;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("%s resources in %s (seed %llu, %d px) in %.1f s\n", ok ? "wrote" : "failed writing some", out.c_str(),
                static_cast<unsigned long long>(seed), size, seconds);
    // Exit status 1 means that at least one file could not be written; a bad command line gives 2
    // through usage().
    return ok ? 0 : 1;
}
