// The train hole: a retreat climbs five floors, each rush paid in yuanbao and at the risk of a smaller share, and
// collecting pays the floor's xiuwei; beside it the comprehension track with its next reward.
#include "engine/widgets/loading_bar.h"
#include "game/activities/recharge/recharge_ctrl.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/res_type.h"
#include "game/base/windows/meridian_windows.h"
#include "game/base/windows/stars_windows.h"
#include "game/battle/battle_model.h"
#include "game/common/help/help_windows.h"
#include "game/common/item/item_cell.h"
#include "game/common/widgets/rolling_number.h"
#include "game/roster/meridian/meridian_model.h"
#include "game/roster/stars/stars_ctrl.h"
#include "game/roster/stars/stars_windows.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/number/number_model.h"
#include "game/stores/role/role_model.h"
#include "ui/badges.h"
#include "ui/components/armature.h"
#include "ui/components/effect.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

using namespace StarsConst;

constexpr int kStarsFloorButtonEffect = 5324;
constexpr int kStarsFloorFigureEffect = 5326;
constexpr SystemId kStarsFloorHelp{1051};
// A count-up steps by one every 0.02 s, but never takes longer than this.
constexpr double kLongestCount = 1.5;
// One face for the rush button on each of floors 1 to 4, found at floor - 1; the top floor has no
// rush and so no face.
constexpr std::array<std::string_view, 4> kFaces{
    "res/csbimages/starsfloor/xjzxl_0014.png", "res/csbimages/starsfloor/xjzxl_0011.png",
    "res/csbimages/starsfloor/xjzxl_0009.png", "res/csbimages/starsfloor/xjzxl_0006.png"};

Amount xiuwei() {
    return model<RoleModel>().getResNum(ResType::XIUWEI);
}

// The first amount in whichever list of the row the caller names. A missing row or an empty list
// gives 0.
Amount amountOfStarsFloor(const TrainHoleRewardRow* row, GoodsAmounts TrainHoleRewardRow::*list) {
    return row ? firstOf(row->*list).amount : 0;
}

// Up from `from` when the target is larger; at once otherwise, or when nothing was saved.
void countUp(Text& label, Amount to, std::optional<Amount> from) {
    if (!from || *from >= to) {
        label.setString(std::to_string(to));
        return;
    }
    // A gap of 30 takes 0.6 s; from 75 upwards the limit holds, so a gap of 1000 also takes 1.5 s.
    const double seconds = std::min(kLongestCount, 0.02 * static_cast<double>(to - *from));
    rollNumber(label, to, {.seconds = seconds, .from = *from, .pulse = false});
}

// Draws from the stored record plus three flags for what the record alone doesn't tell. Buttons
// send an action and then ask for a record; its arrival fires EVENT_STARS_INIT and redraws. A rush
// differs: its record comes quietly, and the redraw waits for RushResultShown from the result
// popup.
class SysStarsFloor : public View<> {
    void initWidget() override {
        image("imgDaojuHave").loadTexture(iconMgr::getGoodsSmallIconPath(kRetreatGoods));
        image("imgDoubleGoods").loadTexture(iconMgr::getGoodsSmallIconPath(ResType::XIUWEI));
        loopEffect(widget("node1"), "effect_1");
        loopEffect(widget("node2"), "effect_2");
        // Makes the present total the starting point, so that the first drawXiuwei doesn't count
        // up from a figure left by an earlier visit.
        model<StarsModel>().setSaveData2(xiuwei());
    }

