// The picker of the disciple sent to a cell: the lineup with each one's state in the game, standing-by ones first,
// and the countdown to the end of the round. Choosing one places it on an empty cell or sends it to attack.
#include "game/base/goods/goods_info.h"
#include "game/battle/battle_ctrl.h"
#include "game/challenges/tictactoe/tictactoe_ctrl.h"
#include "game/challenges/tictactoe/tictactoe_windows.h"
#include "game/common/item/item_cell.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/lineup/lineup_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/log.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "ui/components/list_of.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

using namespace TictactoeConst;

const Color kTicSelectGreen = *Color::parse("#5FCD0E");
const Color kRed = *Color::parse("#FF3737");

TictactoeModel& board() {
    return model<TictactoeModel>();
}

std::optional<LineupType> stateOfTicSelect(const LineupGrid& grid) {
    const TicOwnState* state = board().getMyDiscipleInfoByIndex(*grid.discItemId);
    return state ? std::optional<LineupType>(state->status) : std::nullopt;
}

// Standing by, or without a state, in battle order; then those on the board, then the defeated.
std::vector<const LineupGrid*> ordered() {
    std::vector<const LineupGrid*> grids = model<LineupModel>().getDiscipleList();
    std::ranges::stable_sort(grids, [](const LineupGrid* a, const LineupGrid* b) {
        const auto rank = [](const LineupGrid* grid) {
            const std::optional<LineupType> state = stateOfTicSelect(*grid);
            return state ? std::max(static_cast<int>(*state) - 1, 0) : 0;
        };
        return rank(a) < rank(b);
    });
    return grids;
}

}  // namespace

class SysTicSelect : public View<TicSelectArgs> {
    void initWidget() override {
        text("txtTitle").setString(args().isBattle ? "出战选择" : "站位选择");
        _txtTime = text("txtTime");
        _list.create(*this, {.parent = &widget("pnlList"), .cell = &widget("pnlItem")},
                     [this](TableViewCell& row, const LineupGrid* grid, int) { fillRow(row, *grid); });
    }

    void initEventFunc() override {
        TictactoeModel& game = board();
        addModelEvent(game.EVENT_ROUND_BEGIN, [this] {
            close();
            viewMgr().showTip("站位时间到,现在敌方布局中");
        });
        addModelEvent(game.EVENT_OVER, [this](bool) { close(); });
        addModelEvent(game.EVENT_ATTACKED, [this] { close(); });
    }

    void onEnter() override {
        _list.set(ordered());
        const auto& begin = board().getBeginData();
        _left = std::max<std::int64_t>((begin ? begin->roundEndTime : 0) - serverTime().getTime(), 0);
        timerRepeats(1, "round", [this] { countDown(); });
        // The first run comes at once.
        ++_left;
        countDown();
    }

    void countDown() {
        _left = std::max<std::int64_t>(_left - 1, 0);
        Text& time = *_txtTime;
        time.setString(countdownText(_left, "%M:%S"));
        time.setTextColor(_left > 10 ? kTicSelectGreen : kRed);
        if (_left <= 5) time.runAction(act::sequence(act::scaleTo(0.2, 1.2F), act::delay(0.1), act::scaleTo(0.2, 1)));
    }

    void fillRow(TableViewCell& row, const LineupGrid& grid) {
        const Item* item = model<BagModel>().getGoodsInfoByItemId(*grid.discItemId);
        const bool leader = grid.idx->value() == 1;
        row.text("txtName").setString(leader ? model<RoleModel>().getName()
                                             : (item ? getGoodsName(*item->goodsId) : std::string()));
        row.text("txtPower").setString(fillText("战力: $1", *grid.fightPoint));
        row.text("txtLv").setString(fillText("Lv.$1", item ? *item->discipleData->level : 1));
        if (item) row.get<ItemCell>("cell").updateData({.goodsId = *item->goodsId, .amount = 1});
        const std::optional<LineupType> state = stateOfTicSelect(grid);
        const bool standby = state == LineupType::Standby;
        for (const char* name : {"btnSelect1", "btnSelect2"}) row.widget(name).setVisible(false);
        Widget& button = row.widget(args().isBattle ? "btnSelect2" : "btnSelect1");
        button.setVisible(standby);
        row.widget("imgState1").setVisible(state == LineupType::Fail);
        row.widget("imgState2").setVisible(state == LineupType::Battle);
        button.setClickFunc(guard([this, itemId = *grid.discItemId] { choose(itemId); }));
    }

    void choose(ItemId itemId) {
        const TicOwnState* state = board().getMyDiscipleInfoByIndex(itemId);
        if (!state || state->lineupIndex == 0) {
            log4ui.debug("选择弟子的下标为空");
            return;
        }
        if (ctrl<BattleCtrl>().getIsInBatter()) return;
        const M_Pvp::Move move{.pos = args().index, .lineupIndex = state->lineupIndex};
        if (args().isBattle) {
            // The picker is gone by the reply; the board beneath hears of it while it is open, also when a full
            // screen opened meanwhile hides it, since it does not draw itself anew when it shows again.
            ctrl<TictactoeCtrl>().reqBattle(move, [](const TicQuickBattle& battle) {
                if (ViewBase* board = viewMgr().findUI(sys_tictactoe)) board->updateData(battle);
            });
        } else {
            ctrl<TictactoeCtrl>().reqOccupy(move, {.index = args().index, .discItemId = itemId});
        }
        close();
    }

    ListOf<const LineupGrid*> _list;
    std::int64_t _left = 0;
    Weak<Text> _txtTime;
};

VIEW_CLASS(sys_tic_select, SysTicSelect, {.desc = "站位选择", .wtype = VC::SYSTEM, .wneed = VC::TOP})

}  // namespace cloudstep
