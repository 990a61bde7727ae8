// One god treasure: its holes and who holds them, entering or leaving, inviting, breaking the formation, opening a
// hole, and the time until it vanishes.
#include "engine/layout/timeline.h"
#include "engine/widgets/image.h"
#include "game/base/quality.h"
#include "game/base/windows/dialog_windows.h"
#include "game/common/item/head_cell.h"
#include "game/common/item/item_cell.h"
#include "game/social/guild/guild_model.h"
#include "game/social/guild_treasure/guild_treasure_ctrl.h"
#include "game/social/guild_treasure/guild_treasure_windows.h"
#include "game/stores/role/role_model.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "ui/press_lock.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// In the order of their holes: the panel at index n has n + 3 holes, which the loops and redraw
// below count on.
constexpr std::array<const char*, 3> kMibaoOpenPanels{"pnlSancai", "pnlSixiang", "pnlWuxing"};

// Draws one treasure from the detail that the model keeps under its id, and works the facts out
// anew for each redraw and each tap. What the window keeps itself is the number of holes and
// whether the formation is broken. Taps go to the controller, and a detail stored by a refresh
// brings the window up to date.
class PopMibaoOpen : public View<MibaoOpenArgs> {
    void initWidget() override {
        const std::optional<GodTreasure> treasure = model<TreasureModel>().getTreasureDataById(args().id);
        const GodTreasureRow* row = treasure ? treasureRow(treasure->tId) : nullptr;
        // The treasure may have left the list, or its kind may have no row. _holeNum then stays 0,
        // by which redraw knows that there is nothing to draw.
        if (!row) {
            viewMgr().showTip("上仙，秘宝已消失");
            return close();
        }
        // Kept within 3 to 5, so that _holeNum - 3 is a valid index of the three panels in redraw.
        _holeNum = std::clamp(row->holeNum, 3, 5);
        // Read from the list once, on opening; later the window raises it itself when its own
        // request to break succeeds.
        _broken = treasure->isBreak;
        for (size_t n = 0; n < kMibaoOpenPanels.size(); ++n)
            widget(kMibaoOpenPanels[n]).setVisible(static_cast<int>(n) + 3 == _holeNum);
        // The pictures run one ahead of the holes: 3 holes take dmxwmb_0004.png and 5 take
        // dmxwmb_0006.png.
        image("imgTitle").loadTexture(fillText("res/csbimages/guild/dmxwmb_000$1.png", _holeNum + 1));
    }

    void initEventFunc() override {
        onClick("btnClose", [this] { close(); });
        onClick("btnInvite", [this] { invite(); });
        onClick("btnSurvey", [this] { surveyOrLeave(); });
        onClick("btnOpen", [this] { startBreak(); });
        onClick("imgBox", [this] {
            // btnOpen is hidden when no try is left, but the box is not, so the box asks for
            // itself.
            if (TreasureCtrl::tries() > 0) startBreak();
        });
        for (size_t n = 0; n < kMibaoOpenPanels.size(); ++n) {
            Widget& holes = widget(kMibaoOpenPanels[n]);
            // The holes of the three panels are all wired, though one panel is visible. The area
            // around a cell enters or invites, and the cell itself opens the hole.
            for (int hole = 1; hole <= static_cast<int>(n) + 3; ++hole) {
                Widget& area = widget(holes, fillText("pnlHole$1", hole));
                onClick(area, [this, hole] { tapHole(hole); });
                onClick(widget(area, "pnlCell"), [this, hole] { tapCell(hole); });
            }
        }
        refreshOn(model<TreasureModel>().EVENT_CHANGE_TREASURE_HOLD);
        addModelEvent(model<GuildModel>().EVENT_EXIT_VIEW, [this] { close(); });
    }

    // Hidden or closed, the window leaves the list under it fresh, once.
    void setVisible(bool visible) override {
        View::setVisible(visible);
        if (visible) _listAsked = false;
        // The exchange asks at the first hiding and remembers it, so destroy does not ask again
        // for the same closing. Showing the window again clears the note, and the next hiding or
        // closing asks anew.
        if (!visible && !std::exchange(_listAsked, true)) ctrl<TreasureCtrl>().reqGodTreasureList();
    }

    void destroy() override {
        // Covers a window destroyed without having been hidden first.
        if (!_listAsked) ctrl<TreasureCtrl>().reqGodTreasureList();
    }

    const TreasureDetail& detail() const {
        // Lets callers hold a reference even before a detail is stored; its lists are then simply
        // empty, like a treasure nobody has entered.
        static const TreasureDetail none;
        const TreasureDetail* stored = model<TreasureModel>().getCurTreasureDetail(args().id);
        return stored ? *stored : none;
    }

    RoleId me() const { return model<RoleModel>().getRoleId(); }
    HoleFacts facts() const { return holeFacts(detail(), _holeNum, me(), TreasureCtrl::tries(), _broken); }