    void initEventFunc() override {
        StarsCtrl& stars = ctrl<StarsCtrl>();
        // The action goes out before the request for the record, so that the record can show its
        // result. The collect button keeps the same order.
        onClick("btnStart", [&stars] {
            stars.biGuan();
            stars.getTrainHoleInfo(StarsCtrl::Mode::one);
        });
        onClick("btnEnd", [this, &stars] {
            stars.shouGuan(guard([this] { collected(); }));
            stars.getTrainHoleInfo(StarsCtrl::Mode::one);
        });
        onClick("btnMid", [this] { rush(); });
        onClick("btnOut", [this] { leaveTop(); });
        // Leaves the panel of a failed rush. Were the flag to stay up, drawRetreat would go on
        // showing the loss instead of the start button.
        onClick("btnOutEnd", [this] {
            drawXiuwei();
            ctrl<StarsCtrl>().getTrainHoleInfo(StarsCtrl::Mode::one);
            _rushFailed = false;
        });
        for (const char* name : {"btnToElse", "btnStartEnd"}) {
            onClick(name, [] { viewMgr().showUI(sys_meridian_main); });
        }
        onClick("btnHelp", [] { viewMgr().showUI(pop_game_tips, {.systemId = kStarsFloorHelp}); });
        onClick("pnlGoods", [this] { claim(); });

        StarsModel& stars2 = model<StarsModel>();
        addModelEvent(stars2.EVENT_STARS_INIT, [this] {
            drawTrack();
            drawRetreat();
            drawXiuwei();
        });
        // Comes when the result popup goes, also after a retreat has begun, which counts as ok.
        // The flag is set first because both the effect and drawRetreat read it.
        onUpdate<RushResultShown>([this](const RushResultShown& result) {
            _rushFailed = !result.ok;
            playFigureEffect();
            drawTrack();
            drawRetreat();
        });
        MeridianModel& meridians = model<MeridianModel>();
        addModelEvent(meridians.EVENT_UPDATE_MERIDIAN, [this] { drawXiuwei(); });
        addModelEvent(meridians.EVENT_CHONGXUE_SUC, [this] { drawXiuwei(); });
    }

    void onEnter() override {
        drawXiuwei();
        drawTrack();
        drawRetreat();
        drawFigure();
    }

    // The negative order puts the looping effect behind the holder's other children.
    static void loopEffect(Widget& holder, std::string_view track) {
        Effect& effect = holder.add<Effect>(kStarsFloorButtonEffect, false);
        effect.setScale(0.4F);
        effect.setLocalZOrder(-1);
        effect.setPosition(holder.getContentSize().at(anchor::center));
        effect.play(track, true);
    }

    // Until a first record has arrived a default one stands in, so the drawing code needs no check
    // for its absence.
    TrainHoleRecord record() const { return model<StarsModel>().getStarsData().value_or(TrainHoleRecord{}); }

    // Counts the total up from the last one drawn. With 500 saved and 620 now, the gap of 120 is
    // run through in 1.5 s; a call with no gain sets the text at once.
    void drawXiuwei() {
        image("imgXiuWei").loadTexture(iconMgr::getGoodsSmallIconPath(ResType::XIUWEI));
        StarsModel& stars = model<StarsModel>();
        // Read before the next line replaces it, or there would be no gap left to count.
        const std::optional<Amount> from = stars.getSaveData2();
        stars.setSaveData2(xiuwei());
        countUp(text("lblXiuWeiNumber"), xiuwei(), from);
    }

