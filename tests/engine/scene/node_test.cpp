/*
 * Drives a stage by hand and compares what its nodes report with an expected text. Probes append
 * their name and the event to one shared string, so a single comparison checks which hooks ran, in
 * what order, and that no others did. Input enters through the stage's touch, wheel and key calls,
 * while step and endFrame take the place of a running frame loop. The tests of coordinates and
 * cloning use plain nodes and read their state instead.
 */
#include <gtest/gtest.h>

#include "engine/render/canvas.h"
#include "engine/scene/stage.h"
#include "platform/input.h"
#include "platform/services.h"

namespace cloudstep {
namespace {

// Writes what happens to it into a shared log, as "name:event ".
class Probe : public Node {
public:
    // The box lies in the parent's space, so sibling probes with the default box cover each other
    // fully. The log is kept by reference and has to outlive the probe.
    Probe(std::string& log, std::string name, Rect box = {0, 0, 100, 100}) : _log(log) {
        setName(std::move(name));
        setPosition(box.origin());
        setContentSize(box.size());
        setTouchEnabled(true);
    }

    std::function<void()> whenExiting;
    bool stealsMoves = false;
    bool scrolls = false;

protected:
    void onExit() override {
        note("exit");
        if (whenExiting) whenExiting();
    }
    void onCleanup() override { note("cleanup"); }
    // Logs the alpha left after the ancestors' opacity has been applied, not the one set on this
    // node.
    void draw(Canvas&, const DrawContext& context) override { note(std::to_string(context.color.a)); }
    bool touchBegan(const Touch&) override { return note("began"); }
    void touchMoved(const Touch&) override { note("moved"); }
    void touchEnded(const Touch&) override { note("ended"); }
    void touchCancelled(const Touch&) override { note("cancelled"); }
    void descendantTouched(Node&, const Touch& touch) override {
        // Stealing waits for a move, so by then the touched descendant has had its touchBegan and
        // must be told that it lost the touch.
        if (stealsMoves && touch.phase == TouchPhase::Moved) stage().stealTouch(*this);
    }
    // With scrolls off, && stops before note: the wheel is refused and leaves no trace in the log.
    bool wheelScrolled(Vec2) override { return scrolls && note("wheel"); }
    // Back is refused without an entry, so whoever gets the key next is the only one to log it.
    bool keyChanged(const KeyInput& input) override { return input.key != Key::Back && note("key"); }
    void focusChanged(bool focused) override { note(focused ? "focus" : "blur"); }

private:
    // The result is true in every case, which lets a handler log and claim its event in one
    // expression.
    bool note(const std::string& event) {
        _log += getName() + ":" + event + " ";
        return true;
    }

    std::string& _log;
};

class Scene : public testing::Test {
protected:
    std::string taken() { return std::exchange(log, {}); }
    std::string tap(Vec2 position) {
        stage().beginTouch(position);
        stage().endTouch(position);
        return taken();
    }

