// The pill pavilion's furnace: the three herb slots, the plate that opens over it, the reels, the slag bowls and the
// dispatch slot; an alchemy or a one-key run plays each reply as a timed cycle and ends with the reward popup.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/scene/action.h"
#include "game/base/goods/bag_config.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/guide.h"
#include "game/base/windows/juxian_windows.h"
#include "game/base/windows/reward_windows.h"
#include "game/common/help/help_windows.h"
#include "game/common/item/item_cell.h"
#include "game/homeland/alchemy/alchemy_ctrl.h"
#include "game/homeland/alchemy/alchemy_windows.h"
#include "game/homeland/xuanjing/homeland_peers.h"
#include "game/stores/open/function_open_model.h"
#include "game/stores/open/open_ctrl.h"
#include "game/stores/open/open_model.h"
#include "platform/task.h"
#include "runtime/log.h"
#include "ui/audio.h"
#include "ui/components/effect.h"
#include "ui/icon_mgr.h"
#include "ui/press_lock.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

using namespace AlchemyConst;

// A brew opens the furnace if needed, blocks input and sends a request; the model's success event
// hands the reply to onReply, which starts the cycle coroutine. The cycle plays reels, plate stops
// and slag, stores the results, and then shows the popup or, in an automatic run, sends the next
// request. A quick finish cuts the cycle short, brews the remaining herbs in one request and
// merges both replies. _blocked, _auto, _quick and _cut steer these paths. Slots, bowls and reels
// count from 1, while the arrays behind them count from 0.
constexpr LogChannel log4alchemyScreen{"alchemy"};
constexpr int kAlchemyFurnaceEffect = 5336;
constexpr int kDiagramEffect = 5337;
constexpr int kAlchemySignEffect = 5333;
constexpr int kKindEffect = 5096;
constexpr int kPlateLightEffect = 5332;
constexpr int kBowlEffect = 5338;
constexpr int kAlchemyFlashEffect = 5098;
constexpr int kReelEffect = 5385;
constexpr int kArrowEffect = 5335;
constexpr int kFlashSound = 6028;
constexpr int kReelSound = 6004;
constexpr int kShakeTag = 29;
constexpr int kArrowTag = 30;
constexpr int kCardSystem = 1319;
constexpr float kPlateRadius = 180;

// Slot 1 stands at 0 degrees, slot 4 at 90 and slot 10 at 270. The layout and the turning light
// share this function, so they agree on where a slot is.
float slotAngle(int slot) {
    return static_cast<float>((slot - 1) * 30);
}

// Where reel i's strip rests on a symbol, in reel heights from its base.
double stopOffset(int symbol) {
    // The three rests lie 0.44 apart, at 1.1, 1.54 and 1.98. They fall within the 1.1 to 2.35 that
    // spinReel travels, so the last move never runs backwards.
    return symbol == 1 ? 1.98 : symbol == 2 ? 1.1 : 1.54;
}

class SysAlchemy : public View<> {
    void initWidget() override {
        // Nothing is drawn from the plate yet; fillPlate reads the model when the furnace opens.
        ctrl<AlchemyCtrl>().getPlateInfo();
        for (int b = 1; b <= kBowls; ++b) {
            // Starting from zero lets the stored amounts go through addSlag as changes: a stored
            // 30 becomes 0 + 30, shown at once without the pouring effect.
            _bowls[static_cast<size_t>(b - 1)] = 0;
            showBowl(b);
        }
        for (const AlchemySlag& entry : model<AlchemyModel>().getSlagInfo())
            addSlag(*entry.slagType, *entry.slagNum, true);
        widget("pnlAutoLianDanSwallow").setVisible(false);
        setBlock(false);
        widget("imgDial").setVisible(false);
        showReels(false);
        image("imgTips").setOpacity(0);
        for (int k = 1; k <= kReels; ++k) widget(fmt::format("imgKind{}", k)).setVisible(false);
        playEffect(kAlchemyFurnaceEffect, {.parent = &widget("nodeFurnace"), .loop = true});
        playEffect(kDiagramEffect, {.parent = &widget("btnEightDiagram"), .loop = true, .animation = "effect_1"});
        for (int s = 1; s <= kReels; ++s) {
            playEffect(kAlchemySignEffect, {.parent = &widget(fmt::format("nodeSign{}", s)), .loop = true});
        }
        layPlate();
        createUnitView(unit_juxian_dispatch, widget("nodeDispatch"), {.speciality = 3});
        setupButtons();
        // The chosen herbs live in the model, which outlasts the screen, so closing has to drop
        // them.
        addCloseHook([] { model<AlchemyModel>().removeAllChoosedPill(); });
        // A guide step that leads on to the card forge switches tabs once the screen stands.
        if (guide().getIsInGuide()) {
            const std::optional<GuideStepData> step = guide().checkAppointUiGuideData("sys_alchemy");
            if (step && step->extension == 2) {
                timerAfter(0.1, [this] {
                    guide().checkHasGuide();
                    openCardTab();
                });
            }
        }
    }

    void openCardTab() {
        viewMgr().showUI("sys_card_main");
        close();
    }

