// The farmland of the homeland shown, the player's own or a friend's: nine plots with their plants and countdowns,
// one action circle a plot, the friends' sidebar and today's tries, the god farm and the one-key harvest.
#include <cmath>

#include "engine/widgets/loading_bar.h"
#include "game/base/goods/bag_config.h"
#include "game/base/quality.h"
#include "game/base/windows/dialog_windows.h"
#include "game/base/windows/juxian_windows.h"
#include "game/common/help/help_windows.h"
#include "game/common/item/head_cell.h"
#include "game/homeland/farmland/farmland_ctrl.h"
#include "game/homeland/farmland/farmland_windows.h"
#include "game/homeland/xuanjing/xuanjing_ctrl.h"
#include "game/homeland/xuanjing/xuanjing_windows.h"
#include "game/stores/number/number_model.h"
#include "game/stores/open/function_open_model.h"
#include "game/stores/open/open_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/log.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "ui/audio.h"
#include "ui/components/effect.h"
#include "ui/components/html_label.h"
#include "ui/icon_mgr.h"
#include "ui/lookup.h"
#include "ui/press_lock.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

using FarmLandConst::kFarms;
using FarmLandConst::kGodFarm;
using FarmLandConst::STAGE;

constexpr std::string_view kDir = "res/csbimages/farmland/";
constexpr int kPlantGlowEffect = 5126;
constexpr int kActionEffect = 5101;
constexpr int kXuanjingFarmlandCloudEffect = 5219;
constexpr int kHarvestSound = 6009;
constexpr int kHelpSound = 6047;
constexpr size_t kXuanjingFarmlandMostHeads = 5;
constexpr float kXuanjingFarmlandHeadSize = 110;
constexpr float kXuanjingFarmlandHeadGap = 30;
constexpr float kSidebarDrop = 200;
// The sidebar's handle waits at the right edge at this share of the field's height, below the plots, which stand at
// shares of it too, and above the god farm's button.
constexpr float kHandleHeightShare = 0.28F;

// Where each plot lies on a frame of 720 × 1280.
constexpr std::array<Vec2, 9> kPlotPoints{
    {{353, 753}, {488, 705}, {623, 652}, {321, 632}, {460, 571}, {585, 504}, {151, 551}, {292, 494}, {174, 886}}};

// The name "xjlingtian_0025" becomes "res/csbimages/farmland/xjlingtian_0025.png".
std::string farmImage(std::string_view name) {
    return fmt::format("{}{}.png", kDir, name);
}

// Chooses the animation played as care is given. It tells the same event numbers apart as
// careIcon(), so a new kind of care needs a case in both; other numbers share the default.
std::string_view careAction(std::int64_t event) {
    switch (event) {
        case 1: return "effect_2";
        case 3: return "effect_3";
        default: return "effect_1";
    }
}

std::string_view careIcon(std::int64_t event) {
    switch (event) {
        case 1: return "xjlingtian_0005";
        case 3: return "xjlingtian_0004";
        default: return "xjlingtian_0013";
    }
}

// How a plot's circle looks, as circleLook() decides and drawCircle() draws. It holds nothing
// about the deed behind the circle: clickCircle() works that out anew at the tap.
struct CircleLook {
    std::string icon;
    bool ripe = false;
    bool pulses = false;
    // How far above its plot's point: over the plant of a planted plot, low over a bare one, where it would
    // otherwise cover the name and countdown of the plot behind.
    float rise = 60;
};

// The model's events lead to rebuild(), which draws land, plant and circle of the nine plots from
// the model's present data, while tick() keeps the countdowns between rebuilds and asks for one
// when a plant changes. Taps on circles go through clickCircle() and, for harvest and care,
// withEffect(), which holds the request back until the animation ends. _unsent counts own harvests
// in that interval, and the model counts the replies still expected.
class SysFramLand : public View<FarmlandArgs> {
    void initWidget() override {
        const bool away = visiting();
        // The friends' events are asked for on the player's own farmland alone, as
        // drawEventHeads() leaves its row empty during a visit.
        if (!away) ctrl<XuanJingCtrl>().reqFriendEvents();
        ctrl<FarmLandCtr>().helpFarmFriendList();
        refreshShown();
        Widget& sidebar = widget("nodeFriend");
        // The drop comes before placeSidebarHandle(), which sets the handle by its place in the
        // world; moved afterwards, the handle would sink by 200 along with its parent.
        sidebar.setPositionY(sidebar.getPositionY() - kSidebarDrop);
        _sidebar = &createUnitView(unit_xuanjing_friend, sidebar);
        placeSidebarHandle();
        setTopAndButtons();
        startScarecrow();
        placePlots();
        timerRepeats(1, "countdown", [this] { tick(false); });
        readTries();
        if (args().isPlayEffect) playEffect(kXuanjingFarmlandCloudEffect, {.parent = &getUiNode()});
        createUnitView(unit_juxian_dispatch, widget("nodeDispatch"), {.speciality = 1});
        // Harvests that a closing screen will never send leave the run, which shows what it gained so far.
        FarmLandCtr& farmland = ctrl<FarmLandCtr>();
        // Of a run of three with one harvest sent, two are still unsent at closing. They are taken
        // off the run, and the reply to the third then completes it. The count is zeroed as it is
        // read, so nothing is dropped twice.
        addCloseHook(farmland.guard([this, &farmland] {
            if (_unsent > 0) farmland.dropUnsentHarvests(std::exchange(_unsent, 0));
        }));
        addCloseHook([] { model<XuanJingModel>().setUpDataXuan(); });
    }