    void redraw() override {
        if (_holeNum == 0) return;
        const TreasureDetail& shown = detail();
        const HoleFacts now = facts();
        const bool finder = shown.findRoleId.has() && shown.findRoleId != 0;
        widget("pnlFinder").setVisible(finder);
        if (finder) {
            const auto found = shown.roleInfoMap->find(shown.findRoleId);
            Text& name = text("txtFinder");
            // The finder may be missing from the map of roles; a general name and quality 1 take
            // his place.
            name.setString(found != shown.roleInfoMap->end() ? std::string(*found->second.nickname) : "一玩家");
            name.setTextColor(QualityNoOutlineColor(found != shown.roleInfoMap->end() ? *found->second.quality : 1));
        }
        button("btnSurvey").setTitleText(now.joined ? "离  开" : "勘  查");
        Widget& holes = widget(kMibaoOpenPanels[static_cast<size_t>(_holeNum - 3)]);
        for (int hole = 1; hole <= _holeNum; ++hole) drawHole(widget(holes, fillText("pnlHole$1", hole)), hole, now);
        const bool mayBreak = now.joined && now.full && !now.broken && !now.picked && now.tries > 0;
        widget("txtCanOpen").setVisible(mayBreak);
        widget("btnInvite").setVisible(!now.full);
        // Once each hole is held, inviting and the button for entering or leaving go away
        // together, and btnOpen may take over.
        widget("btnSurvey").setVisible(!now.full);
        widget("btnOpen").setVisible(mayBreak);
        startCountdown(shown.expireTime);
    }

    void drawHole(Widget& hole, int index, const HoleFacts& now) {
        const TreasureDetail& shown = detail();
        // The list may end before the last hole, and such a hole reads as empty.
        const std::int64_t holder = index <= std::ssize(*shown.enterList) ? (*shown.enterList)[index - 1] : 0;
        const auto info = shown.roleInfoMap->find(holder);
        Widget& cell = widget(hole, "pnlCell");
        // A holder without role info cannot be drawn and leaves the hole looking empty, though
        // facts and tapHole still count it as held.
        cell.setVisible(holder != 0 && info != shown.roleInfoMap->end());
        widget(hole, "imgEmpty").setVisible(!cell.isVisible());
        if (!cell.isVisible()) return;
        const M_GodTreasure::RoleInfo& who = info->second;
        HeadCell& head = child<HeadCell>(cell, "head");
        ItemCell& item = child<ItemCell>(cell, "item");
        Image& mark = image(cell, "imgMark");
        Text& name = text(cell, "txtName");
        Text& state = text(cell, "txtState");
        // Both helpers set the same six widgets, because a cell keeps what the last redraw left in
        // it. A new look has to do the same, or parts of the old one would show through.
        const auto showPlain = [&](const std::string& words) {
            head.setVisible(false);
            item.setVisible(false);
            widget(cell, "imgDefault").setVisible(true);
            name.setVisible(false);
            mark.setVisible(false);
            state.setVisible(true);
            state.setString(words);
        };
        const auto showHolder = [&](const M_GodTreasure::RoleInfo& person) {
            head.setVisible(true);
            head.updateData({.iconId = *person.icon, .frameId = 0, .quality = *person.quality});
            item.setVisible(false);
            widget(cell, "imgDefault").setVisible(false);
            name.setVisible(true);
            name.setString(*person.nickname);
            name.setTextColor(QualityNoOutlineColor(person.quality));
            state.setVisible(false);
            mark.setVisible(false);
        };
        switch (holeLook(shown, now, index, me())) {
            case HoleLook::helping:
                showHolder(who);
                // Comes after showHolder, which hides the mark.
                mark.setVisible(true);
                mark.loadTexture("res/csbimages/common/tongyong_0082.png");
                return;
            case HoleLook::opened: {
                // The index is in range: holeLook says opened only when the list of openings
                // reaches this hole and names an opener.
                const M_GodTreasure::Opened& opened = (*shown.treaList)[index - 1];
                const auto opener = shown.roleInfoMap->find(opened.roleId);
                // The opener need not be the one who held the hole, so the name shown is his; the
                // holder stands in when the opener has no role info.
                showHolder(opener != shown.roleInfoMap->end() ? opener->second : who);
                head.setVisible(false);
                item.setVisible(true);
                item.show({opened.goodsId, opened.count});
                state.setVisible(true);
                state.setString(fillText("X$1", *opened.count));
                mark.setVisible(true);
                mark.loadTexture("res/csbimages/common/tongyong_0081.png");
                return;
            }
            case HoleLook::picked: return showPlain("您已开启");
            case HoleLook::clickBox: return showPlain("点击宝藏");
            case HoleLook::notOpenable: return showPlain("不可开启");
            case HoleLook::holder: return showHolder(who);
        }
    }

