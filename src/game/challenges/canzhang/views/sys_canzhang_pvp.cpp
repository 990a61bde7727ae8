// The robbers' list for one missing fragment: players and robots who hold it, each with a lineup to look at, a rob
// fought as a battle and, for a robot, five robs at once; the offer can be changed, or the fragment sought instead.
#include "engine/widgets/list_view.h"
#include "game/base/goods/bag_config.h"
#include "game/base/quality.h"
#include "game/base/windows/dialog_windows.h"
#include "game/base/windows/lineup_windows.h"
#include "game/challenges/canzhang/canzhang_ctrl.h"
#include "game/challenges/canzhang/canzhang_windows.h"
#include "game/common/item/item_cell.h"
#include "game/stores/open/function_open_model.h"
#include "game/stores/open/open_ctrl.h"
#include "game/stores/open/open_model.h"
#include "game/stores/role/role_config.h"
#include "game/stores/role/role_model.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "ui/components/peer_text.h"
#include "ui/icon_mgr.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Seconds for which the countdown stands in for the update button. It must stay a single digit, as
// the label is "00:0" with this number put after it.
constexpr int kCanzhangPvpRefreshSeconds = 3;
// A lineup strip takes touches only with more seats than this: four leave it fixed, five turn
// touches on.
constexpr size_t kScrollingCells = 4;

// The quality sent with the player wins; without one a robot counts as 4 and a player as 1. The
// result colours the name and marks the first seat of the lineup.
int rowQuality(const M_LackChapter::Victim& victim) {
    if (victim.playerData->quality.has()) return static_cast<int>(*victim.playerData->quality);
    return victim.isRobot ? 4 : 1;
}

// The system behind the five-robs button: fillRow asks whether the button shows at all, and its
// click asks again whether the function is open.
SystemId fiveRobs() {
    return systemOf("btnDuo5Ci", sys_canzhang_pvp.name);
}

// Opening draws no rows by itself: initWidget asks for the robbers of the fragment in args(), and
// fill builds the rows once the model reports the list. A click on a row sends the row's position
// back through the controller, and the view closes when the model reports a fragment robbed.
class SysCanZhangPvp : public View<GoodsId> {
    void initWidget() override { ctrl<CanZhangCtrl>().reqLootList(args()); }

    void initEventFunc() override {
        CanZhangModel& fragments = model<CanZhangModel>();
        addModelEvent(fragments.EVENT_LOOT_LISTED, [this](const M_LackChapter::LootList& list) { fill(list); });
        addModelEvent(fragments.EVENT_FRAGMENT_ROBBED, [this] { close(); });
        addModelEvent(model<RoleModel>().EVENT_RES_INFO_CHANGED, [this] { showEnergy(); });
        onClick("btnUpdate", [this] {
            // Marks the next list as a refresh, so that fill shows the tip and starts the
            // countdown. The first list, asked for by initWidget, gets neither.
            _refreshing = true;
            ctrl<CanZhangCtrl>().reqLootList(args());
        });
        onClick("btnSouXun", [this] { viewMgr().showUI(pop_canzhang_search, {.findId = args()}); });
    }

    void active(bool show) override {
        View::active(show);
        if (show) showEnergy();
    }

    void showEnergy() {
        const RoleModel& role = model<RoleModel>();
        const ExpRow* level = config<ExpRow>().find(role.getLv());
        const Amount energy = role.getLQNum();
        // A level with no row in the table shows 0 as the limit.
        _txtYuanQi->setString(fillText("$1/$2", energy, level ? level->maxEnergy : 0));
        // A change of energy closes the buying window. The first call has no earlier amount to
        // compare with, so it closes nothing.
        if (_shownEnergy && *_shownEnergy != energy) viewMgr().closeUI(firstInstance(pop_canzhang_buy));
        _shownEnergy = energy;
    }

    void fill(const M_LackChapter::LootList& list) {
        auto& rows = *_lvRobbers;
        rows.removeAllItems();
        const std::optional<std::int64_t> truceEnd = model<CanZhangModel>().getCDTime();
        // No end time, or one already reached, means no truce. The answer is taken once per list,
        // and the rows' click handlers carry it until the next fill.
        const bool truce = truceEnd && *truceEnd > serverTime().getTime();
        // Counts from 1 in the order of the list. The rob requests name the victim by this number,
        // so skipping or sorting rows here would send the wrong one.
        std::int64_t position = 0;
        for (const M_LackChapter::Victim& victim : *list.list)
            fillRow(rows.pushBackClone(*_pnlRow), victim, ++position, truce);
        // Reading the flag also clears it, so one press of the button gives one countdown, and a
        // list that comes without a press stops here.
        if (!std::exchange(_refreshing, false)) return;
        viewMgr().showTip("对手更换成功");
        _btnUpdate->setVisible(false);
        Text& countdown = *_txtTime;
        countdown.setVisible(true);
        countdown.setString(fillText("00:0$1", kCanzhangPvpRefreshSeconds));
        // Keeps the seconds left from one tick to the next. Starting at 3, the three ticks write
        // 00:02, 00:01 and 00:00, and the last one hides the label and brings the button back.
        auto left = std::make_shared<int>(kCanzhangPvpRefreshSeconds);
        timerRepeats(
            1, "refresh",
            [this, left] {
                _txtTime->setString(fillText("00:0$1", --*left));
                if (*left > 0) return;
                _btnUpdate->setVisible(true);
                _txtTime->setVisible(false);
            },
            kCanzhangPvpRefreshSeconds);
    }

