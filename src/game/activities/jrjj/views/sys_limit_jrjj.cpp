// The festival retreats: one retreat at a time, free at first and then for an exchange item, a sure prize every
// tenth, four chests along the count of retreats, and the xiuwei that the retreats bring.
#include "engine/widgets/loading_bar.h"
#include "game/activities/activity/activity_ctrl.h"
#include "game/activities/jrjj/jrjj_ctrl.h"
#include "game/activities/jrjj/jrjj_rules.h"
#include "game/activities/jrjj/jrjj_windows.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/goods/goods_info.h"
#include "game/base/res_type.h"
#include "game/base/windows/activity_windows.h"
#include "game/base/windows/meridian_windows.h"
#include "game/common/chest_bar.h"
#include "game/common/help/help_windows.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/open/function_open_model.h"
#include "game/stores/open/open_ctrl.h"
#include "game/stores/role/role_model.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "ui/components/effect.h"
#include "ui/components/html_label.h"
#include "ui/press_lock.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr SystemId kLimitJrjjHelp{1071};
constexpr int kLimitJrjjGlow = 5163;
constexpr std::array<int, 2> kFigureEffects{5405, 5407};
// One line per chest, with its images in the order of JrjjChest: locked, claimable, claimed.
constexpr std::array<std::array<std::string_view, 3>, 4> kLimitJrjjChestLooks{{
    {"baoxiang_0010.png", "baoxiang_0012.png", "baoxiang_0011.png"},
    {"baoxiang_0007.png", "baoxiang_0009.png", "baoxiang_0008.png"},
    {"baoxiang_0004.png", "baoxiang_0006.png", "baoxiang_0005.png"},
    {"baoxiang_0001.png", "baoxiang_0003.png", "baoxiang_0002.png"},
}};
// Limits the number in the label alone: 250 retreats show as 200, while the bar and the chests use
// the real count.
constexpr std::int64_t kShownMost = 200;

// redraw() loads the rows and the end time, then sets the phase, the chests and the text lines
// from them. A retreat is only requested here; its result window opens when the reward event comes
// back, and the activity event redraws the rest.
class SysLimitJRJJ : public View<> {
    void initEventFunc() override {
        onClick("btnTip", [] { viewMgr().showUI(pop_game_tips, {.systemId = kLimitJrjjHelp}); });
        onClick("btnQingXiu", [this] {
            // The lock drops a second tap that follows too soon, which would otherwise send
            // another retreat request.
            if (_retreatLock.take())
                ctrl<ActivityCtrl>().reqOperate({.actId = kJrjj, .subId = retreatId(), .isQingXiu = true});
        });
        onClick("btnReward", [] { viewMgr().showUI(pop_limit_jrjj); });
        onClick("btnLog", [] { viewMgr().showUI(pop_limit_jrjj_reward); });
        onClick("btnChongXue", [] { rushAcupoints(); });
        onClick("btnAdd", [this] { exchange(); });
        for (int i = 1; i <= 4; ++i) onClick(fmt::format("btn_box{}", i), [this, i] { tapChest(i); });
        refreshOn(model<ActivityModel>().EVENT_ACT({ActKind::Limit, kJrjj}));
        // Bag and resource changes touch just the item count and the xiuwei, so the chests and the
        // phase are not redrawn for them.
        addModelEvent(model<BagModel>().EVENT_BAG_INFO_CHANGED, [this](const BagChange&) { drawLines(); });
        addModelEvent(model<RoleModel>().EVENT_RES_INFO_CHANGED, [this](const M_Role::SynResInfo&) { drawLines(); });
        addModelEvent(model<ActivityModel>().EVENT_GET_REWARD, [](const ActivityClaim& claim) {
            // Chest claims belong to the same activity, so the isQingXiu flag of the request tells
            // a retreat apart from them.
            if (claim.request.actId == kJrjj && claim.request.isQingXiu) viewMgr().showUI(pop_limit_jrjj_qingxiu);
        });
    }

    int retreatId() const { return _rows.retreat ? _rows.retreat->id : 0; }

    void redraw() override {
        const ActConfView conf = model<ActivityModel>().getActConfigById(kJrjj);
        _rows = readJrjjRows(conf);
        _end = conf.eTime;
        setViewState();
        drawChests();
        drawLines();
        // The looping effects are started at the first redraw only, since each further start would
        // lay another pair on top. Later redraws just show or hide their panel.
        if (!_figure) {
            _figure = true;
            for (const int effect : kFigureEffects)
                playEffect(effect, {.parent = &widget("pnlPersonEffect"), .loop = true});
        }
        widget("pnlPersonEffect").setVisible(_phase == 1);
    }

