/*
 * Sends the promotion request and, in its callback, plays a sound and fires the model's promotion
 * event, to which the screen and the badge listen.
 */
#include "game/roster/xianming/xianming_ctrl.h"

#include "pb/role.h"
#include "ui/audio.h"

namespace cloudstep {

namespace {
constexpr int kPromotedSound = 6049;
}  // namespace

void XianmingCtrl::godNameUp() {
    request(M_Role::godNameUp, [this] {
        audio().playSound(kPromotedSound);
        getModel().promotionSucceed();
    });
}

}  // namespace cloudstep
