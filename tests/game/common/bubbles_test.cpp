#include <gtest/gtest.h>

#include "game/common/bubbles/bubbles.h"
#include "support/game/game.h"
#include "ui/lookup.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

constexpr std::string_view kLayer = "pop_guild_red_pao";

// Five tags that the veteran keeps, with the numbers their icons are named by.
constexpr std::array<std::pair<std::string_view, int>, 5> kTags{
    {{"hongbao", 1}, {"yaoqingDM", 2}, {"lingfu", 5}, {"siliao", 7}, {"direct", 13}}};

std::string icon(int number) {
    return std::string(kLayer) + "/pnlPao" + std::to_string(number);
}

// Five icons end in a row one step apart, the newest at home and the others alternately to its left and right, whether
// they were raised one after another, each while the one before was still dropping, or all in one frame, as several
// pushes of one poll raise them.
TEST(Bubbles, IconsRaisedTogetherEndWhereTheyWouldOneAfterAnother) {
    for (const double between : {1.5, 0.2, 0.0}) {
        SCOPED_TRACE(between);
        Game game;
        game.enter("veteran");
        for (const auto& [tag, number] : kTags) {
            addPao(tag, {.txtDes = "道友好"});
            if (between > 0) game.wait(between);
        }
        game.wait(2);
        ViewBase* layer = viewMgr().findPermanentUI(kLayer);
        ASSERT_NE(layer, nullptr);
        const Node& home = *seekChild(*layer, "nodePosition");
        const float step = seekChild(*layer, "pnlItem")->getContentSize().width;
        std::vector<float> steps;
        for (const auto& [tag, number] : kTags) {
            const Node* shown = game.find(icon(number));
            ASSERT_NE(shown, nullptr) << tag;
            steps.push_back((shown->getPositionX() - home.getPositionX()) / step);
            EXPECT_NEAR(shown->getPositionY(), home.getPositionY(), 0.01) << tag;
        }
        const std::vector<float> expected{-2, 2, -1, 1, 0};
        for (size_t i = 0; i < steps.size(); ++i) EXPECT_NEAR(steps[i], expected[i], 0.01) << kTags[i].first;
    }
}

}  // namespace
}  // namespace cloudstep
