/*
 * Turns a quality number into a word, colours and image paths, all drawn from one table. Every
 * getter reaches its row through lookOfQuality, so the clamping there covers them all, and a
 * change of look is made in the table alone.
 */
#include "game/base/quality.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace cloudstep {
namespace {

struct QualityLook {
    std::string_view word;
    std::string_view color;
    std::string_view plainColor;
    // The numbers in the names of its images.
    int frame;
    // Does not identify a quality: 1 and 2 share tag 71, and coloured tag 98.
    int tag;
    int colouredTag;
    int badge;
};

const QualityLook& lookOfQuality(std::int64_t quality) {
    // The row's position is its quality, less one, so the order matters. Raising kMaxQuality
    // without adding a row still compiles, but leaves a last row with empty texts and zero
    // numbers.
    static constexpr std::array<QualityLook, kMaxQuality> looks{{
        {"白", "#FFFFFF", "#FFFFFF", 64, 71, 98, 3},
        {"绿", "#5FCD0E", "#037618", 65, 71, 98, 4},
        {"蓝", "#03BEED", "#1270C0", 66, 70, 97, 5},
        {"紫", "#FE3EFC", "#CE1CBB", 67, 69, 96, 6},
        {"橙", "#FE863E", "#FF7612", 68, 68, 95, 7},
        {"红", "#FF3737", "#E13513", 69, 67, 94, 8},
    }};
    // Clamping comes before the cast, so a negative number cannot turn into a huge index: -2 gives
    // row 0, and 9 gives row 5.
    return looks[static_cast<size_t>(std::clamp<std::int64_t>(quality, 1, kMaxQuality) - 1)];
}

std::string tagImageQuality(int number) {
    // Pads the number to four digits: 71 gives soushen-0071.png.
    return fmt::format("res/csbimages/common/quality/soushen-{:04}.png", number);
}

}  // namespace

std::string_view QualityToWord(std::int64_t quality) {
    return lookOfQuality(quality).word;
}

Color getColorByQuality(std::int64_t quality) {
    return Color::parse(lookOfQuality(quality).color).value();
}

std::string_view getQuality16Color(std::int64_t quality) {
    return lookOfQuality(quality).color;
}

Color QualityNoOutlineColor(std::int64_t quality) {
    return Color::parse(lookOfQuality(quality).plainColor).value();
}

std::string_view QualityNoOutline16Color(std::int64_t quality) {
    return lookOfQuality(quality).plainColor;
}

std::string getGoodBgByQuality(std::int64_t quality) {
    return fmt::format("res/csbimages/common/tongyong_{:04}.png", lookOfQuality(quality).frame);
}

std::string getHeadBgQuality(std::int64_t quality) {
    return getGoodBgByQuality(quality);
}

std::string getQualityTag(std::int64_t quality) {
    return tagImageQuality(lookOfQuality(quality).tag);
}

std::string ImgQualityTagNotBlank(std::int64_t quality) {
    return tagImageQuality(lookOfQuality(quality).colouredTag);
}

std::string ImgQualityRfnBg(std::int64_t quality) {
    return fmt::format("res/csbimages/common/dfdunwu_{:04}.png", lookOfQuality(quality).badge);
}

}  // namespace cloudstep
