// The mercenary hall: its six buildings with the disciple stationed in each, their fatigue and the day's gauge, the
// list of their manor skills, and the ways to clear all fatigue, to the catalogue and to the hall tasks.
#include <fmt/format.h>

#include <algorithm>

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "game/base/disciple/disciple_pictures.h"
#include "game/base/guide.h"
#include "game/base/windows/reward_windows.h"
#include "game/common/help/help_windows.h"
#include "game/common/item/item_cell.h"
#include "game/homeland/juxian/juxian_ctrl.h"
#include "game/homeland/juxian/juxian_windows.h"
#include "game/homeland/juxian/views/manor_skill.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/open/function_open_model.h"
#include "game/stores/open/open_ctrl.h"
#include "game/stores/open/open_model.h"
#include "runtime/variable.h"
#include "ui/components/list_of.h"
#include "ui/press_lock.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Only the presence of this user variable counts; the value stored under it is not read here.
constexpr std::string_view kFirstVisit = "juxianGuildDisciple";
constexpr float kHalfBodyScale = 0.6F;

// Places count from 0 and the building widgets from 1, so place 0 asks for the system of
// btnJuXian1. Greying and tapping both go through here and so judge a building by the same system.
SystemId systemOfPlace(size_t place) {
    return systemOf(fmt::format("btnJuXian{}", place + 1), JuXianConst::kHallWindow);
}

// Two numbers run through this class and must not be mixed. A place is the position of a building
// on the screen and picks its widget; SPECIALITY[place] is the speciality there, which picks the
// pictures and is what the model, the controller and the other windows take.
class SysJuxianMain : public View<JuXianMainArgs> {
    void initWidget() override {
        ctrl<JuXiaCtrl>().getMercenaryData();
        widget("btnDispatch").setVisible(false);
        _rows.create(*this, {.parent = &widget("pnlList"), .cell = &widget("pnlRow"), .interval = 8},
                     [](TableViewCell& row, const int& speciality, int) { fillRow(row, speciality); });
        // The goods window appears once for a user. The variable is written before the window
        // opens, so the next visit finds it set and skips this block.
        if (variables().getUserVar(kFirstVisit).isNull()) {
            variables().setUserVar(kFirstVisit, 1);
            viewMgr().showUI(pop_tips_goods_list, {.goodsList = {{.goodsId = GoodsId(340013), .amount = 1},
                                                                 {.goodsId = GoodsId(340002), .amount = 1}}});
        }
        if (args().jump == "task") viewMgr().showUI(pop_juxian_task);
    }

    void initEventFunc() override {
        JuXianModel& hall = model<JuXianModel>();
        // The opening event belongs here as well as the hall's own events, because greyButtons()
        // depends on which systems are open.
        refreshOn(hall.EVENT_UPDATA, hall.EVENT_UPDATA_DISPATCH, hall.EVENT_UPDATA_JUXIAN_SKILL,
                  model<OpenModel>().EVENT_SYSTEM_OPEN);
        for (size_t place = 0; place < JuXianConst::SPECIALITY.size(); ++place) {
            Widget& building = widget(fmt::format("btnJuXian{}", place + 1));
            // A plain click would not give the press effect. The picture shrinks to 0.9 when the
            // touch begins and returns to 1 on release, and the tap itself is handled only on an
            // ended touch. The place is captured by value, since the loop variable is gone by
            // then.
            building.onTouch(guard([this, place](const TouchEvent& touch) {
                Widget& pressed = widget(fmt::format("btnJuXian{}", place + 1)).get("imgBuilding");
                if (touch.began()) pressed.setScale(0.9F);
                if (touch.released()) pressed.setScale(1);
                if (touch.ended()) tapBuilding(place);
            }));
        }
        onClick("btnElimanate", [this] { clearAll(); });
        onClick("btnSkill", [] { viewMgr().showUI(pop_juxian_illustarted); });
        onClick("btnTask", [] { viewMgr().showUI(pop_juxian_task); });
        onClick("btnTip", [] { viewMgr().showUI(pop_game_tips, {.systemId = SystemId{1054}}); });
    }

    void redraw() override {
        // drawBuilding() adds to this count, so it must be reset before the loop. Without that,
        // two tired buildings would be counted as four after a second redraw, and clearAll() would
        // ask about the wrong number.
        _tired = 0;
        for (size_t place = 0; place < JuXianConst::SPECIALITY.size(); ++place) drawBuilding(place);
        // The rows take the specialities in the order of the buildings, so the third row belongs
        // to the third building.
        _rows.set(std::vector<int>(JuXianConst::SPECIALITY.begin(), JuXianConst::SPECIALITY.end()), true);
        greyButtons();
    }

