// The homeland map: the buildings of the homeland shown with their titles, its thieves, relics and friends' heads.
#include "game/homeland/xuanjing/views/unit_xuanjing_map.h"

#include <cmath>

#include "engine/scene/sprite.h"
#include "game/base/guide.h"
#include "game/base/quality.h"
#include "game/homeland/xuanjing/homeland_parts.h"
#include "game/homeland/xuanjing/xuanjing_ctrl.h"
#include "game/homeland/xuanjing/xuanjing_windows.h"
#include "game/stores/open/function_open_model.h"
#include "game/stores/open/open_const.h"
#include "game/stores/open/open_ctrl.h"
#include "game/stores/open/open_model.h"
#include "platform/random.h"
#include "runtime/log.h"
#include "ui/components/effect.h"
#include "ui/icon_mgr.h"
#include "ui/view_conf.h"

namespace cloudstep {
namespace {

constexpr float kSteadyTap = Widget::kDragLimit;
constexpr size_t kMostHeads = 6;
constexpr int kEscapeEffect = 5087;
constexpr int kRelicPauseSeconds = 8;
constexpr std::string_view kPointer = "res/csbimages/guide/unpack/xinshouyindao_0031.png";
constexpr std::string_view kHeadFrame = "res/csbimages/xuanjing/xuanjing_0072.png";

// The building animations' groups; the farmland has none.
int effectGroupOf(std::string_view key) {
    if (key == "ShiEr" || key == "XiuXing" || key == "XuYuan") return 1;
    if (key == "NiangJiu" || key == "ZhaiXing") return 3;
    if (key == "LingTian") return 0;
    return 2;
}

bool isFriendInert(std::string_view key) {
    const auto inert = OpenConst::XuanJingFriend();
    return std::ranges::find(inert, key) != inert.end();
}

std::string_view windowOf(std::string_view key) {
    for (const OpenConst::KeyedButton& building : OpenConst::XuanJingBtn()) {
        if (building.key == key) return building.window;
    }
    return {};
}

bool isSteadyTap(const TouchEvent& touch) {
    const Vec2 travel = touch.travel();
    return std::abs(travel.x) <= kSteadyTap && std::abs(travel.y) <= kSteadyTap;
}

// Opens a building's window once that window has been built into the game.
void openBuildingWindow(std::string_view window) {
    if (window.empty() || !viewConf().find(window)) return;
    viewMgr().showUI(window);
}

}  // namespace

void UnitXuanJingMap::initWidget() {
    Widget& all = widget("pnlAll");
    _all = all;
    _thiefLayer = widget("pnlThief");
    _headLayer = widget("pnlFriendEventHead");
    _enemyHead = widget("pnlEnemyHead");
    for (const OpenConst::KeyedButton& building : OpenConst::XuanJingBtn()) {
        const std::string key(building.key);
        Widget& container = widget(all, "btn" + key + "Container");
        _buildings.emplace(key, container);
        Widget& button = container.get("btn" + key);
        // A drag that starts on a building still scrolls the scene.
        button.setSwallowTouches(false);
        button.onTouch(guard([this, key, &container](const TouchEvent& touch) {
            Widget& look = container.get("imgBtn");
            if (touch.began()) look.setScale(1.1F);
            if (!touch.released()) return;
            look.setScale(1);
            if (touch.ended() && isSteadyTap(touch)) pressBuilding(key);
        }));
    }
    for (const std::string_view name : XuanJingConst::EventTipsIconName) {
        Widget& icon = widget(all, name);
        icon.setSwallowTouches(false);
        _icons.emplace(std::string(name), icon);
    }
    all.setScale(1);
    for (const std::string& part : homelandParts().map) {
        if (viewConf().find(part)) createUnitView(part, widget("pnlEvents"));
    }
    setBtnState();
    refresh();
    placeFriendHeads();
}

void UnitXuanJingMap::initEventFunc() {
    XuanJingModel& homeland = model<XuanJingModel>();
    addModelEvent(homeland.EVENT_XAUN_UPDATA, [this] { refresh(); });
    addModelEvent(homeland.EVENT_VISIT_CHANGED, [this] { refresh(); });
    addModelEvent(homeland.EVENT_FRIEND_EVENT_UPDATA, [this] { placeFriendHeads(); });
    addModelEvent(model<OpenModel>().EVENT_SYSTEM_OPEN, [this] {
        placeThieves();
        setBtnState();
    });
}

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
    for (const auto& [key, container] : _buildings) {
        if (!container) continue;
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

void UnitXuanJingMap::setTouchEnabledByBtnName(std::string_view key, bool enabled) {
    const auto found = _buildings.find(key);
    if (found == _buildings.end() || !found->second) return;
    found->second->get("btn" + std::string(key)).setTouchEnabled(enabled);
}

void UnitXuanJingMap::playBuildEffByGroupId(int group) {
    for (const auto& [key, container] : _buildings) {
        if (!container) continue;
        const bool plays = group != 0 && effectGroupOf(key) == group && isBuildingOpen(key);
        Widget& look = container->get("imgBtn");
        look.stopAllActions();
        look.setScale(1);
        if (plays) look.runAction(act::repeatForever(act::sequence(act::scaleTo(1.2, 1.03F), act::scaleTo(1.2, 1))));
    }
}

void UnitXuanJingMap::palyScaleAnim() {
    _all->stopAllActions();
    _all->setScale(1.3F);
    _all->runAction(act::scaleTo(1, 1));
}

void UnitXuanJingMap::pressBuilding(std::string_view key) {
    const XuanJingModel& homeland = model<XuanJingModel>();
    if (homeland.getXjFriendTag() && isFriendInert(key)) return;
    const bool home = !homeland.getXjFriendTag();
    const SystemId system = key == "ShiEr" && home ? systemOf("btnCommon", "unit_paoshang")
                                                   : systemOf("btn" + std::string(key), windowOf(key));
    if (!ctrl<OpenCtrl>().isFuncOpen(system)) return;
    openBuildingWindow(windowOf(key));
}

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
    for (Node* head : layer.getChildren()) {
        if (head->getName().starts_with("thiefHead")) head->removeFromParent();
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
        Widget& face = head.get("imgHeadBg");
        face.add<Sprite>(fmt::format("res/images/icon/head/{}.png", *icon))
            .setPosition(face.getContentSize().at({0.5F, 0.5F}));
        head.get<Text>("txtName").setTextColor(getColorByQuality(*thief.quality));
        const std::int64_t thiefId = *thief.thiefId;
        const int quality = static_cast<int>(*thief.quality);
        head.onTouch(guard([this, thiefId, quality, at = *place](const TouchEvent& touch) {
            if (_pointer) _pointer->removeFromParent();
            if (!touch.ended()) return;
            if (!ctrl<OpenCtrl>().isFuncOpen(systemOf("wantedItem", "pop_wanted"))) return;
            const Callback<> fled = guard([this, at] { _escapeAt = at; });
            viewMgr().showUI(pop_wanted, {.thiefId = thiefId, .quality = quality, .cbk = [fled] { fled(); }});
        }));
    }
}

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
        spot.runAction(act::repeatForever(glimmer));
    }
}

