/*
 * Plays the part of a user on the running game: it finds widgets by textual targets, touches them
 * and waits for what the screen should show. A target is a window name followed by steps divided
 * by slashes; findAll() narrows the nodes step by step, and reach() waits until one of them can be
 * touched and has come to rest. Gestures end in stroke(), which sends the touch to the stage and
 * lets time pass through step(). The waits rest on waitUntil(), and a call that cannot get what it
 * waits for ends in giveUp(), which adds a description of the screen.
 */
#include "ui/drive/driver.h"

#include <charconv>
#include <optional>

#include "engine/scene/stage.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/scroll_view.h"
#include "platform/clock.h"
#include "platform/fault.h"
#include "platform/input.h"
#include "ui/display.h"
#include "ui/drive/screen_text.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// A little more than the time within which a second tap is dropped.
constexpr double kTapPause = 0.25;
// Between the taps of a double tap: well within that time.
constexpr double kQuickTapPause = 0.1;

double now() {
    return service<Clock>().nowMs() / 1000.0;
}

// One step of a target: "name", "name#2", "name@text" or "@text".
struct Selector {
    std::string_view name;
    std::string_view text;
    size_t number = 0;

    // Only the first mark splits the step: "row#2" gives the name row and the number 2, "@Buy" an
    // empty name and the text Buy. A # without digits after it leaves the number at 0, which
    // select() takes as no choice.
    explicit Selector(std::string_view step) {
        const size_t mark = step.find_first_of("#@");
        name = step.substr(0, mark);
        if (mark == step.npos) return;
        if (step[mark] == '@') text = step.substr(mark + 1);
        if (step[mark] == '#') std::from_chars(step.data() + mark + 1, step.data() + step.size(), number);
    }

    // Texts match in part, so "@Buy" finds "Buy now". An empty step has neither name nor text and
    // matches any visible node.
    bool matches(const Node& node) const {
        if (name.empty()) return ownText(node).find(text) != std::string::npos;
        return node.getName() == name && (text.empty() || shownText(node).find(text) != std::string::npos);
    }
};

// A parent comes before its children, and the search goes on below a match, so nested matches are
// found too. A hidden node takes its whole subtree out of the search; the starting node itself is
// not tested.
void collect(const Node& parent, const Selector& selector, std::vector<Node*>& found) {
    for (const auto& node : parent.ownedNodes()) {
        if (!node->isVisible()) continue;
        if (selector.matches(*node)) found.push_back(node.get());
        collect(*node, selector, found);
    }
}

// Orders nodes from top to bottom and then from left to right, with y growing upwards. Heights are
// rounded into bands of 8 units: centres at 103 and 101 both give 13 and are ordered by x, while
// 60 gives 8 and comes later. Comparing two heights with a tolerance instead would not be
// transitive, which the sort requires.
bool readsEarlier(const Node* first, const Node* second) {
    const auto place = [](const Node* node) {
        const Vec2 centre = node->getWorldBox().center();
        return std::pair(-std::lround(centre.y / 8), centre.x);
    };
    return place(first) < place(second);
}

// Sorting happens within each parent, so the order of the parents, and with it that of the
// windows, outranks the place on the screen. Numbers count from 1 across all parents; "#3" of two
// matches gives nothing.
std::vector<Node*> select(const std::vector<Node*>& parents, const Selector& selector) {
    std::vector<Node*> all;
    for (const Node* parent : parents) {
        std::vector<Node*> found;
        collect(*parent, selector, found);
        std::stable_sort(found.begin(), found.end(), readsEarlier);
        all.insert(all.end(), found.begin(), found.end());
    }
    if (selector.number == 0) return all;
    return selector.number <= all.size() ? std::vector{all[selector.number - 1]} : std::vector<Node*>{};
}

