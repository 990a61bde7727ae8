// The god grid's level-up page: materials tapped or held fly into the exp bar, which moves ahead of the server.
#include <memory>

#include "engine/scene/action.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/loading_bar.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/windows/god_grid_windows.h"
#include "game/common/approach/approach_windows.h"
#include "game/common/item/item_cell.h"
#include "game/roster/god_grid/god_grid_ctrl.h"
#include "game/roster/god_grid/god_grid_tips.h"
#include "game/roster/god_grid/tupo_sender.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/role/role_model.h"
#include "platform/clock.h"
#include "runtime/text_format.h"
#include "ui/audio.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kGodgridTupoViewLevelUpEffect = 5068;
constexpr int kGodgridTupoViewLevelUpSound = 6019;
constexpr int kGodgridTupoViewPanels = 4;
constexpr std::string_view kTopText = "已达到最高等级";
constexpr std::string_view kSendTimer = "send";
// A press held this long feeds on until it is lifted, an item about every 0.1 s, in batches that grow.
constexpr double kHoldDelay = 0.3;
constexpr double kItemSpacing = 0.1;
constexpr std::array kHoldTimers{std::string_view("holdStart"), std::string_view("batchOf3"),
                                 std::string_view("batchOf6"), std::string_view("feeding")};
constexpr std::string_view kFlyingCopy = "imgGoods";
constexpr double kBarTween = 0.1;

struct Material {
    GoodsId goodsId;
    Amount per = 0;
    Amount count = 0;
};

// The items of one batch on their way to the bar, and how many of them have gone to the server.
struct Batch {
    int panel = 0;
    Amount size = 0;
    Amount sent = 0;
};

class UnitGodgridTupoView : public View<GodGridArgs> {
    void initWidget() override {
        _grid = std::clamp(args().index, 1, kGodGrids);
        const auto goods = GodGridModel::expGoods();
        for (int at = 0; at < kGodgridTupoViewPanels && at < std::ssize(goods); ++at) {
            _materials[at].goodsId = goods[at];
            _materials[at].per = config<GoodsRow>().at(goods[at]).param1;
        }
    }

    void initEventFunc() override {
        for (int at = 0; at < kGodgridTupoViewPanels; ++at) {
            Widget& panel = widget(fmt::format("pnlGoods{}", at + 1));
            panel.setVisible(bool(_materials[at].goodsId));
            if (!_materials[at].goodsId) continue;
            // Quick taps all count.
            const auto onTouch = [this, at](const TouchEvent& event) {
                if (event.began()) press(at);
                if (event.released()) release(at);
            };
            panel.onTouch(guard(onTouch), false, false);
        }
        onClick("btn_keyRefine", [this] { oneKey(); });
        addModelEvent(model<GodGridModel>().EVENT_GOD_GRID_UP, [this](const GodGridUp&) { refresh(); });
        addModelEvent(model<BagModel>().EVENT_BAG_INFO_CHANGED, [this] { drawMaterials(); });
        onUpdate<GodGridArgs>([this](const GodGridArgs& to) { switchTo(to.index); });
    }

    void onEnter() override {
        drawMaterials();
        refresh();
    }

    // What was fed and held back goes out for the grid it was fed to, and the badges that the bag drives look again.
    void destroy() override {
        sendHeld();
        redDots().startMonitor();
    }

    void switchTo(int grid) {
        sendHeld();
        _grid = std::clamp(grid, 1, kGodGrids);
        _localExp.reset();
        _lastSent.reset();
        _batchStarting = false;
        _instant = true;
        // What is still on its way was fed to the grid left behind: it never reaches the server.
        for (int at = 0; at < kGodgridTupoViewPanels; ++at) {
            for (Node* child : panelOf(at).getChildren()) {
                if (child->getName().starts_with(kFlyingCopy)) child->removeFromParent();
            }
        }
        drawMaterials();
        refresh();
    }

    const GodGridRecord* record() const { return model<GodGridModel>().getRecord(_grid); }
    // Nothing flying, held back or unanswered.
    bool settled() {
        for (int at = 0; at < kGodgridTupoViewPanels; ++at) {
            for (const Node* child : panelOf(at).getChildren()) {
                if (child->getName().starts_with(kFlyingCopy)) return false;
            }
        }
        return !_sender.holds() && GodGridCtrl::levelUpsAnswered();
    }
    bool atTop() const { return GodGridModel::isMaxXianGeLevel(_level); }
    int neededRoleLevel() const {
        const GodGridLevelRow* next = config<GodGridLevelRow>().find(_level + 1);
        return next ? next->needlevel : 0;
    }
    bool gated() const { return model<RoleModel>().getLv() < neededRoleLevel(); }
    std::string requirementText() const { return fillText("上仙达到$1级后可继续突破", neededRoleLevel()); }

