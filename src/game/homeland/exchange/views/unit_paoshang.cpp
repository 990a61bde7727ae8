// The trade-run tab: before a run the next run's costs and previews with the two starts, during it the countdown and
// the events revealed so far, afterwards the collect; the loot strip with what is new since the last visit, the
// cooldown badge, the trade run's dispatched disciple and the doors to the run log and the treasure purchases.
#include <set>

#include "engine/widgets/list_view.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/base/windows/juxian_windows.h"
#include "game/common/approach/approach_windows.h"
#include "game/common/item/item_cell.h"
#include "game/homeland/exchange/exchange_ctrl.h"
#include "game/homeland/exchange/exchange_windows.h"
#include "game/homeland/xuanjing/xuanjing_model.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/number/number_model.h"
#include "game/stores/open/function_open_model.h"
#include "game/stores/open/open_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/log.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "runtime/variable.h"
#include "ui/components/effect.h"
#include "ui/components/html_label.h"
#include "ui/components/peer_text.h"
#include "ui/press_lock.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

using PaoshangState = ExchangeConst::State;

// Draws the trade run from ExchangeModel against server time and sends the starts and the collect
// back through ExchangeCtrl. Model events and repeating clocks drive it: fullRefresh redraws the
// costs, event list, state panels and cooldown, drawState starts the run clock, and tick reveals
// entries as they fall due. drawTimeline turns the due entries into lines and fills _loot, from
// which drawLoot builds the strip, so the loot is as fresh as the last timeline. _seen must be
// counted before the clock runs, as tick compares against it to decide on a rebuild.
constexpr int kRunningEffect = 5352;
constexpr int kCaravanEffect = 5537;
constexpr std::string_view kNewBadge = "res/csbimages/common/zhengshenliezhuan_0029.png";
// Key of the user variable that carries the leaving time from destroy to the next initWidget; both
// must use the same one, or the new marks lose their reference.
constexpr std::string_view kLeftVar = "paoshangtime";
// Slack for the scroll arrows, so that a strip resting a few units off its end still counts as
// being there.
constexpr float kEdge = 5;
// The side of a cell of what a run may bring.
constexpr float kPreviewCell = 70;

// One gain from one event, stamped with the event's time. The same goods may occur many times
// here; drawLoot merges them.
struct Loot {
    GoodsId goodsId;
    Amount count = 0;
    std::int64_t time = 0;
};

// An event's line: its table template filled by "%s" alone, the names never read as markup.
std::string eventLine(const RunText& entry) {
    const RunshopTextRow* row = ExchangeModel::getRunTextConf(static_cast<int>(entry.textId.orElse(0)));
    // An empty result tells drawTimeline to leave the event out, both its line and its loot.
    if (!row || entry.goodsList->empty()) return {};
    const RoleModel& role = model<RoleModel>();
    const Goods& first = entry.goodsList->front();
    const GoodsRow* goods = getGoodsCfgById(*first.goodsId);
    const std::string time = serverTime().getTimeStr("%H:%M:%S", entry.time.orElse(0));
    const std::string roleColor(getQuality16Color(role.getRoleQuality()));
    const std::string roleName = escapeText(role.getName());
    // Goods without a table row fall back to quality 1, so the colour slot of the template still
    // gets a value.
    const std::string goodsColor(getQuality16Color(goods ? goods->quality : 1));
    const std::string goodsName = getGoodsName(*first.goodsId);
    // The sign is dropped here and in drawTimeline, so a count of -3 reads as 3 in the line and
    // adds 3 to the loot.
    const Amount count = std::abs(first.count.orElse(0));
    std::string text;
    // This kind of template has two more places, the colour and name of the item that getItemTB
    // gives for run 2, between the role and the goods. The arguments fill the places in order, so
    // the table text and this list must change together.
    if (row->isFirst == 2) {
        const GoodsId item = ExchangeModel::getItemTB(2).value_or(GoodsId{});
        const GoodsRow* itemRow = getGoodsCfgById(item);
        text = fillTemplate(row->textId, time, roleColor, roleName,
                            std::string(getQuality16Color(itemRow ? itemRow->quality : 1)), getGoodsName(item),
                            goodsColor, goodsName, count);
    } else {
        text = fillTemplate(row->textId, time, roleColor, roleName, goodsColor, goodsName, count);
    }
    // The finished text goes in as an argument, not as part of the template, so only the outer
    // "%s" is a place to fill here.
    std::string line = fillTemplate("<font outline=#714E2F,2 size=22>%s</font>", text);
    if (!entry.extraGoods->empty()) {
        line += ",守护道友发动技能，额外获得";
        for (const Goods& extra : *entry.extraGoods) {
            const GoodsRow* extraRow = getGoodsCfgById(*extra.goodsId);
            line += fillTemplate("<font color=%s >%sx%s</font>",
                                 std::string(getQuality16Color(extraRow ? extraRow->quality : 1)),
                                 getGoodsName(*extra.goodsId), std::abs(extra.count.orElse(0)));
        }
    }
    return line;
}