    void initEventFunc() override {
        AlchemyModel& alchemy = model<AlchemyModel>();
        // Only a fresh choice plays the kind effects; the other redraws of the slots pass false
        // and stay quiet.
        addModelEvent(alchemy.UPDATE_CHOOSEPILL, [this](const ChosenHerb& chosen) { drawSlot(chosen.index, true); });
        // An exchange takes one full bowl and keeps the surplus: a bowl 30 above full is left at
        // 30.
        addModelEvent(alchemy.UPDATE_SUCCEED_GETSLOGDROW, [this](int bowl) { addSlag(bowl, -kFullBowl, true); });
        addModelEvent(alchemy.UPDATE_SUCCEED_ALCHEMY, [this](const AlchemyResult& reply) { onReply(reply); });
        // A compose may have used the herbs in the slots.
        refreshOn(homelandPeers().alchemy.EVENT_COMPOSE_DANFANG);
        addModelEvent(model<OpenModel>().EVENT_SYSTEM_OPEN, [this](const auto&) { setupButtons(); });
        onClick("imgBtn2", [this] { openCardTab(); });
        onClick("btnHelp", [] { viewMgr().showUI(pop_game_tips, {.systemId = SystemId{1043}}); });
        onClick("btnUse", [] { viewMgr().showUI("sys_disciple"); });
        onClick("btnDanfang",
                [this] { viewMgr().showUI(pop_alchemy_danfang, {.cbk = guard([this] { updateBadge(); })}); });
        for (int slot = 1; slot <= kHerbSlots; ++slot) {
            onClick(fmt::format("pnlChoose{}", slot), [this, slot] {
                if (_blocked) return;
                viewMgr().showUI(sys_alchemy_choose_drug, {.index = slot});
            });
        }
        for (int b = 1; b <= kBowls; ++b) onClick(fmt::format("btnBowl{}", b), [this, b] { tapBowl(b); });
        for (int slot = 1; slot <= kPlateSlots; ++slot) onClick(fmt::format("btnItem{}", slot), [this] { tapPlate(); });
        onClick("btnYiJianTianJia", [this] { oneKeyAdd(); });
        onClick("btnLianDan", [this] { brew(false); });
        onClick("btnYiJianLianDan", [this] { brew(true); });
        onClick("btnEightDiagram", [this] {
            // brew also goes through _furnace, so an opening already under way turns away both
            // this button and a brew.
            if (_blocked || !_furnace.isIdle()) return;
            _furnace.start(openFurnace());
        });
        // Tapping the cover cuts the run short. The cancel button only clears _auto, so the cycle
        // in progress plays to its end and then shows everything gathered.
        onClick("pnlAutoLianDanSwallow", [this] { quickFinish(); });
        onClick("btnCancelAutoLiandan", [this] { endAutoRun(); });
    }

    void redraw() override {
        for (int slot = 1; slot <= kHerbSlots; ++slot) drawSlot(slot, false);
        updateBadge();
    }

    // Controls

    void setupButtons() {
        // Tab 1 is this screen.
        widget("imgBtn1").setTouchEnabled(false);
        widget("imgBtn2").setVisible(model<OpenModel>().isVisibleBtn(SystemId{kCardSystem}));
        const bool oneKey = model<OpenModel>().isVisibleBtn(oneKeySystem());
        Widget& row = widget("pnlButtons");
        const float width = row.getContentSize().width;
        const float middle = row.getContentSize().height / 2;
        // Both brew buttons are hidden during an automatic run. In a row 600 wide they stand at
        // 180 and 420; without the one-key button the single one moves to 300.
        widget("btnYiJianLianDan").setVisible(oneKey && !_auto);
        widget("btnLianDan").setVisible(!_auto);
        widget("btnLianDan").setPosition({oneKey ? width * 0.3F : width * 0.5F, middle});
        widget("btnYiJianLianDan").setPosition({width * 0.7F, middle});
    }

    static SystemId oneKeySystem() { return systemOf("btnYiJianLianDan", "sys_alchemy"); }

    // The flag and the covering panel change together: the panel takes touches, and the handlers
    // test the flag themselves.
    void setBlock(bool on) {
        _blocked = on;
        Widget& block = widget("pnlSwallow");
        block.setVisible(on);
        block.setTouchEnabled(on);
    }

    void oneKeyAdd() {
        if (_blocked) return;
        // This empties the widgets only. The choice itself is in the model, and drawSlot puts the
        // herbs back on screen.
        for (int slot = 1; slot <= kHerbSlots; ++slot) clearSlot(slot);
        AlchemyModel& alchemy = model<AlchemyModel>();
        if (guide().getIsInGuide()) {
            alchemy.randomChoosePillGuide();
        } else if (!alchemy.randomChoosePill()) {
            viewMgr().showTip(kShortHerbs);
        }
    }

    void brew(bool oneKey) {
        // The furnace check matters because _opened is set as soon as the opening starts; without
        // it a press during the animation would send at once.
        if (_blocked || _auto || !_furnace.isIdle()) return;
        if (oneKey && !ctrl<OpenCtrl>().isFuncOpen(oneKeySystem())) return;
        // The herbs are checked before the furnace opens, so a lack of them costs no animation and
        // leaves the screen unblocked.
        const std::optional<AlchemyAsk> ask = model<AlchemyModel>().getAlchemy(1);
        if (!ask) return viewMgr().showTip(kShortHerbs);
        // The request is copied into the lambda, because it may run only after the opening has
        // finished and this function has returned.
        const auto send = [this, oneKey, ask = *ask] {
            sendAlchemy(ask);
            // A run needs a second herb in each slot: counts of 2, 5 and 3 start one, while 1, 5
            // and 3 give a single brew.
            if (oneKey && everySlotAbove(1)) startAutoRun();
        };
        if (_opened) return send();
        // Blocking before the opening matters: openFurnace restores the state it found, so the
        // screen stays blocked until the request goes out.
        setBlock(true);
        _furnace.start(openFurnace(), guard(send));
    }

