// The alliance's constants: its halls, its positions, their names and the badges of the posts.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace cloudstep::GuildConst {

enum Branch { QINGLONG = 1, BAIHU = 2, ZHUQUE = 3, XUANWU = 4 };
inline constexpr int kBranches = 4;
// The halls screen's choice of every hall at once.
inline constexpr int kAllBranches = 5;

inline constexpr std::array<const char*, 4> BranchName{"青龙堂", "白虎堂", "朱雀堂", "玄武堂"};
inline constexpr std::array<const char*, 4> BranchNameIconPath{
    "res/csbimages/guild/dmzmb_0033.png", "res/csbimages/guild/dmzmb_0036.png", "res/csbimages/guild/dmzmb_0034.png",
    "res/csbimages/guild/dmzmb_0035.png"};

// "青龙堂" for hall 1; empty for anything else.
inline std::string branchName(std::int64_t branch) {
    if (branch < QINGLONG || branch > XUANWU) return {};
    return BranchName[static_cast<size_t>(branch - 1)];
}

enum Position { LEADER = 1, CHIEF = 2, VICE_CHIEF = 3, CAPTION = 4, MEMBER = 5, CADET = 6 };

// The kinds of technology.
enum Technologr {
    SHOPLV = 1,
    SHOPSET = 2,
    MIBAOLV = 3,
    PUPPET = 4,
    DONGZHENGGF = 5,
    DONGZHENGDROP = 6,
    LINGFUNUM = 7,
    SHOUWEIXIQI = 8,
    HUIWENXIAOHAO = 9
};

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
