// The tower's start screen: yesterday's ranking, today's tries and best result, and the big button that starts a
// run, claims yesterday's reward or says that the tower is cleared.
#include "game/base/windows/reward_windows.h"
#include "game/challenges/bloody/views/bloody_screen.h"
#include "game/common/bars/title_bar.h"
#include "game/common/item/item_cell.h"
#include "runtime/text_format.h"
#include "runtime/variable.h"
#include "ui/components/list_of.h"
#include "ui/press_lock.h"

namespace cloudstep {
namespace {

using namespace BloodyConst;

// Fills the ranking list once, when the widgets are made, and leaves the rest to redraw(), which
// reads the tower model. redraw() settles _mode from the unclaimed reward and the tower's state.
// The button's caption follows that mode, and touch() acts on it, so a tap does what was last
// drawn. drawDiscount() keeps the goods on offer in _discountGoods, and the purchase event shows
// that copy as the goods gained.
constexpr SystemId kBloodyBattleRules{1001};
constexpr std::string_view kFirstVisitVar = "firstBlood";
constexpr int kStartGlow = 5221;
constexpr auto kGainedTitle = "res/csbimages/common/tips_0002.png";

// What a tap on the big button does. Two tower states share start: they differ in the picture, the
// glow and the lines shown around the button.
enum class BloodyBattleMode { cleared, start, claim };

}  // namespace

class SysBloodyBattle : public bloody::Screen {
    void initWidget() override {
        bindHelp(widget("btnTip"), kBloodyBattleRules);
        _ranks.create(*this, {.parent = &widget("listView"), .cell = &widget("pnlItem"), .interval = 4},
                      [](TableViewCell& row, const M_ShiJueZhen::RankRow& rank, int index) {
                          // A row must carry both sjzRankData and playerData with a nickname, as
                          // these are read unchecked. The chapter, level and stars may be absent
                          // and then read as 0.
                          const M_ShiJueZhen::SjzRankData& data = *rank.sjzRankData;
                          // The index counts from 0 and the places from 1, so the first row shows
                          // 1.
                          row.text("txtDes1").setString(index + 1);
                          row.text("txtDes2").setString(*rank.playerData->nickname);
                          row.text("txtDes3").setString(fillText(
                              "$1$2关", BloodyModel::getChapterNameChapter(static_cast<int>(data.chapter.orElse(0))),
                              data.levelNum.orElse(0)));
                          row.text("txtDes4").setString(data.stars.orElse(0));
                      });
        // The ranking may be null. The list then gets an empty vector, and the no-rank text shows
        // just as it does for an empty ranking.
        const std::vector<M_ShiJueZhen::RankRow>* ranks = bloody::tower().getYestardayRank();
        _ranks.set(ranks ? *ranks : std::vector<M_ShiJueZhen::RankRow>{});
        widget("txtNoRank").setVisible(!ranks || ranks->empty());
        // The variable is written as soon as it is found missing, so the next opening is no longer
        // a first visit. _firstVisit stays true for the life of this screen, however often it is
        // redrawn.
        if (variables().getUserVar(std::string(kFirstVisitVar)).isNull()) {
            _firstVisit = true;
            variables().setUserVar(std::string(kFirstVisitVar), 1);
        }
    }

    void initEventFunc() override {
        bloody::Screen::initEventFunc();
        // The big button's picture gives a little under the finger.
        widget("btnTouch").onTouch(guard([this](const TouchEvent& event) {
            // Only the picture in pnlBtn is scaled, not btnTouch itself, so the area that takes
            // the touch keeps its size. The action waits for ended(), while the scale goes back on
            // released().
            if (event.began()) widget("pnlBtn").setScale(0.8F);
            if (event.released()) widget("pnlBtn").setScale(1);
            if (event.ended()) touch();
        }));
        onClick("btnFight", [] { viewMgr().showUI(pop_bloody_brave); });
        onClick("btnCheck", [] { viewMgr().showUI(pop_bloody_yesterday_rank); });
        onClick("cellDiscount", [] { bloody::offerDiscount(); });
        addModelEvent(bloody::tower().EVENT_BUY_GOOD, [this] {
            // The goods are shown before drawDiscount() runs. A bought offer makes that method
            // return early, without touching _discountGoods.
            viewMgr().showUI(pop_tips_goods_list, {.goodsList = _discountGoods, .imgPath = kGainedTitle});
            drawDiscount();
        });
    }

    void onEnter() override { bloody::slideIn(*this); }

