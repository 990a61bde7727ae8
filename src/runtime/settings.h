// What a build is set to: its flags, and the global settings of res/config/global.json. Both are
// read afresh at each boot, then changed by the command line's overrides. The settings file is read from the installed
// package alone: the keys, hosts and addresses that guard the client are no data that a patch could bring.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace cloudstep {

inline constexpr std::string_view kGlobalSettingsFile = "res/config/global.json";

// The command line's NAME=VALUE pairs. It belongs to the machine's scope, so it survives reboots.
struct SettingOverrides {
    std::map<std::string, std::string, std::less<>> values;

    // Both throw for a name that is no setting or flag, or a value of the wrong kind.
    void set(std::string_view name, std::string_view value);
    void assign(std::string_view nameEqualsValue);
};

struct BuildFlags {
    // Features print extra diagnostics above 1.
    int DEBUG = 2;
    // Silences the console; the public host types turn it on.
    bool RELEASE_PACK_TAG = false;
    bool SHOW_FPS = false;
    int FPS = 60;
    bool DEBUG_MEM = false;
    double DEBUG_MEM_INTERVAL = 5;
    // Plays a local battle instead of updating and logging in.
    bool OFFLINE = false;
    bool BATTLE_EDIT = false;
    bool BATTLE_EDIT_PLAYER = false;
    bool RES_PATH_EDIT = false;
    bool OPEN_CLICK_EFFECT = true;

    void init();
};

struct GlobalSettings {
    std::string HOST_TYPE;
    std::string LANG;
    std::string AUTH_URL;
    std::string GAME_URL;
    std::string NOTICE_URL;
    std::string VERSION_URL;
    // Where the test host types keep their version files.
    std::string TEST_CDN_URL;
    // Hosts besides the loopback one that may be reached over plain HTTP, separated by commas.
    std::string PLAIN_HTTP_HOSTS;
    // This channel's folder on the content server.
    std::string UPDATE_PATH;
    // Only ever fed into a digest: never sent, shown or logged.
    std::string API_KEY;
    // The public half of the release key, in 64 hex digits. A patch's code files are applied only when it signed
    // the patch; without it none are.
    std::string RELEASE_KEY;
    int PID = 0;
    int CHANNELID = 0;
    bool USE_SDK = false;
    bool CHECK_VERSION = false;
    bool SHOW_VERSION = false;
    bool IGNORE_SERVER_STOP = false;
    bool CAN_USE_LOCAL_GM = false;
    bool ISOPEN_GUIDE = false;
    // The store's first-purchase products, which the recharge store offers only while the store reviews the game.
    std::vector<std::string> FIRST_PAY_PRODUCT_IDS{"com.example.pay1", "com.example.1pay1"};

    // The link that the share picture's QR code holds.
    std::string SHARE_LINK = "https://cloudstep.example/download";
    // The keys of the social-share SDK on iOS.
    std::string SHARE_KEY;
    std::string SHARE_QQ_APP_KEY;
    std::string SHARE_SINA_APP_KEY;
    std::string SHARE_SINA_APP_SECRET;
    std::string SHARE_WECHAT_APP_ID;
    std::string SHARE_WECHAT_APP_SECRET;

    // The voice service of voice chat lines; without an application id there is no voice chat.
    std::string VOICE_APP_ID;
    std::string VOICE_APP_KEY;
    std::string VOICE_FILE_PATH;

    void init();
};

BuildFlags& buildFlags();
// Changes last until the next reboot.
GlobalSettings& globalSettings();

}  // namespace cloudstep
