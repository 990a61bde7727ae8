// The friend screen: friends, applications, lingqi to receive and the blacklist on four tabs, with the two tracks of
// lingqi boxes.
#include "engine/widgets/loading_bar.h"
#include "game/common/bars/tab_bar.h"
#include "game/common/item/head_cell.h"
#include "game/social/friend/friend_ctrl.h"
#include "game/social/friend/friend_windows.h"
#include "game/social/friend/views/friend_rows.h"
#include "game/stores/number/number_model.h"
#include "game/stores/open/function_open_model.h"
#include "game/stores/open/open_ctrl.h"
#include "game/stores/open/open_model.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "ui/badges.h"
#include "ui/components/effect.h"
#include "ui/components/list_of.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// Runs the friend screen as four tabs over lists held in FriendModel. Opening it sends five
// requests; model events then refresh the tab on show, while a change to another tab's list waits
// until that tab is chosen. chooseTab copies a list from the model into its page and asks for the
// stage data again. The event for that data leads to redraw, which draws the reward boxes of the
// current tab's track. The rows drawn last stay in _rows, and tapping a box opens the reward popup
// from them.
constexpr int kBoxes = 4;
constexpr int kFriendClaimableEffect = 5163;
// Caps two things: the rows on the friends tab and the count written beside the boxes.
constexpr std::int64_t kFriendMostShown = 50;

// The fields are views of string literals, which live as long as the program. A view of a string
// built at run time would dangle.
struct Track {
    std::string_view title;
    std::string_view popupTitle;
    std::string_view lockedText;
};

const Track& trackOf(LingqiTrack type) {
    static const Track send{"添加好友", "添加好友奖励", "添加好友数量达到$1个可领取奖励"};
    static const Track recv{"领取灵气", "领取灵气奖励", "领取灵气数量达到$1次可领取奖励"};
    return type == LingqiTrack::SEND ? send : recv;
}

std::string boxImageFriend(int box, StageState state) {
    // Box 1 has the images 10 to 12, box 4 the images 1 to 3, in the order locked, claimed, claimable.
    const int first = 1 + 3 * (kBoxes - box);
    // Box 2 starts at 1 + 3 * 2 = 7, so its claimed image is 7 + 1 and the name is padded to
    // baoxiang_0008.png.
    const int offset = state == StageState::LOCKED ? 0 : state == StageState::CLAIMED ? 1 : 2;
    return fmt::format("res/csbimages/common/treasure/baoxiang_{:04}.png", first + offset);
}

class SysFriend : public View<> {
    // Ties a tab to its list kind, its panel and the row template that its entries are cloned
    // from. The entries stay without a view until fillList creates them.
    struct Page {
        FriendList list;
        std::string_view panel;
        std::string_view rowTemplate;
        ListOf<Friend> entries = {};
    };

    void initWidget() override {
        FriendCtrl& friends = ctrl<FriendCtrl>();
        friends.reqSelfStageData();
        friends.getApplicationList();
        friends.reqReceiveList();
        friends.getFriendList();
        friends.getEnemyList();
        for (int box = 1; box <= kBoxes; ++box) {
            Button& chest = boxAt(box);
            // drawBoxes finds the dot again by this name, so it has to be made before the first
            // drawing.
            createRedDian(chest, Vec2{0.9F, 0.85F}).setName("redNode");
            const float width = widget("pnlTrack").getContentSize().width;
            // Spreads the boxes evenly with the last at the right end: a track 400 wide puts them
            // at 100, 200, 300 and 400. drawBoxes reads these positions back to work out the bar.
            chest.setPositionX(width * static_cast<float>(box) / kBoxes);
        }
        widget("btnYiJianLingQu").setVisible(model<OpenModel>().isVisibleBtn(systemOf("btnLingQu", sys_friend)));
        writeReceiptsLeft();
        setGiveAll();
        auto& tabs = child<TabBar>("nodeTop");
        for (int tab = 1; tab <= 4; ++tab) pushRedDot(tabs.tab(tab));
        tabs.setTabs({"好  友", "好友申请", "领取灵气", "黑名单"}, guard([this](int tab) { chooseTab(tab); }));
    }

