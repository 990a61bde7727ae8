// The god grid's level-up page: materials tapped or held fly into the exp bar, which moves ahead of the server.
#include "engine/scene/action.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/loading_bar.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/windows/god_grid_windows.h"
#include "game/common/approach/approach_windows.h"
#include "game/common/item/item_cell.h"
#include "game/common/widgets/hold_to_repeat.h"
#include "game/roster/god_grid/god_grid_ctrl.h"
#include "game/roster/god_grid/god_grid_tips.h"
#include "game/roster/god_grid/tupo_sender.h"
#include "game/stores/role/role_model.h"
#include "platform/clock.h"
#include "runtime/text_format.h"
#include "ui/audio.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kLevelUpEffect = 5068;
constexpr int kLevelUpSound = 6019;
constexpr int kPanels = 4;
constexpr std::string_view kTopText = "已达到最高等级";
constexpr std::string_view kSendTimer = "send";

struct Material {
    GoodsId goodsId;
    Amount per = 0;
    Amount count = 0;
    Amount budget = 0;
    double pressedAt = 0;
    bool holding = false;
};

class UnitGodgridTupoView : public View<GodGridArgs> {
    void initWidget() override {
        _grid = std::clamp(args().index, 1, kGodGrids);
        const auto goods = GodGridModel::expGoods();
        for (int at = 0; at < kPanels && at < std::ssize(goods); ++at) {
            _materials[at].goodsId = goods[at];
            _materials[at].per = config<GoodsRow>().at(goods[at]).param1;
        }
    }

