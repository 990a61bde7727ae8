// The homeland screen: the map of the homeland shown, the player's own or a friend's, with its controls and the
// suggestion icons, which pin themselves to the screen's edge when their building scrolls away.
#include <cmath>
#include <utility>

#include "engine/widgets/panel.h"
#include "engine/widgets/scroll_view.h"
#include "game/base/guide.h"
#include "game/base/quality.h"
#include "game/base/windows/chat_windows.h"
#include "game/common/item/head_cell.h"
#include "game/homeland/xuanjing/homeland_parts.h"
#include "game/homeland/xuanjing/homeland_peers.h"
#include "game/homeland/xuanjing/views/unit_xuanjing_map.h"
#include "game/homeland/xuanjing/xuanjing_ctrl.h"
#include "game/homeland/xuanjing/xuanjing_windows.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/number/number_model.h"
#include "game/stores/open/function_open_model.h"
#include "game/stores/open/open_const.h"
#include "game/stores/open/open_ctrl.h"
#include "game/stores/open/open_model.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"
#include "runtime/variable.h"
#include "ui/audio.h"
#include "ui/components/effect.h"
#include "ui/display.h"
#include "ui/view.h"
#include "ui/view_mgr.h"
#include "ui/window.h"

namespace cloudstep {
namespace {

constexpr int kXuanjingCloudEffect = 5219;
constexpr int kGuideLightEffect = 5319;
constexpr int kFarmlandMist = 5538;
constexpr int kHomelandMusic = 1003;
constexpr float kPinnedScale = 0.8F;
constexpr float kFirstThird = 33.3F;
// Where the opening's second and third stages bring the scene, the exploration and the pill pavilion in sight.
constexpr float kLitStagesPercent = 40;
constexpr float kSteadyTap = Widget::kDragLimit;
// How much less than the screen a map taller than it is shrunk to, as a share of the map.
constexpr float kScreenMargin = 0.09F;

// The building whose gate governs each suggestion icon.
std::string_view buildingOf(std::string_view icon) {
    static const std::map<std::string_view, std::string_view> keys{
        {"pnlIconGuanyin", "XuYuan"},  {"pnlIconTansuo", "TanSuo"},    {"pnlIconLingdan", "LianDan"},
        {"pnlIconDadian", "DaDian"},   {"pnlIconJiuxian", "NiangJiu"}, {"pnlIconLingtian", "LingTian"},
        {"pnlIconHuaxian", "XiuXing"}, {"pnlIconShier", "ShiEr"},      {"pnlIconZhaixin", "ZhaiXing"},
        {"pnlIconDamen", "Damen"}};
    return keys.at(icon);
}

constexpr NumberType kXuanjingGuidanceTries{317};

bool hasTries(NumberType type) {
    return model<NumberModel>().getCurCountByType(type) > 0;
}

// The image a suggestion icon takes, or nothing when it is hidden.
struct IconLook {
    bool shown = false;
    std::optional<std::string_view> image;
};

IconLook gated(std::string_view image) {
    return IconLook{true, image};
}

IconLook fairyLook(bool away) {
    const XuanJingModel& homeland = model<XuanJingModel>();
    const auto slots = homeland.isFairyFinish();
    if (!slots) return {};
    const bool guidable = slots->canDirect.value_or(false);
    if (away) {
        const std::int64_t left = std::min<std::int64_t>(
            homeland.getFairyLeftTimes().value_or(0), model<NumberModel>().getCurCountByType(kXuanjingGuidanceTries));
        return guidable && left > 0 ? gated("xuanjing_0075") : IconLook{};
    }
    if (guidable) return gated("xuanjing_0075");
    return slots->hasEmpty ? gated("xuanjing_0079") : IconLook{};
}

IconLook lookAway(std::string_view icon) {
    const XuanJingModel& homeland = model<XuanJingModel>();
    if (icon == "pnlIconGuanyin") return {homeland.canBless() && hasTries(NumberType::NUM_XJ_XY)};
    if (icon == "pnlIconDadian") return {homeland.canVisit() && hasTries(NumberType::NUM_XJ_BF)};
    if (icon == "pnlIconLingtian") {
        homelandPeers().farmland.setFarmData();
        return homeland.getIsHaveActionType(5) ? gated("xuanjing_0067") : IconLook{};
    }
    if (icon == "pnlIconHuaxian") return fairyLook(true);
    if (icon == "pnlIconShier") {
        return homelandPeers().exchange.checkExchangeFlag() ? gated("xuanjing_0078") : IconLook{};
    }
    return {};
}

IconLook lookAtHome(std::string_view icon) {
    const XuanJingModel& homeland = model<XuanJingModel>();
    const HomelandPeers& peers = homelandPeers();
    if (icon == "pnlIconGuanyin") return {hasTries(NumberType::NUM_XJ_XY_FREE)};
    if (icon == "pnlIconTansuo") {
        if (!peers.tansuo.getEventLst().empty() && !peers.tansuo.isEnteredLuyu()) return gated("xuanjing_0016");
        return hasTries(NumberType::NUM_XJ_TS) ? gated("xuanjing_0017") : IconLook{};
    }
    if (icon == "pnlIconLingdan") {
        if (peers.alchemy.isCanExchange()) return gated("xuanjing_0011");
        if (peers.alchemy.isCanCompose()) return gated("xuanjing_0009");
        const RedDot* dot = model<RedDotModel>().getRedDotModelByUIName("sys_alchemy", "imgBtn2");
        return dot && dot->getVisible() ? gated("xuanjing_0011") : IconLook{};
    }
    if (icon == "pnlIconJiuxian") {
        const std::optional<GoodsId> banquet = peers.brewliquor.banquetGoods();
        if ((banquet && model<BagModel>().getGoodsCountById(*banquet) > 0) || peers.brewliquor.getLiquorFeast() > 0) {
            return gated("xuanjing_0012");
        }
        return !homeland.getLiquorData().empty() && !peers.brewliquor.isEntered() ? gated("xuanjing_0013") : IconLook{};
    }
    if (icon == "pnlIconLingtian") {
        peers.farmland.setFarmData();
        if (peers.farmland.isHaveMature()) return gated("xuanjing_0066");
        if (peers.farmland.isHaveFarmAble()) return gated("xuanjing_0067");
        if (peers.farmland.isHaveReclaimAble()) return gated("xuanjing_0018");
        return {};
    }
    if (icon == "pnlIconHuaxian") return fairyLook(false);
    if (icon == "pnlIconShier") {
        if (peers.exchange.checkPaoshangFlag()) return gated("xuanjing_0086");
        if (peers.exchange.checkTongShangFlag()) return gated("xuanjing_0089");
        return peers.exchange.checkExchangeFlag() ? gated("xuanjing_0078") : IconLook{};
    }
    if (icon == "pnlIconZhaixin") return hasTries(NumberType::NUM_XJ_ZXL) ? gated("xuanjing_0074") : IconLook{};
    if (icon == "pnlIconDamen") {
        if (peers.juxian.isPnlIConFlag()) return gated("xuanjing_0087");
        return peers.juxian.isPnlIconTask() ? gated("xuanjing_0088") : IconLook{};
    }
    return {};
}

class SysXuanJing : public View<XuanJingArgs> {
    void initWidget() override {
        if (!model<XuanJingModel>().getXjFriendTag()) ctrl<XuanJingCtrl>().reqHomelandData(args().openType);
        createUnitView(unit_xuanjing_friend, widget("nodeFriend"));
        _map = &dynamic_cast<UnitXuanJingMap&>(createUnitView(unit_xuanjing_map, widget("nodeMap")));
        _map->setHeadCheck([this] { return headCheck(); });
        for (const HomelandParts::OnScreen& part : homelandParts().screen) {
            createUnitView(part.unit, widget(part.node));
        }
        for (const auto& [name, icon] : _map->getEventIcons()) {
            if (!icon) continue;
            if (!_baseIcon) _baseIcon = icon->getContentSize();
            _iconHomes[name] = icon->getPosition();
            icon->onTouch(guard([this, name](const TouchEvent& touch) {
                const Vec2 travel = touch.travel();
                if (touch.ended() && std::abs(travel.x) <= kSteadyTap && std::abs(travel.y) <= kSteadyTap)
                    tapIcon(name);
            }));
        }
        widget("btnSteward").setVisible(model<OpenModel>().isVisibleBtn(systemOf("btnSteward", sys_xuanjing.name)));
        // A map taller than the screen is shrunk to a little less than it. The map's layout keeps its buildings
        // between the top bar and the bubbles' band under the scene. A screen taller than the map shows it in its
        // middle, where the chat button and the friends' tab stand beside it as they do on a screen of its height;
        // the scene, which ends at the band, cuts off only the land below the buildings.
        Widget& node = widget("pnlNode");
        const float tall = node.getContentSize().height;
        const float scale = tall > display().height ? display().height / tall - kScreenMargin : 1;
        node.setScale(scale);
        ScrollView& view = scene();
        const Size inner = view.getInnerContainerSize();
        view.setInnerContainerSize({inner.width * scale, inner.height});
        // The inner container stands on the scene's top edge, and the scene on the screen's.
        const float screen = view.getParent()->getContentSize().height;
        const float seen = view.getContentSize().height;
        const float innerDrop = std::min(0.0F, seen - view.getInnerContainerSize().height);
        node.setPositionY(std::max(0.0F, (screen - tall * scale) / 2) - (screen - seen) - innerDrop);
    }

