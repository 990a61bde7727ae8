/*
 * Keeps a slot for each tag number, with its waiting entries and its icon, and plays the icons'
 * fall, slide and drag. A raised entry either drops a new icon or raises the count on the one
 * already there. Each fall is queued in _drops, and its landing pushes the earlier icons aside. A
 * slot's restX says where its icon will end, so landings, drags and moves of the home can overlap
 * with slides still running. A tap empties the slot and hands its entries on.
 */
#include "game/common/bubbles/views/bubble_layer.h"

#include <algorithm>

#include "engine/scene/action.h"
#include "engine/widgets/image.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/text.h"
#include "game/base/battle_guard.h"
#include "game/base/guide.h"
#include "game/common/bubbles/bubble_windows.h"
#include "ui/display.h"
#include "ui/lookup.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// Travel of 25 on both axes still counts as a tap; more on either axis makes a drag.
constexpr float kDragLimit = 25;

// An icon that decides at each touch whether it takes it or lets it reach the window below.
class BubbleIcon : public Panel {
public:
    explicit BubbleIcon(std::function<bool()> passes) : _passes(std::move(passes)) {}
    // Where the point is, first: asking which windows are open is the dearer question.
    bool hitTest(Vec2 world) const override { return Panel::hitTest(world) && !_passes(); }
    TouchShape touchShape() const override {
        const TouchShape shape = Panel::touchShape();
        // The shift frees the lowest bit for the pass-through flag, so a change in either part
        // changes the state: a panel state of 5 becomes 11 while touches pass and 10 while they do
        // not.
        return {shape.reach, shape.state << 1 | static_cast<std::uint64_t>(_passes())};
    }

private:
    std::function<bool()> _passes;
};

}  // namespace

void BubbleLayer::initWidget() {
    Widget& marker = widget("nodePosition");
    _ownHome = marker.getPosition();
    _home = _ownHome;
    _step = widget("pnlItem").getContentSize().width;
    widget("pnlItem").setVisible(false);
    // The screens under the row change by taps, backs and closes alike: a look each frame sees them all.
    timerRepeats(0, "home", [this] {
        if (const Vec2 home = homeOnTop(); home != _home) moveHome(home);
    });
}

Vec2 BubbleLayer::homeOnTop() {
    ViewBase* top = viewMgr().findShowUI(viewMgr().topSystemName());
    // The search for the marker runs when the top window changes, but its position is converted on
    // each call, so a marker that moves is still followed.
    if (top != _top.get()) {
        _top = top;
        _topHome = top ? seekChild(*top, "nodeBubbleHome") : nullptr;
    }
    const Node* marker = _topHome.get();
    // _top is tested as well: once the old window has gone and none is on top, both sides of the
    // comparison above are null and _topHome is not refreshed.
    return marker && _top ? widget("pnlAll").convertToNodeSpace(marker->getWorldPosition()) : _ownHome;
}

// Icons under way go on from where the move puts them, and one still dropping lands on the new home. Those that
// the player dragged stay where he put them.
void BubbleLayer::moveHome(Vec2 home) {
    const Vec2 by = home - _home;
    _home = home;
    for (Slot& slot : _slots) {
        Widget* icon = slot.icon.get();
        if (!icon || slot.dragged) continue;
        slot.restX += by.x;
        icon->setPosition(icon->getPosition() + by);
    }
}

// Each landing makes room on the side with fewer icons, the left when both have as many: of n icons, n / 2 stand to
// the left of home.
Rect BubbleLayer::rowBox(int icons) {
    if (icons < 1) return {};
    const Vec2 home = homeOnTop();
    const Size size = widget("pnlItem").getContentSize();
    // With home at 500 and step and width both 80, four icons centre on 340, 420, 500 and 580, so
    // the box starts at 500 - 160 - 40 = 300 and is 320 wide.
    const float left = home.x - static_cast<float>(icons / 2) * _step - size.width / 2;
    const Rect row{left, home.y - size.height / 2, static_cast<float>(icons - 1) * _step + size.width, size.height};
    return widget("pnlAll").toWorld().apply(row);
}

bool BubbleLayer::letsTouchesThrough() {
    if (guide().isInGuideInterval()) return true;
    static constexpr std::array<const char*, 7> above{"pop_fuben_quick", "sys_canzhang_result", "pop_system_open",
                                                      "sys_tictactoe",   "sys_tic_attainment",  "sys_tic_select",
                                                      "sys_tic_shop"};
    return std::ranges::any_of(
        above, [](const char* name) { return viewMgr().findShowUI(name) || viewMgr().findShowPopUI(name); });
}

