// A visited disciple's question: the answer sends the visit, and the server's reply decides the rewards.
#include "game/base/goods/bag_config.h"
#include "game/base/windows/reward_windows.h"
#include "game/homeland/hall/hall_windows.h"
#include "game/homeland/xuanjing/xuanjing_config.h"
#include "game/homeland/xuanjing/xuanjing_ctrl.h"
#include "game/stores/bag/disciple_goods.h"
#include "runtime/text_format.h"
#include "ui/components/html_label.h"
#include "ui/press_lock.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// The question's two markers take the second and third answers, in one pass.
std::string questionText(const VisitDiscRow& row) {
    // For a question of the form a%sb%sc the pieces are a, b and c, and the result is a, the
    // second answer, b, the third answer, c.
    const std::vector<std::string> pieces = splitText(row.question, "%s");
    std::string text;
    for (size_t place = 0; place < pieces.size(); ++place) {
        text += pieces[place];
        // Nothing is added after the last piece. A third or later marker becomes empty text, as
        // there is no further answer to put in its place.
        if (place + 1 < pieces.size()) text += place < 2 ? row.answers[place + 1] : std::string();
    }
    return text;
}

// The disciple's id picks the question, the name and the painting. A tapped answer goes to the
// server through send, and the window stays until the reply's event arrives, which shows the
// rewards and closes it.
class PopDadianQuestion : public View<DadianQuestionArgs> {
    void initWidget() override {
        // With no row for the disciple the question is blank and all three answer buttons are
        // hidden, so no visit can be sent.
        const VisitDiscRow* row = config<VisitDiscRow>().find(args().discipleId);
        Widget& box = widget("pnlQuestion");
        auto& question = box.add<HTMLLabel>(RichTextParams{.text = row ? questionText(*row) : std::string(),
                                                           .textWidth = box.getContentSize().width - 24,
                                                           .fontSize = 22,
                                                           .color = Color::hex(0x454545),
                                                           .space = 15});
        question.setPosition(box.getContentSize().at({0.5F, 0.5F}));
        for (size_t place = 0; place < 3; ++place) {
            Button& answer = button(fmt::format("btnAnswer{}", place + 1));
            const std::string said = row ? row->answers[place] : std::string();
            // An empty answer hides its button, so a question may offer fewer than three.
            answer.setVisible(!said.empty());
            answer.setTitleText(said);
        }
        const GoodsRow* goods = config<GoodsRow>().find(args().discipleId);
        text("txtDiscName").setString(goods ? goods->name : "");
        image("imgHalf").loadTexture(getDisciplePainting(args().discipleId));
    }

    void initEventFunc() override {
        for (int answer = 1; answer <= 3; ++answer) {
            onClick(fmt::format("btnAnswer{}", answer), [this, answer] { send(answer); });
        }
        // Closing waits for this event and not for the tap, so the question stays on screen while
        // the answer is on its way.
        addModelEvent(model<XuanJingModel>().EVENT_VISIT_UPDATA, [this](const M_Homeland::DiscVisitResult& reply) {
            viewMgr().showUI(pop_tips_goods_list, {.goodsList = *reply.list});
            close();
        });
    }

    // The answer is numbered from 1, as the buttons are.
    void send(int answer) {
        const auto& shown = model<XuanJingModel>().getFriendData();
        // The friend is checked first, so a tap without friend data does not use up the lock.
        if (!shown || !_sendLock.take()) return;
        ctrl<XuanJingCtrl>().visitFriendDisc(*shown->roleId, answer);
    }

    // One lock for all three buttons: a tap on one answer also holds back a quick second tap on
    // another.
    PressLock _sendLock{*this, "sendLock", 1};
};

}  // namespace

VIEW_CLASS(pop_dadian_question, PopDadianQuestion, {.desc = "拜访道友", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
