// The city defence's rankings, of alliances and of players, with the player's own place and what it pays, and on the
// other pane the rewards of each range of places.
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/guild_config.h"
#include "game/base/quality.h"
#include "game/base/windows/friend_windows.h"
#include "game/common/item/head_cell.h"
#include "game/common/item/item_cell.h"
#include "game/social/guild/guild_model.h"
#include "game/social/guild_xiqi/guild_xiqi_windows.h"
#include "game/social/rank/rank_ctrl.h"
#include "game/stores/role/role_config.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"
#include "ui/components/html_label.h"
#include "ui/components/list_of.h"
#include "ui/icon_mgr.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// Switches one popup between two panes, the ranking and the rewards by range of places, each for
// alliances or for players. _ranking holds the pane and _tab the side; setMode() and setTab()
// change one of them and call redraw(), which fills the visible pane's list and rewrites the
// header. Both rankings are requested while the popup is built, and a rank event redraws it. The
// row filler and the header read _tab too, so it has to be set before redraw() runs.
constexpr int kXiqiRankMostShown = 3;

// Tab 1 is the alliances' ranking; any other value gives the players'.
RankType typeOf(int tab) {
    return tab == 1 ? RankType::GUARD_CITY_GUILD : RankType::GUARD_CITY_ROLE;
}

// Places 1 to 3 have their medal in place of the number.
void showPlaceXiqiRank(TableViewCell& row, std::int64_t rank, const std::string& words) {
    Text& number = row.text("txtIndex");
    Image& medal = row.image("imgIcon");
    // The medal pictures follow on from 25, so place 1 loads lunjian-0026.png and place 3
    // lunjian-0028.png. Place 4 and below show the words instead.
    const bool medalled = rank >= 1 && rank <= 3;
    number.setVisible(!medalled);
    number.setString(words);
    medal.setVisible(medalled);
    if (medalled) medal.loadTexture(fillText("res/csbimages/common/lunjian-00$1.png", 25 + rank));
}

// A single bound means an open range: {101} reads "101-之后". Two equal bounds collapse to one
// number, so {2, 2} reads "2", while {4, 10} reads "4-10". The range must hold at least one value,
// since front() is read at once.
std::string rangeText(const std::vector<std::int64_t>& range) {
    if (range.size() == 1) return fillText("$1-$2", range.front(), "之后");
    return range.front() == range[1] ? numberText(range.front()) : fillText("$1-$2", range.front(), range[1]);
}

class PopXiQiRank : public View<> {
    void initWidget() override {
        RankCtrl& ranks = ctrl<RankCtrl>();
        // Both are requested up front, so changing the tab only has to redraw from the model.
        ranks.getRankList(RankType::GUARD_CITY_GUILD);
        ranks.getRankList(RankType::GUARD_CITY_ROLE);
        _rows.create(*this, {.parent = &widget("pnlTab2"), .cell = &widget("pnlItem2"), .interval = 3},
                     [this](TableViewCell& row, const RankRow& entry, int index) { fillEntry(row, entry, index); });
        _rewards.create(*this, {.parent = &widget("pnlTab1"), .cell = &widget("pnlItem1"), .interval = 3},
                        [this](TableViewCell& row, const GuardRankReward& range, int) { fillRange(row, range); });
    }

    void initEventFunc() override {
        onClick("btnReward", [this] { setMode(false); });
        onClick("btnRank", [this] { setMode(true); });
        onClick("btnItem1", [this] { setTab(1); });
        onClick("btnItem2", [this] { setTab(2); });
        refreshOn(model<RankModel>().EVENT_GET_RANK);
    }

    // The tab is kept, so going from the players' ranking to the rewards shows the players'
    // rewards.
    void setMode(bool ranking) {
        _ranking = ranking;
        redraw();
    }

    void setTab(int tab) {
        _tab = tab;
        redraw();
    }

    // Panels and buttons come in opposite pairs: each pane shows the button that leads to the
    // other one.
    void redraw() override {
        widget("pnlUp1").setVisible(!_ranking);
        widget("btnRank").setVisible(!_ranking);
        widget("pnlUp2").setVisible(_ranking);
        widget("btnReward").setVisible(_ranking);
        widget("pnlTab1").setVisible(!_ranking);
        widget("pnlTab2").setVisible(_ranking);
        text("lblTile").setString(_ranking ? "道义排名" : "查看奖励");
        const RankModel& ranks = model<RankModel>();
        // Only the visible list is set. The hidden one keeps its old rows, which does no harm to
        // the display because setMode() comes through here and sets it before it is seen.
        if (_ranking) {
            _rows.set(ranks.getRankList(typeOf(_tab)));
        } else {
            _rewards.set(XiQiModel::getRankRewardConf(_tab == 1));
        }
        for (int tab = 1; tab <= 2; ++tab) {
            auto& button = child<Button>(fillText("btnItem$1", tab));
            button.setTitleText(tab == 1 ? "道盟排行" : "个人排行");
            button.setSelected(tab == _tab);
        }
        writeHeader(ranks);
    }