    void initEventFunc() override {
        onClick("btnTianJiaHaoYou", [] { viewMgr().showUI(pop_friend_find); });
        onClick("btnXiTongTuiJian", [] { viewMgr().showUI(pop_friend_referrals); });
        onClick("btnGoto", [] { viewMgr().showUI(pop_friend_referrals); });
        onClick("btnYiJianZengSong", [] { giveAll(); });
        onClick("btnYiJianLingQu", [] {
            // An empty list gives a tip instead of a request.
            if (model<FriendModel>().getLingQiLst().empty()) return viewMgr().showTip("没有灵气可领取了");
            ctrl<FriendCtrl>().recvAllLingQi();
        });
        for (int box = 1; box <= kBoxes; ++box) onClick(boxAt(box), [this, box] { openBox(box); });

        FriendModel& friends = model<FriendModel>();
        // The numbers passed to listChanged are tab numbers and must match the order of _pages.
        addModelEvent(friends.EVENT_FRIEND_LST, [this] { listChanged(1); });
        addModelEvent(friends.EVENT_APPLY_LST, [this] { listChanged(2); });
        addModelEvent(friends.EVENT_LING_QI, [this] {
            writeReceiptsLeft();
            listChanged(3);
        });
        addModelEvent(friends.EVENT_BLACK_LST, [this] { listChanged(4); });
        refreshOn(friends.EVENT_STAGE_DATA);
        // A newly opened system can change whether the give-all button shows, and choosing the
        // current tab again redraws its rows.
        addModelEvent(model<OpenModel>().EVENT_SYSTEM_OPEN, [this] {
            setGiveAll();
            chooseTab(_tab);
        });
    }

    // Checks that the function is open before it looks at the friend list, so the tip about having
    // no friends can't appear while the function is closed.
    static void giveAll() {
        if (!ctrl<OpenCtrl>().isFuncOpen(systemOf("btnZengSong", sys_friend))) return;
        if (model<FriendModel>().getFriendLst().empty()) return viewMgr().showTip("暂无好友可以赠送");
        ctrl<FriendCtrl>().sendAllLingQi();
    }

    // Tabs count from 1 and the array from 0. A tab outside 1 to 4 makes at() throw.
    Page& pageOf(int tab) { return _pages.at(static_cast<size_t>(tab - 1)); }
    Button& boxAt(int box) { return button("btn_box" + std::to_string(box)); }

    void listChanged(int tab) {
        if (tab == _tab) chooseTab(tab);
    }

    void writeReceiptsLeft() {
        text("txtLingQuV").setString(fillText("$1次", model<NumberModel>().getCurCountByType(kLingqiReceipts)));
    }

    void setGiveAll() {
        const bool shown = model<OpenModel>().isVisibleBtn(systemOf("btnZengSong", sys_friend));
        widget("btnYiJianZengSong").setVisible(shown);
    }

    // Switches to a tab, and also serves as the refresh of the one on show. It doesn't draw the
    // boxes itself: the request for the stage data brings the event that does.
    void chooseTab(int tab) {
        ctrl<FriendCtrl>().reqSelfStageData();
        // Has to be current before the boxes are redrawn, since drawBoxes picks the track from it.
        _tab = tab;
        FriendModel& friends = model<FriendModel>();
        // The model's own list is sorted before it is copied, so the cut to 50 below keeps the
        // first 50 in sorted order.
        if (tab == 1) friends.sortFriendLst();
        // Indexed by tab - 1, so the order must be that of _pages; otherwise a panel would get the
        // rows of another list.
        const std::vector<Friend>* lists[]{&friends.getFriendLst(), &friends.getApplyLst(), &friends.getLingQiLst(),
                                           &friends.getBlackLst()};
        Page& page = pageOf(tab);
        // This is a copy, so cutting it leaves the model whole. With 63 friends the tab lists 50
        // rows, while the ratio text still counts 63.
        std::vector<Friend> entries = *lists[tab - 1];
        if (tab == 1 && std::ssize(entries) > kFriendMostShown) entries.resize(kFriendMostShown);

        widget("pnlRatio").setVisible(tab == 1);
        text("txtUseRatioDes")
            .setString(fillText("$1/$2", friends.getFriendLst().size(), FriendModel::getMaxFriendAmount()));
        fillList(page, std::move(entries));

        for (int each = 1; each <= 4; ++each) widget(pageOf(each).panel).setVisible(each == tab);
        widget("pnlNoFriend").setVisible(tab == 1 && friends.getFriendLst().empty());
        // Two panels hold a child named pnlNo, so it is looked up inside the panel and not in the
        // whole view.
        widget(widget("pnlApply"), "pnlNo").setVisible(tab == 2 && page.entries.empty());
        widget(widget("pnlGet"), "pnlNo").setVisible(tab == 3 && page.entries.empty());
        widget("pnlDown").setVisible(tab != 2);
        widget("pnlDowm1").setVisible(tab == 1);
        widget("pnlDowm3").setVisible(tab == 3);
    }

