// The drinking: the lineup's disciples page by page with their affinity, and the cellar's liquors below, a tap on one
// making the shown disciple drink it; the floaters, the bar's run and the level that follows are played here.
#include <algorithm>

#include "engine/scene/sprite.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/page_view.h"
#include "game/base/goods/bag_config.h"
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/base/windows/brewery_windows.h"
#include "game/battle/battle_model.h"
#include "game/common/help/help_windows.h"
#include "game/common/item/item_cell.h"
#include "game/homeland/brewery/brewery_config.h"
#include "game/homeland/brewery/brewliquor_ctrl.h"
#include "game/homeland/brewery/brewliquor_windows.h"
#include "game/homeland/brewery/drink_rules.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/bag/disciple_goods.h"
#include "game/stores/lineup/lineup_model.h"
#include "game/stores/role/role_model.h"
#include "ui/audio.h"
#include "ui/badges.h"
#include "ui/components/armature.h"
#include "ui/components/effect.h"
#include "ui/components/html_label.h"
#include "ui/display.h"
#include "ui/press_lock.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

constexpr int kLeastQuality = 4;
// Categories 1 to 3 are single kinds of liquor; this fourth one stands for all of them together
// and is read by another call in liquorsOf().
constexpr int kAllCategories = 4;
constexpr int kDrinkSound = 6011;
constexpr int kLevelEffect = 5068;
constexpr int kTipsyOutEffect = 5109;
constexpr int kTipsyInEffect = 5146;
// Lies above the last picture on purpose of the clamp in tipsyImage(): it ends on the same picture
// as state 3.
constexpr int kDeadDrunkState = 4;
constexpr double kTipShowDelay = 0.1;
// Seconds from the redraw after a drink until the new attribute values replace the old ones.
constexpr double kAttrWriteDelay = 3.6;
// The bar waits this long after the redraw, then moves one frame each kBarStep.
constexpr double kBarDelay = 1.5;
constexpr double kBarStep = 0.01;
constexpr double kNoticeSeconds = 3;
constexpr Color kGreyRow{75, 75, 75};
constexpr Color kHighlight{0xE1, 0x35, 0x13};
constexpr Color kNiangjiuDrinkPlain{0xFB, 0xF4, 0xB4};
constexpr int kPulseTag = 11;
constexpr int kBarTag = 12;
// The model stands in for the painting, larger than in battle, facing left, its feet this far below the painting's
// place.
constexpr float kModelScale = 1.4F;
constexpr float kModelDrop = 145;
constexpr std::string_view kNiangjiuDrinkShadowImage = "res/images/battle/shadow.png";
constexpr std::string_view kShadowBone = "bone";
// A swipe longer than this turns to the neighbouring page, a moment after the finger has left, and slowly.
constexpr float kSwipeTravel = 25;
constexpr double kNiangjiuDrinkSwipeDelay = 0.02;
constexpr double kNiangjiuDrinkSwipeSeconds = 0.5;

// States above 3 share the last picture: state 0 gives niangjiufang_0030.png, while states 3 and 4
// both give niangjiufang_0033.png.
std::string tipsyImage(int state) {
    return fmt::format("res/csbimages/niangjiu/niangjiufang_00{}.png", 30 + std::min(state, 3));
}

// Takes 0.3 seconds and ends at scale 1. One stopped halfway leaves its widget enlarged, so the
// places that stop it set the scale back themselves.
act::Action pulseNiangjiuDrink() {
    return act::sequence(act::scaleTo(0.15, 1.3F), act::scaleTo(0.15, 1));
}

// One disciple with a page: a lineup grid's, or the one added from outside the lineup.
struct DrinkPage {
    ItemId itemId;
    GoodsId goodsId;
    // Empty marks the page added from outside the lineup; addPage() knows by this which entry it
    // may replace.
    std::optional<GridId> grid;
    int quality = 1;
    // The page view owns the page, so this reference is weak and is tested before use.
    Weak<Widget> widget;
    // The picture now on the page; empty until the first record has been drawn.
    std::string tipsyShown;
    // The picture that the latest record asks for, prepared by drawPage() and put on the page by
    // playTipsyChanges().
    std::string tipsyNext;
};