    void initEventFunc() override {
        XuanJingModel& homeland = model<XuanJingModel>();
        addModelEvent(homeland.EVENT_HOMELAND_LOADED, [this](HomelandKind kind) { onLoaded(kind); });
        // The event screens send "init" when they hand the player back to this screen.
        onUpdate<HomelandKind>([this](HomelandKind kind) { onLoaded(kind); });
        onUpdate<XuanJingGuide>([this](XuanJingGuide kind) {
            if (kind == XuanJingGuide::beginGuideEffect) nextGuideStage();
            if (kind == XuanJingGuide::readyGuideEff) hideTitles();
            if (kind == XuanJingGuide::xianjingGuide) actOnGuideTag();
        });
        refreshOn(homeland.EVENT_XAUN_UPDATA, homeland.EVENT_VISIT_CHANGED, model<OpenModel>().EVENT_SYSTEM_OPEN);
        addModelEvent(homeland.EVENT_XAUN_UPDATA, [this] { updateEventIcons(); });
        addModelEvent(homelandPeers().exchange.EVENT_GET_EXCHANGE_SUC, [this] { updateEventIcons(); });
        // Opened again for the inviter.
        addModelEvent(homeland.EVENT_INVITATION_ACCEPTED, [this](HomelandKind) { close(); });
        // The tip may open the screen before its homeland has come: the thief is then brought into sight once more
        // when it comes.
        onUpdate<ThiefSought>([this] {
            _thiefOwed = !_homelandShown;
            jumpToThief();
            _pointerOwed = _openSystemsDue;
        });
        scene().onScroll(guard([this] { onScrolled(); }));
        onClick("btnMyself", [] { ctrl<XuanJingCtrl>().goHome(VisitEnd::returnButton); });
        onClick("pnlCangKu", [] { viewMgr().showUI(pop_xuanjing_storehouse); });
        onClick("btnJiLu", [] { viewMgr().showUI(pop_xuanjing_guest); });
        onClick("btnPreview", [] { viewMgr().showUI(pop_xuanjing_open_preview); });
        onClick("pnlLevel", [] { viewMgr().showUI(pop_xuanjing_lvup); });
        onClick("pnlDuiHuan", [] {
            if (ctrl<OpenCtrl>().isFuncOpen(systemOf("pnlDuiHuan", pop_xuanjing_qyshop.name))) {
                viewMgr().showUI(pop_xuanjing_qyshop);
            }
        });
        onClick("btnWanFa", [] { viewMgr().showUI(pop_xuanjing_wanfa, {.page = 1}); });
        onClick("btnSteward", [] {
            if (ctrl<OpenCtrl>().isFuncOpen(systemOf("btnSteward", sys_xuanjing.name))) {
                viewMgr().showUI(pop_xuanjing_wanfa, {.page = 2});
            }
        });
        addCloseHook([] {
            // The homeland's own music gives way to the usual list again.
            audio().playMultiMusic({{1002, 32}, {1003, 31.5}});
            variables().setUserVar("enterXjLvLog", model<RoleModel>().getLv());
            ctrl<XuanJingCtrl>().goHome(VisitEnd::screenClosed);
        });
    }