class UnitPaoshang : public View<> {
    void initWidget() override {
        _openTime = serverTime().getTime();
        const Json left = variables().getUserVar(std::string(kLeftVar));
        // Loot later than this moment counts as new. Without a stored leaving time the opening
        // time stands in, so a first visit at 2000 marks nothing from 1500, but does mark goods
        // from an event at 2100 revealed while the tab is open.
        _reference = left.isNull() ? _openTime : left.asInt64();
        if (!model<XuanJingModel>().getXjFriendTag()) {
            createUnitView(unit_juxian_dispatch, widget("nodeDispatch"), {.speciality = 6});
        }
        // The caravan's fish is drawn where the homeland map's water lies, this far below and left of its point.
        Widget& road = widget("nodeCaravan");
        const Vec2 middle{road.getContentSize().width / 2, road.getContentSize().height / 2};
        _caravan =
            &playEffect(kCaravanEffect,
                        {.parent = &road, .loop = true, .animation = "effect_4", .position = middle + Vec2{80, 480}});
        // The flame of a caravan under way burns on the running panel alone, and hides with it.
        Widget& running = widget("pnlState2");
        const Size runningSize = running.getContentSize();
        playEffect(
            kRunningEffect,
            {.parent = &running, .loop = true, .position = Vec2{runningSize.width / 2, runningSize.height * 0.7F}});
        child<ListView>("listView1").onScroll(guard([this](const auto&) { drawArrows(); }));
        gate();
        // Comes last because drawState switches the caravan's animation through _caravan, which is
        // empty until the effect above has been made.
        fullRefresh();
    }

    void initEventFunc() override {
        ExchangeModel& exchange = model<ExchangeModel>();
        addModelEvent(exchange.EVENT_RUNSHOP_DATA, [this] { fullRefresh(); });
        addModelEvent(exchange.EVENT_UPDATA_RUN_STATE, [this] {
            _seen = dueEntries(model<ExchangeModel>().getRunPaoTime(), serverTime().getTime());
            drawState();
        });
        // A change in the bag or the resources can alter whether a start is affordable, so the
        // amounts are recoloured without rebuilding the event list.
        const auto costs = [this](const auto&) {
            drawCosts();
            drawCooldown();
        };
        addModelEvent(model<BagModel>().EVENT_BAG_INFO_CHANGED, costs);
        addModelEvent(model<RoleModel>().EVENT_RES_INFO_CHANGED, costs);
        addModelEvent(model<NumberModel>().EVENT_CHANGE_NUMBER, [this](const auto&) { drawCooldown(); });
        addModelEvent(model<OpenModel>().EVENT_SYSTEM_OPEN, [this](const auto&) { gate(); });

        onClick("btnCommon", [this] { tapStart(1); });
        onClick("btnSeek", [this] { tapStart(2); });
        onClick("btnUnload", [this] {
            // The request goes out only when the lock is taken, which keeps a quick double press
            // from asking for the reward twice.
            if (_collectLock.take()) ctrl<ExchangeCtrl>().getMobileShopReward();
        });
        onClick("btnSearch", [] { viewMgr().showUI(pop_expedition_treasure_sign); });
        onClick("btnLog", [] { viewMgr().showUI(pop_paoshang_log); });
    }

    // Whatever was gained up to now counts as old on the next visit, whether its cell was tapped
    // or not.
    void destroy() override { variables().setUserVar(std::string(kLeftVar), serverTime().getTime()); }