// Each entry of _entries has the page of the same index in the page view, and _shown is that index
// for both. A tap on a liquor runs drink(), whose steps come back as the floaters advance:
// showTips1Bg() notes a coming level in _pending, drinking() redraws from the new record, and
// closeTipBg() writes the level and lets the tipsy pictures change. While _pending is set, the
// screen holds on to the old level and experience so that the bar and text can run to the new
// ones. Turning to another page or a dead drunk notice ends that wait early.
class SysNiangjiuDrink : public View<DrinkArgs> {
    void initWidget() override {
        _pages = child<PageView>("pvDisciple");
        _list = child<ListView>("lvLiquor");
        // The entries must be complete before the lines below, since the requests, the starting
        // page and the page widgets are all made by walking them.
        for (const LineupGrid* grid : model<LineupModel>().getDiscipleByQuality(kLeastQuality)) {
            const Item* item = model<BagModel>().getGoodsInfoByItemId(grid->discItemId);
            // A grid whose disciple isn't in the bag gets no page, so an index in _entries can't
            // be taken for a grid number.
            if (!item) continue;
            _entries.push_back({.itemId = grid->discItemId,
                                .goodsId = *item->goodsId,
                                .grid = *grid->idx,
                                .quality = static_cast<int>(item->discipleData.quality)});
        }
        askForRecords();
        _shown = startingPage();
        bindCapacityDot(1);
        showCentre(!_entries.empty());
        // Pages are pushed in the order of the entries, which keeps the two indexes equal.
        for (DrinkPage& entry : _entries) makePage(entry);
        for (int slot = 1; slot <= 2; ++slot) widget(fmt::format("imgTipsBg{}", slot)).setVisible(false);
        widget("pnlMenu").setVisible(false);
        widget("pnlTouch").setVisible(false);
        widget("pnlToast").setVisible(false);
        widget("btnCatalog").setVisible(!_entries.empty());
        buildList();
        // Draws the records the model has already; the pages of the others stay as cloned until
        // EVENT_AFFINITY_INFO redraws them.
        redrawPages();
    }

    void initEventFunc() override {
        BrewliquorModel& brewery = model<BrewliquorModel>();
        addModelEvent(brewery.EVENT_AFFINITY_INFO, [this](GoodsId) { redrawPages(); });
        addModelEvent(brewery.EVENT_COMBINED, [this] { combined(); });
        // The redraw comes first because it prepares each page's next tipsy picture, and
        // combined() then plays the change to it.
        addModelEvent(brewery.EVENT_DRINK_RESET, [this](GoodsId) {
            redrawPages();
            combined();
        });
        // What the model has now is drawn at once, and the answers to the new requests draw again
        // later.
        addModelEvent(brewery.EVENT_SWOPPED, [this] {
            redrawPages();
            askForRecords();
        });
        onUpdate<DrinkerSelected>([this](const DrinkerSelected& selected) { select(selected.goodsId); });

        onClick("btnAll", [this] { openMenu(!widget("pnlMenu").isVisible()); });
        for (int category = 1; category <= kAllCategories; ++category) {
            onClick(fmt::format("btnSelest{}", category), [this, category] { chooseCategory(category); });
        }
        onClick("btnSort", [this] { flipOrder(); });
        onClick("btnR", [this] { stepList(1); });
        onClick("btnL", [this] { stepList(-1); });
        onClick("btnHuoQu", [this] {
            viewMgr().showUI(sys_makebrew);
            close();
        });
        onClick("btnGoR", [this] { turnTo(_shown + 1, true); });
        onClick("btnGoL", [this] { turnTo(_shown - 1, true); });
        _pages->onTouch(guard([this](const TouchEvent& touch) { swipe(touch); }), false, false);
        // The page view has already moved when it reports a turn, so it is treated as a swipe and
        // not as an arrow.
        _pages->onPageTurned(guard([this](int page) { turnTo(page, false); }));
        onClick("btnCapacity", [this] {
            // There is no drinker until a page with a record has been drawn, and the window isn't
            // opened without one.
            if (_drinker) viewMgr().showUI(pop_niangjiu_capacity, {.goodsId = *_drinker});
        });
        onClick("btnCatalog", [] { viewMgr().showUI(pop_niangjiu_god_list); });
        onClick("btnExchange", [] { viewMgr().showUI(pop_niangjiu_liquorswop); });
        onClick("btnReset", [] { viewMgr().showUI(pop_niangjiu_reset); });
        onClick("btnMake", [] { combineIfAny(); });
        onClick("btnHelp", [] { viewMgr().showUI(pop_game_tips, {.systemId = SystemId{1014}}); });
        onClick("pnlToast", [this] { endNotice(); });
    }

    void active(bool show) override {
        View::active(show);
        // Shown again over a closed screen: what was drunk meanwhile is gone from the list.
        if (show && _drank) buildList();
    }

    // Records.

    void askForRecords() {
        // Two requests for each page and a single one for the whole list.
        BrewliquorCtrl& brewery = ctrl<BrewliquorCtrl>();
        for (const DrinkPage& entry : _entries) {
            brewery.reqGetAffinityInfo(entry.goodsId);
            brewery.reqGetLiquorCapacity(entry.goodsId);
        }
        brewery.reqGetAffinityList();
    }

    // Looks for the disciple standing in the grid the window was opened for, by item id. An empty
    // grid, or a disciple without a page, such as one below kLeastQuality, starts at page 0.
    int startingPage() const {
        const LineupGrid* grid = model<LineupModel>().gridAt(args().index);
        if (!grid) return 0;
        const auto found = std::ranges::find(_entries, *grid->discItemId, &DrinkPage::itemId);
        return found == _entries.end() ? 0 : static_cast<int>(found - _entries.begin());
    }

    // Called again from addPage(), where a screen that began without disciples may get its first
    // one.
    void showCentre(bool any) {
        widget("pnlNull").setVisible(!any);
        widget("pnlCenter").setVisible(any);
        widget("btnCapacity").setVisible(any);
        widget("btnCatalog").setVisible(any);
    }

    // Pages.

