// Ghost catching: the day's twelve ghosts and whose homelands they sit in, the buff of the night, the tries and the
// rules; a ghost's slot leads into that homeland to fight it.
#include <algorithm>

#include "engine/widgets/list_view.h"
#include "engine/widgets/text.h"
#include "game/base/quality.h"
#include "game/common/help/help_windows.h"
#include "game/homeland/ghost/ghost_ctrl.h"
#include "game/homeland/ghost/ghost_windows.h"
#include "game/homeland/xuanjing/xuanjing_ctrl.h"
#include "game/homeland/xuanjing/xuanjing_windows.h"
#include "game/roster/runes/runes_model.h"
#include "game/stores/number/number_model.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "ui/components/html_label.h"
#include "ui/components/peer_text.h"
#include "ui/icon_mgr.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Slots run from 1 to 12, matching both the pnlItem names and the ghosts' idx.
constexpr int kGhostMainSlots = 12;
constexpr SystemId kGhostMainHelp{1061};

// What the screen shows, worked out afresh by state() on each redraw and not stored.
enum class GhostMainState { notOpen = 1, waiting, catching, over };

// The counter holds the tries left, while the text shows the tries used: 3 left of 5 reads 2/5.
std::string triesText(Amount most) {
    const NumberType counter = GhostModel::getGhostNumberId();
    return fillText("驱灵次数$1/$2", most - model<NumberModel>().getCurCountByType(counter), most);
}

// Draws from GhostModel and asks the server for fresh data when it is created and when it is shown
// again. Ghost updates lead to a full redraw, a counter change only rewrites the tries, and a
// one-second timer drives the clock while ghosts can be caught.
class SysGhostMain : public View<GhostMainArgs> {
    void initWidget() override {
        ctrl<GhostCtrl>().getGhostData();
        buildRules();
        // The countdown button may not exist at this point, hence the null check. Its own showsNow
        // also refuses while this screen is up.
        if (ViewBase* countdown = viewMgr().findPermanentUI(pop_ghost_countdown.name))
            countdown->updateData(FloatingCountdownHide{});
    }

    void initEventFunc() override {
        refreshOn(model<GhostModel>().EVENT_GHOST_UPDATA);
        addModelEvent(model<NumberModel>().EVENT_CHANGE_NUMBER, [this] { writeTries(); });
        for (int slot = 1; slot <= kGhostMainSlots; ++slot) {
            Widget& item = widget(fmt::format("pnlItem{}", slot));
            // The slot number is captured by value, since the loop variable changes; the widget is
            // captured by reference and has to outlive the handler.
            item.onTouch(guard([this, slot, &item](const TouchEvent& touch) {
                if (touch.began()) item.setScale(0.9F);
                // The scale is restored on any release, but only a touch that counts as ended is
                // taken as a tap.
                if (!touch.released()) return;
                item.setScale(1);
                if (touch.ended()) tapSlot(slot);
            }));
        }
        onClick("btnLing", [] { viewMgr().showUI(sys_ghost_spectrum); });
        onClick("btnTip", [] { viewMgr().showUI(pop_game_tips, {.systemId = kGhostMainHelp}); });
        onClick("btnClose", [this] { leave(); });
    }

    // The first showing sends no request, because initWidget has already sent one. `again` must be
    // read before _shownBefore is set, or the first showing would count as a return.
    void active(bool show) override {
        const bool again = show && _shownBefore;
        View::active(show);
        if (show) _shownBefore = true;
        if (again) ctrl<GhostCtrl>().getGhostData();
    }

    void redraw() override {
        showState();
        writeTries();
        fillSlots();
        showBuff();
    }

    // A day that is over says so, although the end of the day also ends the event's active flag.
    GhostMainState state() const {
        const GhostModel& ghosts = model<GhostModel>();
        // Being over is tested first, and catching last, because isGhostPreviewTime holds during
        // the catch as well, through the active flag.
        if (ghosts.isRoundEnd()) return GhostMainState::over;
        if (!ghosts.isGhostPreviewTime()) return GhostMainState::notOpen;
        return ghosts.isOpenGhost() ? GhostMainState::catching : GhostMainState::waiting;
    }

    // Each widget gets its visibility in every state, so a redraw can move from any state to any
    // other without leftovers.
    void showState() {
        const GhostMainState now = state();
        const bool closed = now == GhostMainState::notOpen || now == GhostMainState::over;
        widget("imgNo1").setVisible(closed);
        if (closed) text("txtNo").setString(now == GhostMainState::over ? "活动已结束" : "活动暂未开启");
        widget("pnlMiddle").setVisible(now == GhostMainState::catching);
        widget("pnlDown").setVisible(now == GhostMainState::waiting || now == GhostMainState::catching);
        widget("imgFontDes").setVisible(now == GhostMainState::waiting);
        widget("imgTitleBg").setVisible(now == GhostMainState::catching);
        widget("pnlSkill").setVisible(now == GhostMainState::catching);
        if (now == GhostMainState::catching) {
            timerRepeats(
                1, "countdown", [this] { tickCountdown(); }, 0, true);
        } else {
            // Stops the ticking when a push or a reload moves the screen out of catching.
            cancelTimer("countdown");
        }
    }