    // The next comprehension reward, claimable once the points reach it.
    void drawTrack() {
        const TrainHoleRecord held = record();
        const int count = StarsModel::taskCount();
        // Fewer than none claimed or gathered counts as none, so that the track never keeps an earlier reward.
        const auto claimed = static_cast<int>(std::clamp<std::int64_t>(held.wxAwardId, 0, count));
        const Amount points = std::max<Amount>(held.wxValue, 0);
        // Hidden once every reward is claimed. The index below then stays on the last row: with 10
        // rewards, 3 claimed gives 4, and 10 claimed gives 10.
        widget("pnlRewards").setVisible(claimed < count);
        const int index = std::min(claimed + 1, count);
        const TrainHoleTaskRow* row = StarsModel::getTrainholeConfByIndex(index);
        if (!row) return;
        text("txtRate").setString(fmt::format("{}/{}", points, row->needWX));
        // Whole percent, capped at 100: 45 points of 60 give 75, and 90 of 60 give 100. A need of
        // 0 counts as full and avoids the division.
        const Amount percent = row->needWX > 0 ? std::min<Amount>(points * 100 / row->needWX, 100) : 100;
        child<LoadingBar>("loadBar").setPercent(static_cast<float>(percent));
        Widget& goods = widget("pnlGoods");
        const GoodsAmount reward = firstOf(row->reward);
        // Each redraw adds a new cell, so the old one has to go first.
        goods.removeAllChildren();
        // The cell is given an amount of 1; the real amount travels in _claim to the popup.
        ItemCell& cell = goods.add<ItemCell>(ItemCellData{.goodsId = reward.goodsId, .amount = 1});
        cell.setPosition(goods.getContentSize().at(anchor::center));
        const bool ready = row->needWX <= points;
        _claim = ready ? std::optional<StarsRewardArgs>({reward.goodsId, reward.amount, index}) : std::nullopt;
        // Just one of the two takes touches: the panel when there is something to claim, otherwise
        // the cell.
        goods.setTouchEnabled(ready);
        cell.setTouchEnabled(!ready);
        showRedDian(goods, ready);
    }

    void claim() {
        // Empty while the points fall short, so a click then opens nothing.
        if (_claim) viewMgr().showUI(pop_stars_reward, *_claim);
    }

    // Picks the panel by stage: 0 or less is idle, 1 to 4 a floor, 5 or more the top. The buttons
    // work from this copy of the record, so they act on the stage that was drawn even if a quiet
    // record has since reached the model.
    void drawRetreat() {
        _held = record();
        image("imgXiuWei").loadTexture(iconMgr::getGoodsSmallIconPath(ResType::XIUWEI));
        // Cleared up front because only the idle panel shows it again.
        widget("imageDaojuUse").setVisible(false);
        const NumberModel& numbers = model<NumberModel>();
        text("txtNum").setString(
            fmt::format("{}/{}", numbers.getCurCountByType(kRetreatTries), numbers.getMaxCountByType(kRetreatTries)));
        const int floor = static_cast<int>(_held.stage);
        if (floor <= 0) {
            drawIdle();
        } else if (floor >= kTopFloor) {
            drawTop();
        } else {
            drawFloor(floor);
        }
        // Follows btnMid, so it has to come after the panel has settled whether that button is
        // visible.
        widget("pnlRush").setVisible(widget("btnMid").isVisible());
    }

    // Hiding comes second, so a name in both lists ends up hidden.
    void show(std::initializer_list<const char*> shown, std::initializer_list<const char*> hidden) {
        for (const char* name : shown) widget(name).setVisible(true);
        for (const char* name : hidden) widget(name).setVisible(false);
    }

    // Stage 0 has three readings: the top just reached, a rush just failed, or no retreat at all.
    // The flags tell them apart, and a failure outranks the top.
    void drawIdle() {
        show({}, {"btnEnd", "btnMid", "btnOut"});
        const Amount tries = model<NumberModel>().getCurCountByType(kRetreatTries);
        if (!_rushFailed && _topReached) return drawTop();
        if (_rushFailed) {
            show({"imgBiGuanReward", "btnOutEnd"}, {"btnStart", "btnToElse", "btnStartEnd", "imageNum"});
            // The share that rush() stored beforehand, as the record is at stage 0 by now and no
            // longer names the floor. It counts up only if it exceeds the amount held before the
            // rush; a smaller share appears at once.
            if (const auto lost = model<StarsModel>().getFailReward()) {
                countUp(text("lblBiGuanGet"), *lost, model<StarsModel>().getSaveData());
            }
            return;
        }
        const Amount goods = model<BagModel>().getGoodsCountById(kRetreatGoods);
        widget("imageNum").setVisible(tries > 0);
        text("lblDaojuHave").setString(std::to_string(goods));
        // The goods stand in once the tries are used up: 0 tries and 2 goods show this hint and
        // still allow a start, while 0 and 0 leave only btnStartEnd.
        widget("imageDaojuUse").setVisible(tries <= 0 && goods > 0);
        const bool canStart = tries + goods > 0;
        show({}, {"btnOutEnd", "imgBiGuanReward"});
        widget("btnStart").setVisible(canStart);
        widget("btnToElse").setVisible(canStart);
        widget("btnStartEnd").setVisible(!canStart);
    }

