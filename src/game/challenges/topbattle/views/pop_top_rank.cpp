// The top battle's score ranking of fifty places and its rank reward table, over the player's own place, stage and
// reward.
#include "game/base/goods/goods_icons.h"
#include "game/base/quality.h"
#include "game/challenges/topbattle/sanzhenrong_ctrl.h"
#include "game/challenges/topbattle/sanzhenrong_windows.h"
#include "game/challenges/topbattle/views/stage_badge.h"
#include "game/common/item/head_cell.h"
#include "game/common/item/item_cell.h"
#include "game/social/rank/rank_ctrl.h"
#include "game/stores/role/role_config.h"
#include "runtime/text_format.h"
#include "ui/components/list_of.h"
#include "ui/icon_mgr.h"

namespace cloudstep {
namespace {

// Fills one popup that switches between a ranking list and a reward table, along with the player's
// own line. initWidget and the switch button only ask for the rank list; the drawing happens in
// init, when the rank event arrives, and reads the models according to _mode. The ranking is
// padded to kTopRankPlaces rows, so places without an entry still appear. Each list is created the
// first time its mode is drawn and is only given new rows after that.
constexpr int kTopRankPlaces = 50;
constexpr int kTopRankRewardSlots = 3;
constexpr int kTopRankMedals = 3;

enum class TopRankMode { ranking = 1, rewards = 2 };

// The picture number is the place plus 25: place 1 gives lunjian-0026.png and place 3 gives
// lunjian-0028.png. Callers test kTopRankMedals first, because place 4 would already give
// lunjian-0029.png, which is the ground of the unmedalled places.
std::string medalTopRank(int place) {
    return fillText("res/csbimages/common/lunjian-00$1.png", 25 + place);
}

// Places 1 to 3 have grounds of their own, lunjian-0023.png to lunjian-0025.png, and all later
// places share one.
std::string placeGround(int place) {
    return place <= kTopRankMedals ? fillText("res/csbimages/common/lunjian-00$1.png", 22 + place)
                                   : std::string("res/csbimages/common/lunjian-0029.png");
}

// The ranking's places; a place beyond the list shows empty.
struct TopRankPlace {
    int number = 1;
    std::optional<RankRow> entry;
};

// Trims the list from the back only, up to the last positive score, so a row without points that
// stands before a scored one keeps its place. With scores 90, 40, 0, 0 two entries remain: places
// 1 and 2 are filled and 3 to 50 stay empty. The copy is needed because the caller's list is
// const.
std::vector<TopRankPlace> placesOf(const std::vector<RankRow>& list) {
    std::vector<RankRow> scored(list);
    while (!scored.empty() && scored.back().sortKey <= 0) scored.pop_back();
    std::vector<TopRankPlace> places;
    for (int number = 1; number <= kTopRankPlaces; ++number) {
        TopRankPlace place{.number = number};
        if (number <= std::ssize(scored)) place.entry = scored[static_cast<size_t>(number - 1)];
        places.push_back(std::move(place));
    }
    return places;
}

// Sets both visibilities on every call, so a row that showed a medal before turns back to a number
// when it is filled for place 4 or later.
void showPlaceColumn(TableViewCell& row, int number) {
    const bool medalled = number <= kTopRankMedals;
    row.image("imgRankBg").loadTexture(placeGround(number));
    row.image("imgMedal").setVisible(medalled);
    if (medalled) row.image("imgMedal").loadTexture(medalTopRank(number));
    row.text("lblRank").setVisible(!medalled);
    row.text("lblRank").setString(number);
}

}  // namespace

class PopTopRank : public View<> {
    void initWidget() override {
        // Slots count from 0 here and the nodes from 1, so slot 0 holds imgReward1 and txtReward1.
        // drawOwn dereferences these entries, so they are filled before the rank list is
        // requested.
        for (size_t slot = 0; slot < kTopRankRewardSlots; ++slot) {
            _rewardIcons[slot] = image(fillText("imgReward$1", slot + 1));
            _rewardAmounts[slot] = text(fillText("txtReward$1", slot + 1));
        }
        ctrl<RankCtrl>().getRankList(RankType::SZR_SCORE);
    }

