// The ranking board: sixteen rankings of players and alliances in four groups, with the player's own place.
#include "game/base/disciple/disciple_pictures.h"
#include "game/base/goods/bag_config.h"
#include "game/base/guild_config.h"
#include "game/base/quality.h"
#include "game/base/relations.h"
#include "game/campaign/fuben/fuben_model.h"
#include "game/common/item/head_cell.h"
#include "game/roster/disciple/disciple_model.h"
#include "game/social/rank/rank_ctrl.h"
#include "game/social/ranking/ranking_tabs.h"
#include "game/social/ranking/ranking_windows.h"
#include "game/stores/lineup/lineup_model.h"
#include "game/stores/open/function_open_model.h"
#include "game/stores/open/open_model.h"
#include "game/stores/role/role_config.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"
#include "ui/components/list_of.h"
#include "ui/icon_mgr.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// A ranking that has arrived is drawn with exactly this many lines: a shorter one is filled up
// with vacant places, a longer one is cut.
constexpr int kRankingRows = 50;

// One line of the board, whichever list it comes from.
struct BoardRow {
    int position = 0;  // From 1.
    // Both pointers look into the model's lists and own nothing, so they hold only while those
    // lists stay unchanged. At most one is set, and a line with neither is a vacant place.
    const RankRow* rank = nullptr;
    const M_ShiJueZhen::ContestRow* tower = nullptr;
};

std::optional<std::string> godNameBadge(std::int64_t godNameLv) {
    // A level of 0 or less, a level without a row and a row without an icon all end in no badge,
    // and the caller then hides the image.
    const GodNameRow* row = godNameLv > 0 ? config<GodNameRow>().find(static_cast<int>(godNameLv)) : nullptr;
    if (!row || !row->icon) return std::nullopt;
    return iconMgr::getXianMingIcon(row->icon);
}

class SysRanking : public View<> {
    void initWidget() override {
        _rows.create(*this, {.parent = &widget("pnlList"), .cell = &widget("pnlRow"), .interval = 5},
                     [this](TableViewCell& row, const BoardRow& entry, int) { fillRow(row, entry); });
        // Copied once when the board is set up. The player's own figures on tabs 1, 2 and 5 come
        // from this copy.
        _role = model<RoleModel>().getDetailInfo();
        selectGroup(1);
    }

    void initEventFunc() override {
        for (int group = 1; group <= kRankGroups; ++group) {
            onClick(groupButton(group), [this, group] {
                // Pressing the group on show does nothing. Another group rebuilds the tab strip
                // and starts at its first tab.
                if (group != _group) selectGroup(group);
            });
        }
        // Only the reply that the tab on show asked for is drawn; one of another tab, or of another window, is not.
        RankModel& ranks = model<RankModel>();
        addModelEvent(ranks.EVENT_GET_RANK, [this](RankType arrived) {
            if (ViewBase::isShown() && _asked == RankRequestKind::rank && arrived == rankTab(_tab).type) refresh();
        });
        addModelEvent(ranks.EVENT_ACT_RANK, [this] {
            if (ViewBase::isShown() && _asked == RankRequestKind::contest) refresh();
        });
    }

    void selectGroup(int group) {
        _group = group;
        Widget& strip = widget("pnlTabs");
        strip.removeAllChildren();
        // In this loop group is the button being drawn and _group the chosen one. After the loop,
        // group means the parameter again.
        for (int group = 1; group <= kRankGroups; ++group) {
            Button& button = this->button(groupButton(group));
            button.loadTextureNormal(fmt::format("res/images/ranking/{}{}.png", group, group == _group ? "A" : "B"));
            // The chosen group's button stays visible even if its own gate would hide it.
            button.setVisible(group == _group || isShown(groupButton(group)));
        }
        for (int position = 1; position <= kTabsPerGroup; ++position) {
            Button& tab = static_cast<Button&>(widget("btnTabTmpl").cloneInto(strip));
            // The name carries the position, not the tab number, and markTab finds the clone by
            // it.
            tab.setName(fmt::format("btnItem{}", position));
            tab.setTitleText(std::string(rankTab(tabOf(position)).label));
            tab.setVisible(isShown(tabButton(group, position)));
            pushRedDot(tab);
            onClick(tab, [this, position] { chooseTab(position); });
        }
        chooseTab(1);
    }

