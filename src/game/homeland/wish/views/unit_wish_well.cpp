// The wishing well of the homeland shown: at home the pool's level and blessing, the wish with its disciple, its cost
// and its draw, the lucky bag, the friends' blessings scrolling by and the disciple dispatched to the hall; on a
// friend's visit the friend's pool and the blessing.
#include "engine/widgets/loading_bar.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/goods/goods_info.h"
#include "game/base/goods/source_const.h"
#include "game/base/guide.h"
#include "game/base/quality.h"
#include "game/base/windows/dialog_windows.h"
#include "game/base/windows/reward_windows.h"
#include "game/base/windows/shop_windows.h"
#include "game/common/item/item_cell.h"
#include "game/homeland/wish/wish_ctrl.h"
#include "game/homeland/wish/wish_windows.h"
#include "game/homeland/xuanjing/friend_event_heads.h"
#include "game/homeland/xuanjing/homeland_peers.h"
#include "game/homeland/xuanjing/visited_friend.h"
#include "game/homeland/xuanjing/xuanjing_ctrl.h"
#include "game/homeland/xuanjing/xuanjing_windows.h"
#include "game/inventory/shop/shop_model.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/bag/disciple_goods.h"
#include "game/stores/number/number_model.h"
#include "game/stores/open/function_open_model.h"
#include "game/stores/open/open_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"
#include "ui/audio.h"
#include "ui/components/armature.h"
#include "ui/components/effect.h"
#include "ui/components/html_label.h"
#include "ui/components/peer_text.h"
#include "ui/display.h"
#include "ui/press_lock.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kWellEffect = 5280;
constexpr int kWishWellBoxEffect = 5110;
constexpr int kWishWellGlowEffect = 5033;
constexpr int kWishSound = 6010;
// Time from the start of the draw animation to showWon; the won goods are held back and further
// wishes refused for that long.
constexpr double kDrawSeconds = 2.9;
constexpr double kWishWellNoticeSpeed = 200;
// Used both for the tap and for reading the dispatch, so the slot drawn and the slot opened are
// the same.
constexpr int kHallSpeciality = 4;
constexpr std::string_view kRule =
    "自己请愿可以增加祝福值，好友在你的观音殿下进行祝福也能增加你的祝福值。祝福值满时可以领取锦囊奖励";

Amount tries(NumberType type) {
    return model<NumberModel>().getCurCountByType(type);
}

Amount charmsOwned() {
    // With no charm configured the count is 0, so callers treat it like owning none.
    const std::optional<GoodsAmount> charm = WishModel::getWishGoods();
    return charm ? model<BagModel>().getGoodsCountById(charm->goodsId) : 0;
}

// The line of a friend's blessing: the name is the friend's own, never markup.
std::string blessingLine(const BlessRecord& record) {
    return fillText("<font color=#fe863e size=24>$1</font>在观音殿下祝福你，增加了你的祝福值",
                    escapeText(record.nickname.orElse("")));
}

// Handlers never draw a wish from the tap itself: a tap sends a request, the model's events
// answer, and the draw methods read the models again. The view keeps only what the models lack:
// the chosen disciple, the goods waiting for the draw to end, and the state of the strip.
class UnitWishWell : public View<> {
    void initWidget() override {
        // Decided once here and used by every later draw and tap, so one view serves either the
        // own well or a friend's for its whole life.
        _away = model<XuanJingModel>().getFriendData().has_value();
        if (!_away) ctrl<XuanJingCtrl>().reqFriendEvents();
        // Each of these is shown later by its own event: the floating gain by blessed, the tip by
        // a tap, the draw by playWish and the plus by drawCost.
        for (const char* hidden : {"txtWishAdd", "pnlTip", "pnlAction", "btnAdd"}) widget(hidden).setVisible(false);
        widget("imgAddBg2")
            .runAction(
                act::repeatForever(act::sequence(act::scaleTo(1.4, 1.2F), act::scaleTo(1.4, 1.0F), act::delay(0.1))));
        Widget& rule = widget("pnlDes");
        auto& label = rule.add<HTMLLabel>(RichTextParams{.text = std::string(kRule),
                                                         .textWidth = rule.getContentSize().width,
                                                         .fontSize = 22,
                                                         .color = Color::hex(0x4A3620),
                                                         .space = 4});
        // Anchored by its top left corner at the panel's full height, so the text grows downwards
        // however many lines it wraps to.
        label.setAnchorPoint({0, 1});
        label.setPosition({0, rule.getContentSize().height});
    }

