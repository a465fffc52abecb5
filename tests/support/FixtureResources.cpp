#include "support/FixtureResources.h"

#include <cstdlib>
#include <random>
#include <stdexcept>
#include <string>

#include <opencv2/imgcodecs.hpp>

namespace fs = std::filesystem;

namespace strakel::test {

FixtureResources::FixtureResources(cv::Size textureSize)
{
    std::random_device rd;
    dir_ = fs::temp_directory_path() / ("strakel-fixture-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(dir_);

    for (int level = 0; level < 8; ++level) {
        for (int variant = 0; variant < 4; ++variant) {
            const cv::Scalar bgr(20 + 28 * level, 230 - 50 * variant, 100 + 4 * level + 16 * variant);
            const std::string file =
                (dir_ / (std::to_string(level) + "-0-" + std::to_string(variant) + ".jpg")).string();
            cv::imwrite(file, cv::Mat(textureSize, CV_8UC3, bgr), {cv::IMWRITE_JPEG_QUALITY, 100});
            // JPEG may move a solid colour by a step: remember what decodes.
            colours_[level][variant] = cv::imread(file, cv::IMREAD_COLOR).at<cv::Vec3b>(0, 0);
        }
    }
    for (int k = 0; k < 9; ++k) {
        cv::imwrite((dir_ / ("frame " + std::to_string(k) + ".png")).string(),
                    cv::Mat(textureSize, CV_8UC1, cv::Scalar(frameValue(k))));
    }

    if (const char* env = std::getenv("STRAKEL_RESOURCES")) {
        hadEnv_ = true;
        previousEnv_ = env;
    }
    setenv("STRAKEL_RESOURCES", dir_.c_str(), 1);
}

FixtureResources::~FixtureResources()
{
    if (hadEnv_)
        setenv("STRAKEL_RESOURCES", previousEnv_.c_str(), 1);
    else
        unsetenv("STRAKEL_RESOURCES");
    std::error_code ec;
    fs::remove_all(dir_, ec);
}

std::pair<int, int> FixtureResources::identify(const uint8_t* rgb) const
{
    for (int level = 0; level < 8; ++level) {
        for (int variant = 0; variant < 4; ++variant) {
            const cv::Vec3b& c = colours_[level][variant];
            if (c[2] == rgb[0] && c[1] == rgb[1] && c[0] == rgb[2])
                return {level, variant};
        }
    }
    return {-1, -1};
}

} // namespace strakel::test
