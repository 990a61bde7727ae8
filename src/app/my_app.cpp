/*
 * Sets up, reboots and shuts down one run of the game. Client calls onCreate, which prepares the
 * services, installs the features and queues the start reports, and then run, which adds the scene
 * that begins the visible start. Nothing here ends the run directly: reboot and quit only leave a
 * wish, which is read from outside once the frame is over. Messages from the device come in as
 * JSON text and are handed on as memory warnings or fault reports.
 */
#include "app/my_app.h"

#include "app/features.h"
#include "app/game_scene.h"
#include "engine/render/image_cache.h"
#include "engine/scene/stage.h"
#include "engine/skin/skin.h"
#include "game/account/login/login_ctrl.h"
#include "game/account/login/update/update_version.h"
#include "net/error_code.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/native_bridge.h"
#include "runtime/device.h"
#include "runtime/logger.h"
#include "runtime/settings.h"
#include "runtime/timer.h"
#include "runtime/variable.h"
#include "ui/audio.h"
#include "ui/cache_mgr.h"
#include "ui/display.h"
#include "ui/frame.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// The two of Android's trim-memory levels that say only that the game has left the screen.
enum TRIM_MEMORY_LEVEL { UI_HIDDEN = 20, BACKGROUND = 40 };

constexpr double kCleanUpDelay = 0.5;
// The platform whose store delivers every update itself.
constexpr int kSelfUpdatingPid = 59;

void reportStart() {
    LoginCtrl& login = ctrl<LoginCtrl>();
    const int pid = login.getPidChannelId().pid;
    // Done at once rather than in the timer below: run adds the scene that starts the version
    // check only after onCreate has returned.
    if (globalSettings().USE_SDK && pid == kSelfUpdatingPid) globalSettings().CHECK_VERSION = false;
    // At the first frame, as the update screen comes first: they are sent while it waits to ask for the version.
    timer().after(0, login.guard([&login] {
        login.clientStepLog(StepFlag::OPEN_CLIENT);
        login.bootLog();
    }));
}

}  // namespace

void MyApp::onCreate() {
    _services.lend<AppBase>(*this);
    logger();
    mountUpdates();
    // Read meanwhile, as the first screen shows nothing without it.
    skin();
    if (buildFlags().RELEASE_PACK_TAG) logger().setConsole({});
    _services.provide<LogDebug>(files().externalDir());
    seedRandomFromClock();
    printDebug("{}", device().describe());

    initModules();
    // Written only if nothing is set yet, so that a value chosen earlier survives the start.
    if (variables().getSysVar("USE_DUMP_LOG").isNull()) variables().setSysVar("USE_DUMP_LOG", false);
    device().setDeviceCbk(guard([this](const std::string& text) { onDeviceMessage(text); }));
    if (device().isIos()) initShareSdk();
    reportStart();
    if (buildFlags().DEBUG_MEM) timer().repeats(buildFlags().DEBUG_MEM_INTERVAL, guard([this] { printMemory(); }));
}

void MyApp::initModules() {
    timer();
    provideStage();
    cacheMgr();
    viewMgr().setErrorTexts([](int code) { return std::string(errmsg(code)); });
    // Comes last, when the timer, the stage, the cache manager and the view manager have all been
    // called up for the features to use.
    installFeatures();
}

void MyApp::run() {
    stage().add<GameScene>();
}

void MyApp::reboot() {
    audio().clearMultiMusic();
    // A wish to quit is final: quit followed by reboot stays Quit, whereas reboot followed by quit
    // becomes Quit.
    if (_wish == Wish::GoOn) _wish = Wish::Reboot;
}

// Client calls this before it destroys the object, while the audio, the timer and the images of
// the run can still be reached.
void MyApp::onSysShutdown() {
    printDebug("--onSysShutdown--");
    audio().stopMusic();
    audio().stopAllSounds();
    timer().clear();
    // The next run may find other files behind the same paths.
    images().removeAll();
}

void MyApp::onMemoryWarning(int level) {
    _memWarnLevel = level;
    // Levels 20 and 40 are recorded but not counted, and free nothing. Level 0, which the desktop
    // shell sends when memory is low, passes on to the clean-up.
    if (level == UI_HIDDEN || level == BACKGROUND) return;
    ++_memWarnTimes;
    device().lowMemPhone = true;
    stage().scheduler().callAfter(kCleanUpDelay, [] { removeUnusedImages(); });
}

void MyApp::onDeviceMessage(const std::string& text) {
    // Text that does not parse becomes an empty Json instead of an error, and then matches neither
    // kind below.
    const Json message = Json::tryParse(text).value_or(Json());
    const std::string kind = message["types"].asString("");
    // A message without a level is taken as level 0, and so as a real shortage.
    if (kind == "onTrimMemory") onMemoryWarning(message["level"].asInt(0));
    if (kind == "reportWhenCrash") reportFault(message["msg"].asString(""));
}

void MyApp::initShareSdk() {
    const GlobalSettings& settings = globalSettings();
    Json keys = Json::object();
    keys.set("QQAppKey", settings.SHARE_QQ_APP_KEY);
    keys.set("shareKey", settings.SHARE_KEY);
    // The order within these pairs matters, as nothing names the parts: the key or id first, the
    // secret second.
    keys.set("sina", Json::array({settings.SHARE_SINA_APP_KEY, settings.SHARE_SINA_APP_SECRET}));
    keys.set("wechat", Json::array({settings.SHARE_WECHAT_APP_ID, settings.SHARE_WECHAT_APP_SECRET}));
    service<NativeBridge>().call({.className = "ShareSdk", .method = "init", .args = keys});
}

void MyApp::printMemory() const {
    // Where the device gives no statistics, the figure of a default SystemStats is printed.
    printDebug("memory in use: {} KiB, textures: {}", device().getSystemStats().value_or(SystemStats{}).memUsed,
               images().textureCount());
}

}  // namespace cloudstep
