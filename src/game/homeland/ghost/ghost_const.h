// The states of the day's ghost catching and the pictures of the ghost spectrum.
#pragma once

#include <fmt/format.h>

#include <array>
#include <string>

namespace cloudstep::GhostConst {

// Not yet active; active, before or after the catching; catching.
enum class Stated { Stated1 = 1, Stated2 = 2, Stated3 = 3 };

// The cell captions of positions 1 to 12: without the goods, and with them.
inline std::string ITEMBG1(int position) {
    return fmt::format("res/csbimages/ghost/selx_{:04}.png", 68 + position);
}
inline std::string ITEMBG2(int position) {
    return fmt::format("res/csbimages/ghost/selx_{:04}.png", 80 + position);
}

// A cell's ground by the goods' quality, 1 to 6.
inline std::string ITEMQUALITYBG(int quality) {
    static constexpr std::array<int, 6> kImages{133, 133, 38, 39, 40, 41};
    const int index = quality < 1 ? 0 : quality > 6 ? 5 : quality - 1;
    return fmt::format("res/csbimages/ghost/selx_{:04}.png", kImages[static_cast<size_t>(index)]);
}

// The preview button of spectrum 1 to 4.
inline std::string ITEMSPECTRUMBG(int spectrumId) {
    static constexpr std::array<int, 4> kImages{135, 116, 117, 118};
    const int index = spectrumId < 1 ? 0 : spectrumId > 4 ? 3 : spectrumId - 1;
    return fmt::format("res/csbimages/ghost/selx_{:04}.png", kImages[static_cast<size_t>(index)]);
}

// The spectrum's tabs 1 to 4 hold the qualities 5 to 2; a quality's spectrum id is one less.
inline constexpr std::array<int, 4> kTabQualities{5, 4, 3, 2};
inline constexpr int spectrumOf(int quality) {
    return quality - 1;
}
inline constexpr int kGoodsPerQuality = 12;

}  // namespace cloudstep::GhostConst
