// The growths outside a disciple and its gear raise the figures and the power of the lineup by what their pages
// promise, against the stand-in.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>

#include "game/base/attr/attr.h"
#include "game/homeland/brewery/brewliquor_ctrl.h"
#include "game/roster/god_grid/god_grid_ctrl.h"
#include "game/roster/god_grid/god_grid_model.h"
#include "game/roster/martial/martial_ctrl.h"
#include "game/roster/meridian/meridian_ctrl.h"
#include "game/social/guild_token/guild_token_ctrl.h"
#include "game/stores/lineup/lineup_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/server_time.h"
#include "standin/features/bag.h"
#include "standin/features/guild.h"
#include "standin/features/lineup.h"
#include "standin/features/role.h"
#include "standin/features/task.h"
#include "support/game/game.h"

namespace cloudstep {
namespace {

constexpr int kLeaderGrid = 1;

struct Figures {
    std::int64_t attack = 0;
    std::int64_t defence = 0;
    std::int64_t hpmax = 0;

    bool operator==(const Figures&) const = default;
    Figures operator-(const Figures& other) const {
        return {attack - other.attack, defence - other.defence, hpmax - other.hpmax};
    }
};

void PrintTo(const Figures& figures, std::ostream* out) {
    *out << figures.attack << "/" << figures.defence << "/" << figures.hpmax;
}

std::int64_t valueOf(const LineupGrid& grid, int attrType) {
    return getAttrValue(attrType, grid.attrList).value_or(0);
}

// What the client holds of each filled grid.
std::map<int, Figures> figuresOfLineup() {
    std::map<int, Figures> figures;
    for (const LineupGrid& grid : model<LineupModel>().grids()) {
        if (!*grid.discItemId) continue;
        figures[grid.idx.value()] = {valueOf(grid, AttrId::attack), valueOf(grid, AttrId::defence),
                                     valueOf(grid, AttrId::hpmax)};
    }
    return figures;
}

std::int64_t shownPower() {
    return model<RoleModel>().getDetailInfo().fightPoint.orElse(0);
}

ItemId leader() {
    return model<LineupModel>().getDiscipleDataFormIndex(GridId(kLeaderGrid))->discItemId;
}

struct Growth {
    const char* name;
    std::function<void(Game&, standin::Player&)> grow;
    // The grids that gain, and what each gains; every other grid stays as it was.
    std::vector<int> grids;
    Figures gain;
};

void PrintTo(const Growth& growth, std::ostream* out) {
    *out << growth.name;
}

// The veteran's first god grid serves the leader at level 28, quality 3 and quality step 7, which raises the level's
// attributes by 35%; his leader stands three acupoints short of the end of the first level's last meridian; and he
// has realized the martial chapters up to node 5002 and won more than 100 battles of the campaign.
const std::vector<Growth> kGrowths{
    // The level-up page promises 1260 → 1305 attack, 630 → 652 defence and 12600 → 13050 HP.
    {"天枢 from level 28 to 29",
     [](Game&, standin::Player&) {
         ctrl<GodGridCtrl>().reqLevelUp({.idx = 1, .goodsList = std::vector<Goods>{{GoodsId(119102), 20}}});
     },
     {kLeaderGrid},
     {1761 - 1701, 880 - 850, 17617 - 17010}},
    // The quality-step page promises 840 → 960 attack, 420 → 480 defence, 8400 → 9600 HP and a raise of the level's
    // attributes from 35% to 40%.
    {"天枢 from quality step 7 to 8",
     [](Game&, standin::Player&) {
         ctrl<GodGridCtrl>().reqBreakUp({.idx = 1}, GodGridModel::getBreakUpConfig(7),
                                        GodGridModel::getBreakUpConfig(8));
     },
     {kLeaderGrid},
     {120 + 1764 - 1701, 60 + 882 - 850, 1200 + 17640 - 17010}},
    // The meridian screen promises 天突's attack +6.
    {"the leader's next acupoint",
     [](Game&, standin::Player&) { ctrl<MeridianCtrl>().chongMai(leader()); },
     {kLeaderGrid},
     {6, 0, 0}},
    // The chapter's node promises 全体气血+4500 and 全体攻击+200.
    {"the next martial node",
     [](Game&, standin::Player&) { ctrl<MartialCtrl>().realize(5003); },
     {1, 2, 3, 4, 5, 6, 7},
     {200, 0, 4500}},
    // The drinking screen promises an affinity level's attack +18, defence +9 and HP +160; 350013 stands in grid 5 at
    // 20 of the 100 it needs.
    {"a disciple's affinity a level up",
     [](Game& game, standin::Player&) {
         for (const int liquor : {134013, 134003, 134011}) {
             ctrl<BrewliquorCtrl>().reqDrinkingLiquor({GoodsId(350013), GoodsId(liquor)}, {}, {});
             game.awaitReplies();
         }
     },
     {5},
     {18, 9, 160}},
    // The title screen promises 全体攻击 40 → 60 for the third level of 征途累计获胜.
    {"the campaign's title at 500 wins",
     [](Game& game, standin::Player& player) { game.serve([&] { standin::countTask(player, "clearStage", 500); }); },
     {1, 2, 3, 4, 5, 6, 7},
     {20, 0, 0}},
};

class GrowthPower : public testing::TestWithParam<Growth> {};

TEST_P(GrowthPower, RaisesThePlacesItServesAndThePowerAlsoAfterANewLogin) {
    Game game;
    standin::Player& player = game.enter("veteran");
    const std::map<int, Figures> before = figuresOfLineup();
    const std::int64_t powerBefore = shownPower();

    GetParam().grow(game, player);
    game.awaitReplies();
    const std::map<int, Figures> after = figuresOfLineup();
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [grid, figures] : after) {
        const bool gains = std::ranges::count(GetParam().grids, grid) > 0;
        EXPECT_EQ(figures - before.at(grid), gains ? GetParam().gain : Figures{}) << "grid " << grid;
    }
    const std::int64_t power = shownPower();
    EXPECT_GT(power, powerBefore);
    std::int64_t sum = 0;
    for (const LineupGrid& grid : model<LineupModel>().grids()) sum += *grid.fightPoint;
    EXPECT_EQ(power, sum);
    EXPECT_EQ(power, game.server().run([&] { return standin::roleOf(player).fightPoint.orElse(0); }));