    void initEventFunc() override {
        WishModel& wish = model<WishModel>();
        addModelEvent(wish.EVENT_WISH_REAULT, [this](const WishResult& result) { playWish(result); });
        // Blessing and level may both have changed, which touches the box and the bars but not the
        // cost line; that one follows the number and bag events.
        addModelEvent(wish.EVENT_WISH_UPDATA, [this] {
            drawButtons();
            drawLines();
        });
        addModelEvent(wish.EVENT_BLESS_FRIEND, [this] { blessed(); });
        // The cost line depends on the tries left and on the charms owned, so either change
        // redraws it, and the button's glow with it.
        addModelEvent(model<NumberModel>().EVENT_CHANGE_NUMBER, [this](const auto&) { drawCost(); });
        addModelEvent(model<BagModel>().EVENT_BAG_INFO_CHANGED, [this](const auto&) { drawCost(); });
        // These touch only the friends' heads and the dispatch slot, which is all that redraw
        // covers.
        refreshOn(model<XuanJingModel>().EVENT_FRIEND_EVENT_UPDATA, model<OpenModel>().EVENT_SYSTEM_OPEN,
                  homelandPeers().juxian.EVENT_UPDATA_DISPATCH);
        // The answer of the disciple picker arrives here.
        onUpdate<WishPersonChosen>([this](const WishPersonChosen& chosen) { choosePerson(chosen.goodsId); });

        onClick("btnWish", [this] { tapWish(); });
        for (const char* spot : {"pnlPerson", "btnAddPerson", "btnAddPerson2"}) {
            onClick(spot, [this] { tapPerson(); });
        }
        onClick("btnAdd", [] { buyCharm(); });
        onClick("btnWishBag", [this] {
            if (_away) return;
            // One button, two uses: it claims the lucky bag when one can be claimed and otherwise
            // shows what the bag would hold. A refused lock ends the tap without opening the
            // preview.
            if (model<WishModel>().isCanGetFuDai()) {
                if (_bagLock.take()) ctrl<WishCtrl>().reqGetFudai();
                return;
            }
            viewMgr().showUI(pop_wish_reward);
        });
        onClick("btnLog", [] { viewMgr().showUI(pop_wish_log); });
        onClick("btnBox", [] { viewMgr().showUI(pop_wish_upgrade_preview); });
        onClick("pnlBoxEffect", [] { viewMgr().showUI(pop_wish_upgrade_preview); });
        // The tip panel carries the same handler as its button, so a tap on the open tip closes
        // it.
        const auto toggleTip = [this] { widget("pnlTip").setVisible(!widget("pnlTip").isVisible()); };
        onClick("btnWishTip", toggleTip);
        onClick("pnlTip", toggleTip);
        onClick("pnlDispatch", [] {
            // The mercenary hall clears a tired disciple, or opens the hall's dispatch.
            homelandPeers().juxian.tapDispatch(kHallSpeciality);
        });
    }

    void onEnter() override {
        // The first drawing is done once; after that the events keep the view current, and
        // entering again does not restart the strip.
        if (_entered) return;
        _entered = true;
        drawButtons();
        drawLines();
        drawCost();
        restartNotice();
        if (!_away) guide().checkAppointUiGuide(getConfName());
    }

    void drawButtons() {
        text("txtWish").setString(_away ? "祝  福" : "请  愿");
        // These belong to the owner's well and vanish as a group on a visit.
        for (const char* own : {"pnlPersonSpot", "btnLog", "btnWishTip", "pnlBoxEffect", "btnWishBag"}) {
            widget(own).setVisible(!_away);
        }
        // A chosen disciple stands in the spot, which is tapped to choose another.
        widget("btnAddPerson").setVisible(!_person);
        widget("btnAddPerson2").setVisible(!_person);
        widget("imgAddBg").setVisible(!_away && _person.has_value());
        widget("imgAddBg2").setVisible(!_away && !_person);
        // Without a friend's blessing to scroll, the strip's background would be an empty bar, so
        // it goes too.
        widget("imgNoticeBg").setVisible(!_away && !model<WishModel>().getFriendLog().empty());
        drawBox();
        widget("pnlFropiendTop").setVisible(_away);
        if (_away) drawVisitedFriend(*this);
    }

