// The texts and tables that belong to each play of the one-key assistant.
#pragma once

#include <optional>
#include <string_view>

#include "game/aide/plays/aide_config.h"

namespace cloudstep::AideConst {

// The item that refills a resource, and the resource.
struct Consume {
    std::string_view item;
    std::string_view resource;
};

struct PlayTexts {
    std::string_view title;  // The caption of the play's settings.
    std::string_view desc;   // Its hint, and the hint of the confirmation.
    std::optional<Consume> consume;
    bool showAward = false;  // The list shows its status and what it would bring.
};

// Nothing for a play that has none of these.
const PlayTexts* textsOf(int playId);
// The caption of a row of the log for that play and sub-kind, if it has one of its own.
std::optional<std::string_view> logDesc(int playId, int sudId);
// Whether the goods of such a row are events: an event kind and its count each.
bool isEventRow(int playId, int sudId);

}  // namespace cloudstep::AideConst
