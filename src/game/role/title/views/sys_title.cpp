// Every title in a grid, the earned ones in colour, under the worn one and what they all add.
#include "game/base/quality.h"
#include "game/role/title/title_rules.h"
#include "game/stores/role/role_ctrl.h"
#include "runtime/text_format.h"
#include "ui/components/list_of.h"
#include "ui/icon_mgr.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kTitlesPerRow = 5;

class PopTitle : public View<> {
    void initWidget() override {
        // Only sets up the grid. Its cells read _info, so ids are first given to it in refresh,
        // once the titles are there.
        _order.createGrid(*this, {.parent = &widget("pnlList"), .cell = &widget("pnlRow"), .interval = 16}, "btnTitle",
                          kTitlesPerRow,
                          [this](Widget& cell, int titleId, int) { fillCell(cell, config<TitleRow>().at(titleId)); });
        refreshOn(model<RoleModel>().EVENT_TITLES_CHANGED);
    }

    void initEventFunc() override {
        onClick("btnWorn", [this] { openWearList(); });
        onClick("btnNoTitle", [this] { openWearList(); });
    }

    // The reply to a wear may come while the wear list still hides this screen, so each return asks again.
    void active(bool show) override {
        View::active(show);
        if (show) ctrl<RoleCtrl>().reqTitleInfo();
    }

    // Drops the change data that refresh reads for the "new" marks, so the next opening does not
    // mark the same titles again.
    void destroy() override { model<RoleModel>().setChangeDataNone(); }
    void redraw() override { refresh(); }

    // _info and _changed have to be set before _order.set, because fillCell reads both while the
    // grid is filled.
    void refresh() {
        const RoleModel& role = model<RoleModel>();
        _info = role.getTitleInfo();
        // Without change data an empty TitleInfo stands in, which clears _changed and with it the
        // marks of an earlier refresh.
        _changed = *role.getChangeTitleInfo().value_or(M_Title::TitleInfo{}).list;
        const bool worn = _info->putOnFlag.has();
        widget("btnWorn").setVisible(worn);
        widget("btnNoTitle").setVisible(!worn);
        if (worn) {
            // Puts the digits 10 in front of the id instead of adding ten: title 23 gives 1023.
            // Text that is not a number gives 0.
            const std::int64_t look = parseInteger(fillText("10$1", _info->putOnFlag)).value_or(0);
            image("imgWorn").loadTexture(iconMgr::getTitleIcon(look));
        }
        const TitleTotals totals = titleTotals(_info->list);
        text("txtPriority").setString(totals.priority);
        text("txtAttack").setString(totals.attack);
        text("txtHp").setString(totals.hp);
        _order.set(titleGrid(_info->list));
    }

    void openWearList() {
        // Clicks before the titles have arrived do nothing.
        if (!_info) return;
        const std::vector<int> wearable = wearableTitles(_info->list);
        // The tip appears only when nothing can be worn and nothing is worn. With a title still
        // on, the wear list opens even if it has no title to offer.
        if (wearable.empty() && !_info->putOnFlag.has()) {
            return viewMgr().showTip("你还没有显示称号，努力提升实力获取吧！");
        }
        viewMgr().showUI(sys_wear, {wearable});
    }

    void fillCell(Widget& cell, const TitleRow& title) {
        const M_Title::Title* listed = findTitle(_info->list, title.id);
        // A title the server did not list is drawn from an empty entry, so the lines below need no
        // null checks for it.
        const M_Title::Title entry = listed ? *listed : M_Title::Title{};
        // Null when the title is not gained or its level has no row. Either way the cell gets the
        // grey frame of quality 2 and a white name.
        const TitleAttrRow* earned = entry.gainedFlag ? titleLevelRow(title.id, entry.level) : nullptr;
        const M_Title::Title* change = findTitle(_changed, title.id);

        image(cell, "imgFrame").loadTexture(titleFrame(earned ? earned->quality : 2));
        image(cell, "imgIcon").loadTexture(iconMgr::getTitleTxIcon(title.icon));
        widget(cell, "imgFrame").setGrayAmount(earned ? 0 : 1);
        text(cell, "txtName").setString(title.name);
        text(cell, "txtName").setTextColor(earned ? getColorByQuality(earned->quality) : Color::white);
        widget(cell, "imgOverdue").setVisible(entry.gainedFlag && entry.overdueFlag);
        // Marks a title from the change data, unless the change or the current entry says it has
        // expired.
        widget(cell, "imgNew").setVisible(change && !change->overdueFlag && !entry.overdueFlag);
        text(cell, "txtLevel").setVisible(entry.gainedFlag && entry.level > 1);
        text(cell, "txtLevel").setString(*entry.level);
        // Made as a value and copied into the handler, since entry ends with this call while the
        // click comes later.
        const TitleDetailArgs details{
            .titleId = title.id, .level = static_cast<int>(entry.level), .time = entry.gainedTime};
        // The click goes through RoleCtrl with the details instead of opening a window here; the
        // detail window reads its target and progress from RoleModel.
        onClick(cell, [details] { ctrl<RoleCtrl>().getTargetNum(details); });
    }

    std::optional<M_Title::TitleInfo> _info;  // Nothing until the server has answered.
    // The titles in the latest change data, empty when there is none; used only for the "new"
    // marks.
    Titles _changed;
    ListOf<int> _order;
};

}  // namespace

VIEW_CLASS(sys_title, PopTitle, {.desc = "称号", .wtype = VC::SYSTEM})

}  // namespace cloudstep
