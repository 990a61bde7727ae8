// The reward centre, and the letters with their delete confirmation.
#pragma once

#include "game/social/mail/mail_const.h"
#include "ui/window.h"

namespace cloudstep {

struct MailDeleteArgs {
    MailId mailId;
    int index = 0;
};

inline constexpr Window<> pop_reward{"pop_reward"};
inline constexpr Window<> pop_get_reward{"pop_get_reward"};
inline constexpr Window<> sys_mail{"sys_mail"};
inline constexpr Window<MailDeleteArgs> pop_mail_delete_tip{"pop_mail_delete_tip"};

}  // namespace cloudstep
