/*
 * Shares milestones from the daily page and claims their reward, with the phone's share SDK
 * replaced by a recorder. A press on a platform button ends in a recorded call, and the test
 * answers it by running the stored callback, so it can cancel, garble or delay the outcome. A
 * success makes the client report to the server, whose reply turns the row into one to claim. The
 * last test lends no recorder and checks what a phone without the SDK does.
 */
#include <gtest/gtest.h>

#include "game/activities/activity/activity_model.h"
#include "game/activities/welfare/share_ctrl.h"
#include "game/activities/welfare/share_rules.h"
#include "game/stores/role/role_model.h"
#include "pb/activity.h"
#include "platform/files.h"
#include "platform/native_bridge.h"
#include "support/game/game.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// A phone's share SDK that keeps each share asked of it, for the test to answer.
class ShareSdk : public NativeBridge {
public:
    // Both a share and any other native call get an empty Json at once rather than no value. The
    // outcome of a share comes later, when the test runs the callback kept here.
    std::optional<Json> call(const NativeCall& call) override {
        if (call.className != "ShareSdk" || call.method != "share") return Json();
        shares.push_back({call.args, call.callback});
        return Json();
    }

    // The callback is kept by the test, not by the popup, so it can be run after the popup has
    // closed, or twice for one share.
    struct Share {
        Json args;
        Callback<const std::string&> callback;
    };
    // Kept in the order asked and not cleared between steps, so the size counts the shares so far
    // and a test waits for it to grow before it indexes the newest.
    std::vector<Share> shares;
};

// Needs the activity's data to have arrived and the id to be in it, as neither is checked here.
// The tests call it anew after replies instead of holding on to the reference.
const ActivitySubState& milestone(int subId) {
    return model<ActivityModel>().getDailyDataById(kShareAct)->subList->at(subId);
}

class Share : public testing::Test {
protected:
    void SetUp() override {
        player = &game.enter("veteran");
        game.tap("sys_main/btnRiCang");
        game.tap("sys_daily_main/model10012");
        game.waitFor("sys_daily_main/pnlShareCell#3/btnShare");
        game.wait(0.5);
    }

    Amount yuanbao() const { return model<RoleModel>().getResNum(ResType::YUANBAO); }
    // Read before any claim is made, so what it counts there is the reports of shares.
    size_t reports() { return game.server().count(M_Activity::reqOperate); }

    // Declared before game, which borrows it: members are built in this order and destroyed in
    // reverse, so the recorder outlives the game that calls it.
    ShareSdk sdk;
    Game game{{.device = {.platform = Platform::Ios},
               .prepare = [this](Services& machine) { machine.lend<NativeBridge>(sdk); }}};
    standin::Player* player = nullptr;
};