    void initEventFunc() override {
        for (int at = 0; at < kPanels; ++at) {
            Widget& panel = widget(fmt::format("pnlGoods{}", at + 1));
            panel.setVisible(bool(_materials[at].goodsId));
            if (!_materials[at].goodsId) continue;
            holdToRepeat(panel, guard([this, at] { feed(at); }),
                         {.delay = 0.3, .interval = 0.1, .onRelease = guard([this, at] { released(at); })});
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

    // What was fed and held back goes out for the grid it was fed to.
    void destroy() override { sendHeld(); }

    void switchTo(int grid) {
        sendHeld();
        _grid = std::clamp(grid, 1, kGodGrids);
        _localExp.reset();
        _lastSent.reset();
        _batchStarting = 0;
        _instant = true;
        drawMaterials();
        refresh();
    }

    const GodGridRecord* record() const { return model<GodGridModel>().getRecord(_grid); }
    bool atTop() const { return GodGridModel::isMaxXianGeLevel(_level); }
    int neededRoleLevel() const {
        const GodGridLevelRow* next = config<GodGridLevelRow>().find(_level + 1);
        return next ? next->needlevel : 0;
    }
    bool gated() const { return model<RoleModel>().getLv() < neededRoleLevel(); }

    void refresh() {
        const GodGridRecord* grid = record();
        if (!grid) return;
        if (!_localExp || grid->level > _level) _localExp = grid->exp;
        const bool rose = _lastSent && *_lastSent < grid->level;
        _level = static_cast<int>(grid->level);
        if (!_lastSent) _lastSent = _level;
        drawLevel();
        drawAttrs();
        if (rose) {
            _lastSent = _level;
            audio().playSoundEx(kLevelUpSound, {.interNoReplay = 1.2});
            timerAfter(0.3, [this] {
                playEffect(kLevelUpEffect, {.parent = &widget("nodeUpEff")});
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
        if (_instant || percent < bar.getPercent()) {
            bar.setPercent(percent);
        } else {
            bar.setPercent(percent, 0.1);
        }
        _instant = false;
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
        for (int at = 0; at < kPanels; ++at) {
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
        for (Material& material : _materials) {
            material.budget = 0;
            stopRepeating(panelOf(static_cast<int>(&material - _materials.data())));
        }
        if (atTop()) return viewMgr().showTip(kTopText);
        if (gated()) return viewMgr().showTip(fillText("上仙达到$1级后可继续突破", neededRoleLevel()));
        const GodGridRecord* grid = record();
        if (!grid) return;
        if (model<GodGridModel>().getTupoMaxLvByMaterials(*grid).level == grid->level) {
            return viewMgr().showTip("道具不足以升级");
        }
        viewMgr().showUI(pop_once_god_tupo, {.index = _grid});
    }

    // The first step of a touch: a tap's only one, or the first of a hold, 0.3 s after the press.
    bool start(int at) {
        Material& material = _materials[at];
        material.holding = true;
        material.pressedAt = seconds() - 0.3;
        material.budget = material.count;
        if (atTop() || gated() || material.count > 0) return true;
        viewMgr().showUI(pop_item_approach, {.goodsId = material.goodsId});
        return false;
    }

    void released(int at) {
        _materials[at].holding = false;
        if (atTop()) return viewMgr().showTip(kTopText);
        if (gated()) viewMgr().showTip(fillText("上仙达到$1级后可继续突破", neededRoleLevel()));
    }

    // One step of a tap or a hold: a batch of 1, then 3 after 2.8 s of holding, then 6 after 4.8 s.
    void feed(int at) {
        Material& material = _materials[at];
        if (!material.holding && !start(at)) return stopRepeating(panelOf(at));
        if (atTop() || gated() || material.budget <= 0 || material.per <= 0) return stopRepeating(panelOf(at));
        if (!_localExp || seconds() < _batchStarting) return;
        const double held = seconds() - material.pressedAt;
        const Amount size = held >= 4.8 ? 6 : (held >= 2.8 ? 3 : 1);
        const Amount need = GodGridModel::getNeedExp(_level);
        const Amount toThreshold = std::max<Amount>((need - *_localExp + material.per - 1) / material.per, 1);
        const Amount batch = std::min({size, toThreshold, material.budget});
        material.budget -= batch;
        // The next batch starts once this one's last item is on its way.
        _batchStarting = seconds() + static_cast<double>(batch - 1) * 0.1;
        for (Amount item = 1; item <= batch; ++item) fly(at, static_cast<double>(item - 1) * 0.1);
    }

    Widget& panelOf(int at) { return widget(fmt::format("pnlGoods{}", at + 1)); }

    void fly(int at, double delay) {
        Widget& panel = panelOf(at);
        Image& copy = image(panel, "imgCopy");
        auto& icon = panel.add<Sprite>(copy.getTexturePath());
        icon.setPosition(copy.getPosition());
        const Vec2 target = panel.convertToNodeSpace(
            widget("lbl_exp").convertToWorldSpace(widget("lbl_exp").getContentSize().center()));
        icon.runAction(act::sequence(
            act::delay(delay), act::spawn(act::moveTo(0.3, target), act::scaleTo(0.3, 0.5F), act::fadeOut(0.3)),
            act::call(guard([this, at, grid = _grid] { arrived(at, grid); })), act::removeSelf()));
    }

    // An item fed to a grid counts for it, though the page has moved on to another.
    void arrived(int at, int grid) {
        Material& material = _materials[at];
        send(material, grid);
        if (!_localExp || grid != _grid) return;
        *_localExp += material.per;
        floatGain(material.per);
        // Past the need, the level is the server's to give: the page waits for it.
        if (*_localExp > GodGridModel::getNeedExp(_level)) {
            _localExp = 0;
            drawLevel();
            _localExp.reset();
            return;
        }
        drawLevel();
    }

    void send(Material& material, int grid) {
        if (material.count <= 0) return;
        if (grid == _grid) _lastSent = _level;
        --material.count;
        const auto now = _sender.consume(grid, material.goodsId, 1, seconds());
        if (now) return ctrl<GodGridCtrl>().reqLevelUp(*now);
        timerAfter(TupoSender::kSpacing, kSendTimer, [this] { sendHeld(); });
    }

    void sendHeld() {
        for (const auto& request : _sender.takeHeld()) ctrl<GodGridCtrl>().reqLevelUp(request);
    }

    void floatGain(Amount exp) {
        Widget& label = widget("lbl_exp");
        auto& gain = label.add<Text>(fmt::format("+{}", exp));
        gain.setFontSize(26);
        gain.setTextColor(Color::hex(0x5FCD0E));
        gain.setPosition(label.getContentSize().center());
        gain.runAction(act::sequence(act::spawn(act::moveBy(1, {0, 90}), act::fadeOut(0.8)), act::removeSelf()));
    }

    static double seconds() { return service<Clock>().nowMs() / 1000; }

    std::array<Material, kPanels> _materials{};
    TupoSender _sender;
    int _grid = 1;
    int _level = 0;
    std::optional<Amount> _localExp;
    std::optional<int> _lastSent;
    double _batchStarting = 0;
    bool _instant = true;
};

}  // namespace

VIEW_CLASS(unit_godgrid_tupo_view, UnitGodgridTupoView, {.desc = "星格突破"})

}  // namespace cloudstep
