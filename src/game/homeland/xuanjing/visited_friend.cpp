/*
 * Fills a view's name text and head icon from the friend held by the homeland model, reusing the
 * head cell that an earlier call left in the holder.
 */
#include "game/homeland/xuanjing/visited_friend.h"

#include "game/base/quality.h"
#include "game/common/item/head_cell.h"
#include "game/homeland/xuanjing/xuanjing_model.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr std::string_view kHead = "visitedHead";

}  // namespace

void drawVisitedFriend(ViewBase& view) {
    const auto& shown = model<XuanJingModel>().getFriendData();
    if (!shown) return;
    const M_Homeland::RoleInfo& info = *shown->roleInfo;
    Text& name = view.text("txtRoleName");
    // A missing nickname clears the text, and a missing quality counts as 1.
    name.setString(info.nickname.orElse(""));
    name.setTextColor(getColorByQuality(info.quality.orElse(1)));
    Widget& holder = view.widget("pnlIcon");
    auto* head = dynamic_cast<HeadCell*>(holder.getChildByName(kHead));
    // The name set below is what the next call finds the cell by; without it each redraw would
    // stack another head.
    if (!head) {
        head = &holder.add<HeadCell>();
        head->setName(std::string(kHead));
        head->setScale(0.8F);
        head->setPosition(holder.getContentSize().at({0.5F, 0.5F}));
    }
    head->updateData({.iconId = info.icon.orElse(0), .quality = info.quality.orElse(1)});
}

}  // namespace cloudstep