    void onEnter() override {
        View::onEnter();
        audio().playMusic(kHomelandMusic, true);
        const XuanJingModel& homeland = model<XuanJingModel>();
        if (const auto owner = homeland.getShownRoleId()) homelandPeers().exchange.getTradeInfo(*owner);
        if (args().openType == HomelandKind::direct || args().openType == HomelandKind::lingtianHelp) {
            const Callback<> back = guard([this] { goToInviter(); });
            ctrl<XuanJingCtrl>().reqFriendList([back] { back(); });
        }
        // The open systems' refresh of the map takes the thief pointer away; the one that the thief tip asked for
        // before they came is placed again once they have.
        _openSystemsDue = true;
        const Callback<> came = guard([this] {
            _openSystemsDue = false;
            if (std::exchange(_pointerOwed, false) && !model<XuanJingModel>().getXjFriendTag()) _map->jumThies();
        });
        ctrl<XuanJingCtrl>().reqOpenSysData([came] { came(); });
        actOnGuideTag();
    }

    // The shop's button, and the panels of the own homeland or a friend's.
    void redraw() override {
        widget("pnlDuiHuan")
            .setVisible(model<OpenModel>().isVisibleBtn(systemOf("pnlDuiHuan", pop_xuanjing_qyshop.name)));
        showModePanels();
    }

