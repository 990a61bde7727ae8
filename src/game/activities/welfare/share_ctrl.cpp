/*
 * Runs a share as a chain of callbacks: a QR code of the share link is saved to a file, read back
 * as an image frame, laid over the background, saved as a second picture and handed to the native
 * SDK, whose reply decides whether the server is told. `_composing` spans the time from the press
 * until the picture is saved or a step fails, while `_qr` and `_picture` keep the two nodes alive
 * until their saves report back. The platform and the sub-id travel in the captures, so they are
 * not stored in the controller. Claiming the reward is a separate request to the same activity.
 */
#include "game/activities/welfare/share_ctrl.h"

#include <cmath>

#include "engine/render/image_cache.h"
#include "engine/render/texture.h"
#include "engine/scene/stage.h"
#include "engine/widgets/image.h"
#include "engine/widgets/qr_code.h"
#include "game/activities/activity/activity_ctrl.h"
#include "game/activities/welfare/share_rules.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/native_bridge.h"
#include "runtime/device.h"
#include "runtime/log.h"
#include "runtime/settings.h"
#include "ui/node_picture.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

constexpr double kComposeDelay = 0.1;
// Where the QR code's centre stands on the background, from its lower left corner.
constexpr Vec2 kQrCentre{125, 300};
// Any status besides these two counts as a failed share, including the 0 that `numberIn` gives for
// a missing one.
constexpr int kSdkSuccess = 200;
constexpr int kSdkCancelled = -1;
constexpr std::string_view kShareSdk = "ShareSdk";
constexpr std::string_view kQrFrame = "share/qr_code";

// iOS takes named arguments, Android a list in the SDK's order.
Json shareArguments(SharePlatform platform, const std::string& picture) {
    const int number = static_cast<int>(platform);
    if (device().isAndroid()) return Json::array({number, "text", "title", "", picture});
    return Json::object({{"platform", number}, {"text", "text"}, {"title", "title"}, {"url", ""}, {"image", picture}});
}

// The SDK's reply is read leniently: what is not a whole number counts as none.
int numberIn(const Json& reply, std::string_view key) {
    const Json* value = reply.isObject() ? reply.find(key) : nullptr;
    if (!value || !value->isNumber()) return 0;
    const double number = value->asDouble();
    // A fraction such as 1.5 gives 0, and so does a magnitude of 1e9 or more; the bound keeps the
    // cast within the range of int.
    return number == std::trunc(number) && std::abs(number) < 1e9 ? static_cast<int>(number) : 0;
}

}  // namespace

// Both are defined here because the header only declares Node, and destroying a unique_ptr<Node>
// needs the complete type.
ShareCtrl::ShareCtrl() = default;
ShareCtrl::~ShareCtrl() = default;

void ShareCtrl::share(SharePlatform platform, int subId) {
    // Tests and sets the flag in one step; each way out of the composing, `onComposed` or `fail`,
    // has to clear it again, or later presses would be dropped.
    if (std::exchange(_composing, true)) return;
    auto code = std::make_unique<QrCode>(globalSettings().SHARE_LINK, kQrSide);
    QrCode& qr = *code;
    // The member owns the node before the save starts, so the node outlives this call; `qr` stays
    // valid, since the move passes on only the ownership.
    _qr = std::move(code);
    qr.saveToFile(std::string(kQrFile),
                  guard([this, platform, subId](const std::string& path) { onQrSaved(platform, subId, path); }));
}

void ShareCtrl::onQrSaved(SharePlatform platform, int subId, const std::string& qrPath) {
    stage().discard(std::move(_qr));
    // An empty path is how a save reports that it failed.
    if (qrPath.empty()) return fail(platform, "the QR code was not saved");
    timerAfter(kComposeDelay, [this, platform, subId, qrPath] { compose(platform, subId, qrPath); });
}