    void makePage(DrinkPage& entry) {
        // Clones the template page and appends it, so the caller must have put the entry last in
        // _entries for the indexes to match.
        Widget& page = _pages->pushBackClone(widget("pnlPage"));
        page.setVisible(true);
        Image& painting = page.get<Image>("imgHero");
        painting.loadTexture(getDisciplePainting(entry.goodsId));
        const std::optional<UnitConf> unit =
            BattleModel::getArmatureIdByConfId(static_cast<int>(entry.goodsId.value()));
        // Without a battle model the painting is shown. With one it is hidden but stays on the
        // page, because standModel() takes its position and drawing order from it.
        painting.setVisible(!unit);
        if (unit) standModel(page, painting, unit->model);
        entry.widget = page;
    }

    // The disciple's battle model where its painting would be, with the battle's shadow under its body.
    static void standModel(Widget& page, const Widget& painting, int modelId) {
        auto& figure = page.addChild(std::make_unique<Armature>(modelId), painting.getLocalZOrder());
        // Multiplies the scale the figure came with instead of replacing it.
        figure.setScale(figure.getScale() * kModelScale);
        figure.setFlip(true);
        figure.setPosition(painting.getPosition() - Vec2(0, kModelDrop));
        figure.play("stand", true);
        // As a child of the figure the shadow shares its scale and flip, and the order -1 puts it
        // behind the body.
        auto& shadow = figure.addChild(std::make_unique<Sprite>(kNiangjiuDrinkShadowImage), -1);
        // Centres the shadow under the bone sideways; a model without that bone keeps the shadow
        // at its own origin.
        if (figure.hasBone(kShadowBone)) shadow.setPositionX(figure.getBoneInfo(kShadowBone)->worldX);
    }

    // Every page is drawn before the shared panel below them. The page view is only given an index
    // when there is a page to turn to.
    void redrawPages() {
        widget("pnlCenter").setVisible(!_entries.empty());
        for (DrinkPage& entry : _entries) drawPage(entry);
        drawShown();
        if (!_entries.empty()) _pages->setCurrentPageIndex(_shown);
        showArrows();
    }

    void drawPage(DrinkPage& entry) {
        Widget* page = entry.widget.get();
        const std::optional<AffinityRecord> record = model<BrewliquorModel>().getAffinityInfoById(entry.goodsId);
        // Without a record the page is left as it is and waits for the answer.
        if (!page || !record) return;
        entry.tipsyNext = tipsyImage(tipsyState(record->tipsy));
        // The first picture is loaded without an effect. Later ones are only prepared here, since
        // their change is played when the floaters or the notice are over.
        if (entry.tipsyShown.empty()) {
            entry.tipsyShown = entry.tipsyNext;
            page->get<Image>("imgTipsy").loadTexture(entry.tipsyShown);
        }
        page->get<Image>("imgQuality").loadTexture(ImgQualityTagNotBlank(entry.quality));
        Text& name = page->get<Text>("txtName");
        name.setString(getGoodsName(entry.goodsId));
        name.setTextColor(Color::parse(pageNameColour(entry.quality)).value_or(Color::white));
    }

    // Qualities outside 1 to 6 are drawn as the nearest end: quality 4 takes index 3, #FE3EFC, and
    // quality 9 counts as 6 and takes #FF3737.
    static std::string_view pageNameColour(int quality) {
        static constexpr std::array<std::string_view, 6> colours{"#5FCD0E", "#5FCD0E", "#03BEED",
                                                                 "#FE3EFC", "#FE863E", "#FF3737"};
        return colours[static_cast<size_t>(std::clamp(quality, 1, 6) - 1)];
    }

    void drawShown() {
        if (_entries.empty()) return;
        const DrinkPage& entry = _entries[static_cast<size_t>(_shown)];
        const std::optional<AffinityRecord> record = model<BrewliquorModel>().getAffinityInfoById(entry.goodsId);
        if (!record) return;
        _drinker = entry.goodsId;
        Text& level = text("txtLevel");
        // A copy, so that sorting and leaving out don't touch the model's record. Sorting by type
        // keeps each attribute in the same label from one drawing to the next, and an entry of
        // type 0 comes to the front, where the test below looks for it.
        AffinityAttrs attrs = record->addAttrs;
        std::ranges::stable_sort(attrs, {}, &AffinityAttr::attrType);
        // One that no row names is left out; the model keeps it.
        std::erase_if(attrs, [](const AffinityAttr& attr) {
            // Type 0 is kept although it may have no name; drawAttrs() then writes an empty name
            // before the colon.
            return attr.attrType != 0 && !BrewliquorModel::getAttrNameById(attr.attrType);
        });
        // While a level is pending the old one stays in the text until closeTipBg() has pulsed it,
        // except when an entry of type 0 leads the list, which writes the level at once.
        if (!_pending || (!attrs.empty() && attrs.front().attrType == 0)) {
            level.setString(fmt::format("{}级", record->affinityLevel));
            _shownLevel = record->affinityLevel;
        }
        drawAttrs(attrs);
        // After a drink that brings a level the bar travels to the new experience; otherwise it
        // jumps there, and the figures are remembered as the start of the next run.
        if (_pending) {
            runBar(*record);
        } else {
            const std::int64_t need = BrewliquorModel::affinityBarNeed(record->affinityLevel);
            child<LoadingBar>("barAffinity").setPercent(affinityPercent(record->affinityExp, need));
            text("txtExp").setString(fmt::format("{}/{}", record->affinityExp, need));
            _shownExp = record->affinityExp;
        }
        // Keys count from 0 and grids from 1, so grid 3 binds btnCapacity2. A page from outside
        // the lineup has no grid and leaves the binding alone.
        if (entry.grid) bindCapacityDot(entry.grid->value() - 1);
    }

