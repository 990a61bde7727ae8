// The driver's steps that do more than one touch.
#include <gtest/gtest.h>

#include "engine/layout/layouts.h"
#include "platform/fault.h"
#include "support/screen/screen.h"
#include "ui/components/list_of.h"

namespace cloudstep {
namespace {

// Rows are 100 high in a list of 600, so about six show at once and rows 2 and 33 can't be in view
// together.
constexpr std::string_view kLayout = R"(
<Screen title="名册" bars="none">
  <Panel name="pnlList" size="680 600">
    <Row name="row" style="card" height="100" template="true"><Text name="txtName" style="heading"/></Row>
  </Panel>
</Screen>)";

// The fixture is itself the owner that the list is created with. The list is declared after the
// screen, so it is destroyed before the screen whose nodes it fills.
class ListSwipes : public ::testing::Test, public Owner {
protected:
    void SetUp() override {
        layouts().define("roll", kLayout);
        Widget& root = screen.bench().addChild(layouts().load("roll"));
        names.create(*this, {.parent = &root.get("pnlList"), .cell = &root.get("row"), .playAnim = false},
                     [](TableViewCell& row, const std::string& name, int) { row.text("txtName").setString(name); });
        std::vector<std::string> many;
        for (int index = 1; index <= 40; ++index) many.push_back("弟子" + std::to_string(index) + "号");
        names.set(many);
    }

    Screen screen;
    ListOf<std::string> names;
};

TEST_F(ListSwipes, AListIsSwipedToARowBelowAndBackToOneAbove) {
    EXPECT_FALSE(screen.isShown("bench/row@弟子33号"));
    screen.scrollUntilShown("bench/pnlList", "bench/row@弟子33号");
    screen.tap("bench/row@弟子33号");
    EXPECT_FALSE(screen.isShown("bench/row@弟子2号"));
    // Down to the end first, which holds no such row, and then back up.
    screen.scrollUntilShown("bench/pnlList", "bench/row@弟子2号");
    screen.tap("bench/row@弟子2号");
}

TEST_F(ListSwipes, ARowThatTheListDoesNotHoldIsNamedInTheFailure) {
    try {
        // The names end at 40, so this row is one past the last and the search has to give up by
        // itself.
        screen.scrollUntilShown("bench/pnlList", "bench/row@弟子41号");
        // Reached only when the call above returns without throwing.
        FAIL() << "a row that is not there was found";
    } catch (const Fault& fault) {
        EXPECT_NE(std::string_view(fault.what()).find("bench/row@弟子41号 is not shown"), std::string_view::npos)
            << fault.what();
    }
    // The failed search went down to the end and back, which leaves the first row in view again.
    EXPECT_TRUE(screen.isShown("bench/row@弟子1号"));
}

}  // namespace
}  // namespace cloudstep
