// The alliance's constants: its positions, their names and the badges of the posts.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace cloudstep::GuildConst {

enum Position { LEADER = 1, CHIEF = 2, VICE_CHIEF = 3, CAPTION = 4, MEMBER = 5, CADET = 6 };

inline constexpr std::array<const char*, 6> PositionName{"领袖", "盟主", "副盟主", "堂主", "普通成员", "见习成员"};

// The badge of a post, by position 1 to 4 (leader, chief, vice chief, hall captain); the members wear none.
inline std::optional<std::string> imgPosPath2(int position) {
    static constexpr std::array<const char*, 4> badges{
        "res/csbimages/common/dmtouxiang_0016.png", "res/csbimages/common/dmtouxiang_0015.png",
        "res/csbimages/common/dmtouxiang_0014.png", "res/csbimages/common/dmtouxiang_0013.png"};
    if (position < LEADER || position > CAPTION) return std::nullopt;
    return badges[position - 1];
}

}  // namespace cloudstep::GuildConst
