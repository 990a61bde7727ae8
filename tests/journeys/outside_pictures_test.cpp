/*
 * Puts markup that names pictures outside the resources before the client in two ways, in a rules
 * table and in an alliance's declaration sent by the server. Pictures writes the files and builds
 * the markup; the test then opens both windows, counts what each label drew, and last asks the
 * image cache whether any of the outside paths was loaded.
 */
#include <gtest/gtest.h>

#include "engine/render/image_cache.h"
#include "engine/widgets/text.h"
#include "game/common/help/help_windows.h"
#include "pb/guild.h"
#include "platform/bitmap.h"
#include "platform/files.h"
#include "platform/json.h"
#include "standin/feature.h"
#include "support/game/game.h"
#include "support/game/guild_steps.h"
#include "ui/components/html_label.h"

namespace cloudstep {
namespace {

// A picture beside the resources, named by every way of writing a path that leaves them, and one within them. Both
// lie in the update folder, as a patch would leave them, so that a path read there without the check would show.
struct Pictures {
    // A failed write is reported, for with no file to find the checks below would pass without
    // showing anything.
    Pictures() {
        const std::string png = encodePng(Bitmap(12, 12));
        for (const std::string& path : {secret, updated + "secret_001.png", updated + "res/seal.png"}) {
            EXPECT_TRUE(files().write(path, png)) << path;
        }
    }

    // For example, `res/seal/../../secret.png` climbs out of seal and then out of res, and so ends
    // at the same file as plain `secret.png`.
    std::vector<std::string> outside() const {
        return {secret,
                "secret.png",
                "res/../secret.png",
                "res/seal/../../secret.png",
                "res\\..\\secret.png",
                "file://" + secret};
    }

    // The plain word in front gives the label something to show when every tag is dropped, and the
    // test looks for it.
    std::string markup() const {
        std::string text = "规则";
        for (const std::string& path : outside()) text += fmt::format("<img path='{}' />", path);
        return text + fmt::format("<dynimg path='{}secret' /><dynimg path='res/../secret' />", updated);
    }

    // Catches a picture that was read but not drawn, which the labels alone would not tell. The
    // dynimg tags name only the stem `secret`, so their file is asked for as `secret_001.png`.
    void expectNoneRead() const {
        for (const std::string& path : outside()) EXPECT_FALSE(images().isLoaded(path)) << path;
        for (const std::string& path : {updated + "secret_001.png", std::string("res/../secret_001.png")}) {
            EXPECT_FALSE(images().isLoaded(path)) << path;
        }
    }

    // Must stay ahead of `secret`, whose initialiser reads it; both are set before the
    // constructor's body runs.
    const std::string updated = files().updateDir();
    const std::string secret = updated + "secret.png";
};

// A node that is no HTMLLabel throws here and fails the test, rather than passing for a label
// without pictures.
std::vector<Size> picturesIn(const Node& node) {
    std::vector<Size> pictures;
    for (const auto& line : dynamic_cast<const HTMLLabel&>(node).getElements()) {
        for (const auto& entry : line) {
            // Whatever is not text counts, so an empty element left in a picture's place would be
            // noticed too.
            if (!dynamic_cast<const Text*>(entry.element)) pictures.push_back(entry.element->getContentSize());
        }
    }
    return pictures;
}

TEST(OutsidePictures, NeitherATableNorAPeerGetsAPictureReadFromOutsideTheResources) {
    Game game;
    const Pictures pictures;
    // The picture under res/ proves that this label does draw pictures, so that the absence of the
    // others means something.
    const std::string rules = "<img path='res/seal.png' />" + pictures.markup();
    // The popup is opened below for the same systemId, 9999, which brings this row's text into it.
    const Json row =
        Json::object({{"id", 999901}, {"systemId", 9999}, {"order", 1}, {"title", "规则"}, {"desc", rules}});
    ASSERT_TRUE(files().write(pictures.updated + "res/config/game_tips/outside.json", Json::array({row}).dump()));
    game.server().run([&pictures] {
        standin::on(M_Guild::reqRecommendGuild, [&pictures](standin::Player&) {
            M_Guild::EntryList reply;
            reply.list.push_back({.guildId = 901,
                                  .guildName = "云中阁",
                                  .level = 1,
                                  .declaration = pictures.markup(),
                                  .chiefName = "玄微",
                                  .needFightPt = 0,
                                  .memberCount = 1,
                                  .totalCount = 30,
                                  .icon = 4});
            return reply;
        });
    });
    game.enter("veteran");

    viewMgr().showUI(pop_game_tips, {.systemId = SystemId{9999}});
    const Node& table = game.waitFor("pop_game_tips/pnlRule/txtContent");
    // Nine tags went in, the seal's, six img and two dynimg, and a single size of 12 by 12 comes
    // out.
    EXPECT_EQ(picturesIn(table), std::vector<Size>{Size(12, 12)}) << "the picture under res/ shows, and it alone";
    game.tap("pop_game_tips/btnClose");

    // A member's button leads to the alliance's own window; only without one does it open the list
    // that holds the declaration.
    leaveAlliance(game);
    game.tap("sys_main/btnLianMeng");
    game.expectText("sys_guild_apply/pnlRow@云中阁/txtDecl", "规则");
    EXPECT_EQ(picturesIn(game.waitFor("sys_guild_apply/pnlRow@云中阁/txtDecl")), std::vector<Size>{});
    pictures.expectNoneRead();
}

}  // namespace
}  // namespace cloudstep
