// What a five-times rob brought, row by row, or a chain of searches that goes on by itself until the daofa's set
// is complete or the player stops it.
#include "engine/widgets/list_view.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/goods/goods_info.h"
#include "game/base/guide.h"
#include "game/base/quality.h"
#include "game/base/windows/reward_windows.h"
#include "game/campaign/campaign_widgets.h"
#include "game/challenges/canzhang/canzhang_ctrl.h"
#include "game/challenges/canzhang/canzhang_windows.h"
#include "game/common/item/item_cell.h"
#include "game/inventory/shop/shop_model.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"
#include "ui/audio.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kCanzhangResultSuccessEffect = 5016;
constexpr int kCanzhangResultRowSound = 6050;
constexpr std::string_view kStopped = "res/csbimages/canzhang/duocanzhang_0019.png";
constexpr std::string_view kSearching = "res/csbimages/canzhang/duocanzhang_0020.png";

// Gives the count of the first entry with that id. -1 stands for "not in the list", so that a real
// count of 0 is still written by fillRow.
Amount amountOfCanzhangResult(const std::vector<Goods>& goods, GoodsId id) {
    for (const Goods& each : goods) {
        if (each.goodsId == id) return each.count;
    }
    return -1;
}

// One kind of goods opens the single tip, several open the list, and none opens nothing.
void showGoodsCanzhangResult(const GoodsAmounts& goods) {
    if (goods.size() == 1) {
        viewMgr().showUI(pop_tips_goods, {.goodsId = goods.front().goodsId, .amount = goods.front().amount});
    } else if (!goods.empty()) {
        viewMgr().showUI(pop_tips_goods_list, {.goodsList = goods});
    }
}

// Runs in one of two modes. "qiangduo" already holds its replies in args() and plays them out row
// by row; any other mode is a search, where each reply adds a row and, after a pause, sends the
// next request. The first search request isn't sent from here: the view sends one only after a
// reply or when the player resumes.
class SysCanZhangResult : public View<CanzhangResultArgs> {
    void initWidget() override {
        // Copied because endSearch changes it later, while the arguments stay as they came.
        _mode = args().mode;
        const bool rob = _mode == "qiangduo";
        widget("vwQiangDuo").setVisible(rob);
        widget("vwSouXun").setVisible(!rob);
        widget("pnlSouXun").setVisible(!rob);
        // Hidden until there is something to end: a search shows it on entering, a rob only after
        // its last row.
        widget("btnEnd").setVisible(false);
    }

    void initEventFunc() override {
        CanZhangModel& fragments = model<CanZhangModel>();
        addModelEvent(fragments.EVENT_SEARCHED, [this](const CanzhangSearched& searched) {
            if (searched.seekUsed) addUsedRow();
            searchedOne(searched);
        });
        addModelEvent(fragments.EVENT_SEARCH_ENDED, [this] { endSearch(); });
        addModelEvent(model<ShopModel>().EVENT_UPDATE_MALL, [this] { showSeekItems(); });
        onClick("btnEnd", [this] { pressEnd(); });
        // A tap shortens the wait between searches from 0.5 to 0.1 seconds for as long as the view
        // lives. A wait already running keeps its length.
        onClick("pnlTouch", [this] { _pause = 0.1; });
    }

    void onEnter() override {
        // A level reached by the raid brings its guide only once the rows have been read.
        if (_mode == "qiangduo") {
            guide().delayGuide(true);
            return showRobs();
        }
        _txtTitle->setString("搜寻结果");
        Button& end = *_btnEnd;
        end.setTitleText("停止搜寻");
        end.setVisible(true);
        takeTouches(true);
    }

    void close() override {
        // The window stays open while the guide reports its interval, whichever button asked for
        // the close.
        if (guide().isInGuideInterval()) return;
        View::close();
    }

    void destroy() override {
        // The robbers' list and the main window show what was true before these results, so the
        // one is closed and the other told to redraw.
        viewMgr().closeUI(sys_canzhang_pvp.name);
        viewMgr().updateData(sys_canzhang.name, CanzhangRedraw{});
        model<RoleModel>().isShowUpgardeView();
        guide().checkCoverView(getConfName());
        // Releases the delay set by onEnter or searchedOne. Both modes set it, so leaving this out
        // would hold the guide back after the window has gone.
        guide().delayGuide(false);
    }

    // The layer takes taps while a search runs, which lets pnlTouch speed it up, and lets them
    // through once the search has stopped.
    void takeTouches(bool taken) {
        Widget& touch = *_pnlTouch;
        touch.setVisible(true);
        touch.setSwallowTouches(taken);
        touch.setTouchEnabled(taken);
    }

