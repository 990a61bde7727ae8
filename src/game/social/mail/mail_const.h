// The kinds of mail.
#pragma once

#include <string>

#include "platform/strong_id.h"

namespace cloudstep {

// The server's text, kept and sent back as it came: "0012", "12" and "a7" are three mails.
using MailId = StrongId<struct MailIdTag, std::string>;

enum class MailType { ATTACH = 1, LETTER = 2 };

// ALLTYPE is never sent: it asks the model for the letters of every type.
enum class LetterType { BATTLE = 1, SYSTEM = 2, LEAGUE = 3, ALLTYPE = 4 };

}  // namespace cloudstep
