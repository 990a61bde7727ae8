#include <gmock/gmock.h>

#include "engine/layout/layouts.h"
#include "platform/fault.h"
#include "platform/files.h"
#include "support/screen/screen.h"
#include "support/unit/faults.h"

namespace cloudstep {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Both open tests/data/layout/shared_names.xml.
constexpr Window<> pop_claim{"pop_claim"};
constexpr Window<> pop_plain{"pop_plain"};

struct Claims {
    int confirmed = 0;
    int used = 0;
};

// Fills the list and wires the buttons by name, as windows do.
class Claim : public View<> {
    void initWidget() override {
        for (const char* name : {"回春丹", "聚灵丹", "洗髓丹"}) {
            Widget& row = widget("pnlRow").cloneInto(widget("pnlList"));
            text(row, "txtName").setString(name);
            onClick(row, "btnUse", [] { ++service<Claims>().used; });
        }
        // The template and its copies, as the stars, are one widget to the check.
        text("txtName").setColor(Color::white);
        text("txtStar").setColor(Color::white);
        onClick("btnOk", [this] {
            ++service<Claims>().confirmed;
            close();
        });
    }
};

}  // namespace

VIEW_CLASS(pop_claim, Claim)
VIEW_CLASS(pop_plain, View<>)

namespace {

class ClaimScreen : public Screen {
public:
    ClaimScreen() {
        layouts().define("shared_names", files().read("tests/data/layout/shared_names.xml").value());
        addWindow<pop_claim>({.file = "shared_names", .wtype = VC::POPUP});
        addWindow<pop_plain>({.file = "shared_names", .wtype = VC::POPUP});
        machine().provide<Claims>();
    }
};

// The popup's 确定 and its tip's 知道了 are both btnOk: the code wires the first and the 确定 does nothing. Names that
// the copies of one element share, the stars of a repeat and the rows of a list, are no such fault.
TEST(Lookup, ANameThatTwoWidgetsOfAWindowAnswerToIsReportedWithBoth) {
    ClaimScreen screen;
    ExpectedFaults faults;
    viewMgr().showUI(pop_claim);
    screen.waitFor("pop_claim/pnlRow@洗髓丹");
    ASSERT_EQ(faults.texts.size(), 1U) << testing::PrintToString(faults.texts);
    EXPECT_THAT(faults.texts[0], HasSubstr("btnOk answers to more than one widget of pop_claim"));
    EXPECT_THAT(faults.texts[0], HasSubstr("pnlTip/btnOk and "));
}

// Play pays for no walk of the whole window: the lookup takes the first widget of the name and looks no further.
TEST(Lookup, InPlayALookupStopsAtTheFirstWidgetOfTheName) {
    ClaimScreen screen;
    service<NameChecks>().soleAnswer = false;
    viewMgr().showUI(pop_claim);
    screen.waitFor("pop_claim/pnlRow@洗髓丹");
    screen.tap("pop_claim/pnlTip/btnOk");
    EXPECT_EQ(service<Claims>().confirmed, 1) << "the first btnOk of the tree is the one wired";
}

TEST(Lookup, ATapByANameThatTwoShownWidgetsShareFailsWhereTheRowsOfAListDoNot) {
    ClaimScreen screen;
    ExpectedFaults faults;
    viewMgr().showUI(pop_claim);
    EXPECT_THAT([&] { screen.tap("pop_claim/btnOk"); },
                ThrowsMessage<Fault>(HasSubstr("pop_claim/btnOk names more than one widget of pop_claim")));
    screen.tap("pop_claim/pnlRow/btnUse");
    screen.tap("pop_claim/pnlRow#3/btnUse");
    EXPECT_EQ(service<Claims>().used, 2);
    EXPECT_EQ(service<Claims>().confirmed, 0);
    screen.tap("pop_claim/btnOk@确");
    EXPECT_EQ(service<Claims>().confirmed, 0) << "the 确定 that the code did not find does nothing";
    screen.tap("pop_claim/pnlTip/btnOk");
    EXPECT_EQ(service<Claims>().confirmed, 1);
}

// The frame's own close button takes another name, so that both close the popup and either is found by its own. A
// template's names do not count: they are its copies', looked up within each.
TEST(Lookup, AButtonOfAPopupNamedAsTheFramesCloseButtonAndTheFramesOwnBothClose) {
    ClaimScreen screen;
    for (const char* button : {"btnClose", "btnFrameClose"}) {
        viewMgr().showUI(pop_plain);
        screen.tap(fmt::format("pop_plain/{}", button));
        EXPECT_FALSE(viewMgr().findShowPopUI("pop_plain")) << button;
    }
    viewMgr().showUI(pop_plain);
    EXPECT_EQ(screen.textOf("pop_plain/btnClose"), "关  闭");
    EXPECT_EQ(screen.textOf("pop_plain/txtTitle"), "领取确认") << "the rows' titles are looked up in each row";
}

}  // namespace
}  // namespace cloudstep