    game.restart();
    game.enter("veteran");
    EXPECT_EQ(figuresOfLineup(), after);
    EXPECT_EQ(shownPower(), power);
}

INSTANTIATE_TEST_SUITE_P(Growths, GrowthPower, testing::ValuesIn(kGrowths),
                         [](const testing::TestParamInfo<Growth>& info) { return std::to_string(info.index); });

// Completing a meridian adds its ratio as well as the acupoint's own attribute.
TEST(GrowthPower, AMeridianCompletedRaisesItsRatio) {
    Game game;
    game.enter("veteran");
    const auto leaderGrid = [] { return *model<LineupModel>().getDiscipleDataFormIndex(GridId(kLeaderGrid)); };
    const LineupGrid before = leaderGrid();
    for (int node = 0; node < 3; ++node) {
        ctrl<MeridianCtrl>().chongMai(leader());
        game.awaitReplies();
    }
    // 阳跷脉 promises 防御+0.5% once 承浆 is open.
    const LineupGrid after = leaderGrid();
    EXPECT_EQ(valueOf(after, AttrId::defenceRatio) - valueOf(before, AttrId::defenceRatio), 50);
    const auto defence = [](const LineupGrid& grid, std::int64_t ratio) {
        return valueOf(grid, AttrId::defenceBase) * (10000 + ratio) / 10000;
    };
    EXPECT_EQ(valueOf(after, AttrId::defence) - valueOf(before, AttrId::defence),
              3 + defence(before, valueOf(after, AttrId::defenceRatio)) -
                  defence(before, valueOf(before, AttrId::defenceRatio)));
    EXPECT_EQ(valueOf(after, AttrId::attack) - valueOf(before, AttrId::attack), 6);
    EXPECT_EQ(valueOf(after, AttrId::hpmax) - valueOf(before, AttrId::hpmax), 60);
}

// A grid gives nothing before the role may open it, and its level's attributes from the level that opens it.
TEST(GrowthPower, AGodGridServesOnceTheRoleOpensIt) {
    Game game;
    standin::Player& player = game.enter("veteran");
    const GridId served = model<GodGridModel>().getRecord(6)->lineupIdx;
    ASSERT_NE(served.value(), kLeaderGrid);
    const Figures before = figuresOfLineup().at(served.value());
    game.serve([&] { standin::raiseLevelTo(player, 54); });
    EXPECT_EQ(figuresOfLineup().at(served.value()), before);
    game.serve([&] { standin::raiseLevelTo(player, 55); });
    EXPECT_EQ(figuresOfLineup().at(served.value()) - before, (Figures{30, 15, 300}));
}

// A title for a time gives the team its attack while it lasts: the veteran has held 七日仙客 (全体攻击+20, for seven
// days) since he began.
TEST(GrowthPower, ATitleOutOfTimeGivesNoMore) {
    Game game;
    standin::Player& player = game.enter("veteran");
    const auto attack = [&] {
        return game.server().run([&] {
            return getAttrValue(AttrId::attack, standin::gridOf(player, GridId(kLeaderGrid)).attrList).value_or(0);
        });
    };
    const std::int64_t before = attack();
    game.clock().advance(7 * kSecondsPerDay - 10);
    game.step();
    EXPECT_EQ(attack(), before);
    game.clock().advance(20);
    game.step();
    EXPECT_EQ(attack(), before - 20);
}

// A token placed in a hall gives its attribute to every disciple of the holding alliance's members.
TEST(GrowthPower, ATokenPlacedInAHallGivesItsAttributeToEveryone) {
    Game game;
    standin::Player& player = game.enter("veteran");
    game.serve([&] { standin::takeOverAlliance(player); });
    const auto bases = [] {
        std::map<int, std::int64_t> bases;
        for (const LineupGrid& grid : model<LineupModel>().grids()) {
            if (*grid.discItemId) bases[grid.idx.value()] = valueOf(grid, AttrId::defenceBase);
        }
        return bases;
    };
    const std::map<int, std::int64_t> before = bases();
    // 天罡令, which the veteran's alliance holds unplaced, promises 防御+800 to all its members.
    ctrl<TokenCtrl>().setLingfu({.branch = 1, .idx = 1, .lingfuId = 6});
    game.awaitReplies();
    for (const auto& [grid, base] : bases()) EXPECT_EQ(base - before.at(grid), 800) << grid;
}

// The fate slots' tier is the lowest of their disciples' levels in tens, and its row's ratios go to every disciple.
TEST(GrowthPower, SixFateSlotsAtLevelTenGiveEveryoneTheFirstTier) {
    Game game;
    standin::Player& player = game.enter("veteran");
    const auto fill = [&](int level) {
        game.serve([&] {
            auto& slots = standin::lineupOf(player).fateLineupList;
            const std::array newcomers{360005, 360006, 350032, 350034, 330002, 340013};
            for (size_t at = 0; at < slots.size(); ++at) {
                if (!slots[at]) slots[at] = standin::grantItem(player, GoodsId(newcomers.at(at))).itemId;
                standin::itemOf(player, slots[at]).discipleData.level = level;
            }
            standin::refreshLineup(player);
        });
    };
    const auto ratios = [] {
        std::map<int, Figures> ratios;
        for (const LineupGrid& grid : model<LineupModel>().grids()) {
            if (!*grid.discItemId) continue;
            ratios[grid.idx.value()] = {valueOf(grid, AttrId::attackRatio), valueOf(grid, AttrId::defenceRatio),
                                        valueOf(grid, AttrId::hpmaxRatio)};
        }
        return ratios;
    };
    fill(9);
    const std::map<int, Figures> before = ratios();
    // 所有助缘道友等级10级: 攻击+100, 防御+100, 气血+100, in ten-thousandths.
    fill(10);
    for (const auto& [grid, figures] : ratios()) EXPECT_EQ(figures - before.at(grid), (Figures{100, 100, 100})) << grid;
}

}  // namespace
}  // namespace cloudstep
