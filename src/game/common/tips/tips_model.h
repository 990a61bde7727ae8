// The changes that wait for a floater, and the places to which a floater's lines fly.
#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/geometry.h"
#include "pb/tips.h"
#include "runtime/model_base.h"

namespace cloudstep {

class TipsModel : public ModelBase {
public:
    // Gives the name of the window just shown.
    Event<std::string_view> EVENT_TIPS_SWITCH;

    void setLst(const M_Tips::Changes& changes) { _changes = changes; }
    M_Tips::Changes& getLst() { return _changes; }
    // In the game window. Nothing for a line that only rises.
    static std::optional<Vec2> getMovePos(int textId, std::string_view layout);
    void switchView(std::string_view windowName);

private:
    M_Tips::Changes _changes;
};

}  // namespace cloudstep
