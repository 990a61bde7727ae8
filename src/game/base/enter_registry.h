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
    void runEnterHooks();
    // After the missing pushes were given again: nothing before the game has been entered, whose loads read it all.
    void runResumeHooks(LetGo letGo) const;

    // The names of the loads and of the hooks in the order they run.
    std::vector<std::string> loadOrder() const;
    std::vector<std::string> hookOrder() const;
    std::vector<std::string> resumeHookOrder() const;
    // How many requests the load of that name sent at the last enter.
    int loadsOf(std::string_view name) const;

private:
    friend void registerCtrl(std::string_view key, Callback<> create);
    friend void addLoad(EnterRank place, Callback<> send);
    friend void addEnterHook(EnterRank place, Callback<> hook);
    friend void addResumeHook(EnterRank place, Callback<LetGo> hook);

    struct Entry {
        std::string name;
        Callback<> run;
    };
    using Ranked = std::multimap<int, Entry>;
    struct ResumeEntry {
        std::string name;
        Callback<LetGo> run;
    };
    static void add(Ranked& entries, EnterRank place, Callback<> run, std::string_view kind);
    template <class Entries>
    static std::vector<std::string> namesOf(const Entries& entries);

    std::vector<std::pair<std::string, Callback<>>> _ctrls;
    Ranked _loads;
    Ranked _hooks;
    std::multimap<int, ResumeEntry> _resumeHooks;
    bool _entered = false;
    Callback<std::string_view> _onLoadAnswered;  // Set only while the loads are going out.
    int _loadCount = 0;
    std::map<std::string, int, std::less<>> _loadsByName;
    const std::string* _sendingLoad = nullptr;
    bool _sendingVitalLoad = false;
    bool _lacksVitalLoad = false;
};

}  // namespace cloudstep