    // Called from drawButtons and from drawLines, hence the clearing first: otherwise every call
    // would add one more looping effect.
    void drawBox() {
        const WishModel& wish = model<WishModel>();
        Widget& effects = widget("pnlBoxEffect");
        effects.removeAllChildren();
        // A ready upgrade replaces the box button with the effect. Both open the same preview, so
        // the tap keeps its meaning.
        if (wish.isCanUpgrade() && !_away) {
            playEffect(kWishWellBoxEffect, {.parent = &effects, .loop = true, .autoRemove = false});
            widget("btnBox").setVisible(false);
            return;
        }
        // At the top level there is no upgrade left to preview, so the button is hidden.
        widget("btnBox").setVisible(!_away && !wish.isTopLevel());
    }

    void drawLines() {
        const WishModel& wish = model<WishModel>();
        text("txtLv").setString(fillText("观音殿$1级", wish.getLevel()));
        auto& level = child<LoadingBar>("loadBar");
        // No value means there is no next level: the bar is then full and the text says so.
        // Otherwise 30 of 120 gives a share of 0.25 and 25 percent, clamped in case the experience
        // runs past the need.
        if (const std::optional<std::int64_t> need = wish.getNeedExp(wish.getLevel())) {
            text("txtLvNum").setString(fillText("($1/$2)", wish.getEXp(), *need));
            // A need of 0 has been met.
            const double share = *need > 0 ? static_cast<double>(wish.getEXp()) / static_cast<double>(*need) : 1.0;
            level.setPercent(static_cast<float>(std::clamp(share, 0.0, 1.0) * 100));
        } else {
            text("txtLvNum").setString("已是最高等级");
            level.setPercent(100);
        }
        drawBox();
        text("txtWishValue").setString(fillText("祝福值:($1/$2)", wish.getBless(), kFullBless));
        // Each point of blessing is ten percent of the bar, so 7 points give 70.
        child<LoadingBar>("loadBar2")
            .setPercent(static_cast<float>(std::clamp<std::int64_t>(wish.getBless(), 0, kFullBless) * 10));
        // drawLines runs at every update, while this looping effect must be added only once.
        if (!_wellEffect) {
            _wellEffect = true;
            playEffect(kWellEffect, {.parent = &widget("imgBg"), .loop = true, .autoRemove = false});
        }
    }

    // Builds the line and the glow together, taking the first case that fits: a visit shows the
    // blessings left, then free tries come before charms, and charms are shown only when no free
    // try remains.
    void drawCost() {
        Widget& line = widget("pnlConsum");
        line.removeAllChildren();
        // Hidden first, so that only the charm case can bring the plus back.
        widget("btnAdd").setVisible(false);
        std::string markup;
        bool glow = false;
        if (_away) {
            const Amount left = tries(NumberType::NUM_XJ_XY);
            markup = fillText("祝福好友次数$1/$2", left, model<NumberModel>().getMaxCountByType(NumberType::NUM_XJ_XY));
            // On a visit the glow needs both a blessing left and an action open at this friend.
            glow = left > 0 && model<XuanJingModel>().getIsHaveActionType(1);
        } else if (const Amount free = tries(NumberType::NUM_XJ_XY_FREE); free > 0) {
            markup =
                fillText("免费次数$1/$2", free, model<NumberModel>().getMaxCountByType(NumberType::NUM_XJ_XY_FREE));
            glow = true;
        } else if (const std::optional<GoodsAmount> charm = WishModel::getWishGoods()) {
            const Amount owned = charmsOwned();
            markup = fillText("每次消耗$1个$2<img scale=0.5 path='$3'/>$4", charm->amount, getGoodsName(charm->goodsId),
                              iconMgr::getGoodsIconPath(charm->goodsId), owned);
            const MallRow* mall = WishModel::getMallConf(charm->goodsId);
            // The plus appears only for a charm that the mall sells at the player's level; a
            // missing mall row leaves it hidden.
            widget("btnAdd").setVisible(mall && mall->showLevel <= model<RoleModel>().getLv());
            // One owned charm is enough for the glow, the same test that wishNow makes before a
            // wish.
            glow = owned > 0;
        }
        // If none of the cases fitted, the text is empty and the glow goes out.
        auto& label =
            line.add<HTMLLabel>(RichTextParams{.text = markup, .fontSize = 24, .color = Color::hex(0xfff177)});
        label.setAnchorPoint({0.5F, 0.5F});
        label.setPosition(line.getContentSize().at({0.5F, 0.5F}));
        setGlow(glow);
    }

