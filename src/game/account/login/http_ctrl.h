// The base of controllers that call the account and log services, whose calls are signed.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/base/ctrl_base.h"
#include "platform/http_client.h"
#include "platform/json.h"

namespace cloudstep {

struct PidChannelId {
    int pid = 0;
    int channelId = 0;
};

class HttpCtrl : public CtrlBase {
public:
    // The platform and the channel: the SDK's, or without it those of the settings.
    static PidChannelId getPidChannelId();
    static std::string getSign(int pid, std::string_view method);

protected:
    // Posts the fields as a form, with `method`, `pid`, `channel_Id` and `sign` in place of any that they have.
    static void postSigned(const std::string& url, const std::string& method, HttpFields fields,
                           HttpClient::OnDone onReply = {});
    // The `data` of a successful reply, null when it has none. For any other reply it tells the player why.
    static std::optional<Json> dataOf(const HttpResponse& response);
};

}  // namespace cloudstep
