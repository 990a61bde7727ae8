// The home of daofa fragments: one daofa a row, its fragments on a ring around it, and the ways to fill the ring:
// search, rob, compound; a compounded daofa that waits is taken or re-randomised. The truce counts down below.
#include <cmath>
#include <numbers>

#include "engine/widgets/page_view.h"
#include "engine/widgets/scroll_view.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/goods/goods_info.h"
#include "game/base/guide.h"
#include "game/base/quality.h"
#include "game/campaign/campaign_widgets.h"
#include "game/challenges/canzhang/canzhang_ctrl.h"
#include "game/challenges/canzhang/canzhang_reddots.h"
#include "game/challenges/canzhang/canzhang_windows.h"
#include "game/common/item/item_cell.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/open/function_open_model.h"
#include "game/stores/open/open_model.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "ui/audio.h"
#include "ui/press_lock.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Shows one daofa at a time on a swiped page and keeps the list strip, pages, ring and buttons in
// step with the chosen row. Model events lead to refresh, which copies the rows and rebuilds the
// list; taps, arrows and swipes lead to choose, which lays out the ring, sets the buttons and then
// fits the rings to the room left. Row numbers count from 1 and page indexes from 0. The chosen
// row is found again after a rebuild by its pending flag or its daofa, not by its number.
constexpr float kRingRadius = 210;
// Used twice, inward in initWidget and outward in bringArrows, so the arrows end exactly where the
// layout put them.
constexpr float kArrowSlide = 20;
// Between the ring and the name above it, the arrows at its sides and the foot of its page.
constexpr float kRingGap = 4;
constexpr int kFullRingEffect = 5017;
constexpr int kFullButtonEffect = 5016;
constexpr int kCompoundEffect = 5018;
constexpr int kCanzhangCompoundSound = 6013;
constexpr double kTruceTick = 0.5;
constexpr double kSwipePause = 0.6;

// Quality 0 stands for a fragment not held and gives picture 0010; 1 to 6 give 0004 to 0009, so
// quality 3 gives 0006. Anything higher is held at 0009.
std::string frameOfCanzhang(int quality) {
    return fmt::format("res/csbimages/canzhang/duocanzhang_{:04d}.png",
                       quality == 0 ? 10 : 3 + std::clamp(quality, 1, 6));
}

// _rows is a copy that each refresh replaces whole, so a pointer or reference into it must not be
// kept for a later callback; the handlers here capture numbers and ids by value instead.
class SysCanZhang : public View<> {
    void initWidget() override {
        // How far into the pages the arrows reach where they rest.
        const Rect pages = _pages->getBoundingBox();
        // The larger overlap of the two sides: a left arrow ending 20 inside the pages and a right
        // one 15 inside give 20. It must be measured before the arrows are shifted below, or the
        // shift would be counted as reach and shrink the rings.
        _arrowReach =
            std::max(_btnGoL->getBoundingBox().maxX() - pages.minX(), pages.maxX() - _btnGoR->getBoundingBox().minX());
        // The arrows wait inward, hidden, for the opening to bring them out.
        _btnGoL->setPositionX(_btnGoL->getPositionX() + kArrowSlide);
        _btnGoR->setPositionX(_btnGoR->getPositionX() - kArrowSlide);
    }

    void initEventFunc() override {
        onUpdate<CanzhangRedraw>([this] { refresh(); });
        refreshOn(model<CanZhangModel>().EVENT_SEARCHED, model<CanZhangModel>().EVENT_UPDATE);
        addModelEvent(model<CanZhangModel>().EVENT_TRUCE_SET, [this] { showTruce(); });
        for (const auto& [name, step] :
             {std::pair{"btnGoL", -1}, std::pair{"btnTopL", -1}, std::pair{"btnGoR", 1}, std::pair{"btnTopR", 1}}) {
            onClick(name, [this, step] {
                // At either end this asks for row 0 or one past the last, which choose ignores.
                choose(_chosen + step, true);
                pauseSwiping();
            });
        }
        onClick("btnBH", [] { viewMgr().showUI(pop_canzhang_avoid); });
        onClick("btnJL", [] { viewMgr().showUI(pop_canzhang_award); });
        onClick("btnGet", [this] { compound(); });
        onClick("btnGetAll", [this] { viewMgr().showUI(pop_canzhang_search, {.findId = searchTarget()}); });
        onClick("btnPickup", [this] { takeOrRerandom(true); });
        onClick("btnResetDF", [this] { takeOrRerandom(false); });
        // A page swiped into place chooses its row; a page that an arrow turned to is chosen already.
        _pages->onPageTurned(guard([this](int page) { choose(page + 1, false); }));
    }

