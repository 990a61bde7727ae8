// One title: what its level and the next give, how they are earned, and how long it lasts.
#include "engine/widgets/button.h"
#include "game/base/quality.h"
#include "game/role/title/title_rules.h"
#include "game/stores/role/role_ctrl.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "ui/icon_mgr.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr Color kGrey = Color::hex(0x7F7F7F);

class PopTitleDetails : public View<TitleDetailArgs> {
    void initWidget() override {
        _title = &config<TitleRow>().at(args().titleId);
        // Both windows registered below share this class and its layout, so the window's own name
        // tells which of them is open.
        _display = getConfName() == pop_detailed_display.name;
        // A title not yet gained can arrive with level 0; it is described by the row of level 1.
        const int level = std::max(1, args().level);
        const TitleAttrRow* current = titleLevelRow(_title->id, level);
        // What follows dereferences current, so a missing row has to stop the window here.
        if (!current) fail("title {} has no level {}", _title->id, level);
        const M_Title::Title* entry = findTitle(model<RoleModel>().getTitleInfo().list, _title->id);

        showHeader(*current, entry != nullptr);
        showLevels(*current, titleLevelRow(_title->id, level + 1));
        showTime(entry && entry->deadline.has());
        widget("btnWear").setVisible(_display && !args().islook && entry && entry->gainedFlag);
        // A change of titles redraws only the wear button; the rest is drawn once, at opening.
        refreshOn(model<RoleModel>().EVENT_TITLES_CHANGED);
    }

    void initEventFunc() override {
        onClick("btnWear", [this] {
            // The wear goes out before the request for the titles, so that the answer can already
            // name this title in putOnFlag, which showWorn reads.
            ctrl<RoleCtrl>().putOnTitle(_title->id);
            ctrl<RoleCtrl>().reqTitleInfo();
        });
    }

    // A title that is worn already cannot be put on again.
    void redraw() override { showWorn(); }

    void showWorn() {
        const bool worn = model<RoleModel>().getTitleInfo().putOnFlag == _title->id;
        button("btnWear").setTitleText(worn ? "已穿戴" : "穿  戴");
        button("btnWear").setEnabled(!worn);
    }

    void showHeader(const TitleAttrRow& current, bool listed) {
        text("txtName").setString(args().name);
        // Uses the level as it was passed, not the one raised to 1, so a listed title of level 0
        // still has a grey name. The frame goes grey only when the title is not listed.
        text("txtName").setTextColor(listed && args().level != 0 ? getColorByQuality(current.quality) : kGrey);
        text("txtLevel").setVisible(args().level > 1);
        text("txtLevel").setString(args().level);
        if (!_display) text("txtLevel").setTextColor(kGrey);
        image("imgFrame").loadTexture(titleFrame(current.quality));
        image("imgFrame").setGrayAmount(listed ? 0 : 1);
        image("imgIcon").loadTexture(iconMgr::getTitleTxIcon(_title->icon));
        image("imgLook").setVisible(_display);
        if (_display) image("imgLook").loadTexture(iconMgr::getTitleIcon(_title->showIcon));
    }

    // Progress and target come from RoleModel and not from the arguments, so the model must hold
    // this title's numbers when the window opens.
    void showLevels(const TitleAttrRow& current, const TitleAttrRow* next) {
        const RoleModel& role = model<RoleModel>();
        showGains(widget("pnlCurrent"), &current, titleConditionText(current, &current, role.getcurrentNum()));
        // A rise needs a target still ahead and a next level in the row. At 30 of 50 the next
        // block shows; at 50 of 50 the top-level mark takes its place.
        const bool canRise = role.getTargetNum() > role.getcurrentNum() && current.nextLv;
        widget("pnlNext").setVisible(canRise);
        widget("imgTopLevel").setVisible(!canRise);
        // The words are those of the current level and only the target is the next one's. A null
        // next is allowed: its target becomes 1 and its gains stay hidden.
        if (canRise) showGains(widget("pnlNext"), next, titleConditionText(current, next, role.getcurrentNum()));
    }

    void showGains(Widget& block, const TitleAttrRow* level, std::string condition) {
        // An empty row stands in for a null level, so the tests below hide its attribute and
        // priority without a case of their own.
        const TitleAttrRow row = level ? *level : TitleAttrRow{};
        text(block, "txtCondition").setString(std::move(condition));
        widget(block, "pnlAttr").setVisible(!row.addAttrs.empty());
        if (!row.addAttrs.empty()) {
            // The choice is two-way: any first attribute other than QT_attack gets the health
            // label.
            text(block, "txtAttrName").setString(titleAdds(row, "QT_attack") ? "全体攻击:" : "全体气血:");
            text(block, "txtAttr").setString(row.addAttrs.front().attrValue);
        }
        widget(block, "pnlPriority").setVisible(row.priorityAttrs != 0);
        text(block, "txtPriority").setString(row.priorityAttrs);
        text(block, "txtBonus").setVisible(_display && row.addTitlePriority);
        text(block, "txtBonus").setString(titleBonusText(row));
    }

    // The time argument has two meanings. For a look it is a length in seconds, written as plain
    // days when it divides evenly: two full days read "2天", and one hour more brings the long
    // form. Otherwise it is the moment of gaining, and 0 means there is nothing to count down.
    void showTime(bool timed) {
        widget("pnlTime").setVisible(timed || args().islook);
        const std::int64_t time = args().time;
        if (args().islook) {
            const bool wholeDays = time % kSecondsPerDay == 0;
            text("txtTime").setString(wholeDays ? fillText("$1天", time / kSecondsPerDay) : titlePeriodText(time));
        } else if (_title->deadline && time != 0) {
            // The timer is started before the first showRemainder, because that call cancels it
            // when the title has already expired. The direct call also fills the text without
            // waiting for a tick.
            timerRepeats(1, "expiry", [this] { showRemainder(); });
            showRemainder();
        }
    }

    void showRemainder() {
        // The deadline is a length added to the moment of gaining: gained at 1000 with a deadline
        // of 600, the title ends at 1600. Reading it needs the check in showTime that it is set.
        const std::int64_t rest = serverTime().diffTime(args().time + *_title->deadline);
        text("txtTime").setString(rest > 0 ? titlePeriodText(rest) : "已过期");
        // Zero seconds left already counts as expired; the label is then emptied and the ticking
        // stops.
        if (rest > 0) return;
        text("txtTimeLabel").setString("");
        cancelTimer("expiry");
    }

    // Points into the config table; initWidget sets it before the other methods use it.
    const TitleRow* _title = nullptr;
    bool _display = false;  // It can be worn, and so has a look and may raise another title.
};

}  // namespace

VIEW_CLASS(pop_detailed_display, PopTitleDetails,
           {.desc = "称号详情", .file = "title/pop_detailed", .wtype = VC::POPUP, .close = true})
VIEW_CLASS(pop_detailed_nodisplay, PopTitleDetails,
           {.desc = "称号详情", .file = "title/pop_detailed", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