    static bool everySlotAbove(Amount count) {
        // An empty slot fails the test, whatever the count asked for.
        return std::ranges::all_of(model<AlchemyModel>().getChoosedPill(),
                                   [count](const auto& slot) { return slot && slot->count > count; });
    }

    void sendAlchemy(const AlchemyAsk& ask) {
        setBlock(true);
        // The callback handles failure only. Success arrives through UPDATE_SUCCEED_ALCHEMY and
        // onReply.
        ctrl<AlchemyCtrl>().reqAlchemy(ask, guard([this] { alchemyFailed(); }));
    }

    // A refused alchemy leaves an automatic run up; a refused quick finish shows what it had gathered.
    void alchemyFailed() {
        setBlock(false);
        if (!_quick) return;
        _quick = false;
        _cut.reset();
        showGathered({}, false);
    }

    void startAutoRun() {
        _auto = true;
        Widget& cover = widget("pnlAutoLianDanSwallow");
        cover.setVisible(true);
        cover.setTouchEnabled(true);
        // setupButtons reads _auto, so the flag has to be set before this call.
        setupButtons();
    }

    void endAutoRun() {
        _auto = false;
        Widget& cover = widget("pnlAutoLianDanSwallow");
        cover.setVisible(false);
        cover.setTouchEnabled(false);
        setupButtons();
    }

    // The cycle in progress is cut at its next cut point. With none in progress (its request was refused) the run
    // simply ends, showing what it gathered.
    void quickFinish() {
        if (!_auto) return;
        endAutoRun();
        // The screen is blocked from the request to the end of its cycle, so an unblocked screen
        // during a run means nothing is under way.
        if (!_blocked) {
            showGathered({}, false);
            return;
        }
        // The cycle reads this after the reels, after each plate stop and before the slag. A
        // request still waiting for its reply is played as far as the first of these points.
        _quick = true;
    }

    // The herb slots

    void clearSlot(int slot) {
        Widget& holder = widget(fmt::format("pnlChoose{}", slot)).get("pnlItem");
        holder.removeAllChildren();
        text(widget(fmt::format("pnlChoose{}", slot)), "txtName").setString("");
    }

    void drawSlot(int slot, bool effects) {
        clearSlot(slot);
        const std::optional<HerbRecord>& herb = model<AlchemyModel>().getChoosedPill()[static_cast<size_t>(slot - 1)];
        // A slot whose herbs have run out stays as clearSlot left it, with no cell and no name.
        if (!herb || herb->count <= 0) return;
        Widget& panel = widget(fmt::format("pnlChoose{}", slot));
        Widget& holder = panel.get("pnlItem");
        auto& cell = holder.add<ItemCell>();
        cell.setPosition(holder.getContentSize().at({0.5F, 0.5F}));
        cell.show({herb->goodsId, herb->count});
        // The cell lets touches through to the panel, whose press opens the herb choice.
        cell.setTouchEnabled(false);
        const AlchemyGoodsRow* row = AlchemyModel::getGoodsCfgById(herb->goodsId);
        text(panel, "txtName").setString(row ? row->name : std::string());
        // Slot 2 holds the main herb, whose subtype sets the lights. It is clamped to the three
        // kinds there are: 0 becomes 1 and 7 becomes 3; a missing row also gives 1.
        if (slot == 2) lightKind(row ? std::clamp(row->subType, 1, 3) : 1, effects);
    }

    void lightKind(int kind, bool effects) {
        // The kind is kept for openFurnace, for the pair effect in reels and for the match count
        // in cycle.
        _mainKind = kind;
        for (int k = 1; k <= kReels; ++k) widget(fmt::format("imgKind{}", k)).setVisible(k == kind);
        Image& kindLight = image(fmt::format("imgKind{}", kind));
        kindLight.loadTexture(DialLightImagePath(kind));
        Image& light = image("imgLight");
        light.loadTexture(DialLightImagePath(kind));
        light.setVisible(true);
        image("imgFruitsLight").loadTexture(FruitsLightImagePath(kind));
        if (!effects) return;
        playEffect(kKindEffect, {.parent = &kindLight, .animation = fmt::format("effect_{}", kind)});
        playEffect(kPlateLightEffect, {.parent = &light});
    }

    // Index 1 is herb slot 2. _mainKind keeps its last value when that slot empties, so callers
    // ask this before relying on it.
    bool mainHerbHeld() const { return model<AlchemyModel>().getChoosedPill()[1].has_value(); }

    // The plate

    void layPlate() {
        const Vec2 centre = widget("imgDial").getContentSize().at({0.5F, 0.5F});
        for (int slot = 1; slot <= kPlateSlots; ++slot) {
            const double radians = slotAngle(slot) * M_PI / 180;
            // Sine goes to x and cosine to y, which puts slot 1 at the top and runs clockwise:
            // slot 4, at 90 degrees, lies 180 to the right of the centre.
            widget(fmt::format("btnItem{}", slot))
                .setPosition({centre.x + kPlateRadius * static_cast<float>(std::sin(radians)),
                              centre.y + kPlateRadius * static_cast<float>(std::cos(radians))});
        }
    }

