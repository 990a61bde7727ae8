// The paths of the images that tables name by a number: `iconMgr::getHeadIconPath(row.icon)`. Each kind of image has
// a folder, and a default for when the number is 0 or has no image. Goods are in game/inventory/bag/goods_icons.h.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace cloudstep::iconMgr {

// A constant of this type is called like a function: folder and default are fixed at compile time,
// and the number comes with the call. getHeadIconPath(5) gives res/images/icon/head/5.png when
// that image exists, and res/images/icon/head/110106.png otherwise.
struct IconKind {
    // Under res/images/.
    std::string_view folder;
    // The last resort, returned unchecked, so the folder has to hold an image of this number for
    // the fallback to show.
    int defaultId;

    // Without an id it gives the default's path straight away, as 0 is not looked up.
    std::string operator()(std::int64_t id = 0) const;
};

// The number is appended directly to the folder, which therefore has to end in a slash:
// "icon/buff/" and 88 make icon/buff/88.png, while "icon/buff" would make icon/buff88.png.
inline constexpr IconKind getSearchGodBodyPath{"searchGodBody/", 100110};
inline constexpr IconKind getFubenScenePath{"icon/fuben/", 1001};
inline constexpr IconKind getFubenIconPath{"icon/fuben_icon/", 2001};
inline constexpr IconKind getLargeItemPath{"icon/goods_big/", 2505};
inline constexpr IconKind getPortraitIconPath{"icon/portrait/", 110107};
inline constexpr IconKind getHeadIconPath{"icon/head/", 110106};
inline constexpr IconKind getPaintingIconPath{"lineup/", 110105};
inline constexpr IconKind getLineupIconPath{"lineup_head/", 100109};
inline constexpr IconKind getXinFaIconPath{"icon/xinfa/", 4001};
inline constexpr IconKind getLegendIconPath{"icon/legend/", 1001};
inline constexpr IconKind getBloodyAttrIcon{"icon/bloodyAttr/", 10020};
inline constexpr IconKind getChengXianIcon{"icon/chengxian/", 1001};
inline constexpr IconKind getXiuXingIcon{"icon/xiuxing/", 1001};
inline constexpr IconKind getTitleIcon{"icon/title/", 1001};
inline constexpr IconKind getXianMingIcon{"icon/xiaming/", 2001};
inline constexpr IconKind getZhenQiSkillNameIcon{"icon/skill_name/", 3001};
inline constexpr IconKind getHetiSkillNameIcon{"icon/heti_name/", 4001};
inline constexpr IconKind getBuffIcon{"icon/buff/", 88};
inline constexpr IconKind getBGImage{"battle/bg/", 5005};
inline constexpr IconKind getTitleTxIcon{"icon/title_icon/", 1004};
inline constexpr IconKind getSystemTxIcon{"icon/head_icon/", 9801};
inline constexpr IconKind getSystemTxFrame{"icon/head_frame/", 1001};
inline constexpr IconKind getActivityShareIconPath{"icon/activity_share/", 1001};
inline constexpr IconKind getDiscipleSkillIconPath{"icon/disciple_skill/", 1001};
inline constexpr IconKind getGhostIconPath{"icon/ghost/", 3001};
inline constexpr IconKind getGhostSkillIconPath{"icon/ghostskill/", 4001};

}  // namespace cloudstep::iconMgr