    // The friend who invited the player is looked up in the fresh friend list; without them the own homeland stays.
    void goToInviter() {
        const auto& list = model<XuanJingModel>().getXjFriendData();
        if (!list) return;
        for (const FriendHomeland& entry : *list->list) {
            if (entry.roleId != args().roleId) continue;
            const bool guidance = args().openType == HomelandKind::direct;
            ctrl<XuanJingCtrl>().reqFriendHomeland(entry,
                                                   guidance ? HomelandKind::directHelp : HomelandKind::noScaleInit);
            return;
        }
    }

    void active(bool show) override {
        View::active(show);
        if (!show) return;
        scene().setTouchEnabled(!guide().getIsInGuide());
        updateEventIcons();
        _map->playThiefEscapeEff();
        timerAfter(0.1, "bigFish", [this] {
            if (scene().getScrolledPercent().x <= kFirstThird) _map->setBigFishEff();
        });
    }

    ScrollView& scene() { return *_scene; }

    // The check of the spots of friends' heads as the screen stands: whether a head of that box, with the map where it
    // is now, is cut or hidden at one of the scene's rests, the middle where it opens, and either end, past which the
    // player cannot scroll it to bring the head out. At each it must lie within the scene's height, wholly in the
    // game's window or wholly beyond it, and under nothing drawn over the map: the screen's controls, the bars, the
    // docked chat button, and the map's icons shown, where each stands at that rest. An icon that shows later moves
    // the heads that it hides.
    UnitXuanJingMap::HeadCheck headCheck() {
        ScrollView& view = scene();
        const Rect seen = view.getWorldBox();
        const Rect map = view.getInnerContainer().getWorldBox();
        const float range = std::max(0.0F, map.width - seen.width);
        const Rect window = display().gameWindow();
        return [this, seen, map, range, window, over = drawnOverTheMap()](const Rect& head) {
            if (head.minY() < seen.minY() || head.maxY() > seen.maxY()) return true;
            return std::ranges::any_of(std::array{0.0F, range / 2, range}, [&](float scrolled) {
                const float shift = seen.minX() - scrolled - map.minX();
                const Rect rested{head.x + shift, head.y, head.width, head.height};
                const bool within = rested.minX() >= window.minX() && rested.maxX() <= window.maxX();
                const bool beyond = rested.maxX() <= window.minX() || rested.minX() >= window.maxX();
                if (!within && !beyond) return true;
                const auto hides = [&rested](const Rect& box) { return box.intersects(rested); };
                return std::ranges::any_of(over, hides) ||
                       std::ranges::any_of(_map->getEventIcons(), [&](const auto& icon) {
                           return icon.second && icon.second->isVisible() && _baseIcon &&
                                  hides(iconPlace(icon.first, *icon.second, shift).box);
                       });
            });
        };
    }

