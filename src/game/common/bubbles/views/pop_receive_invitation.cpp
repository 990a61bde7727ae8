// The invitations and notices gathered under one bubble: each row accepted, which does what it tells of, or refused,
// which only drops it here.
#include "game/common/bubbles/bubble_windows.h"
#include "ui/components/html_label.h"
#include "ui/components/list_of.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr float kReceiveInvitationRowGap = 6;
constexpr int kScrollsFrom = 5;

// Shows the entries it was opened with and removes refused ones from that same vector. The buttons
// hold plain indexes into it, so the rows must be set again after each removal.
class PopReceiveInvitation : public View<ReceiveInvitationArgs> {
    void initWidget() override {
        const auto& entries = *args().data;
        // The first entry picks the template for the whole list, while fillRow goes by each
        // entry's own team, so one list has to hold rows of a single kind.
        _teams = !entries.empty() && entries.front().team.has_value();
        text("txtUpTitle").setString(args().title);
        Widget& rowTemplate = widget(_teams ? "pnlTiaoZiwei" : "pnlTiao2");
        widget("pnlTiaoZiwei").setVisible(false);
        widget("pnlTiao2").setVisible(false);
        sizeFrame(rowTemplate.getContentSize().height, static_cast<int>(entries.size()));
        _rows.create(*this,
                     {.parent = &widget("pnlTableView"), .cell = &rowTemplate, .interval = kReceiveInvitationRowGap},
                     [this](TableViewCell& row, const BubbleEntry& entry, int index) { fillRow(row, entry, index); });
        _rows.set(entries);
    }

    // Fewer than five rows shrink the frame to them, once; the popup, which fits its content, follows.
    void sizeFrame(float rowHeight, int rows) {
        if (rows >= kScrollsFrom) return;
        Widget& list = widget("pnlTableView");
        BoxRules rules = list.getBoxRules();
        // Each row counts with its gap: three rows of height 100 give (100 + 6) * 3 = 318 points.
        rules.height = Length::points((rowHeight + kReceiveInvitationRowGap) * static_cast<float>(rows));
        list.setBoxRules(rules);
        getUiNode().doLayout();
    }

    void fillRow(TableViewCell& row, const BubbleEntry& entry, int index) {
        if (entry.team) {
            const TeamInvite& team = *entry.team;
            row.text("txtName").setString(team.name);
            if (team.nameColor) row.text("txtName").setTextColor(*team.nameColor);
            row.text("txLv").setString(team.level);
            row.image("imgIconBg").loadTexture(team.iconFrame);
            row.image("imgIcon").loadTexture(team.icon);
            row.get<HTMLLabel>("txtDes").setString(team.descMarkup);
            row.text("txtTeam").setString(team.count);
        } else {
            row.get<HTMLLabel>("txtDes").setString(entry.txtDes);
            // The heading is shared, so among rows that carry a title the one filled last sets it.
            if (!entry.title.empty()) text("txtUpTitle").setString(entry.title);
        }
        row.onClick("btnYes", [this, index] { accept(index); });
        row.onClick("btnNo", [this, index] { refuse(index); });
    }

    void accept(int index) {
        // A tap may carry an index from before the list shrank; it is ignored once past the end.
        if (index >= std::ssize(*args().data)) return;
        // Copied out before close(), so that the call does not depend on the popup or its list
        // still being there.
        const std::function<void()> action = (*args().data)[static_cast<size_t>(index)].accept;
        close();
        if (action) action();
    }

    void refuse(int index) {
        auto& entries = *args().data;
        if (index >= std::ssize(entries)) return;
        entries.erase(entries.begin() + index);
        if (entries.empty()) return close();
        // Entries behind the refused one move up, so the rows are filled again to get matching
        // indexes: after refusing row 1, the former row 2 answers to 1.
        _rows.set(entries, true);
    }

    bool _teams = false;
    ListOf<BubbleEntry> _rows;
};

}  // namespace

VIEW_CLASS(pop_receive_invitation, PopReceiveInvitation,
           {.desc = "邀请列表",
            .file = "bubbles/pop_receive_invitation",
            .wtype = VC::POPUP,
            .open = VC::TOBIG,
            .close = true})

}  // namespace cloudstep
