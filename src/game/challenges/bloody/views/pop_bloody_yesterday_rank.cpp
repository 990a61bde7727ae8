// Yesterday's tower ranking of all players with the player's own place and best stage, and on a second page the
// rewards of each range of places.
#include <fmt/format.h>

#include "game/base/quality.h"
#include "game/challenges/bloody/views/bloody_screen.h"
#include "game/common/item/head_cell.h"
#include "game/common/widgets/reward_row.h"
#include "game/stores/role/role_config.h"
#include "game/stores/role/role_ctrl.h"
#include "game/stores/role/role_model.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "ui/components/list_of.h"
#include "ui/icon_mgr.h"
#include "ui/lookup.h"

namespace cloudstep {
namespace {

// In order of place: place 1 takes index 0, and the array's length sets how many places get a
// medal.
constexpr std::array<std::string_view, 3> kBloodyYesterdayRankMedals{"res/csbimages/common/lunjian-0026.png",
                                                                     "res/csbimages/common/lunjian-0027.png",
                                                                     "res/csbimages/common/lunjian-0028.png"};

// A medal for the first three places, else the number.
void showPlaceBloodyYesterdayRank(TableViewCell& row, std::int64_t place, const std::string& label) {
    // Place 0 is a valid argument meaning no medal, which the reward page uses for ranges. Place 3
    // takes the last medal, and place 4 falls back to the label.
    const bool medal = place >= 1 && place <= std::ssize(kBloodyYesterdayRankMedals);
    // Icon and number are both set either way, so the row does not depend on what it showed
    // before.
    row.image("imgIcon").setVisible(medal);
    if (medal) row.image("imgIcon").loadTexture(kBloodyYesterdayRankMedals[static_cast<std::size_t>(place - 1)]);
    row.text("txtIndex").setVisible(!medal);
    row.text("txtIndex").setString(label);
}

// A missing chapter or stage is read as 0.
std::string stageTextBloodyYesterdayRank(const M_ShiJueZhen::SjzRankData& data) {
    return fillText("$1$2关", BloodyModel::getChapterNameChapter(static_cast<int>(data.chapter.orElse(0))),
                    data.levelNum.orElse(0));
}

}  // namespace

// The label of a range of places: "4-10", "1", or "51-之后" for the last range.
std::string rankRangeText(const std::vector<std::int64_t>& range) {
    // The size checks come first because range[1] exists only from two values on. One value is an
    // open end, so {51} gives "51-之后"; {2, 2} shrinks to "2".
    if (range.empty()) return {};
    if (range.size() < 2) return fillText("$1-$2", range[0], "之后");
    if (range[0] == range[1]) return fillText("$1", range[0]);
    return fillText("$1-$2", range[0], range[1]);
}

// Two pages share the window, and each builds its list the first time it has something to show.
// Later switches only change visibility, so a list keeps the rows it was first given.
class PopBloodyYesterdayRank : public View<> {
    void initWidget() override {
        const BloodyModel& tower = bloody::tower();
        const std::optional<std::int64_t> mine = tower.getYestarMyRank();
        text("txtRank").setString(mine ? fillText("$1", *mine) : std::string("未上榜"));
        const M_ShiJueZhen::SjzRankData* own = tower.getYestarSjzData();
        // Star icon and count hide together when the player has no record, and the level then
        // reads 0.
        image("imgYesterStar").setVisible(own != nullptr);
        text("txtYesterStar").setVisible(own != nullptr);
        if (own) {
            text("txtLevel").setString(stageTextBloodyYesterdayRank(*own));
            text("txtYesterStar").setString(own->stars.orElse(0));
        } else {
            text("txtLevel").setString("0");
        }
        showRanking();
    }

    void initEventFunc() override {
        onClick("btnRank", [this] { showRanking(); });
        onClick("btnReward", [this] { showRewards(); });
    }

    void showRanking() {
        widget("pnlUp2").setVisible(true);
        widget("pnlUp1").setVisible(false);
        button("btnReward").setVisible(true);
        button("btnRank").setVisible(false);
        const std::vector<M_ShiJueZhen::RankRow>* ranks = bloody::tower().getYestardayRank();
        const bool empty = !ranks || ranks->empty();
        text("txtEmpty").setVisible(empty);
        // An empty ranking leaves the list unbuilt, so a later switch to this page looks at the
        // data again. The test for an existing view keeps a second list from being created.
        if (empty || _ranks.view()) return;
        _ranks.create(
            *this, {.parent = &widget("pnlTab2"), .cell = &widget("pnlItem2"), .interval = 10},
            [](TableViewCell& row, const M_ShiJueZhen::RankRow& rank, int index) { fillRank(row, rank, index); });
        _ranks.set(*ranks);
    }

