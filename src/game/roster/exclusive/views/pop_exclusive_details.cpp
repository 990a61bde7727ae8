// Everything about one disciple's exclusive equipment, with the ways into the forge.
#include "game/base/attr/attr.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/quality.h"
#include "game/roster/exclusive/exclusive_widgets.h"
#include "game/roster/exclusive/exclusive_windows.h"
#include "runtime/text_format.h"
#include "ui/badges.h"
#include "ui/components/html_label.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kEnterEffect = 5066;
constexpr double kEnterEffectDelay = 0.3;

class PopExclusiveDetails : public View<DiscipleArgs> {
    void initWidget() override {
        // The argument names a disciple's item; the piece of equipment is found through the
        // equipId of that disciple's goods row.
        _equipId = config<GoodsRow>().at(disciple().goodsId).equipId;
        const GoodsRow& equip = config<GoodsRow>().at(_equipId);
        image("imgGoods").loadTexture(iconMgr::getGoodsIconPath(_equipId, true));
        showExclusiveTitle(getUiNode(), _equipId);
        text("txtGen").setString(equip.bone);
        for (const char* name : {"txtGen", "txtGenGu"}) {
            text(name).setTextColor(getColorByQuality(model<BagModel>().getGoodsQuality(_equipId)));
        }
        child<RichText>(widget("pnlBrief"), "txtDesc").setString(equip.desc);

        _pnlStars = widget("pnlStars");
    }

    void initEventFunc() override {
        onClick("btnClose1", [this] { close(); });
    }

    void initAnimation() override {
        playAnimation("animation0");
        // The effect starts 0.3 seconds after the opening animation does.
        timerAfter(kEnterEffectDelay, [this] { playEffect(kEnterEffect, {.parent = &widget("nodeEffect")}); });
    }

    // What depends on the quench and recast levels is drawn here and not in initWidget(), so that
    // coming back to the window reads the disciple's record again. The equipment itself stays the
    // same for the life of the window.
    void active(bool show) override {
        View::active(show);
        if (!show) return;
        const DiscipleData& data = disciple().discipleData;
        showRecastStars(getUiNode(), _equipId, data.recastLv);
        _pnlStars->setVisible(data.recastLv > 0);
        showQuench(data);
        showRecast(data);
    }

    const Item& disciple() const { return model<BagModel>().item(args().itemId); }

    void showQuench(const DiscipleData& data) {
        // These are the attributes of the quench level alone. The rows of the equipment bag call
        // getExclusiveAllAttr() with the recast level as well, so the two screens can show
        // different numbers for one piece.
        ExclusiveAttrs attrs = DiscipleModel::getClAttrLst(data.quenchLv, _equipId);
        text("txt0").setString(*data.quenchLv);
        text("txt1").setString(numberText(attrs[AttrId::attackBase]));
        text("txt2").setString(numberText(attrs[AttrId::defenceBase]));
        text("txt3").setString(numberText(attrs[AttrId::hpmaxBase]));
        text(widget("vmJt"), "txt").setString(fillText("$1级 ", *data.proficLv));
        bindWork("btnCL", ForgeWork::quench);
    }

    void showRecast(const DiscipleData& data) {
        text(widget("txtLv"), "txt").setString(*data.recastLv);
        bindWork("btnCZ", ForgeWork::recast);
        Widget& lines = widget("vmTxt");
        // active() can run more than once, and without this the talent lines would be added again
        // below the old ones.
        lines.removeAllChildren();
        for (const ExclusiveRecastRow* talent : getRecastTalents(_equipId)) {
            const Widget& line = widget("pnlTalent").cloneInto(lines);
            // A talent is gained from its own level on. At recast level 3, talents of levels 1 and
            // 3 are green with an outline, and one of level 5 is grey.
            const bool isGained = talent->recastLv <= data.recastLv;
            line.get<Text>("txtNowLv").setString(fillText("重铸$1级:", talent->recastLv));
            line.get<Text>("txtDesc").setString(talent->unLockDesc);
            for (const char* name : {"txtNowLv", "txtDesc"}) {
                line.get<Text>(name).setTextColor(Color::hex(isGained ? 0x5FCD0E : 0x545454));
                if (isGained) line.get<Text>(name).enableOutline(Color::hex(0x1E3A0A), 2);
            }
        }
    }

    // Not through the window's lookups, which would give the button the dot of all places together.
    void bindWork(std::string_view name, ForgeWork work) {
        Widget& target = getUiNode().get(name);
        showRedDian(target, isWorkMarked(args().itemId, work));
        onClick(target, [this, work] {
            // The number behind the ForgeWork value travels as opIndex. The forge takes 2 as
            // recasting and other numbers as quenching, so the enum has to keep in step with that.
            viewMgr().showUI(sys_exclusive_forge, {.opIndex = static_cast<int>(work), .itemId = args().itemId});
            close();
        });
    }

    GoodsId _equipId;

    Weak<Widget> _pnlStars;
};

}  // namespace

VIEW_CLASS(pop_exclusive_details, PopExclusiveDetails,
           {.desc = "专属装备详情", .file = "equip/pop_exclusive_details", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