    void initEventFunc() override {
        FarmLandModel& farmland = model<FarmLandModel>();
        XuanJingModel& homeland = model<XuanJingModel>();
        addModelEvent(farmland.EVENT_PLANT_SUCCESS, [this] { rebuild(); });
        addModelEvent(farmland.EVENT_LAND_OPEN, [this] { rebuild(); });
        addModelEvent(homeland.EVENT_XAUN_UPDATA, [this] { rebuild(); });
        // Another homeland is about to be shown, or an invitation leads to the farmland there: this one goes.
        addModelEvent(model<XuanJingModel>().EVENT_VISIT_COMING, [this] { close(); });
        addModelEvent(model<XuanJingModel>().EVENT_INVITATION_ACCEPTED, [this](HomelandKind kind) {
            // An invitation of the direct kind leaves the screen where it is.
            if (kind != HomelandKind::direct) close();
        });
        refreshOn(homeland.EVENT_FRIEND_EVENT_UPDATA);
        addModelEvent(model<NumberModel>().EVENT_CHANGE_NUMBER, [this](const auto&) { readTries(); });
        // The god-farm hint sends the player to the friends along the side.
        onUpdate<FriendSidebarShow>([this] { _sidebar->updateData(FriendSidebarShow{}); });
        onClick("btnTip", [] { viewMgr().showUI(pop_game_tips, {.systemId = SystemId{1011}}); });
        onClick("btnOneKey", [this] { oneKeyHarvest(); });
        onClick("btnGoPlant", [this] { pressGodFarmButton(); });
    }

    // The friends' farmland events. The plots are not drawn here: they stay hidden until the first homeland data
    // comes, and then each change rebuilds them at once (rebuild()).
    void redraw() override { drawEventHeads(); }

    static bool visiting() { return model<XuanJingModel>().getXjFriendTag(); }

    // Empty on the player's own farmland, even if data of a friend is still held, so callers may
    // compare it with the role where the player's seed lies.
    static std::optional<RoleId> friendShown() {
        const auto& shown = model<XuanJingModel>().getFriendData();
        if (!visiting() || !shown) return std::nullopt;
        return *shown->roleId;
    }

    // Asks again for the homeland that is already shown: the friend's record during a visit, the
    // player's own otherwise, also when the visit has no friend data to ask with.
    static void refreshShown() {
        const XuanJingModel& homeland = model<XuanJingModel>();
        if (visiting() && homeland.getFriendData()) {
            ctrl<XuanJingCtrl>().reqFriendHomeland(*homeland.getFriendData(), HomelandKind::noFarmland);
        } else {
            ctrl<XuanJingCtrl>().reqOpenSysData();
        }
    }

    // The gate is found by the same name that placePlots() gives the land button, so renaming one
    // means renaming the other.
    static SystemId gateOf(int idx) { return systemOf(fmt::format("btnItem{}", idx), sys_xuanjing_farmland.name); }
    static bool gateOpen(int idx) { return model<OpenModel>().systemIsOpen(gateOf(idx)); }

    void placeSidebarHandle() {
        Node& handle = *seekChild(*_sidebar, "btnHaoYou");
        const Rect field = widget("pnlEffect").getWorldBox();
        // With a field from height 100 that is 1000 high, the handle waits at 380. The point is in
        // world coordinates and is converted below, because a position is relative to the parent.
        const Vec2 at{handle.getWorldPosition().x, field.minY() + kHandleHeightShare * field.height};
        handle.setPosition(handle.getParent()->convertToNodeSpace(at));
    }

