/*
 * Holds the latest login reply and decides from it which server to enter or to feature. onAuth
 * fills it; before that the getters here fall back to empty values. Changes are stored before
 * their event fires, so listeners read the new state.
 */
#include "game/account/login/login_model.h"

#include <algorithm>

#include "runtime/server_time.h"

namespace cloudstep {
namespace {

bool opensEarlier(const ServerEntry& first, const ServerEntry& second) {
    return first.open_time < second.open_time;
}

}  // namespace

bool LoginModel::onAuth(AuthInfo info) {
    // getFeaturedServer relies on this order: the front is the next server to open.
    std::stable_sort(info.comingSoon.begin(), info.comingSoon.end(), opensEarlier);
    _authInfo = std::move(info);
    if (!hasServers()) return false;
    // Taken from the first reply that has servers; a renewal does not change it.
    if (!_maxSvrNums) _maxSvrNums = _authInfo->serverList.front().show_id;
    EVENT_AUTH.fire();
    return true;
}

const std::vector<ServerEntry>& LoginModel::getCsServerList() const {
    static const std::vector<ServerEntry> none;
    return _authInfo ? _authInfo->comingSoon : none;
}

const ServerEntry& LoginModel::getNewstSvr() const {
    static const ServerEntry none;
    if (!hasServers()) return none;
    return *std::max_element(_authInfo->serverList.begin(), _authInfo->serverList.end(), opensEarlier);
}

FeaturedServer LoginModel::getFeaturedServer() const {
    if (!hasServers()) return {};
    // With a reply time of 10000, a server opened at 7000 is new (3000 of 3600 seconds) and one
    // opened at 6000 is not. A future opening gives a negative difference, so it counts as new.
    const auto isNew = [this](const ServerEntry& server) {
        return _authInfo->time - server.open_time <= kSecondsPerHour;
    };
    const ServerEntry& newest = getNewstSvr();
    const std::vector<ServerEntry>& coming = _authInfo->comingSoon;
    // A coming server that is new wins even over a new open one; one that is not wins only if the
    // newest is not new either.
    if (!coming.empty() && (isNew(coming.front()) || !isNew(newest))) return {&coming.front(), true};
    return {isNew(newest) ? &newest : nullptr, false};
}

void LoginModel::updateLastServer(const ServerEntry& server) {
    if (!_authInfo) return;
    _authInfo->lastServer = server;
    EVENT_UPDATE_SERVER.fire();
}

const ServerEntry& LoginModel::getServerInfo() const {
    return _authInfo && _authInfo->lastServer ? *_authInfo->lastServer : getNewstSvr();
}

bool LoginModel::isFirstLoginServer() const {
    const auto isChosen = [this](const ServerEntry& role) { return role.sid == getServerId(); };
    return !_authInfo || std::none_of(_authInfo->roleInfoList.begin(), _authInfo->roleInfoList.end(), isChosen);
}

void LoginModel::updateNoticeInfo(std::vector<NoticeRecord> notices) {
    _notices = std::move(notices);
    EVENT_UPDATE_NOTICE.fire(_notices);
}

}  // namespace cloudstep
