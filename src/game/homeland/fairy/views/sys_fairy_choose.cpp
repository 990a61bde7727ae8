// The disciple who eats the lotuses chosen, with the experience they give; one below the role's level may eat.
#include "game/activities/activity/activity_model.h"
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/common/item/item_cell.h"
#include "game/homeland/fairy/fairy_lotus_windows.h"
#include "game/homeland/fairy/fairy_rules.h"
#include "game/homeland/xuanjing/xuanjing_ctrl.h"
#include "game/roster/disciple/disciple_model.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/lineup/lineup_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"
#include "ui/components/list_of.h"
#include "ui/press_lock.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Lets the player pick the disciple who eats the chosen lotuses. The arguments hold the indices of
// those lotuses; at opening their experience is added up from the model's list and the possible
// eaters are copied into rows. Pressing a row's button runs feed, which saves the disciple's
// present state, sends the request with the sum, asks for the lotus list again and closes both
// this window and the one the lotuses were chosen in.
constexpr GoodsId kFairyChoosePainting{360003};
// The line-up place whose disciple is labelled as aiding instead of fighting.
constexpr int kFairyChooseAidGrid = 7;

// What a row needs, copied out of the bag's item so that the list holds no pointer to it. It is a
// snapshot: later changes to the disciple do not reach the rows.
struct Eater {
    ItemId itemId;
    GoodsId goodsId;
    std::int64_t level = 1;
    std::int64_t exp = 0;
    int quality = 1;
};

class SysFairyChoose : public View<FairyChooseArgs> {
    void initWidget() override {
        const auto& list = model<XuanJingModel>().getNelumboList();
        // A list that has not been read yet counts as empty, which leaves the sum at 0 and the
        // lotus name unset.
        const std::vector<M_Nelumbo::Nelumbo> lotuses = list ? *list->nelumboList : std::vector<M_Nelumbo::Nelumbo>{};
        for (const M_Nelumbo::Nelumbo& lotus : lotuses) {
            // Lotuses are matched by idx, not by their place in the list: with 2 and 5 chosen,
            // worth 300 and 450, the sum is 750. An index no longer in the list adds nothing.
            if (std::ranges::find(args().data, *lotus.idx) != args().data.end()) _sum += lotus.exp.orElse(0);
            // The title names just the first lotus chosen, however many there are. The test for
            // empty guards front.
            if (!args().data.empty() && lotus.idx == args().data.front()) {
                text(widget("pnlLotus"), "txtName").setString(lotusTitle(*lotus.seedId, lotus.level.orElse(1)));
            }
        }
        text("txtCanGet").setString(numberText(_sum));
        image("imgPerson").loadTexture(ActivityModel::getDiscipleIcon(kFairyChoosePainting));
        std::vector<Eater> eaters;
        for (const Item* item : XuanJingModel::getFairyDisciple()) {
            const DiscipleData& data = *item->discipleData;
            eaters.push_back({.itemId = *item->itemId,
                              .goodsId = *item->goodsId,
                              .level = data.level.orElse(1),
                              .exp = data.exp.orElse(0),
                              .quality = static_cast<int>(data.quality.orElse(1))});
        }
        _rows.create(*this, {.parent = &widget("pnlList"), .cell = &widget("pnlTiao"), .interval = 16},
                     [this](TableViewCell& row, const Eater& one, int) { fill(row, one); });
        _rows.set(std::move(eaters));
    }

    void fill(TableViewCell& row, const Eater& one) {
        Widget& icon = row.widget("pnlIcon");
        // Clears the icon of an earlier filling of the same row.
        icon.removeAllChildren();
        auto& cell = icon.add<ItemCell>();
        cell.updateData({.goodsId = one.goodsId, .amount = 1});
        cell.setPosition(icon.getContentSize().at({0.5F, 0.5F}));
        Text& name = row.text("txtName");
        name.setString(getGoodsName(one.goodsId));
        name.setTextColor(getColorByQuality(model<BagModel>().getGoodsQuality(one.goodsId)));
        const int roleLv = model<RoleModel>().getLv();
        row.text("txtLv").setString(fillText("$1/$2", one.level, roleLv));
        row.text("txtExp").setString(
            fillText("$1/$2", one.exp, DiscipleModel::getDisCipleNeedExp(one.level, one.quality)));
        const bool battle = DiscipleModel::getDiscipleIsBattle(one.itemId);
        row.widget("imgState1").setVisible(battle);
        // The text is set just for a disciple in battle, since otherwise it has no state to name.
        // If no place is found, it reads as fighting.
        if (battle) {
            const auto place = model<LineupModel>().getDiscipleIndexFormItemId(one.itemId);
            row.text("txtState").setString(place && place->place.value() == kFairyChooseAidGrid ? "援助" : "出战");
        }
        row.widget("imgState2").setVisible(static_cast<bool>(DiscipleModel::getDiscipleIsFate(one.itemId)));
        // Strictly below: with the role at level 60, a disciple at 59 may eat and one at 60 may
        // not. The button and the mark replace each other accordingly.
        const bool canEat = one.level < roleLv;
        row.widget("btn_get").setVisible(canEat);
        row.widget("imageUsed").setVisible(!canEat);
        // The id is copied, as the press comes after the reference to the row's data has gone out
        // of scope.
        row.widget("btn_get").setClickFunc(guard([this, itemId = one.itemId] { feed(itemId); }));
    }

    void feed(ItemId itemId) {
        // Stops a second press from sending the same lotuses again.
        if (!_feedLock.take()) return;
        XuanJingModel& homeland = model<XuanJingModel>();
        // Has to come before the request: PopYunYuReward counts its bar up from this copy, and
        // once the disciple has grown the old level could no longer be read.
        homeland.saveOldYunYuInfo(itemId);
        std::vector<int> eaten;
        // The request takes plain ints, while the arguments hold 64-bit indices.
        for (const std::int64_t idx : args().data) eaten.push_back(static_cast<int>(idx));
        ctrl<XuanJingCtrl>().useLotusFlower(itemId, eaten, _sum);
        ctrl<XuanJingCtrl>().getNelumboData();
        viewMgr().closeUI(sys_fairy_uselian.name);
        close();
    }

    // Filled once at opening and sent unchanged by feed, so the number shown and the number sent
    // agree.
    std::int64_t _sum = 0;
    ListOf<Eater> _rows;
    PressLock _feedLock{*this, "feedLock", 0};
};

}  // namespace

VIEW_CLASS(sys_fairy_choose, SysFairyChoose, {.desc = "选择服用道友", .wtype = VC::SYSTEM, .wneed = VC::TOP})

}  // namespace cloudstep
