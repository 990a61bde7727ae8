// The choice of a companion for a place in the lineup.
#include "engine/widgets/check_box.h"
#include "game/base/goods/goods_info.h"
#include "game/base/guide.h"
#include "game/base/quality.h"
#include "game/base/windows/shop_windows.h"
#include "game/common/item/item_cell.h"
#include "game/roster/disciple/disciple_model.h"
#include "game/roster/disciple/transmigration.h"
#include "game/roster/lineup/disciple_choice.h"
#include "game/stores/lineup/lineup_ctrl.h"
#include "game/stores/open/open_ctrl.h"
#include "game/stores/open/open_model.h"
#include "runtime/text_format.h"
#include "ui/audio.h"
#include "ui/components/list_of.h"

namespace cloudstep {
namespace {

constexpr int kPlacingSound = 6017;
// The tutorial puts this disciple ahead of the one who joined first.
constexpr GoodsId kTutorialDisciple{340002};

// Lists the candidates for a place or a fate slot and sends the chosen one to the controller. Both
// lists are worked out once when the window opens, so the check box only switches between them.
class PopLineupAdd : public View<LineupAddArgs> {
    void initWidget() override {
        _choice = discipleChoiceFor(args());
        _shown.create(*this, {.parent = &widget("pnlList"), .cell = &widget("pnlTiao"), .interval = 16},
                      [this](TableViewCell& row, const DiscipleCandidate& candidate, int) { fill(row, candidate); });
        showList();
    }

    void initEventFunc() override {
        // The window closes on the model's events and not in choose(), so a choice that is refused
        // or leads to no placement leaves the list open.
        addModelEvent(model<LineupModel>().EVENT_MEMBER_PLACED, [this] { close(); });
        addModelEvent(model<LineupModel>().EVENT_CHANGE_YUANFEN, [this] { close(); });
        child<CheckBox>("btnAll").onEvent(guard([this](bool freeOnly) {
            _freeOnly = freeOnly;
            showList();
        }));
        onClick("btn_get", [this] {
            // If the shop is not open yet, this window stays as it is.
            if (!ctrl<OpenCtrl>().isFuncOpen(systemOf("btnJishi", sys_shop_hall))) return;
            viewMgr().showUI(sys_shop_hall, {.index = HallTab::draw});
            close();
        });
    }

    void showList() {
        _shown.set(_freeOnly ? _choice.free : _choice.all);
        // Emptiness is judged on the list now shown, so the note can appear for the free disciples
        // and vanish when all are listed.
        widget("pnlNull").setVisible(_shown.empty());
    }

    void fill(TableViewCell& row, const DiscipleCandidate& candidate) {
        const Item* disciple = model<BagModel>().getGoodsInfoByItemId(candidate.itemId);
        const GoodsRow* kind = DiscipleModel::getDiscipleCfg(candidate.goodsId);
        // Both the bag item and its config are needed below. Visibility is set either way, so a
        // row hidden for one candidate comes back when it is filled for another.
        row.widget("imgBG").setVisible(disciple && kind);
        if (!disciple || !kind) return;

        row.get<ItemCell>("nodeItem").show({candidate.goodsId, 1});
        const std::string name = DiscipleModel::getDiscipleName(candidate.goodsId);
        const std::int64_t breakLv = disciple->discipleData.breakLv;
        // Break level 2 puts +2 after the name, and level 0 leaves the name bare.
        row.text("txtName").setString(breakLv > 0 ? fillText("$1+$2", name, breakLv) : name);
        row.text("txtName").setTextColor(getColorByQuality(candidate.quality));
        row.text("txtDJNum").setString(candidate.level);

        row.text("txtCombine").setVisible(static_cast<bool>(candidate.partner));
        row.text("txtCombine").setString(fillText("与$1激活合璧", getGoodsName(candidate.partner)));
        // Fates gained through company and through gear are shown as one number: 2 and 1 read as
        // +3. A sum of 0 hides the text.
        const int fates = candidate.fatesByCompany + candidate.fatesByGear;
        row.text("txtYuanFen").setVisible(fates > 0);
        row.text("txtYuanFen").setString(fillText("[激活缘分+$1]", fates));

        row.image("imgYF").setVisible(candidate.isSet);
        row.image("imgYF").loadTexture(candidate.inFateSlot ? "res/csbimages/common/dizi_0003.png"
                                                            : "res/csbimages/common/dizi_0004.png");
        row.button("btnAdd").setEnabled(!candidate.isSet);
        // The candidate is captured by copy because the tap comes long after this call, when the
        // reference may no longer be valid.
        row.onClick("btnAdd", [this, candidate] { choose(candidate); });
    }

    void choose(const DiscipleCandidate& candidate) {
        // Checked before either route, so a transmigrating disciple can go neither into a place
        // nor into a fate slot.
        if (refuseTransmigrating(candidate.itemId)) return;
        LineupCtrl& lineup = ctrl<LineupCtrl>();
        // A fate slot takes its own request and returns here, without the sound or the tutorial
        // step below.
        if (args().fateSlot) return lineup.repFateDisciple({.itemId = candidate.itemId, .idx = args().fateSlot});
        const LineupGrid* grid = lineup.getModel().gridAt(args().index);
        if (!grid) return;
        // The request carries the idx stored in the grid, not the index from the args, which only
        // serves to find that grid. If there is none, nothing is sent.
        lineup.repDisciple({.itemId = candidate.itemId, .idx = grid->idx});
        audio().playSound(kPlacingSound);
        if (guide().getIsInGuide() && candidate.goodsId == kTutorialDisciple) {
            // Runs after the placing request, so the swap of battle positions 3 and 2 is asked for
            // once the disciple has been sent to the lineup. It happens only in the guide and only
            // for this one disciple.
            lineup.swapOrder({.srcIdx = BattlePosition(3), .dstIdx = BattlePosition(2)});
        }
    }

    DiscipleChoice _choice;
    ListOf<DiscipleCandidate> _shown;
    // Starts true, so the first showList() offers the free disciples before the check box has
    // reported anything.
    bool _freeOnly = true;
};

}  // namespace

VIEW_CLASS(pop_lineup_add, PopLineupAdd, {.desc = "选择道友", .wtype = VC::POPUP})

}  // namespace cloudstep