    // Takes the old effect away before adding a new one, since the cost line is redrawn often and
    // the effects would pile up on the button.
    void setGlow(bool glow) {
        Button& wish = button("btnWish");
        if (Effect* old = _glow.get()) old->removeFromParent();
        _glow = nullptr;
        wish.setBright(glow);
        // The button is only dimmed, not disabled: a tap still arrives and is answered with a tip
        // or a window.
        if (!glow) return;
        const Size size = wish.getContentSize();
        Effect& effect = playEffect(kWishWellGlowEffect, {.parent = &wish,
                                                          .loop = true,
                                                          .autoRemove = false,
                                                          .position = Vec2{size.width * 0.47F, size.height / 2}});
        _glow = effect;
    }

    static void buyCharm() {
        const std::optional<GoodsAmount> charm = WishModel::getWishGoods();
        if (!charm) return;
        // The daily limit is checked before the purchase window opens, so the player gets a tip
        // instead of a window that could not be used.
        if (!model<ShopModel>().isCanBuyShop(charm->goodsId).canBuy) return viewMgr().showTip("已达今日购买上限");
        viewMgr().showUI(
            pop_good_buy,
            {.goodsId = charm->goodsId, .source = static_cast<int>(LogSource::WISHING), .fromUI = "unit_wish_well"});
    }

    void tapWish() {
        if (_away) {
            viewMgr().showUI(pop_wish_bless);
            return;
        }
        const WishModel& wish = model<WishModel>();
        // A full blessing with its reward still to be taken stops the wish. Once today's reward is
        // taken, wishing may go on, though the blessing no longer grows.
        if (wish.getBless() == kFullBless && !wish.isToDayGetReward()) {
            viewMgr().showUI(
                pop_one_btn,
                {.desc = "上仙，您的祝福值已满，领取福袋奖励可继续请愿", .title = "请愿提示", .textWidth = 400});
            return;
        }
        if (wish.getBless() == kFullBless && !_prompted) {
            // Set when the question is shown, not when it is confirmed, so this view asks once and
            // later taps go on to wishNow.
            _prompted = true;
            viewMgr().showUI(pop_two_btn, {.desc = "上仙，您的祝福值已满，继续请愿将不再增加祝福值.是否还要继续许愿？",
                                           .title = "请愿提示",
                                           .cb2 = guard([this] { wishNow(); }),
                                           .textWidth = 400});
            return;
        }
        wishNow();
    }

    // Reached from a tap or from the dialog, so it checks everything itself, in this order:
    // something to pay with, a disciple to wish for, and no wish still under way.
    void wishNow() {
        if (tries(NumberType::NUM_XJ_XY_FREE) <= 0 && charmsOwned() <= 0) {
            viewMgr().showTip("上仙，您已经没有请愿次数了");
            return;
        }
        if (!_person) {
            viewMgr().showUI(sys_wish_disciple);
            return;
        }
        // One wish at a time: the draw plays before the next.
        if (_drawing || !_wishLock.take()) return;
        audio().playSound(kWishSound);
        // The answer comes as EVENT_WISH_REAULT and playWish releases the lock. Until then
        // _drawing is still false, so the lock alone holds back a second request.
        ctrl<WishCtrl>().wishing(*_person);
    }

    void tapPerson() {
        if (_away) return;
        // A disciple already chosen can be exchanged even with no tries left; only a first choice
        // needs one.
        if (tries(NumberType::NUM_XJ_XY_FREE) <= 0 && !_person && charmsOwned() <= 0) {
            viewMgr().showTip("上仙，您已经没有请愿次数了");
            return;
        }
        viewMgr().showUI(sys_wish_disciple);
    }