    // The land buttons and plot panels, made once at their points; hidden until the first homeland data comes.
    void placePlots() {
        Widget& field = widget("pnlEffect");
        const Size frame = field.getContentSize();
        Widget& plots = widget("pnlPlots");
        for (int idx = 1; idx <= kGodFarm; ++idx) {
            const Vec2 design = kPlotPoints[static_cast<size_t>(idx - 1)];
            // The points are scaled with the field: on one of 1080 × 1920, plot 1 at (353, 753)
            // moves to (529.5, 1129.5). The two axes scale apart, so a field of other proportions
            // stretches the layout.
            const Vec2 at{design.x * frame.width / 720, design.y * frame.height / 1280};
            Widget& land = widget("btnLand").cloneInto(plots);
            land.setName(fmt::format("btnItem{}", idx));
            land.setVisible(true);
            land.setPosition(at);
            // Touches on the land also pass to what lies beneath it.
            land.setSwallowTouches(false);
            onClick(land, [this, idx] { clickLand(idx); });
            Widget& panel = widget("pnlPlot").cloneInto(plots);
            panel.setName(fmt::format("pnlPlot{}", idx));
            panel.setPosition(at + Vec2{0, 60});
            panel.setVisible(false);
            onClick(panel, "btnReclaim", [this, idx] { clickReclaim(idx); });
            if (idx == kGodFarm) {
                // The god farm's land and panel are both drawn at nine tenths, so they still fit
                // each other.
                land.setScale(0.9F);
                panel.setScale(0.9F);
            }
            // Plots count from 1 and the arrays from 0, hence the idx - 1 wherever either array is
            // read.
            _lands[idx - 1] = land;
            _panels[idx - 1] = panel;
        }
    }

    void rebuild() {
        // Must be set before tick() below, which does nothing until the first rebuild.
        _built = true;
        for (int idx = 1; idx <= kGodFarm; ++idx) {
            if (!_panels[idx - 1]) continue;
            _panels[idx - 1]->setVisible(true);
            drawLand(idx);
            drawPlot(idx);
            drawCircle(idx);
        }
        setTopAndButtons();
        // drawPlot() shows the progress panel without filling it, so the tick fills the bar and
        // text at once. The flag keeps that tick from starting another rebuild.
        tick(true);
    }

    void drawLand(int idx) {
        Widget* land = _lands[idx - 1].get();
        if (!land) return;
        const bool reclaimed = model<FarmLandModel>().isLandReclaim(idx);
        // The land that the button to reclaim stands on goes without its own "待开垦", which the button would hide.
        const std::string_view look = reclaimShown(idx) ? "xjlingtian_reclaim"
                                      : !reclaimed      ? (idx == kGodFarm ? "xjlingtian_0026" : "xjlingtian_0024")
                                      : idx == kGodFarm ? "xjlingtian_0027"
                                                        : "xjlingtian_0025";
        dynamic_cast<Button&>(*land).loadTextureNormal(farmImage(look));
    }

    // Draws the panel in one of three states: a plant with its name, the button to reclaim, or
    // nothing.
    void drawPlot(int idx) {
        Widget& panel = *_panels[idx - 1];
        const FarmLandModel& farmland = model<FarmLandModel>();
        Widget& reclaim = panel.get("btnReclaim");
        Widget& progress = panel.get("pnlProgress");
        Widget& plant = panel.get("pnlPlant");
        // Everything is hidden and the old plant removed first, so each way out below has only to
        // show what it needs.
        reclaim.setVisible(false);
        progress.setVisible(false);
        panel.get("pnlName").setVisible(false);
        plant.removeAllChildren();
        const std::optional<GoodsId> seed = farmland.getPlantSeedId(idx);
        if (farmland.isLandReclaim(idx) && seed && *seed) {
            const SeedConfRow* row = FarmLandModel::getSeedConf(*seed);
            // A seed without a configuration row has no figure to draw: the warning is logged and
            // the panel stays bare.
            if (!row) {
                log4ui.warn("灵田{}种下的{}没有种子配置", idx, *seed);
                return;
            }
            const bool ripe = farmland.getMature(idx);
            const std::optional<STAGE> stage = farmland.getStage(idx);
            const Vec2 foot = plant.getContentSize().at({0.5F, 0.F});
            auto& model = plant.add<Effect>(SpineId(row->planetmodel), false);
            model.setPosition(foot);
            model.setScale(row->scale);
            // A plant that is neither ripe nor in Stage2 is drawn as a sprout, also when the model
            // gives no stage.
            model.play(ripe ? "step_3" : stage == STAGE::Stage2 ? "step_2" : "step_1", true);
            auto& glow = plant.add<Effect>(SpineId(kPlantGlowEffect), false);
            glow.setPosition(plant.getContentSize().at({0.5F, 0.7F}));
            glow.setScale(0.55F);
            glow.play("effect", true);
            // A ripe plant has nothing left to count, so its bar stays hidden; for the others
            // tick() writes the values.
            progress.setVisible(!ripe);
            const GoodsRow* goods = config<GoodsRow>().find(*seed);
            Text& name = panel.get<Text>("txtName");
            name.setString(goods ? goods->name : "");
            name.setTextColor(getColorByQuality(goods ? goods->quality : 1));
            panel.get("pnlName").setVisible(true);
            return;
        }
        reclaim.setVisible(reclaimShown(idx));
        reclaim.setTouchEnabled(!visiting());
    }