    // This hides the base class's isShown inside the view, which is why the event handlers write
    // ViewBase::isShown when they mean the window.
    bool isShown(const std::string& button) const {
        return model<OpenModel>().isVisibleBtn(systemOf(button, sys_ranking));
    }
    // Group 3, position 2 gives 2 * 4 + 2 = 10.
    int tabOf(int position) const { return (_group - 1) * kTabsPerGroup + position; }

    void chooseTab(int position) {
        const int tab = tabOf(position);
        // The tab on show is not requested a second time. A change of group always passes, since
        // position 1 of group 2 is tab 5 and not tab 1.
        if (tab == _tab && _asked != RankRequestKind::none) return;
        // The tab and its kind are set before the request goes out, because the handlers match the
        // reply against them.
        _tab = tab;
        const RankTab& chosen = rankTab(tab);
        _asked = chosen.kind;
        if (chosen.kind == RankRequestKind::rank) ctrl<RankCtrl>().getRankList(chosen.type);
        if (chosen.kind == RankRequestKind::contest) ctrl<RankCtrl>().getContestActRankList();
        for (int each = 1; each <= kTabsPerGroup; ++each) markTab(each, each == position);
        // What the last tab showed is not this one's: the board waits for its own reply.
        if (chosen.kind != RankRequestKind::none) clearBoard();
    }

    void markTab(int position, bool selected) {
        Node* found = widget("pnlTabs").getChildByName(fmt::format("btnItem{}", position));
        auto* tab = dynamic_cast<Button*>(found);
        // A missing child, or one that is not a button, is passed over.
        if (!tab) return;
        // The tab style's own colours read on its grounds.
        tab->setSelected(selected);
        // The chosen tab is larger and lies above its neighbours, so they do not cover its edges.
        // It also stops taking touches until another is chosen.
        tab->setScale(selected ? 1.1F : 1);
        tab->setLocalZOrder(selected ? 1 : 0);
        tab->setTouchEnabled(!selected);
    }

    void clearBoard() {
        _rows.set({});
        // The empty notice stays hidden while a reply is awaited, or waiting would look like a
        // ranking with nobody on it.
        widget("pnlEmpty").setVisible(false);
        text("txtMyRank").setString("");
        text("txtMyValue").setString("");
        showCaptions();
    }

    void showCaptions() {
        const std::string_view caption = rankTab(_tab).caption;
        text("txtValueCaption").setString(fmt::format("{}:", caption));
        text("txtColumnCaption").setString(std::string(caption));
        text("txtInfoTitle").setString(isAllianceTab(_tab) ? "道盟信息" : "上仙信息");
        widget("imgMyStar").setVisible(_tab == 9);
    }

    // Drawing a reply

