// The demonstrations of a theurgy: what the battle's result slot holds for them, and how one starts.
#pragma once

#include <string>

namespace cloudstep {

struct TheurgyShow {
    bool isGuide = false;
};

// Plays the stored report of that name with the leader in the figure of the skill in use. A name that is no bare
// report name, or a report that cannot be read, is logged and nothing starts. False then.
bool playTheurgyShow(const std::string& reportName, bool isGuide);

}  // namespace cloudstep