    // Each start is shown or hidden together with its preview, so a run that is not open yet
    // leaves no preview behind. Runs again on EVENT_SYSTEM_OPEN, so a start that opens while the
    // tab is shown appears at once.
    void gate() {
        OpenModel& open = model<OpenModel>();
        const bool common = open.systemIsOpen(systemOf("btnCommon", "unit_paoshang"));
        const bool seek = open.systemIsOpen(systemOf("btnSeek", "unit_paoshang"));
        widget("pnlCommon").setVisible(common);
        widget("pnlPreView1").setVisible(common);
        widget("pnlSeek").setVisible(seek);
        widget("pnlPreView2").setVisible(seek);
    }

    void fullRefresh() {
        // Counted before the drawing, since drawState may call tick straight away; with an old
        // count tick would build the same timeline a second time.
        _seen = dueEntries(model<ExchangeModel>().getRunPaoTime(), serverTime().getTime());
        drawCosts();
        drawTimeline();
        drawState();
        drawCooldown();
    }

    void drawCosts() {
        const RoleModel& role = model<RoleModel>();
        // The role's name is escaped because this text is read as markup; a "<" in it would
        // otherwise start a tag.
        child<RichText>("txtTitle")
            .setString(fillTemplate(
                "<font color=%s outline=#211d29,2 size=24>%s</font><font color=#ffffff outline=#211d29,2 "
                "size=24>%s</font>",
                std::string(getQuality16Color(role.getRoleQuality())), escapeText(role.getName()), "的商队"));
        const GoodsId seek = commonConfig<GoodsId>("seekTreasures", GoodsId{});
        image("imgSearch").loadTexture(iconMgr::getGoodsIconPath(seek));
        text("txtConsum")
            .setString(fillTemplate("%s:%s", getGoodsName(seek), model<BagModel>().getGoodsCountById(seek)));
        for (const int id : {1, 2}) {
            const std::optional<GoodsAmount> cost = model<ExchangeModel>().getRunCost(id);
            Text& amount = text(fmt::format("txtCost{}", id));
            image(fmt::format("imgCost{}", id)).setVisible(cost.has_value());
            amount.setVisible(cost.has_value());
            // A run without a cost has its icon and amount hidden above, and there is nothing to
            // fill in.
            if (!cost) continue;
            image(fmt::format("imgCost{}", id)).loadTexture(iconMgr::getGoodsSmallIconPath(cost->goodsId));
            amount.setString(numberText(cost->amount));
            // Holding exactly the price is enough, the same test as in tapStart, so a red amount
            // and a refused start go together.
            const bool enough = model<BagModel>().getGoodsCountById(cost->goodsId) >= cost->amount;
            amount.setTextColor(Color::hex(enough ? 0xFBF4B4 : 0xFF3737));
        }
    }

    // The events due so far, each with its first goods in the loot; an event without goods ends what is shown.
    void drawTimeline() {
        ListView& list = child<ListView>("listText");
        list.removeAllItems();
        // The loot is gathered afresh with the lines; keeping the old entries would count each
        // earlier event again on the next rebuild.
        _loot.clear();
        const std::int64_t now = serverTime().getTime();
        for (const RunText& entry : model<ExchangeModel>().getTextList()) {
            // Stopping at the first future entry relies on the list running in time order: an
            // entry already due but placed behind a later one would stay hidden.
            if (entry.time.orElse(0) > now || entry.goodsList->empty()) break;
            const std::string line = eventLine(entry);
            if (line.empty()) {
                log4misc.warn("trade run event {} has no row", entry.textId.orElse(0));
                // Goes on with the next event, unlike the break above: one unknown text id costs
                // its own line and loot, not those that follow.
                continue;
            }
            for (const Goods& extra : *entry.extraGoods) {
                _loot.push_back({*extra.goodsId, std::abs(extra.count.orElse(0)), entry.time.orElse(0)});
            }
            // Only the front goods are counted, the same one that eventLine names, so the strip
            // and the text agree.
            const Goods& first = entry.goodsList->front();
            _loot.push_back({*first.goodsId, std::abs(first.count.orElse(0)), entry.time.orElse(0)});
            // A line of the longest event, in from the chat button, still fits the width of the list.
            list.pushBackCustomItem(std::make_unique<HTMLLabel>(RichTextParams{.text = line,
                                                                               .textWidth = list.getContentSize().width,
                                                                               .fontSize = 22,
                                                                               .color = Color::hex(0xF2D9A9),
                                                                               .space = 5}));
        }
        std::ranges::stable_sort(_loot, std::greater{}, &Loot::time);
        // Lines are added in list order, so the latest event stands at the bottom and is the one
        // to show.
        list.jumpToBottom();
        drawLoot();
    }