    void fillPlate() {
        // All slots are emptied first, because the plate's entries may not cover each one and
        // unusable entries are skipped below.
        _plateGoods.fill(GoodsId{});
        for (int slot = 1; slot <= kPlateSlots; ++slot) {
            Widget& cell = widget(fmt::format("btnItem{}", slot));
            cell.get("pnlIcon").removeAllChildren();
            cell.get("txtCount").setVisible(false);
        }
        for (const PlateSlot& entry : model<AlchemyModel>().getPlateInfo()) {
            const std::int64_t slot = *entry.plateId;
            // The range is tested on the 64-bit value before it is used as an index.
            if (slot < 1 || slot > kPlateSlots || !config<GoodsRow>().has(*entry.goodsId)) {
                log4alchemyScreen.warn("a plate slot {} of goods {} is left out", slot, entry.goodsId->value());
                continue;
            }
            // flash looks the goods up here to choose the animation for a slot.
            _plateGoods[static_cast<size_t>(slot - 1)] = *entry.goodsId;
            Widget& cell = widget(fmt::format("btnItem{}", slot));
            Widget& holder = cell.get("pnlIcon");
            auto& icon = holder.add<Image>();
            icon.loadTexture(iconMgr::getGoodsIconPath(*entry.goodsId));
            icon.setContentSize(holder.getContentSize());
            icon.setPosition(holder.getContentSize().at({0.5F, 0.5F}));
            Text& count = text(cell, "txtCount");
            count.setVisible(*entry.count > 1);
            count.setString(fmt::format("x{}", *entry.count));
        }
        // The reels go back to their spinning strips, hiding the signs left from an earlier
        // result.
        for (int i = 1; i <= kReels; ++i) {
            Widget& reel = widget(fmt::format("pnlTableView{}", i));
            reel.get("imgSign").setVisible(false);
            reel.get("pnlAnim").setVisible(true);
        }
        widget("imgTurnColor").setVisible(false);
        widget("imgColor").setVisible(false);
    }

    void tapPlate() {
        if (_blocked) return;
        BowlPreviewArgs preview{.index = 1};
        for (const PlateSlot& entry : model<AlchemyModel>().getPlateInfo()) {
            // Repeated goods are listed once with the first entry's count: A x1, B x2, A x5 gives
            // A x1 and B x2.
            const bool seen = std::ranges::any_of(
                preview.goodsList, [&entry](const GoodsAmount& kept) { return kept.goodsId == *entry.goodsId; });
            if (!seen) preview.goodsList.push_back({*entry.goodsId, *entry.count});
        }
        viewMgr().showUI(pop_alchemy_bowl_preview, preview);
    }

    // The slag bowls

    void addSlag(std::int64_t bowl, Amount change, bool atOnce) {
        // The bowl number comes from a reply as a 64-bit value; it is checked before it is
        // narrowed and used as an index.
        if (bowl < 1 || bowl > kBowls) return;
        Amount& percent = _bowls[static_cast<size_t>(bowl - 1)];
        percent += change;
        // The new total, not the change, goes to the model, and initWidget reads it back the next
        // time the screen opens.
        model<AlchemyModel>().updateSlagInfo(static_cast<int>(bowl), percent);
        const int b = static_cast<int>(bowl);
        // Poured slag shows its new percentage when the effect ends. Exchanges and immediate
        // updates redraw the bowl straight away.
        if (change > 0 && !atOnce) {
            playEffect(kBowlEffect, {.parent = &widget(widget(fmt::format("btnBowl{}", b)), "nodeEffect"),
                                     .onEnd = guard([this, b] { showBowl(b); }),
                                     .animation = fmt::format("effect_{}", b)});
        } else {
            showBowl(b);
        }
    }

    void showBowl(int b) {
        const Amount percent = _bowls[static_cast<size_t>(b - 1)];
        Widget& bowl = widget(fmt::format("btnBowl{}", b));
        text(bowl, "txtPercent").setString(fmt::format("{}%", percent));
        // The total may go past full, so every test for a full bowl here uses at least, not equal.
        widget(bowl, "imgDot").setVisible(percent >= kFullBowl);
        Image& decoction = image(bowl, "imgDecoction");
        Widget& background = widget(bowl, "imgBg");
        decoction.setVisible(percent > 0);
        if (percent > 0) decoction.loadTexture(BowlImagePath(b, percent >= kFullBowl));
        if (percent >= kFullBowl) {
            for (Widget* shaking : {&background, static_cast<Widget*>(&decoction)}) {
                // showBowl can run again on a full bowl; a part that already shakes is not given a
                // second action.
                if (shaking->hasAction(kShakeTag)) continue;
                // One round swings three times in 0.6 seconds, straightens in 0.1 and rests for
                // 0.4, so it repeats every 1.1 seconds.
                shaking->runAction(act::repeatForever(act::sequence(
                                       act::repeat(act::sequence(act::rotateTo(0.1, 5), act::rotateTo(0.1, -5)), 3),
                                       act::rotateTo(0.1, 0), act::delay(0.4))),
                                   kShakeTag);
            }
        } else {
            for (Widget* still : {&background, static_cast<Widget*>(&decoction)}) {
                still->stopActionByTag(kShakeTag);
                // Stopping the action may leave the part tilted in mid-swing, so it is set
                // upright.
                still->setRotation(0);
            }
        }
    }

    void tapBowl(int b) {
        if (_blocked) return;
        if (_bowls[static_cast<size_t>(b - 1)] >= kFullBowl) {
            // The bowl stays full until the success event takes the amount off, so the lock keeps
            // quick taps from sending the exchange again.
            if (_exchangeLock.take()) ctrl<AlchemyCtrl>().reqGetSlogDrow(b);
            return;
        }
        viewMgr().showUI(pop_alchemy_bowl_preview, {.index = b});
    }