    void refresh() {
        const GodGridRecord* grid = record();
        if (!grid) return;
        // Items that land while the page waits for a level are sent and never counted: once all that was fed has
        // been answered, the grid's own exp is the one to show.
        if (!_localExp || grid->level > _level || settled()) _localExp = grid->exp;
        const bool rose = _lastSent && *_lastSent < grid->level;
        _level = static_cast<int>(grid->level);
        if (!_lastSent) _lastSent = _level;
        drawLevel();
        drawAttrs();
        if (rose) {
            _lastSent = _level;
            audio().playSoundEx(kGodgridTupoViewLevelUpSound, {.interNoReplay = 1.2});
            timerAfter(0.3, [this] {
                playEffect(kGodgridTupoViewLevelUpEffect, {.parent = &widget("nodeUpEff")});
                godGridTupoTips();
            });
        }
    }

    void drawLevel() {
        text("lbl_jieduan").setString(fmt::format("{}级", _level));
        const Amount need = GodGridModel::getNeedExp(_level);
        const Amount exp = _localExp.value_or(0);
        text("lbl_exp").setString(atTop() ? std::string("最大等级") : fmt::format("{}/{}", exp, need));
        const float percent = atTop() || need <= 0 ? 100 : std::clamp(static_cast<float>(exp * 100 / need), 0.F, 100.F);
        auto& bar = child<LoadingBar>("barExe");
        if (std::exchange(_instant, false)) return bar.setPercent(percent);
        if (percent >= bar.getPercent()) return bar.setPercent(percent, kBarTween);
        // Lower, it has passed a level: the bar fills, empties and rises to it.
        const auto fromEmpty = [&bar, percent] {
            bar.setPercent(0);
            bar.setPercent(percent, kBarTween);
        };
        if (bar.getPercent() >= 100) return fromEmpty();
        bar.setPercent(100, kBarTween, guard(fromEmpty));
    }

    void drawAttrs() {
        const GodGridRecord* grid = record();
        const auto& now = GodGridModel::getTupoAttrs(_level, grid->quality);
        const bool top = atTop();
        widget("pnlAfter").setVisible(!top);
        widget("pnlArrow").setVisible(!top);
        const auto* next = top ? nullptr : &GodGridModel::getTupoAttrs(_level + 1, grid->quality);
        for (std::size_t at = 0; at < 3; ++at) {
            text(fmt::format("lblA{}", at + 1)).setString(std::to_string(at < now.size() ? now[at].attrValue : 0));
            if (next)
                text(fmt::format("lblB{}", at + 1))
                    .setString(std::to_string(at < next->size() ? (*next)[at].attrValue : 0));
        }
    }

    void drawMaterials() {
        for (int at = 0; at < kGodgridTupoViewPanels; ++at) {
            Material& material = _materials[at];
            if (!material.goodsId) continue;
            Widget& panel = widget(fmt::format("pnlGoods{}", at + 1));
            material.count = model<BagModel>().getGoodsCountById(material.goodsId);
            panel.get<ItemCell>("itemNode").show({material.goodsId, material.count});
            text(panel, "lbl_itemExp1").setString(fmt::format("经验+{}", material.per));
            image(panel, "imgCopy").loadTexture(iconMgr::getGoodsIconPath(material.goodsId));
        }
    }

    void oneKey() {
        _target.reset();
        stopHold();
        if (atTop()) return viewMgr().showTip(kTopText);
        if (gated()) return viewMgr().showTip(requirementText());
        const GodGridRecord* grid = record();
        if (!grid) return;
        if (model<GodGridModel>().getTupoMaxLvByMaterials(*grid).level == grid->level) {
            return viewMgr().showTip("道具不足以升级");
        }
        viewMgr().showUI(pop_once_god_tupo, {.index = _grid});
    }

    void press(int at) {
        _target = at;
        if (atTop()) return viewMgr().showTip(kTopText);
        // Below the role's level the release says why.
        if (gated()) return;
        if (_materials[at].count <= 0) {
            viewMgr().showUI(pop_item_approach, {.goodsId = _materials[at].goodsId});
            return;
        }
        _batchSize = 1;
        _budget = _materials[at].count;
        timerAfter(kHoldDelay, kHoldTimers[0], [this] { startHold(); });
    }

    // Still pressed: batches of 1, of 3 from 2.5 s on, of 6 from 4.5 s on, each as soon as the last has set off.
    void startHold() {
        timerAfter(2.5, kHoldTimers[1], [this] { _batchSize = 3; });
        timerAfter(4.5, kHoldTimers[2], [this] { _batchSize = 6; });
        timerRepeats(0.01, kHoldTimers[3], [this] { feed(false); });
    }

    void stopHold() {
        for (const std::string_view timer : kHoldTimers) cancelTimer(timer);
    }

    // Lifted or cancelled, a touch feeds one more batch: a tap's only item, or what a hold was about to feed.
    void release(int at) {
        if (atTop()) return viewMgr().showTip(kTopText);
        if (gated()) return viewMgr().showTip(requirementText());
        stopHold();
        if (_materials[at].count > 0) feed(true);
    }

