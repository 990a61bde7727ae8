// The ways to reach customer service, from the "label:value" lines of its notice.
#include "game/account/login/notice/notice_windows.h"
#include "runtime/text_format.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Rows are found by name, txtLabel1 to txtLabel3 and txtValue1 to txtValue3, so lines past the
// third are left out.
constexpr size_t kContactRows = 3;

// Without the empty pieces a blank line takes up no row, and a separator at either end adds
// nothing.
std::vector<std::string> filledPieces(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces = splitText(text, separator);
    std::erase(pieces, "");
    return pieces;
}

class PopConnectService : public View<NoticeArgs> {
    void initWidget() override {
        // A "\r\n" becomes two line breaks here, and the empty piece between them is dropped with
        // the others.
        const std::vector<std::string> lines = filledPieces(replaceText(args().data.content, "\r", "\n"), "\n");
        for (size_t index = 0; index < std::min(lines.size(), kContactRows); ++index) {
            const std::vector<std::string> pieces = filledPieces(lines[index], ":");
            const std::string number = std::to_string(index + 1);
            if (!pieces.empty()) text("txtLabel" + number).setString(pieces[0] + ":");
            // A line such as "Phone:" has one piece only: its label is set and the value keeps the
            // layout's text.
            if (pieces.size() > 1) text("txtValue" + number).setString(pieces[1]);
        }
    }

    void initEventFunc() override {
        onClick("btnSure", [this] { close(); });
    }
};

}  // namespace

VIEW_CLASS(pop_connect_service, PopConnectService, {.desc = "联系客服", .wtype = VC::SYS_POPUP})

}  // namespace cloudstep