    void drawAttrs(const AffinityAttrs& attrs) {
        for (size_t slot = 0; slot < kMostAffinityAttrs; ++slot) {
            Text& value = text(fmt::format("txtAttrValue{}", slot + 1));
            // A value from an earlier drawing may still be waiting to be written, and would
            // overwrite this one. Stopping it can also cut a pulse short, hence the scale set back
            // to 1.
            value.stopAllActions();
            value.setScale(1);
            // A disciple with no attributes yet shows all the labels with 0, whereas a short list
            // hides the labels beyond its end.
            if (attrs.empty()) {
                widget(fmt::format("pnlAttr{}", slot + 1)).setVisible(true);
                value.setString(0);
                continue;
            }
            // Beyond a short list the labels show nothing rather than another disciple's figures.
            const bool held = slot < attrs.size();
            widget(fmt::format("pnlAttr{}", slot + 1)).setVisible(held);
            if (!held) continue;
            const AffinityAttr& attr = attrs[slot];
            text(fmt::format("txtAttrName{}", slot + 1))
                .setString(BrewliquorModel::getAttrNameById(attr.attrType).value_or(std::string()) + ":");
            // The old figure stays for 3.6 seconds, then the new one is written and pulses 0.1
            // seconds later. A zero, or a drawing with nothing pending, is written at once.
            if (_pending && attr.attrValue != 0) {
                value.runAction(
                    act::sequence(act::delay(kAttrWriteDelay),
                                  act::call(guard([&value, shown = attr.attrValue] { value.setString(shown); })),
                                  act::delay(0.1), pulseNiangjiuDrink()));
            } else {
                value.setString(attr.attrValue);
            }
        }
    }

    void runBar(const AffinityRecord& record) {
        auto& bar = child<LoadingBar>("barAffinity");
        // Only one run at a time may move the bar, so a redraw during a run replaces it.
        bar.stopActionByTag(kBarTag);
        // Runs from the level and experience on screen to those of the record, which may lie
        // several levels apart.
        std::vector<BarFrame> frames = barRun(_shownLevel, _shownExp, record.affinityLevel, record.affinityExp);
        // With no frames there is nothing to move, and the remembered experience stays unchanged
        // too.
        if (frames.empty()) return;
        // The repeated step is one callback called many times after this method has returned, so
        // the frames and the position in them live in shared pointers that it holds.
        auto steps = std::make_shared<std::vector<BarFrame>>(std::move(frames));
        auto next = std::make_shared<size_t>(0);
        // Only a run that starts takes the new experience: a drawing before then starts again from the old one.
        const auto start = guard([this, exp = record.affinityExp] { _shownExp = exp; });
        const auto step = guard([this, steps, next] {
            // The index stops at the last frame, so a call beyond the end draws the final state
            // again.
            const BarFrame& frame = (*steps)[std::min(*next, steps->size() - 1)];
            ++*next;
            child<LoadingBar>("barAffinity").setPercent(frame.percent);
            text("txtExp").setString(fmt::format("{}/{}", frame.exp, frame.need));
        });
        // The whole run lasts 1.5 seconds plus 0.01 for each frame, so 100 frames take about 2.5
        // seconds. The level text isn't part of it.
        bar.runAction(act::sequence(act::delay(kBarDelay), act::call(start),
                                    act::repeat(act::sequence(act::delay(kBarStep), act::call(step)),
                                                static_cast<int>(steps->size()))),
                      kBarTag);
    }

    void bindCapacityDot(int key) {
        BadgeSource* source = badgeSource();
        // Without a badge source, or without an id for the key, the button simply gets no dot.
        if (!source) return;
        if (const auto id = source->getRedDotIdByKey(sys_niangjiu_drink.name, fmt::format("btnCapacity{}", key)))
            addRedDot(widget("btnCapacity"), *id);
    }

    void showArrows() {
        // With no entries this is -1 and both arrows disappear. With three pages, page 0 shows
        // only the right arrow and page 2 only the left.
        const int last = static_cast<int>(_entries.size()) - 1;
        widget("btnGoR").setVisible(_shown < last);
        widget("btnGoL").setVisible(_shown > 0 && last >= 0);
    }

    // The page view turns by itself too; a longer swipe's own turn, begun a moment later, takes its place.
    void swipe(const TouchEvent& touch) {
        if (!touch.released() || std::abs(touch.travel().x) <= kSwipeTravel) return;
        // A finger moving left has a negative travel and brings the next page; one moving right
        // brings the one before.
        const int target = _shown + (touch.travel().x < 0 ? 1 : -1);
        if (target < 0 || target >= static_cast<int>(_entries.size())) return;
        // The state is turned first, so when the page view later reports this same page, turnTo()
        // sees no change and doesn't end anything again.
        turnTo(target, false);
        timerAfter(kNiangjiuDrinkSwipeDelay, "swipe",
                   [this, target] { _pages->scrollToPage(target, kNiangjiuDrinkSwipeSeconds); });
    }

