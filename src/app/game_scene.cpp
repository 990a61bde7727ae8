/*
 * Brings the client from its first frame to the login screen and answers the keys. Entering the
 * scene sets up audio, the key listener and the layers, and then start picks one of three ways:
 * the unpack screen, a tool that the build asks for, or the update screen with its version check.
 * The answer of that check leads either to the login or to an update, which ends in a reboot and
 * so in a new scene that goes through the start again.
 */
#include "app/game_scene.h"

#include "app/game_ctrl.h"
#include "app/global_value_ctrl.h"
#include "engine/layout/layouts.h"
#include "engine/scene/stage.h"
#include "game/account/login/login_windows.h"
#include "game/account/login/sdk/sdk.h"
#include "game/account/login/update/pack_manager.h"
#include "game/account/login/update/update_mgr.h"
#include "game/account/login/update/update_windows.h"
#include "game/base/desktop_start.h"
#include "game/base/windows/devtools_windows.h"
#include "game/base/windows/dialog_windows.h"
#include "game/base/windows/guide_windows.h"
#include "game/battle/offline_battle.h"
#include "platform/files.h"
#include "runtime/device.h"
#include "runtime/log.h"
#include "runtime/mask_words.h"
#include "runtime/settings.h"
#include "ui/app_base.h"
#include "ui/audio.h"
#include "ui/components/emotions.h"
#include "ui/frame_stats.h"
#include "ui/resource_cache.h"
#include "ui/scene_layers.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

constexpr int kTitleMusic = 1001;
constexpr double kFirstCheckDelay = 0.1;

}  // namespace

void GameScene::onEnter() {
    audio().initAll();
    stage().addKeyListener(guard([this](const KeyInput& key) { onKey(key); }));
    loadMaskWords("login_maskname");
    add<SceneLayers>();
    add<FrameStats>();
    start();
}

void GameScene::start() {
    // Unpacking ends this pass: preStart is not reached, so the update manager and the resource
    // cache stay uninitialised and no title music plays.
    if (PackManager::isNeedUnpack()) {
        viewMgr().showUI(sys_unpack);
        return;
    }
    preStart();
    if (startTool()) {
        // A tool never comes to showLogin, which clears this flag on the usual way, so it is
        // cleared here too.
        service<StartScreens>().coming = false;
        return;
    }
    viewMgr().showUI(sys_update);
    updateMgr().checkVersion(guard([this](bool upToDate) { upToDate ? showLogin() : runUpdate(); }), kFirstCheckDelay);
}

bool GameScene::startTool() {
    // Asked before the device is, so the offline battle starts on a phone as well, while the
    // choices below need a PC.
    if (buildFlags().OFFLINE) {
        startOfflineBattle();
        return true;
    }
    if (!device().isPC()) return false;
    // A tool that reports false does not end the search: the player and then the path check still
    // get their turn.
    if (buildFlags().BATTLE_EDIT && startDesktopTool(DesktopTool::battleEditor)) return true;
    if (buildFlags().BATTLE_EDIT_PLAYER && startDesktopTool(DesktopTool::battlePlayer)) return true;
    if (!buildFlags().RES_PATH_EDIT) return false;
    viewMgr().showUI(pop_res_path_check);
    return true;
}

void GameScene::runUpdate() {
    updateMgr().startUpdate([] {
        // Usually a new application object in the same process is enough. If isRebootBySo holds,
        // the player gets a window whose one button calls rebootApp instead.
        if (!updateMgr().isRebootBySo()) return app().reboot();
        viewMgr().showUI(pop_one_btn, {.desc = "更新成功，需要重新启动游戏",
                                       .btnStr = {"重启"},
                                       .cb1 = [] { updateMgr().rebootApp(); },
                                       .textWidth = 0});
    });
}

void GameScene::preStart() {
    updateMgr().init();
    resourceCache().init();
    // Only chat shows them, long after the start. In the first frame they take time that passes before the version
    // check in any case, instead of holding that frame back.
    callAfter(0, [] { loadEmotionFrames(); });
    model<GameModel>().EVENT_RELOGIN.subscribe([] { app().reboot(); });
    // Whatever still sounds is stopped before the title music starts; in the other order,
    // stopMusic would silence the title.
    audio().stopMusic();
    audio().stopAllSounds();
    audio().playMusic(kTitleMusic, true);
}

void GameScene::showLogin() {
    viewMgr().closeUI(sys_update);
    viewMgr().showUI(sys_login);
    service<StartScreens>().coming = false;
    if (globalSettings().USE_SDK) sdk().login();
}

void GameScene::onKey(const KeyInput& key) {
    if (device().isPC()) log4sys.info("keyCode: {} {}", key.code, key.pressed ? "pressed" : "released");
    // Keys act on their release. A press gets no further than the log, so one stroke does not act
    // twice.
    if (key.pressed) return;
    if (key.key == Key::Back) ctrl<GameCtrl>().exitGameTipsByKeyback();
    // While something holds the focus the shortcuts are off, so an r typed there does not open a
    // window.
    if (device().isPC() && !stage().getFocus()) onDeveloperKey(key);
}

void GameScene::onDeveloperKey(const KeyInput& key) {
    const auto isFunction = [&](int number) { return key.key == Key::Function && key.code == number; };
    const auto isLetter = [&](char letter) { return key.key == Key::Character && key.code == letter; };
    if (isFunction(6)) {
        layouts().forget();
        files().forgetMissing();
    }
    if (isFunction(8) || isFunction(10)) viewMgr().closeUI(pop_guide_layer);
    if (isLetter('r')) viewMgr().showUI("pop_add_gm");
    if (isLetter('e')) viewMgr().showUI("pop_chat");
    if (key.control && (isLetter('=') || isLetter('+') || isLetter('-'))) {
        GlobalValueCtrl& values = ctrl<GlobalValueCtrl>();
        // A scale that was never recorded reads as 0, so the first Ctrl and = records 1, the
        // second 2 and the third 3. Ctrl and - goes straight back to 1, whatever the scale was.
        const int scale = isLetter('-') ? 1 : values.getValue("KEY_DEBUG_TimeScale") + 1;
        values.recordValue("KEY_DEBUG_TimeScale", scale);
        stage().scheduler().setTimeScale(static_cast<float>(scale));
    }
}

}  // namespace cloudstep
