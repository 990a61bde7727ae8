// The versions in effect here and on the server, and what follows from comparing them.
#pragma once

#include <optional>
#include <string>

#include "game/account/login/update/update_const.h"
#include "platform/lifetime.h"

namespace cloudstep {

struct HttpResponse;
class Json;

struct VersionInfo {
    int version = 0;      // Of the assets.
    int baseVersion = 0;  // Of the package.
    std::string cdnUrl;
    bool copySo = false;
};

// Has the released pack and the update folder searched before the package; first thing at each boot. What was
// downloaded for an older package is discarded.
void mountUpdates();

class UpdateVersion : public Owner {
public:
    void init();
    void checkVersion(Callback<UpdateResult> onChecked);

    int getLocalVersion() const { return _localVer.version; }
    int getLocalBaseVersion() const { return _localVer.baseVersion; }
    int getRemoteVersion() const { return _remoteVer.version; }
    std::string getVersionName() const;
    const std::string& getCdnUrl() const { return _remoteVer.cdnUrl.empty() ? _localVer.cdnUrl : _remoteVer.cdnUrl; }
    bool isNeedUpdateSo() const { return _localVer.copySo; }

    // The version never goes back.
    void saveLocalUpdateVersion(int version);
    void saveNeedUpdateSo(bool needed);

private:
    std::string versionUrl() const;
    UpdateResult takeReply(const HttpResponse& response);
    void save() const;

    VersionInfo _localVer;
    VersionInfo _remoteVer;
    bool _initialised = false;
};

// A version is a whole number, given as such or as text.
std::optional<int> versionNumber(const Json& value);

}  // namespace cloudstep