    void drawLoot() {
        struct Element {
            GoodsId goodsId;
            Amount count = 0;
            std::int64_t earliest = 0;
            bool isNew = false;
        };
        std::vector<Element> elements;
        for (const Loot& loot : _loot) {
            auto same = std::ranges::find(elements, loot.goodsId, &Element::goodsId);
            if (same == elements.end()) {
                // Starts at 0 because the line below the branch adds the count for new and known
                // goods alike; starting with loot.count would count the first gain twice.
                elements.push_back({loot.goodsId, 0, loot.time});
                same = elements.end() - 1;
            }
            same->count += loot.count;
            // The earliest gain decides about the badge. With the reference at 1000, gains of 2 at
            // 900 and 3 at 1200 become one cell of 5 that is not new; had the first come at 1100,
            // the cell would be new.
            same->earliest = std::min(same->earliest, loot.time);
        }
        for (Element& element : elements) {
            element.isNew = element.earliest > _reference && !_tapped.contains(element.goodsId);
        }
        const auto quality = [](GoodsId id) {
            const GoodsRow* row = getGoodsCfgById(id);
            return row ? row->quality : 0;
        };
        // New goods come first, then the higher quality, then the lower id. As the goods are
        // merged by now, no two elements share an id and the order is fully settled, so a redraw
        // does not shuffle equal cells.
        std::ranges::stable_sort(elements, [&quality](const Element& a, const Element& b) {
            if (a.isNew != b.isNew) return a.isNew;
            if (quality(a.goodsId) != quality(b.goodsId)) return quality(a.goodsId) > quality(b.goodsId);
            return a.goodsId < b.goodsId;
        });
        ListView& strip = child<ListView>("listView1");
        strip.removeAllItems();
        for (const Element& element : elements) {
            Widget& cell = widget("pnlLoot").cloneInto(strip);
            // One cell per goods id keeps these names distinct within the strip.
            cell.setName(fmt::format("pnlLoot{}", element.goodsId.value()));
            cell.setVisible(true);
            child<ItemCell>(cell, "cellLoot").updateData({.goodsId = element.goodsId, .amount = element.count});
            widget(cell, "imgNew").setVisible(element.isNew);
            // The id and the flag are copied into the handler, since the elements are local and
            // gone by the time of a tap.
            onClick(cell, [this, goodsId = element.goodsId, isNew = element.isNew] {
                if (!isNew) return;
                _tapped.insert(goodsId);
                // The redraw waits for a timer because drawLoot empties the strip; called
                // directly, it would remove the tapped cell while its own click handler is still
                // running. The badge goes and the cell moves back among the old goods.
                timerAfter(0.2, "loot", [this] { drawLoot(); });
            });
        }
        drawArrows();
    }

    void drawArrows() {
        ListView& strip = child<ListView>("listView1");
        const float room = strip.getContentSize().width;
        const float inner = strip.getInnerContainerSize().width;
        // The content moves left, to negative x, as the strip scrolls on, so the sign is turned: 0
        // is the left end and inner - room the right end.
        const float offset = -strip.getContentPosition(false).x;
        const bool fits = inner <= room;
        button("btnLeft").setBright(!fits && offset > kEdge);
        // With a room of 300 and an inner width of 500, the right arrow is lit below an offset of
        // 195 and the left one above 5; in between both are lit.
        button("btnRight").setBright(!fits && offset < inner - room - kEdge);
    }

