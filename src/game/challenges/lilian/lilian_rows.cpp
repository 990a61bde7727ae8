/*
 * Holds the hub's rows in the order they were added, in one list shared through the service
 * registry.
 */
#include "game/challenges/lilian/lilian_rows.h"

#include <algorithm>

#include "platform/services.h"
#include "runtime/log.h"

namespace cloudstep {

void TrialsHubRows::add(TrialsHubRow row) {
    // A number of zero or less is refused in the same way as one already taken.
    if (row.number <= 0 || find(row.number)) {
        logw("the trials hub has a row {} already, {} is left out", row.number, row.window);
        return;
    }
    _rows.push_back(std::move(row));
}

const TrialsHubRow* TrialsHubRows::find(int number) const {
    const auto found = std::ranges::find(_rows, number, &TrialsHubRow::number);
    // The pointer leads into the vector, so a later add may invalidate it.
    return found == _rows.end() ? nullptr : &*found;
}

TrialsHubRows& trialsHubRows() {
    return service<TrialsHubRows>();
}

}  // namespace cloudstep
