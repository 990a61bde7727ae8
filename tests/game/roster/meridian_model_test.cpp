/*
 * Checks the rules of the meridian model without a server. The fixture fills the bag and role
 * models, and stand() writes a disciple's record at a chosen node; the tests then ask for its
 * place, attributes, costs, skills and refund. Expected values mostly come from the config tables,
 * so a change of balance does not break them. The last test puts small tables of its own in their
 * place.
 */
#include "game/roster/meridian/meridian_model.h"

#include <gtest/gtest.h>

#include <map>

#include "game/stores/bag/bag_model.h"
#include "game/stores/role/role_model.h"
#include "platform/services.h"
#include "runtime/config.h"

namespace cloudstep {
namespace {

using namespace MeridianConst;

constexpr ItemId kLeader{11};
constexpr ItemId kDisciple{12};
constexpr GoodsId kSoul{410001};

// Gives each test a leader and a disciple with no meridian record yet, at role level 50. The tests
// put them on the chain with stand() and add xiuwei or goods as the case needs.
class MeridianRules : public testing::Test {
protected:
    MeridianRules() {
        // The bags get their info, without any items, before the first item is put in.
        for (const BagType bag : BagConst::kLoadedBags) model<BagModel>().setBagInfo({.bagType = bag});
        hold(kLeader, GoodsId(321001));
        hold(kDisciple, GoodsId(310001));
        model<RoleModel>().setLv(50);
    }

