// The Penglai realm's score ranking, fifty places with the empty ones held open, and the rewards of each range of
// places.
#include "game/base/goods/goods_icons.h"
#include "game/base/quality.h"
#include "game/challenges/penglai/penglaixianyu_ctrl.h"
#include "game/challenges/penglai/penglaixianyu_windows.h"
#include "game/common/item/head_cell.h"
#include "game/common/widgets/reward_row.h"
#include "game/social/rank/rank_ctrl.h"
#include "game/social/rank/rank_model.h"
#include "game/stores/role/role_config.h"
#include "runtime/text_format.h"
#include "ui/components/list_of.h"
#include "ui/icon_mgr.h"
#include "ui/lookup.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Shows either the fifty ranking places or the rewards for ranges of places, together with the
// player's own rank and reward. Both lists are created once. Opening the view and tapping the
// switch button each ask for the ranking, and the model's event then leads to redraw, which fills
// the list chosen by _showsRewards. The ranking is copied into _ranking before the places are set,
// because fillPlace looks up each row there.
constexpr RankType kRank = RankType::PLXY_SCORE;
constexpr int kPenglaiRankPlaces = 50;
constexpr std::array<std::string_view, 3> kPenglaiRankMedals{"res/csbimages/common/lunjian-0026.png",
                                                             "res/csbimages/common/lunjian-0027.png",
                                                             "res/csbimages/common/lunjian-0028.png"};
constexpr std::array<std::string_view, 3> kPodium{"res/csbimages/common/lunjian-0023.png",
                                                  "res/csbimages/common/lunjian-0024.png",
                                                  "res/csbimages/common/lunjian-0025.png"};
constexpr auto kGround = "res/csbimages/common/lunjian-0029.png";

// Places count from 1, so a lower value must not be passed: place 3 takes the pictures at index 2,
// while place 4 gets its number on the plain ground.
void showMark(Image& medal, Text& number, Image& ground, int place) {
    const bool podium = place <= std::ssize(kPenglaiRankMedals);
    medal.setVisible(podium);
    number.setVisible(!podium);
    ground.loadTexture(podium ? kPodium[static_cast<std::size_t>(place - 1)] : kGround);
    if (podium) medal.loadTexture(kPenglaiRankMedals[static_cast<std::size_t>(place - 1)]);
    number.setString(place);
}

}  // namespace

// "1" for a range of one place, "11~20" for more.
std::string penglaiRangeText(const std::vector<std::int64_t>& range) {
    // A list with one value prints that value, and an empty one gives an empty string, so range[1]
    // is read only when it exists.
    if (range.size() < 2) return range.empty() ? std::string() : fillText("$1", range[0]);
    return range[0] == range[1] ? fillText("$1", range[0]) : fillText("$1~$2", range[0], range[1]);
}

class PopPenglaiRank : public View<> {
    void initWidget() override {
        // This row callback needs the view because fillPlace reads _ranking; the reward rows carry
        // all they need.
        _places.create(*this, {.parent = &widget("pnlRankList"), .cell = &widget("pnlRow"), .interval = 8},
                       [this](TableViewCell& row, const int& place, int) { fillPlace(row, place); });
        _rewards.create(*this, {.parent = &widget("pnlRewardList"), .cell = &widget("pnlAward"), .interval = 8},
                        [](TableViewCell& row, const PhoenixRankRewardRow* reward, int) { fillReward(row, *reward); });
        ctrl<RankCtrl>().getRankList(kRank);
    }

    void initEventFunc() override {
        // The event is shared by all rank types, so answers for other rankings are ignored.
        addModelEvent(model<RankModel>().EVENT_GET_RANK, [this](RankType type) {
            if (type == kRank) redraw();
        });
        onClick("btnSwitch", [this] {
            // Only the flag changes here; the panels and labels follow when redraw runs after the
            // ranking has been reported.
            _showsRewards = !_showsRewards;
            ctrl<RankCtrl>().getRankList(kRank);
        });
    }

    void redraw() override {
        drawOwn();
        widget("pnlRank").setVisible(!_showsRewards);
        widget("pnlReward").setVisible(_showsRewards);
        text("txtBtn").setString(_showsRewards ? "查看排行" : "查看奖励");
        text("lblTile").setString(_showsRewards ? "查看奖励" : "排行榜");
        if (_showsRewards) {
            std::vector<const PhoenixRankRewardRow*> rows;
            // The list receives pointers to the config rows rather than copies, so those rows must
            // outlive it.
            for (const PhoenixRankRewardRow& row : PenglaixianyuModel::getRewardConf()) rows.push_back(&row);
            _rewards.set(rows, true);
            return;
        }
        _ranking = model<RankModel>().getRankList(kRank);
        // An empty ranking clears the list altogether instead of showing fifty open places.
        if (_ranking.empty()) return _places.set({});
        std::vector<int> places(kPenglaiRankPlaces);
        // Index 0 holds place 1 and index 49 holds place 50, whatever the length of the ranking;
        // fillPlace marks those beyond its end as vacant.
        for (int place = 1; place <= kPenglaiRankPlaces; ++place) places[static_cast<std::size_t>(place - 1)] = place;
        _places.set(places, true);
    }

