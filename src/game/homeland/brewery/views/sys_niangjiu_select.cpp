// The picker of the brewery: a friend to feast, or a disciple whose drinking a swap takes. It calls back with the
// choice, or with none when it is closed otherwise.
#include "game/base/goods/bag_config.h"
#include "game/base/quality.h"
#include "game/common/item/head_cell.h"
#include "game/common/item/item_cell.h"
#include "game/homeland/brewery/brewery_rules.h"
#include "game/homeland/brewery/brewliquor_model.h"
#include "game/homeland/brewery/brewliquor_windows.h"
#include "game/stores/role/role_config.h"
#include "ui/components/list_of.h"
#include "ui/icon_mgr.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Gives no value for a level of zero or below, for a level without a row and for a row without an
// icon, so the caller has one test for hiding the badge.
std::optional<std::string> godNameIconNiangjiuSelect(std::int64_t godNameLv) {
    if (godNameLv <= 0) return std::nullopt;
    const GodNameRow* row = config<GodNameRow>().find(static_cast<int>(godNameLv));
    if (!row || !row->icon) return std::nullopt;
    return iconMgr::getXianMingIcon(row->icon);
}

// The arguments choose one of two modes at opening, and the list of the other mode is never
// created. Whichever way the window ends, the callback runs at most once, because choose(),
// close() and destroy() all go by _answered.
class SysNiangjiuSelect : public View<SelectArgs> {
public:
    void close() override {
        // Closed without a choice: the caller hears of it, so that a hidden caller shows itself again.
        if (!_answered) answer(std::nullopt);
        // The answer goes out before the base class closes the view. After a choice _answered is
        // already set, so this path adds no second, empty answer.
        View<SelectArgs>::close();
    }

private:
    // Closed along with others, the caller still hears of it.
    void destroy() override {
        if (!_answered) answer(std::nullopt);
    }

    void initWidget() override {
        const bool disciples = args().isLiquorSwop;
        text("txtTitle").setString(disciples ? "请选择要互换的道友" : "邀请好友");
        // Both row templates are hidden, including the one this mode does not use, which would
        // otherwise stay on screen as an unfilled row.
        widget("pnlTiao1").setVisible(false);
        widget("pnlTiao2").setVisible(false);
        const TableViewParams params{
            .parent = &widget("pnlList"), .cell = &widget(disciples ? "pnlTiao1" : "pnlTiao2"), .interval = 16};
        if (disciples) {
            // Works on a copy, so the list in the arguments keeps the entries that dropBelowPurple
            // takes out of the shown one.
            std::vector<SwopCandidate> rows = args().disciples;
            dropBelowPurple(rows);
            _disciples.create(*this, params, [this](TableViewCell& row, const SwopCandidate& entry, int) {
                fillDisciple(row, entry);
            });
            _disciples.set(std::move(rows));
        } else {
            _friends.create(*this, params, [this](TableViewCell& row, const M_Relation::Friend& entry, int index) {
                // The index counts from 0 and the choice from 1: a tap on the first friend answers
                // with row 1.
                fillFriend(row, entry, index + 1);
            });
            _friends.set(args().friends);
        }
        // Read after the friends are set, since the test asks the list itself. In the disciple
        // mode the panel stays hidden.
        widget("pnlNull").setVisible(!disciples && _friends.empty());
    }

    void fillFriend(TableViewCell& row, const M_Relation::Friend& entry, int number) {
        row.text("txtLVNum").setString(*entry.level);
        row.text("txtGLNum").setString(*entry.fightPoint);
        Text& name = row.text("txt_Name");
        name.setString(*entry.nickname);
        name.setTextColor(QualityNoOutlineColor(entry.quality.orElse(1)));
        row.text("txtLMNum").setString(entry.guildName.has() ? *entry.guildName : std::string("无"));
        Image& badge = row.image("imgXian");
        const std::optional<std::string> icon = godNameIconNiangjiuSelect(entry.godNameLv);
        // Visibility is set both ways, so filling a row again for a friend without an icon also
        // hides an earlier badge.
        badge.setVisible(icon.has_value());
        if (icon) badge.loadTexture(*icon);
        row.get<HeadCell>("head").updateData(
            {.iconId = *entry.icon, .frameId = *entry.border, .quality = entry.quality.orElse(1)});
        row.widget("imgInviteMy").setVisible(model<BrewliquorModel>().isEntertainMy(*entry.roleId));
        onClick(row.widget("btnAdd"), [this, number] { choose({.row = number}); });
    }

    void fillDisciple(TableViewCell& row, const SwopCandidate& entry) {
        row.get<ItemCell>("cell").updateData({.goodsId = entry.goodsId, .amount = 1});
        // Goods without a row still get a line, with an empty name in the colour of quality 1.
        const GoodsRow* goods = config<GoodsRow>().find(entry.goodsId);
        Text& name = row.text("txtName");
        name.setString(goods ? goods->name : std::string());
        name.setTextColor(QualityNoOutlineColor(goods ? goods->quality : 1));
        row.widget("imgCzBg").setVisible(entry.isLineup);
        row.text("txtCz").setString(entry.isYz ? "援助" : "出战");
        row.widget("imgYF").setVisible(entry.isYF);
        row.text("txtQmNum").setString(fmt::format("{}级", entry.affinityLevel));
        row.text("txtJlNum").setString(fmt::format("{}级", entry.capacityLevel));
        // Answers with the goods id and not with a row number: entries may have been dropped
        // above, so a place in this list need not match the caller's.
        onClick(row.widget("btnAdd"), [this, goodsId = entry.goodsId] { choose({.goodsId = goodsId}); });
    }

    void choose(const SelectChoice& choice) {
        // A second tap, on this row or another, is ignored once an answer has gone out.
        if (_answered) return;
        answer(choice);
        close();
    }

    void answer(const std::optional<SelectChoice>& choice) {
        // Set before the callback runs, so that a callback which closes this window does not get a
        // second answer.
        _answered = true;
        if (args().callback) args().callback(choice);
    }

    ListOf<M_Relation::Friend> _friends;
    ListOf<SwopCandidate> _disciples;
    bool _answered = false;
};

}  // namespace

VIEW_CLASS(sys_niangjiu_select, SysNiangjiuSelect, {.desc = "选择", .wtype = VC::SYSTEM, .wneed = VC::TOP})

}  // namespace cloudstep