    void redraw() override {
        const BloodyModel& tower = bloody::tower();
        const std::optional<int> state = tower.getStated();
        // Shown again at every redraw, because the claim branch below hides it and the mode may
        // have moved on since.
        _imgUpBg4->setVisible(true);
        Image& icon = *_imgIcon;
        icon.setVisible(true);
        // An unclaimed reward of yesterday outranks the tower's state: even with STATE1 or STATE3
        // the button claims first. A state outside these branches leaves _mode and the picture as
        // they were.
        if (tower.isHaveYestarReward()) {
            _mode = BloodyBattleMode::claim;
            icon.loadTexture("res/csbimages/bloody/shijuezhen_0009.png");
            _imgUpBg4->setVisible(false);
        } else if (state == STATE5) {
            _mode = BloodyBattleMode::cleared;
            icon.loadTexture("res/csbimages/bloody/shijuezhen_0074.png");
        } else if (state == STATE3) {
            _mode = BloodyBattleMode::start;
            icon.loadTexture("res/csbimages/bloody/shijuezhen_0012.png");
        } else if (state == STATE1) {
            _mode = BloodyBattleMode::start;
            icon.loadTexture("res/csbimages/bloody/shijuezhen_0011.png");
        }
        const std::optional<int> top = tower.getTopLvId();
        Widget& best = *_pnlDes;
        // Without a best result today the text is left alone, and the whole panel is hidden
        // further down.
        if (top) {
            text(best, "txtBest")
                .setString(fillText("今日单场最高：$1$2关 $3", BloodyModel::getChapterName(*top),
                                    BloodyModel::getStageIdx(*top), tower.getTopStars()));
        }
        _txtPassDes->setString(fillText("今日已闯关$1场,剩$2场机会", tower.getChalTimes(), tower.getLeftTimes()));
        const std::optional<std::int64_t> mine = tower.getYestarMyRank();
        // No rank of one's own for yesterday means not on the list, which gets its own wording
        // instead of a number.
        _txtMyRank->setString(mine ? fillText("我的昨日排名：$1", *mine) : std::string("我的昨日排名：未上榜"));
        _txtForecastRank->setString(fillText("今日预测排行:第$1名", tower.getLocalRank()));
        // The best result and the forecast stay hidden while a reward waits or in STATE1. In
        // STATE3 with nothing to claim the forecast shows, and the best result too if there is
        // one.
        const bool showsBest = _mode != BloodyBattleMode::claim && state != STATE1;
        best.setVisible(showsBest && top.has_value());
        _txtForecastRank->setVisible(showsBest);
        // The very first visit shows only the way in.
        if (_firstVisit) {
            // This must come after the visibility set above, or the forecast would be turned on
            // again in the same drawing.
            _pnlUp1->setVisible(false);
            _txtMyRank->setVisible(false);
            _txtPassDes->setVisible(false);
            // Only at the first drawing: a later state change brings the forecast back.
            if (!std::exchange(_drawn, true)) _txtForecastRank->setVisible(false);
        }
        (*_txtTouch)
            .setString(_mode == BloodyBattleMode::claim   ? "领取昨日奖励"
                       : _mode == BloodyBattleMode::start ? "开始闯阵"
                                                          : "已通关");
        // A run not yet begun today: the way in glows.
        const bool glowing = _mode == BloodyBattleMode::start && state == STATE1;
        // _glowing is set once and not cleared, so repeated redraws do not pile looping effects on
        // the same image. The exchange runs only when the glow is due, so an earlier redraw in
        // another mode does not use it up.
        if (glowing && !std::exchange(_glowing, true)) {
            Widget& ground = *_imgUpBg4;
            playEffect(kStartGlow, {.parent = &ground,
                                    .loop = true,
                                    .position = Vec2{ground.getContentSize().width * 0.5f,
                                                     ground.getContentSize().height * 0.82f}});
        }
        drawDiscount();
    }

    // The day's discounted goods, once the tower has opened its discount.
    void drawDiscount() {
        const BloodyModel& tower = bloody::tower();
        const std::optional<M_ShiJueZhen::Discount> offer = tower.getDiscount();
        // An offer needs its function open, a goods id and no purchase yet; a missing bought flag
        // counts as not bought. The checks run left to right, so the offer is read only once it is
        // known to exist.
        const bool shown =
            tower.isOpenFunction(DISCOUNTID) && offer && offer->goodsId.has() && !offer->bought.orElse(false);
        widget("cellDiscount").setVisible(shown);
        widget("imgDiscount").setVisible(shown);
        if (!shown) return;
        _discountGoods = {{*offer->goodsId, offer->count.orElse(0)}};
        child<ItemCell>("cellDiscount").show({*offer->goodsId, offer->count.orElse(0)});
        // The percentage is of the full price, and the label counts in tenths: 85 gives 8.5, and a
        // missing percentage gives 10. Dividing by 10.0 keeps the fraction that whole-number
        // division would drop.
        text("txtDiscount").setString(fillText("$1 折", offer->percent.orElse(100) / 10.0));
    }

    void touch() {
        switch (_mode) {
            case BloodyBattleMode::start:
                // The lock lets one start through and turns away further taps while it is held, so
                // a quick double tap does not ask for two runs.
                if (!_startLock.take()) return;
                ctrl<BloodyCtrl>().start();
                // The day's data is asked for right after the start.
                ctrl<BloodyCtrl>().getData();
                break;
            case BloodyBattleMode::claim: viewMgr().showUI(pop_bloody_get_reward); break;
            case BloodyBattleMode::cleared: viewMgr().showTip("已通关"); break;
        }
    }

    ListOf<M_ShiJueZhen::RankRow> _ranks;
    // The goods of the last offer drawn, kept for the window that follows a purchase.
    GoodsAmounts _discountGoods;
    bool _glowing = false;
    BloodyBattleMode _mode = BloodyBattleMode::cleared;
    bool _firstVisit = false;
    bool _drawn = false;
    PressLock _startLock{*this, "btnTouch", 1};
    Found<Image> _imgUpBg4{this, "imgUpBg4"};
    Found<Image> _imgIcon{this, "imgIcon"};
    Found<Widget> _pnlDes{this, "pnlDes"};
    Found<Text> _txtPassDes{this, "txtPassDes"};
    Found<Text> _txtMyRank{this, "txtMyRank"};
    Found<Text> _txtForecastRank{this, "txtForecastRank"};
    Found<Widget> _pnlUp1{this, "pnlUp1"};
    Found<Text> _txtTouch{this, "txtTouch"};
};

VIEW_CLASS(sys_bloody_battle, SysBloodyBattle, {.desc = "十绝阵", .wtype = VC::SYSTEM})

}  // namespace cloudstep