    void drawState() {
        const PaoshangState state = model<ExchangeModel>().getRunState();
        for (const int panel : {1, 2, 3}) {
            // The number in a panel's name is matched with the numeric value of the state, so
            // renumbering the enum would show the wrong panel.
            widget(fmt::format("pnlState{}", panel)).setVisible(static_cast<int>(state) == panel);
        }
        const bool idle = state == PaoshangState::NoExchange;
        widget("pnlTime").setVisible(state == PaoshangState::Exchanging);
        widget("pnlPreView").setVisible(idle);
        widget("listText").setVisible(!idle);
        image("imgTitle")
            .loadTexture(idle ? "res/csbimages/paoshang/paoshang_0014.png"
                              : "res/csbimages/paoshang/paoshang_0013.png");
        if (Effect* caravan = _caravan.get())
            caravan->play(state == PaoshangState::Pickable ? "effect_3" : "effect_4", true);
        if (idle) drawPreviews();
        // drawState runs on many occasions, so the old clock goes first; a state other than
        // Exchanging thus also ends the countdown.
        cancelTimer("runClock");
        if (state == PaoshangState::Exchanging) {
            // The first tick is made by hand, otherwise the label would keep its old text until
            // the timer first fires.
            tick();
            timerRepeats(1, "runClock", [this] { tick(); });
        }
        scrollBackdrop(state == PaoshangState::Exchanging);
    }

    // A late tick still reveals what it passed: the timeline is rebuilt whenever more entries are due than before.
    void tick() {
        const ExchangeModel& exchange = model<ExchangeModel>();
        const std::int64_t now = serverTime().getTime();
        const size_t due = dueEntries(exchange.getRunPaoTime(), now);
        if (due > _seen) {
            _seen = due;
            drawTimeline();
        }
        // With no end time known, left is 0 and the run is not taken as over. With an end of 1000,
        // the clock shows 60 at 940, still shows 0 at 1000, and the run ends here from 1001 on.
        const std::int64_t left = exchange.getEndTime().value_or(now) - now;
        if (left < 0) {
            cancelTimer("runClock");
            text("txtTime").setString("");
            // Drawn once more at the end whatever _seen says, so that the list is complete before
            // the panels change.
            drawTimeline();
            drawState();
            return;
        }
        text("txtTime").setString(countdownText(left));
    }

    void drawPreviews() {
        for (const int id : {1, 2}) {
            Widget& upper = widget(fmt::format("rowPre{}a", id));
            Widget& lower = widget(fmt::format("rowPre{}b", id));
            // drawState calls this each time it finds the tab idle, so the cells of the previous
            // call must go or they would pile up.
            upper.removeAllChildren();
            lower.removeAllChildren();
            const std::vector<GoodsId> goods = ExchangeModel::getRunShowItem(id);
            for (size_t place = 0; place < goods.size(); ++place) {
                // The first three go in the upper row and the rest in the lower: five goods are
                // split 3 and 2.
                auto& cell = (place < 3 ? upper : lower).add<ItemCell>();
                // Laid out at the size it is drawn, so that the two previews stand together in the middle, clear of
                // the chat button where it rests at the left edge.
                cell.setContentSize({kPreviewCell, kPreviewCell});
                cell.showGoods(goods[place]);
            }
        }
    }

    void scrollBackdrop(bool on) {
        Widget& middle = widget("pnlMiddle");
        const float w = middle.getContentSize().width;
        // Half the height, used as the vertical middle for the positions and doubled again for the
        // picture's size.
        const float h = middle.getContentSize().height / 2;
        Widget& first = widget("imgMiddleBg2");
        Widget& second = widget("imgMiddleBg3");
        // Moves still running from an earlier call would fight with the positions set below and
        // with the new loops.
        first.stopAllActions();
        second.stopAllActions();
        // Each picture spans the distance between the two starts, so that they meet without a seam.
        for (Widget* picture : {&first, &second}) picture->setContentSize({1.1743F * w + 2, 2 * h});
        first.setPosition({0.5F * w, h});
        second.setPosition({1.6743F * w, h});
        // The pictures are already back at their starts here, so a stopped backdrop rests in the
        // same place each time.
        if (!on) return;
        // This picture covers 1.1743 w in 8, jumps to the right-hand start and covers the same
        // again in 8. The other covers 2.3486 w in 16, so both have one speed and one period and
        // keep their distance. Changing one duration or distance alone would pull them apart.
        first.runAction(act::repeatForever(act::sequence(act::moveTo(8, {-0.6743F * w, h}),
                                                         act::place({1.6743F * w, h}), act::moveTo(8, {0.5F * w, h}))));
        second.runAction(
            act::repeatForever(act::sequence(act::moveTo(16, {-0.6743F * w, h}), act::place({1.6743F * w, h}))));
    }