    // What is drawn over the map and stays where it is as the map scrolls: the screen's own widgets after the scene,
    // the bars and the chat button. A panel counts where it draws a ground of its own; one that holds a whole layer,
    // as large as half the window or more, only by what it holds.
    std::vector<Rect> drawnOverTheMap() {
        std::vector<Rect> over;
        const Rect window = display().gameWindow();
        const auto gather = [&](const Node& node) {
            forEachDrawn(node, window.width * window.height / 2,
                         [&](const Node&, const Rect& box) { over.push_back(box); });
        };
        bool after = false;
        for (const auto& part : scene().getParent()->ownedNodes()) {
            if (after) gather(*part);
            after = after || part.get() == &scene();
        }
        for (const std::string_view layer : {win_top.name, win_botton.name, chat_btn_layer.name}) {
            const ViewBase* shown = viewMgr().findShowPopUI(layer);
            if (!shown) shown = viewMgr().findPermanentUI(layer);
            if (shown && shown->isVisible()) gather(shown->getUiNode());
        }
        return over;
    }

    // The suggestion icons ride on the swelling map: those that wait at an edge are placed again once it settles,
    // where they would stay at the spot that edge had in the swollen map.
    void zoomIn() {
        _map->palyScaleAnim(guard([this] {
            updateEventIconsTransform();
            _map->moveHiddenHeads();
        }));
    }

    void onLoaded(HomelandKind kind) {
        const bool opening = kind == HomelandKind::init || kind == HomelandKind::none || kind == HomelandKind::direct;
        const bool visit =
            kind == HomelandKind::KillStar || kind == HomelandKind::noScaleInit || kind == HomelandKind::directHelp;
        if (!opening && !visit && kind != HomelandKind::lvup) return;
        // Only the first homeland to come after the thief tip owes it the thief, and only when it is the own one that
        // the tip spoke of; every later one opens as its kind says.
        const bool toThief = opening && _thiefOwed && !model<XuanJingModel>().getXjFriendTag();
        if (opening || visit) {
            _homelandShown = true;
            _thiefOwed = false;
            _pointerOwed = toThief && _openSystemsDue;
        }
        if (opening) {
            if (!model<XuanJingModel>().getXjFriendTag()) ctrl<XuanJingCtrl>().reqFriendEvents();
            if (toThief) {
                jumpToThief();
            } else if (jumpTo(50)) {
                playClouds();
                zoomIn();
            }
        } else if (kind == HomelandKind::KillStar) {
            jumpTo(50);
            playClouds();
            zoomIn();
        } else {
            jumpTo(50);
        }
        showModePanels();
        popInIcons();
        if (kind == HomelandKind::noScaleInit) {
            homelandPeers().farmland.openAfterVisit();
        } else if (kind == HomelandKind::directHelp) {
            viewMgr().showUI("sys_fairy_main");
        }
    }

    // The thief tip brought the player here: the scene comes to rest at the share of its width that the strongest
    // thief stands at, which shows the thief at that share of the screen's width, and a pointer bobs over it. The
    // thieves' places on the map are those where nothing of it lies under the controls at that rest.
    void jumpToThief() {
        if (const std::optional<Vec2> place = _map->strongestThief()) {
            jumpTo(std::clamp(place->x / scene().getInnerContainerSize().width * 100, 0.0F, 100.0F));
        }
        _map->jumThies();
    }

    // The scene keeps still while the guide is pointing at something on it, or a step is about a part of it.
    bool jumpTo(float percent) {
        if (guide().getIsInGuide() || !guide().currentStepTag().empty()) return false;
        scene().jumpToPercentHorizontal(percent);
        onScrolled();
        return true;
    }

    void showModePanels() {
        const XuanJingModel& homeland = model<XuanJingModel>();
        const bool away = homeland.getXjFriendTag();
        _pnlUI->setVisible(!away);
        _pnlTools->setVisible(!away);
        _pnlFriendUI->setVisible(away);
        _btnMyself->setVisible(away && !homeland.getSpecialMode());
        // In special mode the kill-star panel stands where the friend sidebar was.
        _nodeKillstar->setVisible(homeland.getSpecialMode());
        _nodeFriend->setVisible(!homeland.getSpecialMode());
        _txtMyName->setString(fillText("$1的玄境", model<RoleModel>().getName()));
        _txtMyLv->setString(fillText("玄境 $1级", homeland.getHomeLv()));
        if (!away || !homeland.getFriendData()) return;
        const M_Homeland::RoleInfo& owner = *homeland.getFriendData()->roleInfo;
        _txtLvV->setString(fillText("$1级", *owner.level));
        _txtHomeName->setString(fillText("$1的玄境", *owner.nickname));
        _txtHomeName->setTextColor(getColorByQuality(owner.quality.orElse(1)));
        _imgOwnerHead->updateData({.iconId = *owner.icon, .frameId = *owner.border});
    }