    // Only the next land in turn shows the button to reclaim it, and only on the player's own farmland.
    bool reclaimShown(int idx) const {
        const FarmLandModel& farmland = model<FarmLandModel>();
        return !farmland.isLandReclaim(idx) && idx != kGodFarm && !visiting() && farmland.isShowReclaimNum(idx) &&
               idx == farmland.getReclaimNum();
    }

    // Decides whether a plot has a circle and which. The cases run from ripe through growing and
    // bare to unreclaimed, and a plot that meets one never falls through to the next. An empty
    // answer means no circle, so the plot offers nothing to tap there. A change here should be
    // matched in clickCircle(), which sorts the same states again.
    std::optional<CircleLook> circleLook(int idx) const {
        const FarmLandModel& farmland = model<FarmLandModel>();
        const bool away = visiting();
        const bool friends = XuanJingModel::isVisibleFirendList();
        const std::optional<Plot> plot = farmland.getIndexFarm(idx);
        const std::optional<GoodsId> seed = farmland.getPlantSeedId(idx);
        const bool planted = farmland.isLandReclaim(idx) && seed && *seed;
        if (planted && farmland.getMature(idx)) {
            if (away) {
                // In a friend's god farm the ripe crop can be taken only if the seed is the
                // player's own, planted at this very friend. With no seed out the two sides differ
                // as well, and no circle shows.
                if (idx == kGodFarm) {
                    if (farmland.getSelfSeededGodFarm() != friendShown()) return std::nullopt;
                } else if (farmland.isStealFriend(idx, model<RoleModel>().getRoleId()) || _pickTries <= 0) {
                    return std::nullopt;
                }
            }
            return CircleLook{.icon = "xjlingtian_0028", .ripe = true, .pulses = true, .rise = 150};
        }
        if (planted) {
            // The god farm gets no circle for care, and neither does a plant without a next care
            // time.
            if (idx == kGodFarm || !plot || !plot->nextEventTime.has()) return std::nullopt;
            // Care counts as due from its exact second: a time of 500 shows the circle at 500 and
            // not at 499.
            if (*plot->nextEventTime > farmlandNow()) return std::nullopt;
            // Help needs the friends' list to be available, and on a friend's farm also a try left
            // today. On the player's own farm the tries do not count.
            if (!friends || (away && _helpTries <= 0)) return std::nullopt;
            return CircleLook{.icon = std::string(careIcon(*plot->nextEvent)), .pulses = true, .rise = 150};
        }
        if (farmland.isLandReclaim(idx)) {
            if (idx == kGodFarm) {
                if (away) {
                    // A friend's bare god farm can be planted while the player has no god seed
                    // out, or if the seed noted as the player's is at this friend.
                    const std::optional<RoleId> mine = farmland.getSelfSeededGodFarm();
                    if (mine && mine != friendShown()) return std::nullopt;
                } else if (!gateOpen(idx)) {
                    return std::nullopt;
                }
            } else if (away) {
                return std::nullopt;
            }
            // A bare plot takes the default rise and stands still; the circles that pulse are
            // those for harvest, care and reclaiming.
            return CircleLook{.icon = "xjlingtian_0006"};
        }
        // On the player's own farmland, the one farm next in turn gets the circle for reclaiming,
        // provided its gate is open.
        if (away || !gateOpen(idx) || idx != farmland.getReclaimNum() || idx == kGodFarm) return std::nullopt;
        return CircleLook{.icon = "xjlingtian_0035", .pulses = true, .rise = 60};
    }