    void initEventFunc() override {
        onClick("btnSwitch", [this] {
            // The mode flips at once, but the window keeps its old look until the rank event comes
            // in and init runs.
            _mode = _mode == TopRankMode::ranking ? TopRankMode::rewards : TopRankMode::ranking;
            ctrl<RankCtrl>().getRankList(RankType::SZR_SCORE);
        });
        // The handler does not look at the rank type it is given; each of these events redraws the
        // window from what the models hold.
        addModelEvent(model<RankModel>().EVENT_GET_RANK, [this](RankType) { init(); });
    }

    void init() {
        const bool ranking = _mode == TopRankMode::ranking;
        drawOwn(ranking);
        _lblSwitch->setString(ranking ? "查看奖励" : "查看排行");
        _txtTitle->setString(ranking ? "巅峰排行榜" : "查看奖励");
        _lblOwnLabel->setString(ranking ? "我的段位:" : "我的奖励:");
        _pnlRanking->setVisible(ranking);
        _pnlRewards->setVisible(!ranking);
        ranking ? drawRanking() : drawRewards();
    }

    // Without an own row the place reads "未上榜" and the reward is empty, which hides every reward
    // slot.
    void drawOwn(bool ranking) {
        const std::optional<OwnRankRow> own = model<RankModel>().getSZRMyRank();
        Text& stageText = *_txtOwnStage;
        Image& stageImage = *_imgOwnStage;
        stageText.setVisible(ranking);
        _txtOwnPlace->setString(own ? std::to_string(own->sortPos) : std::string("未上榜"));
        const GoodsAmounts reward = own ? SanzhenrongModel::getRewardByRankPosition(own->sortPos) : GoodsAmounts{};
        // A reward of two goods fills slots 1 and 2 and hides slot 3; goods past the third are not
        // drawn. The skip for hidden slots comes before the reward is indexed, so a short reward
        // is not read past its end.
        for (int slot = 1; slot <= kTopRankRewardSlots; ++slot) {
            const bool shown = slot <= std::ssize(reward);
            Image& icon = *_rewardIcons[static_cast<size_t>(slot - 1)];
            Text& amount = *_rewardAmounts[static_cast<size_t>(slot - 1)];
            icon.setVisible(shown);
            amount.setVisible(shown);
            if (!shown) continue;
            const GoodsAmount& goods = reward[static_cast<size_t>(slot - 1)];
            icon.loadTexture(iconMgr::getGoodsSmallIconPath(goods.goodsId));
            amount.setString(goods.amount);
        }
        _rewardIcons[0]->setVisible(!reward.empty() && !ranking);
        _rewardAmounts[0]->setVisible(!reward.empty() && !ranking);
        const ThreeLineupLevelRow* stage = model<SanzhenrongModel>().getSZRStageData();
        const std::string title = stage ? SanzhenrongModel::getStageImgTitleByQuality(stage->quality) : "";
        // A ranked player gets the stage picture and an unranked one the text "无", which the call
        // further up keeps hidden in rewards mode. A ranked player whose stage gives no title sees
        // neither.
        if (own) {
            stageText.setVisible(false);
            if (!title.empty()) stageImage.loadTexture(title);
        } else {
            stageText.setString("无");
        }
        stageImage.setVisible(own && ranking && !title.empty());
    }

    void drawRanking() {
        // The list has no view until the first ranking is drawn. Creating it just once matters
        // because init runs again on every rank event.
        if (!_places.view()) {
            _places.create(*this, {.parent = &*_pnlRanking, .cell = &*_pnlPlace, .interval = 6},
                           [this](TableViewCell& row, const TopRankPlace& place, int) { fillPlace(row, place); });
        }
        _places.set(placesOf(model<RankModel>().getRankList()));
    }