    // The clouds part over the homeland; the first time after something new has opened, the preview follows.
    void playClouds() {
        Widget& layer = model<XuanJingModel>().getXjFriendTag() ? *_pnlFriendUI : *_pnlUI;
        const Vec2 middle = layer.convertToNodeSpace(display().size().at({0.5F, 0.5F}));
        playEffect(kXuanjingCloudEffect, {.parent = &layer,
                                          .onEnd =
                                              [] {
                                                  if (shouldOfferPreview()) viewMgr().showUI(pop_xuanjing_open_preview);
                                              },
                                          .position = middle});
    }

    static bool shouldOfferPreview() {
        const int level = model<RoleModel>().getLv();
        const auto fresh = XuanJingModel::getXjOpenPreview(level, intVariable("enterXjLvLog")).fresh;
        return !fresh.empty() && intVariable("firstOpenLv") < level && !guide().isInGuideInterval();
    }

    static int intVariable(const char* key) {
        const Json value = variables().getUserVar(key);
        return value.isNumber() ? value.asInt() : 0;
    }

    void onScrolled() {
        const float percent = scene().getScrolledPercent().x;
        const int group = percent <= kFirstThird ? 1 : percent <= 66.7F ? 2 : 3;
        if (percent <= kFirstThird) _map->setBigFishEff();
        const bool quiet = guide().getIsInGuide() && guide().currentStepTag() == "xuanJing";
        _map->playBuildEffByGroupId(quiet ? 0 : group);
        updateEventIconsTransform();
    }

    // The guide's current step may be about a part of the homeland: bring it into view.
    void actOnGuideTag() {
        const std::string tag = guide().currentStepTag();
        if (tag.empty()) return;
        if (tag == "xuanJing") {
            hideTitles();
            timerAfter(1, "guideTag", [this] { nextGuideStage(); });
        } else if (tag == "exchange" || tag == "paoShang" || tag == "xiuXing") {
            timerAfter(1, "guideTag", [this] { scene().scrollToPercentHorizontal(15, 1); });
        } else if (tag == "zhaiXing") {
            timerAfter(1, "guideTag", [this] { scene().scrollToRight(1); });
        } else {
            scene().jumpToPercentHorizontal(50);
            onScrolled();
        }
    }

    void hideTitles() {
        for (const OpenConst::KeyedButton& building : OpenConst::XuanJingBtn()) {
            if (Widget* container = _map->buildingContainer(building.key)) container->get("imgTitleBG").setOpacity(0);
        }
    }

    // The homeland's opening, a stage at each of the guide's steps: the farmland, exploration, the pill pavilion and
    // the Guanyin hall come to light one after another. Each stage hands back to the guide when it is done.
    void nextGuideStage() {
        ++_guideStage;
        for (const OpenConst::KeyedButton& building : OpenConst::XuanJingBtn()) {
            _map->setTouchEnabledByBtnName(building.key, _guideStage == 4);
        }
        switch (_guideStage) {
            case 1: return farmlandStage();
            case 2: return lightBuilding("TanSuo", 20, -50);
            case 3: return lightBuilding("LianDan", 30, 0);
            case 4: return guanyinStage();
            default: return;
        }
    }

    void farmlandStage() {
        for (const int id : XuanJingConst::effNumber) _map->pauseXjEnvEffById(id);
        Widget* farmland = _map->buildingContainer("LingTian");
        if (!farmland) return guide().checkHasGuide();
        Widget& title = farmland->get("imgTitleBG");
        title.setOpacity(0);
        scene().scrollToRight(1.5);
        _map->pauseXjEnvEffById(kFarmlandMist);
        timerAfter(1.5, "guideStage", [this] {
            Widget* field = _map->buildingContainer("LingTian");
            if (!field) return guide().checkHasGuide();
            playLight(worldPlace(*field, {-70, -100}), [this] {
                Widget* lit = _map->buildingContainer("LingTian");
                if (lit) lit->get("imgTitleBG").runAction(act::fadeIn(0.3));
                _map->resumeXjEnvEffById(kFarmlandMist);
                timerAfter(0.3, "guideStage", [] { guide().checkHasGuide(); });
            });
        });
    }