    void redraw() override { refresh(); }

    // After an arrow or a top button the pages take no swipe for a while, nor while a guide holds the screen.
    void pauseSwiping() {
        _pages->setTouchEnabled(false);
        // The guide is asked when the timer fires, not when it is set, so a guide that began
        // during the pause keeps the swipe locked.
        timerAfter(kSwipePause, "swipe", [this] { _pages->setTouchEnabled(!guide().getIsInGuide()); });
    }

    void active(bool show) override {
        View::active(show);
        if (!show) return;
        // The truce may have run out while the view was hidden, so it is worked out anew on each
        // showing.
        showTruce();
        _pages->setTouchEnabled(!guide().getIsInGuide());
    }

    // Page k (from 1) shows row k.
    Widget* page(int number) const { return _pages->getItem(number - 1); }

    void refresh() {
        _rows = model<CanZhangModel>().getTab();
        rebuildList();
        showTruce();
    }

    // Null before a row is chosen and when there are no rows, so callers must check it.
    const FragmentRow* chosenRow() const {
        return _chosen >= 1 && _chosen <= std::ssize(_rows) ? &_rows[static_cast<size_t>(_chosen - 1)] : nullptr;
    }

    // List items are thrown away and cloned again, but pages are kept, added or trimmed at the
    // end. Keeping them keeps the fragment panels on their rings, which is how layOut knows to
    // place them without a flight.
    void rebuildList() {
        Widget& list = *_pnlList;
        list.removeAllChildren();
        // Lets the choose call below run in full even if it lands on the number chosen before; the
        // data behind that number may have changed.
        _choseInBuild = false;
        for (size_t index = 0; index < _rows.size(); ++index) {
            const FragmentRow& row = _rows[index];
            Widget& item = _pnlItem->cloneInto(list);
            item.setVisible(true);
            item.setName(fillText("pnlItem_$1", row.daofaId));
            auto& cell = item.get<ItemCell>("cell");
            cell.show({row.daofaId, 1});
            cell.showGoodsName({.fontSize = 20});
            const int number = static_cast<int>(index) + 1;
            addRedDot(item, daofaDot(row.daofaId));
            item.setTouchEnabled(true);
            onClick(item, [this, number] { choose(number, true); });
            if (!page(number)) makePage(number);
        }
        while (_pages->getItemCount() > std::ssize(_rows)) _pages->removeLastItem();
        for (int number = std::ssize(_rows); number >= 1; --number) drawDaofa(number);
        int chosen = 1;
        for (size_t index = 0; index < _rows.size(); ++index) {
            const FragmentRow& row = _rows[index];
            // A remembered flag takes precedence over the daofa, so a pending row is followed by
            // its flagId even if its daofaId is now another. With flag 7 remembered and the second
            // row carrying it, row 2 is chosen; with no match, row 1.
            const bool sameFlag = _flagId && row.pending && row.pending->flagId == *_flagId;
            if (sameFlag || (!_flagId && row.daofaId == _daofaId)) {
                chosen = static_cast<int>(index) + 1;
                break;
            }
        }
        // Zero means no previous row, which makes choose set the page at once instead of scrolling
        // to it. With no rows at all choose returns early and this stays 0.
        _chosen = 0;
        choose(chosen, false);
        duoCanZangRd(true);
    }