    // Green while time is left, red in the last minute and once it has run out.
    void tickCountdown() {
        const std::int64_t rest = serverTime().diffTime(model<GhostModel>().getGhostEndTim());
        Text& time = text("txtTime");
        // Past the end the timer cancels itself and the last written time stays on screen, now in
        // red.
        if (rest < 0) {
            time.setTextColor(Color::hex(0xF55134));
            cancelTimer("countdown");
            return;
        }
        if (rest == 0) return;
        time.setString(countdownText(rest, "%H:%M:%S"));
        // 60 seconds left is still green, 59 is red.
        time.setTextColor(rest < kSecondsPerMinute ? Color::hex(0xF55134) : Color::hex(0x5FCD0E));
    }

    void writeTries() {
        const NumberType counter = GhostModel::getGhostNumberId();
        text("txtNumber").setString(triesText(model<NumberModel>().getMaxCountByType(counter)));
    }

    void fillSlots() {
        for (int slot = 1; slot <= kGhostMainSlots; ++slot) {
            Widget& item = widget(fmt::format("pnlItem{}", slot));
            // Ghosts are looked up by idx and not by place in the list, so a gap in the numbers
            // hides just that slot.
            const std::optional<GhostRecord> ghost = model<GhostModel>().getGhostIdData(slot);
            item.setVisible(ghost.has_value());
            if (!ghost) continue;
            // A ghost without a quality is drawn as 3. The clamp keeps the value within 1 to
            // kMaxQuality for the background and colour lookups below.
            const int quality = std::clamp(static_cast<int>(ghost->quality.orElse(3)), 1, kMaxQuality);
            item.get<Image>("imgItemBg").loadTexture(RunesModel::getRunesBgByQuality(quality));
            Text& name = item.get<Text>("txtName");
            name.setString(ghost->nickname.orElse(""));
            name.setTextColor(getColorByQuality(quality));
            // Flag 2 marks a ghost driven off; tapSlot refuses the same ones.
            item.get("imgState").setVisible(ghost->flag == 2);
        }
    }

    void showBuff() {
        const int buff = model<GhostModel>().getBuffId();
        const std::string name = GhostModel::getBuffName(buff);
        text(widget("pnlSkill"), "txtName").setString(name);
        Widget& words = widget("pnlSkillDes");
        // Redraws repeat, so the old label has to go first or the texts would pile up. The same
        // holds for the icon below.
        words.removeAllChildren();
        auto& label = words.add<HTMLLabel>(
            RichTextParams{.text = replaceText(escapeText(GhostModel::getBuffDes(buff)), "%s", escapeText(name)),
                           .fontSize = 20,
                           .space = 5});
        label.setPosition(words.getContentSize().at({0.5F, 0.5F}));
        Widget& icon = widget("pnlSkillIcon");
        icon.removeAllChildren();
        if (const std::optional<int> id = GhostModel::getBuffIcon(buff)) {
            icon.add<Image>(iconMgr::getGhostSkillIconPath(*id)).setPosition(icon.getContentSize().at({0.5F, 0.5F}));
        }
    }

    void buildRules() {
        auto& list = child<ListView>("listContents");
        list.removeAllItems();
        const Widget& itemTemplate = widget("pnlContent");
        int position = 0;
        for (const CatchGhostOpenRow* row : GhostModel::getCatchOpenConf()) {
            // Counts each row, also those shown without a number: a plain row, a row of type 1 and
            // another plain row read "1.", "" and "3.".
            ++position;
            Widget& item = list.pushBackClone(itemTemplate);
            item.setVisible(true);
            Text& number = item.get<Text>("txtTest");
            auto& content = item.get<HTMLLabel>("txtContent");
            if (!row->contentType) {
                content.setString(row->textId);
                number.setString(fillText("$1.", position));
            } else if (*row->contentType == 1) {
                content.setString(row->textId);
                number.setString("");
            } else {
                content.setString("");
            }
        }
        // The opening hours come straight from config, so they are written once here and not on
        // each redraw.
        text("txtNoTime").setString(GhostModel::getNoOpenDes());
    }

    // Does nothing for a slot without a ghost and only shows a tip for one driven off. Otherwise
    // it leads into the owner's homeland.
    void tapSlot(int slot) {
        const std::optional<GhostRecord> ghost = model<GhostModel>().getGhostIdData(slot);
        if (!ghost) return;
        if (ghost->flag == 2) {
            viewMgr().showTip("该邪灵已被驱逐");
            return;
        }
        GhostModel& ghosts = model<GhostModel>();
        // The choice is stored before the homeland is requested, so whatever the request sets off
        // can already read the index and quality.
        ghosts.setSaveIdx(slot);
        ghosts.setGhostQuality(static_cast<int>(ghost->quality.orElse(3)));
        FriendHomeland owner{.roleId = *ghost->roleId, .roleInfo = *ghost->roleData};
        ctrl<XuanJingCtrl>().reqFriendHomeland(owner, HomelandKind::init);
        // Stays on until leave() switches it off.
        model<XuanJingModel>().setSpecialMode(true);
    }

    void leave() {
        // Comes before the branch, so both ways out end the special mode.
        model<XuanJingModel>().setSpecialMode(false);
        if (!args().isFromXuanjing) return close();
        viewMgr().showUI(sys_xuanjing, {});
        // Addresses the homeland screen by name, so it follows the showUI that brings that screen
        // up.
        viewMgr().updateData(sys_xuanjing.name, HomelandKind::init);
    }

    bool _shownBefore = false;
};

}  // namespace

VIEW_CLASS(sys_ghost_main, SysGhostMain, {.desc = "捉鬼", .wtype = VC::SYSTEM, .wneed = VC::TOP})

}  // namespace cloudstep