    // Runs in both modes, since it depends on the tab and the model but not on _ranking.
    void writeHeader(const RankModel& ranks) {
        const bool guild = _tab == 1;
        text("txtTopDes2").setString(guild ? "道盟信息" : "掌门信息");
        text("txtGuildDes").setString(guild ? "我的道盟排名:" : "我的排名:");
        text("txtDaoDes").setString(guild ? "我的道盟道义值:" : "我的道义值:");
        const std::optional<int> rank = ranks.getMyRank(typeOf(_tab));
        text("txtRank").setString(rank ? numberText(*rank) : std::string("无"));
        std::optional<GoodsAmounts> rewards;
        // Rewards are looked up only for a known place; without one the optional stays empty and
        // the line below says there is none.
        if (rank) rewards = XiQiModel::getRankReward(*rank, guild);
        if (guild) {
            // The alliance's value is read from the ranking at its own place, so without a place
            // there is nothing to read and the label says "无". The player's value comes separately
            // from getNeedInfo() and is written with or without a place.
            text("txtDao").setString(rank ? numberText(ranks.getSortKey(RankType::GUARD_CITY_GUILD, *rank))
                                          : std::string("无"));
        } else {
            text("txtDao").setString(numberText(ranks.getNeedInfo(RankType::GUARD_CITY_ROLE)));
        }
        std::string line;
        if (rewards && !rewards->empty()) {
            // Each goods becomes a small inline picture followed by its amount. The line stops
            // after three: of five rewards the first three are written.
            for (size_t at = 0; at < rewards->size() && at < kXiqiRankMostShown; ++at) {
                line += fillText("<img scale=0.6 path='$1'/>$2", iconMgr::getGoodsIconPath((*rewards)[at].goodsId),
                                 (*rewards)[at].amount);
            }
        } else {
            line = "暂无奖励";
        }
        child<RichText>("pnlReward").setString(line);
    }

    void fillEntry(TableViewCell& row, const RankRow& entry, int index) {
        // Places follow the order of the list, so index 0 is place 1 and gets the first medal.
        showPlaceXiqiRank(row, index + 1, numberText(index + 1));
        const bool person = _tab == 2;
        // One cell layout serves both tabs, so each fill sets the visibility of both groups;
        // otherwise a row used before for a player could keep its head in an alliance's row.
        for (const char* shown : {"pnlGood", "imgXia", "txtXia"}) row.widget(shown).setVisible(person);
        for (const char* shown : {"txtGuildName", "imageIcon"}) row.widget(shown).setVisible(!person);
        row.text("txtLevelDes").setString(numberText(entry.sortKey.orElse(0)));
        if (person) {
            const PlayerData player = entry.playerData.orElse({});
            auto& head = row.get<HeadCell>("pnlGood");
            head.updateData({.iconId = player.icon.orElse(0),
                             .frameId = player.border.orElse(0),
                             .quality = player.quality.orElse(1)});
            const RoleId who = player.roleId.orElse(RoleId{});
            // Other players' heads open their card. The player's own head does not react to
            // touches. The handler takes its own copy of player, a local that is gone by the time
            // of the tap.
            if (who != model<RoleModel>().getRoleId()) {
                onClick(head, [player] { viewMgr().showUI(pop_friend_msg, PlayerCard::of(player)); });
            } else {
                head.setTouchEnabled(false);
            }
            const GodNameRow* godName = getGodNameConfById(player.godNameLv.orElse(0));
            // No row for the level means no badge, and the picture is loaded only when there is
            // one.
            Image& badge = row.image("imgXia");
            badge.setVisible(godName != nullptr);
            if (godName) badge.loadTexture(iconMgr::getXianMingIcon(godName->icon));
            Text& name = row.text("txtXia");
            name.setString(player.nickname.orElse(""));
            name.setTextColor(getColorByQuality(player.quality.orElse(1)));
            row.text("txtAlianceDes").setString("道盟:");
            // A missing guild name and an empty one are treated alike: both read "无".
            row.text("txtAliance")
                .setString(player.guildName.has() && !player.guildName->empty() ? *player.guildName
                                                                                : std::string("无"));
            row.text("txtMemberDes").setString("战力:");
            row.text("txtMember").setString(numberText(player.fightPoint.orElse(0)));
        } else {
            const M_Rank::RankGuild guildData = entry.guildData.orElse({});
            row.text("txtGuildName").setString(guildData.guildName.orElse(""));
            const std::string icon = GuildModel::getGuildIcon(guildData.guildIcon.orElse(0));
            Image& badge = row.image("imageIcon");
            // An empty icon name hides the badge and skips the load, which would otherwise build a
            // path without a file name.
            badge.setVisible(!icon.empty());
            if (!icon.empty()) badge.loadTexture(fillText("res/csbimages/guild/$1.png", icon));
            row.text("txtAlianceDes").setString("盟主:");
            row.text("txtAliance").setString(guildData.chiefName.orElse(""));
            row.text("txtMemberDes").setString("成员:");
            // The second figure is the member limit for the alliance's level; an absent level is
            // looked up as level 1.
            row.text("txtMember")
                .setString(fillText("$1/$2", guildData.memberCount.orElse(0), getSumMember(guildData.level.orElse(1))));
        }
    }

    void fillRange(TableViewCell& row, const GuardRankReward& range) {
        // The first place of the range decides the medal, so a range from 1 to 1 shows the medal
        // and one from 4 to 10 shows its words.
        showPlaceXiqiRank(row, range.rankRange.front(), rangeText(range.rankRange));
        Widget& cells = row.widget("pnlGood1");
        // A row can be filled more than once, so the cells of the previous fill are removed first.
        cells.removeAllChildren();
        for (const GoodsAmount& item : range.rankReward) {
            // The cast relies on cellReward being an ItemCell in the layout. The clone is made
            // visible explicitly, whatever the state of its template.
            auto& cell = static_cast<ItemCell&>(widget("cellReward").cloneInto(cells));
            cell.setVisible(true);
            cell.show(item);
        }
    }

    bool _ranking = true;
    int _tab = 1;
    ListOf<RankRow> _rows;
    ListOf<GuardRankReward> _rewards;
};

}  // namespace

VIEW_CLASS(pop_xiqi_rank, PopXiQiRank, {.desc = "道义排名", .wtype = VC::POPUP, .open = VC::TOBIG})

}  // namespace cloudstep