    // The clone goes to the end, so number must be one more than the present page count; the
    // rising loop in rebuildList sees to that.
    void makePage(int number) {
        Widget& made = _pages->pushBackClone(*_pnlPage);
        made.setVisible(true);
        made.setName(fillText("pnlPage$1", number));
        // A copy waits with its cloud and ring in sight; the first page opens with an animation of its own.
        if (number > 1) {
            made.get("imgCloud").setOpacity(255);
            made.get("imgRing").setVisible(true);
        }
        onClick(made.get("btnDaofa"), [this, number] {
            // Pages outlive the rows they were made for, so the daofa is looked up at the tap, and
            // the number is checked in case the rows have become fewer.
            if (number <= std::ssize(_rows)) viewMgr().showUI(pop_canzhang_msg, _rows[number - 1].daofaId);
        });
    }

    // The name, icon and frame of row k's daofa on its page.
    void drawDaofa(int number) {
        Widget& shown = *page(number);
        const GoodsId daofa = _rows[static_cast<size_t>(number - 1)].daofaId;
        const int quality = model<BagModel>().getGoodsQuality(daofa);
        Text& name = shown.get<Text>("txtDFName");
        name.setString(getGoodsName(daofa));
        name.setTextColor(getColorByQuality(quality));
        shown.get<Image>("imgDF").loadTexture(iconMgr::getGoodsIconPath(daofa, true));
        shown.get<Image>("imgQuality").loadTexture(frameOfCanzhang(quality));
    }

    // The room changes with the buttons below the pages: a row that waits to be taken has taller ones.
    void fitRings() {
        for (int number = 1; number <= _pages->getItemCount(); ++number) {
            Widget& ring = page(number)->get("pnlRing");
            // A ring with a running action is still growing in openRing, and setting its scale
            // would fight that; openRing fits it itself at the end.
            if (ring.getNumberOfRunningActions() == 0) ring.setScale(ringFit(*page(number)));
        }
    }

    // The ring with its slots is as large as it is drawn, or smaller where the room below the name and between the
    // arrows is less.
    float ringFit(Widget& shown) const {
        // Returns a scale to set outright, not a factor on the present one. With half sides of
        // 250, 236 free vertically and 276 sideways, the ratios are 0.944 and 1.104, and the
        // smaller wins. The lower bound 0.1 keeps the ring visible and the scale positive when the
        // room is tiny or negative.
        const Widget& ring = shown.get("pnlRing");
        const Vec2 centre = ring.getBoundingBox().center();
        const Size half = ring.getContentSize() * 0.5F;
        const float top = shown.get("txtDFName").getBoundingBox().minY() - kRingGap;
        const float width = shown.getContentSize().width;
        const float high = std::min(top - centre.y, centre.y - kRingGap);
        const float wide = std::min(centre.x, width - centre.x) - _arrowReach - kRingGap;
        return std::clamp(std::min(high / half.height, wide / half.width), 0.1F, 1.F);
    }

    // The one place where the choice changes. _chosen is set before the pages move, so when a
    // scroll started here ends and the page event calls back with the same number, the second call
    // returns at once.
    void choose(int number, bool jump) {
        if (number < 1 || number > std::ssize(_rows)) return;
        if (number == _chosen && _choseInBuild) return;
        _choseInBuild = true;
        const int previous = _chosen;
        _chosen = number;
        const FragmentRow& row = _rows[static_cast<size_t>(number - 1)];
        // Remembered so that rebuildList can find this row again after its number has changed.
        _daofaId = row.daofaId;
        Widget& list = *_pnlList;
        // Items are matched to rows by position, so pnlList may hold nothing but the items that
        // rebuildList cloned, in row order.
        const std::vector<Node*> items = list.getChildren();
        for (size_t index = 0; index < items.size(); ++index) {
            static_cast<Widget&>(*items[index]).get("imgSel").setVisible(static_cast<int>(index) + 1 == number);
        }
        // Before the opening is done the arrows stay hidden whatever the row; bringArrows applies
        // the same end tests when it releases them.
        _btnGoL->setVisible(_opened && number > 1);
        _btnGoR->setVisible(_opened && number < std::ssize(_rows));
        auto& strip = *_lvDaofa;
        // The first test wins in a short list: with three rows, row 3 scrolls left although it is
        // also the last.
        if (number <= 3) {
            strip.scrollToLeft(0.2);
        } else if (number == std::ssize(_rows)) {
            strip.scrollToRight(0.2);
        } else {
            strip.jumpToTarget(*items[static_cast<size_t>(number - 1)]);
        }
        // The neighbour slides in; a page further away is shown at once.
        if (previous == 0 || std::abs(number - previous) > 1) {
            _pages->setCurrentPageIndex(number - 1);
        } else if (_pages->getCurrentPageIndex() != number - 1) {
            _pages->scrollToPage(number - 1);
        }
        layOut(number, row, jump);
        // Must come before fitRings, because it switches the button panels whose height decides
        // the room for the rings.
        setUpButtons(row);
        fitRings();
    }