size_t BubbleLayer::waiting(int number) const {
    // Tag numbers index _slots directly from 1 to kTags, which leaves element 0 unused.
    if (number < 1 || number > kTags) return 0;
    return _slots[static_cast<size_t>(number)].entries->size();
}

void BubbleLayer::addPao(const BubbleTag& tag, BubbleEntry entry) {
    if (tag.number < 1 || tag.number > kTags) return;
    Slot& slot = _slots[static_cast<size_t>(tag.number)];
    slot.tag = tag;
    slot.entries->push_back(std::move(entry));
    // The 31st entry pushes out the first, so the count stays at 30.
    if (slot.entries->size() > kMostWaiting) slot.entries->erase(slot.entries->begin());
    // A first entry brings the icon without a badge; the count appears from the second on.
    if (slot.entries->size() == 1 || !slot.icon) {
        dropIcon(slot);
        return;
    }
    Widget& icon = *slot.icon;
    icon.getChildByName("imgAmountBg")->setVisible(true);
    Text& count = dynamic_cast<Text&>(*icon.getChildByName("txtAmount"));
    count.setVisible(true);
    count.setString(slot.entries->size());
}

Widget& BubbleLayer::dropIcon(Slot& slot) {
    const Size size = widget("pnlItem").getContentSize();
    auto& icon = widget("pnlAll").add<BubbleIcon>([] { return letsTouchesThrough(); });
    icon.setName("pnlPao" + std::to_string(slot.tag.number));
    icon.setContentSize(size);
    icon.setAnchorPoint({0.5F, 0.5F});
    Image& picture = icon.add<Image>(slot.tag.icon);
    picture.setName("imgIcon");
    picture.setContentSize(size);
    picture.setPosition({size.width / 2, size.height / 2});
    Image& badge = icon.add<Image>("res/csbimages/common/tongyong_0044.png");
    badge.setName("imgAmountBg");
    badge.setContentSize({36, 36});
    badge.setPosition({size.width - 14, size.height - 14});
    badge.setVisible(false);
    Text& count = icon.add<Text>("", 20);
    count.setName("txtAmount");
    count.setPosition(badge.getPosition());
    count.setVisible(false);

    // Collected before the slot takes the new icon, so that the icon is not asked to make room for
    // itself.
    std::vector<Weak<Widget>> before;
    for (const Slot& other : _slots) {
        if (other.icon) before.emplace_back(*other.icon);
    }
    slot.icon = icon;
    slot.restX = _home.x;
    slot.landed = false;
    slot.dragged = false;
    _drops.push_back({.icon = icon, .before = std::move(before)});
    const int number = slot.tag.number;
    icon.onTouch(guard([this, number](const TouchEvent& touch) { onIconTouch(number, touch); }), false, false);
    icon.setPosition(_home + Vec2{0, 300});
    icon.setScale(1.5F);
    const Weak<Widget> dropped = icon;
    // The moves add up to the start height: 300 above home, down 320, then up 20 ends at home,
    // while the scale goes from 1.5 through 0.9 to 1.
    icon.runAction(act::sequence(act::spawn(act::moveBy(0.6, {0, -320}), act::scaleTo(0.6, 0.9F)),
                                 act::spawn(act::moveBy(0.1, {0, 20}), act::scaleTo(0.1, 1.0F)),
                                 act::call(guard([this, dropped] {
                                     if (Widget* icon = dropped.get()) {
                                         // The moves are relative, so a drag during the fall would
                                         // leave the icon elsewhere; this puts it on the home as
                                         // it is now.
                                         icon->setPosition(_home);
                                         land(*icon);
                                     }
                                 }))));
    return icon;
}

// Icons raised in one frame land in one frame, in no set order: each landing also lands the drops raised before
// it, so that the row makes room for them one after another, as if they had been raised so.
void BubbleLayer::land(const Widget& icon) {
    while (!_drops.empty()) {
        Drop drop = std::move(_drops.front());
        _drops.pop_front();
        Widget* landing = drop.icon.get();
        // An icon that went away during its fall makes nobody move.
        if (!landing) continue;
        if (Slot* slot = slotOf(landing)) slot->landed = true;
        shiftAfterDrop(drop.before);
        if (landing == &icon) return;
    }
}

BubbleLayer::Slot* BubbleLayer::slotOf(const Widget* icon) {
    // Slots without an icon hold null too, so a null argument would match the first of them.
    if (!icon) return nullptr;
    const auto found = std::ranges::find_if(_slots, [icon](const Slot& slot) { return slot.icon.get() == icon; });
    return found == _slots.end() ? nullptr : &*found;
}