    // Expects a floor from 1 to 4, which drawRetreat ensures: both the face at floor - 1 and the
    // row at floor + 1 depend on it.
    void drawFloor(int floor) {
        show({"imgBiGuanReward", "btnToElse"}, {"btnStart", "btnStartEnd", "imageNum", "btnOut"});
        image("imgGoldIngot").loadTexture(iconMgr::getGoodsSmallIconPath(ResType::YUANBAO));
        const TrainHoleRewardRow* here = StarsModel::getTrainRewardConfByIndex(floor);
        const TrainHoleRewardRow* next = StarsModel::getTrainRewardConfByIndex(floor + 1);
        // Floor 1 has no floor below to count from, and the model may still hold an amount from an
        // earlier retreat.
        const std::optional<Amount> from = floor > 1 ? model<StarsModel>().getSaveData() : std::nullopt;
        if (_rushFailed) {
            show({"btnOutEnd"}, {"btnEnd", "btnMid"});
            // After a failure the amount is the lose share of the floor aimed at, not of the one
            // the player stood on.
            countUp(text("lblBiGuanGet"), amountOfStarsFloor(next, &TrainHoleRewardRow::loseReward), from);
            return;
        }
        show({"btnEnd", "btnMid"}, {"btnOutEnd"});
        const std::string_view face = kFaces[static_cast<std::size_t>(floor - 1)];
        Image& natural = image("imageTest");
        // Loaded here as well so that the button can take its size from this image; the faces may
        // differ in size.
        natural.loadTexture(face);
        Button& rush = button("btnMid");
        rush.loadTextureNormal(face);
        rush.setContentSize(natural.getContentSize());
        // Set at three quarters of the face's width: 200 wide gives 150.
        widget("imagePercent").setPositionX(natural.getContentSize().width * 0.75F);
        countUp(text("lblBiGuanGet"), amountOfStarsFloor(here, &TrainHoleRewardRow::successReward), from);
        // The price belongs to the floor aimed at: on floor 2 it is read from row 3.
        text("lblGoldIngotNumber")
            .setString(std::to_string(amountOfStarsFloor(next, &TrainHoleRewardRow::needResource)));
    }

    // Takes the top row by its constant and not by the record, since drawIdle also comes here with
    // the stage at 0.
    void drawTop() {
        show({"imgBiGuanReward", "btnOut", "btnToElse"}, {"btnStart", "btnStartEnd", "imageNum", "btnEnd", "btnMid"});
        countUp(
            text("lblBiGuanGet"),
            amountOfStarsFloor(StarsModel::getTrainRewardConfByIndex(kTopFloor), &TrainHoleRewardRow::successReward),
            model<StarsModel>().getSaveData());
    }

    // A rush is paid in yuanbao: short of them, the recharge prompt stands in for it.
    void rush() {
        // Reads the drawn stage; with no retreat under way, or at the top, there is nothing to
        // rush to.
        const int floor = static_cast<int>(_held.stage);
        if (floor < 1 || floor >= kTopFloor) return;
        const TrainHoleRewardRow* here = StarsModel::getTrainRewardConfByIndex(floor);
        const TrainHoleRewardRow* next = StarsModel::getTrainRewardConfByIndex(floor + 1);
        const Amount cost = amountOfStarsFloor(next, &TrainHoleRewardRow::needResource);
        // A cost of 0 skips the prompt. When it does appear, nothing has been sent or stored yet.
        if (cost > 0 && ctrl<RechargeCtrl>().isShowChargeTip(cost, std::string(getUiName()))) return;
        StarsModel& stars = model<StarsModel>();
        StarsCtrl& traffic = ctrl<StarsCtrl>();
        // Kept in the model for drawIdle, which shows it if the rush fails and the record falls
        // back to stage 0.
        stars.setFailReward(amountOfStarsFloor(next, &TrainHoleRewardRow::loseReward));
        // Only a rush from floor 4 passes its floor, which is what lets the controller run the
        // callback on success. From floors 1 to 3 the callback goes along but isn't run.
        traffic.chongGuan(floor == kTopFloor - 1 ? std::optional<int>(floor) : std::nullopt,
                          guard([this] { _topReached = true; }));
        // The amount of the floor being left, from which the next panel counts up.
        stars.setSaveData(amountOfStarsFloor(here, &TrainHoleRewardRow::successReward));
        // Quiet, so the panel doesn't change behind the popup and give the result away; the
        // popup's closing brings the redraw.
        traffic.getTrainHoleInfo();
    }

