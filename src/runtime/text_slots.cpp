/*
 * Walks the template once and copies whatever is not a fillable "%s": "%s of %s" with the single
 * value "3" gives "3 of %s".
 */
#include "runtime/text_slots.h"

namespace cloudstep {

std::string fillPercentSlots(std::string_view text, const std::vector<std::string>& values) {
    std::string out;
    std::size_t next = 0;
    for (std::size_t at = 0; at < text.size();) {
        // At the last character substr() gives a shorter piece, so a closing "%" is copied like
        // any other.
        if (text.substr(at, 2) == "%s" && next < values.size()) {
            out += values[next++];
            at += 2;
        } else {
            out += text[at++];
        }
    }
    return out;
}

}  // namespace cloudstep