    void drawOwn() {
        const RankModel& ranks = model<RankModel>();
        // No value means the player is unranked: the text says so, the score shows 0 and no reward
        // is looked up.
        const std::optional<int> mine = ranks.getMyRank(kRank);
        text("txtMyRank").setString(mine ? fillText("$1", *mine) : std::string("未上榜"));
        text("txtRankGrade").setString(mine ? ranks.getNeedInfo(kRank) : 0);
        const std::optional<GoodsAmounts> rewards =
            mine ? PenglaixianyuModel::getRewardByRankPosition(*mine) : std::nullopt;
        // The notice covers both an unranked player and a place for which no reward was found.
        text("txtNoReward").setVisible(!rewards);
        // There are three reward slots. With two rewards the third slot is hidden, and a fourth
        // reward would not be drawn.
        for (int k = 1; k <= 3; ++k) {
            const bool shown = rewards && k <= std::ssize(*rewards);
            image(fillText("imgRewardIcon$1", k)).setVisible(shown);
            text(fillText("txtRewardValue$1", k)).setVisible(shown);
            if (!shown) continue;
            const GoodsAmount& goods = (*rewards)[static_cast<std::size_t>(k - 1)];
            image(fillText("imgRewardIcon$1", k)).loadTexture(iconMgr::getGoodsSmallIconPath(goods.goodsId));
            text(fillText("txtRewardValue$1", k)).setString(goods.amount);
        }
    }

    void fillPlace(TableViewCell& row, int place) {
        // The row has two sets of rank marks, and both are filled before it is known whether the
        // place is taken.
        showMark(row.image("imageSequence"), row.text("txtSequence"), row.image("imgBg"), place);
        showMark(row.image("imageSequence2"), row.text("txtSequence2"), row.image("imgBg2"), place);
        // With 12 players ranked, place 12 reads index 11 and place 13 is shown as vacant.
        const bool someone = place <= std::ssize(_ranking);
        row.widget("imageSomebody").setVisible(someone);
        row.widget("imageNobody").setVisible(!someone);
        if (!someone) return;
        const RankRow& rank = _ranking[static_cast<std::size_t>(place - 1)];
        // A ranked row must carry its player data, score, nickname and role id, which are read
        // without a fallback; the other fields have defaults.
        const PlayerData& player = *rank.playerData;
        // An icon missing from the config is replaced by head 9801.
        const bool knownHead = config<HeadIconRow>().has(static_cast<int>(player.icon.orElse(0)));
        cloudstep::child<HeadCell>(row, "head")
            .updateData({.iconId = knownHead ? player.icon.orElse(0) : 9801,
                         .frameId = player.border.orElse(0),
                         .quality = player.quality.orElse(1)});
        row.text("txtScore").setString(*rank.sortKey);
        // A level of 0 or less skips the lookup. The title picture needs both a config row and a
        // nonzero icon.
        const GodNameRow* godName = player.godNameLv.orElse(0) > 0 ? getGodNameConfById(*player.godNameLv) : nullptr;
        row.image("imgXiaMing").setVisible(godName && godName->icon != 0);
        if (godName && godName->icon != 0) row.image("imgXiaMing").loadTexture(iconMgr::getXianMingIcon(godName->icon));
        const bool guild = player.guildName.has() && !player.guildName->empty();
        row.text("txtGuild").setString(guild ? *player.guildName : std::string("未加入道盟"));
        row.text("txtPower").setString(player.fightPoint.orElse(0));
        row.text("txtName").setString(*player.nickname);
        row.text("txtName").setTextColor(getColorByQuality(player.quality.orElse(1)));
        // The role id is copied into the handler, so a tap does not depend on _ranking, which a
        // later redraw replaces.
        row.onClick("pnlHead", [roleId = RoleId(*rank.roleId)] { ctrl<PenglaixianyuCtrl>().showPlayerLineup(roleId); });
    }

    static void fillReward(TableViewCell& row, const PhoenixRankRewardRow& reward) {
        // The row's id serves as its place, so ids must start at 1; ids 1 to 3 show a medal and
        // later ones the text of their range.
        const int place = reward.id;
        const bool podium = place <= std::ssize(kPenglaiRankMedals);
        row.image("imgMedal").setVisible(podium);
        row.text("txtRange").setVisible(!podium);
        if (podium) row.image("imgMedal").loadTexture(kPenglaiRankMedals[static_cast<std::size_t>(place - 1)]);
        row.text("txtRange").setString(penglaiRangeText(reward.rankRange));
        cloudstep::child<RewardRow>(row, "pnlGoods").setGoods(reward.rankReward);
    }

    ListOf<int> _places;
    ListOf<const PhoenixRankRewardRow*> _rewards;
    // Ordered by place from index 0, so place n is found at n - 1.
    std::vector<RankRow> _ranking;
    bool _showsRewards = false;
};

VIEW_CLASS(pop_penglai_rank, PopPenglaiRank, {.desc = "仙域排行", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