    void drawCooldown() {
        // Called again on each change of bag, resources or numbers, so the earlier clock is
        // dropped before a new one may start.
        cancelTimer("cdClock");
        const std::optional<std::int64_t> cd = model<ExchangeModel>().getRunCdTime();
        const std::int64_t now = serverTime().getTime();
        const bool cooling = cd && now < *cd;
        widget("imgNumBg").setVisible(cooling);
        if (!cooling) return;
        const auto show = [this] {
            // The time is read from the model at each beat, so a changed cooldown is followed. One
            // that has vanished gives 0 here and hence a negative rest, and drawCooldown then
            // stops the clock and hides the badge. For a cooldown until 500, 499 shows 1, 500
            // shows 0 and 501 clears it.
            const std::int64_t left = model<ExchangeModel>().getRunCdTime().value_or(0) - serverTime().getTime();
            if (left < 0) return drawCooldown();
            text("txtNum").setString(countdownText(left));
        };
        show();
        timerRepeats(1, "cdClock", show);
    }

    void tapStart(int id) {
        // Taken before the checks, so a quick second press is dropped whole and neither repeats a
        // tip nor sends another start.
        if (!_startLock.take()) return;
        const ExchangeModel& exchange = model<ExchangeModel>();
        const std::int64_t now = serverTime().getTime();
        const std::optional<std::int64_t> cd = exchange.getRunCdTime();
        const std::optional<std::int64_t> end = exchange.getEndTime();
        // A run still under way is refused with the same tip as a cooldown. Either time may be
        // absent, and then it does not block.
        if ((cd && now < *cd) || (end && *end - now > 0)) return viewMgr().showTip("cd冷却中");
        if (const std::optional<GoodsAmount> cost = exchange.getRunCost(id);
            cost && model<BagModel>().getGoodsCountById(cost->goodsId) < cost->amount) {
            return viewMgr().showTip(fillTemplate("%s不足", getGoodsName(cost->goodsId)));
        }
        const std::optional<GoodsId> item = ExchangeModel::getItemTB(id);
        // A run that needs no item starts as soon as its cost is covered.
        if (!item) return ctrl<ExchangeCtrl>().startExecute(id, 1);
        const bool held = model<BagModel>().getGoodsCountById(*item) > 0;
        // The two runs part here: run 1 starts at once with the item in the bag, or else points to
        // where the item can be had. Run 2 does not start from this method when it needs an item;
        // it opens a window in either case.
        if (id == 1) {
            if (held) return ctrl<ExchangeCtrl>().startExecute(1, 1);
            viewMgr().showUI(pop_item_approach, {.goodsId = *item});
            return;
        }
        if (held) {
            viewMgr().showUI(pop_paoshang_good, {.id = 2, .goodsId = *item});
        } else {
            // The same window as behind btnSearch, so a player without the item lands at the
            // treasure purchases.
            viewMgr().showUI(pop_expedition_treasure_sign);
        }
    }

    std::int64_t _openTime = 0;
    std::int64_t _reference = 0;
    // Number of entries due at the last count; tick rebuilds the timeline when the present count
    // is larger.
    size_t _seen = 0;
    // Goods whose new badge was tapped away. The set lasts as long as the view; on the next visit
    // the stored leaving time takes over its role.
    std::set<GoodsId> _tapped;
    std::vector<Loot> _loot;
    // Held weakly, as the effect hangs on nodeCaravan; drawState asks whether it is still there
    // before playing.
    Weak<Effect> _caravan;
    PressLock _startLock{*this, "start", 0.5};
    PressLock _collectLock{*this, "collect", 1};
};

}  // namespace

VIEW_CLASS(unit_paoshang, UnitPaoshang, {.desc = "跑商", .wtype = VC::UNIT})

}  // namespace cloudstep