    void showRobs() {
        const std::vector<M_LackChapter::SearchReply>& list = *args().data->list;
        auto& rows = *_vwQiangDuo;
        rows.removeAllItems();
        for (size_t index = 0; index < list.size(); ++index) {
            // The rows come a tenth of a second apart: the first at 0, the third at 0.2 seconds.
            // The list is read again from args() when the timer fires, as the local reference
            // isn't captured.
            timerAfter(0.1 * static_cast<double>(index), [this, index, &rows] {
                const std::vector<M_LackChapter::SearchReply>& entries = *args().data->list;
                fillRow(rows.pushBackClone(*_pnlRowTmpl), entries[index], static_cast<int>(index) + 1);
                rows.jumpToBottom();
                // The last row to appear ends the show, so the button and the goods never come
                // before it.
                if (index + 1 == entries.size()) robsShown();
            });
        }
        // With no rows no timer would ever call this, and the button would stay hidden.
        if (list.empty()) robsShown();
    }

    void robsShown() {
        const std::vector<M_LackChapter::SearchReply>& list = *args().data->list;
        // One fragment among the robs is enough for the success title and its looping effect.
        const bool taken = std::ranges::any_of(list, [](const auto& entry) { return entry.lackChapter.has(); });
        Button& end = *_btnEnd;
        end.setTitleText(taken ? "抢夺成功" : "抢夺结束");
        end.setVisible(true);
        if (taken) playEffect(kCanzhangResultSuccessEffect, {.parent = &end, .loop = true});
        showGoodsCanzhangResult(model<CanZhangModel>().getFiveRobData());
    }

    // Serves both modes from one template, which holds a "nothing" text and a "found" group for
    // each. Exactly one of the four is left visible, chosen by the mode and by whether the reply
    // has a fragment.
    void fillRow(Widget& row, const M_LackChapter::SearchReply& entry, int ordinal) {
        row.setVisible(true);
        const bool rob = _mode == "qiangduo";
        row.get<Text>("txtCiShu").setString(ordinal);
        row.get<Image>("imgYL").loadTexture(iconMgr::getGoodsSmallIconPath(ResType::SILBER));
        row.get<Image>("imgJY").loadTexture(iconMgr::getGoodsSmallIconPath(ResType::DIZIEXP));
        // An amount that the reply lacks leaves the template's text as it is.
        if (const Amount silver = amountOfCanzhangResult(entry.chalRewars, ResType::SILBER); silver >= 0) {
            row.get<Text>("txtYLNum").setString(silver);
        }
        if (const Amount exp = amountOfCanzhangResult(entry.chalRewars, ResType::EXP); exp >= 0)
            row.get<Text>("txtJYNum").setString(exp);
        const bool found = entry.lackChapter.has();
        row.get("txtQDMeiYou").setVisible(rob && !found);
        // Hiding the parent takes the label and its value away together.
        row.get("txtQDHuoDeK").getParent()->setVisible(rob && found);
        row.get("txtSXMeiYou").setVisible(!rob && !found);
        row.get("txtSXHuoDeK").getParent()->setVisible(!rob && found);
        if (found) {
            Text& value = row.get<Text>(rob ? "txtQDHuoDeV" : "txtSXHuoDeV");
            value.setString(" " + getGoodsName(*entry.lackChapter));
            value.setTextColor(QualityNoOutlineColor(model<BagModel>().getGoodsQuality(*entry.lackChapter)));
        }
        if (!entry.dropRewards->empty()) {
            Widget& drop = row.get("pnlDrop");
            auto& cell = drop.add<ItemCell>();
            // The row has room for one drop, so only the first is shown.
            const Goods& first = entry.dropRewards->front();
            cell.show({first.goodsId, first.count});
            cell.showGoodsName({.fontSize = 22, .size = Size{140, 52}});
            cell.setPosition(drop.getContentSize().at({0.5F, 0.6F}));
        }
        // A rob counts as won when it dropped something, whether or not it brought a fragment. A
        // search shows neither mark.
        row.get("img_win").setVisible(rob && !entry.dropRewards->empty());
        row.get("img_fail").setVisible(rob && entry.dropRewards->empty());
    }

    // One link of the chain: keeps what the next request needs, adds the row and sets the timer
    // that decides whether to go on.
    void searchedOne(const CanzhangSearched& searched) {
        _daofaId = searched.daofaId;
        _isSel = searched.isSel;
        guide().delayGuide(true);
        showSeekItems();
        auto& rows = *_vwSouXun;
        Widget& row = rows.pushBackClone(*_pnlRowTmpl);
        fillRow(row, searched.reply, ++_searches);
        rows.jumpToBottom();
        row.setScale(0.5F);
        row.runAction(act::scaleTo(0.1, 1));
        audio().playSound(kCanzhangResultRowSound);
        // The name lets pressEnd and endSearch cancel the wait, so that no request follows a stop.
        timerAfter(_pause, "next", [this] { searchOnIfWanted(); });
    }