    void setViewState() {
        const std::int64_t now = serverTime().getTime();
        // Phase 1 is play and phase 2 the last day, when rewards can still be claimed. With an end
        // at 1000000, phase 2 begins at 913600. A missing end also gives phase 2.
        _phase = _end && now < *_end - kSecondsPerDay ? 1 : 2;
        widget("pnlState1").setVisible(_phase == 1);
        widget("pnlState3").setVisible(_phase == 2);
        widget("pnlPersonEffect").setVisible(_phase == 1);
        widget("imgPerson").setVisible(_phase == 2);
        widget("imgPerson").setGray(_phase == 2);
        text("txtTimeTitle").setString(_phase == 1 ? "活动结束时间" : "领奖结束时间");
        timerRepeats(
            1, "countdown", [this] { tick(); }, 0, true);
    }

    void tick() {
        if (!_end) {
            cancelTimer("countdown");
            text("txtTime").setString("00:00:00");
            return;
        }
        // Counts down to the end of play in phase 1 and to the end of the event in phase 2.
        const std::int64_t left = (_phase == 1 ? *_end - kSecondsPerDay : *_end) - serverTime().getTime();
        if (left > 0) return text("txtTime").setString(countdownText(left));
        text("txtTime").setString("00:00:00");
        // Switches to phase 2 and restarts the countdown toward the event's end. The same
        // comparison with the clock now yields phase 2, so this does not repeat.
        if (_phase == 1) return setViewState();
        cancelTimer("countdown");
    }

    void drawLines() {
        const ActivityState* state = model<ActivityModel>().getLimitDataById(kJrjj);
        const std::int64_t used = jrjjFreeUsed(state);
        const std::int64_t free = _rows.freeRetreats();
        const bool freeLeft = used < free;
        // The item can be bought only once the free retreats are used up, and only if the config
        // has an exchange row.
        widget("btnAdd").setVisible(!freeLeft && _rows.exchange);
        const GoodsId item = _rows.exchangeGoods();
        // With 3 free and 1 used the line shows 2; at 3 used it changes to the item's name, icon
        // and held count.
        child<HTMLLabel>("txtQingXiu")
            .setString(freeLeft ? fillText("免费次数:$1", free - used)
                                : fillText("$1：<img scale=0.35 path='$2'/> $3", getGoodsName(item),
                                           iconMgr::getGoodsIconPath(item), model<BagModel>().getGoodsCountById(item)));
        text("txtSure").setString(fillText("$1次后必出经脉SSR道具", jrjjUntilSure(jrjjRetreats(state))));
        child<HTMLLabel>("txtXiuwei")
            .setString(fillText("拥有：<img scale=0.5 path='$1'/>$2", iconMgr::getGoodsIconPath(ResType::XIUWEI),
                                model<RoleModel>().getResNum(ResType::XIUWEI)));
    }