    void updateBadge() {
        // The number is the total of copies, not of kinds: two recipes with 2 and 3 copies show 5.
        Amount held = 0;
        const std::vector<HerbRecord> recipes = model<AlchemyModel>().getDanFanData();
        for (const HerbRecord& recipe : recipes) held += recipe.count;
        widget("pnlDanfangNum").setVisible(!recipes.empty());
        text("txtDanfangNum").setString(fmt::format("{}", held));
    }

    // The cycle

    void onReply(const AlchemyResult& reply) {
        for (int slot = 1; slot <= kHerbSlots; ++slot) drawSlot(slot, false);
        // _quick alone is not enough: without a cut reply, this one belongs to the cycle the
        // player wants shortened and must be played to its first cut point.
        if (_quick && _cut) {
            quickBranch(*_cut, reply);
        } else {
            _cycle.start(cycle(reply));
        }
    }

    // The goods of a reply that a row has; the others are logged and left out.
    static std::vector<Goods> knownGoods(const AlchemyResult& reply) {
        std::vector<Goods> known;
        for (const Goods& goods : *reply.alchemyList) {
            if (config<GoodsRow>().has(goods.goodsId)) {
                known.push_back(goods);
            } else {
                log4alchemyScreen.warn("the goods {} of an alchemy has no row; left out", goods.goodsId.value());
            }
        }
        return known;
    }

    void gather(const AlchemyResult& reply) {
        for (const Goods& goods : knownGoods(reply))
            _gathered.push_back({.goodsId = goods.goodsId, .amount = *goods.count});
    }

    void applySlag(const AlchemyResult& reply, bool atOnce) {
        for (const AlchemySlag& entry : *reply.slagInfo) addSlag(*entry.slagType, *entry.slagNum, atOnce);
    }

    void applyPlate(const AlchemyResult& reply) {
        // A reply without a plate leaves the current one standing.
        if (!reply.plateInfo.has()) return;
        model<AlchemyModel>().setPlateInfo(*reply.plateInfo);
        fillPlate();
    }

    // The cut cycle stored nothing when it stopped, so its slag and goods are added here, ahead of
    // those of the final reply. The bonuses of both are joined for a single popup.
    void quickBranch(const AlchemyResult& cut, const AlchemyResult& reply) {
        applySlag(cut, true);
        gather(cut);
        applyPlate(reply);
        applySlag(reply, true);
        gather(reply);
        std::vector<BonusGoods> mercenary = *cut.mercenaryList;
        std::vector<BonusGoods> extra = *cut.extraList;
        std::ranges::copy(*reply.mercenaryList, std::back_inserter(mercenary));
        std::ranges::copy(*reply.extraList, std::back_inserter(extra));
        _cut.reset();
        _quick = false;
        showGathered(AlchemyModel::getExtraGoods(mercenary, extra), false);
        resetPlate();
        setBlock(false);
    }

    // Sends one alchemy for the rest of the herbs, and leaves the cut cycle's goods to its reply.
    void sendQuickFinish(const AlchemyResult& reply) {
        _cut = reply;
        // The request covers as many brews as the scarcest slot allows, up to kMostTimes: counts
        // of 7, 4 and 9 give 4 if the cap permits, and an empty slot gives 0.
        Amount fewest = kMostTimes;
        for (const auto& slot : model<AlchemyModel>().getChoosedPill())
            fewest = std::min(fewest, slot ? slot->count : 0);
        const std::optional<AlchemyAsk> ask = model<AlchemyModel>().getAlchemy(fewest);
        if (!ask) {
            // Nothing is left to brew: the cut cycle counts as it stands.
            _quick = false;
            _cut.reset();
            applySlag(reply, true);
            applyPlate(reply);
            gather(reply);
            showGathered(AlchemyModel::getExtraGoods(*reply.mercenaryList, *reply.extraList), false);
            resetPlate();
            setBlock(false);
            return;
        }
        // _quick and _cut both stay set, which is how onReply knows to take quickBranch for the
        // answer.
        sendAlchemy(*ask);
    }

