/*
 * Raises floating tips through the helpers of several game features and reads them back from the
 * notify layer. The fixture enters the game and clears the tips first, so each test reads only its
 * own. Tests advance time through the game, which decides when a floater goes.
 */
#include <gtest/gtest.h>

#include "game/base/attr/attr.h"
#include "game/base/windows/dialog_windows.h"
#include "game/common/tips/tip_change.h"
#include "game/common/tips/tips_ctrl.h"
#include "game/homeland/brewery/brewery_tips.h"
#include "game/inventory/equip/equip_tips.h"
#include "game/roster/lineup/lineup_tips.h"
#include "game/roster/xinfa/xinfa_model.h"
#include "game/roster/xinfa/xinfa_tips.h"
#include "game/stores/bag/bag_model.h"
#include "support/game/game.h"
#include "ui/components/html_label.h"

namespace cloudstep {
namespace {

using Lines = std::vector<std::string>;

class Floater : public testing::Test {
protected:
    Floater() {
        game.enter("veteran");
        game.wait(2);
        tips().cleanTipsView();
    }

    static TipsCtrl& tips() { return ctrl<TipsCtrl>(); }
    // Null once no tip is up; lines() dereferences it unchecked, so call that only while a floater
    // shows.
    static Node* floater() { return viewMgr().getNotifyLayer().getChildByName("tip_change"); }

    static Lines lines() {
        Lines texts;
        // The floater's last child holds the lines, and each line's last child must be an
        // HTMLLabel, or the reference cast throws.
        for (Node* line : floater()->getChildren().back()->getChildren()) {
            texts.push_back(dynamic_cast<HTMLLabel&>(*line->getChildren().back()).getContentString());
        }
        return texts;
    }

    Game game;
};

TEST_F(Floater, PendingChangesAreShownOnceWithoutTheirBaseRepeats) {
    // attackBase gets no line beside attack, the ratio 150 reads as 1.5%, and a negative value
    // brings its own sign.
    const std::vector<Attr> attrs{
        {AttrId::attackBase, 30}, {AttrId::attack, 45}, {AttrId::attackRatio, 150}, {AttrId::defence, -4}};
    tips().getModel().setLst({.wxds_refineLv = 2, .fightPoint = 900, .changeAttrs = attrs});
    embattleTips({}, model<BagModel>().getLeaderData()->itemId);
    EXPECT_EQ(lines(), (Lines{"道友上阵成功", "[武学大师]-精炼精通2级", "战力+900", "攻击+45",
                              getAttrName(AttrId::attackRatio) + "+1.5%", "防御-4"}));
    // The first call used up the pending changes, so this one shows its own line alone.
    embattleTips(ItemId{7}, {});
    EXPECT_EQ(lines(), Lines{"道友下阵成功"});
    // Together the waits make 2.05 seconds, which brackets the floater's end between 1.9 and 2.05.
    game.wait(1.9);
    EXPECT_TRUE(floater());
    game.wait(0.15);
    EXPECT_FALSE(floater());
}

TEST_F(Floater, AStrengtheningNamesItsCriticalHits) {
    // The case without critical hits comes first, while no floater is up yet: no game time passes
    // between rounds to let an earlier one expire.
    const struct {
        int doubled, tripled;
        const char* line;
    } cases[] = {{0, 0, "强化5次，装备等级提升9级。"},
                 {2, 0, "强化5次,暴击2次,装备等级提升9级。"},
                 {0, 1, "强化5次,3倍暴击1次,装备等级提升9级。"},
                 {2, 1, "强化5次,2倍暴击2次,3倍暴击1次,装备等级提升9级。"}};
    EquipData before{.level = 1};
    before.streAttrs.edit()[AttrId::attack] = {AttrId::attack, 100};
    for (const auto& [doubled, tripled, line] : cases) {
        EquipData after{.level = 10, .trueTimes = 5, .critCount = doubled, .critCount2 = tripled};
        after.streAttrs.edit()[AttrId::attack] = {AttrId::attack, 190};
        // With the last argument true, a floater appears only if there was a critical hit.
        equipStreTips(before, after, true);
        EXPECT_EQ(floater() != nullptr, doubled + tripled > 0);
        equipStreTips(before, after);
        EXPECT_EQ(lines(), (Lines{"", line, "攻击+90"}));
    }
}

TEST_F(Floater, AXinfaPutOnSaysSoEvenWhenThePowerFalls) {
    const auto typeId = static_cast<int>(model<XinFaModel>().getXinData().at(0).typeId);
    // Power falls from 500 to 400, yet the success line is the only one.
    xinfaTips(500, 400, typeId);
    ASSERT_EQ(lines().size(), 1U);
    EXPECT_TRUE(lines()[0].ends_with("运行成功"));
}

TEST_F(Floater, AnotherWindowHidesItButItStillCloses) {
    Owner brewery;
    int calls = 0;
    drinkTips2(3, brewery.guard([&] { ++calls; }), {0, 600});
    tips().switchView("win_top");
    EXPECT_TRUE(floater()->isVisible());
    viewMgr().showUI(pop_one_btn, {.desc = "x"});
    EXPECT_FALSE(floater()->isVisible());
    EXPECT_EQ(calls, 1);
    // The callback's second run comes during this wait, although the floater is hidden.
    game.wait(3);
    EXPECT_EQ(calls, 2);
}

TEST_F(Floater, ThePowerCounterGathersSpeed) {
    tips().powerTips(1000, 2000);
    Lines seen;
    // Samples every frame until the floater is gone, keeping a number only when it changes.
    while (floater()) {
        const std::string& shown = text(*floater(), "txtPower").getString();
        if (seen.empty() || seen.back() != shown) seen.push_back(shown);
        game.step();
    }
    // After the first step the gains grow by about 17 each, from 33 to 167; the next would pass
    // 2000, so the count stops there.
    EXPECT_EQ(seen, (Lines{"1050", "1083", "1133", "1200", "1283", "1383", "1500", "1633", "1783", "1950", "2000"}));
}

}  // namespace
}  // namespace cloudstep
