/*
 * Keeps what the arena's replies brought and answers the windows' questions about it. Each update
 * stores its data first and fires its event last, so a listener that reads the getters sees the
 * new state. Lookups of reward bands, card groups and targets go to the config tables, and
 * getPrestigeParam also draws on the shop and the mail.
 */
#include "game/challenges/arena/argue_model.h"

#include <algorithm>

#include "game/base/disciple/disciple_config.h"
#include "game/inventory/shop/shop_model.h"
#include "game/social/mail/mail_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/log.h"

namespace cloudstep {
namespace {

constexpr size_t kFixedRewards = 3;
constexpr int kRankMailTarget = 21;
constexpr int kAimsPerShop = 1000;
constexpr std::string_view kRankMailTitle = "斗法奖励";

}  // namespace

bool ArgueResult::won() const {
    return ret == static_cast<int>(BATTLE_RESULT::WIN);
}

// An entry without its rank, its holder or a model that a table knows cannot be drawn or fought; the player's own
// entry stays whatever it lacks.
static bool drawable(const ArgueOpponent& entry) {
    // The player's own entry passes before the other checks, so that getArgueMyPos can still find
    // it.
    if (entry.roleId.has() && entry.roleId == model<RoleModel>().getRoleId()) return true;
    return entry.rank.has() && entry.playerData.has() && (entry.roleId.has() || entry.robotId.has()) &&
           config<ModelRow>().has(static_cast<int>(*entry.modelId));
}

void ArgueModel::updateArgueData(const M_RankedGame::ChallengeList& reply) {
    _list = reply;
    std::erase_if(_list.list.edit(), [](const ArgueOpponent& entry) {
        if (drawable(entry)) return false;
        log4ui.warn("the arena leaves out the place of rank {}, model {}", *entry.rank, *entry.modelId);
        return true;
    });
    // Set before the event, because getArgueMyRank answers nothing until this flag is up.
    _hasList = true;
    UPDATE_ARGUE_MAIN_LIST.fire();
}

std::optional<std::int64_t> ArgueModel::getArgueMyRank() const {
    if (!_hasList || !_list.myRank.has()) return std::nullopt;
    return *_list.myRank;
}

// The place counts from 0 in the filtered list, so it is an index into getArgueList and not a
// rank.
std::optional<size_t> ArgueModel::getArgueMyPos() const {
    const RoleId self = model<RoleModel>().getRoleId();
    const std::vector<ArgueOpponent>& list = getArgueList();
    for (size_t place = 0; place < list.size(); ++place) {
        if (list[place].roleId.has() && list[place].roleId == self) return place;
    }
    return std::nullopt;
}

void ArgueModel::updateArgueResult(ArgueResult result, ArgueTarget target) {
    _result = std::move(result);
    _target = std::move(target);
    _hasResult = true;
    UPDATE_ARGUE_RES.fire();
}

// With five entries in chalRewars this returns the last two; with three or fewer it returns
// nullopt rather than an empty list.
std::optional<GoodsAmounts> ArgueModel::getArgueAwardExtraAct() const {
    if (!_hasResult || _result.chalRewars.size() <= kFixedRewards) return std::nullopt;
    return GoodsAmounts(_result.chalRewars.begin() + kFixedRewards, _result.chalRewars.end());
}

std::pair<int, int> ArgueModel::getAwardsGroup() const {
    const RankDrawRow* row = config<RankDrawRow>().find(model<RoleModel>().getLv());
    if (!row) return {0, 0};
    return {row->dropShow1, row->dropShow2};
}

// Replaces the whole previous sweep. The results carry no new rank, which stays 0, and the event
// is the same one a single challenge fires.
void ArgueModel::updateFastResult(const M_RankedGame::SweepReply& reply, ArgueTarget target) {
    _sweep = {.roleData = std::move(target)};
    for (const M_RankedGame::Sweep& sweep : *reply.list) {
        _sweep.list.push_back({.chalRewars = toAmounts(sweep.chalRewars),
                               .dropRewards = toAmounts(sweep.dropRewards),
                               .ret = *sweep.ret});
    }
    UPDATE_ARGUE_RES.fire();
}

GoodsAmounts ArgueModel::extraRewards(const std::vector<ArgueResult>& results) {
    GoodsAmounts extra;
    for (const ArgueResult& result : results) {
        // Without this skip, begin() + 3 would run past the end of a shorter list.
        if (result.chalRewars.size() <= kFixedRewards) continue;
        extra.insert(extra.end(), result.chalRewars.begin() + kFixedRewards, result.chalRewars.end());
    }
    return mergeGoods(extra);
}

GoodsAmounts ArgueModel::getFastArgueAwardExtraAct() const {
    return extraRewards(_sweep.list);
}

void ArgueModel::updateArgueRankData(const M_RankedGame::RankList& reply) {
    _rankList = reply;
    // The leaders' reply also refreshes the player's rank, but getArgueMyRank shows it only once a
    // ladder has arrived.
    if (reply.myRank.has()) _list.myRank = *reply.myRank;
    UPDATE_ARGUE_RANKLS.fire();
}

// The first matching row in table order wins, and both ends count: a band of 11 to 20 holds 11 and
// 20. A rank outside every band gets the three goods with amount 0, so the caller still has
// something to draw.
GoodsAmounts ArgueModel::getRewardByRankLv(std::int64_t rank) {
    for (const RankRewardRow& row : config<RankRewardRow>()) {
        const std::optional<std::int64_t> to = row.to();
        if (rank >= row.from() && (!to || rank <= *to)) return row.rankReward;
    }
    return {{ResType::LJSW, 0}, {GoodsId(101003), 0}, {ResType::SILBER, 0}};
}

// Builds at most two targets: one from the first entry of the rank-reward shop, and the rank mail,
// which is added whether or not a mail is waiting.
std::vector<PrestigeTarget> ArgueModel::getPrestigeParam() const {
    std::vector<PrestigeTarget> targets;
    const ShopEntries shop = model<ShopModel>().getShopInfosByType(ShopTyped::LUNJIAN_AWARD);
    if (!shop.empty() && shop.front().id.has()) {
        const M_RoleShop::Entry& first = shop.front();
        // An entry that carries no leftCount is never taken as sold out here.
        const bool soldOut = first.canBuy && first.leftCount.has() && first.leftCount == 0;
        // The remainder picks the target's row: a shop id of 21003 would give row 3. Without such
        // a row the shop target is left out.
        const RewardAimRow* aim = config<RewardAimRow>().find(static_cast<int>(*first.id % kAimsPerShop));
        if (!soldOut && aim) {
            targets.push_back({.aim = *aim,
                               .status = *first.canBuy,
                               .shopId = *first.id,
                               .awards = {ShopModel::getGoodsInfo(*first.id, 1, ShopTyped::LUNJIAN_AWARD)}});
        }
    }
    PrestigeTarget mail{.aim = config<RewardAimRow>().at(kRankMailTarget)};
    const std::vector<Mail> mails = model<MailModel>().getRewrdList();
    // Mails are matched by their exact title, so kRankMailTitle must equal the title the mail
    // arrives with.
    mail.status =
        std::any_of(mails.begin(), mails.end(), [](const Mail& each) { return each.title == kRankMailTitle; });
    if (const auto rank = getArgueMyRank()) mail.awards = getRewardByRankLv(*rank);
    // A waiting mail sends the player to the reward window instead. Only this copy of the row
    // changes, not the table.
    if (mail.status) mail.aim.viewName = "pop_reward";
    targets.push_back(std::move(mail));
    // Negating status puts claimable targets first: a claimable one with functionId 5 precedes an
    // unclaimable one with 2. On a tie the shop target stays ahead of the mail.
    std::stable_sort(targets.begin(), targets.end(), [](const PrestigeTarget& a, const PrestigeTarget& b) {
        return std::pair(!a.status, a.aim.functionId) < std::pair(!b.status, b.aim.functionId);
    });
    return targets;
}

}  // namespace cloudstep