    void fillPlace(TableViewCell& row, const TopRankPlace& place) {
        showPlaceColumn(row, place.number);
        // An empty place hides the whole player panel and stops below, so whatever an earlier fill
        // left in the panel is not seen.
        row.widget("pnlPlayer").setVisible(place.entry.has_value());
        if (!place.entry) return;
        const RankRow& entry = *place.entry;
        const PlayerData& player = *entry.playerData;
        auto& head = row.get<HeadCell>("head");
        head.updateData(
            {.iconId = player.icon.orElse(0), .frameId = player.border.orElse(0), .quality = *player.quality});
        // The id is copied out so that the click handler does not hold a reference to the entry,
        // which may be replaced when the list is set again.
        const RoleId roleId = *entry.roleId;
        head.setTouchEnabled(true);
        head.setClickFunc(guard([roleId] { ctrl<SanzhenrongCtrl>().showPlayerLineup(roleId); }));
        // The sort key is the score itself: it selects the stage here and is printed in txtScore
        // further down.
        drawStageBadge(*this, row.widget("vmStage"), SanzhenrongModel::getStageDateByScore(entry.sortKey));
        // The pointer is null when the player has no such level, and a lookup that gives null is
        // treated the same way: the image is hidden.
        const GodNameRow* godName = player.godNameLv.has() ? getGodNameConfById(*player.godNameLv) : nullptr;
        row.image("imgGodName").setVisible(godName != nullptr);
        if (godName) row.image("imgGodName").loadTexture(iconMgr::getXianMingIcon(godName->icon));
        row.text("txtGuild").setString(player.guildName.has() ? *player.guildName : std::string("未加入道盟"));
        row.text("txtScore").setString(entry.sortKey);
        Text& name = row.text("txtName");
        name.setString(*player.nickname);
        name.setTextColor(QualityNoOutlineColor(*player.quality));
    }

    void drawRewards() {
        if (!_rewards.view()) {
            _rewards.create(
                *this, {.parent = &*_pnlRewards, .cell = &*_pnlAward, .interval = 6},
                [](TableViewCell& row, const ThreeLineupRankRow& band, int index) { fillBand(row, band, index + 1); });
        }
        const Table<ThreeLineupRankRow>& table = SanzhenrongModel::getRewardConf();
        // The rows keep the table's own order, and fillBand gives out medals by that order.
        _rewards.set(std::vector<ThreeLineupRankRow>(table.begin(), table.end()));
    }

    // Medals follow the row's position in the list, not the places in rankRange: the first three
    // rows get pictures and the others show their range as text.
    static void fillBand(TableViewCell& row, const ThreeLineupRankRow& band, int number) {
        const bool medalled = number <= kTopRankMedals;
        row.image("imgMedal").setVisible(medalled);
        if (medalled) row.image("imgMedal").loadTexture(medalTopRank(number));
        Text& range = row.text("lblRange");
        range.setVisible(!medalled);
        // A range of 4 and 10 reads "4~10". A single value serves as both ends and prints alone,
        // and an empty range prints 0.
        const std::int64_t first = band.rankRange.empty() ? 0 : band.rankRange.front();
        const std::int64_t last = band.rankRange.size() < 2 ? first : band.rankRange[1];
        range.setString(first == last ? std::to_string(first) : fillText("$1~$2", first, last));
        Widget& goods = row.widget("pnlGoods");
        // Cells are added on each fill, so without this a refilled row would pile new goods on the
        // old ones.
        goods.removeAllChildren();
        for (const GoodsAmount& reward : band.rankReward) {
            auto& cell = goods.add<ItemCell>();
            cell.setContentSize({88, 88});
            cell.show(reward);
            cell.showGoodsName({.fontSize = 20});
        }
    }

    ListOf<TopRankPlace> _places;
    ListOf<ThreeLineupRankRow> _rewards;
    TopRankMode _mode = TopRankMode::ranking;
    std::array<Weak<Image>, kTopRankRewardSlots> _rewardIcons;
    std::array<Weak<Text>, kTopRankRewardSlots> _rewardAmounts;
    Found<Text> _lblSwitch{this, "lblSwitch"};
    Found<Text> _txtTitle{this, "txtTitle"};
    Found<Text> _lblOwnLabel{this, "lblOwnLabel"};
    Found<Widget> _pnlRanking{this, "pnlRanking"};
    Found<Widget> _pnlRewards{this, "pnlRewards"};
    Found<Text> _txtOwnStage{this, "txtOwnStage"};
    Found<Image> _imgOwnStage{this, "imgOwnStage"};
    Found<Text> _txtOwnPlace{this, "txtOwnPlace"};
    Found<Widget> _pnlPlace{this, "pnlPlace"};
    Found<Widget> _pnlAward{this, "pnlAward"};
};

VIEW_CLASS(pop_top_rank, PopTopRank, {.desc = "巅峰排行", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
