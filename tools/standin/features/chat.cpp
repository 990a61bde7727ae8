#include "pb/chat.h"

#include "runtime/text_format.h"
#include "standin/feature.h"
#include "standin/features/recharge.h"

namespace cloudstep::standin {

STANDIN_FEATURE(chat) {
    on(M_Chat::sendMessage, [](Player& player, const M_Chat::Line& line) {
        const std::vector<std::string> words = splitText(line.content, " ");
        require(words.size() >= 2 && (words[0] == "#@charge" || words[0] == "#@testPay"), SystemError::argument);
        deliverCharge(player, parseInteger(words[1]).value_or(0));
    });
}

}  // namespace cloudstep::standin
