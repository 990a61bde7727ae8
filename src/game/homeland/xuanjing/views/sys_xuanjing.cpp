// The homeland screen: the map of the homeland shown, the player's own or a friend's, with its controls and the
// suggestion icons, which pin themselves to the screen's edge when their building scrolls away.
#include <cmath>

#include "engine/widgets/scroll_view.h"
#include "game/base/guide.h"
#include "game/base/quality.h"
#include "game/common/item/head_cell.h"
#include "game/homeland/xuanjing/homeland_parts.h"
#include "game/homeland/xuanjing/homeland_peers.h"
#include "game/homeland/xuanjing/views/unit_xuanjing_map.h"
#include "game/homeland/xuanjing/xuanjing_ctrl.h"
#include "game/homeland/xuanjing/xuanjing_windows.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/number/number_model.h"
#include "game/stores/open/function_open_model.h"
#include "game/stores/open/open_ctrl.h"
#include "game/stores/open/open_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"
#include "runtime/variable.h"
#include "ui/audio.h"
#include "ui/components/effect.h"
#include "ui/display.h"
#include "ui/view.h"
#include "ui/view_conf.h"

namespace cloudstep {
namespace {

constexpr int kCloudEffect = 5219;
constexpr int kHomelandMusic = 1003;
constexpr float kPinnedScale = 0.8F;
constexpr float kSteadyTap = Widget::kDragLimit;

// The building whose gate governs each suggestion icon.
std::string_view buildingOf(std::string_view icon) {
    static const std::map<std::string_view, std::string_view> keys{
        {"pnlIconGuanyin", "XuYuan"},  {"pnlIconTansuo", "TanSuo"},    {"pnlIconLingdan", "LianDan"},
        {"pnlIconDadian", "DaDian"},   {"pnlIconJiuxian", "NiangJiu"}, {"pnlIconLingtian", "LingTian"},
        {"pnlIconHuaxian", "XiuXing"}, {"pnlIconShier", "ShiEr"},      {"pnlIconZhaixin", "ZhaiXing"},
        {"pnlIconDamen", "Damen"}};
    return keys.at(icon);
}

bool hasTries(NumberType type) {
    return model<NumberModel>().getCurCountByType(type) > 0;
}

// The image a suggestion icon takes, or nothing when it is hidden.
struct IconLook {
    bool shown = false;
    std::optional<std::string_view> image;
};

IconLook lookOf(std::string_view icon) {
    const XuanJingModel& homeland = model<XuanJingModel>();
    const HomelandPeers& peers = homelandPeers();
    const bool away = homeland.getXjFriendTag();
    const auto gated = [](std::string_view image) { return IconLook{true, image}; };
    if (icon == "pnlIconGuanyin") {
        return {away ? homeland.canBless() && hasTries(NumberType::NUM_XJ_XY) : hasTries(NumberType::NUM_XJ_XY_FREE)};
    }
    if (icon == "pnlIconDadian") return {away && homeland.canVisit() && hasTries(NumberType::NUM_XJ_BF)};
    if (icon == "pnlIconLingtian") {
        peers.farmland.reread();
        if (away) return homeland.getIsHaveActionType(5) ? gated("xuanjing_0067") : IconLook{};
        if (peers.farmland.isHaveMature()) return gated("xuanjing_0066");
        if (peers.farmland.isHaveReclaimAble()) return gated("xuanjing_0018");
        return {};
    }
    if (away) return {};
    if (icon == "pnlIconTansuo") {
        if (peers.tansuo.hasUnseenEvents()) return gated("xuanjing_0016");
        return hasTries(NumberType::NUM_XJ_TS) ? gated("xuanjing_0017") : IconLook{};
    }
    if (icon == "pnlIconLingdan") {
        if (peers.alchemy.isCanExchange()) return gated("xuanjing_0011");
        return peers.alchemy.isCanCompose() ? gated("xuanjing_0009") : IconLook{};
    }
    if (icon == "pnlIconJiuxian") {
        const std::optional<GoodsId> banquet = peers.brewliquor.banquetGoods();
        if ((banquet && model<BagModel>().getGoodsCountById(*banquet) > 0) || peers.brewliquor.getLiquorFeast() > 0) {
            return gated("xuanjing_0012");
        }
        return !homeland.getLiquorData().empty() && !peers.brewliquor.isEntered() ? gated("xuanjing_0013") : IconLook{};
    }
    if (icon == "pnlIconZhaixin") return hasTries(NumberType::NUM_XJ_ZXL) ? gated("xuanjing_0074") : IconLook{};
    if (icon == "pnlIconDamen") return peers.juxian.hasTired() ? gated("xuanjing_0087") : IconLook{};
    return {};
}

class SysXuanJing : public View<XuanJingArgs> {
    void initWidget() override {
        if (!model<XuanJingModel>().getXjFriendTag()) ctrl<XuanJingCtrl>().reqHomelandData(args().openType);
        createUnitView(unit_xuanjing_friend, widget("nodeFriend"));
        _map = &dynamic_cast<UnitXuanJingMap&>(createUnitView(unit_xuanjing_map, widget("nodeMap")));
        for (const HomelandParts::OnScreen& part : homelandParts().screen) {
            if (viewConf().find(part.unit)) createUnitView(part.unit, widget(part.node));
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
        _scene = child<ScrollView>("vwScene");
        _pnlUI = widget("pnlUI");
        _pnlTools = widget("pnlTools");
        _pnlFriendUI = widget("pnlFriendUI");
        _btnMyself = widget("btnMyself");
        _nodeKillstar = widget("nodeKillstar");
        _nodeFriend = widget("nodeFriend");
        _txtMyName = text("txtMyName");
        _txtMyLv = text("txtMyLv");
        _txtLvV = text("txtLvV");
        _txtHomeName = text("txtHomeName");
        _imgOwnerHead = child<HeadCell>("imgOwnerHead");
        widget("btnSteward").setVisible(model<OpenModel>().isVisibleBtn(systemOf("btnSteward", sys_xuanjing.name)));
        widget("pnlDuiHuan")
            .setVisible(model<OpenModel>().isVisibleBtn(systemOf("pnlDuiHuan", pop_xuanjing_qyshop.name)));
        Widget& node = widget("pnlNode");
        const float tall = node.getContentSize().height;
        const float scale = tall > display().height ? display().height / tall - 0.09F : 1;
        node.setScale(scale);
        ScrollView& view = scene();
        const Size inner = view.getInnerContainerSize();
        view.setInnerContainerSize({inner.width * scale, inner.height});
    }

    void initEventFunc() override {
        XuanJingModel& homeland = model<XuanJingModel>();
        addModelEvent(homeland.EVENT_HOMELAND_LOADED, [this](HomelandKind kind) { onLoaded(kind); });
        // The event screens send "init" when they hand the player back to this screen.
        onUpdate<HomelandKind>([this](HomelandKind kind) { onLoaded(kind); });
        addModelEvent(homeland.EVENT_XAUN_UPDATA, [this] {
            showModePanels();
            updateEventIcons();
        });
        addModelEvent(homeland.EVENT_VISIT_CHANGED, [this] { showModePanels(); });
        // Opened again for the inviter.
        addModelEvent(homeland.EVENT_INVITATION_ACCEPTED, [this](HomelandKind) { close(); });
        addModelEvent(homeland.EVENT_JUMP_THIEF, [this] {
            _thiefAsked = true;
            jumpToThief();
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
        ctrl<XuanJingCtrl>().reqOpenSysData();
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
    }

    ScrollView& scene() { return *_scene; }

    void onLoaded(HomelandKind kind) {
        if (kind == HomelandKind::init || kind == HomelandKind::none || kind == HomelandKind::direct) {
            if (!model<XuanJingModel>().getXjFriendTag()) ctrl<XuanJingCtrl>().reqFriendEvents();
            if (_thiefAsked) {
                jumpToThief();
            } else if (jumpTo(50)) {
                playClouds();
                _map->palyScaleAnim();
            }
        } else if (kind == HomelandKind::KillStar) {
            jumpTo(50);
            playClouds();
            _map->palyScaleAnim();
        } else if (kind == HomelandKind::lvup || kind == HomelandKind::noScaleInit ||
                   kind == HomelandKind::directHelp) {
            jumpTo(50);
        } else {
            return;
        }
        showModePanels();
        popInIcons();
        if (kind == HomelandKind::noScaleInit) {
            homelandPeers().farmland.openAfterVisit();
        } else if (kind == HomelandKind::directHelp && viewConf().find("sys_fairy_main")) {
            viewMgr().showUI("sys_fairy_main");
        }
    }

    // The thief tip brought the player here: the strongest thief comes into sight, with a pointer over it.
    void jumpToThief() {
        const std::optional<Vec2> place = _map->strongestThief();
        if (!place) return;
        const float inner = scene().getInnerContainerSize().width;
        const float seen = scene().getContentSize().width;
        if (inner <= seen) return _map->jumThies();
        const float x = place->x * widget("pnlNode").getScaleX();
        scene().jumpToPercentHorizontal(std::clamp((x - seen / 2) / (inner - seen) * 100, 0.0F, 100.0F));
        onScrolled();
        _map->jumThies();
    }

    // The scene keeps still while the guide is pointing at something on it.
    bool jumpTo(float percent) {
        if (guide().getIsInGuide()) return false;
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

    void playClouds() {
        playEffect(kCloudEffect, {.parent = &getUiNode(), .position = display().size().at({0.5F, 0.5F})});
    }

    void onScrolled() {
        const float percent = scene().getScrolledPercent().x;
        const int group = percent <= 33.3F ? 1 : percent <= 66.7F ? 2 : 3;
        _map->playBuildEffByGroupId(guide().getIsInGuide() ? 0 : group);
        pinIcons();
    }

    void updateEventIcons() {
        const bool hidden = guide().isInGuideInterval() || model<XuanJingModel>().getSpecialMode();
        for (const auto& [name, icon] : _map->getEventIcons()) {
            if (!icon) continue;
            if (hidden) {
                icon->setVisible(false);
                continue;
            }
            const IconLook look = lookOf(name);
            const std::string key(buildingOf(name));
            const std::string_view window = XuanJingConst::XuanJingIconMapSys(name);
            const bool gateOpen = model<OpenModel>().systemIsOpen(systemOf("btn" + key, window));
            icon->setVisible(look.shown && (!look.image || gateOpen));
            if (look.image) {
                icon->get<Image>("imgIcon").loadTexture(fmt::format("res/csbimages/xuanjing/{}.png", *look.image));
            }
        }
        pinIcons();
    }

    // An icon whose building lies off the screen waits at that edge, smaller and turned towards it.
    void pinIcons() {
        if (!_baseIcon) return;
        const float screenWidth = display().width;
        for (const auto& [name, icon] : _map->getEventIcons()) {
            if (!icon || !icon->isVisible()) continue;
            Node& parent = *icon->getParent();
            const Vec2 home = parent.convertToWorldSpace(_iconHomes.at(name));
            const float half = icon->getContentSize().width / 2;
            Widget& ground = icon->get("imgIconBg");
            float angle = 0;
            std::optional<float> edge;
            if (home.x + half < 0) {
                edge = 0;
                angle = 90;
            } else if (home.x + half > screenWidth) {
                edge = screenWidth - kPinnedScale * _baseIcon->width;
                angle = -90;
            }
            const Size size =
                edge ? Size{_baseIcon->width * kPinnedScale, _baseIcon->height * kPinnedScale} : *_baseIcon;
            for (Node* part : std::initializer_list<Node*>{&*icon, &ground, &icon->get("imgIcon")}) {
                part->setContentSize(size);
            }
            ground.setRotation(angle);
            icon->setPosition(edge ? parent.convertToNodeSpace({*edge + size.width / 2, home.y}) : _iconHomes.at(name));
        }
    }

    void tapIcon(const std::string& name) {
        const auto& icons = _map->getEventIcons();
        const Weak<Widget>& icon = icons.at(name);
        if (!icon) return;
        Node& parent = *icon->getParent();
        const Vec2 home = _iconHomes.at(name);
        const float x = parent.convertToWorldSpace(home).x + _baseIcon->width / 2;
        if (x >= 0 && x <= display().width) {
            const std::string_view window = XuanJingConst::XuanJingIconMapSys(name);
            if (viewConf().find(window)) viewMgr().showUI(window);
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
    bool _thiefAsked = false;
    std::map<std::string, Vec2> _iconHomes;
    std::optional<Size> _baseIcon;

    Weak<ScrollView> _scene;
    Weak<Widget> _pnlUI;
    Weak<Widget> _pnlTools;
    Weak<Widget> _pnlFriendUI;
    Weak<Widget> _btnMyself;
    Weak<Widget> _nodeKillstar;
    Weak<Widget> _nodeFriend;
    Weak<Text> _txtMyName;
    Weak<Text> _txtMyLv;
    Weak<Text> _txtLvV;
    Weak<Text> _txtHomeName;
    Weak<HeadCell> _imgOwnerHead;
};

}  // namespace

VIEW_CLASS(sys_xuanjing, SysXuanJing, {.desc = "玄境", .wtype = VC::SYSTEM, .wneed = VC::BOTH})

}  // namespace cloudstep