    // A building's animation rests while a light falls on it; then its title fades in and it stirs again. The light
    // falls where the building stands once the scene has come to rest.
    void lightBuilding(std::string_view key, float raise, float shift) {
        const std::string container = "btn" + std::string(key) + "Container";
        if (!_map->buildingContainer(key)) return guide().checkHasGuide();
        scene().scrollToPercentHorizontal(kLitStagesPercent, 1.5);
        if (Effect* effect = _map->buildingEffect(container)) effect->pause();
        timerAfter(1.5, "guideStage", [this, key = std::string(key), container, raise, shift] {
            Widget* building = _map->buildingContainer(key);
            if (!building) return guide().checkHasGuide();
            const Vec2 at = worldPlace(*building, {shift, raise - building->getContentSize().height / 2});
            playLight(at, [this, key, container] {
                if (Widget* lit = _map->buildingContainer(key)) lit->get("imgTitleBG").runAction(act::fadeIn(0.3));
                if (Effect* effect = _map->buildingEffect(container)) effect->resume();
                timerAfter(0.3, "guideStage", [] { guide().checkHasGuide(); });
            });
        });
    }

    void guanyinStage() {
        scene().scrollToPercentHorizontal(15, 1.5);
        for (const int id : XuanJingConst::effNumber) _map->resumeXjEnvEffById(id);
        timerAfter(2.5, "guideTitle", [this] {
            if (Widget* hall = _map->buildingContainer("XuYuan")) {
                Widget& title = hall->get("imgTitleBG");
                title.setVisible(true);
                title.runAction(act::fadeIn(0.3));
            }
            if (Effect* effect = _map->buildingEffect("btnXuYuanContainer")) effect->resume();
        });
        timerAfter(1.5, "guideStage", [] { guide().checkHasGuide(); });
    }

    // Where a building's container, moved by `by`, stands on the screen now.
    static Vec2 worldPlace(const Widget& building, Vec2 by) {
        return building.getParent()->convertToWorldSpace(building.getPosition() + by);
    }

    void playLight(Vec2 at, std::function<void()> then) {
        Effect& light = playWinTopEffect(kGuideLightEffect, false, guard([then] { then(); }));
        light.setPosition(light.getParent()->convertToNodeSpace(at));
    }

    void updateEventIcons() {
        for (const std::string_view name : XuanJingConst::EventTipsIconName) updateEventIconsShowView(name);
        updateEventIconsTransform();
        _map->moveHiddenHeads();
    }

    void updateEventIconsShowView(std::string_view name) {
        const auto found = _map->getEventIcons().find(std::string(name));
        if (found == _map->getEventIcons().end() || !found->second) return;
        Widget& icon = *found->second;
        if (guide().isInGuideInterval() || model<XuanJingModel>().getSpecialMode()) return icon.setVisible(false);
        const IconLook look = model<XuanJingModel>().getXjFriendTag() ? lookAway(name) : lookAtHome(name);
        const std::string key(buildingOf(name));
        const std::string_view window = XuanJingConst::XuanJingIconMapSys(name);
        const bool gateOpen = model<OpenModel>().systemIsOpen(systemOf("btn" + key, window));
        icon.setVisible(look.shown && (!look.image || gateOpen));
        if (look.image)
            icon.get<Image>("imgIcon").loadTexture(fmt::format("res/csbimages/xuanjing/{}.png", *look.image));
    }

