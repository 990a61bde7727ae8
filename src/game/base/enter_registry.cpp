#include "game/base/enter_registry.h"

#include "platform/fault.h"

// One feature that fails must not keep the player out of the game, so each is run within a boundary of its own.
namespace cloudstep {
namespace {

// Every screen takes it for granted that the role has a leader and that what the lineup names is in the bags; and
// without the list of open systems no button works, not even the one that leads to the main screen.
bool isVital(std::string_view load) {
    return load == "bag" || load == "lineup" || load == "systemOpen";
}

}  // namespace

void registerCtrl(std::string_view key, Callback<> create) {
    auto& ctrls = service<EnterRegistry>()._ctrls;
    for (const auto& [known, createKnown] : ctrls) {
        if (known == key) fail("the controller key {} is registered twice", key);
    }
    ctrls.emplace_back(key, std::move(create));
}

void addLoad(EnterRank place, Callback<> send) {
    EnterRegistry::add(service<EnterRegistry>()._loads, place, std::move(send), "load");
}

void addEnterHook(EnterRank place, Callback<> hook) {
    EnterRegistry::add(service<EnterRegistry>()._hooks, place, std::move(hook), "enter hook");
}

void addResumeHook(EnterRank place, Callback<LetGo> hook) {
    auto& hooks = service<EnterRegistry>()._resumeHooks;
    for (const auto& [rank, entry] : hooks) {
        if (entry.name == place.name) fail("the resume hook {} is registered twice", place.name);
    }
    hooks.emplace(place.rank, EnterRegistry::ResumeEntry{std::string(place.name), std::move(hook)});
}

void EnterRegistry::add(Ranked& entries, EnterRank place, Callback<> run, std::string_view kind) {
    for (const auto& [rank, entry] : entries) {
        if (entry.name == place.name) fail("the {} {} is registered twice", kind, place.name);
    }
    entries.emplace(place.rank, Entry{std::string(place.name), std::move(run)});
}

template <class Entries>
std::vector<std::string> EnterRegistry::namesOf(const Entries& entries) {
    std::vector<std::string> names;
    for (const auto& [rank, entry] : entries) names.push_back(entry.name);
    return names;
}

void EnterRegistry::createCtrls() const {
    for (const auto& [key, create] : _ctrls) contain(key, create);
}

int EnterRegistry::sendLoads(Callback<std::string_view> onAnswered) {
    _onLoadAnswered = std::move(onAnswered);
    _loadCount = 0;
    _loadsByName.clear();
    _lacksVitalLoad = false;
    for (const auto& [rank, load] : _loads) {
        _sendingLoad = &load.name;
        _sendingVitalLoad = isVital(load.name);
        contain("load request", load.run);
    }
    _sendingLoad = nullptr;
    _onLoadAnswered = {};
    return _loadCount;
}

void EnterRegistry::noteRequest(Call& call) {
    if (!_onLoadAnswered) return;
    ++_loadCount;
    ++_loadsByName[*_sendingLoad];
    call.onAnswered = guard([count = _onLoadAnswered, name = call.message.name] { count(name); });
    if (!_sendingVitalLoad) return;
    call.onRefused = guard([this, onRefused = call.onRefused](ErrorCode code) {
        _lacksVitalLoad = true;
        onRefused(code);
    });
}

std::vector<std::string> EnterRegistry::loadOrder() const {
    return namesOf(_loads);
}

std::vector<std::string> EnterRegistry::hookOrder() const {
    return namesOf(_hooks);
}

int EnterRegistry::loadsOf(std::string_view name) const {
    const auto found = _loadsByName.find(name);
    return found == _loadsByName.end() ? 0 : found->second;
}

void EnterRegistry::runEnterHooks() {
    _entered = true;
    for (const auto& [rank, hook] : _hooks) contain("enter hook", hook.run);
}

void EnterRegistry::runResumeHooks(LetGo letGo) const {
    if (!_entered) return;
    for (const auto& [rank, hook] : _resumeHooks) contain("resume hook", [&] { hook.run(letGo); });
}

std::vector<std::string> EnterRegistry::resumeHookOrder() const {
    return namesOf(_resumeHooks);
}

}  // namespace cloudstep