    // A step of the arrows or a swipe, to a page within the ends.
    void turnTo(int page, bool byArrow) {
        if (page < 0 || page >= static_cast<int>(_entries.size())) return;
        // The lock refuses arrows and select(), which also passes true here. A turn the page view
        // has already made is accepted even then, or the panel would describe another page than
        // the one on view.
        if (_locked && byArrow) return;
        const bool changed = page != _shown;
        _shown = page;
        // A pending level belongs to the disciple being left. It is ended before the drawing
        // below, so the new disciple's figures appear at once instead of running from the old
        // ones.
        if (changed) endPending();
        // An arrow must also move the page view, which redrawPages() does. After a swipe the view
        // moves by itself, and setting its index here would cut the movement short.
        if (byArrow) {
            redrawPages();
            return;
        }
        drawShown();
        showArrows();
    }

    // Holds the page in place from the tap on a liquor until its drink has got far enough. It is
    // given back when the drink brings no level, when the second floater appears, when the tipsy
    // pictures change, and by the last callback of the request.
    void lock(bool locked) {
        _locked = locked;
        _pages->setTouchEnabled(!locked);
        for (const char* arrow : {"btnGoL", "btnGoR"}) widget(arrow).setTouchEnabled(!locked);
    }

    // The pending level ends, and what runs toward it stops.
    void endPending() {
        // The level text isn't written here; with nothing pending, the next drawShown() writes it
        // from the record.
        _pending.reset();
        Text& level = text("txtLevel");
        // The stopped pulse would have written the level at its end, and may leave the text
        // enlarged, so the scale is set back.
        level.stopActionByTag(kPulseTag);
        level.setScale(1);
        child<LoadingBar>("barAffinity").stopActionByTag(kBarTag);
    }

    // The drink.

    void drink(GoodsId liquorId, Widget& cell) {
        // The sound answers every tap, even one that the test below turns away.
        audio().playSound(kDrinkSound);
        // A second liquor may follow while the floaters run, but not the second tap of a double tap.
        if (!_drinker || !_drinkLock.take()) return;
        // The floaters are placed by whoever plays them, so they get the positions of the two
        // grounds before the request is sent.
        const DrinkTipPoints points{tipPoint("imgTipsBg1"), tipPoint("imgTipsBg2")};
        const DrinkSteps steps{.drank = guard([this](const DrinkAnswer& answer) {
                                   // Must come before drinking(): it sets _pending, and the redraw
                                   // in drinking() decides by it whether the bar runs or jumps.
                                   showTips1Bg(answer);
                                   drinking(answer);
                               }),
                               .levelUpShown = guard([this] { showTips2Bg(); }),
                               .closed = guard([this](bool withoutLevelUp) { closeTipBg(withoutLevelUp); })};
        ctrl<BrewliquorCtrl>().reqDrinkingLiquor({.discipleId = *_drinker, .liquorId = liquorId}, points, steps,
                                                 guard([this] { lock(false); }));
        lock(true);
        // The row and its liquor are remembered so the answer can update that row's count. The row
        // is forgotten when the list is rebuilt or reversed, because it may then hold another
        // liquor.
        _tapped = cell;
        _tappedLiquor = liquorId;
    }

    Vec2 tipPoint(std::string_view name) {
        Widget& ground = widget(name);
        // A widget's position is given in its parent's space, so the parent converts it to the
        // world; taking off the window's origin makes it relative to the game window.
        return ground.getParent()->convertToWorldSpace(ground.getPosition()) - display().gameWindow().origin();
    }

    void showTips1Bg(const DrinkAnswer& answer) {
        widget("imgTipsBg2").setVisible(false);
        Widget& ground = widget("imgTipsBg1");
        // Drops a delayed show left from the drink before, so that each ground has only one
        // waiting.
        ground.stopAllActions();
        ground.runAction(act::sequence(act::delay(kTipShowDelay), act::show()));
        const int level = static_cast<int>(answer.reply.affinityLevel.orElse(0));
        // A missing or zero level means that none was gained: the page is free again at once, and
        // a level still pending from an earlier drink is left alone.
        if (level > 0) {
            _pending = level;
        } else {
            lock(false);
        }
    }

    void drinking(const DrinkAnswer& answer) {
        _drank = true;
        // Comes before the redraw because it ends the pending level: the redraw then writes the
        // final figures directly instead of running toward them behind the notice.
        if (answer.reply.dubleFlag.orElse(false)) startNotice(answer.discipleId);
        if (Widget* row = _tapped.get()) {
            // The bag's count goes to both the row and _liquors. A liquor drunk to the last stays
            // in its place, grey, and flipOrder() finds from the stored 0 that it has to be greyed
            // again.
            const Amount left = model<BagModel>().getGoodsCountById(_tappedLiquor);
            for (StoreEntry& entry : _liquors) {
                if (entry.goodsId == _tappedLiquor) entry.count = left;
            }
            auto& cell = row->get<ItemCell>("cellGoods");
            cell.setNumberString(left);
            if (left <= 0) greyRow(*row);
        }
        // Also prepares the next tipsy pictures, which the call below or the end of the floaters
        // or the notice then plays.
        redrawPages();
        // A drink that brings no level has no end of floaters to wait for: its tipsy picture changes now that the
        // page has prepared it.
        if (answer.reply.affinityLevel.orElse(0) <= 0 && !answer.reply.dubleFlag.orElse(false)) playTipsyChanges();
    }