    // Declared before services and so destroyed after them: a probe that goes down with the
    // services can still write here.
    std::string log;
    Services services;
};

// The child sits (50, 0) from the parent's anchor at (50, 20). Scaling makes that (-100, 0), a
// clockwise quarter turn makes it (0, 100), and adding the position gives (200, 400). The box is
// 200 high because the doubled width of 100 now stands upright.
TEST_F(Scene, ConvertsThroughAnchorsRotationAndMirroring) {
    Node& parent = stage().add();
    parent.setContentSize({100, 40});
    parent.setAnchorPoint(anchor::center);
    parent.setPosition(200, 300);
    parent.setRotation(90);
    parent.setScale(-2, 1);
    Node& child = parent.add();
    child.setPosition(100, 20);
    EXPECT_NEAR(child.getWorldPosition().distance({200, 400}), 0, 0.001);
    EXPECT_NEAR(parent.convertToNodeSpace({200, 400}).distance({100, 20}), 0, 0.001);
    EXPECT_NEAR(parent.getWorldBox().height, 200, 0.001);
}

TEST_F(Scene, DrawsByLocalThenGlobalOrderWithCascadingOpacity) {
    Probe& parent = stage().add<Probe>(log, "parent");
    parent.setOpacity(51);
    parent.add<Probe>(log, "raised").setGlobalZOrder(1);
    Probe& first = parent.add<Probe>(log, "first");
    parent.add<Probe>(log, "second");
    parent.add<Probe>(log, "under").setLocalZOrder(-1);
    parent.add<Probe>(log, "hidden").setVisible(false);
    // Zero is the order it already has, yet setting it again moves the node after its sibling
    // "second", as the expected log shows.
    first.setLocalZOrder(0);
    // Stops the parent's 51 from reaching "solid", while "first" itself is still drawn with 51.
    first.setCascadeOpacityEnabled(false);
    first.add<Probe>(log, "solid");
    stage().add<Probe>(log, "later");

    Canvas canvas(std::make_unique<CountingRenderer>());
    canvas.begin({{0, 0, 720, 1280}, {720, 1280}});
    stage().render(canvas);
    canvas.end();
    EXPECT_EQ(log, "under:51 parent:51 second:51 first:51 solid:255 later:255 raised:51 ");
    EXPECT_EQ(stage().touchTargetAt({5, 5})->getName(), "raised");
}

// The hook runs in the middle of the child's own removal. Removing the parent from there must not
// send the child a second exit, and the child's cleanup comes last, once the nested removals are
// done.
TEST_F(Scene, RemovalEndsTheSubtreeOnceEvenWhenHooksRemoveMore) {
    Probe& parent = stage().add<Probe>(log, "parent");
    Probe& child = parent.add<Probe>(log, "child");
    Probe& sibling = parent.add<Probe>(log, "sibling");
    const Weak<Node> handle(sibling);
    child.whenExiting = [&] {
        sibling.removeFromParent();
        parent.removeFromParent();
    };
    child.removeFromParent();
    EXPECT_EQ(log, "child:exit sibling:exit sibling:cleanup parent:exit parent:cleanup child:cleanup ");
    EXPECT_FALSE(handle);
    // A removed node can be read through a plain reference until endFrame, although weak handles
    // to it are already empty.
    EXPECT_EQ(sibling.getName(), "sibling");
    EXPECT_FALSE(parent.add().alive());
    stage().endFrame();
    EXPECT_EQ(stage().getChildrenCount(), 0);
}

// The badge is changed to 8 after cloning, so the 7 in the copy shows that it has an attachment of
// its own.
TEST_F(Scene, ClonesChildrenAndAttachmentsButNotActions) {
    struct Badge {
        int id = 0;
    };
    Node& source = stage().add();
    source.add().add().setName("deep");
    source.findByName("deep")->attachment<Badge>().id = 7;
    source.runAction(act::delay(1));
    const auto copy = source.clone();
    source.findByName("deep")->attachment<Badge>().id = 8;
    EXPECT_EQ(copy->findByName("deep")->attachment<Badge>().id, 7);
    EXPECT_EQ(copy->getNumberOfRunningActions(), 0);
}

// At x = 50 the top lets the touch through and the middle swallows it, so the bottom hears
// nothing. At x = 150 only the top, 200 wide, is hit, until clipping cuts it to the middle's 100.
// An opacity of 0 doesn't stop touches, but hiding a node takes its children out too.
TEST_F(Scene, ATouchGoesDownUntilSwallowedAndRespectsClipping) {
    stage().add<Probe>(log, "bottom");
    Probe& middle = stage().add<Probe>(log, "middle");
    Probe& top = middle.add<Probe>(log, "top", Rect{0, 0, 200, 100});
    top.setSwallowTouches(false);
    top.setOpacity(0);
    EXPECT_EQ(stage().touchTargetsAt({50, 50}), (std::vector<Node*>{&top, &middle}));
    EXPECT_EQ(tap({50, 50}), "top:began middle:began top:ended middle:ended ");
    EXPECT_EQ(tap({150, 50}), "top:began top:ended ");
    middle.setClippingEnabled(true);
    EXPECT_EQ(tap({150, 50}), "");
    middle.setVisible(false);
    EXPECT_EQ(tap({50, 50}), "bottom:began bottom:ended ");
}

// Reparenting sends exit without cleanup and keeps the touch, which goes on reporting far outside
// the box. After removal the end of the touch reaches nobody, and no cancel is sent.
TEST_F(Scene, AHeldTouchSurvivesCoveringAndReparentingButNotRemoval) {
    Probe& held = stage().add<Probe>(log, "held");
    stage().beginTouch({50, 50});
    held.reparent(stage().add<Probe>(log, "cover"));
    stage().moveTouch({500, 50});
    held.removeFromParent();
    stage().endFrame();
    stage().endTouch({500, 50});
    EXPECT_EQ(log, "held:began held:exit held:moved held:exit held:cleanup ");
}

// The first move is used up by the theft: the button gets only the cancel, and the list hears
// moves from the second one on. The button refuses the wheel, which then rises to the list.
TEST_F(Scene, AnAncestorCanStealTheTouchAndTakeTheWheel) {
    Probe& list = stage().add<Probe>(log, "list");
    list.stealsMoves = list.scrolls = true;
    list.add<Probe>(log, "button");
    stage().beginTouch({50, 50});
    stage().moveTouch({50, 60});
    stage().moveTouch({50, 70});
    stage().endTouch({50, 70});
    stage().scrollWheel({50, 50}, {0, 1});
    EXPECT_EQ(log, "button:began button:cancelled list:moved list:ended list:wheel ");
}

TEST_F(Scene, KeysGoToTheFocusFirstAndAHiddenNodeLosesIt) {
    Probe& box = stage().add<Probe>(log, "box");
    // The listener logs any key it gets, so its single entry shows that Enter stopped at the
    // focused box.
    stage().addKeyListener(stage().guard([&] { log += "listener "; }));
    stage().setFocus(&box);
    stage().sendKey({Key::Enter});
    stage().sendKey({Key::Back});
    box.setVisible(false);
    // The focus is checked during a step, so the blur needs one even though no time passes.
    stage().step(0);
    EXPECT_EQ(log, "box:focus box:key listener box:blur ");
}

}  // namespace
}  // namespace cloudstep
