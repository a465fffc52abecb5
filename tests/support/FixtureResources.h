#pragma once

#include <array>
#include <filesystem>

#include <opencv2/core.hpp>

namespace strakel::test {

// A temporary resource folder with the 41 engine resources, made for a test
// and pointed to by STRAKEL_RESOURCES while the object lives.
//   texture "L-0-V.jpg": a solid colour unique to (L, V), channels all distinct;
//   frame "K.png": a solid grey, frameValue(K).
class FixtureResources {
public:
    explicit FixtureResources(cv::Size textureSize = {16, 16});
    ~FixtureResources();
    FixtureResources(const FixtureResources&) = delete;
    FixtureResources& operator=(const FixtureResources&) = delete;

    const std::filesystem::path& dir() const { return dir_; }

    // Colour of texture (level, variant) as the decoder returns it: B, G, R.
    cv::Vec3b textureColour(int level, int variant) const { return colours_[level][variant]; }
    static uint8_t frameValue(int k) { return static_cast<uint8_t>(k == 8 ? 250 : 10 + 20 * k); }

    // The (level, variant) whose colour is the given R, G, B pixel; {-1, -1} if none.
    std::pair<int, int> identify(const uint8_t* rgb) const;

private:
    std::filesystem::path dir_;
    std::array<std::array<cv::Vec3b, 4>, 8> colours_{};
    std::string previousEnv_;
    bool hadEnv_ = false;
};

} // namespace strakel::test