    // Where an icon stands with the map moved by `shift` in the world from where it is now: over its building, or,
    // where that lies beyond the screen, smaller at that edge and turned towards it. The edges are those of the
    // game's window, which a screen of another shape shows between bars.
    struct IconPlace {
        Vec2 position;  // In its parent.
        Size size;
        float angle = 0;
        Rect box;  // In the world.
    };
    IconPlace iconPlace(const std::string& name, const Widget& icon, float shift = 0) const {
        const Rect window = display().gameWindow();
        const Node& parent = *icon.getParent();
        const Vec2 home = parent.convertToWorldSpace(_iconHomes.at(name)) + Vec2{shift, 0};
        const float half = icon.getContentSize().width / 2;
        IconPlace place{.size = *_baseIcon};
        std::optional<float> edge;
        if (home.x + half < window.minX()) {
            edge = window.minX();
            place.angle = 90;
        } else if (home.x + half > window.maxX()) {
            edge = window.maxX() - kPinnedScale * _baseIcon->width;
            place.angle = -90;
        }
        if (edge) place.size = {_baseIcon->width * kPinnedScale, _baseIcon->height * kPinnedScale};
        place.position = edge         ? parent.convertToNodeSpace({*edge + place.size.width / 2, home.y})
                         : shift == 0 ? _iconHomes.at(name)
                                      : parent.convertToNodeSpace(home);
        place.box = parent.toWorld().apply(Rect{place.position - place.size.at(icon.getAnchorPoint()), place.size});
        return place;
    }

    void updateEventIconsTransform() {
        if (!_baseIcon) return;
        for (const auto& [name, icon] : _map->getEventIcons()) {
            if (!icon || !icon->isVisible()) continue;
            const IconPlace place = iconPlace(name, *icon);
            Widget& ground = icon->get("imgIconBg");
            for (Node* part : std::initializer_list<Node*>{&*icon, &ground, &icon->get("imgIcon")}) {
                part->setContentSize(place.size);
            }
            ground.setRotation(place.angle);
            icon->setPosition(place.position);
        }
    }

    void tapIcon(const std::string& name) {
        const auto& icons = _map->getEventIcons();
        const Weak<Widget>& icon = icons.at(name);
        if (!icon) return;
        Node& parent = *icon->getParent();
        const Vec2 home = _iconHomes.at(name);
        const float x = parent.convertToWorldSpace(home).x + _baseIcon->width / 2;
        const Rect window = display().gameWindow();
        if (x >= window.minX() && x <= window.maxX()) {
            const std::string_view window = XuanJingConst::XuanJingIconMapSys(name);
            viewMgr().showUI(window);
            return;
        }
        const float inner = scene().getInnerContainerSize().width;
        const double seconds = std::abs(icon->getPositionX() - home.x) / inner;
        scene().scrollToPercentHorizontal(std::clamp(home.x / inner * 100, 0.0F, 100.0F), seconds);
    }

    void popInIcons() {
        for (const auto& [name, icon] : _map->getEventIcons()) {
            if (!icon) continue;
            for (Node* part : icon->getChildren()) {
                part->stopAllActions();
                part->setScale(0);
                const auto breathe = act::repeatForever(act::sequence(act::scaleTo(0.55, 1.1F), act::scaleTo(0.55, 1)));
                part->runAction(act::sequence(act::scaleTo(0.5, 1), act::delay(0.5), breathe));
            }
        }
    }

    UnitXuanJingMap* _map = nullptr;
    // A homeland came since the screen was built; the thief tip's jump waits for the first one.
    bool _homelandShown = false;
    bool _thiefOwed = false;
    // The open systems asked for on entering have not come yet, and the thief pointer is owed once they have.
    bool _openSystemsDue = false;
    bool _pointerOwed = false;
    int _guideStage = 0;
    std::map<std::string, Vec2> _iconHomes;
    std::optional<Size> _baseIcon;

    Found<ScrollView> _scene{this, "vwScene"};
    Found<Widget> _pnlUI{this, "pnlUI"};
    Found<Widget> _pnlTools{this, "pnlTools"};
    Found<Widget> _pnlFriendUI{this, "pnlFriendUI"};
    Found<Widget> _btnMyself{this, "btnMyself"};
    Found<Widget> _nodeKillstar{this, "nodeKillstar"};
    Found<Widget> _nodeFriend{this, "nodeFriend"};
    Found<Text> _txtMyName{this, "txtMyName"};
    Found<Text> _txtMyLv{this, "txtMyLv"};
    Found<Text> _txtLvV{this, "txtLvV"};
    Found<Text> _txtHomeName{this, "txtHomeName"};
    Found<HeadCell> _imgOwnerHead{this, "imgOwnerHead"};
};

}  // namespace

VIEW_CLASS(sys_xuanjing, SysXuanJing, {.desc = "玄境", .wtype = VC::SYSTEM, .wneed = VC::BOTH})

}  // namespace cloudstep
