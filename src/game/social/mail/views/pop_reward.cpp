// The reward centre: the mails that carry goods, claimed one by one or all at once.
#include "game/common/widgets/reward_row.h"
#include "game/social/mail/mail_ctrl.h"
#include "game/social/mail/mail_windows.h"
#include "game/stores/open/open_ctrl.h"
#include "game/stores/open/open_model.h"
#include "ui/components/html_label.h"
#include "ui/components/list_of.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Every read of the list cuts it to its first 200 mails, so the size and emptiness tests below
// work on the cut list.
constexpr size_t kMostRows = 200;
// The row count must exceed this: at 5 mails the claim-all button stays hidden, at 6 it may show.
constexpr size_t kClaimAllAbove = 5;

class PopReward : public View<> {
    void initWidget() override {
        _mails.create(*this, {.parent = &widget("pnlList"), .cell = &widget("pnlCell"), .interval = 25},
                      [](TableViewCell& row, const Mail& mail, int index) { fillRow(row, mail, index); });
    }

    void initEventFunc() override {
        onClick("btnOneGet", [this] {
            // The press asks again whether the function is open, because the button's visibility
            // was settled at the last redraw.
            if (ctrl<OpenCtrl>().isFuncOpen(_claimAll)) ctrl<MailCtrl>().recvAllAttach();
        });
        MailModel& mail = model<MailModel>();
        refreshOn(mail.EVENT_ADD_MAIL);
        addModelEvent(mail.EVENT_GET_ALL_REWARD, [this] { close(); });
        addModelEvent(mail.EVENT_LEAVE_REWARDS, [this] { close(); });
        addModelEvent(mail.EVENT_GET_REWARD, [this] {
            readMails(true);
            if (_mails.empty()) close();
        });
    }

    // The main screen shows this window's button only while a reward waits.
    void destroy() override { model<OpenModel>().onSystemChange(); }

    void readMails(bool keepScrollPosition = false) {
        std::vector<Mail> mails = model<MailModel>().getRewrdList();
        // The minimum lets resize only shorten. Three mails stay three, where a plain resize to
        // 200 would append 197 blank ones.
        mails.resize(std::min(mails.size(), kMostRows));
        _mails.set(std::move(mails), keepScrollPosition);
    }

    void redraw() override {
        // The mails must be read first: both visibility tests below ask _mails for its new size.
        readMails();
        widget("btnOneGet").setVisible(_mails.size() > kClaimAllAbove && model<OpenModel>().isVisibleBtn(_claimAll));
        widget("txtEmpty").setVisible(_mails.empty());
    }

    static void fillRow(TableViewCell& row, const Mail& mail, int index) {
        row.text("txtMailTitle").setString(*mail.title);
        row.text("txtTime").setString(MailModel::getMailTimeDes(mail.sendTime));
        row.get<HTMLLabel>("lblContent").setString(MailModel::getContentMarkup(mail));
        row.get<RewardRow>("rewards").setGoods(toAmounts(mail.attachList));
        // The handler keeps its own copy of the mail, since the reference belongs to the list and
        // readMails may replace that list before the press.
        row.onClick("btnGet", [mail, index] { ctrl<MailCtrl>().recvAttachment(mail, index); });
    }

    const SystemId _claimAll = systemOf("btnOneGet", pop_reward);
    ListOf<Mail> _mails;
};

}  // namespace

VIEW_CLASS(pop_reward, PopReward, {.desc = "领奖中心", .wtype = VC::POPUP, .open = VC::TOBIG})

}  // namespace cloudstep
