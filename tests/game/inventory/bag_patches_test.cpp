// The bag announces every patch of a record once, and the feature that owns the record tells its own listeners
// first, so that a screen hears its step before the change of the bag.
#include <gmock/gmock.h>

#include "game/inventory/daofa/daofa_model.h"
#include "game/inventory/equip/equip_model.h"
#include "game/roster/disciple/disciple_model.h"
#include "game/stores/bag/bag_model.h"

namespace cloudstep {
namespace {

using testing::ElementsAre;

constexpr ItemId kSword{1};
constexpr ItemId kScripture{2};
constexpr ItemId kLeader{3};

// Records the order in which listeners hear a patch, as short strings in heard. The three features
// install their relays first, then the fixture subscribes to the features' events and to the bag's
// own event. One record of each kind is loaded, with ids 1 to 3, so the number in a string tells
// which record was announced.
class BagPatches : public testing::Test, public Owner {
protected:
    BagPatches() {
        // The relays must be installed before the bag subscription below. Were they to come later,
        // the bag's change could be heard before the feature's step.
        EquipModel::relayBagChanges();
        DaofaModel::relayBagChanges();
        DiscipleModel::relayBagChanges();
        bag.setBagInfo({.bagType = BagType::EQUIP, .itemList = {{.itemId = kSword, .goodsId = GoodsId(212001)}}});
        bag.setBagInfo({.bagType = BagType::DAOFA, .itemList = {{.itemId = kScripture, .goodsId = GoodsId(510201)}}});
        bag.setBagInfo({.bagType = BagType::DISCIPLE, .itemList = {{.itemId = kLeader, .goodsId = GoodsId(321001)}}});

        // As a screen does, which subscribes after the features have installed.
        EquipModel& equip = model<EquipModel>();
        // This event brings the values from before the step, so it gets its own handler; the other
        // item events carry just an item id and go through note.
        equip.EVENT_UPDATE_STRENGTH.subscribe(guard([this](const EquipStrengthened& step) {
            heard.push_back(fmt::format("strengthen {} from {}", step.curEquip, *step.oldTipsData.level));
        }));
        note(equip.EVENT_UPDATE_REFINE, "refine");
        note(equip.EVENT_UPDATE_WAKE, "wake");
        note(model<DaofaModel>().EVENT_DAOFA_STRENGTH, "dunwu");
        note(model<DaofaModel>().EVENT_DAOFA_REFINE, "jingyan");
        DiscipleModel& disciples = model<DiscipleModel>();
        note(disciples.EVENT_UPDATE_DISCIPLE, "disciple");
        note(disciples.EVENT_UPDATE_DISCIPLE_ATTR, "attributes");
        note(disciples.EVENT_TRAIN_DISCIPLE, "training");
        // Practice concerns no single record, so this event has no item id to write down.
        disciples.EVENT_PRACTICE_CHANGED.subscribe(guard([this] { heard.emplace_back("practice"); }));
        bag.EVENT_BAG_INFO_CHANGED.subscribe(guard([this](const BagChange& change) {
            // A change without patched comes from a push of whole records, which has no single
            // item to name.
            heard.push_back(change.patched ? fmt::format("bag {}", change.patched->itemId) : "bag push");
        }));
    }

    void note(Event<ItemId>& event, std::string name) {
        // The name is captured by value because the handler outlives this call; the event is
        // needed only while subscribing.
        event.subscribe(guard([this, name](ItemId itemId) { heard.push_back(fmt::format("{} {}", name, itemId)); }));
    }

    std::vector<std::string> heardSince(const std::function<void()>& patch) {
        // Clearing first drops what earlier patches left behind. The result is read straight after
        // the patch, so the announcements have to arrive during the call, without a wait.
        heard.clear();
        patch();
        return heard;
    }

