#include "app/game_scene.h"

#include "engine/layout/layouts.h"
#include "engine/scene/stage.h"
#include "game/account/login/login_windows.h"
#include "game/account/sdk/sdk.h"
#include "game/battle/offline_battle.h"
#include "game/core/game_ctrl.h"
#include "game/core/global_value_ctrl.h"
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
    resourceCache().init();
    preStart();
    if (buildFlags().OFFLINE) return startOfflineBattle();
    if (device().isPC() && buildFlags().RES_PATH_EDIT) {
        viewMgr().showUI("pop_res_path_check");
        return;
    }
    showLogin();
}

void GameScene::preStart() {
    loadEmotionFrames();
    model<GameModel>().EVENT_RELOGIN.subscribe([] { app().reboot(); });
    audio().stopMusic();
    audio().stopAllSounds();
    audio().playMusic(kTitleMusic, true);
}

void GameScene::showLogin() {
    viewMgr().showUI(sys_login);
    if (globalSettings().USE_SDK) sdk().login();
}

void GameScene::onKey(const KeyInput& key) {
    if (device().isPC()) log4sys.info("keyCode: {} {}", key.code, key.pressed ? "pressed" : "released");
    if (key.pressed) return;
    if (key.key == Key::Back) ctrl<GameCtrl>().exitGameTipsByKeyback();
    if (device().isPC() && !stage().getFocus()) onDeveloperKey(key);
}

void GameScene::onDeveloperKey(const KeyInput& key) {
    const auto isFunction = [&](int number) { return key.key == Key::Function && key.code == number; };
    const auto isLetter = [&](char letter) { return key.key == Key::Character && key.code == letter; };
    if (isFunction(6)) layouts().forget();
    if (isFunction(8) || isFunction(10)) viewMgr().closeUI("pop_guide_layer");
    if (isLetter('r')) viewMgr().showUI("pop_add_gm");
    if (isLetter('e')) viewMgr().showUI("pop_chat");
    if (key.control && (isLetter('=') || isLetter('+') || isLetter('-'))) {
        GlobalValueCtrl& values = ctrl<GlobalValueCtrl>();
        const int scale = isLetter('-') ? 1 : values.getValue("KEY_DEBUG_TimeScale") + 1;
        values.recordValue("KEY_DEBUG_TimeScale", scale);
        stage().scheduler().setTimeScale(static_cast<float>(scale));
    }
}

}  // namespace cloudstep
