#include "game/base/enter_registry.h"

#include "platform/fault.h"

// One feature that fails must not keep the player out of the game, so each is run within a boundary of its own.
namespace cloudstep {
namespace {

// Every screen takes it for granted that the role has a leader and that what the lineup names is in the bags; and
// without the list of open systems no button works, not even the one that leads to the main screen.
bool isVital(LoadStep step) {
    return step == LoadStep::bag || step == LoadStep::lineup || step == LoadStep::systemOpen;
}

}  // namespace

void registerCtrl(std::string_view key, Callback<> create) {
    auto& ctrls = service<EnterRegistry>()._ctrls;
    for (const auto& [known, createKnown] : ctrls) {
        if (known == key) fail("the controller key {} is registered twice", key);
    }
    ctrls.emplace_back(key, std::move(create));
}

void addLoad(LoadStep step, Callback<> send) {
    service<EnterRegistry>()._loads.emplace(step, std::move(send));
}

void addEnterHook(EnterStep step, Callback<> hook) {
    service<EnterRegistry>()._hooks.emplace(step, std::move(hook));
}

void EnterRegistry::createCtrls() const {
    for (const auto& [key, create] : _ctrls) contain(key, create);
}

int EnterRegistry::sendLoads(Callback<std::string_view> onAnswered) {
    _onLoadAnswered = std::move(onAnswered);
    _loadCount = 0;
    _loadsByStep.clear();
    _lacksVitalLoad = false;
    for (const auto& [step, send] : _loads) {
        _sendingStep = step;
        _sendingVitalLoad = isVital(step);
        contain("load request", send);
    }
    _onLoadAnswered = {};
    return _loadCount;
}

void EnterRegistry::noteRequest(Call& call) {
    if (!_onLoadAnswered) return;
    ++_loadCount;
    ++_loadsByStep[_sendingStep];
    call.onAnswered = guard([count = _onLoadAnswered, name = call.message.name] { count(name); });
    if (!_sendingVitalLoad) return;
    call.onRefused = guard([this, onRefused = call.onRefused](ErrorCode code) {
        _lacksVitalLoad = true;
        onRefused(code);
    });
}

int EnterRegistry::loadsOf(LoadStep step) const {
    const auto found = _loadsByStep.find(step);
    return found == _loadsByStep.end() ? 0 : found->second;
}

void EnterRegistry::runEnterHooks() const {
    for (const auto& [step, hook] : _hooks) contain("enter hook", hook);
}

}  // namespace cloudstep
