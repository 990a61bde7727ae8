/*
 * Fills the build flags and global settings and lays the command line's overrides over them. The
 * two forEachField lists tie each field to its name, and loading, overriding and checking all walk
 * them. SettingOverrides checks a pair when it is given and stores it as text; applyOverrides
 * converts that text again at each init. Global settings take the package file first and the
 * overrides second, and the flags then depend on the resulting HOST_TYPE.
 */
#include "runtime/settings.h"

#include <ranges>

#include "platform/fault.h"
#include "platform/files.h"
#include "platform/http_client.h"
#include "platform/row_reader.h"
#include "platform/services.h"

namespace cloudstep {
namespace {

// A flag left out of this list cannot be overridden: set would refuse its name and applyOverrides
// would pass it by.
template <class Visit>
void forEachField(BuildFlags& flags, Visit visit) {
    visit("DEBUG", flags.DEBUG);
    visit("RELEASE_PACK_TAG", flags.RELEASE_PACK_TAG);
    visit("SHOW_FPS", flags.SHOW_FPS);
    visit("FPS", flags.FPS);
    visit("DEBUG_MEM", flags.DEBUG_MEM);
    visit("DEBUG_MEM_INTERVAL", flags.DEBUG_MEM_INTERVAL);
    visit("OFFLINE", flags.OFFLINE);
    visit("BATTLE_EDIT", flags.BATTLE_EDIT);
    visit("BATTLE_EDIT_PLAYER", flags.BATTLE_EDIT_PLAYER);
    visit("RES_PATH_EDIT", flags.RES_PATH_EDIT);
    visit("OPEN_CLICK_EFFECT", flags.OPEN_CLICK_EFFECT);
}

// The name serves both as the key in the settings file and as the override's name, so renaming one
// here changes both.
template <class Visit>
void forEachField(GlobalSettings& settings, Visit visit) {
    visit("HOST_TYPE", settings.HOST_TYPE);
    visit("LANG", settings.LANG);
    visit("AUTH_URL", settings.AUTH_URL);
    visit("GAME_URL", settings.GAME_URL);
    visit("NOTICE_URL", settings.NOTICE_URL);
    visit("VERSION_URL", settings.VERSION_URL);
    visit("TEST_CDN_URL", settings.TEST_CDN_URL);
    visit("PLAIN_HTTP_HOSTS", settings.PLAIN_HTTP_HOSTS);
    visit("UPDATE_PATH", settings.UPDATE_PATH);
    visit("API_KEY", settings.API_KEY);
    visit("RELEASE_KEY", settings.RELEASE_KEY);
    visit("PID", settings.PID);
    visit("CHANNELID", settings.CHANNELID);
    visit("USE_SDK", settings.USE_SDK);
    visit("CHECK_VERSION", settings.CHECK_VERSION);
    visit("SHOW_VERSION", settings.SHOW_VERSION);
    visit("IGNORE_SERVER_STOP", settings.IGNORE_SERVER_STOP);
    visit("CAN_USE_LOCAL_GM", settings.CAN_USE_LOCAL_GM);
    visit("ISOPEN_GUIDE", settings.ISOPEN_GUIDE);
    visit("FIRST_PAY_PRODUCT_IDS", settings.FIRST_PAY_PRODUCT_IDS);
    visit("SHARE_LINK", settings.SHARE_LINK);
    visit("SHARE_KEY", settings.SHARE_KEY);
    visit("SHARE_QQ_APP_KEY", settings.SHARE_QQ_APP_KEY);
    visit("SHARE_SINA_APP_KEY", settings.SHARE_SINA_APP_KEY);
    visit("SHARE_SINA_APP_SECRET", settings.SHARE_SINA_APP_SECRET);
    visit("SHARE_WECHAT_APP_ID", settings.SHARE_WECHAT_APP_ID);
    visit("SHARE_WECHAT_APP_SECRET", settings.SHARE_WECHAT_APP_SECRET);
    visit("VOICE_APP_ID", settings.VOICE_APP_ID);
    visit("VOICE_APP_KEY", settings.VOICE_APP_KEY);
    visit("VOICE_FILE_PATH", settings.VOICE_FILE_PATH);
}

// Text settings take the value as it stands, without JSON quotes. This overload wins over the
// template below for std::string fields.
void readOverride(std::string_view, std::string_view text, std::string& field) {
    field = text;
}

template <class T>
void readOverride(std::string_view name, std::string_view text, T& field) {
    // Other kinds are parsed as JSON: 60, true, or ["a","b"] for a list of strings.
    readCell(Json::parse(text, name), field);
}

template <class Settings>
void applyOverrides(Settings& settings) {
    // Without overrides in reach the fields keep the values they have.
    const auto* overrides = Services::current().find<SettingOverrides>();
    if (!overrides) return;
    forEachField(settings, [overrides](std::string_view name, auto& field) {
        const auto given = overrides->values.find(name);
        if (given != overrides->values.end()) readOverride(name, given->second, field);
    });
}

}  // namespace

void SettingOverrides::set(std::string_view name, std::string_view value) {
    bool known = false;
    const auto check = [&](std::string_view fieldName, auto& field) {
        if (fieldName != name) return;
        readOverride(name, value, field);
        known = true;
    };
    // Scratch copies with default values: the value is converted into them only to prove that it
    // suits the field, and they are then discarded.
    BuildFlags flags;
    GlobalSettings settings;
    forEachField(flags, check);
    forEachField(settings, check);
    if (!known) fail("there is no setting {}", name);
    // Reached only after the checks, so a refused pair leaves the stored ones untouched. A
    // repeated name replaces its earlier value.
    values[std::string(name)] = value;
}

void SettingOverrides::assign(std::string_view nameEqualsValue) {
    // Splits at the first equals sign, so the value may hold more: "SHARE_KEY=a=b" sets SHARE_KEY
    // to "a=b".
    const auto equals = nameEqualsValue.find('=');
    if (equals == std::string_view::npos) fail("a setting is given as NAME=VALUE");
    set(nameEqualsValue.substr(0, equals), nameEqualsValue.substr(equals + 1));
}

void BuildFlags::init() {
    applyOverrides(*this);
    // The settings must be loaded by now, as an empty HOST_TYPE matches none of the names. This
    // runs after the overrides, so on these hosts an override cannot turn the tag off; on others
    // it can turn it on.
    const std::string& host = globalSettings().HOST_TYPE;
    if (host == "OUTWEB2" || host == "OUTWEB_NO_RECHARGE" || host == "OUTWEB_CHANNEL") RELEASE_PACK_TAG = true;
}

void GlobalSettings::init() {
    const Json file = Json::load(files().packageRoot() + std::string(kGlobalSettingsFile));
    RowReader reader(file);
    forEachField(*this, [&reader](std::string_view name, auto& field) { reader.optional(name, field); });
    // Must follow the file, so that overrides win, and precede the split below, so that an
    // overridden PLAIN_HTTP_HOSTS reaches the host list.
    applyOverrides(*this);
    std::vector<std::string>& hosts = service<PlainHttpHosts>().names;
    // The list lives in another service, so hosts from an earlier init are removed first.
    hosts.clear();
    for (const auto part : std::views::split(std::string_view(PLAIN_HTTP_HOSTS), ',')) {
        std::string host(part.begin(), part.end());
        // Drops blanks and empty parts: "a.test, ,b.test" leaves "a.test" and "b.test".
        std::erase(host, ' ');
        if (!host.empty()) hosts.push_back(std::move(host));
    }
}

BuildFlags& buildFlags() {
    return service<BuildFlags>();
}

GlobalSettings& globalSettings() {
    return service<GlobalSettings>();
}

}  // namespace cloudstep