    // The fragments of row k on the ring of its page: placed at once when the page holds their panels already, else
    // flying out from the centre.
    void layOut(int number, const FragmentRow& row, bool jump) {
        Widget& shown = *page(number);
        Widget& ring = shown.get("pnlRing");
        const auto count = static_cast<int>(row.lst.size());
        int held = 0;
        while (ring.getChildByName(fillText("pnlCanZhang$1", held + 1))) ++held;
        // Panels are counted from slot 1 up to the first gap. Five held for a row of four are
        // enough, so the four are placed at once and the loop below drops the fifth; none held
        // means they fly.
        const bool atOnce = held >= count && held > 0;
        for (int slot = count + 1; slot <= 6; ++slot) ring.removeChildByName(fillText("pnlCanZhang$1", slot));
        // True only for page 1 on its first layout, before the arrows have come out; the waits
        // below are longer then, to let the ring grow first.
        const bool opening = number == 1 && !atOnce && !_opened;
        if (opening) openRing(shown);
        const Vec2 centre = ring.getContentSize().at({0.5F, 0.5F});
        for (const auto& [slot, fragment] : row.lst) {
            const std::string name = fillText("pnlCanZhang$1", slot);
            auto* existing = dynamic_cast<Widget*>(ring.getChildByName(name));
            Widget& panel = existing ? *existing : _pnlSlot->cloneInto(ring);
            panel.setName(name);
            panel.setVisible(!row.isPending());
            fillSlot(panel, fragment);
            // Slot 1 sits at the top and the rest follow clockwise at equal steps. With four
            // fragments slot 2 has a quarter turn, sine 1 and cosine 0, which puts it 210 to the
            // right of the centre. Slots must run from 1 to count for the ring to close evenly.
            const float angle =
                static_cast<float>(slot - 1) * 2 * std::numbers::pi_v<float> / static_cast<float>(count);
            const Vec2 place = centre + Vec2{std::sin(angle), std::cos(angle)} * kRingRadius;
            if (atOnce) {
                // A flight or the gathering in compound may have been cut short here, so opacity
                // and position are set outright and not left where the action stopped.
                panel.stopAllActions();
                panel.setOpacity(255);
                panel.setPosition(place);
                continue;
            }
            panel.setPosition(centre);
            panel.setOpacity(0);
            const double wait = (opening ? 0.3 : 0) + (jump ? 0.3 : 0.1);
            // Flies slightly past its place and settles back: 210 * 31 / 30 is 217, reached in 0.2
            // seconds, then 0.05 to return to 210.
            auto fly = act::sequence(act::delay(wait), act::moveTo(0.2, centre + (place - centre) * (31.F / 30)),
                                     act::moveTo(0.05, place));
            panel.runAction(act::spawn(act::sequence(act::delay(opening ? 0.3 : 0), act::fadeIn(0.3)), std::move(fly)));
            if (opening && slot == 1) {
                // The flight lasts 0.25 seconds in all, so the arrows come out just as the first
                // fragment settles.
                panel.runAction(act::sequence(act::delay(wait + 0.25), act::call(guard([this] { bringArrows(); }))));
            }
        }
        if (row.isPending()) {
            for (int slot = 1; slot <= 6; ++slot) {
                if (Node* panel = ring.getChildByName(fillText("pnlCanZhang$1", slot))) panel->setVisible(false);
            }
        }
        // Covers a first layout on another page, and a repeated one on page 1 that stopped the
        // panel action meant to bring the arrows.
        if (!opening && !_opened) bringArrows();
        // Both effects loop and belong to the row shown last, so they are stopped before the new
        // row decides whether it deserves them.
        stopEffect(kFullRingEffect);
        stopEffect(kFullButtonEffect);
        if (row.isFull && !row.isPending()) {
            playEffect(kFullRingEffect, {.parent = &ring, .loop = true});
            playEffect(kFullButtonEffect, {.parent = &*_btnGet,
                                           .loop = true,
                                           .position = _btnGet->getContentSize().at({0.5F, 0.5F}) + Vec2{-3, 2}});
        }
    }

