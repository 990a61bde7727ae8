// What the features have registered. Only the stand-in's core reads it.
#pragma once

#include <map>
#include <set>

#include "standin/feature.h"

namespace cloudstep::standin {

// What refuse() throws.
struct Refusal {
    ErrorCode code;
};

struct Registry {
    using Hook = std::function<void(Player&)>;

    // Runs the install function of every feature, by name.
    void installFeatures();

    // Whether carrying out a request of that message again would change nothing: its handler only reads, and no
    // work follows it.
    bool onlyReads(MessageId id) const;

    // Whether it reads a list where others' lines are kept (`readsOthersLines`).
    bool readsOthersLines(MessageId id) const { return othersLines.contains(id); }

    std::map<MessageId, RawHandler> handlers;
    std::set<MessageId> reads;
    std::set<MessageId> othersLines;
    std::vector<std::function<size_t(Player&)>> readingAgainCosts;
    std::multimap<MessageId, Hook> afterAccepted;
    std::multimap<int, Hook> newRoleSeeds;
    std::multimap<int, Hook> veteranSeeds;
    std::multimap<int, Hook> loginHooks;
    // What a login may ask before its role is made, besides making it.
    std::set<MessageId> beforeTheRole;
    // From then on a handler may be replaced, as tests do.
    bool installed = false;
};

}  // namespace cloudstep::standin
