// Sharing a milestone for its reward: the controller composes the share picture (the background with a QR code of
// the share link), hands it to the phone's share SDK and reports an accepted share to the server. A share started
// from a popup finishes here, even when the popup has gone.
#pragma once

#include <memory>
#include <string>

#include "game/base/ctrl_base.h"

namespace cloudstep {

class Node;

// The share SDK's platforms, by its own numbers.
enum class SharePlatform { wechatSession = 1, wechatTimeline = 2, qq = 3, qzone = 4, sinaWeibo = 5 };

class ShareModel : public ModelBase {
public:
    // A share of the milestone was accepted by the SDK.
    Event<int> EVENT_SHARE_DONE;
};

class ShareCtrl : public Ctrl<ShareModel> {
public:
    static constexpr float kQrSide = 165;
    static constexpr std::string_view kQrFile = "QR.png";
    static constexpr std::string_view kBackground = "res/images/share/fxyl_0009.png";

    ShareCtrl();
    ~ShareCtrl();

    // Composes the picture for the milestone and shares it. A press while a picture is still being composed is
    // passed over, since the pictures of two would share their QR file.
    void share(SharePlatform platform, int subId);
    // Tells the server that the milestone was shared; the claim is a request of its own.
    void reqShareReport(int subId);
    void reqClaim(int subId);

private:
    void onQrSaved(SharePlatform platform, int subId, const std::string& qrPath);
    void compose(SharePlatform platform, int subId, const std::string& qrPath);
    void onComposed(SharePlatform platform, int subId, const std::string& picture);
    void callSdk(SharePlatform platform, int subId, const std::string& picture);
    void onSdkReply(int subId, const std::string& text);
    void fail(SharePlatform platform, std::string_view why);

    bool _composing = false;
    std::unique_ptr<Node> _qr;
    std::unique_ptr<Node> _picture;
};

}  // namespace cloudstep