    // Once collected, the top floor is behind the player: its panel would offer a second collect of nothing.
    void collected() {
        drawXiuwei();
        // Set before playFigureEffect, which reads the flag and lowers it again.
        _collected = true;
        _topReached = false;
        playFigureEffect();
    }

    // At stage 5 or above leaving means collecting, and collected() lowers the flag on the reply.
    // Below that the top panel was up on the strength of _topReached alone, so dropping the flag
    // is enough. Both ways end with a new record.
    void leaveTop() {
        StarsCtrl& stars = ctrl<StarsCtrl>();
        if (_held.stage >= kTopFloor) {
            stars.shouGuan(guard([this] { collected(); }));
        } else {
            _topReached = false;
        }
        stars.getTrainHoleInfo(StarsCtrl::Mode::one);
    }

    void drawFigure() {
        Widget& person = widget("pnlPerson");
        // Looked up by name so that a second entry reuses the figure rather than adding another on
        // top.
        auto* figure = dynamic_cast<Armature*>(person.getChildByName("armature"));
        if (!figure) {
            const auto leaders = commonConfig<std::vector<GoodsId>>("leadingIds", {});
            // Turns sex into a list position: 1 gives 0 and 2 gives 1, while 0 is raised to 1 and
            // also gives 0. Past the end of the list the leader is a default id.
            const auto sex = static_cast<std::size_t>(std::max(model<RoleModel>().getSex(), 1) - 1);
            const GoodsId leader = sex < leaders.size() ? leaders[sex] : GoodsId();
            const auto unit = BattleModel::getArmatureIdByConfId(static_cast<int>(leader.value()));
            // A leader without a unit still gets a figure, the default one.
            figure = &person.add<Armature>(unit ? unit->model : Armature::kDefaultId);
            figure->setName("armature");
            figure->setScale(1.2F);
            figure->setLocalZOrder(0);
            const Size size = person.getContentSize();
            figure->setPosition({size.width / 2, size.height * 0.1F});
        }
        figure->play("by_the_work", true);
    }

    // A collect comes first, then success, then failure. The collect flag is used up here, so its
    // track plays once and later results choose by _rushFailed again.
    void playFigureEffect() {
        Widget& person = widget("pnlPerson");
        std::string_view track = "effect_2";
        if (_collected) {
            track = "effect_3";
            _collected = false;
        } else if (!_rushFailed) {
            track = "effect_1";
        }
        Effect& effect = person.add<Effect>(kStarsFloorFigureEffect, true);
        effect.setPosition({person.getContentSize().width / 2, 0});
        effect.play(track);
    }

    // The record as last drawn, on which rush() and leaveTop() act.
    TrainHoleRecord _held;
    std::optional<StarsRewardArgs> _claim;
    // Set by the result popup's message; lowered by btnOutEnd or by the next result that is ok.
    bool _rushFailed = false;
    bool _collected = false;
    // Raised by a successful rush from floor 4 and lowered by a collect or by leaveTop(), it keeps
    // the top panel up while the record stands at 0.
    bool _topReached = false;
};

}  // namespace

VIEW_CLASS(sys_stars_floor, SysStarsFloor, {.desc = "摘星楼", .wtype = VC::SYSTEM})

}  // namespace cloudstep
