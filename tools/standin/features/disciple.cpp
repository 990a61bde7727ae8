// Raising disciples: levels, training, breakthroughs, soul refining, realms and pills.
#include "pb/disciple.h"

#include <algorithm>

#include "game/base/windows/disciple_windows.h"
#include "game/roster/disciple/disciple_growth.h"
#include "game/roster/disciple/disciple_model.h"
#include "game/roster/disciple/pill_model.h"
#include "pb/errors/disciple.h"
#include "pb/errors/yjzs.h"
#include "platform/random.h"
#include "standin/feature.h"
#include "standin/features/aide.h"
#include "standin/features/bag.h"
#include "standin/features/growth.h"
#include "standin/features/juxian.h"
#include "standin/features/lineup.h"
#include "standin/features/role.h"
#include "standin/features/task.h"

namespace cloudstep::standin {
namespace {

// Potential points per level gained: three levels from one feeding add 15.
constexpr int kPotentialPerLevel = 5;
// Largest number of trainings one request may ask for; costOfTraining enforces it for single and
// fast training alike.
constexpr int kMostTrainings = 50;

Item& discipleOf(Player& player, ItemId itemId) {
    return itemOf(player, itemId, &Item::discipleData, SystemError::argument);
}

// Takes the patch over, pushes it, and works the attributes out anew.
void applyGrowth(Player& player, Item& disciple, DiscipleData patch) {
    // Clearing isNew here means a disciple raised in any way through this method no longer serves
    // as a breakthrough copy in spareCopies.
    patch.isNew = false;
    disciple.discipleData.merge(patch);
    // Filled in after the merge, because the id is there to tell the client which disciple the
    // patch belongs to.
    patch.itemId = disciple.itemId;
    player.push(M_Disciple::onSynData, {.list = std::vector{patch}});
    discipleChanged(player, disciple);
}

void levelUpDisciple(Player& player, const M_Disciple::LevelUpRequest& feeding) {
    Item& disciple = discipleOf(player, feeding.itemId);
    const DiscipleData& data = disciple.discipleData;
    // A single goods entry takes precedence; goodsList is read only when that field is absent.
    const GoodsAmounts fed = feeding.goods.has() ? toAmounts({*feeding.goods}) : toAmounts(feeding.goodsList);
    require(!data.isLeading && !fed.empty(), SystemError::argument);
    const std::vector<GoodsId> family = DiscipleModel::getDiscipleExpGoods();
    Amount exp = data.exp;
    for (const auto& [goodsId, amount] : fed) {
        // Without the amount test, a negative entry would lower the exp. Only goods of the
        // disciple exp family are accepted.
        require(amount > 0 && std::count(family.begin(), family.end(), goodsId) > 0, SystemError::argument);
        exp += config<GoodsRow>().at(goodsId).param1 * amount;
    }
    // A disciple may not outgrow the player, nor the last row of the exp table: for a player at
    // level 30 and a table up to 100, the top is 30.
    const int top = std::min(levelOf(player), config<DiscipleExpRow>().back().id);
    require(data.level < top, DiscipleError::levelMax);
    spend(player, fed);

    std::int64_t level = data.level;
    // Works on local copies, paying for one level at a time. With 250 exp and steps of 100 and
    // 120, two levels are gained and 30 remain. At the top the loop ends and the unused exp is
    // kept.
    for (; level < top && exp >= DiscipleModel::getDisCipleNeedExp(level, data.quality); ++level) {
        exp -= DiscipleModel::getDisCipleNeedExp(level, data.quality);
    }
    // Must be taken before applyGrowth: data refers to the disciple itself, so after the merge the
    // old level is gone.
    const std::int64_t gained = level - data.level;
    applyGrowth(player, disciple,
                {.level = level, .exp = exp, .potenPoint = data.potenPoint + gained * kPotentialPerLevel});
    if (gained > 0) countTask(player, "levelUpDisciple", gained);
}

// Checks type and times for each training path, so both train and trainRound rely on it for valid
// arguments. The callback lets trainingCost take the player's holdings into account.
GoodsAmounts costOfTraining(Player& player, std::int64_t type, Amount times) {
    require(config<DiscipleTrainRow>().find(type) && times >= 1 && times <= kMostTrainings, SystemError::argument);
    return trainingCost(static_cast<int>(type), times, [&](GoodsId goodsId) { return countOf(player, goodsId); });
}

// Pays for the trainings and gives their result: one potential rises, and another falls by less.
std::vector<Attr> train(Player& player, Item& disciple, std::int64_t type, Amount times) {
    const DiscipleData& data = disciple.discipleData;
    spend(player, costOfTraining(player, type, times));
    std::vector<std::int64_t> trainTimes = data.trainTimes;
    // Type 1 is counted in slot 0 and type 2 in slot 1. The resize supplies zeros for a disciple
    // that has not been trained yet.
    trainTimes.resize(2);
    trainTimes.at(type - 1) += times;
    applyGrowth(player, disciple, {.flag = true, .trainTimes = trainTimes});
    countTask(player, "trainDisciple", times);

    const int up = rng().between(0, 2);
    // Adding 1 or 2 modulo 3 always lands on another potential than the rising one: from 2 it
    // leads to 0 or 1.
    const int down = (up + rng().between(1, 2)) % 3;
    // Capped at what the potential holds, so that it cannot drop below zero.
    const Amount fall = std::min(times, potentialValues(data.baseAttrList)[down]);
    // The rise may use no more than the free points plus those the fall gives back. For type 1,
    // one time and a draw of 2, the rise would be 3; with 1 free point and a fall of 1 it is cut
    // to 2, and keeping it leaves exactly 0 points.
    const Amount rise = std::min(times * (type + rng().between(1, 2)), data.potenPoint + fall);
    return {{.attrType = potentialIds()[up], .attrValue = rise},
            {.attrType = potentialIds()[down], .attrValue = -fall}};
}

// The rise costs points and the fall, being negative, gives them back: +3 and -1 take 2 points.
// The potentials are changed in place before applyGrowth, so the attributes are worked out from
// the new values.
void keepResult(Player& player, Item& disciple, const std::vector<Attr>& changes) {
    std::int64_t points = disciple.discipleData.potenPoint;
    for (const Attr& change : changes) {
        for (Attr& attr : disciple.discipleData.baseAttrList) {
            if (attr.attrType == change.attrType) attr.attrValue += change.attrValue;
        }
        points -= change.attrValue;
    }
    applyGrowth(player, disciple, {.potenPoint = points});
}

M_Disciple::TrainReply trainOnce(Player& player, const M_Disciple::TrainRequest& training) {
    requireOpen(player, "btnCZ3", sys_disciple);
    Item& disciple = discipleOf(player, training.itemId);
    // A disciple holds at most one open result. It must be answered before the next training, or
    // it would be overwritten.
    require(disciple.discipleData.lastTrainRet.empty(), SystemError::illegalOperation);
    require(disciple.discipleData.potenPoint > 0, GameError::resourceNotEnough);
    const std::vector<Attr> changes = train(player, disciple, training.trainType, training.times);
    // Only remembered here; the potentials stay as they are until answerTraining accepts. The
    // pills are spent either way.
    disciple.discipleData.lastTrainRet = changes;
    return {.list = changes, .flag = true};
}

void answerTraining(Player& player, const M_Disciple::TrainRequest& answer) {
    Item& disciple = discipleOf(player, answer.itemId);
    // A copy, because the stored result is unset before keepResult uses it. Unsetting it also when
    // the player declines is what frees the disciple for the next training.
    const std::vector<Attr> changes = disciple.discipleData.lastTrainRet;
    require(!changes.empty(), SystemError::illegalOperation);
    disciple.discipleData.lastTrainRet.unset();
    if (answer.accept) keepResult(player, disciple, changes);
}

// One round of fast training, which settles its result at once and leaves nothing in lastTrainRet.
// An unwanted result is dropped although its pills are spent.
M_Disciple::TrainReply trainRound(Player& player, const M_Disciple::FastTrainRequest& round) {
    requireOpen(player, "btnFastTrain", "unit_disciple_train");
    Item& disciple = discipleOf(player, round.itemId);
    require(disciple.discipleData.lastTrainRet.empty(), SystemError::illegalOperation);
    // The two lists are read in pairs by index, so unequal lengths would run past the end of one
    // of them.
    require(round.addAttr.size() == round.decAttr.size(), SystemError::argument);
    const GoodsAmount pills = costOfTraining(player, round.trainType, round.times).front();
    // Running out of potential or pills is a normal end of fast training, so it is told through
    // extraData instead of as an error, before anything is paid.
    if (disciple.discipleData.potenPoint <= 0) return {.extraData = static_cast<int>(TrainingStop::noPotential)};
    if (countOf(player, pills.goodsId) < pills.amount) return {.extraData = static_cast<int>(TrainingStop::noPills)};

    const std::vector<Attr> changes = train(player, disciple, round.trainType, round.times);
    bool wanted = false;
    for (size_t index = 0; index < round.addAttr.size(); ++index) {
        // Relies on train putting the rise first and the fall second. Both halves of one pair must
        // match: a wanted rise with the fall of another pair does not count.
        wanted |= round.addAttr[index] == changes[0].attrType && round.decAttr[index] == changes[1].attrType;
    }
    if (wanted) keepResult(player, disciple, changes);
    return {.list = changes, .flag = wanted};
}

// New copies that stand neither in the lineup nor in a building of the mercenary hall.
std::vector<ItemId> spareCopies(Player& player, const Item& disciple, const GoodsAmount& needed) {
    std::vector<ItemId> copies;
    for (const Item* copy : itemsIn(player, BagType::DISCIPLE)) {
        const bool spare = copy != &disciple && copy->discipleData.isNew && !isInLineup(player, copy->itemId) &&
                           !isStationed(player, copy->itemId);
        // Collecting stops at the needed amount, so further copies are spared. The count can then
        // only be equal or too small, which the check below tells apart.
        if (spare && copy->goodsId == needed.goodsId && std::ssize(copies) < needed.amount)
            copies.push_back(copy->itemId);
    }
    require(std::ssize(copies) == needed.amount, GameError::goodsNotEnough);
    return copies;
}

void breakThrough(Player& player, const M_Disciple::DiscipleRequest& asked) {
    requireOpen(player, "btnCZ2", sys_disciple);
    Item& disciple = discipleOf(player, asked.itemId);
    const std::int64_t breakLv = disciple.discipleData.breakLv;
    // The next row must exist, but the level and cost are read from the row of the present
    // breakLv: going from 2 to 3 needs row 3 and pays by row 2.
    require(DiscipleModel::breakRow(disciple, breakLv + 1), DiscipleError::notNextBreakLv);
    const BreakRow& row = *DiscipleModel::breakRow(disciple, breakLv);
    require(disciple.discipleData.level >= row.needLv, GameError::roleLevelNotEnough);
    // Copies are chosen before the cost is spent, so a lack of them ends the request with nothing
    // paid. A row without newDisciple needs none.
    const auto copies =
        row.newDisciple.empty() ? std::vector<ItemId>() : spareCopies(player, disciple, row.newDisciple[0]);
    // Goods and resources are joined so that one spend call covers the whole price.
    GoodsAmounts cost = row.goodsCost;
    cost.insert(cost.end(), row.resCost.begin(), row.resCost.end());
    spend(player, cost);
    for (const ItemId copy : copies) takeItem(player, copy);
    applyGrowth(player, itemOf(player, asked.itemId), {.breakLv = breakLv + 1});
}

// The reply carries the levels, because the client compares them with its record.
DiscipleData refineSoul(Player& player, const M_Disciple::DiscipleRequest& asked) {
    requireOpen(player, "btnCZ5", sys_disciple);
    Item& disciple = discipleOf(player, asked.itemId);
    DiscipleData& data = disciple.discipleData;
    require(DiscipleModel::getSoulRefineConf(data.refineLv + 1), DiscipleError::levelMax);
    const SoulRefineRow& row = config<SoulRefineRow>().at(*data.refineLv);
    spend(player, {row.onceConsume});

    // Each refining adds 8 to 12 practice. What exceeds soulRefineMax is not carried over: with a
    // maximum of 100, 95 plus 10 raises the level and starts again at 0.
    DiscipleData reply{.practice = data.practice + rng().between(8, 12), .isNew = false};
    reply.soulCount = data.soulCount + row.onceConsume.amount;
    if (reply.practice >= row.soulRefineMax) {
        reply.practice = 0;
        reply.refineLv = data.refineLv + 1;
    }
    // Merged directly instead of through applyGrowth, so no onSynData push goes out from here and
    // the reply alone brings the change.
    data.merge(reply);
    // Practice by itself does not lead to a recalculation; only a new refineLv does.
    if (reply.refineLv.has()) discipleChanged(player, disciple);
    reply.itemId = asked.itemId;
    return reply;
}

// Realms open one after another, since the row is always that of realmLv + 1. The step asks for a
// sufficient refineLv but spends nothing.
DiscipleData activeRealm(Player& player, const M_Disciple::DiscipleRequest& asked) {
    Item& disciple = discipleOf(player, asked.itemId);
    const SoulRealmRow* next = DiscipleModel::getSoulReaimConf(disciple.discipleData.realmLv + 1);
    require(next, DiscipleError::levelMax);
    require(disciple.discipleData.refineLv >= next->needSoulLv, DiscipleError::refineLvNotEnough);
    disciple.discipleData.realmLv = next->id;
    discipleChanged(player, disciple);
    return {.itemId = asked.itemId, .realmLv = next->id};
}

// The client adds the pills to its own record.
void takePills(Player& player, const M_Disciple::DrugRequest& taking) {
    requireOpen(player, "btnCZ4", sys_disciple);
    Item& disciple = discipleOf(player, taking.itemId);
    const GoodsRow* pill = config<GoodsRow>().find(taking.drug.goodsId);
    require(pill && taking.drug.count > 0, SystemError::argument);
    // The pills asked for are added to those already taken and merged into one entry per kind, so
    // the limit applies to the total: with a limit of 10 and 8 taken, asking for 3 is refused. The
    // search below always finds the pill, as it has just been added.
    GoodsAmounts taken = toAmounts(disciple.discipleData.drugs);
    taken.push_back({pill->id, taking.drug.count});
    taken = mergeGoods(taken);
    require(std::ranges::find(taken, pill->id, &GoodsAmount::goodsId)->amount <=
                PillModel::limitAt(*pill, disciple.discipleData.level),
            DiscipleError::takeDrugMaxLimit);
    spend(player, {{pill->id, taking.drug.count}});
    disciple.discipleData.drugs = toGoods(taken);
    // The empty patch still clears isNew, sends the push and has the attributes worked out with
    // the new pills.
    applyGrowth(player, disciple, {});
}

// The assistant's daily trainings: two ordinary ones, each kept. A training raises a potential by at most three.
constexpr int kAideTrainings = 2;
// Type 1 at one time rises by 1 plus a draw of at most 2. Two such trainings can therefore use up
// to 6 points.
constexpr int kMostRiseOfTraining = 3;

// The first disciple of the lineup with potential enough for both trainings, when the pills pay for them.
Item* toTrain(Player& player) {
    if (!wouldAccept([&] { requireGoods(player, costOfTraining(player, 1, kAideTrainings)); })) return nullptr;
    for (const LineupGrid* grid : fightersOf(player)) {
        Item* disciple = findItem(player, grid->discItemId);
        // A disciple with an unanswered result is passed over, because trainOnce would refuse it.
        if (!disciple || !disciple->discipleData.lastTrainRet.empty()) continue;
        // Starting from 6 points, the first training leaves at least 3, so the second still meets
        // trainOnce's demand for potential.
        if (disciple->discipleData.potenPoint >= kAideTrainings * kMostRiseOfTraining) return disciple;
    }
    return nullptr;
}

void aideTrain(Player& player) {
    // Relies on canAct having found a disciple, since the pointer is not tested. The id is kept,
    // so both trainings go to the same disciple even if its potential has since dropped below the
    // threshold.
    const ItemId itemId = toTrain(player)->itemId;
    for (int done = 0; done < kAideTrainings; ++done) {
        trainOnce(player, {.itemId = itemId, .trainType = 1, .times = 1});
        // Accepting at once clears lastTrainRet, without which the second trainOnce would be
        // refused.
        answerTraining(player, {.itemId = itemId, .accept = true});
    }
}

}  // namespace

STANDIN_FEATURE(disciple) {
    addAideDailyTask(AideType::Peiyang, {.condIds = {402001, 402002},
                                         .notMet = YJZSError::notTrainingTask,
                                         .canAct = [](Player& player) { return toTrain(player) != nullptr; },
                                         .act = aideTrain});
    on(M_Disciple::levelUp, levelUpDisciple);
    on(M_Disciple::trainning, trainOnce);
    on(M_Disciple::replyTrain, answerTraining);
    on(M_Disciple::fastTrainning, trainRound);
    on(M_Disciple::breakThrough, breakThrough);
    on(M_Disciple::refineSoul, refineSoul);
    on(M_Disciple::activeRealm, activeRealm);
    on(M_Disciple::taskDrug, takePills);
}

}  // namespace cloudstep::standin