    void choosePerson(GoodsId goodsId) {
        // The kind is kept, not the owned item, as the request for a wish takes a goods id.
        _person = goodsId;
        Widget& spot = widget("pnlPerson");
        spot.removeAllChildren();
        const int look = model<BagModel>().getGoodsModel(goodsId);
        auto& figure = spot.add<Armature>(SpineId(look));
        figure.setScale(1.35F);
        figure.setFlip(true);
        figure.setPosition({spot.getContentSize().width * 0.85F, 0});
        figure.play("stand", true);
        // Comes after _person is set, since the add buttons and the two backgrounds depend on it.
        drawButtons();
    }

    // Lays out the cells and starts the draw, but leaves the reward window to showWon. The lock is
    // released here and _drawing set before the call returns, so no tap can fall between the two.
    void playWish(const WishResult& result) {
        _wishLock.release();
        const WishDraw draw = wishDraw(*result.goodsList, result.targetIdx.orElse(0));
        // Kept in fields because the window opens only when the timer ends, after this result is
        // gone.
        _pending = draw.won;
        _pendingExtra = *result.extraGoods;
        widget("pnlAction").setVisible(true);
        for (int cell = 1; cell <= kDrawCells; ++cell) {
            Widget& holder = widget(fmt::format("pnlAItem{}", cell));
            // Cleared even when the cell has no goods this time, or it would still show the last
            // draw's item.
            holder.removeAllChildren();
            // Widgets count from 1 and cells from 0: pnlAItem3 shows cells[2].
            const std::optional<GoodsAmount>& goods = draw.cells[static_cast<size_t>(cell - 1)];
            if (!goods) continue;
            auto& item = holder.add<ItemCell>();
            item.show(*goods);
            item.setPosition(holder.getContentSize().at({0.5F, 0.5F}));
        }
        Widget& centre = widget("pnlAItem0");
        centre.removeAllChildren();
        if (draw.won) {
            auto& item = centre.add<ItemCell>();
            item.showGoods(draw.won->goodsId);
            item.setPosition(centre.getContentSize().at({0.5F, 0.5F}));
        }
        // The won item is already in place but hidden, so the animation does not give it away.
        centre.setVisible(false);
        playAnimation("animation0");
        restartNotice();
        _drawing = true;
        timerAfter(kDrawSeconds, "wishDraw", [this] { showWon(); });
    }

    void showWon() {
        // From here the next wish is allowed, even while the reward window is open.
        _drawing = false;
        widget("pnlAction").setVisible(false);
        widget("pnlAItem0").setVisible(true);
        TipsGoodsListArgs shown{.extraGoods = mergeMercenaryGoods(_pendingExtra)};
        if (_pending) shown.goodsList = RewardList{{.goodsId = _pending->goodsId, .amount = _pending->amount}};
        // A draw with neither a won item nor extra goods ends quietly, without an empty window.
        if (shown.goodsList.empty() && shown.extraGoods.empty()) return;
        viewMgr().showUI(pop_tips_goods_list, shown);
    }

    void blessed() {
        // Puts the glow out at once; a later number event lets drawCost decide it afresh.
        setGlow(false);
        drawButtons();
        Text& float_ = text("txtWishAdd");
        // A second blessing may come while the text still floats. The old run is stopped and
        // opacity, scale and position are reset, since a finished run leaves the text faded, at
        // half size and moved.
        float_.stopAllActions();
        float_.setString("祝福值+1");
        float_.setVisible(true);
        float_.setOpacity(255);
        float_.setScale(1);
        // Taken once, before the first move. One run ends 120 to the right and 60 up, so reading
        // the position again each time would let the text wander off.
        if (!_floatHome) _floatHome = float_.getPosition();
        float_.setPosition(*_floatHome);
        // Rises, waits, slides aside while shrinking, then fades: 0.5 + 0.5 + 0.4 + 0.5 makes 1.9
        // seconds. Only then are the bars redrawn, so the gain is read before the bar moves.
        float_.runAction(act::sequence(act::moveBy(0.5, {0, 60}), act::delay(0.5),
                                       act::spawn(act::moveBy(0.4, {120, 0}), act::scaleTo(0.4, 0.5F)),
                                       act::fadeOut(0.5), act::call(guard([this] {
                                           text("txtWishAdd").setVisible(false);
                                           drawLines();
                                       }))));
    }

