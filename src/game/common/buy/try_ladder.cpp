/*
 * Works out the next count of tries, held between 1 and the most allowed and cut back where
 * refuses says so.
 */
#include "game/common/buy/try_ladder.h"

#include <algorithm>

namespace cloudstep {

bool TryLadder::refuses(Amount count) const {
    return count > 1 && bought + count > std::ssize(row->buyCost) && price(count) > yuanbao;
}

TryLadder::Step TryLadder::step(Amount count, int by) const {
    // From 1, a step of ten goes to 10 and not 11.
    const Amount wanted = count + (by == 10 && count == 1 ? 9 : by);
    Step next{.count = std::max<Amount>(std::min(wanted, most), 1), .passedMost = wanted > most};
    if (by == 10) {
        while (next.count > count && refuses(next.count)) --next.count;
    } else if (refuses(next.count)) {
        next.count = count;
    }
    return next;
}

}  // namespace cloudstep
