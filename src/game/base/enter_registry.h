// Holds what the features registered through enter_game.h, and runs it for the game controller.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/base/enter_game.h"
#include "net/message.h"

namespace cloudstep {

class EnterRegistry : public Owner {
public:
    void createCtrls() const;
    // Gives the number of requests sent; `onAnswered` hears the name of each one's message once it is answered.
    int sendLoads(Callback<std::string_view> onAnswered);
    // Every request of a controller passes here, and is counted while the loads are going out.
    void noteRequest(Call& call);
    // Whether the server has refused one of the loads that the game cannot be played without.
    bool lacksVitalLoad() const { return _lacksVitalLoad; }
    // Whether a feature registered a load under the step, and how many requests it sent at the last enter.
    bool hasLoad(LoadStep step) const { return _loads.contains(step); }
    int loadsOf(LoadStep step) const;
    void runEnterHooks() const;

private:
    friend void registerCtrl(std::string_view key, Callback<> create);
    friend void addLoad(LoadStep step, Callback<> send);
    friend void addEnterHook(EnterStep step, Callback<> hook);

    std::vector<std::pair<std::string, Callback<>>> _ctrls;
    std::multimap<LoadStep, Callback<>> _loads;
    std::multimap<EnterStep, Callback<>> _hooks;
    Callback<std::string_view> _onLoadAnswered;  // Set only while the loads are going out.
    int _loadCount = 0;
    std::map<LoadStep, int> _loadsByStep;
    LoadStep _sendingStep{};
    bool _sendingVitalLoad = false;
    bool _lacksVitalLoad = false;
};

}  // namespace cloudstep
