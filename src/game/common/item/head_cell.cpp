/*
 * Loads a portrait's icon, frame, level and ground into the parts of its layout. Every change goes
 * through updateData(), which touches only the fields that are set, so callers can update one part
 * and leave the others as they are.
 */
#include "game/common/item/head_cell.h"

#include "game/base/quality.h"
#include "game/stores/role/role_config.h"
#include "game/stores/role/role_model.h"
#include "ui/icon_mgr.h"

namespace cloudstep {
namespace {

constexpr std::int64_t kDefaultIcon = 2;

int imageOfHeadCell(std::int64_t id) {
    const auto* row = config<HeadIconRow>().find(static_cast<int>(id));
    // An id without a row gives image 0, which still goes on to the icon path lookup.
    return row ? row->icon : 0;
}

}  // namespace

HeadCell::HeadCell(const HeadData& data) : CellBase("main/unit_head_view") {
    // The default comes first because `data` may leave the icon out; an icon it does name then
    // replaces this one.
    updateData({.iconId = kDefaultIcon});
    updateData(data);
}

HeadCell::HeadCell(const HeadCell& other) : CellBase(other) {
    // The copy gets a newly built body, so it starts from the default icon and not from the head
    // that `other` shows.
    updateData({.iconId = kDefaultIcon});
}

std::unique_ptr<Node> HeadCell::cloneSelf() const {
    return std::unique_ptr<Node>(new HeadCell(*this));
}

void HeadCell::updateData(const HeadData& data) {
    if (data.iconId) part<Image>("img_icon").loadTexture(iconMgr::getSystemTxIcon(imageOfHeadCell(*data.iconId)));
    if (data.frameId) {
        Image& frame = part<Image>("img_frame");
        frame.setVisible(*data.frameId != 0);
        if (*data.frameId != 0) frame.loadTexture(iconMgr::getSystemTxFrame(imageOfHeadCell(*data.frameId)));
    }
    if (data.level) {
        part<Text>("txtLevel").setString(*data.level);
        part("txtLevel").setVisible(*data.level != 0);
    }
    if (data.quality) part<Image>("img_bg").loadTexture(getHeadBgQuality(*data.quality));
}

void HeadCell::showRole() {
    const RoleModel& role = model<RoleModel>();
    const RoleDetail& detail = role.getDetailInfo();
    // The level is left out, so the label stays as it is. The frame is always set, so a border of
    // 0 hides an earlier frame.
    updateData(
        {.iconId = detail.icon.orElse(kDefaultIcon), .frameId = *detail.border, .quality = role.getRoleQuality()});
}

void HeadCell::setSelected(bool selected) {
    part("img_sel").setVisible(selected);
}

}  // namespace cloudstep
