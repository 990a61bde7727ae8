// The canned phrases: one tap writes the phrase, with the player's name, into the input that opened the picker.
#include "game/base/windows/chat_windows.h"
#include "game/social/chat/chat_model.h"
#include "game/social/chat/chat_view_util.h"
#include "game/stores/role/role_model.h"
#include "ui/components/list_of.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kPerLine = 4;

class PopChatFontFace : public View<ChatFontFaceArgs> {
    void initWidget() override {
        std::vector<const ChatInfoRow*> rows;
        // Pointers to the configured rows are kept rather than copies, in the list and in the
        // click handlers alike, so those rows must stay in place while the popup is open.
        for (const ChatInfoRow& row : ChatModel::getChatConf()) rows.push_back(&row);
        _phrases.createGrid(*this, {.parent = &widget("pnlList"), .cell = &widget("pnlLine"), .interval = 8}, "pnlItem",
                            kPerLine, [this](Widget& slot, const ChatInfoRow* row, int) {
                                child<Image>(slot, "imgIcon").loadTexture("res/images/chat/" + row->icon + ".png");
                                slot.setClickFunc(guard([this, row] { pick(*row); }));
                            });
        _phrases.set(std::move(rows));
        enableMask(true, 0);
    }

    // emotionTyped decides which text of the row is used: 1 puts the player's name straight before
    // des2, so "Ann" and "waves" give "Annwaves" with no space added, while 2 fills hornDes with
    // the player's name and then sendName. With another value the phrase stays empty and is still
    // handed to the model.
    void pick(const ChatInfoRow& row) {
        const std::string name = model<RoleModel>().getName();
        std::string phrase;
        if (args().emotionTyped == 1) phrase = name + row.des2;
        if (args().emotionTyped == 2) phrase = ChatViewUtil::fillSlots(row.hornDes, {name, args().sendName});
        model<ChatModel>().setInputFontFace(
            {.emotionTyped = static_cast<ChatConst::EmotitonType>(args().emotionTyped), .content = phrase});
        close();
    }

    ListOf<const ChatInfoRow*> _phrases;
};

}  // namespace

VIEW_CLASS(pop_chat_font_face, PopChatFontFace, {.desc = "快捷语", .wtype = VC::POPUP, .close = true, .z = 31})

}  // namespace cloudstep
