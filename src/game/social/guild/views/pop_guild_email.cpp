// The alliance mail: a short text to every member, paid from the alliance's funds.
#include "engine/widgets/image.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/goods/goods_info.h"
#include "game/social/guild/guild_ctrl.h"
#include "game/social/guild/guild_windows.h"
#include "runtime/text_format.h"
#include "ui/components/chat_input_text_view.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// Shows the price of one mail, takes the typed text, hands it to GuildCtrl and closes without
// waiting for an answer. Opening and sending both read the price and the funds from GuildModel and
// apply the same test, so the figure's colour and the refusal follow one rule, which has to be
// changed in both places.
constexpr int kEmailBound = 40;
constexpr Color kLacking = Color::hex(0xF90000);
constexpr Color kGuildEmailEnough = Color::hex(0x211D29);

class PopGuildEmail : public View<> {
    void initWidget() override {
        const GoodsAmount price = GuildModel::getGuildSendConsum();
        image("imgPrice").loadTexture(iconMgr::getGoodsSmallIconPath(price.goodsId));
        Text& cost = text("txtPrice");
        cost.setString(price.amount);
        // Equal funds count as lacking: at a price of 100, funds of 100 are drawn in kLacking and
        // 101 are enough. The colour is not renewed while the window stays open.
        cost.setTextColor(model<GuildModel>().getGuildFunds() <= price.amount ? kLacking : kGuildEmailEnough);
        _input = child<ChatInputTextView>("inputMail");
    }

    void initEventFunc() override {
        onClick("btnSend", [this] { send(); });
        onClick("btnClose", [this] { close(); });
        addModelEvent(model<GuildModel>().EVENT_EXIT_VIEW, [this] { close(); });
    }

    // The funds must exceed the price.
    void send() {
        const GoodsAmount price = GuildModel::getGuildSendConsum();
        if (model<GuildModel>().getGuildFunds() <= price.amount) {
            return viewMgr().showTip(fillText("$1数量不足", getGoodsName(price.goodsId)));
        }
        const std::string typed = _input->getText();
        // A refused text returns before close(), so the player keeps what was typed.
        if (!viewMgr().checkStrValid(typed, "内容", kEmailBound)) return;
        ctrl<GuildCtrl>().sendMessage(typed);
        close();
    }

    Weak<ChatInputTextView> _input;
};

}  // namespace

VIEW_CLASS(pop_guild_email, PopGuildEmail, {.desc = "道盟传信", .wtype = VC::POPUP, .open = VC::TOBIG, .close = true})

}  // namespace cloudstep