    void showTips2Bg() {
        widget("imgTipsBg1").setVisible(false);
        widget("btnCapacity").runAction(pulseNiangjiuDrink());
        // The pages may be turned from here on although the level is still pending; turning ends
        // it in turnTo().
        lock(false);
        Widget& ground = widget("imgTipsBg2");
        ground.stopAllActions();
        ground.runAction(act::sequence(act::delay(kTipShowDelay), act::show()));
    }

    void closeTipBg(bool /*withoutLevelUp*/) {
        // Stopping comes before hiding, or a delayed show still waiting would bring the ground
        // back.
        for (const char* name : {"imgTipsBg1", "imgTipsBg2"}) {
            widget(name).stopAllActions();
            widget(name).setVisible(false);
        }
        Text& level = text("txtLevel");
        level.stopActionByTag(kPulseTag);
        level.setScale(1);
        // Nothing is pending when the drink brought no level, or when a turned page or a notice
        // has ended it already.
        if (!_pending) return;
        // From level 4 on screen to 5 pending, the effect plays, the text pulses for 0.3 seconds
        // and only then reads 5级. If the screen already shows that level, there is nothing to
        // celebrate and the tipsy pictures follow at once.
        if (*_pending > _shownLevel) {
            playEffect(kLevelEffect, {.parent = &widget("nodeLevelEffect")});
            level.runAction(act::sequence(pulseNiangjiuDrink(), act::call(guard([this] {
                                              // The level may have been ended in the meantime, so
                                              // it is tested again before its value is read.
                                              if (!_pending) return;
                                              text("txtLevel").setString(fmt::format("{}级", *_pending));
                                              _shownLevel = *_pending;
                                              _pending.reset();
                                              playTipsyChanges();
                                          }))),
                            kPulseTag);
            return;
        }
        _pending.reset();
        playTipsyChanges();
    }

    // Tipsy pictures.

    void changeTipsy(DrinkPage& entry, const std::string& image, Callback<> done = {}) {
        Widget* page = entry.widget.get();
        if (!page) return;
        Image& picture = page->get<Image>("imgTipsy");
        // With the picture already there no effect runs, so the callback is called directly;
        // startNotice() waits for it to show its notice.
        if (entry.tipsyShown == image) {
            picture.loadTexture(image);
            if (done) done();
            return;
        }
        // Set before the effect ends, so that a second call for the same picture during it takes
        // the short way above and starts no second effect.
        entry.tipsyShown = image;
        // The page can be removed while the effect plays, as addPage() does with the outside page.
        // The picture is then gone, and neither the second effect nor the callback follows.
        const Weak<Image> held = picture;
        playEffect(kTipsyOutEffect, {.parent = &picture, .onEnd = guard([this, held, image, done] {
                                                             Image* shown = held.get();
                                                             if (!shown) return;
                                                             shown->loadTexture(image);
                                                             // Half the width across and 10 up from the lower
                                                             // edge of the picture.
                                                             const Vec2 bottom{shown->getContentSize().width / 2, 10};
                                                             playEffect(
                                                                 kTipsyInEffect,
                                                                 {.parent = shown, .onEnd = done, .position = bottom});
                                                         })});
    }

    // Puts on each page the picture prepared by drawPage(). A page without a record has none and
    // is passed over, and a page whose picture hasn't changed plays no effect. The page lock is
    // given back here as well, as this is the last step of a drink.
    void playTipsyChanges() {
        for (DrinkPage& entry : _entries) {
            if (!entry.tipsyNext.empty()) changeTipsy(entry, entry.tipsyNext);
        }
        lock(false);
    }

    // Dead drunk.

    void startNotice(GoodsId goodsId) {
        // The notice takes the place of the level's pulse and of the bar's run, so both are
        // stopped first.
        endPending();
        const auto found = std::ranges::find(_entries, goodsId, &DrinkPage::goodsId);
        // Stays up only while the picture changes; the notice itself takes it down.
        widget("pnlTouch").setVisible(true);
        const Callback<> show = guard([this, goodsId] {
            widget("pnlTouch").setVisible(false);
            child<HTMLLabel>("txtToast")
                .setString(
                    deadDrunkNotice(goodsId, model<BagModel>().getGoodsQuality(goodsId), model<RoleModel>().getName()));
            Widget& notice = widget("pnlToast");
            notice.setVisible(true);
            // Ends the countdown of an earlier notice, so this one gets its full three seconds.
            notice.stopAllActions();
            notice.runAction(act::sequence(act::delay(kNoticeSeconds), act::call(guard([this] { endNotice(); }))));
        });
        // A disciple without a page has no picture to change, so the notice comes at once.
        if (found == _entries.end()) {
            show();
            return;
        }
        // The notice waits for the end of the change. The picture that the record asks for comes
        // back in endNotice().
        changeTipsy(*found, tipsyImage(kDeadDrunkState), show);
    }