    // Each list is made the first time its tab shows, and keeps its scroll position after.
    void fillList(Page& page, std::vector<Friend> entries) {
        if (!page.entries.view()) {
            page.entries.create(*this,
                                {.parent = &widget(page.panel), .cell = &widget(page.rowTemplate), .interval = 6},
                                [this, list = page.list](TableViewCell& row, const Friend& entry, int index) {
                                    fillRow(row, list, entry, index);
                                });
        }
        page.entries.set(std::move(entries), true);
    }

    // Fills what the lists share and then adds the buttons of the given list. The handlers run
    // long after this call has ended, so they capture copies of the id and index, not the entry.
    void fillRow(TableViewCell& row, FriendList list, Friend entry, int index) {
        fillPlayerRow(row, entry);
        const RoleId roleId = entry.roleId;
        switch (list) {
            case FriendList::friends: return fillFriend(row, entry);
            case FriendList::apply:
                // Agreeing doesn't drop the row here; it stays until the list is filled again.
                // Refusing takes it out at once.
                row.onClick("btnTongYi", [roleId] { ctrl<FriendCtrl>().agreeApplicationFriend(roleId); });
                row.onClick("btnJuJue", [this, roleId, index] {
                    dropRow(2, index);
                    ctrl<FriendCtrl>().refusedFriend(roleId);
                });
                return;
            case FriendList::lingqi:
                row.onClick("btnLingQu", [roleId] { ctrl<FriendCtrl>().recvLingQi(roleId); });
                return;
            case FriendList::black:
                row.onClick("btnJiechu", [this, roleId, index] {
                    dropRow(4, index);
                    ctrl<FriendCtrl>().delEnemy(roleId);
                });
                return;
        }
    }

    // The row leaves at once, before the reply; the model's list comes back with the next redraw if it failed.
    void dropRow(int tab, int index) {
        Page& page = pageOf(tab);
        // The index dates from when the row was filled, and the list may have become shorter
        // since. One past the end is ignored, as erasing there would be undefined behaviour.
        if (index >= std::ssize(page.entries)) return;
        std::vector<Friend> entries = page.entries.items();
        entries.erase(entries.begin() + index);
        page.entries.set(std::move(entries), true);
    }

    void fillFriend(TableViewCell& row, const Friend& entry) {
        // An entry that does not say is taken to be one that may still be given lingqi.
        const bool canSend = entry.canSend.orElse(true);
        Button& give = row.button("btnZengSong");
        give.setEnabled(canSend);
        give.loadTextureNormal(canSend ? "res/csbimages/friend/haoyou_0001.png"
                                       : "res/csbimages/friend/haoyou_0002.png");
        const RoleId roleId = entry.roleId;
        row.onClick("btnZengSong", [roleId] { ctrl<FriendCtrl>().sendLingQi(roleId); });
        Text& status = row.text("txtZhuangTai");
        status.setString(onlineText(entry, serverTime().getTime()));
        status.setTextColor(Color::hex(entry.onlineStatus == 1 ? 0x037618 : 0x454545));
        // Captures the whole entry by value, so the card can still be opened after the list has
        // been replaced.
        row.onClick("imgIcon", [entry] { viewMgr().showUI(pop_friend_msg, PlayerCard::of(entry)); });
    }

    // The boxes of the track on show, from the stage data.
    void redraw() override { drawBoxes(); }