    void drawCircle(int idx) {
        Widget& layer = widget("pnlCircles");
        const std::string name = fmt::format("btnCircle{}", idx);
        // The old circle goes before the new look is known, so a plot that has lost its reason for
        // a circle loses the circle too, and two never share a name.
        if (Node* old = layer.getChildByName(name)) old->removeFromParent();
        const std::optional<CircleLook> look = circleLook(idx);
        if (!look) return;
        Widget& circle = widget("pnlCircle").cloneInto(layer);
        circle.setName(name);
        circle.setVisible(true);
        // The circle of a higher plot lies over that of a lower one where they overlap.
        circle.setLocalZOrder(idx);
        circle.get<Image>("imgCircleBg").loadTexture(farmImage(look->ripe ? "xjlingtian_0016" : "xjlingtian_0015"));
        circle.get<Image>("imgCircleIcon").loadTexture(farmImage(look->icon));
        const Vec2 at = _lands[idx - 1]->getPosition();
        circle.setPosition(at + Vec2{0, look->rise});
        if (look->pulses) pulse(circle);
        circle.onTouch(guard([this, idx](const TouchEvent& touch) {
            if (touch.ended()) clickCircle(idx);
        }));
    }

    static void pulse(Widget& circle) {
        // The actions are stopped and the scale reset first, since this is also called on a circle
        // that pulsed before. One beat grows to 1.2 in a second and returns to 1 in the next.
        circle.stopAllActions();
        circle.setScale(1);
        circle.runAction(act::repeatForever(act::sequence(act::scaleTo(1, 1.2F), act::scaleTo(1, 1))));
    }

    Widget* circleOf(int idx) {
        return dynamic_cast<Widget*>(widget("pnlCircles").getChildByName(fmt::format("btnCircle{}", idx)));
    }

    // The circle stops, the plot's effect plays under it, and then the deed goes out.
    void withEffect(int idx, std::string_view action, Callback<> deed) {
        Widget* circle = circleOf(idx);
        // Without a circle there is nothing to play over, but the deed still runs, at once.
        // Callers that count the harvest beforehand rely on this.
        if (!circle) return deed();
        circle->stopAllActions();
        circle->setScale(1);
        // A rebuild during the effect may remove the circle, so it is held weakly and tested again
        // at the end; the deed goes out either way.
        Weak<Widget> held = *circle;
        playEffect(kActionEffect, {.parent = &widget("pnlCircles"),
                                   .onEnd = guard([held, deed] {
                                       if (held) pulse(*held);
                                       deed();
                                   }),
                                   .animation = std::string(action),
                                   .position = circle->getPosition()});
    }

    // Covers a harvest from the tap to its last reply: first _unsent while the effects play, then
    // the model's count. A new run started in between would discard what the unfinished one had
    // gathered.
    bool harvestBusy() const { return _unsent > 0 || model<FarmLandModel>().getOnKeyNum() > 0; }

    // The plot's state is read again at the tap, because it may have changed after the circle was
    // drawn. The player's own farmland is handled first and returns, and what follows the check of
    // friendId concerns a visit.
    void clickCircle(int idx) {
        const FarmLandModel& farmland = model<FarmLandModel>();
        const bool away = visiting();
        if (!farmland.isLandReclaim(idx)) {
            if (!away && idx != kGodFarm && idx == farmland.getReclaimNum()) ctrl<FarmLandCtr>().reclaim(idx);
            return;
        }
        // Taken after the case of unreclaimed land, so a reclaim neither needs the lock nor holds
        // it.
        if (!_clickLock.take()) return;
        const std::optional<GoodsId> seed = farmland.getPlantSeedId(idx);
        const bool planted = seed && *seed;
        const bool ripe = planted && farmland.getMature(idx);
        const std::optional<RoleId> friendId = friendShown();
        if (!away) {
            if (idx == kGodFarm) {
                // The player's own god farm is harvested when ripe and opens the popup about its
                // yield when bare. While its plant grows, a tap does nothing.
                if (ripe) {
                    // The seed is captured by value: by the time the effect ends, the plot in the
                    // model may have been replaced.
                    withEffect(idx, "effect_4", guard([seed = *seed] {
                                   audio().playSound(kHarvestSound);
                                   ctrl<FarmLandCtr>().harvestGodFarm(seed, std::nullopt);
                               }));
                } else if (!planted) {
                    viewMgr().showUI(pop_farmland_shennong);
                }
                return;
            }
            if (ripe) {
                if (harvestBusy()) return;
                // Counted before the effect starts, because withEffect() runs the deed at once
                // when there is no circle, and the deed counts down again.
                ++_unsent;
                withEffect(idx, "effect_4", guard([this, seed = *seed, idx] {
                               --_unsent;
                               // A single harvest is a run of one, opened just before its request,
                               // so its only reply completes the run and brings the outcome.
                               model<FarmLandModel>().setOnkeyNum(1);
                               audio().playSound(kHarvestSound);
                               ctrl<FarmLandCtr>().harvest(seed, idx);
                           }));
            } else if (planted) {
                viewMgr().showUI(pop_farmland_invite, {.isShen = false});
            } else {
                viewMgr().showUI(sys_farmland_seed, {.isShen = false});
            }
            return;
        }
        // A visit whose friend data is not there has no one to address, so the tap is dropped.
        if (!friendId) return;
        if (idx == kGodFarm) {
            if (ripe) {
                // The same request as at home, here with the friend whose god farm bears the crop.
                withEffect(idx, "effect_4", guard([seed = *seed, friendId] {
                               audio().playSound(kHarvestSound);
                               ctrl<FarmLandCtr>().harvestGodFarm(seed, friendId);
                           }));
            } else if (!planted) {
                viewMgr().showUI(sys_farmland_seed, {.isShen = true, .friendId = *friendId});
            }
            return;
        }
        if (!planted) return;
        if (ripe) {
            withEffect(idx, "effect_4", guard([seed = *seed, idx, friendId] {
                           audio().playSound(kHarvestSound);
                           ctrl<FarmLandCtr>().pickFriendFarm(seed, idx, *friendId);
                       }));
            return;
        }
        const std::optional<Plot> plot = farmland.getIndexFarm(idx);
        // Prepared once for both ways below: sent directly, or after the effect that belongs to
        // the care.
        const Callback<> help = guard([seed = *seed, idx, friendId] {
            audio().playSound(kHelpSound);
            ctrl<FarmLandCtr>().helpFriendFarm(seed, idx, *friendId);
        });
        const bool due = plot && plot->nextEventTime.has() && *plot->nextEventTime <= farmlandNow();
        // A plant not due for care at the tap has no fitting animation, so the request goes
        // without one. nextEvent is read only past this point, where a care time is known to
        // exist.
        if (!due) return help();
        withEffect(idx, careAction(*plot->nextEvent), help);
    }