std::vector<Node*> windowsNamed(std::string_view name) {
    std::vector<Node*> windows;
    if (name == "*") windows.push_back(&viewMgr().getMapLayer());
    for (ViewBase* view : viewMgr().shownWindows()) {
        if (name == "*" || view->getUiName() == name || view->getConfName() == name) windows.push_back(view);
    }
    if (name == "*") windows.push_back(&viewMgr().getInfoLayer());
    // The list is built from the map layer up to the info layer, then turned round, so that
    // find(), which takes the first match, prefers the info layer and comes to the map last.
    std::reverse(windows.begin(), windows.end());
    return windows;
}

// Two widgets of one window that a target ending in a bare name finds, and that were not made from one element as
// the rows of a list are: which of them a tap reaches is left to the order of the tree, not to what the test means.
std::optional<std::string> sharedBy(std::string_view target, const std::vector<Node*>& nodes) {
    // A number or a text already says which is meant.
    if (target.substr(target.rfind('/') + 1).find_first_of("#@") != target.npos) return std::nullopt;
    // Windows are judged one at a time: under "*", a button of the same name in each of two
    // windows is no clash. The window itself is passed over, since a target without a slash finds
    // just that.
    for (const Node* window : windowsNamed(target.substr(0, target.find('/')))) {
        const Node* first = nullptr;
        for (const Node* node : nodes) {
            if (!node->isWithin(*window) || node == window) continue;
            if (!first) first = node;
            if (layoutPlaceOf(*node) == layoutPlaceOf(*first)) continue;
            const auto* view = dynamic_cast<const ViewBase*>(window);
            return fmt::format("{} names more than one widget of {}: {} and {}", target,
                               view ? view->getUiName() : window->getName(), namesDown(*window, *first),
                               namesDown(*window, *node));
        }
    }
    return std::nullopt;
}

// A touch on a label or an icon counts for the nearest thing around it that takes touches.
bool takesTouchAt(const Node& node, Vec2 point) {
    if (!Rect({}, display().size()).contains(point) || !node.isUnclippedAt(point)) return false;
    const Node* owner = &node;
    while (owner && !owner->isTouchEnabled()) owner = owner->getParent();
    // A touch target inside the node counts as well, as when a panel's own button lies over its
    // centre. If nothing around the node takes touches, owner ends as null and only such an inner
    // target can count.
    for (const Node* hit : stage().touchTargetsAt(point)) {
        if (hit == owner || hit->isWithin(node)) return true;
    }
    return false;
}

// Takes the first node that a touch would reach, so a covered match gives way to a later one that
// lies open.
Node* reachable(const std::vector<Node*>& nodes) {
    for (Node* node : nodes) {
        if (takesTouchAt(*node, node->getWorldBox().center())) return node;
    }
    return nullptr;
}

// Scrolls the innermost list that the target lies beyond, along that list's own way. A target that lies beside a
// list, as a row does while it slides in from the side, is waited for: scrolling the list would move the rows
// under the player's eyes and bring the target no nearer.
void scrollTo(const Node& node) {
    const Vec2 centre = node.getWorldBox().center();
    for (Node* parent = node.getParent(); parent; parent = parent->getParent()) {
        auto* list = dynamic_cast<ScrollView*>(parent);
        if (!list) continue;
        const Rect box = list->getWorldBox();
        const bool besideX = centre.x < box.minX() || centre.x > box.maxX();
        const bool besideY = centre.y < box.minY() || centre.y > box.maxY();
        // A list that already has the centre within its box is passed over, and the search goes
        // outwards. For a vertical list with x from 0 to 700 and y from 200 to 900, a target at
        // (350, 100) is scrolled to, one at (900, 100) is not.
        if (!besideX && !besideY) continue;
        const ScrollDirection way = list->getDirection();
        const bool along = way == ScrollDirection::Both || (way == ScrollDirection::Vertical && !besideX) ||
                           (way == ScrollDirection::Horizontal && !besideY);
        if (along) list->jumpToTarget(node);
        // One list at most moves in a call; reach() calls again while the target stays out of
        // reach, and an outer list can then have its turn.
        return;
    }
}

