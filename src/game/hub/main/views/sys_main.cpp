// The hub between the features: the home scene under rows of gated buttons.
#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/layout/layouts.h"
#include "game/base/battle_guard.h"
#include "game/base/windows/bag_windows.h"
#include "game/base/windows/chat_windows.h"
#include "game/base/windows/main_windows.h"
#include "game/base/windows/open_windows.h"
#include "game/common/bars/bar_windows.h"
#include "game/common/tips/tips_ctrl.h"
#include "game/hub/guide/guide_ctrl.h"
#include "game/hub/main/views/home_scene.h"
#include "game/roster/chengxian/chengxian_model.h"
#include "game/roster/xinfa/xinfa_reddots.h"
#include "game/social/mail/mail_model.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/lineup/lineup_hooks.h"
#include "game/stores/open/main_buttons.h"
#include "game/stores/open/open_ctrl.h"
#include "game/stores/open/open_model.h"
#include "game/stores/reddot/reddot_ctrl.h"
#include "game/stores/role/role_model.h"
#include "platform/services.h"
#include "runtime/device.h"
#include "runtime/server_time.h"
#include "runtime/variable.h"
#include "ui/components/html_label.h"
#include "ui/display.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

using OpenConst::KeyedButton;

constexpr size_t kActivityRow = 0;
constexpr size_t kFeatureRow = 1;
constexpr size_t kMoreRow = 2;
constexpr size_t kCultivationRow = 3;
constexpr double kMainSlideSeconds = 0.2;

// Where a strip's buttons stand: rows of so many places from the first, at these heights and then on by the step,
// passing over the places of the screen's own buttons.
struct StripPlaces {
    std::string_view part;  // What sys_main.xml uses in the strip.
    std::string_view size;  // Of each button; empty for the part's own.
    float left;
    float columnStep;
    size_t columns;
    std::array<float, 3> rows;  // 0 past the first: the step takes over.
    float rowStep;
    std::array<Vec2, 2> taken;
};
constexpr std::array<StripPlaces, OpenConst::kMainRows> kStrips{{
    {"main/strip_activities", "84", 60, 100, 7, {490}, -106, {}},
    {"main/strip_features", "", 60, 100, 7, {68}, 112, {{{660, 68}, {660, 180}}}},  // 更多 and 回收
    {"main/strip_more", "84", 64, 104, 5, {184, 74, 296}, 112, {}},
    {"main/strip_cultivation", "84", 64, 104, 4, {72}, 112, {}},
}};
// The buttons that show a countdown over their picture.
constexpr std::string_view kCountingDown[] = {"Killstar1", "Ghost1"};

// The n-th free place of a strip, counted from 0.
Vec2 placeInStrip(const StripPlaces& strip, size_t nth) {
    for (size_t cell = 0;; ++cell) {
        const size_t row = cell / strip.columns;
        float y = strip.rows[0];
        for (size_t step = 1; step <= row; ++step) {
            y = step < strip.rows.size() && strip.rows[step] != 0 ? strip.rows[step] : y + strip.rowStep;
        }
        const Vec2 place{strip.left + strip.columnStep * static_cast<float>(cell % strip.columns), y};
        if (std::ranges::count(strip.taken, place)) continue;
        if (nth-- == 0) return place;
    }
}

std::string escaped(std::string_view text) {
    std::string out;
    for (const char letter : text) {
        switch (letter) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '"': out += "&quot;"; break;
            default: out += letter;
        }
    }
    return out;
}

// The part of a strip: an <Entry> of sys_main.xml for each button that the features added, in its place, so that the
// buttons are built with the rest of the screen.
std::string stripPart(const StripPlaces& strip, const std::vector<MainButton>& buttons) {
    std::string xml = "<Part>\n";
    for (size_t nth = 0; nth < buttons.size(); ++nth) {
        const MainButton& button = buttons[nth];
        const Vec2 place = placeInStrip(strip, nth);
        xml += fmt::format(R"(<Entry key="{}" text="{}" pos="{} {}")", escaped(button.key), escaped(button.text),
                           place.x, place.y);
        if (!strip.size.empty()) xml += fmt::format(R"( size="{}")", strip.size);
        xml += std::ranges::count(kCountingDown, button.key)
                   ? R"(><Text name="lblTime" style="small outlined" at="top"/></Entry>)"
                   : "/>";
        xml += "\n";
    }
    return xml + "</Part>\n";
}

// Defines the strips' parts anew whenever they are not there or no longer match the buttons.
struct DefinedStrips {
    std::array<std::string, OpenConst::kMainRows> parts;
};