    void fillRow(Widget& row, const M_LackChapter::Victim& victim, std::int64_t position, bool truce) {
        row.setVisible(true);
        const PlayerData& player = *victim.playerData;
        const int quality = rowQuality(victim);
        // A player whose title level has no row gets no title image; the icon is loaded only when
        // the row exists.
        const GodNameRow* godName = getGodNameConfById(*player.godNameLv);
        row.get("imgXianMing").setVisible(godName != nullptr);
        if (godName) row.get<Image>("imgXianMing").loadTexture(iconMgr::getXianMingIcon(godName->icon));
        Text& name = row.get<Text>("txtName");
        name.setString(*player.nickname);
        name.setTextColor(QualityNoOutlineColor(quality));
        row.get<Text>("txtLevel").setString(fillText("$1级", *player.level));
        const bool five = victim.isRobot && model<OpenModel>().isVisibleBtn(fiveRobs());
        row.get("btnDuo5Ci").setVisible(five);
        fillLineup(row.get("pnlLineup"), victim, quality);
        showChance(row.get<Image>("imgGaiLv"), victim.isRobot);
        // The handler copies the player and the robot flag, so a click doesn't depend on the list
        // outliving fill. In a truce a player's row asks first, while a robot's row goes straight
        // to the rob.
        onClick(row.get("btnQiangDuo"), [this, position, player, truce, robot = *victim.isRobot] {
            if (truce && !robot) return warnThen([this, position, player] { rob(position, player); });
            rob(position, player);
        });
        onClick(row.get("btnDuo5Ci"), [this, position, truce] {
            // A visible button may still belong to a function that isn't open yet, so this is
            // asked at the click and ends it when the answer is no.
            if (!ctrl<OpenCtrl>().isFuncOpen(fiveRobs())) return;
            if (truce) return warnThen([position] { ctrl<CanZhangCtrl>().fastChallenge(position); });
            ctrl<CanZhangCtrl>().fastChallenge(position);
        });
    }

    // Adds one cell per seat. The first seat stands for the victim: it takes the row's quality,
    // and its tips carry the nickname in place of a name looked up by id. The other seats pass on
    // their goods id alone, with quality 0.
    void fillLineup(Widget& strip, const M_LackChapter::Victim& victim, int quality) {
        bool first = true;
        for (const M_LackChapter::LineupSeat& seat : *victim.lineupList) {
            Widget& slot = _pnlCellTmpl->cloneInto(strip);
            slot.setVisible(true);
            auto& cell = slot.get<ItemCell>("cell");
            cell.updateData({.goodsId = seat.confId, .amount = 0, .quality = first ? quality : 0});
            cell.setCountVisible(false);
            LineupTipsArgs tips{.goodsId = seat.confId};
            if (first) {
                tips.confName = *victim.playerData->nickname;
                tips.confQuality = quality;
            }
            cell.setTouchHandler(guard([tips] { viewMgr().showUI(pop_lineup_tips, tips); }));
            first = false;
        }
        strip.getParent()->setTouchEnabled(victim.lineupList->size() > kScrollingCells);
    }

    // Finds the loot row by the quality and the slot of the fragment sought, then takes the weight
    // meant for robots or for players. With no fragment or no row the weight is 0 and the label
    // stays hidden.
    void showChance(Image& label, bool robot) {
        const GoodsRow* fragment = config<GoodsRow>().find(args());
        const LootLackChapterRow* row =
            fragment ? config<LootLackChapterRow>().findIf([&](const LootLackChapterRow& each) {
                return each.quality == fragment->quality && each.slot == fragment->subType;
            })
                     : nullptr;
        const int weight = row ? (robot ? row->npcShowWeight : row->playerShowWeight) : 0;
        // Only weights 1 to 4 have an image, numbered downwards: weight 1 loads duocanzhang_0031
        // and weight 4 duocanzhang_0028.
        label.setVisible(weight >= 1 && weight <= 4);
        if (label.isVisible())
            label.loadTexture(fmt::format("res/csbimages/canzhang/duocanzhang_{:04d}.png", 32 - weight));
    }

    template <class Rob>
    void warnThen(Rob rob) {
        // The rob hangs on the second button, the one that confirms; the first has no callback, so
        // cancelling sends nothing.
        viewMgr().showUI(pop_two_btn, {.desc = "现在处于免战状态，抢夺其他玩家将解除免战！",
                                       .title = "温馨提示",
                                       .btnStr = {"取消", "确定"},
                                       .cb2 = guard(std::move(rob))});
    }

    void rob(std::int64_t position, const PlayerData& player) { ctrl<CanZhangCtrl>().challenge(position, player); }

    // Empty until the energy has been shown once, which tells a first showing from a change.
    std::optional<Amount> _shownEnergy;
    bool _refreshing = false;
    Found<Text> _txtYuanQi{this, "txtYuanQi"};
    Found<ListView> _lvRobbers{this, "lvRobbers"};
    Found<Widget> _pnlRow{this, "pnlRow"};
    Found<Widget> _btnUpdate{this, "btnUpdate"};
    Found<Text> _txtTime{this, "txtTime"};
    Found<Widget> _pnlCellTmpl{this, "pnlCellTmpl"};
};

}  // namespace

VIEW_CLASS(sys_canzhang_pvp, SysCanZhangPvp, {.desc = "抢夺残篇", .wtype = VC::SYSTEM})

}  // namespace cloudstep