    void endNotice() {
        Widget& notice = widget("pnlToast");
        // Both a tap and the countdown end the notice. Whichever comes second finds it hidden and
        // does nothing, so the tipsy changes play once.
        if (!notice.isVisible()) return;
        notice.stopAllActions();
        notice.setVisible(false);
        playTipsyChanges();
    }

    // Select: a disciple from the lineup details or the catalogue.

    void select(GoodsId goodsId) {
        // Only lineup pages count as found. The outside page is always made anew, even for the
        // same disciple.
        const auto found = std::ranges::find_if(
            _entries, [goodsId](const DrinkPage& entry) { return entry.grid && entry.goodsId == goodsId; });
        if (found != _entries.end()) {
            // Passed as an arrow, so it moves the page view too and is refused while a drink holds
            // the lock.
            turnTo(static_cast<int>(found - _entries.begin()), true);
            return;
        }
        ctrl<BrewliquorCtrl>().reqGetLiquorCapacity(goodsId);
        // The page is added only when the answer has come, so its first drawing can find the
        // record.
        ctrl<BrewliquorCtrl>().reqGetAffinityInfo(goodsId, guard([this, goodsId] { addPage(goodsId); }));
    }

    void addPage(GoodsId goodsId) {
        const Items held = model<BagModel>().getGoodsById(goodsId);
        // A disciple no longer in the bag when the answer comes gets no page.
        if (held.empty()) return;
        const Item& item = *held.front();
        // There is at most one outside page and it stands last, so replacing it doesn't shift the
        // index of a lineup page. Its widget is removed before the entry, which holds the only
        // reference to it here.
        if (!_entries.empty() && !_entries.back().grid) {
            if (Widget* page = _entries.back().widget.get()) _pages->removeItem(_pages->getIndex(*page));
            _entries.pop_back();
        }
        _entries.push_back(
            {.itemId = *item.itemId, .goodsId = goodsId, .quality = static_cast<int>(item.discipleData.quality)});
        makePage(_entries.back());
        _shown = static_cast<int>(_entries.size()) - 1;
        // Before the redraw, so that the new disciple's level and bar are drawn directly and don't
        // run from those of the one shown before.
        endPending();
        showCentre(true);
        redrawPages();
    }

    // The liquor list.

    void buildList() {
        _liquors = liquorsOf(_category, _order);
        // Rows are reused: with five rows and three liquors, three are filled again and two
        // hidden; with seven liquors, two more are cloned. The rows are read once, before the
        // cloning, so the new ones aren't counted among the old.
        const std::vector<Widget*> rows = _list->getItems();
        size_t built = 0;
        for (const StoreEntry& liquor : _liquors) {
            Widget& row = built < rows.size() ? *rows[built] : _list->pushBackClone(widget("pnlLiquor"));
            // A row taken up again may have been hidden by an earlier, shorter list.
            row.setVisible(true);
            fillRow(row, liquor);
            ++built;
        }
        for (size_t spare = built; spare < rows.size(); ++spare) rows[spare]->setVisible(false);
        // The remembered row may now show another liquor, and the answer to a drink must not write
        // its count there.
        _tapped = {};
        _list->jumpToLeft();
        // Kept in step with the jump to the left end, as stepList() passes it on as the last known
        // place.
        _listPercent = 0;
        widget("txtNot").setVisible(_liquors.empty());
    }

    static std::vector<StoreEntry> liquorsOf(int category, BrewliquorModel::SortState order) {
        // The order isn't passed on for all liquors, which is why chooseCategory() puts the sort
        // button back to 升序 for them.
        if (category == kAllCategories) return BrewliquorModel::setLiquorData({}, true);
        return BrewliquorModel::getLiquorClassifyByIndex(category, order);
    }

    // Must undo everything that greyRow() sets, since the row may have been grey for the liquor it
    // showed before: the cell's grey, its touch and the colour of each part.
    void fillRow(Widget& row, const StoreEntry& liquor) {
        const GoodsRow& goods = config<GoodsRow>().at(liquor.goodsId);
        auto& cell = row.get<ItemCell>("cellGoods");
        cell.updateData({.goodsId = liquor.goodsId, .amount = liquor.count});
        cell.setCountVisible(true);
        cell.setGray(false);
        cell.setTouchEnabled(true);
        Text& name = row.get<Text>("txtName");
        name.setString(goods.name);
        name.setTextColor(getColorByQuality(goods.quality));
        const std::array<std::int64_t, 3> values{goods.param1, goods.param2, goods.param3};
        // One of the three values stands out: the slot chosen by highlightOf() takes the highlight
        // colour, for its caption as well as its value.
        const size_t best = highlightOf(values);
        for (size_t slot = 0; slot < values.size(); ++slot) {
            const Color colour = slot == best ? kHighlight : kNiangjiuDrinkPlain;
            Text& value = row.get<Text>(fmt::format("txtValue{}", slot + 1));
            value.setString(values[slot]);
            value.setTextColor(colour);
            row.get<Text>(fmt::format("txtCaption{}", slot + 1)).setTextColor(colour);
        }
        for (Node* part : row.getChildren()) part->setColor(Color{255, 255, 255});
        // Set at each filling, because the handler carries the liquor's id; one left from before
        // would make the disciple drink what the row used to show.
        cell.setClickFunc(guard([this, goodsId = liquor.goodsId, &row] { drink(goodsId, row); }));
    }