    // One batch, capped at the items that reach the next level. The last batch of a touch neither waits for the one
    // before it nor for the server after a crossing: it takes the exp from the grid as the server last gave it.
    void feed(bool last) {
        if (!_target || (!last && (_batchStarting || !_localExp))) return;
        if (atTop()) {
            stopHold();
            return viewMgr().showTip(kTopText);
        }
        if (gated()) {
            stopHold();
            return viewMgr().showTip(requirementText());
        }
        if (!_localExp) {
            const GodGridRecord* grid = record();
            if (!grid) return;
            _localExp = grid->exp;
        }
        const Material& material = _materials[*_target];
        if (material.per <= 0) return stopHold();
        const Amount toThreshold = std::max<Amount>((GodGridModel::getNeedExp(_level) - *_localExp) / material.per, 1);
        Amount batch = std::min(toThreshold, _batchSize);
        if (_budget <= 0) return cancelTimer(kHoldTimers[3]);
        if (_budget < batch) {
            cancelTimer(kHoldTimers[3]);
            batch = _budget;
        }
        _budget -= batch;
        _batchStarting = true;
        const auto flying = std::make_shared<Batch>(Batch{.panel = *_target, .size = batch});
        for (Amount item = 1; item <= batch; ++item)
            fly(flying, item, last ? 0 : static_cast<double>(item) * kItemSpacing);
    }

    Widget& panelOf(int at) { return widget(fmt::format("pnlGoods{}", at + 1)); }

    void fly(const std::shared_ptr<Batch>& batch, Amount item, double delay) {
        Widget& panel = panelOf(batch->panel);
        Image& copy = image(panel, "imgCopy");
        auto& icon = panel.add<Sprite>(copy.getTexturePath());
        icon.setName(fmt::format("{}{}", kFlyingCopy, item));
        icon.setPosition(copy.getPosition());
        const Vec2 target = panel.convertToNodeSpace(
            widget("lbl_exp").convertToWorldSpace(widget("lbl_exp").getContentSize().center()));
        const bool lastToSetOff = item == batch->size;
        icon.runAction(act::sequence(act::delay(delay), act::call(guard([this, lastToSetOff] {
                                         if (lastToSetOff) _batchStarting = false;
                                     })),
                                     act::spawn(act::moveTo(0.3, target), act::scaleTo(0.3, 0.5F), act::fadeOut(0.3)),
                                     act::call(guard([this, batch, item] { arrived(*batch, item); })),
                                     act::removeSelf()));
    }

    void arrived(Batch& batch, Amount item) {
        if (_localExp) {
            *_localExp += _materials[batch.panel].per;
            // Past the need, the level is the server's to give: what reached it goes at once, and the page waits.
            const bool crossed = *_localExp > GodGridModel::getNeedExp(_level);
            if (crossed) _localExp = 0;
            drawLevel();
            drawAttrs();
            if (crossed) {
                deliver(batch, item);
                _localExp.reset();
            }
        }
        if (item == batch.size) deliver(batch, batch.size);
    }

    // The batch's items up to this one that have not gone yet: one floater and one send for them.
    void deliver(Batch& batch, Amount upTo) {
        const Amount items = upTo - batch.sent;
        batch.sent = upTo;
        floatGain(items * _materials[batch.panel].per);
        send(_materials[batch.panel], items);
    }

    void send(Material& material, Amount items) {
        if (material.count <= 0 || items <= 0) return;
        _lastSent = _level;
        const Amount count = std::min(items, model<BagModel>().getGoodsCountById(material.goodsId));
        if (count <= 0) return;
        material.count -= count;
        const auto now = _sender.consume(_grid, material.goodsId, count, seconds());
        if (now) return ctrl<GodGridCtrl>().reqLevelUp(*now);
        timerAfter(TupoSender::kSpacing, kSendTimer, [this] { sendHeld(); });
    }

    void sendHeld() {
        for (const auto& request : _sender.takeHeld()) ctrl<GodGridCtrl>().reqLevelUp(request);
    }

    void floatGain(Amount exp) {
        if (exp <= 0) return;
        Widget& label = widget("lbl_exp");
        auto& gain = label.add<Text>(fmt::format("+{}", exp));
        gain.setFontSize(26);
        gain.setTextColor(Color::hex(0x5FCD0E));
        gain.enableOutline(Color::black, 2);
        gain.setPosition(label.getContentSize().center());
        gain.runAction(act::sequence(act::spawn(act::moveBy(1, {0, 90}), act::fadeOut(0.8)), act::removeSelf()));
    }

    static double seconds() { return service<Clock>().nowMs() / 1000; }

    std::array<Material, kGodgridTupoViewPanels> _materials{};
    // The panel last pressed; none after the one-key button.
    std::optional<int> _target;
    Amount _batchSize = 1;
    // What the present hold may still feed.
    Amount _budget = 0;
    TupoSender _sender;
    int _grid = 1;
    int _level = 0;
    std::optional<Amount> _localExp;
    std::optional<int> _lastSent;
    // From a batch's start until its last item has set off.
    bool _batchStarting = false;
    bool _instant = true;
};

}  // namespace

VIEW_CLASS(unit_godgrid_tupo_view, UnitGodgridTupoView, {.desc = "星格突破"})

}  // namespace cloudstep