// Icons still sliding from an earlier landing take part by where they will rest.
void BubbleLayer::shiftAfterDrop(const std::vector<Weak<Widget>>& before) {
    std::vector<Slot*> left;
    std::vector<Slot*> right;
    Slot* home = nullptr;
    for (const Weak<Widget>& each : before) {
        Slot* slot = slotOf(each.get());
        if (!slot) continue;
        if (slot->restX < _home.x) {
            left.push_back(slot);
        } else if (slot->restX > _home.x) {
            right.push_back(slot);
        } else {
            home = slot;
        }
    }
    // With home at 500 and a step of 80, the second icon sends the first to 420. The third finds
    // one on the left and none on the right, so the second goes to 580. The fourth finds a tie,
    // and the left side moves: 420 to 340, and the third from 500 to 420. This is the row that
    // rowBox computes.
    const bool rightMoves = left.size() > right.size();
    std::vector<Slot*>& moving = rightMoves ? right : left;
    if (home) moving.push_back(home);
    const float by = rightMoves ? _step : -_step;
    for (Slot* slot : moving) {
        // Updated at once although the slide takes 0.3 seconds, because the next landing sorts the
        // icons by this value.
        slot->restX += by;
        slot->icon->runAction(act::moveBy(0.3, {by, 0}));
    }
}

void BubbleLayer::onIconTouch(int number, const TouchEvent& touch) {
    Widget* icon = _slots[static_cast<size_t>(number)].icon.get();
    if (!icon) return;
    // One flag serves all the icons, so each touch starts it afresh.
    if (touch.began()) _dragging = false;
    if (touch.moved()) {
        const Vec2 travel = touch.travel();
        if (std::abs(travel.x) <= kDragLimit && std::abs(travel.y) <= kDragLimit) return;
        if (!_dragging) {
            _dragging = true;
            // The move that crosses the limit just marks the drag; the icon follows the finger
            // from the next move on.
            return;
        }
        const Size screen = display().size();
        const Size size = icon->getContentSize();
        const Vec2 at = icon->getParent()->convertToNodeSpace(touch.position);
        const float wasX = icon->getPositionX();
        icon->setPosition(
            {std::clamp(at.x, size.width / 2, screen.width - size.width / 2),
             std::clamp(at.y, kBottomRoom + size.height / 2, screen.height - kTopRoom - size.height / 2)});
        // A slide under way goes on from the new place; an icon still dropping lands at home all the same.
        Slot& slot = _slots[static_cast<size_t>(number)];
        if (slot.landed) {
            // The distance is added because the rest of a slide is still to come: an icon at 460
            // bound for 420 and dragged to 600 will rest at 560. A falling icon keeps its restX,
            // as its landing sets it on the home.
            slot.restX += icon->getPositionX() - wasX;
            slot.dragged = true;
        }
    }
    if (touch.cancelled()) _dragging = false;
    if (touch.ended()) {
        // The exchange clears the flag and tells a drag from a tap in one step, so letting go of a
        // dragged icon does not open its list.
        if (!std::exchange(_dragging, false)) open(number);
    }
}

void BubbleLayer::open(int number) {
    // Returning before the slot is touched keeps the entries and the icon for a tap after the
    // battle.
    if (battleGuard().getIsInBatter()) {
        return viewMgr().showTip(viewMgr().findShowUI("pop_xiao_wu1") ? "小剧场播放完毕后可查看信息"
                                                                      : "请上仙离开战斗后再查阅信息");
    }
    Slot& slot = _slots[static_cast<size_t>(number)];
    // The slot gets a fresh list before anything opens, so a bubble raised from then on drops a
    // new icon and cannot alter the list just handed over.
    const std::shared_ptr<std::vector<BubbleEntry>> entries =
        std::exchange(slot.entries, std::make_shared<std::vector<BubbleEntry>>());
    if (Widget* icon = slot.icon.get()) icon->removeFromParent();
    slot.icon.reset();
    // A tag with its own opener bypasses the switch, whatever its opens value says.
    if (slot.tag.openList) return slot.tag.openList(*entries);
    switch (slot.tag.opens) {
        case BubbleList::nothing: return;
        case BubbleList::redPackets: return void(viewMgr().showUI("pop_daomeng_red"));
        case BubbleList::invitations:
            if (entries->empty()) return viewMgr().showTip("泡泡已过期");
            viewMgr().showUI(pop_receive_invitation,
                             {.data = entries, .typeName = slot.tag.name, .title = slot.tag.title});
    }
}

VIEW_CLASS(pop_guild_red_pao, BubbleLayer,
           {.desc = "消息气泡",
            .file = "bubbles/pop_guild_red_pao",
            .wtype = VC::SYS_POPUP,
            .mask = false,
            .z = 22,
            .noreport = true})

}  // namespace cloudstep