    void hold(ItemId itemId, GoodsId goodsId, Amount count = 1) {
        model<BagModel>().updateBagInfo(
            {.itemList = std::vector{Item{.itemId = itemId, .goodsId = goodsId, .count = count}}});
    }
    // The amount is passed both as the value and as the difference, whatever was held before.
    void holdXiuwei(Amount amount) {
        M_Role::SynResInfo change;
        change.resInfoList.push_back({.resType = XIU_WEI, .resValue = amount, .diffValue = amount});
        model<RoleModel>().updateResInfo(change);
    }
    // Puts the disciple straight on a node, with no check and no payment. The meridian comes from
    // the node's row and the level from the meridian: 201 / 100 gives level 2. A node without a
    // row leaves both at their defaults.
    void stand(ItemId disciple, int node, std::vector<M_Meridian::Skill> skills = {}) {
        MeridianRecord record{.discItemId = disciple, .node = node, .skillList = std::move(skills)};
        if (const MeridianNodeRow* row = MeridianModel::getNodeById(node)) {
            record.meridian = row->meridian;
            record.level = row->meridian / 100;
        }
        meridians().addMeridianInfo(record);
    }
    MeridianModel& meridians() { return model<MeridianModel>(); }

private:
    // As a member it exists before the constructor's body runs, which already asks for the bag and
    // role models.
    Services _services;
};

TEST_F(MeridianRules, ADiscipleWithoutNodesStartsTheChain) {
    EXPECT_EQ(meridians().getCurNode(kDisciple).id, BaseNode);
    EXPECT_EQ(MeridianModel::getNextNode(0)->id, BaseNode);
    // The start is not counted and the end is. Starting from 0, which stands for no node, the cost
    // is that of the first node alone.
    const MeridianCost first = MeridianModel::countAllConsume(0, BaseNode);
    EXPECT_EQ(first.xiuwei, config<MeridianNodeRow>().at(BaseNode).consume.amount);
    EXPECT_TRUE(meridians().getAttributes(kDisciple).empty());
    // The level stays 0 without a record, even though getCurNode already answers with the first
    // node.
    EXPECT_EQ(meridians().getMeridianLevelByDiscId(kDisciple), 0);

    // The success creates the missing record, with level 1 taken from meridian 101.
    meridians().chongMaiSuc(kDisciple);
    const MeridianRecord record = meridians().getMeridianInfoByDiscId(kDisciple);
    EXPECT_EQ(record.node, BaseNode);
    EXPECT_EQ(record.meridian, 101);
    EXPECT_EQ(record.level, 1);
}

// The last node of a meridian that goes on is shown as the start of the next one.
TEST_F(MeridianRules, TheEndOfAMeridianShowsAsTheStartOfTheNext) {
    stand(kDisciple, 10830);
    EXPECT_EQ(meridians().getMeridianLevelByDiscId(kDisciple), 2);
    const MeridianPlace place = MeridianModel::getMeridianStr(10830);
    EXPECT_EQ(place.levelName, "二重");
    EXPECT_EQ(place.meridianName, config<MeridianRow>().at(201).name);
    EXPECT_EQ(place.acupoint, config<MeridianNodeRow>().at(10830).acupoint);
    // No node of meridian 201 is open yet, so the index is 0, while the acupoint is still that of
    // node 10830.
    EXPECT_EQ(place.index, 0);

    stand(kLeader, MaxNode);
    // Nothing follows the last node, so it is shown in its own meridian at index 30 and not as the
    // start of another.
    EXPECT_FALSE(meridians().getCurNode(kLeader).nextNode);
    EXPECT_EQ(meridians().getMeridianLevelByDiscId(kLeader), 5);
    EXPECT_EQ(MeridianModel::getMeridianStr(MaxNode).index, 30);
    EXPECT_FALSE(MeridianModel::getNextNode(MaxNode));
}

TEST_F(MeridianRules, TotalsAddEveryNodeAndEachFinishedMeridian) {
    // Three nodes into meridian 102, so that one meridian is finished and one only begun.
    stand(kDisciple, 10203);
    AttrSums expected;
    for (const MeridianNodeRow& row : config<MeridianNodeRow>()) {
        // Comparing ids is enough here because they grow along the chain.
        if (row.id <= 10203) addAttrs(expected, row.addAttrs);
    }
    // Meridian 101 is done and adds its first pair; 102 is not.
    addAttrs(expected, {config<MeridianRow>().at(101).unlockAddAttrs.front()});
    EXPECT_EQ(meridians().getAttributes(kDisciple), expected);

    // On its last node, meridian 102 adds its own pair.
    const auto value = [](const AttrSums& sums, int id) {
        const auto at = sums.find(id);
        // An attribute missing from the sums reads as 0.
        return at == sums.end() ? std::int64_t{0} : at->second;
    };
    const AttrPair second = config<MeridianRow>().at(102).unlockAddAttrs.front();
    // Node 10230 adds attributes of its own. If its first one were of the same type, the
    // difference measured below would mix the two, so the test stops here.
    ASSERT_NE(second.attrType, config<MeridianNodeRow>().at(10230).addAttrs.front().attrType);
    stand(kDisciple, 10229);
    const std::int64_t before = value(meridians().getAttributes(kDisciple), second.attrType);
    stand(kDisciple, 10230);
    EXPECT_EQ(value(meridians().getAttributes(kDisciple), second.attrType), before + second.attrValue);
}

// Only the target's own level is compared, then the xiuwei, then the disciple's souls; the leader pays none.
TEST_F(MeridianRules, TheCheckNamesWhatIsShortFirst) {
    stand(kDisciple, 10127);
    // Covers the nodes after 10127 up to 10130, and one soul in all.
    const MeridianCost cost = MeridianModel::countAllConsume(10127, 10130);
    EXPECT_EQ(cost.soul, 1);
    // One xiuwei short, and no soul either: the xiuwei has to be named first.
    holdXiuwei(cost.xiuwei - 1);
    EXPECT_EQ(meridians().checkUpgrade(10130, kDisciple).lacking, XIU_WEI);
    holdXiuwei(cost.xiuwei);
    EXPECT_EQ(meridians().checkUpgrade(10130, kDisciple).lacking, kSoul);
    hold(ItemId(13), kSoul);
    EXPECT_TRUE(meridians().checkUpgrade(10130, kDisciple).able);

    // Node 30101 asks for level 52, the nodes before it for less, or more: only its own counts.
    stand(kLeader, 20830);
    holdXiuwei(1'000'000);
    // A role level that is too low is reported as lacking EXP, although there is plenty of xiuwei.
    EXPECT_EQ(meridians().checkUpgrade(30101, kLeader).lacking, ResType::EXP);
    model<RoleModel>().setLv(52);
    EXPECT_TRUE(meridians().checkUpgrade(30101, kLeader).able);
    // From here the check covers the whole way to 20830 in one upgrade, not just the next node.
    stand(kLeader, 20801);
    EXPECT_TRUE(meridians().checkUpgrade(20830, kLeader).able);
}

TEST_F(MeridianRules, SkillsOpenInOrderAndRiseWithTheirGoods) {
    // Nobody names skill 9001 in a meridian: it may be activated.
    EXPECT_TRUE(meridians().activationSkill(kDisciple, 9001));
    // One node short of the end of level 1, where skill 1001 opens.
    stand(kDisciple, 10829);
    EXPECT_FALSE(meridians().activationSkill(kDisciple, 1001));
    EXPECT_FALSE(meridians().checkRedPoint(kDisciple));
    stand(kDisciple, 10830);
    EXPECT_TRUE(meridians().checkRedPoint(kDisciple));
    EXPECT_EQ(meridians().openedSkill(kDisciple), 1001);

    // Only the level is given; the model finds the skill that belongs to it.
    meridians().activateSkill({.discItemId = kDisciple, .level = 1});
    EXPECT_EQ(meridians().getMeridianInfoByDiscId(kDisciple).skillList.at(0).skillId, 1001);
    EXPECT_FALSE(MeridianModel::isSkillUpgrade(1001));
    // Once the skill is active, the red point depends on whether the next layer can be paid for.
    hold(ItemId(14), GoodsId(112006), 20);
    EXPECT_TRUE(MeridianModel::isSkillUpgrade(1001));
    EXPECT_TRUE(meridians().checkRedPoint(kDisciple));
    meridians().upgradeSkill({.discItemId = kDisciple, .level = 1});
    const M_Meridian::Skill skill = meridians().getMeridianInfoByDiscId(kDisciple).skillList.at(0);
    EXPECT_EQ(skill.lv, 2);
    // The id moves with the layer: layer 2 of the skill that starts at 1001 is 1002.
    EXPECT_EQ(skill.skillId, 1002);
    // The last layer has nowhere to rise to, even with the goods in the bag.
    EXPECT_FALSE(MeridianModel::isSkillUpgrade(1010));

    // Five at their last layers: nothing to do, whatever the node.
    std::vector<M_Meridian::Skill> all;
    // Layer 10 is nine ids after the first, so 1001 ends at 1010.
    for (int first : SkillList) all.push_back({.lv = 10, .skillId = first + 9});
    stand(kLeader, MaxNode, all);
    EXPECT_FALSE(meridians().checkRedPoint(kLeader));
}

// Two levels of two meridians of two nodes each, and a skill of three levels, so that the walk shows where it stops.
TEST_F(MeridianRules, ARebirthReturnsTheNodesUpToTheCurrentOneAndEveryLevelOfTheSkills) {
    dbMgr().replaceTable("meridian_LV", R"([{"id": 1, "name": "一重", "nodes": [101, 102]},
        {"id": 2, "name": "二重", "nodes": [201, 202]}])");
    dbMgr().replaceTable("meridian_conf", R"([{"id": 101, "name": "甲", "level": 1, "nodes": [10101, 10102]},
        {"id": 102, "name": "乙", "level": 1, "nodes": [10201, 10202]},
        {"id": 201, "name": "丙", "level": 2, "nodes": [20101, 20102]},
        {"id": 202, "name": "丁", "level": 2, "nodes": [20201, 20202]}])");
    // Xiuwei and souls double from node to node, so a sum shows exactly which nodes went into it:
    // 31 can only be the first five.
    dbMgr().replaceTable("meridian_node_conf", R"([
        {"nodeId": 10101, "meridian": 101, "acupoint": "穴", "addAttrs": [], "consume": [100010, 1], "soul": 1, "nextNode": 10102},
        {"nodeId": 10102, "meridian": 101, "acupoint": "穴", "addAttrs": [], "consume": [100010, 2], "soul": 2, "nextNode": 10201},
        {"nodeId": 10201, "meridian": 102, "acupoint": "穴", "addAttrs": [], "consume": [100010, 4], "soul": 4, "nextNode": 10202},
        {"nodeId": 10202, "meridian": 102, "acupoint": "穴", "addAttrs": [], "consume": [100010, 8], "soul": 8, "nextNode": 20101},
        {"nodeId": 20101, "meridian": 201, "acupoint": "穴", "addAttrs": [], "consume": [100010, 16], "soul": 16, "nextNode": 20102},
        {"nodeId": 20102, "meridian": 201, "acupoint": "穴", "addAttrs": [], "consume": [100010, 32], "soul": 32, "nextNode": 20201},
        {"nodeId": 20201, "meridian": 202, "acupoint": "穴", "addAttrs": [], "consume": [100010, 64], "soul": 64, "nextNode": 20202},
        {"nodeId": 20202, "meridian": 202, "acupoint": "穴", "addAttrs": [], "consume": [100010, 128], "soul": 128}])");
    // The costs 10, 20 and 40 work the same way: 30 means the first two layers and not the third.
    dbMgr().replaceTable(
        "meridian_skill",
        R"([{"id": 1001, "name": "小周天", "desc": "", "level": 1, "consume": [112006, 10], "nextId": 1002},
        {"id": 1002, "name": "小周天", "desc": "", "level": 1, "consume": [112006, 20], "nextId": 1003},
        {"id": 1003, "name": "小周天", "desc": "", "level": 1, "consume": [112006, 40]}])");
    // Adds up the entries of each kind, so the test depends neither on their order nor on how they
    // are split.
    const auto sums = [](const GoodsAmounts& spent) {
        std::map<GoodsId, Amount> sum;
        for (const GoodsAmount& entry : spent) sum[entry.goodsId] += entry.amount;
        return sum;
    };
    const Item disciple = model<BagModel>().item(kDisciple);
    EXPECT_TRUE(meridians().spentOn(disciple).empty()) << "no meridians opened";

    // The first node of the second level's first meridian: all of level 1 and that one node.
    stand(kDisciple, 20101, {{.skillId = 1002}});
    const GoodsId xiuwei{100010};
    EXPECT_EQ(
        sums(meridians().spentOn(disciple)),
        (std::map<GoodsId, Amount>{{xiuwei, 1 + 2 + 4 + 8 + 16}, {kSoul, 1 + 2 + 4 + 8 + 16}, {GoodsId(112006), 30}}));

    // The leader pays no souls.
    Item leader = model<BagModel>().item(kLeader);
    // The flag is set on a copy, and spentOn goes by the item it is handed; the one in the bag
    // stays as it was.
    leader.discipleData.isLeading = true;
    stand(kLeader, 10201);
    // The maps must be equal as a whole, so an entry for souls would fail here even with an amount
    // of 0.
    EXPECT_EQ(sums(meridians().spentOn(leader)), (std::map<GoodsId, Amount>{{xiuwei, 1 + 2 + 4}}));
}

}  // namespace
}  // namespace cloudstep