void defineStrips() {
    std::array<std::string, OpenConst::kMainRows>& defined = service<DefinedStrips>().parts;
    for (size_t row = 0; row < kStrips.size(); ++row) {
        std::string xml = stripPart(kStrips[row], mainStrip(static_cast<MainStrip>(row)));
        if (xml == defined[row] && layouts().exists(kStrips[row].part)) continue;
        layouts().define(kStrips[row].part, xml);
        defined[row] = std::move(xml);
    }
}

// How far the preview button may hide behind a side of the screen.
constexpr float kPreviewOverhang = 50;

// A panel of buttons that swings out of a corner.
struct Drawer {
    Weak<Widget> panel;
    Vec2 place;
    Vec2 closedOffset;
    bool open = false;

    void setOpen(bool wanted) {
        open = wanted;
        panel->stopAllActions();
        panel->setVisible(true);
        const act::Action slide = act::spawn(act::scaleTo(kMainSlideSeconds, open ? 1.F : 0.1F),
                                             act::moveTo(kMainSlideSeconds, open ? place : place + closedOffset));
        panel->runAction(open ? slide : act::sequence(slide, act::hide()));
    }
};

// Where an open drawer stands in the dock, whatever its slide.
Rect openBox(const Drawer& drawer) {
    const Size size = drawer.panel->getContentSize();
    const Vec2 anchor = drawer.panel->getAnchorPoint();
    return {drawer.place - Vec2{anchor.x * size.width, anchor.y * size.height}, size};
}

Drawer closedDrawer(Widget& panel, Vec2 closedOffset) {
    const Drawer drawer{panel, panel.getPosition(), closedOffset};
    panel.setVisible(false);
    panel.setScale(0.1F);
    panel.setPosition(drawer.place + closedOffset);
    return drawer;
}

float heightForButtons(size_t count) {
    if (count <= 5) return 130;
    return count <= 10 ? 245 : 360;
}

// A strip that its panel cannot hold closes up: an eighth column of buttons a little smaller, and rows a little nearer,
// so that its lowest row stays above the band where the bubbles and the preview rest.
constexpr StripPlaces kCrowdedActivities{"", "", 52, 88, 8, {494}, -87, {}};
constexpr float kCrowdedScale = 0.85F;

struct ActivitySlots {
    std::vector<Vec2> slots;
    float scale = 1;
};

// The activity strip's slots on a screen of any shape: the places of its grid that the resting chat button leaves
// clear, one for each of its buttons, in the strip's own spacing while its panel holds them all.
ActivitySlots activitySlots(const Node& strip, Size button, size_t count) {
    // Its layer places it from the corner of the game window, which a screen wider than the window's shape sets in.
    const Vec2 corner = display().gameWindow().origin();
    const float height = display().size().height;
    const Rect chat(corner.x + kChatRestXOnMain - kChatButtonWidth / 2,
                    corner.y + kChatRestHeightShare * height - kChatButtonHeight / 2, kChatButtonWidth,
                    (kChatFirstHeightShare - kChatRestHeightShare) * height + kChatButtonHeight);
    const auto clearOfChat = [&](const StripPlaces& grid, float scale) {
        const Size size{button.width * scale, button.height * scale};
        std::vector<Vec2> kept;
        for (size_t cell = 0; kept.size() < count; ++cell) {
            const Vec2 place = placeInStrip(grid, cell);
            const Vec2 centre = strip.convertToWorldSpace(place);
            const Rect box(centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height);
            if (!box.intersects(chat)) kept.push_back(place);
        }
        return kept;
    };
    std::vector<Vec2> roomy = clearOfChat(kStrips[kActivityRow], 1);
    if (roomy.empty() || roomy.back().y - button.height / 2 >= 0) return {std::move(roomy), 1};
    return {clearOfChat(kCrowdedActivities, kCrowdedScale), kCrowdedScale};
}

// These are where a full bag gets emptied, so they do not warn of it.
bool warnsOfFullBag(std::string_view key) {
    return key != "ZhuanShu" && key != "ShenJiang" && key != "ZhuangBei" && key != "JueJi";
}

void openFeature(const KeyedButton& entry) {
    if (!ctrl<OpenCtrl>().isFuncOpen(systemOf(entry.widget(), entry.window))) return;
    viewMgr().showUI(entry.window);
    viewMgr().updateData(entry.window, InitOrder{});
    if (!warnsOfFullBag(entry.key)) return;
    if (const auto full = model<BagModel>().checkWhetherBagIsFull()) viewMgr().showUI(pop_bag_full_tip, {*full});
}

