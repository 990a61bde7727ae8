/*
 * Writes the numbers between a start and a target into a label over time, and notes on the label
 * the value last shown. A later call without a start goes on from there, even where it cuts a roll
 * short.
 */
#include "game/common/widgets/rolling_number.h"

#include <cmath>

#include "engine/widgets/text.h"

namespace cloudstep {
namespace {

constexpr int kRollTag = 0x2011;

struct Rolled {
    std::optional<std::int64_t> shown;
};

}  // namespace

void rollNumber(Text& label, std::int64_t to, const RollOptions& options) {
    const std::int64_t from = options.from.value_or(label.attachment<Rolled>().shown.value_or(to));
    const auto showAt = [&label, from, to, format = options.format](float share) {
        // The end is `to` itself, as a double cannot hold every 64-bit value. From 100 to 200, a
        // share of 0.25 shows 125.
        const std::int64_t value = share >= 1 ? to : from + std::llround(static_cast<double>(to - from) * share);
        label.attachment<Rolled>().shown = value;
        label.setString(format ? format(value) : std::to_string(value));
    };
    // A roll cut off during its pulse would otherwise leave the label swollen.
    if (label.hasAction(kRollTag)) label.setScale(label.getBoxRules().scale);
    label.stopActionByTag(kRollTag);
    showAt(0);
    if (from == to) return options.onEnd();

    const float scale = label.getBoxRules().scale;
    const act::Action pulse = act::sequence(act::scaleTo(0.08, scale * 1.25F), act::scaleTo(0.12, scale));
    label.runAction(act::sequence(act::easeQuadOut(act::tween(options.seconds, label.guard(showAt))),
                                  act::call(options.onEnd), options.pulse ? pulse : act::Action()),
                    kRollTag);
}

}  // namespace cloudstep
