// The friends' homelands, on a panel that slides in from the edge: what each still offers today, and a visit.
#include <algorithm>

#include "game/base/quality.h"
#include "game/common/item/head_cell.h"
#include "game/homeland/xuanjing/xuanjing_ctrl.h"
#include "game/homeland/xuanjing/xuanjing_windows.h"
#include "game/stores/number/number_model.h"
#include "game/stores/open/function_open_model.h"
#include "game/stores/open/open_ctrl.h"
#include "game/stores/open/open_model.h"
#include "game/stores/role/role_config.h"
#include "net/session.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "ui/components/list_of.h"
#include "ui/icon_mgr.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// A press less than this many milliseconds after the last one that counted is dropped by toggle;
// one exactly 500 later goes through.
constexpr std::int64_t kPressGapMs = 500;
constexpr double kXuanjingFriendSlideSeconds = 0.4;
constexpr double kXuanjingFriendRefreshSeconds = 60;
constexpr size_t kMostActions = 3;
constexpr NumberType kFriendGuidanceTries{317};

// Adds the current counts and the maximums over the given types, so that two kinds can share one
// line: counts of 2 of 5 and 1 of 3 read "3/8".
std::string counterLine(std::initializer_list<NumberType> types) {
    const NumberModel& numbers = model<NumberModel>();
    Amount held = 0;
    Amount most = 0;
    for (const NumberType type : types) {
        held += numbers.getCurCountByType(type);
        most += numbers.getMaxCountByType(type);
    }
    return fmt::format("{}/{}", held, most);
}

// Empty for a level of zero or less, for a level without a row and for a row without an icon;
// fillRow hides the badge in all three cases.
std::optional<std::string> godNameIconXuanjingFriend(std::int64_t godNameLv) {
    if (godNameLv <= 0) return std::nullopt;
    const GodNameRow* row = config<GodNameRow>().find(static_cast<int>(godNameLv));
    if (!row || !row->icon) return std::nullopt;
    return iconMgr::getXianMingIcon(row->icon);
}

// `_open` tells which end the panel last came to rest at and flips only when a slide has finished;
// `_sliding` covers the time between. Whatever opens or shuts the panel goes through toggle, which
// keeps the two in step with the panel's place and the button's picture.
class UnitXuanJingFriend : public View<> {
    void initWidget() override {
        // The widgets count from 1 and the array from 0: `_counters[0]` is txtDes1 and
        // `_counters[4]` is txtDes5. The fixed indexes in redraw depend on this.
        for (size_t line = 0; line < _counters.size(); ++line)
            _counters[line] = text(fmt::format("txtDes{}", line + 1));
        _friends.create(*this, {.parent = &widget("pnl_list"), .cell = &widget("pnlTiao"), .interval = 2},
                        [this](TableViewCell& row, const FriendHomeland& entry, int) { fillRow(row, entry); });
        // The timer keeps ticking while the panel is shut; the check inside is what holds the
        // request back then, or while the connection is down.
        timerRepeats(kXuanjingFriendRefreshSeconds, "refresh", [this] {
            if (_open && session().isConnected()) ctrl<XuanJingCtrl>().reqFriendList();
        });
    }

    void initEventFunc() override {
        onClick("btnHaoYou", [this] { toggle(); });
        onClick("pnlClose", [this] { toggle(); });
        onUpdate<FriendSidebarShow>([this] { toggle(); });
        refreshOn(model<XuanJingModel>().EVENT_CHANGE_FRIEND, model<NumberModel>().EVENT_CHANGE_NUMBER);
    }

    // What the friends' homelands still offer today, and the list of them.
    void redraw() override {
        _counters[0]->setString(counterLine({NumberType::NUM_XJ_ZZ, NumberType::NUM_XJ_ZHQ}));
        _counters[1]->setString(counterLine({NumberType::NUM_XJ_BF}));
        _counters[2]->setString(counterLine({NumberType::NUM_XJ_JMPJ}));
        _counters[3]->setString(counterLine({NumberType::NUM_XJ_XY}));
        _counters[4]->setString(counterLine({kFriendGuidanceTries}));
        const auto& list = model<XuanJingModel>().getXjFriendData();
        // A copy, since the sort below reorders it and the model's list must keep its own order.
        // Before a list has arrived the table is simply set empty.
        std::vector<FriendHomeland> friends = list ? *list->list : std::vector<FriendHomeland>{};
        // Highest fight points first, with equals left in the model's order: 300, 500, 300 becomes
        // 500, then the first 300, then the second.
        std::ranges::stable_sort(friends, std::greater{},
                                 [](const FriendHomeland& entry) { return *entry.roleInfo->fightPoint; });
        _friends.set(std::move(friends), true);
    }