void UnitXuanJingMap::placeFriendHeads() {
    Widget& layer = *_headLayer;
    layer.removeAllChildren();
    const XuanJingModel& homeland = model<XuanJingModel>();
    if (homeland.getXjFriendTag()) return;
    std::vector<FriendEvent> shown = homeland.getTmpFriendEvent();
    for (const auto type : {XuanJingConst::RecordType::KILL_THIEF, XuanJingConst::RecordType::PICK_RELIC}) {
        const auto ofType = homeland.getFriendEventList(type);
        if (ofType) shown.insert(shown.end(), ofType->begin(), ofType->end());
    }
    if (shown.size() > kMostHeads) shown.resize(kMostHeads);
    for (const FriendEvent& event : shown) {
        const auto [spot, made] = _headSpots.try_emplace(*event.eventId);
        if (made)
            spot->second = {static_cast<float>(rng().between(200, 2000)), static_cast<float>(rng().between(200, 1000))};
        auto& head = layer.add<Widget>();
        head.setName(fmt::format("friendHead{}", *event.eventId));
        head.setContentSize({110, 110});
        head.setPosition(spot->second);
        const Vec2 middle = head.getContentSize().at({0.5F, 0.5F});
        head.add<Sprite>(iconMgr::getHeadIconPath(event.roleInfo->icon.orElse(0))).setPosition(middle);
        head.add<Sprite>(kHeadFrame).setPosition(middle);
        head.onTouch(guard([event](const TouchEvent& touch) {
            if (touch.ended()) viewMgr().showUI(pop_friend_event, event);
        }));
    }
}

void UnitXuanJingMap::playThiefEscapeEff() {
    if (!_escapeAt) return;
    auto& effect = _thiefLayer->add<Effect>(kEscapeEffect);
    effect.setPosition(*_escapeAt);
    effect.play("effect");
    _escapeAt.reset();
}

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
        pointer.setAnchorPoint({0.5F, 1});
        pointer.setScale(0.7F);
        _pointer = pointer;
    }
    const Vec2 rest = *place + Vec2{30, 0};
    _pointer->stopAllActions();
    _pointer->setPosition(rest);
    _pointer->runAction(
        act::repeatForever(act::sequence(act::moveTo(0.4, *place + Vec2{40, -30}), act::moveTo(0.4, rest))));
}

VIEW_CLASS(unit_xuanjing_map, UnitXuanJingMap, {.desc = "玄境地图"})

}  // namespace cloudstep