    // The first page opens: its cloud, then its ring growing out of nothing, then the fragments.
    void openRing(Widget& shown) {
        Widget& ring = shown.get("pnlRing");
        shown.get("imgCloud").runAction(act::fadeTo(0.1, 255));
        ring.setScale(0.01F);
        // The target scale is taken before setUpButtons has run for this row, and fitRings passes
        // over the ring while it grows, so the closing call measures the room again. The page is
        // held weakly because a rebuild may remove it in the meantime.
        ring.runAction(act::sequence(act::delay(0.1), act::easeOut(act::scaleTo(0.2, ringFit(shown)), 4),
                                     act::call(guard([this, weak = Weak<Widget>(shown)] {
                                         if (!weak) return;
                                         weak->get("imgRing").setVisible(true);
                                         weak->get("pnlRing").setScale(ringFit(*weak));
                                     }))));
        Text& name = shown.get<Text>("txtDFName");
        name.setOpacity(0);
        name.runAction(act::sequence(act::delay(0.55), act::fadeIn(0.1)));
    }

    // The arrows come out of hiding and slide outward once.
    void bringArrows() {
        // Works once in the life of the view; a second run would push the arrows another 20
        // outward.
        if (std::exchange(_opened, true)) return;
        for (auto [arrow, outward] : {std::pair{&*_btnGoL, -kArrowSlide}, std::pair{&*_btnGoR, kArrowSlide}}) {
            arrow->runAction(act::moveBy(0.1, {outward, 0}));
        }
        _btnGoL->setVisible(_chosen > 1);
        _btnGoR->setVisible(_chosen < std::ssize(_rows));
    }

    void fillSlot(Widget& panel, const FragmentSlot& fragment) {
        const int quality = model<BagModel>().getGoodsQuality(fragment.goodsId);
        // A fragment not held is drawn with the frame for quality 0 and a gray icon, whatever its
        // real quality.
        panel.get<Image>("imgFrame").loadTexture(frameOfCanzhang(fragment.count == 0 ? 0 : quality));
        Image& icon = panel.get<Image>("imgIcon");
        icon.loadTexture(iconMgr::getGoodsIconPath(fragment.goodsId));
        icon.setGray(fragment.count == 0);
        panel.get<Text>("txtCount").setString(fragment.count);
        const GoodsId fragmentId = fragment.goodsId;
        const bool empty = fragment.count == 0;
        onClick(panel.get("btnSlot"), [fragmentId, empty] {
            // A missing fragment leads to the screen for robbing it, a held one to its
            // description.
            if (empty) return void(viewMgr().showUI(sys_canzhang_pvp, fragmentId));
            viewMgr().showUI(pop_canzhang_msg, fragmentId);
        });
    }

