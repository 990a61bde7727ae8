// The kinds of mail.
#pragma once

#include "platform/strong_id.h"

namespace cloudstep {

using MailId = StrongId<struct MailIdTag>;

enum class MailType { ATTACH = 1, LETTER = 2 };

// ALLTYPE is never sent: it asks the model for the letters of every type.
enum class LetterType { BATTLE = 1, SYSTEM = 2, LEAGUE = 3, ALLTYPE = 4 };

}  // namespace cloudstep
