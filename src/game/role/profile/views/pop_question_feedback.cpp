// Sends the player's words to the game's makers.
#include <algorithm>

#include "game/stores/role/role_ctrl.h"
#include "platform/utf8.h"
#include "runtime/text_format.h"
#include "ui/components/chat_input_text_view.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr size_t kMostCharacters = 100;
// Reaching 80 characters shows the counter, and nothing here hides it again: cut back to 79, it
// stays and reads 21/100.
constexpr size_t kCounterFrom = 80;

class PopQuestionFeedBack : public View<> {
    void initWidget() override {
        auto& input = child<ChatInputTextView>("editText");
        input.setCallback(guard([this](const std::string& words) {
            // Counts characters, not bytes, since a Chinese character takes three bytes in UTF-8.
            // The std::min below keeps the unsigned subtraction from wrapping: 103 characters
            // leave 0.
            const size_t length = utf8::length(words);
            // The count says what is left, as its label does, not what is used.
            const size_t left = kMostCharacters - std::min(length, kMostCharacters);
            text("txtCount").setString(fillText("剩余字数：$1/$2", left, kMostCharacters));
            if (length >= kCounterFrom) text("txtCount").setVisible(true);
        }));
    }

    void initEventFunc() override {
        onClick("btnSend", [this, &input = child<ChatInputTextView>("editText")] {
            // Refuses only text of no length, so a single space is sent.
            if (input.getText().empty()) return viewMgr().showTip("不能输入空");
            ctrl<RoleCtrl>().problemFeedback(input.getText(), guard([this] { close(); }));
        });
    }
};

}  // namespace

VIEW_CLASS(pop_question_feedback, PopQuestionFeedBack, {.desc = "问题反馈", .wtype = VC::POPUP, .open = VC::TOBIG})

}  // namespace cloudstep