    void refresh() {
        const RankModel& ranks = model<RankModel>();
        std::vector<BoardRow> rows;
        std::optional<int> myRank;
        // Tells a ranking without entries from one with some. The contest counts as present once
        // its list field is, the others once they have a row or a rank for the player. Without it
        // the board shows the empty notice, an own value of 0 and no lines, not even vacant ones.
        bool hasList = false;
        // Tab 10 is the one contest tab. Its rows come from a separate reply with its own row
        // type, so they fill tower instead of rank.
        if (_tab == 10) {
            const M_ShiJueZhen::ContestRanking& contest = ranks.getActRankList();
            hasList = contest.rankList.has();
            for (size_t index = 0; index < contest.rankList.size(); ++index) {
                rows.push_back({.position = static_cast<int>(index) + 1, .tower = &contest.rankList[index]});
            }
            // A local rank of 0 or below means unranked and leaves myRank empty.
            if (contest.lastChalData.localRank > 0) myRank = static_cast<int>(*contest.lastChalData.localRank);
        } else {
            // No type is given, so the model answers from its latest reply. That is this tab's
            // ranking, because the handler refreshes only when the type that has just arrived is
            // the tab's own.
            const std::vector<RankRow>& list = ranks.getRankList();
            hasList = !list.empty() || ranks.getMyRank().has_value();
            for (size_t index = 0; index < list.size(); ++index) {
                rows.push_back({.position = static_cast<int>(index) + 1, .rank = &list[index]});
            }
            myRank = ranks.getMyRank();
        }
        showCaptions();
        text("txtMyRank").setString(myRank ? std::to_string(*myRank) : std::string("未上榜"));
        text("txtMyValue").setString(hasList ? ownValue() : std::string("0"));
        widget("pnlEmpty").setVisible(!hasList);
        if (!hasList) return _rows.set({});
        // Twelve rows gain 38 vacant ones, and seventy lose the last twenty. The player's rank was
        // read apart from the rows, so it can still lie beyond the last line.
        rows.resize(kRankingRows);
        // The lines that resize added stand at position 0, so the whole board is numbered again.
        for (int index = 0; index < kRankingRows; ++index) rows[static_cast<size_t>(index)].position = index + 1;
        _rows.set(std::move(rows));
    }

    std::string ownValue() const {
        const RankModel& ranks = model<RankModel>();
        // The figure has three sources. Some tabs read the player's own stores, which does not
        // depend on being ranked; tabs 6, 11 and 15 read the value sent with the ranking; the rest
        // use the default branch.
        switch (_tab) {
            case 1:
            // The arena tab shows power as well, matching its caption and the value that fillRow
            // puts in its rows.
            case 5: return numberText(*_role.fightPoint);
            case 2: return numberText(*_role.level);
            case 3: return numberText(bestDisciplePower());
            case 4: {
                // Grid 1 holds the leader. With nobody there the value is 0.
                const LineupGrid* leader = model<LineupModel>().getDiscipleDataFormIndex(GridId(1));
                return numberText(leader ? *leader->fightPoint : 0);
            }
            case 6: return numberText(ranks.getNeedInfo(RankType::PLXY_SCORE));
            case 9: return numberText(model<FubenModel>().getAllStarsNum());
            case 10: {
                const M_ShiJueZhen::SjzRankData& own = ranks.getActRankList().lastChalData;
                // The last two digits of levelNum are the stage within the chapter, so 305 prints
                // as 5. A levelNum of 0 means no stage yet and prints a plain 0.
                return own.levelNum > 0 ? fillText("第$1章$2关", *own.chapter, own.levelNum % 100) : std::string("0");
            }
            case 11: return numberText(ranks.getNeedInfo(RankType::GUARD_CITY_ROLE));
            case 15: return numberText(ranks.getNeedInfo(RankType::GUARD_CITY_GUILD));
            // Tabs 12, 13, 14 and 16 end here. A score function registered for the ranking's type
            // wins, and without one the value comes from the player's place on the list.
            default: {
                const auto& owned = service<RankHooks>().ownScore;
                const auto found = owned.find(rankTab(_tab).type);
                return found != owned.end() ? numberText(found->second()) : ownSortKey();
            }
        }
    }

    // The alliance's figures: the player's row, when it is on the list.
    std::string ownSortKey() const {
        const RankModel& ranks = model<RankModel>();
        const std::optional<int> place = ranks.getMyRank();
        const std::vector<RankRow>& list = ranks.getRankList();
        // Place 3 reads row 2. A place past the end of the list, such as 80 among 50 rows, has no
        // row to read and gives 0.
        if (!place || *place < 1 || *place > std::ssize(list)) return "0";
        return numberText(*list[static_cast<size_t>(*place - 1)].sortKey);
    }

    static std::int64_t bestDisciplePower() {
        std::int64_t best = 0;
        for (const LineupGrid* grid : model<LineupModel>().getDiscipleList()) {
            // Grid 1 is left out because the leader's power has its own tab. The type is named for
            // max because fightPoint is not a plain 64-bit integer; with no other disciple the
            // result is 0.
            if (grid->idx != GridId(1)) best = std::max<std::int64_t>(best, grid->fightPoint);
        }
        return best;
    }