    static void greyRow(Widget& row) {
        auto& cell = row.get<ItemCell>("cellGoods");
        cell.setGray(true);
        // A liquor with none left can't be tapped, so no request goes out for it.
        cell.setTouchEnabled(false);
        for (Node* part : row.getChildren()) part->setColor(kGreyRow);
    }

    void openMenu(bool open) {
        widget("pnlMenu").setVisible(open);
        widget("imgArrows").runAction(act::rotateTo(0.15, open ? 180 : 0));
    }

    void chooseCategory(int category) {
        _category = category;
        // The list of all liquors is always built in one order, so a descending choice is taken
        // back along with the button's title.
        if (category == kAllCategories && _order == BrewliquorModel::SortState::descending) {
            _order = BrewliquorModel::SortState::positive;
            button("btnSort").setTitleText("升序");
        }
        text("txtAll").setString(button(fmt::format("btnSelest{}", category)).getTitleText());
        openMenu(false);
        buildList();
    }

    void flipOrder() {
        using Sort = BrewliquorModel::SortState;
        _order = _order == Sort::positive ? Sort::descending : Sort::positive;
        button("btnSort").setTitleText(_order == Sort::descending ? "降序" : "升序");
        // Reverses what is on screen instead of reading the model again, so liquors drunk to 0
        // keep a place in the list. This also lets the button work for all liquors, whose list
        // takes no order.
        std::ranges::reverse(_liquors);
        const std::vector<StoreEntry> reversed = _liquors;
        const std::vector<Widget*> rows = _list->getItems();
        for (size_t at = 0; at < reversed.size() && at < rows.size(); ++at) fillRow(*rows[at], reversed[at]);
        // A second pass is needed because fillRow() clears the grey and makes every cell tappable
        // again.
        for (size_t at = 0; at < reversed.size() && at < rows.size(); ++at) {
            if (reversed[at].count <= 0) greyRow(*rows[at]);
        }
        _tapped = {};
    }

    // Starts from where the list really is, since the player may have dragged it since the last
    // arrow. The offset is negated because the content moves left as the list advances. The step
    // depends on the number of liquors, and the result stays within 0 to 100: with a step of 20,
    // going right from 90 stops at 100.
    void stepList(int direction) {
        const float view = _list->getContentSize().width;
        const float content = _list->getInnerContainerSize().width;
        const float current = listPercent(-_list->getContentOffset().x, view, content, _listPercent);
        const float step = listArrowStep(_liquors.size());
        _listPercent = std::clamp(current + static_cast<float>(direction) * step, 0.0F, 100.0F);
        _list->jumpToPercentHorizontal(_listPercent);
    }

    // Serves a combining and a reset alike: both change the stock, and playing the changes also
    // gives back the page lock.
    void combined() {
        buildList();
        playTipsyChanges();
    }

    static void combineIfAny() {
        // Tests the first liquor of each single category in ascending order for an upgrade row.
        // The first that has one opens the window in its compound form, and the tip comes only
        // after all three have failed.
        for (int category = 1; category <= 3; ++category) {
            const std::vector<StoreEntry> liquors =
                BrewliquorModel::getLiquorClassifyByIndex(category, BrewliquorModel::SortState::positive);
            if (!liquors.empty() && config<VintageUpQualityRow>().find(liquors.front().goodsId)) {
                viewMgr().showUI(pop_make_use, {.isCompound = true});
                return;
            }
        }
        viewMgr().showTip("上仙，你没有美酒可以合成");
    }

    Weak<PageView> _pages;
    Weak<ListView> _list;
    std::vector<DrinkPage> _entries;
    int _shown = 0;
    // The disciple whose record is on screen and who drinks on a tap; set by drawShown() once
    // there is a record.
    std::optional<GoodsId> _drinker;
    // What the rows show, in the same order, with counts brought up to date after each drink.
    std::vector<StoreEntry> _liquors;
    int _category = kAllCategories;
    BrewliquorModel::SortState _order = BrewliquorModel::SortState::positive;
    // The level that the last drink brought, while the screen still shows the old one.
    std::optional<int> _pending;
    // With _shownExp, what the screen shows and not what the model holds; the bar's next run
    // starts from the two.
    int _shownLevel = 0;
    std::int64_t _shownExp = 0;
    Weak<Widget> _tapped;
    GoodsId _tappedLiquor;
    bool _locked = false;
    // Set by the first drink, after which each return to this screen rebuilds the list.
    bool _drank = false;
    float _listPercent = 0;
    PressLock _drinkLock{*this, "drink", 0.3};
};

}  // namespace

VIEW_CLASS(sys_niangjiu_drink, SysNiangjiuDrink, {.desc = "饮酒", .wtype = VC::SYSTEM, .wneed = VC::TOP})

}  // namespace cloudstep