    // Completeness is checked before the wish to go on: a reply that arrives after the player has
    // stopped can still complete the set, and must then be shown as success. Otherwise a stopped
    // search ends here without a request.
    void searchOnIfWanted() {
        const Fullness state = model<CanZhangModel>().isFullDaoFa(_daofaId);
        if (state.full) return completed();
        if (_searching) searchNext(state.missing);
    }

    // With no missing fragment named there is nothing to ask for, and no request is sent.
    void searchNext(GoodsId missing) {
        if (!missing) return;
        ctrl<CanZhangCtrl>().reqSeekLackChapter({.goodsId = missing, .useYuanQiFlag = _isSel}, _daofaId);
    }

    void completed() {
        // The effect and the closing row must come once, however many replies find the set
        // complete.
        if (_complete) return;
        _complete = true;
        _searching = false;
        Button& end = *_btnEnd;
        end.setTitleText("搜寻成功");
        playEffect(kCanzhangResultSuccessEffect, {.parent = &end, .loop = true});
        _imgSouXunZhong->loadTexture(kStopped);
        takeTouches(false);
        _imgSouXun->setGray(true);
        auto& rows = *_vwSouXun;
        Widget& last = rows.pushBackClone(*_pnlEndTmpl);
        last.setVisible(true);
        Text& name = last.get<Text>("txtEndName");
        name.setString(getGoodsName(_daofaId));
        name.setTextColor(QualityNoOutlineColor(model<BagModel>().getGoodsQuality(_daofaId)));
        rows.jumpToBottom();
        guide().checkHasGuide();
    }

    // The one button means different things by state: it closes after robs or an ended search,
    // hands over the goods and closes when the set is complete, and otherwise stops or resumes the
    // search.
    void pressEnd() {
        if (_mode == "qiangduo") return close();
        const Fullness state = model<CanZhangModel>().isFullDaoFa(_daofaId);
        if (state.full) {
            // The goods are read before the replies they are gathered from are cleared.
            showGoodsCanzhangResult(model<CanZhangModel>().getOneKeySearchData());
            model<CanZhangModel>().clearSearchReplies();
            return close();
        }
        Button& end = *_btnEnd;
        if (_searching) {
            _searching = false;
            cancelTimer("next");
            _imgSouXunZhong->loadTexture(kStopped);
            end.setTitleText("继续搜寻");
            return takeTouches(false);
        }
        _searching = true;
        _imgSouXunZhong->loadTexture(kSearching);
        end.setTitleText("停止搜寻");
        takeTouches(true);
        // Resuming asks at once, without the pause that separates searches within the chain.
        searchNext(state.missing);
    }

    void endSearch() {
        _searching = false;
        cancelTimer("next");
        _imgSouXunZhong->loadTexture(kStopped);
        _btnEnd->setTitleText("结束搜寻");
        takeTouches(false);
        // From here the button only has to close the window. Taking the rob mode makes pressEnd do
        // that, where the search mode would start searching again.
        _mode = "qiangduo";
    }

    void showSeekItems() {
        const Amount held = model<BagModel>().getGoodsCountById(CanZhangCtrl::seekGoods());
        _txtDanNum->setString(fillText("$1个", held));
        // A count lower than the one last shown means an item was used, which gets its own row.
        // The first call has nothing to compare with and only records the count; a higher count
        // just updates the label.
        if (_seekShown && held < *_seekShown) addUsedRow();
        _seekShown = held;
    }

    void addUsedRow() {
        auto& rows = *_vwSouXun;
        rows.pushBackClone(*_pnlUsedTmpl).setVisible(true);
        rows.jumpToBottom();
    }

    std::string _mode;
    GoodsId _daofaId;
    // Taken from the latest reply and sent back with the next request as its useYuanQiFlag.
    std::int64_t _isSel = 0;
    int _searches = 0;
    // Seconds between a reply's row and the next request.
    double _pause = 0.5;
    // True from the start, as the search is already under way when the view opens.
    bool _searching = true;
    bool _complete = false;
    std::optional<Amount> _seekShown;
    Found<Text> _txtTitle{this, "txtTitle"};
    Found<Button> _btnEnd{this, "btnEnd"};
    Found<Widget> _pnlTouch{this, "pnlTouch"};
    Found<ListView> _vwQiangDuo{this, "vwQiangDuo"};
    Found<Widget> _pnlRowTmpl{this, "pnlRowTmpl"};
    Found<ListView> _vwSouXun{this, "vwSouXun"};
    Found<Image> _imgSouXunZhong{this, "imgSouXunZhong"};
    Found<Widget> _imgSouXun{this, "imgSouXun"};
    Found<Widget> _pnlEndTmpl{this, "pnlEndTmpl"};
    Found<Text> _txtDanNum{this, "txtDanNum"};
    Found<Widget> _pnlUsedTmpl{this, "pnlUsedTmpl"};
};

}  // namespace

VIEW_CLASS(sys_canzhang_result, SysCanZhangResult, {.desc = "抢夺结果", .wtype = VC::SYSTEM})

}  // namespace cloudstep
