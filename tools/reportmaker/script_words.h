// Short ways to write script commands.
#pragma once

#include "game/battle/report/battle_report.h"

namespace cloudstep::reportmaker {

inline ReportAction script(ScriptCommands sync, ScriptCommands async = {}) {
    return {ScriptCode{std::move(sync), std::move(async)}};
}

inline ScriptCommand pause(double seconds) {
    return {ScriptCodeTimer{.value = seconds}};
}

// A speech bubble, with the time to read it.
inline ReportAction say(UnitId speaker, std::string words, double seconds = 1.6) {
    const ScriptCodeRole talk{.action = "modeltalk", .uid = speaker, .time = seconds, .words = std::move(words)};
    return script({{talk}, pause(seconds + 0.5)});
}

}  // namespace cloudstep::reportmaker