// The list itself, the first list within it, or the list it lies in.
ScrollView* listOf(Node& node) {
    if (auto* list = dynamic_cast<ScrollView*>(&node)) return list;
    // Going level by level finds the list nearest to the node before one buried deeper in an
    // earlier branch.
    std::vector<Node*> level{&node};
    while (!level.empty()) {
        std::vector<Node*> next;
        for (const Node* parent : level) {
            for (const auto& child : parent->ownedNodes()) {
                if (!child->isVisible()) continue;
                if (auto* list = dynamic_cast<ScrollView*>(child.get())) return list;
                next.push_back(child.get());
            }
        }
        level = std::move(next);
    }
    for (Node* parent = node.getParent(); parent; parent = parent->getParent()) {
        if (auto* list = dynamic_cast<ScrollView*>(parent)) return list;
    }
    return nullptr;
}

}  // namespace

// Counts the waiting calls under way, and findAll() tells lookedFor() whether there are any. It is
// a count and not a flag because the calls nest: scrollUntilShown() calls waitFor() and reach(),
// and the end of the inner one must not end the outer.
class Driver::Asking {
public:
    explicit Asking(Driver& driver) : _depth(driver._asking) { ++_depth; }
    ~Asking() { --_depth; }
    Asking(const Asking&) = delete;
    Asking& operator=(const Asking&) = delete;

private:
    int& _depth;
};

void Driver::wait(double seconds) {
    waitUntil([] { return false; }, seconds);
}

// The condition is tested before the clock, so one that already holds succeeds without a step(),
// even with 0 seconds. Running out of time is only reported; the caller decides whether that is a
// failure.
bool Driver::waitUntil(const std::function<bool()>& condition, double seconds) {
    const double end = now() + seconds;
    while (!condition()) {
        if (now() >= end) return false;
        step();
    }
    return true;
}

Node& Driver::waitFor(std::string_view target, double seconds) {
    const Asking asking(*this);
    if (!waitUntil([&] { return isShown(target); }, seconds)) giveUp(fmt::format("{} is not shown", target));
    // The node is looked up afresh, and the reference lasts only as long as the node does: a later
    // step() may remove it.
    return *find(target);
}

void Driver::waitForGone(std::string_view target, double seconds) {
    const Asking asking(*this);
    if (!waitUntil([&] { return !isShown(target); }, seconds)) giveUp(fmt::format("{} is still shown", target));
}

void Driver::expectText(std::string_view target, std::string_view text, double seconds) {
    const Asking asking(*this);
    if (waitUntil([&] { return shows(target, text); }, seconds)) return;
    giveUp(fmt::format("{} shows \"{}\", not \"{}\"", target, textOf(target), text));
}

void Driver::expectToast(std::string_view text, double seconds) {
    std::string seen;
    const auto toasted = [&] {
        // The last toast that was not empty is kept, so that the failure can quote one that has
        // since faded.
        if (std::string current = toasts(); !current.empty()) seen = std::move(current);
        return seen.find(text) != std::string::npos;
    };
    if (!waitUntil(toasted, seconds)) giveUp(fmt::format("no toast says \"{}\" (the last: \"{}\")", text, seen));
}

void Driver::tap(std::string_view target) {
    tapAt(reach(target));
}

void Driver::hold(std::string_view target, double seconds) {
    const Vec2 point = reach(target);
    stroke(point, point, seconds, 0);
}

void Driver::drag(std::string_view target, Vec2 by, double seconds) {
    const Vec2 point = reach(target);
    stroke(point, point + by, 0, seconds);
}

void Driver::dragTo(std::string_view target, std::string_view destination, double pressSeconds) {
    const Vec2 point = reach(target);
    // The destination has only to be shown; unlike the start, it is not checked for taking
    // touches.
    stroke(point, waitFor(destination).getWorldBox().center(), pressSeconds, 0.6);
}