    void startCountdown(std::int64_t expireTime) {
        // Each redraw starts the countdown anew, since the running timer holds the expiry time it
        // was started with.
        cancelTimer("expire");
        const auto tick = [this, expireTime] {
            const std::int64_t now = serverTime().getTime();
            // No expiry time, or one already past, stops the timer and leaves the text as it was.
            // At the very second of expiry it still writes a remainder of 0.
            if (expireTime <= 0 || expireTime < now) return cancelTimer("expire");
            text("txtTime").setString(countdownText(expireTime - now));
        };
        // Called once by hand, so that the time shows without a second's wait. If it is already
        // over, the timer started below stops itself at its first tick.
        tick();
        timerRepeats(1, "expire", tick);
    }

    void invite() {
        // Looks at the members online and not at who already holds a hole; the invitation window
        // sorts those out.
        if (TreasureCtrl::getOnlineMembersOutSelf().empty()) return viewMgr().showTip("暂无空闲道盟成员可邀请");
        viewMgr().showUI(pop_guild_invitation, {.treasureId = args().id});
    }

    void surveyOrLeave() {
        if (facts().joined) return ctrl<TreasureCtrl>().leaveTreasure(args().id);
        // The button names no hole, while a tap on an empty hole passes its number along.
        switchCheck(std::nullopt);
    }

    void tapHole(int hole) {
        const TreasureDetail& shown = detail();
        const std::int64_t holder = hole <= std::ssize(*shown.enterList) ? (*shown.enterList)[hole - 1] : 0;
        if (holder != 0) return;
        // The player already has a place here, so an empty hole is one to fill with somebody else.
        if (facts().joined) return invite();
        switchCheck(hole);
    }

    void tapCell(int hole) {
        const HoleFacts now = facts();
        if (now.picked) return viewMgr().showTip("上仙，该处秘宝的奖励您已领取，快去开启其他秘宝吧");
        // Before the formation is broken, and for players without a hole here, a tap on a cell
        // does nothing.
        if (!now.joined || !now.broken) return;
        // This opens the one hole; breaking the formation goes through reqBreak.
        ctrl<TreasureCtrl>().breakTreasure(args().id, hole);
    }

    // Entering while the player holds a hole of another treasure not yet broken asks which to keep.
    void switchCheck(std::optional<int> hole) {
        const std::int64_t id = args().id;
        const auto entered = model<TreasureModel>().getEnteredTreasureIdAndHadBreak();
        // Enters without asking when no hole is held, when the treasure found as held is broken
        // already, or when it is this very one.
        if (!entered || entered->second || entered->first == id) return ctrl<TreasureCtrl>().enterTreasure(id, hole);
        const std::int64_t old = entered->first;
        Callback<> backToOld = guard([this, old] {
            close();
            viewMgr().showUI(pop_mibao_open, {.id = old});
        });
        // Holds the two values and not the window, and is guarded by the controller, so entering
        // does not depend on this window still being there.
        Callback<> enterNew = ctrl<TreasureCtrl>().guard([id, hole] { ctrl<TreasureCtrl>().enterTreasure(id, hole); });
        viewMgr().showUI(pop_two_btn, {.desc = "上仙，您已加入一处宝藏，是否离开之前的宝藏加入该宝藏",
                                       .title = "更换宝藏",
                                       .btnStr = {"回旧秘宝", "开新秘宝"},
                                       .cb1 = std::move(backToOld),
                                       .cb2 = std::move(enterNew),
                                       .btnTexture = "res/csbimages/common/tongyong_0020.png"});
    }

    // The animation plays at once; the window counts the formation broken only once the server agrees.
    void startBreak() {
        const HoleFacts now = facts();
        // The lock is taken last, so a tap refused by the other checks does not use it up.
        if (!now.full || now.broken || !now.joined || !_press.take()) return;
        const std::int64_t id = args().id;
        // The request waits for the animation's last frame. Both callbacks touch this window and
        // are therefore guarded by it.
        playAnimation("animRotation").setLastFrameCallFunc(guard([this, id] {
            ctrl<TreasureCtrl>().reqBreak(id, guard([this] {
                                              _broken = true;
                                              // With the flag raised, the closed holes of a player
                                              // with tries left turn from their holders to the
                                              // call to tap.
                                              redraw();
                                          }));
        }));
    }

    // 0 until initWidget has found the treasure and its row.
    int _holeNum = 0;
    bool _broken = false;
    bool _listAsked = false;
    PressLock _press{*this, "reqBreak", 2};
};

}  // namespace

VIEW_CLASS(pop_mibao_open, PopMibaoOpen, {.desc = "仙翁秘宝", .wtype = VC::POPUP, .open = VC::TOBIG, .close = true})

}  // namespace cloudstep
