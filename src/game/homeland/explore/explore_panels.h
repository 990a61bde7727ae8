// The event panels by event kind, registered from install(): the event pages build the panel of an event's kind,
// and leave out an event whose kind has none.
#pragma once

#include <map>
#include <string>

#include "platform/services.h"

namespace cloudstep {

struct ExplorePanel {
    std::string unitView;
    // The panel shows the event's countdown itself, in place of the page's.
    bool showsTime = false;
};

class ExplorePanels {
public:
    void add(int eventType, ExplorePanel panel) { _byType[eventType] = std::move(panel); }
    const ExplorePanel* find(std::int64_t eventType) const {
        const auto found = _byType.find(static_cast<int>(eventType));
        return found == _byType.end() ? nullptr : &found->second;
    }

private:
    std::map<int, ExplorePanel> _byType;
};

inline ExplorePanels& explorePanels() {
    return service<ExplorePanels>();
}

}  // namespace cloudstep
