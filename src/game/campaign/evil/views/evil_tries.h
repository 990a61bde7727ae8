// The line of tries left against the evil spirits, with its countdown and its buy button: the part "evil/tries".
#pragma once

#include <optional>

#include "engine/widgets/widget.h"
#include "runtime/timer.h"

namespace cloudstep {

class EvilTries : public Timed<Owner> {
public:
    // Keeps the part current from now on. `source` is logged with a purchase.
    void bind(Widget& part, std::optional<int> source = {});

private:
    void fill();
    void countDown();

    Weak<Widget> _part;
};

}  // namespace cloudstep
