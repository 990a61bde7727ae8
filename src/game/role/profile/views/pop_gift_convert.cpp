// Redeems a gift code; the gift arrives in the reward centre.
#include "engine/widgets/edit_box.h"
#include "game/base/disciple/disciple_pictures.h"
#include "game/stores/bag/disciple_goods.h"
#include "game/stores/role/role_ctrl.h"
#include "platform/text_entry.h"
#include "platform/utf8.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// The disciple whose painting decorates the popup.
constexpr GoodsId kHostess{340012};

class PopGiftConvert : public View<> {
    void initWidget() override {
        _editCode = child<EditBox>("editCode");
        image("imgPainting").loadTexture(getDisciplePainting(kHostess));
    }

    void initEventFunc() override {
        onClick("btnConvert", [this] { redeem(); });
        // Pasted text is only put into the box; its length is checked when it is redeemed, like
        // that of typed text.
        onClick("btnPaste", [this] { _editCode->setText(service<TextEntry>().clipboardText(), false); });
    }

    void redeem() {
        const std::string& code = child<EditBox>("editCode").getText();
        // Counts characters, not bytes: four Chinese characters are 4 here, though they take 12
        // bytes in UTF-8.
        const size_t length = utf8::length(code);
        // Lengths 2 and 14 are still accepted; others are turned down without asking the server.
        if (length < 2 || length > 14) return viewMgr().showTip("请输入正确的礼品码");
        // The popup closes in the callback, not after the call, so the code stays in the box until
        // the exchange has gone through.
        ctrl<RoleCtrl>().exchangeGift(code, guard([this] {
                                          viewMgr().showTip("兑换成功，奖品已发送至领奖中心");
                                          close();
                                      }));
    }

    Weak<EditBox> _editCode;
};

}  // namespace

VIEW_CLASS(pop_gift_convert, PopGiftConvert, {.desc = "礼包兑换", .wtype = VC::POPUP, .open = VC::TOBIG})

}  // namespace cloudstep
