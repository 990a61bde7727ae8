// The window manager's spinner, toasts and name check.
#include "platform/utf8.h"
#include "platform/word_filter.h"
#include "runtime/text_format.h"
#include "ui/components/request_view.h"
#include "ui/tip.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

constexpr std::string_view kForbiddenMarks = R"(.!@#$%^&*()_+=-|{}[];:,<>?~/"\)";

bool isDigitOrWide(char byte) {
    // In UTF-8 each byte of a character outside ASCII has its high bit set, so "abc" has no match
    // here while "a1" and any Chinese character have.
    return (byte >= '0' && byte <= '9') || (byte & 0x80) != 0;
}

// The toast for what is wrong with the name; empty when nothing is.
std::string_view nameFault(std::string_view text, int maxLength) {
    const auto length = static_cast<int>(utf8::length(text));
    // Comes before the next test, which an empty text would also fail, with a less fitting toast.
    if (text.empty()) return "输入$1不能为空";
    if (std::none_of(text.begin(), text.end(), isDigitOrWide)) return "$1请输入中文汉字";
    if (length < 2 || length > maxLength) return "输入的$1要在2-$2个汉字之间";
    if (!wordFilter().accepts(text)) return "输入的$1含有敏感词汇，请重新输入";
    // The marks are all ASCII, so a search by bytes cannot hit the inside of a longer character.
    if (text.find_first_of(kForbiddenMarks) != text.npos) return "输入的$1含有非法字符，请重新输入";
    return {};
}

}  // namespace

void ViewMgr::showRequest(double delay) {
    // The spinner is held weakly, so before initUILayers, or once its layer has gone, a request
    // shows nothing.
    if (_spinner) _spinner->show(delay);
}

void ViewMgr::hideRequest() {
    if (_spinner) _spinner->hide();
}

bool ViewMgr::isRequestShown() const {
    return _spinner && _spinner->isVisible();
}

void ViewMgr::showTip(std::string_view text) {
    if (!text.empty()) _notifyLayer->add<Tip>(text).start();
}

void ViewMgr::showErrorMsg(int errorCode) {
    // Until setErrorTexts has been called, the bare number is shown.
    showTip(_errorText ? _errorText(errorCode) : std::to_string(errorCode));
}

bool ViewMgr::checkStrValid(std::string_view text, std::string_view label, int maxLength) {
    const std::string_view fault = nameFault(text, maxLength);
    showTip(fillText(fault, label, maxLength));
    return fault.empty();
}

}  // namespace cloudstep