    // Tab 1 shows the track for sending and tab 3 the one for receiving. The other tabs hide the
    // bar and return early, which leaves _rows as it was.
    void drawBoxes() {
        const bool shown = _tab == 1 || _tab == 3;
        widget("imgBarBg").setVisible(shown);
        if (!shown) return;
        const LingqiTrack type = _tab == 1 ? LingqiTrack::SEND : LingqiTrack::RECV;
        const FriendModel& friends = model<FriendModel>();
        const std::vector<StageRewardRow> rows =
            type == LingqiTrack::SEND ? friends.getSendStageInfo() : friends.getRecvStageInfo();
        // Until the stage data has arrived, an empty message supplies the counts.
        const M_Relation::StageData stage = friends.getSelfStageData().value_or(M_Relation::StageData{});
        const std::int64_t count = type == LingqiTrack::SEND ? *stage.sendCount : *stage.recvCount;
        std::vector<double> places;
        std::vector<std::int64_t> conds;
        // Kept so that a tap opens what is drawn. After a tab switch the old track stays on show
        // until the next redraw, and _rows still matches it.
        _rows = rows;
        // Stops at the shorter of the two, so with fewer rows than boxes the remaining boxes are
        // left unchanged.
        for (int box = 1; box <= kBoxes && box <= std::ssize(rows); ++box) {
            const StageRewardRow& row = rows[static_cast<size_t>(box - 1)];
            Button& chest = boxAt(box);
            chest.loadTextureNormal(boxImageFriend(box, row.state));
            text(chest, "txtInterNum").setString(row.cond);
            const bool claimable = row.state == StageState::CLAIMABLE;
            // The effect is looked up by name because redraws repeat: it is added just when
            // missing, or copies would pile up, and removed once the box can't be claimed.
            Node* glitter = chest.getChildByName("rewardEff");
            if (claimable && !glitter) {
                Effect& effect = chest.add<Effect>(kFriendClaimableEffect);
                effect.setName("rewardEff");
                effect.setPosition(chest.getContentSize().at({0.5F, 0.6F}));
                effect.play("effect", true);
            } else if (!claimable && glitter) {
                chest.removeChildByName("rewardEff");
            }
            widget(chest, "redNode").setVisible(claimable);
            places.push_back(chest.getPositionX());
            conds.push_back(row.cond);
        }
        const Track& track = trackOf(type);
        text("txtTitle").setString(std::string(track.title));
        // The text stops at 50 while the bar below uses the full count: 63 is written as 50 but
        // fills the bar as 63.
        text("lbl_inter").setString(std::min<std::int64_t>(count, kFriendMostShown));
        const float width = widget("pnlTrack").getContentSize().width;
        child<LoadingBar>("loadingbar").setPercent(static_cast<float>(100 * stageBarFill(places, conds, count, width)));
    }

    void openBox(int box) {
        // Before the first drawing _rows is empty, so a tap does nothing; the same goes for a box
        // without a row.
        if (box > std::ssize(_rows)) return;
        // This is a copy, and the callback takes its own as well, because a redraw can replace
        // _rows while the popup is open.
        const StageRewardRow row = _rows[static_cast<size_t>(box - 1)];
        // The titles follow the type of the row and not _tab, so they fit the box that was tapped
        // even just after a tab switch.
        const Track& track = trackOf(row.type);
        viewMgr().showUI(pop_friend_task_reward,
                         {.popBoxTitle = std::string(track.popupTitle),
                          .rewardCfg = row.rewards,
                          .state = row.state,
                          .type = row.type,
                          .nextTargetNum = row.cond,
                          .rewardBoxId = box,
                          .rewardId = row.id,
                          .cbk = [row] { ctrl<FriendCtrl>().reqStageReward(row.type, row.id, row.rewards); }});
    }

    // The order is that of the tabs, and the numbers passed to listChanged and dropRow rely on it.
    std::array<Page, 4> _pages{
        Page{FriendList::friends, "pnlFriend", "pnlTiao1"}, Page{FriendList::apply, "pnlApply", "pnlTiao2"},
        Page{FriendList::lingqi, "pnlGet", "pnlTiao3"}, Page{FriendList::black, "pnlBlackBook", "pnlTiao4"}};
    int _tab = 1;
    std::vector<StageRewardRow> _rows;
};

}  // namespace

VIEW_CLASS(sys_friend, SysFriend, {.desc = "好友", .wtype = VC::SYSTEM})

}  // namespace cloudstep