class SysMain : public View<> {
public:
    SysMain() { defineStrips(); }

private:
    void initWidget() override {
        _scene = add<HomeScene>(image("imgBG"), getUiNode().getContentSize());
        initButtons();
        _more = closedDrawer(widget("pnlMore"), {300, -200});
        _cultivation = closedDrawer(widget("pnlYangcheng"), {-300, 0});
        initPreview();
        createUnitView(unit_guide_toast, widget("pnlGuideToast"), {std::string(sys_main.name)});

        mainHooks().reqHomelandData();
        if (const auto guild = model<RoleModel>().getGuildId()) mainHooks().reqGuildDetail(*guild);
        viewMgr().showChatBtn();
    }

    void initEventFunc() override {
        const auto gateAgain = [this] { refreshButtons(); };
        addModelEvent(model<OpenModel>().EVENT_SYSTEM_OPEN, gateAgain);
        addModelEvent(model<MailModel>().EVENT_ADD_MAIL, gateAgain);
        addModelEvent(mainHooks().EVENT_SHOUCHONG_CLEAR, gateAgain);
        addModelEvent(mainHooks().EVENT_LIMIT_MAIN, gateAgain);

        const auto newFigure = [this] { _scene->refresh(true); };
        addModelEvent(lineupHooks().EVENT_CHANGE_GONG, newFigure);
        addModelEvent(model<RoleModel>().EVENT_GENDER_CHANGED, newFigure);
        addModelEvent(model<ChengXianModel>().EVENT_ROAD_LOADED, newFigure);

        onUpdate<MainGuideEff>([this] { copyHomelandButtons(); });
        onUpdate<MainGuideNext>([this] {
            timerAfter(0.1, [] {
                if (model<GuideModel>().curGuideHasTag("xuanJing")) guide().checkHasGuide();
            });
        });
    }

    // The guide flies them into the next free slots of the activity strip.
    void copyHomelandButtons() {
        const OpenModel& gating = model<OpenModel>();
        const size_t lastSlot = OpenConst::UpBtnPos(kActivityRow).size() - 1;
        size_t slot = gating.getShownMainBtns(kActivityRow).size();
        std::vector<ComingButton> coming;
        for (const std::string_view key : {"LingTian2", "TanSuo2", "LianDan2"}) {
            const Widget& source = *_buttons.at(key);
            const Vec2 place = gating.getMainBtnPosByIdx(kActivityRow, std::min(slot++, lastSlot));
            coming.push_back({source.cloneWidget(), source.getParent()->convertToWorldSpace(place)});
            coming.back().copy->setVisible(true);
        }
        model<GuideModel>().setExtensionData(std::move(coming));
    }

    // A twin wears the dot of the button that it stands in for.
    void onEnter() override {
        if (RedDotModel::openVisible("btnHaoJie2", "sys_permeating_elite")) shareRedDot("HaoJie2");
        for (const std::string_view key : OpenConst::UpBtnPos(kCultivationRow)) shareRedDot(key);
    }

    void shareRedDot(std::string_view twinKey) {
        const std::string original = "btn" + std::string(twinKey.substr(0, twinKey.size() - 1));
        if (const auto id = redDots().getRedDotIdByKey(sys_main, original)) addRedDot(*_buttons.at(twinKey), *id);
    }

    void active(bool show) override {
        View::active(show);
        if (!show) return rest();
        _scene->refresh();
        _scene->playOpeningOnce();
        refreshButtons();
        timerAfter(1, "power", [] { showPowerRise(); });
        xinfaRd();
        ctrl<RedDotCtrl>().updateView(sys_main);
        mainHooks().setOpenGhost();
        battleGuard().seInBatter(false);
    }

    void rest() {
        // A rise not yet shown waits for the main screen's return, and shows over no other screen.
        cancelTimer("power");
        _scene->rest();
        ViewBase* hints = getUnitView(unit_guide_toast);
        if (hints && model<GuideModel>().getGuideToastVisible(sys_main)) hints->updateData(FindNext{});
    }

    static void showPowerRise() {
        const std::optional<Amount> before = model<RoleModel>().getOldFightPoint();
        const Amount now = model<RoleModel>().getNowFightPoint();
        if (before && *before < now) ctrl<TipsCtrl>().powerTips(*before, now);
    }

