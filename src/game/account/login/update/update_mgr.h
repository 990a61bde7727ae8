// Asks whether the client is current and, when it is not, runs the update with its dialogs.
#pragma once

#include "game/account/login/update/update_assets.h"
#include "game/account/login/update/update_version.h"
#include "runtime/model_base.h"

namespace cloudstep {

class UpdateMgr : public ModelBase {
public:
    Event<UpdateProgress> START_DOWNLOAD;
    Event<UpdateProgress> DOWNLOAD_FILE;
    Event<UpdateProgress> UNZIP_FILE;
    Event<> FINISHED;

    void init();

    // Answers true when nothing is to be done. A failure opens the retry dialog, which asks again.
    void checkVersion(Callback<bool> onChecked, double delay = 0);
    // Takes the road that the last check chose.
    void startUpdate(Callback<> onFinished);
    std::string getVersionName() const { return _versionCtrl.getVersionName(); }

    bool isRebootBySo() const { return _rebootBySo; }
    void setRebootBySo(bool copied) { _rebootBySo = copied; }
    // Restarts the process when a new library waits, otherwise the application.
    void rebootApp() const;

    // For the assets step.
    void retryUpdate(std::string message, std::string title = "更新提示");
    void checkWifiBeforeDownload(std::int64_t allSize, Callback<> goOn);
    void onUpdateAssets(UpdateResult error);
    void onFinished();

private:
    void onChecked(UpdateResult result);
    void startUpdatePkg() const;
    Callback<> checkAgain();

    UpdateVersion _versionCtrl;
    UpdateAssets _assetsCtrl{*this, _versionCtrl};
    Callback<bool> _onChecked;
    Callback<> _onFinished;
    UpdateResult _checkResult = UpdateResult::NONE;
    bool _rebootBySo = false;
};

UpdateMgr& updateMgr();

}  // namespace cloudstep