TEST_F(Share, AMilestoneSharedOnAPhoneIsClaimedOnceAndASecondClaimIsRefused) {
    // Shared first, then unclaimed before claimed, then met before unmet.
    game.expectText("sys_daily_main/pnlShareCell#1/txtDesc", "上仙等级达到25级");
    // The cells cover the four states: 1 is shared and open to claim, 2 is claimed, 3 is met but
    // not shared, 4 is not met.
    EXPECT_TRUE(game.isShown("sys_daily_main/pnlShareCell#1/btnGet"));
    EXPECT_TRUE(game.isShown("sys_daily_main/pnlShareCell#2/imgGot"));
    game.expectText("sys_daily_main/pnlShareCell#3/txtDesc", "上仙等级达到45级");
    game.expectText("sys_daily_main/pnlShareCell#3/txtCount", "300");
    game.expectText("sys_daily_main/pnlShareCell#4/txtDesc", "征途通关第十章");

    // A milestone not met takes no touch.
    EXPECT_FALSE(game.canTap("sys_daily_main/pnlShareCell#4/btnShare"));
    // Pressed by its place on the screen, as a finger would. The short wait gives a popup time to
    // appear, so that its absence means something.
    game.tapAt(game.find("sys_daily_main/pnlShareCell#4/btnShare")->getWorldBox().center());
    game.wait(0.3);
    EXPECT_FALSE(game.isShown("pop_daily_share"));

    game.tap("sys_daily_main/pnlShareCell#3/btnShare", 2);
    game.expectText("pop_daily_share/txtDesc", "上仙等级达到45级");
    // A second press while the picture is composed is passed over.
    game.tap("pop_daily_share/btnWechat", 2);
    // An assertion that stops the test, since the lines below index the first share and would read
    // past an empty list.
    ASSERT_TRUE(game.waitUntil([&] { return sdk.shares.size() == 1; }));
    // Leaves time for a second share to turn up, so the count of one also holds for the doubled
    // press.
    game.wait(0.5);
    ASSERT_EQ(sdk.shares.size(), 1u);
    const Json& asked = sdk.shares[0].args;
    EXPECT_EQ(asked["platform"].asInt(), 1);
    EXPECT_EQ(asked["text"].asString(), "text");
    EXPECT_EQ(asked["title"].asString(), "title");
    const std::string picture = asked["image"].asString();
    EXPECT_TRUE(picture.starts_with(files().dataDir() + "ShareScreen")) << picture;
    // Read back from the path handed to the SDK, which shows that the file was already complete on
    // disk when the share was asked.
    const Bitmap shared = decodeImage(*files().read(picture));
    EXPECT_EQ(shared.width, 540);
    EXPECT_EQ(shared.height, 960);
    writePng(shared, "build/pictures/share_picture.png");
    EXPECT_FALSE(files().read(files().dataDir() + "QR.png"));

    // Cancelled, or answered with nonsense, the share changes nothing.
    sdk.shares[0].callback(R"({"platform": 1, "status": -1})");
    game.tap("pop_daily_share/btnQQ");
    ASSERT_TRUE(game.waitUntil([&] { return sdk.shares.size() == 2; }));
    // The right number in the wrong type: a status of "200" as text must not pass for success. The
    // next line answers the same share again with text that is not JSON at all.
    sdk.shares[1].callback(R"({"platform": "qq", "status": "200", "error": 7})");
    sdk.shares[1].callback("not a reply");
    game.wait(0.3);
    EXPECT_TRUE(game.isShown("pop_daily_share"));
    EXPECT_EQ(reports(), 0u);

    game.tap("pop_daily_share/btnQQ");
    ASSERT_TRUE(game.waitUntil([&] { return sdk.shares.size() == 3; }));
    // Status 200 is the success: the popup closes by itself and one report goes out, where the -1
    // above left both as they were.
    sdk.shares[2].callback(R"({"platform": 3, "status": 200})");
    game.waitForGone("pop_daily_share");
    game.awaitReplies();
    EXPECT_EQ(reports(), 1u);
    EXPECT_TRUE(isShared(milestone(1400003)));
    // Shared, it stands with the other row to claim.
    game.expectText("sys_daily_main/pnlShareCell#2/txtDesc", "上仙等级达到45级");

    const Amount before = yuanbao();
    // Two presses on the claim must pay the 300 once.
    game.tap("sys_daily_main/pnlShareCell#2/btnGet", 2);
    game.waitFor("pop_tips_goods");
    game.awaitReplies();
    viewMgr().closePopView();
    EXPECT_EQ(yuanbao(), before + 300);
    EXPECT_EQ(shareStage(milestone(1400003)), ShareStage::claimed);
    game.waitFor("sys_daily_main/pnlShareCell#3/imgGot");

    // A client that still thought it open is refused, and hears the row as it stands.
    ctrl<ShareCtrl>().reqClaim(1400003);
    game.expectToast("已经完成了");
    EXPECT_EQ(yuanbao(), before + 300);
}

TEST_F(Share, ASuccessThatComesAfterThePopupClosedIsStillReported) {
    // The slow server leaves a gap between the SDK's success and the reply that marks the row as
    // shared, which is why the replies are awaited before the row is read.
    game.serve([&] { game.server().setLatency(2); });
    game.tap("sys_daily_main/pnlShareCell#3/btnShare");
    game.tap("pop_daily_share/btnWeibo");
    ASSERT_TRUE(game.waitUntil([&] { return sdk.shares.size() == 1; }));
    game.tap("pop_daily_share/btnClose");
    game.waitForGone("pop_daily_share");
    // Run once the popup is gone, so the report must not depend on the popup still being there.
    sdk.shares[0].callback(R"({"platform": 5, "status": 200})");
    // The report waits on a slow server; a claim before it comes back is the server's to judge.
    game.awaitReplies();
    EXPECT_TRUE(isShared(milestone(1400003)));
    game.waitFor("sys_daily_main/pnlShareCell#2/btnGet");
}

// Built without the fixture, so no recorder is lent. The platform is the same as in the other
// tests, and the missing SDK alone makes the difference: a toast, the popup still open, nothing
// reported.
TEST(ShareWithoutSdk, APhoneWithoutTheShareSdkSaysSoAndNothingChanges) {
    Game game({.device = {.platform = Platform::Ios}});
    game.enter("veteran");
    game.tap("sys_main/btnRiCang");
    game.tap("sys_daily_main/model10012");
    game.wait(0.5);
    game.tap("sys_daily_main/pnlShareCell#3/btnShare");
    game.tap("pop_daily_share/btnMoments");
    game.expectToast("分享失败，此设备无法分享");
    EXPECT_TRUE(game.isShown("pop_daily_share"));
    EXPECT_EQ(game.server().count(M_Activity::reqOperate), 0u);
    EXPECT_FALSE(isShared(milestone(1400003)));
}

}  // namespace
}  // namespace cloudstep
