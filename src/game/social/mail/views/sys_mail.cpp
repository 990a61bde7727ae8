// The letters in four tabs, newest first: read them, replay a battle, follow a letter's way, delete.
#include "game/common/bars/tab_bar.h"
#include "game/social/mail/mail_config.h"
#include "game/social/mail/mail_ctrl.h"
#include "game/social/mail/mail_windows.h"
#include "game/stores/open/jump_ctrl.h"
#include "game/stores/reddot/reddot_model.h"
#include "ui/components/html_label.h"
#include "ui/components/list_of.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

struct MailTab {
    const char* label;
    LetterType type;
    size_t cap;
};

// Tab n reads entry n - 1, so this order must match the tab bar. The cap is the most letters a
// capped read shows.
constexpr MailTab kMailTabs[]{{"全  部", LetterType::ALLTYPE, 300},
                              {"系  统", LetterType::SYSTEM, 100},
                              {"战  斗", LetterType::BATTLE, 100},
                              {"道  盟", LetterType::LEAGUE, 100}};

class SysMail : public View<> {
    void initWidget() override {
        _letters.create(*this, {.parent = &widget("pnlList"), .cell = &widget("pnlCell"), .interval = 16},
                        [](TableViewCell& row, const Mail& mail, int index) { fillRow(row, mail, index); });
        auto& tabs = child<TabBar>("nodeTopBar");
        for (int tab = 1; tab <= 4; ++tab) pushRedDot(tabs.tab(tab));
        tabs.setTabs({kMailTabs[0].label, kMailTabs[1].label, kMailTabs[2].label, kMailTabs[3].label},
                     guard([this](int tab) { selectTab(tab); }));
    }

    void initEventFunc() override {
        MailModel& mail = model<MailModel>();
        // The row that was pressed may no longer be where it was: the tab is read again whole.
        addModelEvent(mail.EVENT_DELETE_MAIL, [this] { readTab(true); });
        addModelEvent(mail.EVENT_ADD_MAIL, [this] { readTab(true, false); });
    }

    // Tabs count from 1 and the table from 0: tab 3 reads entry 2, the battle letters.
    const MailTab& current() const { return kMailTabs[_tab - 1]; }

    void selectTab(int tab) {
        // This has to precede readTab, which takes both the letter type and the cap from
        // current().
        _tab = tab;
        readTab(false);
        const Button& button = child<TabBar>("nodeTopBar").tab(tab);
        // The dot is looked up by the window's name and the tab button's name. A tab with no dot
        // registered is left alone.
        if (const auto dot = redDots().getRedDotIdByKey(getUiName(), button.getName()))
            redDots().cleanRedDotId(*dot, true);
    }

    // A pushed letter shows without the cap, as every letter of the tab does once one arrives.
    void readTab(bool keepScrollPosition, bool capped = true) {
        std::vector<Mail> letters = model<MailModel>().getMailList(current().type);
        // The minimum keeps a short list as it is: 40 letters under a cap of 300 remain 40, with
        // no blank rows added.
        if (capped) letters.resize(std::min(letters.size(), current().cap));
        _letters.set(std::move(letters), keepScrollPosition);
        widget("imgEmpty").setVisible(_letters.empty());
    }

    static void fillRow(TableViewCell& row, const Mail& mail, int index) {
        row.text("txtTitle").setString(*mail.title);
        row.text("txtTime").setString(MailModel::getMailTimeDes(mail.sendTime));
        row.get<HTMLLabel>("lblContent").setString(MailModel::getContentMarkup(mail));
        Widget& replay = row.widget("btnReplay");
        Widget& go = row.widget("btnGo");
        // This is only the first answer for the replay button, as a letter with a sysId may still
        // hide it below.
        replay.setVisible(mail.battleId.has() && !mail.battleId->empty());
        go.setVisible(false);
        // Without a sysId, replay depends on the battle id alone and there is no way to go. With
        // one, a configured way shows the go button and leaves replay as it was. A sysId with no
        // row, or with a row whose goSys is unset, hides both, even when a battle id is present.
        if (mail.sysId.has()) {
            const MailRow* way = config<MailRow>().find(mail.sysId);
            const bool leads = way && way->goSys != FunctionId();
            go.setVisible(leads);
            if (!leads) replay.setVisible(false);
            if (leads) {
                row.button("btnGo").setTitleText(way->goDesc);
                row.onClick("btnGo", [function = way->goSys] { ctrl<JumpCtrl>().jumpToFunction(function); });
            }
        }
        // Copied out of the letter because the handler runs later, when the list behind the
        // reference may have been replaced.
        const std::string battleId = mail.battleId;
        row.onClick("btnReplay", [battleId] { ctrl<MailCtrl>().reqBattleRecord(battleId); });
        // The index is the row's place at the time it was filled. It goes along with the id,
        // either straight to deleteMail or through the confirmation's arguments.
        row.onClick("btnDelete", [mailId = *mail.mailId, index] {
            // True means the player chose not to be asked again, so the letter goes at once and
            // the confirmation is passed over.
            if (model<MailModel>().getSaVeDeleteTip()) return ctrl<MailCtrl>().deleteMail(mailId, index);
            viewMgr().showUI(pop_mail_delete_tip, {.mailId = mailId, .index = index});
        });
    }

    int _tab = 1;
    ListOf<Mail> _letters;
};

}  // namespace

VIEW_CLASS(sys_mail, SysMail, {.desc = "传书", .wtype = VC::SYSTEM})

}  // namespace cloudstep
