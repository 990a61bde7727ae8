// A level of a legend: the disciple it fights, its story, what it costs and gives, and the fight.
#include "game/base/goods/goods_icons.h"
#include "game/base/goods/goods_info.h"
#include "game/base/guide.h"
#include "game/base/quality.h"
#include "game/base/res_type.h"
#include "game/base/windows/story_windows.h"
#include "game/campaign/legend/legend_ctrl.h"
#include "game/campaign/legend/legend_windows.h"
#include "game/campaign/legend/views/legend_painting.h"
#include "game/common/item/item_cell.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/bag/disciple_goods.h"
#include "game/stores/role/role_model.h"
#include "platform/utf8.h"
#include "runtime/text_format.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kFightEffect = 5016;
constexpr int kDescLines = 5;
// Counted in characters: five lines of 17 show at most 85 of the description.
constexpr size_t kLineChars = 17;
constexpr int kHeroStageSlots = 5;

// The silver of a level at the role's level: its base and step.
struct LegendMoneyRow {
    // Read by role level, so `find` takes the role's level as the id.
    static constexpr auto table = "exp_conf";

    int id = 0;
    std::vector<Amount> moneyFactor;

    void read(RowReader& r) {
        r("lv", id);
        // A row without factors leaves the list empty, and `drawRewards` then adds no silver.
        r.optional("moneyFactor", moneyFactor);
    }
};

class PopHeroStage : public View<HeroStageArgs> {
    void initWidget() override {
        const GodLevelRow& level = config<GodLevelRow>().at(args().levelId);
        const GoodsId disciple = level.disciple;
        image("imgPainting").loadTexture(getDisciplePainting(disciple));
        // The mask is scaled to the painting's box, so the texture is set first.
        legend::maskPainting(image("imgPainting"));
        Text& name = text("txtName");
        name.setString(getGoodsName(disciple));
        name.setTextColor(getColorByQuality(model<BagModel>().getGoodsQuality(disciple)));
        image("imgTitle").loadTexture(iconMgr::getLegendIconPath(level.icon));
        text("txtLevelName").setString(level.levelName);
        text("txtCost").setString(fillText("消耗体力：$1", level.vitality));
        playEffect(kFightEffect, {.parent = &widget("btnDown"), .loop = true});

        const GoodsRow* goods = getGoodsCfgById(disciple);
        const std::string desc = goods ? goods->desc : std::string();
        for (int line = 1; line <= kDescLines; ++line) {
            text(fillText("txtDesc$1", line)).setString(utf8::substr(desc, (line - 1) * kLineChars, kLineChars));
        }
        drawRewards(level);
    }

    void initEventFunc() override {
        onClick("btnDown", [this] { fight(); });
    }

    // Collects the goods in the order of the slots: one first-win item if it is still to be had,
    // the ordinary drops, then silver.
    void drawRewards(const GodLevelRow& level) {
        const int role = model<RoleModel>().getLv();
        image("imgExp").loadTexture(iconMgr::getGoodsSmallIconPath(ResType::EXP));
        // Experience grows with the role's level: at level 30 a factor of 100 gives 3000.
        text("txtExp").setString(numberText(role * level.expFactor));

        const GoodsAmounts ordinary = LegendModel::getGoodsDropConf(level.levelDrops);
        // A zero `drops` means the level has no first-win goods.
        const GoodsAmounts firstWin = level.drops ? LegendModel::getGoodsDropConf(level.drops) : GoodsAmounts();
        // This decides both whether an extra item leads the list and whether slot 1 wears the
        // first-win mark, so the two agree.
        const bool showsFirst = !args().isPass && !firstWin.empty();
        GoodsAmounts shown;
        if (showsFirst) shown.push_back(firstWin.front());
        shown.insert(shown.end(), ordinary.begin(), ordinary.end());
        // The slot after the last goods pays the silver.
        const LegendMoneyRow* money = config<LegendMoneyRow>().find(role);
        // With factors 100 and 20, role level 30 and a level factor of 2, the silver is (100 + 30
        // × 20) × 2 = 1400.
        if (money && money->moneyFactor.size() >= 2) {
            shown.push_back(
                {ResType::SILBER, (money->moneyFactor[0] + role * money->moneyFactor[1]) * level.moneyFactor});
        }
        // Goods past the fifth get no slot. Silver is added last, so it is the first to drop out
        // of a long list.
        for (int slot = 1; slot <= kHeroStageSlots; ++slot) {
            Widget& place = widget(fillText("pnlSlot$1", slot));
            const bool filled = slot <= std::ssize(shown);
            place.setVisible(filled);
            if (filled) child<ItemCell>(place, "itemView").show(shown[slot - 1]);
            widget(place, "imgFirst").setVisible(filled && slot == 1 && showsFirst);
        }
    }

    // Takes one of three ways: story then battle, too little stamina, or straight to battle.
    void fight() {
        const GodLevelRow& level = config<GodLevelRow>().at(args().levelId);
        // The level's first guided fight tells its story first, and goes on to the battle whatever the stamina.
        if (const std::optional<GuideStepData> step = guide().checkAppointUiGuideData(getConfName());
            step && step->extension) {
            LegendCtrl& legends = ctrl<LegendCtrl>();
            // The battle starts when the story closes, by which time this popup has been closed.
            // So the callback is guarded by the controller and copies the index instead of reading
            // `args()` later.
            showStory({.storyId = *step->extension,
                       .onClosed = legends.guard([&legends, index = args().index] { legends.startBattle(index); })});
        } else if (model<RoleModel>().getResNum(ResType::PHYSIC) < level.vitality) {
            // The use popup is open now, so this window stays and the fight can be tried again
            // after it.
            if (LegendCtrl::offerStamina()) return;
            viewMgr().showTip("体力不足");
        } else {
            ctrl<LegendCtrl>().startBattle(args().index);
        }
        // Reached after the story is opened, after the tip and after the battle is started; the
        // stamina offer above is the one way that leaves the window open.
        close();
    }
};

}  // namespace

VIEW_CLASS(pop_hero_stage, PopHeroStage, {.desc = "列传关卡", .wtype = VC::POPUP, .open = VC::TOBIG})

}  // namespace cloudstep
