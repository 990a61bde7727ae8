// The images of a drawn disciple's card by its quality, which the draw and the card forge's products wear alike.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace cloudstep::SougodConst {

inline std::string imagePath(std::string_view name) {
    return "res/csbimages/sougod/" + std::string(name) + ".png";
}

// Images by a quality or a hexagram, both of which count from 1.
template <size_t count>
struct ImageList {
    std::array<std::string_view, count> names;

    std::string operator()(int number) const {
        return imagePath(names[std::clamp(number, 1, static_cast<int>(count)) - 1]);
    }
};

// A card's ground, the banner behind a rare one's name, and its grade tag.
inline constexpr ImageList<6> ITEMBG1{
    {"soushen-0064", "soushen-0064", "soushen-0061", "soushen-0058", "soushen-0055", "soushen-0052"}};
inline constexpr ImageList<6> ITEMBG2{
    {"soushen-0059", "soushen-0059", "soushen-0059", "soushen-0059", "soushen-0056", "soushen-0053"}};
inline constexpr ImageList<6> ITEMBG3{
    {"soushen-0066", "soushen-0066", "soushen-0063", "soushen-0060", "soushen-0057", "soushen-0054"}};

}  // namespace cloudstep::SougodConst