void ShareCtrl::compose(SharePlatform platform, int subId, const std::string& qrPath) {
    // The saved code lies in the writable folder, where the image cache does not look: it is handed over as read.
    const std::optional<std::string> bytes = files().read(qrPath);
    // The bytes are in memory by now, so the file goes even when the read found nothing.
    files().remove(qrPath);
    if (!bytes) return fail(platform, "the QR code was not found");
    // The frame is registered under a name because the Image below looks its picture up by name.
    images().addFrame(std::string(kQrFrame), wholeFrame(Texture::of(decodeImage(*bytes))));
    auto root = std::make_unique<Node>();
    Image& background = root->add<Image>(kBackground);
    const Size size = background.getTextureSize();
    // With the anchor in the lower left corner the background fills the root from (0, 0), which is
    // the corner that `kQrCentre` counts from.
    background.setAnchorPoint({0, 0});
    root->setContentSize(size);
    root->add<Image>(kQrFrame).setPosition(kQrCentre);
    Node& picture = *root;
    _picture = std::move(root);
    const auto seconds = service<Clock>().wallMs() / 1000;
    saveNodePicture(picture, {static_cast<int>(std::lround(size.width)), static_cast<int>(std::lround(size.height))},
                    fmt::format("ShareScreen{}.png", seconds),
                    guard([this, platform, subId](const std::string& path) { onComposed(platform, subId, path); }));
    // The name is given up once the save has been requested; the next share registers its own code
    // under it.
    images().remove(kQrFrame);
}

void ShareCtrl::onComposed(SharePlatform platform, int subId, const std::string& picture) {
    stage().discard(std::move(_picture));
    // The flag falls before the SDK is called, so a new share can start while the reply to this
    // one is still to come.
    _composing = false;
    if (picture.empty()) return fail(platform, "the share picture was not saved");
    callSdk(platform, subId, picture);
}

void ShareCtrl::callSdk(SharePlatform platform, int subId, const std::string& picture) {
    NativeCall call{.className = std::string(kShareSdk),
                    .method = "share",
                    .args = shareArguments(platform, picture),
                    .callback = guard([this, subId](const std::string& text) { onSdkReply(subId, text); }),
                    .callbackName = "cbk"};
    // On a PC the bridge is not called at all; elsewhere a false return from the call is treated
    // as a missing SDK.
    if (device().isPC() || !service<NativeBridge>().call(call)) {
        fail(platform, "this device has no share SDK");
        viewMgr().showTip("分享失败，此设备无法分享");
    }
}

void ShareCtrl::onSdkReply(int subId, const std::string& text) {
    // Text that does not parse becomes an empty Json, which has no status and so ends as a failed
    // share.
    const Json reply = Json::tryParse(text).value_or(Json());
    const int status = numberIn(reply, "status");
    const Json* message = reply.isObject() ? reply.find("error") : nullptr;
    const std::string error = message && message->isString() ? " " + message->asString() : "";
    const std::string_view outcome =
        status == kSdkSuccess ? "分享成功" : (status == kSdkCancelled ? "分享取消" : "分享失败");
    logw("{}{}", outcome, error);
    logw("platform: {} status: {}", numberIn(reply, "platform"), status);
    // A cancelled or failed share goes no further than the log: nothing is reported and the event
    // stays silent.
    if (status != kSdkSuccess) return;
    reqShareReport(subId);
    getModel().EVENT_SHARE_DONE.fire(subId);
}

// Frees the controller for the next press and logs the reason; a tip for the player is left to the
// caller.
void ShareCtrl::fail(SharePlatform platform, std::string_view why) {
    _composing = false;
    logw("分享失败 {}", why);
    logw("platform: {} status: none", static_cast<int>(platform));
}

void ShareCtrl::reqShareReport(int subId) {
    // The extra value 1 is what sets this report apart from `reqClaim`, which sends the same
    // activity and sub-id without it.
    ctrl<ActivityCtrl>().reqOperate({.actId = kShareAct, .subId = subId, .extraData = std::vector<std::int64_t>{1}});
}

void ShareCtrl::reqClaim(int subId) {
    ctrl<ActivityCtrl>().reqOperate({.actId = kShareAct, .subId = subId});
}

}  // namespace cloudstep