    void clickReclaim(int idx) {
        // A closed gate explains itself on the player's own farmland; during a visit the tap stays
        // silent.
        if (!gateOpen(idx)) {
            if (!visiting()) viewMgr().showTip(model<OpenModel>().getNoOpenTip(gateOf(idx)));
            return;
        }
        // The button and the circle over the same land end in one path, so the check of the turn
        // in clickCircle() holds for both.
        if (model<FarmLandModel>().isShowReclaimNum(idx)) clickCircle(idx);
    }

    void clickLand(int idx) {
        if (visiting()) return;
        if (!gateOpen(idx)) return viewMgr().showTip(model<OpenModel>().getNoOpenTip(gateOf(idx)));
        const FarmLandModel& farmland = model<FarmLandModel>();
        const std::optional<GoodsId> seed = farmland.getPlantSeedId(idx);
        // Past the gate, a tap on land has one use: clearing the god farm while its plant still
        // grows. A ripe crop is left to the circle that harvests it.
        if (idx != kGodFarm || !seed || !*seed || farmland.getMature(idx)) return;
        const GoodsRow* goods = config<GoodsRow>().find(*seed);
        // The removal is sent from the dialog's callback, not from the tap itself.
        viewMgr().showUI(pop_two_btn, {.desc = fillText("您确定要铲除神农田中的$1吗?", goods ? goods->name : ""),
                                       .title = "温馨提示",
                                       .cb2 = [] { ctrl<FarmLandCtr>().removeGodFarm(); },
                                       .textWidth = 400});
    }

    void oneKeyHarvest() {
        if (harvestBusy()) return;
        const FarmLandModel& farmland = model<FarmLandModel>();
        std::vector<int> ripe;
        // The loop ends at the eighth farm: the god farm is harvested by a request of its own and
        // does not count towards the run.
        for (int idx = 1; idx <= kFarms; ++idx) {
            const std::optional<GoodsId> seed = farmland.getPlantSeedId(idx);
            if (seed && *seed && farmland.getMature(idx)) ripe.push_back(idx);
        }
        // Without a ripe farm no run is opened, as no reply would ever come to complete it.
        if (ripe.empty()) return;
        // Both counts are set in full before the first effect starts. With three ripe farms they
        // begin at 3: each finished effect takes one from _unsent, each reply one from the run,
        // and the third reply brings a single outcome. Counted up one by one, the first reply
        // could complete the run too soon.
        model<FarmLandModel>().setOnkeyNum(static_cast<int>(ripe.size()));
        _unsent = static_cast<int>(ripe.size());
        for (const int idx : ripe) {
            // The seed is read now, as the callback is made; the loop above has already found it
            // present and not 0.
            withEffect(idx, "effect_4", guard([this, idx, seed = *farmland.getPlantSeedId(idx)] {
                           --_unsent;
                           ctrl<FarmLandCtr>().harvest(seed, idx);
                       }));
        }
    }