    // The reply is taken by value, since the coroutine goes on long after the event that delivered
    // it. Results are stored only after the animations; a cut before that point hands the whole
    // reply to sendQuickFinish, so nothing is counted twice.
    Task cycle(AlchemyResult reply) {
        setBlock(true);
        widget("imgDial").setVisible(true);
        // A reply without a group, or with one that has no symbols, skips the reels and goes on to
        // the plate.
        const std::optional<std::array<int, kReels>> symbols =
            reply.alchemyGroupId.has() ? AlchemyGroupId(static_cast<int>(*reply.alchemyGroupId)) : std::nullopt;
        if (symbols) {
            co_await reels(static_cast<int>(*reply.alchemyGroupId));
            const std::vector<Goods> gained = knownGoods(reply);
            if (!gained.empty()) {
                const int group = static_cast<int>(*reply.alchemyGroupId);
                const auto kindTimes = std::ranges::count(*symbols, _mainKind);
                // With main kind 2, the symbols 2, 2, 3 match twice and bring up the tip. It runs
                // in _tips, beside the result icon, and is not waited for.
                if ((group >= 1 && group <= 3) || kindTimes >= 2) _tips.start(tip(2));
                co_await result(gained.front().goodsId);
            }
            // With slag to come the reels stay up until tip 3 ends; without it they are put away
            // here.
            if (reply.slagInfo->empty()) showReels(false);
        }
        if (_quick) co_return sendQuickFinish(reply);
        std::vector<int> stops;
        for (const std::int64_t stop : *reply.drawPlate) {
            // Stops outside the plate are dropped, as plateStops builds widget names from them.
            if (stop >= 1 && stop <= kPlateSlots) stops.push_back(static_cast<int>(stop));
        }
        if (!stops.empty()) co_await plateStops(stops);
        if (_quick) co_return sendQuickFinish(reply);
        if (!reply.slagInfo->empty()) {
            co_await tip(3);
            applySlag(reply, false);
        }
        // The plate is replaced only now, so its icons do not change while the pointer is still
        // moving over them.
        applyPlate(reply);
        gather(reply);
        // A quick finish asked for after the last cut point ends the run here, with what it gathered.
        _quick = false;
        // In an automatic run the goods pile up in _gathered until a cycle ends with _auto
        // cleared.
        if (!_auto && !_gathered.empty()) {
            Join join;
            if (showGathered(AlchemyModel::getExtraGoods(*reply.mercenaryList, *reply.extraList), true, join.add())) {
                // The screen stays blocked until the popup closes. The wait is tied to a popup
                // having opened, because otherwise nothing would call the join's callback.
                co_await join;
            }
        }
        resetPlate();
        setBlock(false);
        // This comes after unblocking, since sendAlchemy blocks the screen again for the next
        // request.
        if (_auto) nextCycle();
    }

    void nextCycle() {
        const std::optional<AlchemyAsk> ask = model<AlchemyModel>().getAlchemy(1);
        if (!ask) return endAutoRun();
        sendAlchemy(*ask);
        // Once a slot is down to its last herb, the request just sent is the final one. Clearing
        // _auto now lets that request's cycle open the popup for the whole run.
        if (!everySlotAbove(1)) endAutoRun();
    }

    // Opens the popup of the goods gathered, which empties them as it closes. False when there was nothing to show.
    bool showGathered(const std::vector<BonusEntry>& bonus, bool wait, Callback<> closed = {}) {
        if (_gathered.empty()) return false;
        TipsGoodsListArgs popup{.goodsList = _gathered,
                                .ignoreDesc = true,
                                .isMergeSameGoods = true,
                                .imgPath = std::string(PopGoodsImagePath)};
        for (const BonusEntry& entry : bonus) {
            if (!config<GoodsRow>().has(entry.goodsId)) continue;
            popup.extraGoods.push_back(
                {.goodsId = entry.goodsId, .amount = entry.amount, .isExtra = true, .mercenary = entry.mercenary});
        }
        // The popup already has its copy, so the list is emptied here and the next brew starts
        // afresh.
        _gathered.clear();
        // The badge is counted again on closing, and then the waiting cycle, if there is one, is
        // released.
        popup.cb = guard([this, closed] {
            updateBadge();
            if (closed) closed();
        });
        viewMgr().showUI(pop_tips_goods_list, popup);
        (void)wait;
        return true;
    }

    // The animations

    Task delay(double seconds) {
        // The timer fires the join's callback, which turns a plain timer into something a
        // coroutine can wait for.
        Join join;
        timerAfter(seconds, join.add());
        co_await join;
    }

    Task openFurnace() {
        const bool wasBlocked = _blocked;
        setBlock(true);
        _opened = true;
        // The looping animation is stopped by its id before the one for opening is played once on
        // the same button.
        stopEffect(kDiagramEffect);
        playEffect(kDiagramEffect, {.parent = &widget("btnEightDiagram"), .animation = "effect_2"});
        Image& light = image("imgLight");
        light.setVisible(mainHerbHeld());
        if (mainHerbHeld()) {
            light.loadTexture(DialLightImagePath(_mainKind));
            playEffect(kPlateLightEffect, {.parent = &light});
        }
        // The plate is filled while the dial is still hidden, so it appears complete.
        fillPlate();
        Widget& dial = widget("imgDial");
        dial.setScale(0.1F);
        // The dial waits 0.7 seconds at a tenth of its size and then grows for 0.7, so the opening
        // takes 1.4 seconds.
        co_await delay(0.7);
        dial.setVisible(true);
        dial.runAction(act::scaleTo(0.7, 1));
        co_await delay(0.7);
        setBlock(wasBlocked);
    }

    Task reels(int group) {
        // The group must be one that has symbols, as the result is dereferenced unchecked; cycle
        // tests this before calling.
        const std::array<int, kReels> symbols = *AlchemyGroupId(group);
        const std::optional<int> pair = EffectTurnplateID(group);
        timerAfter(0.2, [] { audio().playSound(kReelSound); });
        showReels(true);
        startArrows();
        Join stopped;
        for (int i = 1; i <= kReels; ++i) {
            Widget& reel = widget(fmt::format("pnlTableView{}", i));
            Image& sign = image(reel, "imgSign");
            sign.loadTexture(DialMiddleItemImagePath(symbols[static_cast<size_t>(i - 1)]));
            // Each reel takes its own callback from the join, so the wait below ends only when the
            // slowest has stopped.
            sign.setVisible(false);
            spinReel(reel, i, symbols[static_cast<size_t>(i - 1)], stopped.add());
        }
        co_await stopped;
        if (!pair) co_return;
        Join played;
        for (int i = 1; i <= kReels; ++i) {
            // Only reels that show the pair's symbol light up: with the symbols 2, 1, 2 and a pair
            // of 2, these are reels 1 and 3.
            if (symbols[static_cast<size_t>(i - 1)] != *pair) continue;
            playEffect(kReelEffect, {.parent = &widget(fmt::format("pnlTableView{}", i)),
                                     .onEnd = played.add(),
                                     .animation = fmt::format("effect_{}", *pair)});
        }
        if (mainHerbHeld() && _mainKind == *pair) {
            playEffect(kPlateLightEffect, {.parent = &widget("imgLight")});
            playEffect(kKindEffect,
                       {.parent = &widget("imgFruitsLight"), .animation = fmt::format("effect_{}", *pair)});
        }
        co_await played;
    }