// Each swipe moves the list by half its height and rests before letting go, so that the list does not glide on past
// a row. A swipe that leaves the list where it was found its end.
Node& Driver::scrollUntilShown(std::string_view list, std::string_view row) {
    constexpr int kMostSwipes = 40;
    const Asking asking(*this);
    if (waitUntil([&] { return isShown(row); }, 1)) return *find(row);
    ScrollView* view = listOf(waitFor(list));
    if (!view) giveUp(fmt::format("{} holds no list", list));
    // The list may be destroyed while frames pass, so it is held weakly and tested again after
    // each wait.
    const Weak<ScrollView> scrolled(*view);
    const bool across = view->getDirection() == ScrollDirection::Horizontal;
    const Size box = view->getWorldBox().size();
    const Vec2 later = across ? Vec2(-box.width / 2, 0) : Vec2(0, box.height / 2);
    // The finger moves up, or left, to bring later rows, and then the other way for earlier ones.
    // On a list 600 high, each swipe covers 300.
    for (const Vec2 way : {later, later * -1.F}) {
        for (int swipe = 0; swipe < kMostSwipes && scrolled; ++swipe) {
            const Vec2 before = scrolled->getContentOffset();
            const Vec2 point = reach(list);
            stroke(point, point + way, 0, 0.5, 0.2);
            // At rest once it has kept still for a few frames: a list that bounced back from its end slows to a crawl.
            Vec2 resting = before;
            int stillFrames = 0;
            waitUntil(
                [&] {
                    if (!scrolled) return true;
                    const Vec2 offset = scrolled->getContentOffset();
                    // The exchange stores the new offset and measures it against that of the frame
                    // before; one larger move sets the count back to 0.
                    stillFrames = std::exchange(resting, offset).distance(offset) < 0.1F ? stillFrames + 1 : 0;
                    return stillFrames >= 5;
                },
                2);
            if (isShown(row)) return *find(row);
            if (scrolled && resting.distance(before) < 1) break;
        }
    }
    giveUp(fmt::format("{} is not shown, swiping {} either way", row, list));
}

void Driver::type(std::string_view target, std::string_view text) {
    tap(target);
    if (!stage().getFocus()) giveUp(fmt::format("{} takes no typing", target));
    // From the end of the text, one Backspace is sent for each byte of it. Characters of several
    // bytes therefore get more than they need, never fewer.
    stage().sendKey({.key = Key::End});
    for (size_t left = shownText(*stage().getFocus()).size(); left > 0; --left) {
        stage().sendKey({.key = Key::Backspace});
    }
    stage().sendText(text);
    stage().setFocus(nullptr);
    step();
}

void Driver::tap(std::string_view target, int times) {
    tapAt(reach(target), times);
}

void Driver::tapAt(Vec2 point) {
    stroke(point, point, 0, 0);
}

// For 3 taps, two are sent bare with the short pause, and the last goes the ordinary way so that
// the screen settles once, at the end. A count of 1 or less still taps once.
void Driver::tapAt(Vec2 point, int times) {
    for (int tap = 1; tap < times; ++tap) {
        stage().beginTouch(point);
        step();
        stage().endTouch(point);
        wait(kQuickTapPause);
    }
    tapAt(point);
}

void Driver::tapOutside() {
    wait(VC::MASK_DELAY_TIME / 1000.0);
    // The point is 4 units inside the lower left corner of the game window, not of the screen:
    // with 57 units left over at the side, x is 61.
    tapAt(display().gameWindow().origin() + Vec2(4, 4));
}

void Driver::pressBack() {
    stage().sendKey({.key = Key::Back, .pressed = true});
    stage().sendKey({.key = Key::Back, .pressed = false});
    settle();
}

// "shop/row#2/@Buy" starts from the windows named shop, goes on to the second row in them and ends
// with the nodes below that row whose text has Buy in it. Without a slash the result is the
// windows themselves.
std::vector<Node*> Driver::findAll(std::string_view target) const {
    const std::string_view whole = target;
    size_t end = target.find('/');
    std::vector<Node*> nodes = windowsNamed(target.substr(0, end));
    while (end != target.npos) {
        target.remove_prefix(end + 1);
        end = target.find('/');
        nodes = select(nodes, Selector(target.substr(0, end)));
    }
    lookedFor(whole, nodes, _asking > 0);
    return nodes;
}