    void pressGodFarmButton() {
        if (const std::optional<RoleId> planted = model<FarmLandModel>().getSeededGodFarm()) {
            // The popup opens before the request, because it is filled by the event of the reply
            // and must be listening by then.
            viewMgr().showUI(pop_farmland_shennong_plant);
            ctrl<FarmLandCtr>().reqFriendGodFarm(*planted);
        } else {
            viewMgr().showUI(pop_farmland_shenong_tip);
        }
    }

    // Sets what depends on whose farmland is shown and on the model's present state. It runs as
    // the screen opens and again with each rebuild, so the harvest button appears as soon as a
    // rebuild finds a ripe crop.
    void setTopAndButtons() {
        const bool friends = XuanJingModel::isVisibleFirendList();
        const bool away = visiting();
        widget("nodeFriend").setVisible(friends);
        widget("pnlTimes").setVisible(friends);
        widget("pnlOwnTitle").setVisible(!away);
        widget("pnlFriendHead").setVisible(away);
        widget("btnOneKey").setVisible(!away && model<FarmLandModel>().isHaveMatureSelf());
        widget("btnGoPlant").setVisible(!away && friends);
        // The button and its caption change together, according to whether a god seed is out.
        const bool seedOut = model<FarmLandModel>().getSeededGodFarm().has_value();
        button("btnGoPlant").loadTextureNormal(farmImage(seedOut ? "xjlingtian_0036" : "xjlingtian_0019"));
        image("imgGoPlant").loadTexture(farmImage(seedOut ? "xjlingtian_0034" : "xjlingtian_0031"));
        const auto& shown = model<XuanJingModel>().getFriendData();
        // What follows fills in the friend's head and name, which needs both a visit and its data.
        if (!away || !shown) return;
        const M_Homeland::RoleInfo& info = *shown->roleInfo;
        Text& name = text("txtFriendName");
        name.setString(*info.nickname);
        name.setTextColor(getColorByQuality(info.quality.orElse(1)));
        Widget& holder = widget("pnlHead");
        // The head is made once and then updated; adding one at each rebuild would pile them up in
        // the holder.
        if (!_head) {
            _head = holder.add<HeadCell>();
            _head->setScale(0.7F);
            _head->setPosition(holder.getContentSize().at({0.5F, 0.5F}));
        }
        _head->updateData({.iconId = *info.icon, .frameId = *info.border, .quality = info.quality.orElse(1)});
    }

    // Keeps today's remaining tries both for the labels and for circleLook(), which reads the two
    // members and not the number model.
    void readTries() {
        const NumberModel& numbers = model<NumberModel>();
        _helpTries = numbers.getCurCountByType(NumberType::NUM_XJ_ZZ);
        _pickTries = numbers.getCurCountByType(NumberType::NUM_XJ_ZHQ);
        text("txtHelpTimes").setString(numberText(_helpTries));
        text("txtPickTimes").setString(numberText(_pickTries));
    }

    // Once a second: the countdowns and bars, and a rebuild when a plant ripened, fell due for care or passed a third
    // of its growth since the last tick.
    void tick(bool fromRebuild) {
        if (!_built) return;
        const std::int64_t now = farmlandNow();
        // On the first tick the span is empty. Afterwards it runs from the last tick to now, so a
        // pause of several seconds loses no change.
        const std::int64_t previous = _lastTick.value_or(now);
        _lastTick = now;
        bool moment = false;
        const FarmLandModel& farmland = model<FarmLandModel>();
        for (int idx = 1; idx <= kGodFarm; ++idx) {
            Widget* panel = _panels[idx - 1].get();
            if (!panel) continue;
            const std::optional<Plot> plot = farmland.getIndexFarm(idx);
            Widget& progress = panel->get("pnlProgress");
            // A plot without a plant or a ripening time has nothing to count, and a bar left from
            // before is hidden.
            if (!plot || !plot->matureTime.has() || !*plot->seedId) {
                progress.setVisible(false);
                continue;
            }
            // Once one plot has had its moment the others are not tested, yet the loop goes on so
            // that their countdowns are written too.
            moment = moment || passesMoment(*plot, previous, now);
            const std::int64_t left = *plot->matureTime - now;
            if (left < 0) continue;
            panel->get<Text>("txtTime").setString(countdownText(left));
            // The ratio lies between 0 and 1 and the bar takes percent: a plant half grown sets
            // 50.
            panel->get<LoadingBar>("barGrow").setPercent(static_cast<float>(growthRatio(*plot, now) * 100));
            if (left == 0) progress.setVisible(false);
        }
        // The rebuild waits until the loop is through. A tick that comes from a rebuild skips it,
        // since the plots have just been drawn and the two would otherwise call each other.
        if (moment && !fromRebuild) rebuild();
    }