    void fillRow(TableViewCell& row, const FriendHomeland& entry) {
        const M_Homeland::RoleInfo& info = *entry.roleInfo;
        row.text("txtLv").setString(fillText("$1级", *info.level));
        Text& name = row.text("txtName");
        name.setString(*info.nickname);
        name.setTextColor(getColorByQuality(info.quality.orElse(1)));
        Image& badge = row.image("imgXiaming");
        const std::optional<std::string> godName = godNameIconXuanjingFriend(info.godNameLv);
        // Set both ways, not just shown, because a row filled before may still carry the badge of
        // another friend.
        badge.setVisible(godName.has_value());
        if (godName) badge.loadTexture(*godName);
        // The name stands 46 to the right of the badge, or takes the badge's place when there is
        // none: with the badge at 100 it starts at 146 or at 100.
        name.setPositionX(godName ? badge.getPositionX() + 46 : badge.getPositionX());

        Widget& holder = row.widget("pnlHead");
        // The head is made once for a row and found again by its name on later fills; a second one
        // would otherwise pile up on the first.
        auto* head = dynamic_cast<HeadCell*>(holder.getChildByName("itemView"));
        if (!head) {
            head = &holder.add<HeadCell>();
            head->setName("itemView");
            head->setPosition(holder.getContentSize().at({0.5F, 0.5F}));
            head->setScale(0.8F);
        }
        head->updateData({.iconId = *info.icon, .frameId = *info.border, .quality = info.quality.orElse(1)});
        holder.setSwallowTouches(false);
        // The entry is captured by value, since the handler runs long after this call and its
        // reference parameter are gone.
        onClick(holder, [this, entry] {
            viewMgr().showUI(pop_firend_details_catalog, {.friendRecord = entry, .cbk = guard([this] { toggle(); })});
        });

        Widget& actions = row.widget("vwRes");
        Widget& slots = actions.get("pnlActions");
        slots.removeAllChildren();
        // Counts the icons placed, not the actions looked at, so an action without a gate or with
        // a closed function uses up no place. Of four actions with the second closed, the first,
        // third and fourth are shown.
        size_t shown = 0;
        for (const M_Homeland::Action& action : *entry.actions) {
            const int type = static_cast<int>(*action.actionType);
            const auto gate = XuanJingConst::ActionTypeOpen(type);
            if (!gate || shown >= kMostActions) continue;
            const FunctionOpenModel& functions = model<FunctionOpenModel>();
            if (!functions.IsOpenBtn(functions.getBtnFunctionId(gate->button, gate->window))) continue;
            Widget& icon = row.widget("pnlRes").cloneInto(slots);
            icon.setVisible(true);
            icon.get<Image>("img_res").loadTexture(XuanJingConst::FriendType(type));
            ++shown;
        }
        Widget& visit = row.widget("btn_see");
        visit.setSwallowTouches(false);
        onClick(visit, [this, entry] { visitFriend(entry); });
    }

    // Both refusals return before toggle, so the panel stays open when the player is already there
    // or the function is closed.
    void visitFriend(const FriendHomeland& entry) {
        const auto& shown = model<XuanJingModel>().getFriendData();
        if (shown && shown->roleId == entry.roleId) return viewMgr().showTip("您已经在该好友的门派内了");
        if (!ctrl<OpenCtrl>().isFuncOpen(systemOf("btn_see", unit_xuanjing_friend.name))) return;
        ctrl<XuanJingCtrl>().reqFriendHomeland(entry);
        toggle();
    }

    // The gap is tested first, and a press that passes it restarts the gap even if a slide then
    // stops it. After a press at 0 ms, one at 300 is dropped and leaves the time alone; one at 550
    // counts.
    void toggle() {
        const std::int64_t now = serverTime().getMilliTime();
        if (_lastPress && now - *_lastPress < kPressGapMs) return;
        _lastPress = now;
        if (_sliding) return;
        // Asked for at the start of the slide, while `_open` is still false, so shutting the panel
        // sends no request.
        if (!_open) ctrl<XuanJingCtrl>().reqFriendList();
        _sliding = true;
        _pnlClose->setVisible(true);
        _pnlBody->setVisible(true);
        _btnHaoYou->setTouchEnabled(false);
        if (!_open) _btnHaoYou->loadTextureNormal("res/csbimages/xuanjing/xuanjing_0033.png");
        Widget& panel = *_pnlHaoYou;
        // The same distance serves both ways, which brings the panel back to where it began: a
        // width of 600 moves it 590 left to open and 590 right to shut.
        const float step = panel.getContentSize().width - 10;
        // Runs after the move and reads `_open` before flipping it, so true here means that the
        // panel has just slid shut. The body and the closing layer are hidden only now, to stay in
        // sight during the slide.
        const auto settle = act::call(guard([this] {
            if (_open) {
                _btnHaoYou->loadTextureNormal("res/csbimages/xuanjing/xuanjing_0032.png");
                _pnlClose->setVisible(false);
                _pnlBody->setVisible(false);
            }
            _open = !_open;
            _btnHaoYou->setTouchEnabled(true);
            _sliding = false;
            _pnlDetails->setVisible(false);
        }));
        panel.runAction(act::sequence(act::moveBy(kXuanjingFriendSlideSeconds, {_open ? step : -step, 0}), settle));
    }

    ListOf<FriendHomeland> _friends;
    bool _open = false;
    bool _sliding = false;
    // Empty until the first press, which therefore can't fall to the gap.
    std::optional<std::int64_t> _lastPress;

    std::array<Weak<Text>, 5> _counters;
    Found<Widget> _pnlClose{this, "pnlClose"};
    Found<Widget> _pnlBody{this, "pnlBody"};
    Found<Widget> _pnlDetails{this, "pnlDetails"};
    Found<Widget> _pnlHaoYou{this, "pnlHaoYou"};
    Found<Button> _btnHaoYou{this, "btnHaoYou"};
};

}  // namespace

VIEW_CLASS(unit_xuanjing_friend, UnitXuanJingFriend, {.desc = "玄境好友"})

}  // namespace cloudstep