    void setUpButtons(const FragmentRow& row) {
        const bool pending = row.isPending();
        _pnlNormal->setVisible(!pending);
        _pnlReset->setVisible(pending);
        // A row counted as pending must carry both flagId and confId, which are read here without
        // a check. Any other row clears the memory, so the next rebuild goes by daofa.
        _flagId = pending ? std::optional<std::int64_t>(*row.pending->flagId) : std::nullopt;
        _btnGetAll->setVisible(model<OpenModel>().systemIsOpen(systemOf("btnGetAll", sys_canzhang.name)));
        if (!pending) return;
        const std::int64_t confId = *row.pending->confId;
        // confId numbers the next re-randomisation from 1, so one less have been made. With 5
        // allowed, confId 1 shows 0/5, and confId 6 shows 5/5 in red, hides the cost and grays the
        // button.
        const std::int64_t made = confId - 1;
        const int allowed = CanZhangModel::getMaxRerandomNum();
        const bool spent = made >= allowed;
        for (Text* count : {&*_txtRestNum, &*_txtMaxRestNum}) {
            count->setTextColor(spent ? Color::red : Color::white);
        }
        _txtRestNum->setString(made);
        _txtMaxRestNum->setString(fillText("/$1", allowed));
        // confId runs one past the limit when all are spent, so the lookup is held to the last
        // allowed number: 6 of 5 asks for the price of 5.
        const GoodsAmount cost = CanZhangModel::rerandomCost(std::min<std::int64_t>(confId, allowed), row.daofaId);
        _pnlCost->setVisible(!spent);
        _imgCost->loadTexture(iconMgr::getGoodsSmallIconPath(cost.goodsId));
        _txtCost->setString(cost.amount);
        _btnResetDF->setGray(spent);
        guide().doCanzhangResetDFGuide();
    }

    // The first fragment still missing, in slot order. A full ring gives its first fragment, and
    // no row or an empty one gives an empty id.
    GoodsId searchTarget() const {
        const FragmentRow* row = chosenRow();
        if (!row || row->lst.empty()) return {};
        for (const auto& [slot, fragment] : row->lst) {
            if (fragment.count == 0) return fragment.goodsId;
        }
        return row->lst.begin()->second.goodsId;
    }

    void compound() {
        const FragmentRow* row = chosenRow();
        if (!row) return;
        if (!row->isFull) return viewMgr().showTip("集齐所有残篇才能合成");
        const GoodsId daofa = row->daofaId;
        // The button is disabled and pnlBlock shown for the whole animation; both are undone in
        // the effect's end callback, right after the request is sent.
        _btnGet->setEnabled(false);
        audio().playSound(kCanzhangCompoundSound);
        _pnlBlock->setVisible(true);
        Widget& ring = page(_chosen)->get("pnlRing");
        const Vec2 centre = ring.getContentSize().at({0.5F, 0.5F});
        const std::vector<Node*> slots = ring.getChildren();
        for (Node* slot : slots) {
            // The ring has other children, the looping effect among them, so only the fragment
            // panels are picked, by name.
            if (slot->getName().starts_with("pnlCanZhang"))
                slot->runAction(act::sequence(act::moveTo(0.5, centre), act::hide()));
        }
        // Waits exactly as long as the panels take to reach the centre. The daofa is captured now,
        // because the chosen row may be another by the time the request goes out.
        timerAfter(0.5, "compound", [this, daofa] {
            stopEffect(kFullRingEffect);
            stopEffect(kFullButtonEffect);
            Widget* shown = page(_chosen);
            if (!shown) return;
            playEffect(kCompoundEffect, {.parent = &shown->get("pnlRing"),
                                         .onEnd = guard([this, daofa] {
                                             // A daofa that cannot be re-randomised is forgotten,
                                             // so the next rebuild falls back to row 1; one that
                                             // can stays remembered and its row stays chosen. This
                                             // is settled before the request, ahead of any rebuild
                                             // that its answer brings.
                                             if (!CanZhangModel::isRerandomDf(daofa)) _daofaId = {};
                                             ctrl<CanZhangCtrl>().reqDaoFaCompound(daofa);
                                             _btnGet->setEnabled(true);
                                             _pnlBlock->setVisible(false);
                                         }),
                                         .animation = "effect_1"});
        });
    }

    void takeOrRerandom(bool take) {
        const FragmentRow* row = chosenRow();
        if (!row || !row->pending) return;
        const M_LackChapter::Pending& pending = *row->pending;
        // The same limit as in setUpButtons, put differently: with 5 allowed, confId 6 is refused
        // here and counts as 5 made there. Taking the daofa is not limited.
        if (!take && *pending.confId > CanZhangModel::getMaxRerandomNum()) {
            return viewMgr().showTip("道法重随次数已用完,请领取道法");
        }
        const M_LackChapter::Rerandom body{
            .getReward = take, .flagId = pending.flagId, .confId = pending.confId, .goodsId = pending.goodsId};
        // The popup receives the finished request and sends it itself on consent, so nothing is
        // sent from here in that case.
        if (!take && model<CanZhangModel>().isShowResetTips())
            return void(viewMgr().showUI(pop_canzhang_reset_tips, body));
        ctrl<CanZhangCtrl>().reqRerandom(body);
        if (take) {
            // The row taken is expected to go, so both memories are dropped and the next rebuild
            // starts at row 1. After a re-randomisation they are kept, which holds the player on
            // the same row.
            _flagId.reset();
            _daofaId = {};
        }
    }