    void drawEventHeads() {
        Widget& row = widget("pnlEventHeads");
        row.removeAllChildren();
        if (visiting()) return;
        std::vector<FriendEvent> shown;
        // God-farm events are listed first, so they keep their places when the row is cut to five.
        for (const auto type : {XuanJingConst::RecordType::GOD_FARM, XuanJingConst::RecordType::HELP_FARM}) {
            const auto ofType = model<XuanJingModel>().getFriendEventList(type);
            if (ofType) shown.insert(shown.end(), ofType->begin(), ofType->end());
        }
        if (shown.size() > kXuanjingFarmlandMostHeads) shown.resize(kXuanjingFarmlandMostHeads);
        const float room = row.getContentSize().width;
        const float count = static_cast<float>(shown.size());
        // Five heads of 110 take 550: in a row of 620 the remaining 70 make four gaps of 17.5,
        // while in one of 720 the gap stops at 30. In a row under 550 the gap turns negative and
        // the heads overlap to fit. A single head skips the sum, which would divide by 0.
        const float gap =
            count > 1 ? std::min(kXuanjingFarmlandHeadGap, (room - count * kXuanjingFarmlandHeadSize) / (count - 1))
                      : 0;
        // Positions are the heads' centres, so the first stands half a head in from the left edge.
        float x = kXuanjingFarmlandHeadSize / 2;
        for (const FriendEvent& event : shown) {
            auto& head = row.add<Widget>();
            head.setPosition({x, row.getContentSize().height / 2});
            x += kXuanjingFarmlandHeadSize + gap;
            head.setName(fmt::format("friendEventHead{}", *event.eventId));
            head.setContentSize({kXuanjingFarmlandHeadSize, kXuanjingFarmlandHeadSize});
            auto& face = head.add<HeadCell>();
            face.setPosition(head.getContentSize().at({0.5F, 0.5F}));
            face.updateData({.iconId = event.roleInfo->icon.orElse(0),
                             .frameId = event.roleInfo->border.orElse(0),
                             .quality = event.roleInfo->quality.orElse(1)});
            // The handler holds a copy of the event, as the list it comes from ends with this
            // method.
            head.onTouch(guard([event](const TouchEvent& touch) {
                if (touch.ended()) viewMgr().showUI(pop_friend_event, event);
            }));
        }
    }

    void startScarecrow() {
        child<RichText>("txtWeather").setString("预计今日到明日白天天晴，适合种植");
        Widget& scarecrow = widget("imgScarecrow");
        // A round lasts 8.75 seconds: 3 at rest, five turns of 0.15 that shrink back to upright,
        // and 5 more at rest.
        scarecrow.runAction(act::repeatForever(
            act::sequence(act::delay(3), act::rotateTo(0.15, 3), act::rotateTo(0.15, -3), act::rotateTo(0.15, 2),
                          act::rotateTo(0.15, -2), act::rotateTo(0.15, 0), act::delay(5))));
        Widget& bubble = widget("pnlBubble");
        bubble.setVisible(false);
        // Each round ends with the bubble faded and hidden, so the next begins by showing it
        // again, small and transparent, before it grows in. A round takes 10.7 seconds: 0.5 to
        // appear, 3 in view, 0.2 to fade and 7 away.
        bubble.runAction(
            act::repeatForever(act::sequence(act::call(guard([this] {
                                                 Widget& shown = widget("pnlBubble");
                                                 shown.setVisible(true);
                                                 shown.setScale(0.5F);
                                                 shown.setOpacity(0);
                                             })),
                                             act::spawn(act::fadeIn(0.5), act::scaleTo(0.2, 1)), act::delay(3),
                                             act::fadeOut(0.2), act::hide(), act::delay(7))));
    }

    // One lock for the circles of all reclaimed plots, so quick taps on two of them count as one.
    PressLock _clickLock{*this, "clickLock", 1.2};
    // Held weakly and tested before use in drawLand(), rebuild() and tick(), which skip a plot
    // whose widget is gone.
    std::array<Weak<Widget>, 9> _lands;
    std::array<Weak<Widget>, 9> _panels;
    ViewBase* _sidebar = nullptr;
    Weak<HeadCell> _head;
    Amount _helpTries = 0;
    Amount _pickTries = 0;
    // Set by the first rebuild; until then tick() has no drawn plots to keep up to date.
    bool _built = false;
    std::optional<std::int64_t> _lastTick;
    // Harvests of the run whose effects still play.
    int _unsent = 0;
};

}  // namespace

VIEW_CLASS(sys_xuanjing_farmland, SysFramLand, {.desc = "灵田", .wtype = VC::SYSTEM, .wneed = VC::TOP})

}  // namespace cloudstep