    void initButtons() {
        for (const KeyedButton& entry : OpenConst::MainBtn()) {
            auto* found = dynamic_cast<Widget*>(getUIChild(entry.widget()));
            if (!found) fail("{} not exist ", entry.key);
            _buttons[entry.key] = found;
            found->setVisible(entry.key == "HuiShou" || entry.key == "GengDuo");
            if (entry.window != sys_main.name && entry.key != "XiaoShi") {
                onClick(*found, [entry] { openFeature(entry); });
            }
        }
        const auto onMore = [this](const TouchEvent& touch) {
            if (touch.ended()) toggleMore();
        };
        _buttons.at("GengDuo")->onTouch(guard(onMore), true);
        onClick(*_buttons.at("YangCheng"), [this] { toggleCultivation(); });

        std::array<std::vector<Vec2>, OpenConst::kMainRows> slots;
        for (size_t row = 0; row < slots.size(); ++row) {
            for (const auto key : OpenConst::UpBtnPos(row)) slots[row].push_back(_buttons.at(key)->getPosition());
        }
        const Widget& first = *_buttons.at(OpenConst::UpBtnPos(kActivityRow).front());
        ActivitySlots activity = activitySlots(*first.getParent(), first.getContentSize(), slots[kActivityRow].size());
        for (const auto key : OpenConst::UpBtnPos(kActivityRow)) _buttons.at(key)->setScale(activity.scale);
        slots[kActivityRow] = std::move(activity.slots);
        model<OpenModel>().setMainBtnPos(std::move(slots));
    }

    void refreshButtons() {
        const OpenModel& gating = model<OpenModel>();
        for (size_t row = 0; row < OpenConst::kMainRows; ++row) {
            const std::vector<std::string_view> shown = gating.getShownMainBtns(row);
            for (const std::string_view key : OpenConst::UpBtnPos(row)) {
                const auto slot = static_cast<size_t>(std::ranges::find(shown, key) - shown.begin());
                _buttons.at(key)->setVisible(slot < shown.size());
                if (slot < shown.size()) _buttons.at(key)->setPosition(gating.getMainBtnPosByIdx(row, slot));
            }
            if (row == kMoreRow) _more.panel->setHeight(std::max(245.F, heightForButtons(shown.size())));
            if (row == kCultivationRow) _cultivation.panel->setHeight(heightForButtons(shown.size()));
        }
        clearUnderDrawers();
        _preview->setVisible(gating.isVisibleBtn(systemOf("btnXiaoShi", pop_xiao_shi)));
        widget(*_preview, "pnlXiaoShiMore").setVisible(gating.isVisibleBtn(systemOf("btnXiaoMore", pop_xiao_shi)));
        const std::string coming = model<OpenModel>().getProViewDes().value_or("");
        child<HTMLLabel>(*_preview, "lblPreview").setString("<font outline=#2f4567,2>" + coming + "</font> ");
        restartCountdowns();
        timerAfter(0.2, "previewOpen", [this] { checkPreviewOpen(); });
    }

    void toggleMore() {
        _more.setOpen(!_more.open);
        Image& arrow = image("imgGengDuoBg");
        arrow.stopAllActions();
        arrow.setRotation(_more.open ? 0 : 180);
        arrow.runAction(act::rotateBy(kMainSlideSeconds, 180));
        if (_more.open && _cultivation.open) _cultivation.setOpen(false);
        clearUnderDrawers();
    }

    void toggleCultivation() {
        _cultivation.setOpen(!_cultivation.open);
        if (_more.open) toggleMore();
        clearUnderDrawers();
    }

    // An open drawer stands on clear ground: the dock's buttons that it would half hide, their captions peeking out at
    // its edges and showing through it, step aside until it closes.
    void clearUnderDrawers() {
        const std::vector<std::string_view> shown = model<OpenModel>().getShownMainBtns(kFeatureRow);
        for (const std::string_view key : OpenConst::UpBtnPos(kFeatureRow)) {
            Widget& button = *_buttons.at(key);
            Rect box = button.getBoundingBox();
            for (const auto& part : button.ownedNodes())
                box = box.united(button.toParent().apply(part->getBoundingBox()));
            const bool covered = std::ranges::any_of(std::array{&_more, &_cultivation}, [&](const Drawer* drawer) {
                return drawer->open && openBox(*drawer).intersects(box);
            });
            button.setVisible(std::ranges::count(shown, key) > 0 && !covered);
        }
    }

