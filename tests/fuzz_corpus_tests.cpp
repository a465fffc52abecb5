// The fuzzers' committed seed corpus through the same entry functions the
// fuzzers call: every seed runs in every build, sanitizers included. Seeds
// named "photo-*" are real images that must be drawn; the others must only
// be survived.

#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "fuzz/FuzzEntries.h"

namespace {

std::vector<std::filesystem::path> seeds(const char* target)
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(STRAKEL_SOURCE_DIR) / "fuzz/corpus" / target))
        files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

std::string contents(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const uint8_t* bytes(const std::string& s) { return reinterpret_cast<const uint8_t*>(s.data()); }

} // namespace

TEST(FuzzCorpus, EveryImageSeedIsSurvivedAndEveryPhotoIsDrawn)
{
    const auto files = seeds("image");
    ASSERT_GE(files.size(), 10u);
    for (const auto& file : files) {
        SCOPED_TRACE(file.filename().string());
        const std::string data = contents(file);
        const bool drawn = strakel::fuzz::renderImageBytes(bytes(data), data.size());
        if (file.filename().string().starts_with("photo-"))
            EXPECT_TRUE(drawn);
        else
            EXPECT_FALSE(drawn);
    }
}

// Seeds named "on-*" switch the popup ad on (configuration) or list an ad (ad list).
TEST(FuzzCorpus, EveryPromotionSeedIsReadAsItsNameSays)
{
    for (const auto& [target, read] : {std::pair{"promo_config", &strakel::fuzz::readPromotionConfig},
                                       std::pair{"promo_adlist", &strakel::fuzz::readPromotionAdList}}) {
        const auto files = seeds(target);
        ASSERT_GE(files.size(), 3u) << target;
        for (const auto& file : files) {
            SCOPED_TRACE(file.string());
            const std::string data = contents(file);
            EXPECT_EQ(read(bytes(data), data.size()), file.filename().string().starts_with("on-"));
        }
    }
}

// Seeds named "ok-*" are settings files to accept; the others are refused.
TEST(FuzzCorpus, EveryDrawingSettingsSeedIsReadAsItsNameSays)
{
    const auto files = seeds("drawing_settings");
    ASSERT_GE(files.size(), 3u);
    for (const auto& file : files) {
        SCOPED_TRACE(file.filename().string());
        const std::string data = contents(file);
        EXPECT_EQ(strakel::fuzz::readDrawingSettingsText(bytes(data), data.size()),
                  file.filename().string().starts_with("ok-"));
    }
}
