/*
 * Rebuilds a row of tappable friend heads from the homeland model's events of one type. The row is
 * cleared first, so a visit or an empty list leaves it blank; otherwise up to five heads are
 * placed from left to right, and a tap opens that event's popup.
 */
#include "game/homeland/xuanjing/friend_event_heads.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "game/common/item/head_cell.h"
#include "game/homeland/xuanjing/xuanjing_model.h"
#include "game/homeland/xuanjing/xuanjing_windows.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

constexpr size_t kFriendEventHeadsMostHeads = 5;
constexpr float kFriendEventHeadsHeadSize = 110;
constexpr float kFriendEventHeadsHeadGap = 30;

}  // namespace

void drawFriendEventHeads(Widget& row, XuanJingConst::RecordType type, std::string_view name, HeadsAlign align,
                          bool away) {
    row.removeAllChildren();
    if (away) return;
    std::vector<FriendEvent> shown =
        model<XuanJingModel>().getFriendEventList(type).value_or(std::vector<FriendEvent>{});
    // Keeps the front of the list, so the model's order decides which heads are shown.
    if (shown.size() > kFriendEventHeadsMostHeads) shown.resize(kFriendEventHeadsMostHeads);
    if (shown.empty()) return;
    const float room = row.getContentSize().width;
    const auto count = static_cast<float>(shown.size());
    // Reckoned for five heads whatever the count, so spacing stays the same as heads come and go.
    // A row 600 wide gives (600 - 550) / 4 = 12.5, one 700 wide is capped at 30, and one under 550
    // gets 0.
    const float gap = std::min(kFriendEventHeadsHeadGap, std::max(0.0F, (room - 5 * kFriendEventHeadsHeadSize) / 4));
    float x = kFriendEventHeadsHeadSize / 2;
    // x is a head's centre, hence the half head to start with. Two heads in a row 600 wide start
    // at 55 + (600 - 220 - 12.5) / 2 = 238.75.
    if (align == HeadsAlign::centre) x += (room - count * kFriendEventHeadsHeadSize - (count - 1) * gap) / 2;
    for (const FriendEvent& event : shown) {
        auto& head = row.add<Widget>();
        head.setName(fmt::format("{}{}", name, *event.eventId));
        head.setContentSize({kFriendEventHeadsHeadSize, kFriendEventHeadsHeadSize});
        head.setAnchorPoint({0.5F, 0.5F});
        head.setPosition({x, row.getContentSize().height / 2});
        x += kFriendEventHeadsHeadSize + gap;
        auto& face = head.add<HeadCell>();
        face.setPosition(head.getContentSize().at({0.5F, 0.5F}));
        face.updateData({.iconId = event.roleInfo->icon.orElse(0), .quality = event.roleInfo->quality.orElse(1)});
        // The event is captured by value because `shown` is gone when the tap comes.
        head.onTouch(head.guard([event](const TouchEvent& touch) {
            if (touch.ended()) viewMgr().showUI(pop_friend_event, event);
        }));
    }
}

}  // namespace cloudstep