    void initPreview() {
        _preview = _buttons.at("XiaoShi");
        _bubble = widget("pnlXiaoShiBg");
        _preview->onTouch(guard([this](const TouchEvent& touch) { touchPreview(touch); }));
        onClick("pnlXiaoShiMore", [this] {
            if (ctrl<OpenCtrl>().isFuncOpen(systemOf("btnXiaoMore", pop_xiao_shi))) viewMgr().showUI(pop_xiao_shi);
            _bubble->setVisible(false);
        });
    }

    void touchPreview(const TouchEvent& touch) {
        const Vec2 point = _preview->getParent()->convertToNodeSpace(touch.position);
        const Size room = _preview->getParent()->getContentSize();
        const Size size = _preview->getContentSize();
        const float rightmost = room.width - size.width / 2 + kPreviewOverhang;
        if (touch.moved()) {
            _bubble->setVisible(false);
            if (_draggingPreview) {
                _preview->stopAllActions();
                _preview->setPosition(std::clamp(point.x, size.width / 2, rightmost),
                                      std::clamp(point.y, 95 + size.height / 2, room.height - 135 - size.height / 2));
            }
            _draggingPreview |= std::max(std::abs(touch.travel().x), std::abs(touch.travel().y)) > kDragLimit;
        }
        if (!touch.released()) return;
        if (!std::exchange(_draggingPreview, false) && touch.ended()) _bubble->setVisible(!_bubble->isVisible());
        const bool left = point.x < room.width / 2;
        _preview->runAction(act::moveTo(0.3, {left ? 15 : rightmost, _preview->getPositionY()}));
        facePreview(left);
    }

    // Only the half of the button that looks into the screen is in sight.
    void facePreview(bool fromLeft) {
        const float width = _preview->getContentSize().width;
        const float bubbleHalf = _bubble->getContentSize().width / 2;
        _bubble->setPositionX(fromLeft ? width + bubbleHalf : -bubbleHalf);
        image(*_preview, "imgIcon1").setFlippedX(fromLeft);
        text(*_preview, "txtCaption").setPositionX(width / 2 + (fromLeft ? 25 : -25));
    }

    // At the level where the preview moves into the "more" panel, an effect carries its button there.
    void checkPreviewOpen() {
        const std::optional<int> level = OpenModel::getSystemOpenLv(systemOf("btnXiaoShi2", pop_xiao_shi));
        if (level != model<RoleModel>().getLv() || !variables().getUserVar("isPlayYuGao").isNull()) return;
        if (!_previewCopy) {
            _previewCopy = _preview->cloneInto(widget("pnlDown"));
            _previewCopy->setName("btnXiaoShiCopy");
            _previewCopy->setPosition(_preview->getPosition());
        }
        if (!isVisible() || guide().isInGuideInterval()) return;
        _previewCopy->removeFromParent();
        const Display& screen = display();
        viewMgr().showYuGaoOpenEffect({}, {screen.cx, screen.gameWinHeight * 0.51F - screen.gameWinOutH});
        variables().setUserVar("isPlayYuGao", 1);
    }

    void restartCountdowns() {
        _countdowns.clear();
        const auto countDown = [this](std::string_view key, std::optional<std::int64_t> end) {
            if (end && serverTime().getTime() < *end) _countdowns[key] = *end;
        };
        countDown("Ghost1", mainHooks().getGhostPreviewEndTime());
        countDown("Killstar1", mainHooks().prevueCountTime());
        cancelTimer("countdown");
        if (!_countdowns.empty())
            timerRepeats(
                1, "countdown", [this] { tickCountdowns(); }, 0, true);
    }

    void tickCountdowns() {
        bool ranOut = false;
        for (const auto& [key, end] : _countdowns) {
            const std::int64_t rest = serverTime().diffTime(end);
            Text* label = _buttons.at(key)->find<Text>("lblTime");
            if (label && rest > 0) label->setString(countdownText(rest));
            ranOut |= rest < 0;
        }
        if (ranOut) refreshButtons();
    }

    Weak<HomeScene> _scene;
    std::map<std::string_view, Weak<Widget>> _buttons;
    Drawer _more;
    Drawer _cultivation;
    Weak<Widget> _preview;
    Weak<Widget> _bubble;
    Weak<Widget> _previewCopy;
    bool _draggingPreview = false;
    std::map<std::string_view, std::int64_t> _countdowns;
};

}  // namespace

VIEW_CLASS(sys_main, SysMain,
           {.desc = "主界面", .wtype = VC::SYSTEM, .ctype = device().canHideUI ? VC::HIDE : VC::DESTORY})

}  // namespace cloudstep