    // The strip of friends' blessings starts again from its first.
    void restartNotice() {
        Widget& strip = widget("pnlNotice");
        strip.removeAllChildren();
        // A copy, so a log that changes while the strip runs cannot shift the entries under the
        // index; new blessings join at the next restart. On a visit the list is empty and nothing
        // runs.
        _notices = _away ? std::vector<BlessRecord>{} : model<WishModel>().getFriendLog();
        _noticeAt = 0;
        // Makes callbacks of the earlier run stale: one started as run 3 finds the counter at 4
        // and stops, so two chains never scroll side by side.
        ++_noticeRun;
        if (!_notices.empty()) runNotice(_noticeRun);
    }

    void runNotice(int run) {
        if (run != _noticeRun || _notices.empty()) return;
        Widget& strip = widget("pnlNotice");
        // The index only grows and the remainder wraps it: with 3 records, the index 4 shows
        // record 1. The check for an empty list above also keeps the remainder from dividing by
        // zero.
        const BlessRecord& record = _notices[_noticeAt % _notices.size()];
        ++_noticeAt;
        auto& label = strip.add<HTMLLabel>(RichTextParams{.text = blessingLine(record), .fontSize = 24});
        const float width = label.getContentSize().width + 20;
        const float screen = display().width;
        label.setAnchorPoint({0, 0.5F});
        label.setPosition({screen, strip.getContentSize().height / 2});
        label.setOpacity(0);
        // Far enough to carry the label from the right edge to wholly past the left. A text of 400
        // counts as 420 with its margin; on a screen of 1280 that makes 1710, and at 200 a second
        // 8.55 seconds, so long and short texts move at one speed.
        const float distance = width + screen + 10;
        // The next label is started only after this one has crossed and faded, so one blessing
        // shows at a time; the finished label then removes itself.
        label.runAction(
            act::sequence(act::spawn(act::moveBy(distance / kWishWellNoticeSpeed, {-distance, 0}), act::fadeIn(0.1)),
                          act::fadeOut(1), act::call(guard([this, run] { runNotice(run); })), act::removeSelf()));
    }

    // The heads of the friends' blessings and the disciple dispatched to the hall.
    void redraw() override {
        drawFriendEventHeads(widget("pnlFriendEventHead"), XuanJingConst::RecordType::BLESS, "blessHead",
                             HeadsAlign::centre, _away);
        drawDispatch();
    }

    void drawDispatch() {
        Widget& slot = widget("pnlDispatch");
        // Shown only at home and once the hall's system has opened; the dispatch is not even asked
        // for otherwise.
        const bool open = !_away && model<OpenModel>().systemIsOpen(systemOf("btnJuXian3", "sys_juxian_main"));
        slot.setVisible(open);
        if (!open) return;
        const std::optional<HomelandPeers::Dispatch> dispatch = homelandPeers().juxian.getDispatchData(kHallSpeciality);
        // A record without a disciple's item id still counts as unmanned and keeps the empty
        // slot's picture.
        const bool manned = dispatch && static_cast<bool>(dispatch->discItemId);
        image("imgDispatchBg")
            .loadTexture(manned ? "res/csbimages/common/jxg_0054.png" : "res/csbimages/common/jxg_0053.png");
        // Without a dispatch there is no flag to read, and the mark stays hidden.
        widget("imgFlagBg").setVisible(dispatch && dispatch->flag == 0);
    }

    bool _away = false;
    bool _entered = false;
    bool _prompted = false;
    bool _wellEffect = false;
    bool _drawing = false;
    // Empty until the picker answers; lives as long as the view and is kept after a wish, so the
    // same disciple can be wished for again.
    std::optional<GoodsId> _person;
    std::optional<GoodsAmount> _pending;
    std::vector<Goods> _pendingExtra;
    std::vector<BlessRecord> _notices;
    size_t _noticeAt = 0;
    int _noticeRun = 0;
    std::optional<Vec2> _floatHome;
    // A weak reference, as the effect belongs to the button it was added to; setGlow tests it
    // before removing the effect.
    Weak<Effect> _glow;
    PressLock _wishLock{*this, "wishLock", 3};
    PressLock _bagLock{*this, "bagLock", 1};
};

}  // namespace

VIEW_CLASS(unit_wish_well, UnitWishWell, {.desc = "许愿池"})

}  // namespace cloudstep
