// The two kinds of draw. Each offers a single draw and a ten-draw: the names count kinds, not draws.
#pragma once

namespace cloudstep {

enum class SOUGODID {
    ONE = 1,  // the low search
    TEN = 2,  // the high search
};

}  // namespace cloudstep