    // Brings the button and the countdown in line with the truce's end, which is compared with
    // server time. No end, or one already past, means no truce. It is called from several places,
    // so the old timer is cancelled first and no more than one runs.
    void showTruce() {
        const std::optional<std::int64_t> end = model<CanZhangModel>().getCDTime();
        const bool running = end && *end > serverTime().getTime();
        auto& truce = *_btnBH;
        truce.setTouchEnabled(!running);
        truce.setOpacity(running ? 120 : 255);
        _txtMianZhan->setVisible(running);
        _txtTimer->setVisible(running);
        cancelTimer("truce");
        if (!running) return;
        // Fills the label at once; the timer would leave the old text standing for its first half
        // second.
        tick();
        timerRepeats(kTruceTick, "truce", [this] { tick(); });
    }

    void tick() {
        const std::optional<std::int64_t> end = model<CanZhangModel>().getCDTime();
        // Worked out from the end time on each tick and not counted down, so late or missed ticks
        // add no error: end 1000 at time 997 shows 3.
        const std::int64_t left = end ? *end - serverTime().getTime() : 0;
        _txtTimer->setString(countdownText(std::max<std::int64_t>(left, 0)));
        if (left > 0) return;
        // With no time left showTruce finds no running truce and returns before it calls tick
        // again, so the two do not call each other without end.
        model<CanZhangModel>().delCDTime();
        // The truce is over: the button takes taps again.
        showTruce();
    }

    std::vector<FragmentRow> _rows;
    // Counted from 1; 0 means that no row is chosen.
    int _chosen = 0;
    bool _choseInBuild = false;
    bool _opened = false;
    float _arrowReach = 0;
    // Set only while the chosen row is pending; as long as it is set, rebuildList does not look at
    // _daofaId.
    std::optional<std::int64_t> _flagId;
    GoodsId _daofaId;
    Found<Widget> _pnlList{this, "pnlList"};
    // A template, like _pnlPage and _pnlSlot below: it is only cloned here, and the list items are
    // made visible after cloning.
    Found<Widget> _pnlItem{this, "pnlItem"};
    Found<Widget> _btnGoL{this, "btnGoL"};
    Found<Widget> _btnGoR{this, "btnGoR"};
    Found<PageView> _pages{this, "pvDaofa"};
    Found<Widget> _pnlPage{this, "pnlPage"};
    Found<Widget> _pnlSlot{this, "pnlSlot"};
    Found<Widget> _btnGet{this, "btnGet"};
    Found<Widget> _pnlNormal{this, "pnlNormal"};
    Found<Widget> _pnlReset{this, "pnlReset"};
    Found<Widget> _btnGetAll{this, "btnGetAll"};
    Found<Widget> _pnlCost{this, "pnlCost"};
    Found<Widget> _btnResetDF{this, "btnResetDF"};
    Found<Widget> _pnlBlock{this, "pnlBlock"};
    Found<Widget> _btnBH{this, "btnBH"};
    Found<Widget> _txtMianZhan{this, "txtMianZhan"};
    Found<Text> _txtTimer{this, "txtTimer"};
    Found<ScrollView> _lvDaofa{this, "lvDaofa"};
    Found<Text> _txtRestNum{this, "txtRestNum"};
    Found<Text> _txtMaxRestNum{this, "txtMaxRestNum"};
    Found<Text> _txtCost{this, "txtCost"};
    Found<Image> _imgCost{this, "imgCost"};
};

}  // namespace

VIEW_CLASS(sys_canzhang, SysCanZhang, {.desc = "夺残篇", .wtype = VC::SYSTEM})

}  // namespace cloudstep
