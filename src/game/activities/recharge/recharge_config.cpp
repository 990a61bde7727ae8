/*
 * Reads one product from the server's list, field by field; the extension is not among them, as it
 * belongs to a single purchase.
 */
#include "game/activities/recharge/recharge_config.h"

#include "runtime/text_format.h"

namespace cloudstep {

void ChargeProduct::read(RowReader& r) {
    r("id", id);
    r.optional("productId", productId);
    r.optional("name", name);
    r.optional("desc", desc);
    r.optional("money", money);
    r.optional("diamon", diamon);
    r.optional("icon", icon);
    r("addition", addition);
    r("getfree", getfree);
    r.optional("monthCard", monthCard);
    r.optional("getPerDay", getPerDay);
    r("showSort", showSort);
}

}  // namespace cloudstep