    // The reels take the place of the herbs' row while they turn and until the slag is poured.
    void showReels(bool shown) {
        widget("pnlFruits").setVisible(shown);
        widget("pnlHerbs").setVisible(!shown);
    }

    void startArrows() {
        const std::array<std::pair<const char*, float>, 2> arrows{{{"imgArrowsLeft", 15}, {"imgArrowsRight", -15}}};
        for (const auto& [name, degrees] : arrows) {
            Widget& arrow = widget(name);
            const auto swing = [](float to) { return act::sequence(act::rotateTo(0.05, to), act::rotateTo(0.05, 0)); };
            // The wide swing is five thirds of the small one, 25 degrees for 15. Three small
            // swings and a wide one take 0.5 seconds, and the opposite signs make the two arrows
            // mirror each other.
            const auto wide = act::sequence(act::rotateTo(0.1, degrees * 5 / 3), act::rotateTo(0.1, 0));
            arrow.runAction(act::repeatForever(act::sequence(act::repeat(swing(degrees), 3), wide)), kArrowTag);
            playEffect(kArrowEffect, {.parent = &arrow, .loop = true});
        }
    }

    void stopArrows() {
        for (const char* name : {"imgArrowsLeft", "imgArrowsRight"}) {
            Widget& arrow = widget(name);
            // Each reel calls this when its fast passes end. The first call stops the arrows, and
            // the later ones find no action and do nothing.
            if (!arrow.hasAction(kArrowTag)) continue;
            arrow.stopActionByTag(kArrowTag);
            arrow.setRotation(0);
            arrow.removeAllChildren();
        }
    }

    // Reel i spins 1 + 2i fast passes, then one sharp pass, and comes to rest on its symbol.
    void spinReel(Widget& reel, int i, int symbol, Callback<> stopped) {
        Widget& strip = reel.get("pnlAnim");
        const float height = reel.getContentSize().height;
        const float x = strip.getPositionX();
        // Positions are given in reel heights and go downwards: with a height of 100, 1.1 becomes
        // a y of -110.
        const auto at = [height, x](double heights) { return Vec2{x, -static_cast<float>(heights) * height}; };
        const auto images = [&strip](bool sharp) {
            for (int k = 1; k <= 6; ++k) {
                // The six strip images repeat three faces in order, 27, 26, 25, 27, 26, 25; the
                // fast passes use the variants with the _1 suffix.
                const int face = k % 3 == 1 ? 27 : k % 3 == 2 ? 26 : 25;
                dynamic_cast<Image&>(strip.get(fmt::format("imgStrip{}", k)))
                    .loadTexture(fmt::format("res/csbimages/alchemy/xjldfnew_00{}{}.png", face, sharp ? "" : "_1"));
            }
        };
        images(false);
        strip.setVisible(true);
        strip.setPosition(at(1.1));
        // A pass slides for 0.4 seconds and then jumps back to its start, so it can be repeated
        // without the strip running out.
        const auto pass = act::sequence(act::moveTo(0.4, at(2.35)), act::place(at(1.1)));
        // With the sharp pass and the final move, reel 1 makes five moves of 0.4 seconds and stops
        // after 2.0, reel 2 after 2.8 and reel 3 after 3.6, so they settle one after another.
        strip.runAction(act::sequence(act::repeat(pass, 1 + 2 * i), act::call(guard([this, images] {
                                          stopArrows();
                                          images(true);
                                      })),
                                      pass, act::moveTo(0.4, at(stopOffset(symbol))), act::call(guard([&reel, stopped] {
                                          // The symbol it rests on gives way to its sign.
                                          reel.get("pnlAnim").setVisible(false);
                                          reel.get("imgSign").setVisible(true);
                                          stopped();
                                      }))));
    }

    Task result(GoodsId goodsId) {
        Widget& holder = widget("nodeResult");
        auto& icon = holder.add<Image>();
        icon.loadTexture(iconMgr::getGoodsIconPath(goodsId));
        icon.setContentSize({96, 96});
        icon.setScale(0.5F);
        // Growing for 0.5, holding for 1.2 and fading for 0.5 add up to the 2.2 seconds awaited
        // below; the icon then removes itself.
        icon.runAction(act::sequence(act::scaleTo(0.5, 1.5F), act::delay(1.2), act::fadeOut(0.5), act::removeSelf()));
        co_await delay(2.2);
    }

    void flash(int slot) {
        const GoodsId goods = _plateGoods[static_cast<size_t>(slot - 1)];
        // Behind the icon, whose letter shows through the burst.
        playEffect(kAlchemyFlashEffect, {.parent = &widget(fmt::format("btnItem{}", slot)),
                                         .animation = fmt::format("effect_{}", EffectTurnpDial(goods))})
            .setLocalZOrder(-1);
        audio().playSound(kFlashSound);
    }