Node* Driver::find(std::string_view target) const {
    const std::vector<Node*> nodes = findAll(target);
    return nodes.empty() ? nullptr : nodes.front();
}

bool Driver::canTap(std::string_view target) const {
    return reachable(findAll(target)) != nullptr;
}

// A target that is not found reads as empty text, and "*" stands for the whole stage.
std::string Driver::textOf(std::string_view target) const {
    const Node* node = target == "*" ? &stage() : find(target);
    return node ? shownText(*node) : std::string();
}

bool Driver::shows(std::string_view target, std::string_view text) const {
    return textOf(target).find(text) != std::string::npos;
}

std::string Driver::toasts() const {
    return shownText(viewMgr().getNotifyLayer());
}

std::string Driver::describeScreen() const {
    std::string description;
    for (const ViewBase* view : viewMgr().shownWindows()) {
        std::string texts = shownText(*view);
        // Line breaks become bars so that each window keeps to one line of the description.
        std::replace(texts.begin(), texts.end(), '\n', '|');
        description += fmt::format("\n  {}: {}", view->getUiName(), texts);
    }
    if (const std::string toast = toasts(); !toast.empty()) description += "\n  toasts: " + toast;
    if (viewMgr().isRequestShown()) description += "\n  the request spinner";
    return description;
}

// A target that is still moving, as in a window that is opening, is given a moment to come to rest.
Vec2 Driver::reach(std::string_view target) {
    const Asking asking(*this);
    std::optional<Vec2> point;
    int framesMoving = 0;
    const auto atRest = [&] {
        const std::vector<Node*> nodes = findAll(target);
        const Node* node = reachable(nodes);
        if (!node && !nodes.empty()) scrollTo(*nodes.front());
        // Two looks in a row must find a reachable node less than 1 unit apart; a look that finds
        // none clears the point and the comparison starts again. After more than 30 moving frames
        // the target is taken as it is, so that one that never rests can still be touched.
        const auto before = std::exchange(point, node ? std::optional(node->getWorldBox().center()) : std::nullopt);
        return point && before && (point->distance(*before) < 1 || ++framesMoving > 30);
    };
    if (waitUntil(atRest)) {
        if (const auto shared = sharedBy(target, findAll(target))) giveUp(*shared);
        return *point;
    }
    const Node* node = find(target);
    if (!node) giveUp(fmt::format("{} is not shown", target));
    // The failure names whatever would receive the touch, which tells a covered target from a
    // missing one.
    const Node* cover = stage().touchTargetAt(node->getWorldBox().center());
    giveUp(fmt::format("{} cannot be tapped: the touch goes to {}", target,
                       cover ? viewMgr().getViewNameByChild(*cover) + "/" + cover->getName() : "nothing"));
}

void Driver::stroke(Vec2 from, Vec2 to, double pressSeconds, double moveSeconds, double restSeconds) {
    stage().beginTouch(from);
    step();
    wait(pressSeconds);
    const double start = now();
    // The place follows the clock and not the number of frames: 0.15 seconds into a move of 0.6,
    // the finger is a quarter of the way. The cap at 1 makes the last move land exactly on the end
    // point, and a move of 0 seconds skips the loop.
    for (double share = 0; moveSeconds > 0 && share < 1; step()) {
        share = std::min((now() - start) / moveSeconds, 1.0);
        stage().moveTouch(mix(from, to, static_cast<float>(share)));
    }
    wait(restSeconds);
    stage().endTouch(to);
    settle();
}

// The second wait gives a request up to a second to finish; its result is ignored, since a slower
// one is no failure here.
void Driver::settle() {
    wait(kTapPause);
    waitUntil([] { return !viewMgr().isRequestShown(); }, 1);
}

// Callers such as reach() and scrollUntilShown() have no return after this call, so it must not
// come back to them.
void Driver::giveUp(std::string_view what) const {
    fail("{}; the screen has:{}", what, describeScreen());
}

}  // namespace cloudstep