    // A row

    void fillRow(TableViewCell& row, const BoardRow& entry) {
        const int position = entry.position;
        Image& medal = row.image("imgMedal");
        // The first three places show a medal and no number, all later ones a number and no medal.
        medal.setVisible(position <= 3);
        row.text("txtRank").setVisible(position > 3);
        row.text("txtRank").setString(position);
        Panel& ground = row.panel("imgRankBg");
        // Place 1 takes ground 0023 and medal 0026, place 3 takes 0025 and 0028. From place 4 on
        // the ground is 0029.
        ground.setBackGroundImage(position <= 3 ? fmt::format("res/csbimages/common/lunjian-00{}.png", 22 + position)
                                                : std::string("res/csbimages/common/lunjian-0029.png"));
        if (position <= 3) medal.loadTexture(fmt::format("res/csbimages/common/lunjian-00{}.png", 25 + position));
        // Tested only after the place is drawn, so a vacant line still shows its number and ground
        // while its three content columns are hidden.
        const bool vacant = !entry.rank && !entry.tower;
        row.widget("pnlVacant").setVisible(vacant);
        for (const char* part : {"pnlHeadCol", "pnlInfoCol", "pnlValue"}) row.widget(part).setVisible(!vacant);
        if (vacant) return;
        if (entry.tower) return fillTowerRow(row, *entry.tower);
        const RankRow& rank = *entry.rank;
        // Only tower rows show this text. It is hidden here in case the same cell showed one
        // before.
        row.widget("txtStage").setVisible(false);
        // The arena's sort key is not what its column shows: tab 5 prints the player's power.
        row.text("txtValue").setString(_tab == 5 ? *rank.playerData.fightPoint : *rank.sortKey);
        row.widget("imgStar").setVisible(_tab == 9);
        isAllianceTab(_tab) ? fillAllianceRow(row, rank) : fillPlayerRow(row, rank);
        // The id is copied for the handler, which runs after the reference to the row may have
        // ended.
        const RoleId roleId = rank.roleId;
        row.onClick("pnlHeadCol", [roleId] { service<Relations>().showLineup(roleId); });
    }

    void fillPlayer(TableViewCell& row, const PlayerData& player) {
        // Missing picture fields have defaults: icon and frame 0, quality 1. The name's colour
        // below uses the same quality.
        row.get<HeadCell>("imgHead").updateData(
            {.iconId = player.icon.orElse(0), .frameId = player.border.orElse(0), .quality = player.quality.orElse(1)});
        // Puts the head back, in case the cell last showed a disciple or a banner.
        showPicture(row, {}, 0);
        Text& name = row.text("txtName");
        name.setString(*player.nickname);
        name.setTextColor(getColorByQuality(player.quality.orElse(1)));
        const std::optional<std::string> badge = godNameBadge(player.godNameLv);
        row.image("imgXiaMing").setVisible(badge.has_value());
        if (badge) row.image("imgXiaMing").loadTexture(*badge);
        row.text("txtLevel").setVisible(true);
        row.text("txtLevel").setString(fillText("$1级", *player.level));
        if (player.guildName.has() && !player.guildName.empty()) {
            setSecondLine(row, "道盟:", *player.guildName);
        } else {
            setSecondLine(row, "", "未加入道盟");
        }
    }

    // A disciple's or an alliance's picture in place of the player's head; an empty path shows the head.
    static void showPicture(TableViewCell& row, const std::string& path, std::int64_t quality) {
        row.widget("imgHead").setVisible(path.empty());
        row.image("imgDisc").setVisible(!path.empty());
        // The ground behind the picture needs a quality above 0. Alliance banners pass 0 and so
        // have none.
        row.image("imgDiscBg").setVisible(!path.empty() && quality > 0);
        if (path.empty()) return;
        row.image("imgDisc").loadTexture(path);
        if (quality > 0) row.image("imgDiscBg").loadTexture(getHeadBgQuality(quality));
    }

