// The pill recipes held, composable ones first, each with the materials it needs and what is held of them; a row's
// button composes that recipe.
#include <fmt/format.h>

#include "game/base/goods/bag_config.h"
#include "game/base/windows/reward_windows.h"
#include "game/common/item/goods_description.h"
#include "game/common/item/item_cell.h"
#include "game/homeland/alchemy/alchemy_ctrl.h"
#include "game/homeland/alchemy/alchemy_windows.h"
#include "game/stores/bag/bag_model.h"
#include "ui/components/html_label.h"
#include "ui/components/list_of.h"
#include "ui/components/peer_text.h"
#include "ui/press_lock.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// The window draws its list from the recipes the model holds and reads it again after each
// successful compose. Opening sorts the recipes and switches between the list and the hint shown
// when there are none. A row's button sends the compose request, and the reply shows the gains,
// tells the opener, rereads the list and closes the window once no recipe is left. Material needs
// come from the compound table and held amounts from the bag, both looked up at drawing time.
constexpr size_t kMostMaterials = 3;

// The result is a reference, so a recipe without a row is answered with a static empty list that
// outlives the call.
const std::vector<GoodsAmount>& materialsOf(GoodsId recipe) {
    static const std::vector<GoodsAmount> none;
    const AlchemyCompoundRow* row = config<AlchemyCompoundRow>().find(recipe);
    return row ? row->param3 : none;
}

Amount held(GoodsId goodsId) {
    return model<BagModel>().getGoodsCountById(goodsId);
}

// A recipe with an empty material list passes, since all_of holds for an empty range.
bool composableNow(GoodsId recipe) {
    return std::ranges::all_of(materialsOf(recipe),
                               [](const GoodsAmount& need) { return held(need.goodsId) >= need.amount; });
}

class PopAlchemyDanfang : public View<DanfangArgs> {
    void initWidget() override {
        _recipes.create(*this, {.parent = &widget("pnlList"), .cell = &widget("pnlCell"), .interval = 10},
                        [this](TableViewCell& row, const HerbRecord& recipe, int) { fillRow(row, recipe); });
        reread();
    }

    void initEventFunc() override {
        onClick("btnSure", [this] { close(); });
        onClick("btnGo", [this] {
            viewMgr().showUI("sys_tansuo");
            close();
        });
    }

    // Composable recipes first, then by quality.
    void reread() {
        std::vector<HerbRecord> recipes = model<AlchemyModel>().getDanFanData();
        // The 100 lifts composable recipes over the rest while qualities stay under 100: a
        // composable recipe of quality 2 scores 102, one of quality 6 that lacks materials scores
        // 6.
        const auto key = [](const HerbRecord& recipe) {
            const GoodsRow* row = config<GoodsRow>().find(recipe.goodsId);
            return (row ? row->quality : 0) + (composableNow(recipe.goodsId) ? 100 : 0);
        };
        std::ranges::stable_sort(recipes, [&key](const HerbRecord& a, const HerbRecord& b) { return key(a) > key(b); });
        widget("pnlList").setVisible(!recipes.empty());
        widget("pnlTips").setVisible(recipes.empty());
        _recipes.set(recipes, true);
    }

    void fillRow(TableViewCell& row, const HerbRecord& recipe) {
        showGoodsDescription(row, goodsDescription({recipe.goodsId, 0}));
        row.text("txtCount").setString(fmt::format("x{}", held(recipe.goodsId)));
        const std::vector<GoodsAmount>& materials = materialsOf(recipe.goodsId);
        for (size_t place = 0; place < kMostMaterials; ++place) {
            Widget& slot = row.widget(fmt::format("pnlMaterial{}", place + 1));
            slot.setVisible(place < materials.size());
            // A recipe with two materials hides its third slot here, before anything indexes past
            // the end of the list.
            if (place >= materials.size()) continue;
            const GoodsAmount& need = materials[place];
            const GoodsRow* material = config<GoodsRow>().find(need.goodsId);
            dynamic_cast<ItemCell&>(slot.get("cellMaterial")).updateData({.goodsId = need.goodsId, .amount = 0});
            Widget& holder = slot.get("pnlNeed");
            // The label is added anew on each fill, so the old one has to go or a refilled cell
            // would stack them.
            holder.removeAllChildren();
            const Amount have = held(need.goodsId);
            // Holding 2 of 5 needed gives a red 2 before the /5; with 5 or more the number is
            // dark. The name is escaped because it is placed inside markup.
            const std::string markup = fmt::format("{} <font size=46 color=#{}>{}</font>/{}",
                                                   escapeText(material ? material->name : std::string()),
                                                   have < need.amount ? "f90000" : "31363d", have, need.amount);
            auto& line = holder.add<HTMLLabel>(RichTextParams{.text = markup,
                                                              .textWidth = holder.getContentSize().width,
                                                              .fontSize = 20,
                                                              .color = Color::hex(0x4A3620)});
            line.setPosition(holder.getContentSize().at({0.5F, 0.5F}));
        }
        Widget& button = row.widget("btnCompose");
        // Touches that start on the button also reach the list beneath, so it can still be dragged
        // from there.
        button.setSwallowTouches(false);
        // The id is captured by value, because the record passed to fillRow may be replaced when
        // the list is reread.
        onClick(button, [this, id = recipe.goodsId] { compose(id); });
    }

    void compose(GoodsId recipe) {
        // A press while the lock is held ends here, before a second request goes out.
        if (!_pressLock.take()) return;
        ctrl<AlchemyCtrl>().seqCombineDrugs(recipe, guard([this](const std::vector<Goods>& gained) {
                                                viewMgr().showUI(pop_tips_goods_list, {.goodsList = gained});
                                                // The opener is told before the list is reread and
                                                // before the window may close, while its arguments
                                                // are still at hand.
                                                if (args().cbk) args().cbk();
                                                reread();
                                                if (model<AlchemyModel>().getDanFanData().empty()) close();
                                            }));
    }

    ListOf<HerbRecord> _recipes;
    PressLock _pressLock{*this, "pressLock", 0.8};
};

}  // namespace

VIEW_CLASS(pop_alchemy_danfang, PopAlchemyDanfang, {.desc = "丹方", .wtype = VC::POPUP})

}  // namespace cloudstep