    void highlight(int slot) {
        Widget& light = widget("imgTurnColor");
        light.setVisible(true);
        // One light serves the whole plate and is turned to the slot, 90 degrees for slot 4.
        light.setRotation(slotAngle(slot));
        widget("imgColor").setVisible(true);
    }

    // The pointer first makes two quick laps, then travels from stop to stop. The stops are copied
    // in because the coroutine outlives the call that started it.
    Task plateStops(std::vector<int> stops) {
        Widget& pointer = widget("pnlTurning");
        for (int k = 0; k < 2 * kPlateSlots; ++k) {
            // One slot flashes every 0.1 seconds, matching a pointer that covers 30 degrees in
            // that time. The light runs one slot ahead: the first tick flashes slot 1 and lights
            // slot 2.
            timerAfter(0.1 * k, [this, k] {
                flash(k % kPlateSlots + 1);
                highlight((k + 1) % kPlateSlots + 1);
            });
        }
        pointer.setRotation(0);
        // Two laps of 1.2 seconds fill the 2.4 awaited below; setting the angle back to 0 after
        // each keeps it from adding up.
        pointer.runAction(act::repeat(
            act::sequence(act::rotateBy(1.2, 360), act::call(guard([&pointer] { pointer.setRotation(0); }))), 2));
        co_await delay(2.4);
        int from = 1;
        bool first = true;
        for (const int to : stops) {
            const bool forward = to >= from;
            // From 3 to 7 the pointer goes four slots forward, 120 degrees in 1.6 seconds; from 7
            // to 3 it goes four back. Landing on the same slot again takes a full lap instead of
            // no movement.
            const int passed = to == from ? kPlateSlots : std::abs(to - from);
            const int step = forward ? 1 : -1;
            pointer.runAction(act::rotateBy(0.4 * passed, static_cast<float>(30 * passed * step)));
            for (int n = 0; n <= passed; ++n) {
                // The remainder wraps a full lap past the last slot to slot 1, and the added
                // kPlateSlots would keep a negative remainder in range.
                const int slot = ((from - 1 + step * n) % kPlateSlots + kPlateSlots) % kPlateSlots + 1;
                // The values are captured by copy, because from and first change before later
                // timers would read them.
                timerAfter(0.4 * n, [this, slot, to, n, passed, first] {
                    flash(slot);
                    Widget& cell = widget(fmt::format("btnItem{}", slot));
                    // Only the end of the journey enlarges a cell. The tick at n = 0 shrinks the
                    // previous stop again as the pointer leaves it.
                    if (n == passed && slot == to) {
                        cell.runAction(act::scaleTo(first ? 0.2 : 0.5, 1.3F));
                    } else {
                        cell.setScale(1);
                    }
                });
                // The light moves slightly before the flash, at 0.39 against 0.4 seconds a slot;
                // the starting slot needs no move.
                if (n > 0) timerAfter(0.39 * n, [this, slot] { highlight(slot); });
            }
            // The extra 0.5 seconds lets the landing cell finish growing before the next leg
            // starts and resets it.
            co_await delay(0.4 * passed + 0.5);
            from = to;
            first = false;
            if (to == 4 || to == 10) co_await tip(1);
            // The cut falls between stops, after the timers of this leg have run; cycle then sees
            // the same flag and sends the quick finish.
            if (_quick) co_return;
        }
    }

    Task tip(int t) {
        Image& banner = image("imgTips");
        banner.loadTexture(TipsImagePath(t));
        // Tip 2 runs for 2.5 seconds beside a result icon of 2.2, so another tip may start while
        // it still fades; its actions must not go on working against the new ones.
        banner.stopAllActions();
        banner.setOpacity(0);
        banner.runAction(act::sequence(act::fadeIn(0.5), act::delay(1.5), act::fadeOut(0.5)));
        co_await delay(2.5);
        // Tip 3 comes just before the slag is poured, so the herbs' row returns here.
        if (t == 3) showReels(false);
    }

    void resetPlate() {
        for (int slot = 1; slot <= kPlateSlots; ++slot) {
            widget(fmt::format("btnItem{}", slot)).runAction(act::scaleTo(0.3, 1));
        }
        // The pointer's action is stopped first; otherwise a turn still running would override the
        // angle set next.
        widget("pnlTurning").stopAllActions();
        widget("pnlTurning").setRotation(0);
        widget("imgTurnColor").setVisible(false);
        widget("imgColor").setVisible(false);
        showReels(false);
    }

    std::array<Amount, kBowls> _bowls{};
    std::array<GoodsId, kPlateSlots> _plateGoods{};
    // Goods of finished cycles that no popup has shown yet.
    RewardList _gathered;
    // The reply of a cycle cut short, held from sendQuickFinish until the final reply or a refusal
    // arrives.
    std::optional<AlchemyResult> _cut;
    bool _opened = false;
    bool _auto = false;
    bool _quick = false;
    bool _blocked = false;
    int _mainKind = 1;
    PressLock _exchangeLock{*this, "exchange", 0.8};
    Tasks _furnace{*this};
    Tasks _cycle{*this};
    // Tips that run beside a cycle have their own task holder, so starting one leaves _cycle
    // alone.
    Tasks _tips{*this};
};

}  // namespace

VIEW_CLASS(sys_alchemy, SysAlchemy, {.desc = "灵丹阁", .wtype = VC::SYSTEM, .wneed = VC::TOP})

}  // namespace cloudstep
