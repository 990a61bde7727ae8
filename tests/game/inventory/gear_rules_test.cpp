/*
 * Checks the rules for gear that need no screen: how attribute values are written, what the
 * configured tables must satisfy, how chips are chosen by steps, and which daofa materials and
 * candidates are offered. Most tests run on bare Services with the real tables. The last one
 * enters a game, because the candidates come from what a player owns.
 */
#include <gtest/gtest.h>

#include "game/common/gear/gear_texts.h"
#include "game/inventory/daofa/daofa_model.h"
#include "game/inventory/daofa/daofa_rules.h"
#include "game/inventory/equip/chip_choice.h"
#include "game/inventory/equip/equip_model.h"
#include "game/inventory/equip/equip_rules.h"
#include "game/inventory/gear/master_tracks.h"
#include "support/game/game.h"

namespace cloudstep {
namespace {

TEST(GearTexts, ARatioIsRoundedInThreeWays) {
    Services services;
    // Ratios count in ten-thousandths: 250 is 2.5%, shown as 3%, 2% or 2.5% by the three
    // functions. An exact 300 is not raised any further, and a base attribute is written as a
    // plain number.
    const AttrPair ratio{AttrId::attackRatio, 250};
    EXPECT_EQ(attrTextRoundedUp(ratio), "3%");
    EXPECT_EQ(attrTextCutOff(ratio), "2%");
    EXPECT_EQ(percentText(ratio.attrValue), "2.5%");
    EXPECT_EQ(attrTextRoundedUp({AttrId::attackRatio, 300}), "3%");
    EXPECT_EQ(attrTextRoundedUp({AttrId::attackBase, 250}), "250");
    // 100 with 2.5% more is 102.5, which becomes 103.
    EXPECT_EQ(withStarBonus(100, 250), 103);
    EXPECT_EQ(withStarBonus(100, 1000), 110);
}

TEST(GearTables, EveryMasterLevelCanBeWrittenAndEveryChipFound) {
    Services services;
    for (const MasterRow& row : config<MasterRow>()) {
        if (!row.addAttrs_3.empty()) {
            // Star levels start at 0 and row ids at 1, hence the lookup at awakeLevel + 1.
            EXPECT_EQ(config<EquipUpStarRow>().at(row.awakeLevel + 1).starLv, row.awakeLevel);
        }
        // Ties the four thresholds to the row id: master level 3 needs 30, 6, 6 and 15.
        EXPECT_EQ(std::tuple(row.streLevel, row.refineLevel, row.awakeLevel, row.daofaStreLv),
                  std::tuple(row.id * 10, row.id * 2, row.id * 2, row.id * 5));
    }
    for (const GoodsRow& row : config<GoodsRow>()) {
        EXPECT_TRUE(row.goodsType != GoodsType::EQUIP_CHIP || row.getWay != 0) << row.name;
    }
    // The target 7 is written as one star and two grades, five grades making a star. With no next
    // target, as in the line below, the text shows the present level alone.
    EXPECT_EQ(masterTrack(3).progressText(Item{}, 7), "0星0品/1星2品");
    EXPECT_EQ(masterTrack(2).progressText({.equipData = EquipData{.refineLv = 50}}, std::nullopt), "50级");
}

TEST(ChipChoice, StepsWorkOnTheFocusedChipWithinWhatIsHeld) {
    ChipChoice choice({{GoodsId(1), 12}, {GoodsId(2), 1500}});
    // No chip has the focus yet, so the step changes nothing and the field keeps showing 1.
    choice.step(10);
    EXPECT_EQ(std::pair(choice.field(), choice.total()), std::pair(1L, 0L));

    choice.tick(0, true);
    // Of 12 held, 10 + 10 is cut to 12; then 11, 1, and finally 0 instead of -9.
    for (const auto& [step, count] : {std::pair(10, 10), {10, 12}, {-1, 11}, {-10, 1}, {-10, 0}}) {
        choice.step(step);
        EXPECT_EQ(choice.countAt(0), count);
    }
    choice.tick(1, true);
    // 120 steps would make 1200 and 1500 are held, but stepping stops at 999. Chip 1 is back at 0
    // and is left out of the chosen list.
    for (int times = 0; times < 120; ++times) choice.step(10);
    EXPECT_EQ(choice.chosen(), (GoodsAmounts{{GoodsId(2), 999}}));

    // Taking everything goes past the stepping limit, 12 + 1500 = 1512, and locks the steps.
    // Switching it off clears the choice instead of restoring the old one.
    choice.toggleWhole();
    choice.tick(0, false);
    EXPECT_FALSE(choice.step(-1));
    EXPECT_EQ(choice.total(), 1512);
    choice.toggleWhole();
    EXPECT_EQ(std::pair(choice.field(), choice.total()), std::pair(1L, 0L));
}

TEST(DaofaRules, TheLastLevelTakesNoMoreMaterialsThanItNeeds) {
    Services services;
    const GoodsId kind{510201};
    const int top = DaofaModel::getDaofaDunwuMaxLev();
    const Item book{.goodsId = GoodsId(115001)};
    // Five pointers to one record are enough, since the rule goes through the list entry by entry.
    const Items books(5, &book);
    Item daofa{.goodsId = kind,
               .daofaData = DaofaData{.level = top - 1, .streExp = *DaofaModel::getMaxDunwuExp(kind) - 200}};
    // 200 experience short of the last level, two books cover the gap and the other three would be
    // wasted. One level lower there is room for all five.
    EXPECT_EQ(materialsWorthEating(daofa, books), 2U);
    daofa.daofaData.level = top - 2;
    EXPECT_EQ(materialsWorthEating(daofa, books), 5U);
}

TEST(DaofaRules, FatedCandidatesLeadTheirQualityAndTheGuidesOwnLeadsAll) {
    Game game;
    game.enter("veteran");
    const auto kinds = [](const Items& daofas) {
        std::vector<std::int64_t> ids;
        for (const Item* daofa : daofas) ids.push_back(daofa->goodsId.value());
        // unique drops neighbours only, so a kind that is listed again further down stays visible.
        // The second list below depends on it: 510301 leads and appears again at its usual place.
        ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
        return ids;
    };
    using Ids = std::vector<std::int64_t>;
    // The fated 510201 comes before 510202 here; without a fated kind the two stand the other way
    // round.
    EXPECT_EQ(kinds(daofaCandidates(true, {GoodsId(510201)}, false)),
              (Ids{510601, 510503, 510402, 510301, 510201, 510202}));
    EXPECT_EQ(kinds(daofaCandidates(true, {}, true)), (Ids{510301, 510601, 510503, 510402, 510301, 510202, 510201}));
    EXPECT_EQ(kinds(daofaCandidates(false, {}, false)).front(), 510601) << "the worn are not lifted";
}

}  // namespace
}  // namespace cloudstep