    Services services;
    BagModel& bag = model<BagModel>();
    std::vector<std::string> heard;
};

// Runs the cases in order on one bag, so a later patch works on the records that earlier ones have
// changed. The expected lists are compared whole, which catches a second announcement, a missing
// one and a wrong order alike.
TEST_F(BagPatches, EachPatchReachesItsFeaturesEventOnceAndThenTheBagsChange) {
    // Gives the sword a known old level, so the next patch has to report 4 and not the 6 it sets.
    // What this step announces is cleared by heardSince.
    bag.updateEquipInfo(kSword, {.level = 4}, EquipOp::strengthen);
    EXPECT_THAT(heardSince([&] { bag.updateEquipInfo(kSword, {.level = 6}, EquipOp::strengthen); }),
                ElementsAre("strengthen 1 from 4", "bag 1"));

    struct Case {
        std::function<void(BagModel&)> patch;
        std::vector<std::string> heard;
    };
    // Each case pairs a patch with the full list of what is heard. An EquipOp{} names no step, so
    // such a patch reaches the bag's listeners but none of the equipment events.
    const std::vector<Case> cases{
        {[](BagModel& bag) { bag.updateEquipInfo(kSword, {.refineLv = 2}, EquipOp::refine); }, {"refine 1", "bag 1"}},
        {[](BagModel& bag) { bag.updateEquipInfo(kSword, {.starLv = 1}, EquipOp::upStar); }, {"wake 1", "bag 1"}},
        {[](BagModel& bag) { bag.updateEquipInfo(kSword, {.level = 7}, EquipOp{}); }, {"bag 1"}},
        {[](BagModel& bag) { bag.updateDaofaInfo(kScripture, {.level = 3}, DaofaOp::dunwu); }, {"dunwu 2", "bag 2"}},
        {[](BagModel& bag) { bag.updateDaofaInfo(kScripture, {.refineLv = 1}, DaofaOp::jingyan); },
         {"jingyan 2", "bag 2"}},
        {[](BagModel& bag) { bag.updateDiscipleData({.itemId = kLeader, .level = 9}); }, {"disciple 3", "bag 3"}},
        {[](BagModel& bag) {
             // Attributes have their own event, and the general disciple event stays silent.
             bag.updateDiscipleAttr(kLeader, {{1, 10}});
         },
         {"attributes 3", "bag 3"}},
        {[](BagModel& bag) { bag.upDataDiscipleLastData({.itemId = kLeader}, true); }, {"training 3", "bag 3"}},
        {[](BagModel& bag) {
             // Pills raise none of the disciple events noted here; a screen learns of them from
             // the bag's change alone.
             bag.updateDiscipleDrugsData(kLeader, {GoodsId(112001), 1});
         },
         {"bag 3"}},
        {[](BagModel& bag) {
             bag.updateDiscipleData({.itemId = kLeader, .practice = 1});
             // The practice update is announced with item id 0, since it belongs to no one record.
             // It follows the data patch, so four strings are heard: two for the disciple, two for
             // the practice.
             bag.updatePracticeData();
         },
         {"disciple 3", "bag 3", "practice", "bag 0"}},
        {[](BagModel& bag) { bag.updateBagInfo({.itemList = {{.itemId = kSword, .goodsId = GoodsId(212001)}}}); },
         {"bag push"}},
        {[](BagModel& bag) { bag.updateDaofaInfo(ItemId(99), {.level = 3}, DaofaOp::dunwu); }, {}},
    };
    for (size_t index = 0; index < cases.size(); ++index) {
        // The index in the message tells which case failed, as the patches themselves cannot be
        // printed.
        EXPECT_EQ(heardSince([&] { cases[index].patch(bag); }), cases[index].heard) << "case " << index;
    }
}

TEST_F(BagPatches, APatchNamesTheGoodsTypeOfItsRecord) {
    std::vector<GoodsType> types;
    bag.EVENT_BAG_INFO_CHANGED.subscribe(guard([&](const BagChange& change) {
        // A push has no patch to take a type from, so patched is tested before it is read.
        if (change.patched) types.push_back(change.patched->goodsType);
    }));
    bag.updateEquipInfo(kSword, {.level = 2}, EquipOp::strengthen);
    bag.updateDaofaInfo(kScripture, {.level = 2}, DaofaOp::dunwu);
    bag.upDataDiscipleLastData({.itemId = kLeader});
    // Even with item id 0 the change is marked DISCIPLE, so a listener that filters by type still
    // hears it. That makes DISCIPLE appear twice below.
    bag.updatePracticeData();
    EXPECT_THAT(types, ElementsAre(GoodsType::EQUIP, GoodsType::DAOFA, GoodsType::DISCIPLE, GoodsType::DISCIPLE));
}

}  // namespace
}  // namespace cloudstep