    void drawBuilding(size_t place) {
        const int speciality = JuXianConst::SPECIALITY[place];
        const auto index = static_cast<size_t>(speciality);
        Widget& building = widget(fmt::format("btnJuXian{}", place + 1));
        building.get<Image>("imgBuilding").loadTexture(std::string(JuXianConst::BTNNORMAL[index]));
        building.get<Image>("imgName").loadTexture(std::string(JuXianConst::ImageBg[index]));
        const JuXianModel& hall = model<JuXianModel>();
        const JuXianBuilding* record = hall.getDispatchData(speciality);
        // A missing record and a record without a disciple both end as an empty id, which tests
        // false and hides the figure.
        const ItemId copy = record ? record->discItemId.orElse(ItemId{}) : ItemId{};
        auto& figure = building.get<Image>("imgRole");
        figure.setVisible(static_cast<bool>(copy));
        if (copy) {
            figure.loadTexture(
                getIconById(model<BagModel>().getDiscipleGoodsIdByItemId(copy), MODEL_ICON_TYPE::HALFBODY));
            figure.setScale(kHalfBodyScale);
        }
        // A flag of 0 means tired. tapBuilding() makes the same test, so the mark and the reaction
        // to a tap agree.
        const bool tired = hall.getFlag(speciality) == 0;
        if (tired) ++_tired;
        building.get("imgTired").setVisible(tired);
        // The gauge fills as the fatigue day runs out, and is full while tired.
        const double left = tired ? 0 : std::clamp(hall.getFlagPercent(), 0.0, 100.0);
        // The fill's height is a share of its background's. With a background 200 high and 25
        // percent left, the fill is 200 * 75 / 100 = 150; a tired building has 0 left and gets the
        // full 200. The percentage is asked for without a speciality, so the buildings that are
        // not tired stand at one level.
        Widget& gauge = building.get("imgGaugeBg");
        Widget& fill = building.get("imgGauge");
        const float full = gauge.getContentSize().height;
        fill.setHeight(static_cast<float>(full * (100 - left) / 100));
    }

    static void fillRow(TableViewCell& row, int speciality) {
        row.image("imgName").loadTexture(std::string(JuXianConst::ImageBg[static_cast<size_t>(speciality)]));
        const JuXianModel& hall = model<JuXianModel>();
        const JuXianBuilding* record = hall.getDispatchData(speciality);
        const ItemId copy = record ? record->discItemId.orElse(ItemId{}) : ItemId{};
        auto& cell = row.get<ItemCell>("cellDisciple");
        cell.setVisible(static_cast<bool>(copy));
        row.get("txtSkillLabel").setVisible(static_cast<bool>(copy));
        row.get("txtEmpty").setVisible(!copy);
        // Stays null for an empty building. showManorSkill() is called either way, so the skill
        // part of the row is handled for the empty case too.
        const MercenarySkillRow* skill = nullptr;
        if (copy) {
            const GoodsId disciple = model<BagModel>().getDiscipleGoodsIdByItemId(copy);
            cell.showGoods(disciple);
            // The skill is looked up with both the disciple's own copy and its goods id, so the
            // goods id has to be fetched first.
            skill = JuXianModel::getSkillConf(hall.getDiscipleMonrSkill(copy, disciple));
        }
        showManorSkill(row, skill, true, true);
    }

    void greyButtons() {
        for (size_t place = 0; place < JuXianConst::SPECIALITY.size(); ++place) {
            // This sets only the look of the building's picture; tapBuilding() makes its own check
            // with isFuncOpen() before it opens a window.
            const bool open = model<OpenModel>().systemIsOpen(systemOfPlace(place));
            widget(fmt::format("btnJuXian{}", place + 1)).get("imgBuilding").setGray(!open, true);
        }
    }

    // The order of the checks decides what a tap does. Fatigue comes first, so a tired building
    // offers to clear it whatever its opening state. Then the system must be open. Last, a
    // stationed disciple leads to the dispatch window and an empty building to the choice of a
    // disciple.
    void tapBuilding(size_t place) {
        if (!_tapLock.take()) return;
        const int speciality = JuXianConst::SPECIALITY[place];
        if (model<JuXianModel>().getFlag(speciality) == 0) {
            // The last argument is the number of buildings to be cleared, 1 here and _tired in
            // clearAll(); the speciality names the one building.
            ctrl<JuXiaCtrl>().askClearTired(
                "您是否要花费<img scale=0.5 path='$1'/> <font color=$2 >$3 </font>清除$4的疲劳度吗？", speciality, 1);
            return;
        }
        if (!ctrl<OpenCtrl>().isFuncOpen(systemOfPlace(place))) return;
        const JuXianBuilding* record = model<JuXianModel>().getDispatchData(speciality);
        if (record && record->discItemId.orElse(ItemId{})) {
            // A running guide is ended only on the way to the dispatch window; the branch for an
            // empty building leaves it running.
            if (guide().getIsInGuide()) guide().endGuide();
            viewMgr().showUI(pop_juxian_dispatch, {.speciality = speciality});
        } else {
            viewMgr().showUI(pop_juxian_disciple, {.speciality = speciality});
        }
    }

    void clearAll() {
        if (!_tapLock.take()) return;
        // The count dates from the last redraw. With 0 the player gets a tip and no question about
        // paying.
        if (_tired == 0) {
            viewMgr().showTip("当前无需要清除疲劳的建筑");
            return;
        }
        // No speciality is passed, which stands for all buildings, and the count of tired ones
        // goes along in its place.
        ctrl<JuXiaCtrl>().askClearTired(
            "您是否要花费<img scale=0.5 path='$1'/> <font color=$2 >$3 </font>清除所有建筑的疲劳度吗？", std::nullopt,
            _tired);
    }

    // Tired buildings found by the last redraw, between 0 and the size of SPECIALITY.
    int _tired = 0;
    ListOf<int> _rows;
    PressLock _tapLock{*this, "tapLock", 0};
};

}  // namespace

VIEW_CLASS(sys_juxian_main, SysJuxianMain, {.desc = "聚仙阁", .wtype = VC::SYSTEM, .wneed = VC::TOP})

}  // namespace cloudstep