    static void fillRank(TableViewCell& row, const M_ShiJueZhen::RankRow& rank, int index) {
        // The index counts from 0 and the place is taken from it, so the order of the ranking data
        // decides who gets the medals.
        showPlaceBloodyYesterdayRank(row, index + 1, fillText("$1", index + 1));
        const PlayerData& player = *rank.playerData;
        // A level of 0, a missing level and a level without a config row all end as null, and the
        // badge is then hidden, as it is for icon 0.
        const GodNameRow* godName = player.godNameLv.orElse(0) > 0 ? getGodNameConfById(*player.godNameLv) : nullptr;
        const bool badge = godName && godName->icon != 0;
        row.image("imgXia").setVisible(badge);
        if (badge) row.image("imgXia").loadTexture(iconMgr::getXianMingIcon(godName->icon));
        cloudstep::child<HeadCell>(row, "itemView")
            .updateData({.iconId = player.icon.orElse(0),
                         .frameId = player.border.orElse(0),
                         .quality = player.quality.orElse(1)});
        row.text("txtXia").setString(*player.nickname);
        // The guild data is tested before its name is read; no guild and an empty name both show
        // "无".
        const bool guild = rank.guildData.has() && !rank.guildData->guildName->empty();
        if (guild) {
            row.text("txtAliance").setString(*rank.guildData->guildName);
        } else {
            row.text("txtAliance").setString("无");
        }
        const M_ShiJueZhen::SjzRankData& data = *rank.sjzRankData;
        row.text("txtLevelDes").setString(stageTextBloodyYesterdayRank(data));
        row.text("txtStar").setString(data.stars.orElse(0));
        // Never below one day: a missing or 0 count reads as 1, while 4 stays 4.
        row.text("txtToRank").setString(fillText("连续进榜$1天", std::max<std::int64_t>(1, data.top50Days.orElse(1))));
    }

    void showRewards() {
        widget("pnlUp1").setVisible(true);
        widget("pnlUp2").setVisible(false);
        button("btnRank").setVisible(true);
        button("btnReward").setVisible(false);
        // The empty notice belongs to the ranking page and would otherwise stay over the rewards.
        text("txtEmpty").setVisible(false);
        if (_rewards.view()) return;
        _rewards.create(*this, {.parent = &widget("pnlTab1"), .cell = &widget("pnlItem1"), .interval = 10},
                        [this](TableViewCell& row, const SjzRankRewardRow* reward, int) { fillReward(row, *reward); });
        std::vector<const SjzRankRewardRow*> rows;
        // Bound by reference, so the stored pointers lead to the config rows and not to a loop
        // copy.
        for (const SjzRankRewardRow& reward : BloodyModel::getRankRewardConf()) rows.push_back(&reward);
        _rewards.set(rows);
    }

    void fillReward(TableViewCell& row, const SjzRankRewardRow& reward) {
        const std::int64_t first = reward.rankRange.empty() ? 0 : reward.rankRange[0];
        // Only a range of one place can earn a medal: {2, 2} passes place 2, while {4, 10} passes
        // 0 and shows its label.
        const bool single = reward.rankRange.size() >= 2 && reward.rankRange[0] == reward.rankRange[1];
        showPlaceBloodyYesterdayRank(row, single ? first : 0, rankRangeText(reward.rankRange));
        cloudstep::child<RewardRow>(row, "pnlGood1").setGoods(reward.rankReward);
        const TitleRow* title = reward.titleId != 0 ? config<TitleRow>().find(reward.titleId) : nullptr;
        Widget& chip = row.widget("imageColour");
        chip.setVisible(title != nullptr);
        // The chip is already hidden here, and everything below needs the title.
        if (!title) return;
        // The title's colour comes from its attributes at level 1; without such a row, or with a
        // quality of 0, it falls back to quality 1.
        const std::optional<int> attrId = RoleModel::getTitleAttrConfId(title->id, 1);
        const TitleAttrRow* attr = attrId ? config<TitleAttrRow>().find(*attrId) : nullptr;
        const int quality = attr && attr->quality > 0 ? attr->quality : 1;
        image(chip, "imgTitle").loadTexture(iconMgr::getTitleIcon(title->icon));
        image(chip, "imgTitleBg").loadTexture(getGoodBgByQuality(quality));
        Text& name = text(chip, "txtName");
        name.setString(title->name);
        name.setTextColor(getColorByQuality(quality));
        text(chip, "txtTime").setString(title->deadline ? countdownText(*title->deadline) : std::string());
        const int titleId = title->id;
        // A title without a deadline sends the server time read when the row was filled, not when
        // it is tapped.
        const std::int64_t time = title->deadline ? *title->deadline : model<RoleModel>().getServerTime();
        // Captures the id and time by value, so the handler needs neither the row's locals nor the
        // title pointer later.
        row.onClick("btnImage", [titleId, time] {
            ctrl<RoleCtrl>().getTargetNum({.titleId = titleId, .level = 1, .time = time, .islook = true});
        });
    }

    // The ranking list is typed on the rows themselves, the reward list on pointers into the
    // config table.
    ListOf<M_ShiJueZhen::RankRow> _ranks;
    ListOf<const SjzRankRewardRow*> _rewards;
};

VIEW_CLASS(pop_bloody_yesterday_rank, PopBloodyYesterdayRank,
           {.desc = "十绝阵昨日排行", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