    // Places the chests and adds up the filled length of the bar, stretch by stretch. Each stretch
    // starts where the previous chest's ended and covers the retreats between the two chests'
    // needs, so the chests must be handled in order.
    void drawChests() {
        const ActivityState* state = model<ActivityModel>().getLimitDataById(kJrjj);
        const std::int64_t retreats = jrjjRetreats(state);
        auto& bar = child<LoadingBar>("barInter");
        const float width = bar.getContentSize().width;
        float filled = 0;
        float previousEnd = 0;
        std::int64_t previousNeed = 0;
        for (int i = 1; i <= 4; ++i) {
            Widget& chest = widget(fmt::format("btn_box{}", i));
            const bool shown = i <= std::ssize(_rows.chests);
            chest.setVisible(shown);
            if (!shown) continue;
            const ActivityConfRow& row = *_rows.chests[static_cast<std::size_t>(i - 1)];
            const JrjjChest look = jrjjChestState(model<ActivityModel>().setSubData(kJrjj, row.id));
            // Stored for tapChest(), so that a tap acts on the state that is on screen.
            _chests[static_cast<std::size_t>(i - 1)] = look;
            const auto& images = kLimitJrjjChestLooks[static_cast<std::size_t>(i - 1)];
            image(chest, "imgBox")
                .loadTexture(
                    fmt::format("res/csbimages/common/treasure/{}", images[static_cast<std::size_t>(look) - 1]));
            const std::int64_t need = row.number("params");
            text(chest, "txtInterNum").setString(need);
            widget(chest, "imgDot").setVisible(look == JrjjChest::claimable);
            // Looked up by name, so a redraw neither adds a second glow nor leaves one on a
            // claimed chest.
            Node* glow = chest.getChildByName("glow");
            if (look == JrjjChest::claimable && !glow) {
                Effect& effect = playEffect(kLimitJrjjGlow, {.parent = &chest, .loop = true});
                effect.setName("glow");
            } else if (look != JrjjChest::claimable && glow) {
                glow->removeFromParent();
            }
            // The chests stand at the quarters of the bar; each one's stretch runs a third of the way into it.
            const float chestWidth = chest.getContentSize().width;
            // Puts the chest's right edge on its quarter: on a bar of 800 with chests 100 wide,
            // the first starts at 100 and the second at 300. The lower bound of 0 matters when a
            // chest is wider than a quarter.
            const float left = std::max(0.0F, width * static_cast<float>(i) / 4 - chestWidth);
            chest.setPositionX(left + chest.getAnchorPoint().x * chestWidth);
            // In the same numbers the stretches end at 135 and 335. Clamping keeps an end from
            // falling behind the previous one or past the bar, so no stretch has a negative
            // length.
            const float end = std::clamp(left + 0.35F * chest.getContentSize().width, previousEnd, width);
            // With the first stretch full and the second half full, 135 + 100 = 235 of 800 are
            // filled, about 29 percent.
            filled += (end - previousEnd) * static_cast<float>(chestStretchFill(retreats, previousNeed, need));
            previousEnd = end;
            previousNeed = need;
        }
        bar.setPercent(width > 0 ? filled / width * 100 : 0);
        text("lbl_inter").setString(std::min(retreats, kShownMost));
    }

    void tapChest(int i) {
        // Guards both the row and the stored state, as the config can hold fewer than four chests.
        if (i > std::ssize(_rows.chests)) return;
        const ActivityConfRow& row = *_rows.chests[static_cast<std::size_t>(i - 1)];
        switch (_chests[static_cast<std::size_t>(i - 1)]) {
            case JrjjChest::locked:
                viewMgr().showUI(pop_limit_jrjj_preview, {.goodsList = row.rewardColumns(4)});
                return;
            case JrjjChest::claimable:
                if (_claimLock.take()) ctrl<ActivityCtrl>().reqOperate({.actId = kJrjj, .subId = row.id});
                return;
            case JrjjChest::claimed: return viewMgr().showTip("已领取");
        }
    }

    void exchange() {
        if (!_rows.exchange) return;
        // Read at the tap and passed on as buyedTime, because the price list starts at the first
        // unit and not at the next one.
        const std::int64_t bought = jrjjBought(model<ActivityModel>().getLimitDataById(kJrjj));
        if (_rows.exchangeTimes() <= bought) return viewMgr().showTip("兑换次数达到上限");
        viewMgr().showUI(pop_buy_activity_good,
                         {.goodsId = _rows.exchangeGoods(),
                          .title = "兑 换",
                          .selfTimes = _rows.exchangeTimes(),
                          .priceList = jrjjPriceList(*_rows.exchange),
                          .buyedTime = bought,
                          .fromUI = "sys_limit_jrjj",
                          .cbk = ctrl<JrjjCtrl>().guard([subId = _rows.exchange->id](Amount count) {
                              ctrl<JrjjCtrl>().exchange(subId, count);
                          })});
    }

    static void rushAcupoints() {
        const SystemId system = systemOf("btnCZ7", "sys_disciple");
        // A closed function ends the tap here, before the meridian window is opened.
        if (!ctrl<OpenCtrl>().isFuncOpen(system)) return;
        viewMgr().showUI(sys_meridian_main, {.index = LineupPlace{1}});
    }

    JrjjRows _rows;
    std::optional<std::int64_t> _end;
    int _phase = 1;
    bool _figure = false;
    // Starts as zeros, which are no state of JrjjChest; drawChests() fills an entry before
    // tapChest() can get past its size check.
    std::array<JrjjChest, 4> _chests{};
    PressLock _retreatLock{*this, "retreatLock", 0.3};
    PressLock _claimLock{*this, "claimLock", 0.3};
};

}  // namespace

VIEW_CLASS(sys_limit_jrjj, SysLimitJRJJ, {.desc = "节日集锦", .wtype = VC::SYSTEM})

}  // namespace cloudstep
