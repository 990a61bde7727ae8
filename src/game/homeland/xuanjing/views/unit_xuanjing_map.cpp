// The homeland map: the buildings of the homeland shown with their titles, its thieves, relics and friends' heads.
#include "game/homeland/xuanjing/views/unit_xuanjing_map.h"

#include <cmath>

#include "engine/scene/sprite.h"
#include "game/base/guide.h"
#include "game/base/quality.h"
#include "game/homeland/xuanjing/homeland_parts.h"
#include "game/homeland/xuanjing/homeland_peers.h"
#include "game/homeland/xuanjing/xuanjing_ctrl.h"
#include "game/homeland/xuanjing/xuanjing_windows.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/open/function_open_model.h"
#include "game/stores/open/open_const.h"
#include "game/stores/open/open_ctrl.h"
#include "game/stores/open/open_model.h"
#include "platform/random.h"
#include "runtime/log.h"
#include "ui/components/armature.h"
#include "ui/components/effect.h"
#include "ui/icon_mgr.h"

namespace cloudstep {
namespace {

constexpr float kMapSteadyTap = Widget::kDragLimit;
// Caps the heads drawn by redraw, over temporary events and both kinds of recorded ones together.
constexpr size_t kXuanjingMapMostHeads = 6;
// The heights of the map where a friend's head may stand: above and below the band across its middle where the
// friends' tab waits at the right edge, which the head would pass under as the map scrolls.
constexpr int kHeadLowest = 200;
constexpr int kHeadHighest = 1000;
constexpr int kTabBandFrom = 505;
constexpr int kTabBandTo = 775;
// The widths of the map where a friend's head may stand.
constexpr int kHeadLeftmost = 200;
constexpr int kHeadRightmost = 2000;
// How many spots chance gives a head to find one clear of the buildings and of what lies over the map, and the step of
// the walk over the map that follows where none is.
constexpr int kHeadDraws = 100;
constexpr int kHeadWalkStep = 20;
constexpr int kEscapeEffect = 5087;
constexpr int kRelicPauseSeconds = 8;
constexpr std::string_view kPointer = "res/csbimages/guide/unpack/xinshouyindao_0031.png";
constexpr Vec2 kThiefGuideSpot{1287, 821};
constexpr std::string_view kHeadFrame = "res/csbimages/xuanjing/xuanjing_0072.png";

// The buildings' animations and the group of the scene's third in which each plays; the farmland has none.
struct BuildingLook {
    // The names of the widgets and of the animation are built from this: DaDian gives btnDaDian,
    // btnDaDianContainer and effDaDian. It has to match a key of OpenConst::XuanJingBtn, or the
    // building is passed over.
    std::string_view key;
    int effect;
    // Compared with the group handed to playBuildEffByGroupId. The table uses 1 to 3, which leaves
    // 0 free to mean that all rest.
    int group;
};
constexpr std::array<BuildingLook, 10> kBuildingLooks{{{"DaDian", 5501, 2},
                                                       {"Damen", 5509, 2},
                                                       {"LianDan", 5505, 2},
                                                       {"MiJing", 5511, 2},
                                                       {"NiangJiu", 5506, 3},
                                                       {"ShiEr", 5536, 1},
                                                       {"TanSuo", 5503, 2},
                                                       {"XiuXing", 5504, 1},
                                                       {"XuYuan", 5502, 1},
                                                       {"ZhaiXing", 5508, 3}}};

// The buildings to which the mercenary hall dispatches, in the order of their specialities from 1, and the place of
// each in the hall, whose button gates dispatching there.
constexpr std::array<std::string_view, 6> kDispatchBuildings{"LingTian", "NiangJiu", "LianDan",
                                                             "XuYuan",   "XiuXing",  "ShiEr"};
// Runs parallel to the buildings above, so both change together: index 1 is speciality 2,
// NiangJiu, whose place is 5 and whose gate is btnJuXian5.
constexpr std::array<int, 6> kHallPlaces{1, 5, 2, 3, 6, 4};

SystemId tradeRunSystem() {
    return systemOf("btnCommon", "unit_paoshang");
}

bool isFriendInert(std::string_view key) {
    const auto inert = OpenConst::XuanJingFriend();
    return std::ranges::find(inert, key) != inert.end();
}

// Empty for a key that the table doesn't hold; isBuildingOpen takes that as closed.
std::string_view windowOf(std::string_view key) {
    for (const OpenConst::KeyedButton& building : OpenConst::XuanJingBtn()) {
        if (building.key == key) return building.window;
    }
    return {};
}

// Each axis is held to the limit by itself. Were the limit 10, a travel of (10, -10) would still
// be a tap and one of (11, 0) a drag.
bool isSteadyTapXuanjingMap(const TouchEvent& touch) {
    const Vec2 travel = touch.travel();
    return std::abs(travel.x) <= kMapSteadyTap && std::abs(travel.y) <= kMapSteadyTap;
}

}  // namespace

// The order matters: the layers and `_buildings` are filled first, since the calls further down
// read them. From then on refresh rebuilds thieves and relics, redraw the friends' heads, and
// setBtnState the titles and touches, while the animations arrive whenever their loading ends.
void UnitXuanJingMap::initWidget() {
    Widget& all = widget("pnlAll");
    _all = all;
    _thiefLayer = widget("pnlThief");
    _headLayer = widget("pnlFriendEventHead");
    _enemyHead = widget("pnlEnemyHead");
    for (const OpenConst::KeyedButton& building : OpenConst::XuanJingBtn()) {
        const std::string key(building.key);
        Widget& container = widget(all, "btn" + key + "Container");
        // Kept under the bare key, such as DaDian, whereas `_buildingEffects` goes by the
        // container's name, btnDaDianContainer. The two lookups take different strings.
        _buildings.emplace(key, container);
        Widget& button = container.get("btn" + key);
        // A drag that starts on a building still scrolls the scene.
        button.setSwallowTouches(false);
        button.onTouch(guard([this, key, &container](const TouchEvent& touch) {
            if (touch.began()) pressLook(container, key, 1.1F);
            if (!touch.released()) return;
            // The look goes back on every release, also on one that isn't an ordinary end of the
            // touch; only a steady, ended touch goes on to open the window.
            pressLook(container, key, 1);
            if (touch.ended() && isSteadyTapXuanjingMap(touch)) pressBuilding(key);
        }));
    }
    for (const std::string_view name : XuanJingConst::EventTipsIconName) {
        Widget& icon = widget(all, name);
        icon.setSwallowTouches(false);
        _icons.emplace(std::string(name), icon);
    }
    all.setScale(1);
    for (const std::string& part : homelandParts().map) {
        createUnitView(part, widget("pnlEvents"));
    }
    setBtnState();
    startAmbientEffects();
    setJuxianDisciple();
    refresh();
    startBuildingEffects();
    // The two flags live in the model and outlast this view, while the actions that would clear
    // them belong to the fish. Closing in mid-swim without this would leave a flag set, and
    // setBigFishEff would return at its first check from then on.
    addCloseHook([] {
        model<XuanJingModel>().setPlayDayuEff1(false);
        model<XuanJingModel>().setPlayDayuEff2(false);
    });
}

// Each building's animation loads, then rests unless its own system is open.
void UnitXuanJingMap::startBuildingEffects() {
    for (const BuildingLook& look : kBuildingLooks) {
        const std::string key(look.key);
        const auto found = _buildings.find(key);
        if (found == _buildings.end() || !found->second) continue;
        const std::string container = "btn" + key + "Container";
        // The callback may run after this loop has moved on, so it holds copies of the strings and
        // the id and looks the container up afresh, giving up if it is gone.
        preloadEffect(
            look.effect, guard([this, key, container, id = look.effect] {
                Widget* holder = buildingContainer(key);
                if (!holder) return;
                Effect& effect = playEffect(
                    id, {.parent = &holder->get("nodeEff"), .loop = true, .autoRemove = false, .position = Vec2{}});
                effect.setName("eff" + key);
                effect.setCheckOutside(false);
                effect.pause();
                _buildingEffects[container] = effect;
                // Asks for the button's own system for ShiEr too, unlike isBuildingOpen, which
                // goes by the trade run's system there while the player is at home.
                if (model<OpenModel>().systemIsOpen(systemOf("btn" + key, windowOf(key)))) effect.resume();
            }));
    }
}

// The homeland's ambience: mist, petals, lights and the trade run's fish, each played over the whole map.
void UnitXuanJingMap::startAmbientEffects() {
    Widget& layer = widget("pnlXjEff");
    const bool tradeOpen = model<OpenModel>().systemIsOpen(tradeRunSystem());
    for (const int id : XuanJingConst::effNumber) {
        // Without the trade run no fish enters `_ambient`, and setBigFishEff then ends at its
        // lookup.
        if (id == XuanJingConst::kFishEffect && !tradeOpen) continue;
        preloadEffect(
            id, guard([this, &layer, id] {
                const bool fish = id == XuanJingConst::kFishEffect;
                Effect& effect = playEffect(
                    id,
                    {.parent = &layer, .loop = true, .animation = fish ? "effect_2" : "effect", .autoRemove = false});
                effect.setName(fmt::format("env{}", id));
                effect.setCheckOutside(false);
                // The fish waits at its place, out of sight while a run is away.
                if (fish) effect.setVisible(!homelandPeers().exchange.isRunCd());
                _ambient[id] = effect;
            }));
    }
}

// An id that isn't played here, or an animation that hasn't loaded or is gone, is passed over
// without effect; the same holds for resuming.
void UnitXuanJingMap::pauseXjEnvEffById(int effectId) {
    const auto found = _ambient.find(effectId);
    if (found != _ambient.end() && found->second) found->second->pause();
}

void UnitXuanJingMap::resumeXjEnvEffById(int effectId) {
    const auto found = _ambient.find(effectId);
    if (found != _ambient.end() && found->second) found->second->resume();
}

// Puts the fish in one of three states: swimming in from a finished run, swimming out on a new
// one, or resting in the middle. A swim under way is left alone, as a second call would throw the
// fish back to its start. The played and playable flags sit in the model, so a swim isn't repeated
// merely because the map was built again.
void UnitXuanJingMap::setBigFishEff() {
    XuanJingModel& homeland = model<XuanJingModel>();
    if (homeland.isPlayingDayuEff1() || homeland.isPlayingDayuEff2()) return;
    if (!model<OpenModel>().systemIsOpen(tradeRunSystem()) || homeland.getXjFriendTag()) return;
    const auto found = _ambient.find(XuanJingConst::kFishEffect);
    if (found == _ambient.end() || !found->second) return;
    Effect& fish = *found->second;
    const Widget* shop = buildingContainer("ShiEr");
    const float run = shop ? shop->getPositionX() : 0;
    const Vec2 middle = widget("pnlXjEff").getContentSize().at({0.5F, 0.5F});
    // The fish covers 100 units a second, so a shop at x 1500 makes the swim last 15 seconds.
    // Without the shop both distance and time are 0.
    const double seconds = run / 100;
    const HomelandPeers::Trade& trade = homelandPeers().exchange;
    const HomelandPeers::RunState state = trade.getRunState();
    // What an earlier call left behind is cleared before a state is chosen: a running move would
    // go on shifting the fish, and one hidden during a run would stay hidden through its swim.
    fish.stopAllActions();
    fish.setPosition(middle);
    fish.setToSetupPose();
    fish.setVisible(true);
    if (state == HomelandPeers::RunState::collectable && !homeland.isPlayaedDayuEff1()) {
        // Back from the run.
        fish.play("effect_1", true);
        homeland.setPlayedDayuEff1(true);
        homeland.setPlayDayuEff1(true);
        // The swim in starts left of the middle by the whole distance and ends on it: with the
        // middle at 1200 and a run of 1500 it goes from -300 to 1200.
        fish.setPosition({middle.x - run, middle.y});
        fish.runAction(act::sequence(act::moveBy(seconds, {run, 0}),
                                     act::call([] { model<XuanJingModel>().setPlayDayuEff1(false); })));
    } else if (state != HomelandPeers::RunState::collectable && homeland.isPlayableDayuEff2()) {
        // Off on a run.
        fish.play("effect_2", true);
        // Spends the permission, so later calls during the same run fall through to the resting
        // case until the model allows the swim again.
        homeland.setPlayableDayuEff2(false);
        homeland.setPlayDayuEff2(true);
        fish.runAction(act::sequence(act::moveBy(seconds, {-run, 0}),
                                     act::call([] { model<XuanJingModel>().setPlayDayuEff2(false); })));
    } else {
        fish.play("effect_2", true);
        fish.setVisible(!trade.isRunCd());
    }
}

// All figures are cleared before the check for a friend's homeland, so that a visit doesn't show
// the player's own disciples on the friend's buildings. It also makes the call repeatable without
// doubling figures.
void UnitXuanJingMap::setJuxianDisciple() {
    for (const auto& [key, container] : _buildings) {
        if (container) container->get("rolePosNode").removeAllChildren();
    }
    if (model<XuanJingModel>().getXjFriendTag()) return;
    for (size_t index = 0; index < kDispatchBuildings.size(); ++index) {
        const int speciality = static_cast<int>(index) + 1;
        Widget* container = buildingContainer(kDispatchBuildings[index]);
        if (!container) continue;
        if (!model<OpenModel>().systemIsOpen(
                systemOf(fmt::format("btnJuXian{}", kHallPlaces[index]), "sys_juxian_main")))
            continue;
        const std::optional<HomelandPeers::Dispatch> dispatch = homelandPeers().juxian.getDispatchData(speciality);
        // An item id of zero counts as nobody sent, just like a missing dispatch, and leaves the
        // building without a figure.
        if (!dispatch || !dispatch->discItemId) continue;
        const BagModel& bag = model<BagModel>();
        const GoodsId disciple = bag.getDiscipleGoodsIdByItemId(dispatch->discItemId);
        auto& figure = container->get("rolePosNode").add<Armature>(SpineId(bag.getGoodsModel(disciple)));
        figure.setScale(0.5F);
        figure.play("stand", true);
    }
}

// Null until the animation has loaded, and again once it is gone, so callers have to test the
// result.
Effect* UnitXuanJingMap::buildingEffect(std::string_view container) const {
    const auto found = _buildingEffects.find(container);
    return found == _buildingEffects.end() ? nullptr : found->second.get();
}

Widget* UnitXuanJingMap::buildingContainer(std::string_view key) const {
    const auto found = _buildings.find(key);
    return found == _buildings.end() ? nullptr : found->second.get();
}

// Each event redoes only what depends on it. A change of the homeland or of the visit runs the
// full refresh, a dispatch only the disciples, and a newly opened system the thieves and buttons,
// which leaves the relics standing.
void UnitXuanJingMap::initEventFunc() {
    XuanJingModel& homeland = model<XuanJingModel>();
    addModelEvent(homeland.EVENT_XAUN_UPDATA, [this] { refresh(); });
    addModelEvent(homeland.EVENT_VISIT_CHANGED, [this] { refresh(); });
    refreshOn(homeland.EVENT_FRIEND_EVENT_UPDATA);
    addModelEvent(homelandPeers().juxian.EVENT_UPDATA_DISPATCH, [this] { setJuxianDisciple(); });
    addModelEvent(model<OpenModel>().EVENT_SYSTEM_OPEN, [this] {
        placeThieves();
        setBtnState();
    });
}

// The choice of system has to agree with the one in pressBuilding; otherwise a building could take
// touches and then refuse to open, or look closed while its window is available. A key without a
// window is closed whatever its system says.
bool UnitXuanJingMap::isBuildingOpen(std::string_view key) const {
    const bool home = !model<XuanJingModel>().getXjFriendTag();
    // At home the exchange's title and touch follow the trade run.
    const SystemId system = key == "ShiEr" && home ? systemOf("btnCommon", "unit_paoshang")
                                                   : systemOf("btn" + std::string(key), windowOf(key));
    return !windowOf(key).empty() && model<OpenModel>().systemIsOpen(system);
}

void UnitXuanJingMap::setBtnState() {
    const XuanJingModel& homeland = model<XuanJingModel>();
    const bool away = homeland.getXjFriendTag();
    const bool special = homeland.getSpecialMode();
    // A friend's buildings carry none of the badges of the player's own.
    muteRedDots(away);
    for (const auto& [key, container] : _buildings) {
        if (!container) continue;
        // An open system is only the start: being inert at a friend's or the special mode can each
        // take it away, and neither can give it. The title and the touch share the result, so a
        // building without its title doesn't react.
        bool open = isBuildingOpen(key);
        if (away && isFriendInert(key)) open = false;
        if (special) open = false;
        container->get("imgTitleBG").setVisible(open);
        container->get("btn" + key).setTouchEnabled(open);
        if (key == "ShiEr") {
            container->get<Image>("imgTitle")
                .loadTexture(away ? "res/csbimages/xuanjing/xuanjing_0076.png"
                                  : "res/csbimages/xuanjing/xuanjing_0085.png");
        }
    }
}

// Holds only until the next setBtnState, which sets the touch of every building anew.
void UnitXuanJingMap::setTouchEnabledByBtnName(std::string_view key, bool enabled) {
    const auto found = _buildings.find(key);
    if (found == _buildings.end() || !found->second) return;
    found->second->get("btn" + std::string(key)).setTouchEnabled(enabled);
}

// A held building swells a little, its animation less.
void UnitXuanJingMap::pressLook(Widget& container, std::string_view key, float scale) {
    container.get("imgBtn").setScale(scale);
    container.get("imgTitleBG").setScale(scale);
    if (Effect* effect = buildingEffect("btn" + std::string(key) + "Container")) {
        // A scale of 1.1 gives the picture and title 1.1 and the animation 1.02; a scale of 1 puts
        // all three back to 1.
        effect->setScale(scale > 1 ? 1.02F : 1);
    }
}

// Group 1 resumes ShiEr, XiuXing and XuYuan where their systems are open and pauses the others in
// the table; group 0 pauses them all.
void UnitXuanJingMap::playBuildEffByGroupId(int group) {
    for (const BuildingLook& look : kBuildingLooks) {
        Effect* effect = buildingEffect("btn" + std::string(look.key) + "Container");
        // The rest is left as it is until every animation has loaded.
        if (!effect) return;
        const bool open = model<OpenModel>().systemIsOpen(systemOf("btn" + std::string(look.key), windowOf(look.key)));
        if (group != 0 && look.group == group && open) {
            effect->resume();
        } else {
            effect->pause();
        }
    }
}

// Starts the map at 1.3 and lets it shrink to 1 within a second before calling `settled`. Stopping
// the earlier actions first also drops their ending, so the callback of an interrupted run isn't
// called.
void UnitXuanJingMap::palyScaleAnim(Callback<> settled) {
    _all->stopAllActions();
    _all->setScale(1.3F);
    _all->runAction(act::sequence(act::scaleTo(1, 1), act::call(std::move(settled))));
}

void UnitXuanJingMap::pressBuilding(std::string_view key) {
    const XuanJingModel& homeland = model<XuanJingModel>();
    // Tested again although setBtnState already turns such a building's touch off, because
    // setTouchEnabledByBtnName can turn it on without asking whose homeland this is.
    if (homeland.getXjFriendTag() && isFriendInert(key)) return;
    const bool home = !homeland.getXjFriendTag();
    const SystemId system = key == "ShiEr" && home ? systemOf("btnCommon", "unit_paoshang")
                                                   : systemOf("btn" + std::string(key), windowOf(key));
    if (!ctrl<OpenCtrl>().isFuncOpen(system)) return;
    viewMgr().showUI(windowOf(key));
}

// The pointer stands in the thief layer and goes with it when the layer is emptied, so the
// reference is dropped first and jumThies makes a new one. The layer has to be empty before
// placeRelics, which only adds.
void UnitXuanJingMap::refresh() {
    if (model<XuanJingModel>().getXjFriendTag()) _headLayer->removeAllChildren();
    _pointer.reset();
    _thiefLayer->removeAllChildren();
    placeThieves();
    placeRelics();
    setBtnState();
}

void UnitXuanJingMap::placeThieves() {
    Widget& layer = *_thiefLayer;
    // Only the heads are taken out, by their names, since relics, the pointer and the escape
    // effect share this layer and must survive a call that comes without a refresh.
    for (Node* head : layer.getChildren()) {
        if (head->getName().starts_with("thiefHead") || head->getName() == "thiefGuideBtn") head->removeFromParent();
    }
    const XuanJingModel& homeland = model<XuanJingModel>();
    if (homeland.getSpecialMode() || !model<OpenModel>().systemIsOpen(systemOf("wantedItem", "pop_wanted"))) return;
    for (const HomelandThief& thief : homeland.getThiefs()) {
        const std::optional<Vec2> place = XuanJingModel::getThiefPos(static_cast<int>(*thief.posId));
        const std::optional<std::string> icon = XuanJingModel::getThieIcon(static_cast<int>(*thief.quality));
        if (!place || !icon) {
            log4ui.warn("玄境山贼{}没有位置或品质配置", *thief.thiefId);
            continue;
        }
        Widget& head = _enemyHead->cloneInto(layer);
        head.setName(fmt::format("thiefHead{}", *thief.thiefId));
        head.setVisible(true);
        head.setPosition(*place);
        // A guide step about thieves points at one head, standing where the step expects it.
        const bool guided = guide().isInGuideInterval() && guide().currentStepTag() == "thief";
        // Done before the position is read for the touch handler below, so that the handler
        // remembers the place where the head really stands.
        if (guided) {
            head.setName("thiefGuideBtn");
            head.setPosition(kThiefGuideSpot);
        }
        Widget& face = head.get("imgHeadBg");
        face.add<Sprite>(fmt::format("res/images/icon/head/{}.png", *icon))
            .setPosition(face.getContentSize().at({0.5F, 0.5F}));
        head.get<Text>("txtName").setTextColor(getColorByQuality(*thief.quality));
        const std::int64_t thiefId = *thief.thiefId;
        const int quality = static_cast<int>(*thief.quality);
        // Id, quality and place are copied, since the handler outlives this loop and the model's
        // list may have changed by the time of the tap.
        head.onTouch(guard([this, thiefId, quality, at = head.getPosition()](const TouchEvent& touch) {
            // Any phase of a touch on a head takes the pointer away, even when the touch turns out
            // not to open the window.
            if (_pointer) _pointer->removeFromParent();
            if (!touch.ended()) return;
            if (!ctrl<OpenCtrl>().isFuncOpen(systemOf("wantedItem", "pop_wanted"))) return;
            // Only notes the place; the effect itself waits for playThiefEscapeEff.
            const Callback<> fled = guard([this, at] { _escapeAt = at; });
            viewMgr().showUI(pop_wanted, {.thiefId = thiefId, .quality = quality, .cbk = [fled] { fled(); }});
        }));
        // The guide needs a single target, so the remaining thieves are not placed during its
        // step.
        if (guided) return;
    }
}

// Adds without removing, so calling it on a layer that still holds relics would double them;
// refresh empties the layer beforehand.
void UnitXuanJingMap::placeRelics() {
    const XuanJingModel& homeland = model<XuanJingModel>();
    if (homeland.getSpecialMode() || !model<OpenModel>().isVisibleBtn(systemOf("relicItem", "pop_xuanjing_relic"))) {
        return;
    }
    Widget& layer = *_thiefLayer;
    for (const HomelandRelic& relic : homeland.getRelics()) {
        const std::optional<Vec2> place = XuanJingModel::getRelicsPos(static_cast<int>(*relic.posId));
        const std::optional<int> look = XuanJingModel::getRelicsModelId(static_cast<int>(*relic.confId));
        if (!place || !look) {
            log4ui.warn("玄境遗迹{}没有位置或配置", *relic.relicId);
            continue;
        }
        auto& spot = layer.add<Widget>();
        spot.setName(fmt::format("relic{}", *relic.relicId));
        // A bare widget has no picture to take its size from; this gives it an area to tap and a
        // middle for the sprite.
        spot.setContentSize({90, 90});
        spot.setPosition(*place);
        spot.add<Sprite>(fmt::format("res/csbimages/xuanjing/relic_{}.png", *look))
            .setPosition(spot.getContentSize().at({0.5F, 0.5F}));
        const std::int64_t relicId = *relic.relicId;
        spot.onTouch(guard([relicId](const TouchEvent& touch) {
            if (touch.ended()) ctrl<XuanJingCtrl>().pickupRelic(relicId);
        }));
        // The relic glimmers, rests and glimmers again.
        const auto glimmer =
            act::sequence(act::scaleTo(0.6, 1.12F), act::scaleTo(0.6, 1), act::delay(kRelicPauseSeconds));
        // One round lasts 9.2 seconds: 0.6 growing, 0.6 shrinking and 8 at rest.
        spot.runAction(act::repeatForever(glimmer));
    }
}

// The boxes of the buildings' pictures and of their titles that are shown, measured as the map rests, not as it swells
// while the homeland opens. A head that moves from spot to spot moves none of them.
std::vector<Rect> UnitXuanJingMap::buildingBoxes() {
    const float swell = _all->getScale();
    _all->setScale(1);
    std::vector<Rect> boxes;
    for (const auto& [name, building] : _buildings) {
        if (!building) continue;
        // A title that is hidden now leaves its place free for a head. Should it show later,
        // moveHiddenHeads measures the boxes again and shifts the head.
        if (const Widget* picture = building->find("btn" + name)) boxes.push_back(picture->getWorldBox());
        const Widget* title = building->find("imgTitleBG");
        if (title && title->isVisible()) boxes.push_back(title->getWorldBox());
    }
    _all->setScale(swell);
    return boxes;
}

// Whether the head, where it stands, lies on one of the buildings' boxes or on another head, which it would cover with
// their taps, or where the screen draws over it or cuts it as the map rests (`hidden`). Measured as the map rests.
bool UnitXuanJingMap::headSpotTaken(const Widget& head, const std::vector<Rect>& buildings, const HeadCheck& hidden) {
    const float swell = _all->getScale();
    _all->setScale(1);
    const Rect box = head.getWorldBox();
    const bool onBuilding =
        std::ranges::any_of(buildings, [&box](const Rect& building) { return building.intersects(box); });
    // The head being tested already hangs in the layer and would always meet its own box, hence
    // the exception for it.
    const bool onHead = std::ranges::any_of(_headLayer->getChildren(), [&](const Node* other) {
        return other != &head && other->getWorldBox().intersects(box);
    });
    const bool taken = onBuilding || onHead || (hidden && hidden(box));
    _all->setScale(swell);
    return taken;
}

// `_headCheck` makes the check rather than being it, so a caller fetches one and uses it for a
// whole round of spots. With none set the result is empty, and headSpotTaken then goes by
// buildings and heads alone.
UnitXuanJingMap::HeadCheck UnitXuanJingMap::headCheck() const {
    return _headCheck ? _headCheck() : HeadCheck();
}

// Where chance puts a friend's head, above or below the friends' tab's band, where nothing takes it (above). The
// first spot of a head's first placing takes the two draws of the game's chance that it always took, so that all else
// that chance decides afterwards, as the exploration's events, stays as it was; should that spot not do, the next
// ones come from a chance of the head's own. Where chance finds none, the first free spot of a walk over the map is
// taken.
Vec2 UnitXuanJingMap::headSpot(Widget& head, std::int64_t eventId, bool first) {
    // The head must already have its size and hang in the layer, because each spot is tried by
    // moving the head there and measuring its box on the screen.
    Random& game = rng();
    Random own;
    // Seeded from the event's id, so a head that is moved later tries the same series of spots
    // each time and takes nothing from the game's chance.
    own.seed(static_cast<std::uint64_t>(eventId) << 24);
    Random* chance = first ? &game : &own;
    const HeadCheck hidden = headCheck();
    const std::vector<Rect> buildings = buildingBoxes();
    const auto tryAt = [&](int x, int y) {
        head.setPosition({static_cast<float>(x), static_cast<float>(y)});
        return !headSpotTaken(head, buildings, hidden);
    };
    // The band is left out by drawing from a range shorter by its 270 and lifting what lies above
    // 505: 505 stays 505, 506 becomes 776, and the highest draw, 730, becomes 1000.
    const auto heightOf = [](int drawn) { return drawn > kTabBandFrom ? drawn + (kTabBandTo - kTabBandFrom) : drawn; };
    const int highest = kHeadHighest - (kTabBandTo - kTabBandFrom);
    Vec2 spot;
    for (int draw = 0; draw < kHeadDraws; ++draw) {
        const int x = chance->between(kHeadLeftmost, kHeadRightmost);
        const int y = heightOf(chance->between(kHeadLowest, highest));
        spot = {static_cast<float>(x), static_cast<float>(y)};
        if (tryAt(x, y)) return spot;
        // After the game's one draw the own chance is seeded again, now with the failed spot mixed
        // in, so the other 99 draws follow from the event and that first spot.
        if (chance == &game)
            own.seed((static_cast<std::uint64_t>(eventId) << 24) ^ (static_cast<std::uint64_t>(x) << 12) ^
                     static_cast<std::uint64_t>(y));
        chance = &own;
    }
    // The walk runs over undrawn heights and lifts them in the same way, so 500 stays and the next
    // row, 520, stands at 790. With 27 rows of 91 spots it tries 2457 at most.
    for (int y = kHeadLowest; y <= highest; y += kHeadWalkStep) {
        for (int x = kHeadLeftmost; x <= kHeadRightmost; x += kHeadWalkStep) {
            if (tryAt(x, heightOf(y))) return {static_cast<float>(x), static_cast<float>(heightOf(y))};
        }
    }
    // With nothing free, the last attempt has left the head at the end of the walk; it goes back
    // to the last spot that chance drew, overlap and all.
    head.setPosition(spot);
    return spot;
}

// The boxes and the check are fetched once, as moving heads changes neither. A head that still
// stands clear keeps its place, and an event without a head in the layer keeps its remembered spot
// untested.
void UnitXuanJingMap::moveHiddenHeads() {
    const HeadCheck hidden = headCheck();
    const std::vector<Rect> buildings = buildingBoxes();
    for (auto& [eventId, spot] : _headSpots) {
        auto* head = dynamic_cast<Widget*>(_headLayer->getChildByName(fmt::format("friendHead{}", eventId)));
        if (!head || !headSpotTaken(*head, buildings, hidden)) continue;
        // `spot` refers into `_headSpots`, so the new place is remembered and the next redraw puts
        // the head there too.
        spot = headSpot(*head, eventId, false);
        head->setPosition(spot);
    }
}

// The friends' heads, each where it first stood.
void UnitXuanJingMap::redraw() {
    Widget& layer = *_headLayer;
    layer.removeAllChildren();
    const XuanJingModel& homeland = model<XuanJingModel>();
    if (homeland.getXjFriendTag()) return;
    // The order decides who is cut: temporary events come first, then thieves, then relics. With
    // 2, 3 and 4 of them the six heads are both temporary ones, the three thieves and one relic.
    std::vector<FriendEvent> shown = homeland.getTmpFriendEvent();
    for (const auto type : {XuanJingConst::RecordType::KILL_THIEF, XuanJingConst::RecordType::PICK_RELIC}) {
        const auto ofType = homeland.getFriendEventList(type);
        if (ofType) shown.insert(shown.end(), ofType->begin(), ofType->end());
    }
    if (shown.size() > kXuanjingMapMostHeads) shown.resize(kXuanjingMapMostHeads);
    for (const FriendEvent& event : shown) {
        // Added and sized before a spot is sought, since headSpot measures the head within the
        // layer. Heads from earlier rounds of this loop are already there and keep their places
        // against it.
        auto& head = layer.add<Widget>();
        head.setName(fmt::format("friendHead{}", *event.eventId));
        head.setContentSize({110, 110});
        // Makes an entry only for an event not seen before. A known one keeps its spot and takes
        // no draw, so redrawing neither shifts heads nor disturbs the game's chance.
        const auto [spot, made] = _headSpots.try_emplace(*event.eventId);
        if (made) {
            spot->second = headSpot(head, *event.eventId, true);
        }
        head.setPosition(spot->second);
        const Vec2 middle = head.getContentSize().at({0.5F, 0.5F});
        head.add<Sprite>(iconMgr::getHeadIconPath(event.roleInfo->icon.orElse(0))).setPosition(middle);
        head.add<Sprite>(kHeadFrame).setPosition(middle);
        head.onTouch(guard([event](const TouchEvent& touch) {
            if (touch.ended()) viewMgr().showUI(pop_friend_event, event);
        }));
    }
}

// Plays once for each noted place, as the place is cleared afterwards and a further call does
// nothing. The effect hangs in the thief layer, so a refresh that follows would remove it.
void UnitXuanJingMap::playThiefEscapeEff() {
    if (!_escapeAt) return;
    auto& effect = _thiefLayer->add<Effect>(kEscapeEffect);
    effect.setPosition(*_escapeAt);
    effect.play("effect");
    _escapeAt.reset();
}

// Empty both when the model names no thief and when that thief's position isn't configured.
std::optional<Vec2> UnitXuanJingMap::strongestThief() const {
    const std::optional<HomelandThief> thief = model<XuanJingModel>().getJumpThiers();
    if (!thief) return std::nullopt;
    return XuanJingModel::getThiefPos(static_cast<int>(*thief->posId));
}

void UnitXuanJingMap::jumThies() {
    const std::optional<Vec2> place = strongestThief();
    if (!place) return;
    Widget& layer = *_thiefLayer;
    if (!_pointer) {
        auto& pointer = layer.add<Sprite>(kPointer);
        pointer.setName("thiefPointer");
        // The middle of the picture's top edge is what sits on the given position, so the pointer
        // hangs below the spot it marks.
        pointer.setAnchorPoint({0.5F, 1});
        pointer.setScale(0.7F);
        _pointer = pointer;
    }
    const Vec2 rest = *place + Vec2{30, 0};
    // A pointer left from an earlier call is used again, and its old loop has to end first or it
    // would keep pulling towards the former thief.
    _pointer->stopAllActions();
    _pointer->setPosition(rest);
    // For a thief at (500, 600) it swings between (530, 600) and (540, 570), 0.4 seconds each way,
    // until a touch on a head or a refresh removes it.
    _pointer->runAction(
        act::repeatForever(act::sequence(act::moveTo(0.4, *place + Vec2{40, -30}), act::moveTo(0.4, rest))));
}

VIEW_CLASS(unit_xuanjing_map, UnitXuanJingMap, {.desc = "玄境地图"})

}  // namespace cloudstep