    static void setSecondLine(TableViewCell& row, std::string_view caption, const std::string& value) {
        row.text("txtSecondCaption").setString(std::string(caption));
        row.text("txtSecond").setString(value);
    }

    void fillPlayerRow(TableViewCell& row, const RankRow& rank) {
        const PlayerData& player = rank.playerData;
        // The common player layout comes first, and the tabs below then overwrite parts of it. In
        // the other order their changes would be lost.
        fillPlayer(row, player);
        if (_tab == 3) {
            // On the disciple tab the row is about the disciple, so its owner moves to the second
            // line and the badge and level go. The picture's ground still follows the owner's
            // quality.
            showPicture(row, getIconById(rank.discipleId, MODEL_ICON_TYPE::ICON), player.quality.orElse(1));
            // A disciple id without a goods row gets an empty name instead of a lookup.
            const bool known = config<GoodsRow>().has(rank.discipleId);
            row.text("txtName").setString(known ? DiscipleModel::getDiscipleName(rank.discipleId) : std::string());
            row.image("imgXiaMing").setVisible(false);
            row.text("txtLevel").setVisible(false);
            setSecondLine(row, "所属上仙:", *player.nickname);
        }
        // On these two tabs the player's power takes the place of the alliance line that
        // fillPlayer wrote.
        if (_tab == 6 || _tab == 9) setSecondLine(row, "战力:", numberText(*player.fightPoint));
    }

    void fillAllianceRow(TableViewCell& row, const RankRow& rank) {
        const M_Rank::RankGuild& guild = rank.guildData;
        showPicture(
            row, fmt::format("res/csbimages/guild/banner_{}.png", std::clamp<std::int64_t>(guild.guildIcon, 1, 6)), 0);
        row.text("txtName").setString(*guild.guildName);
        row.text("txtName").setTextColor(Color::hex(0x8A4B12));
        row.image("imgXiaMing").setVisible(false);
        row.text("txtLevel").setVisible(true);
        // The second number is the member limit, worked out from the alliance's level.
        row.text("txtLevel").setString(fillText("成员:$1/$2", *guild.memberCount, getSumMember(guild.level)));
        Text& chief = row.text("txtSecond");
        setSecondLine(row, "盟主:", *guild.chiefName);
        chief.setTextColor(getColorByQuality(guild.chiefQuality.orElse(1)));
    }

    void fillTowerRow(TableViewCell& row, const M_ShiJueZhen::ContestRow& tower) {
        const PlayerData& player = tower.playerData;
        // The common layout writes the alliance on the second line, and the power below replaces
        // it, so this call must come first.
        fillPlayer(row, player);
        const M_ShiJueZhen::SjzRankData& stage = tower.sjzRankData;
        // The value column counts stars here, with the star image beside it, while the stage
        // reached has its own text.
        row.text("txtValue").setString(*stage.stars);
        row.widget("imgStar").setVisible(true);
        setSecondLine(row, "战力:", numberText(*player.fightPoint));
        Text& reached = row.text("txtStage");
        reached.setVisible(true);
        reached.setString(fillText("第$1章第$2关", *stage.chapter, stage.levelNum % 100));
        const RoleId roleId = player.roleId;
        row.onClick("pnlHeadCol", [roleId] { service<Relations>().showLineup(roleId); });
    }

    ListOf<BoardRow> _rows;
    RoleDetail _role;
    int _group = 0;
    // 0 is no tab at all, so the first choice made during setup always differs and sends its
    // request.
    int _tab = 0;
    // The kind of the chosen tab. The handlers compare it with the kind of reply that came in, and
    // a tab of kind none matches neither.
    RankRequestKind _asked = RankRequestKind::none;
};

}  // namespace

VIEW_CLASS(sys_ranking, SysRanking, {.desc = "排行榜", .wtype = VC::SYSTEM})

}  // namespace cloudstep
