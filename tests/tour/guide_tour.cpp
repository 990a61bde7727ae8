/*
 * Plays the beginner's guide and checks at each step that its overlay hides nothing the player has
 * to read. findTexts gathers the visible texts with their boxes, explainedTexts narrows them to
 * those that belong to the guided widget, and checkGuideStep compares them with the finger, the
 * talk box and the rings. The tour runs this for a newcomer's whole guide, then for single steps
 * started by hand, and also sees the story and the popups for opened systems.
 */
#include "engine/widgets/scroll_view.h"
#include "game/base/windows/guide_windows.h"
#include "game/base/windows/open_windows.h"
#include "game/base/windows/story_windows.h"
#include "game/hub/guide/guide_model.h"
#include "platform/fault.h"
#include "runtime/settings.h"
#include "standin/features/role.h"
#include "support/game/tutorial.h"
#include "ui/display.h"
#include "ui/drive/screen_text.h"

#include "tour/tour.h"

namespace cloudstep {
namespace {

// The picture of the finger has room around the hand.
constexpr float kFingerMargin = 10;

using Texts = std::vector<std::pair<std::string, Rect>>;

// Collects text and world box, depth first. A hidden or fully transparent node ends its whole
// branch, and so does a node with text of its own, whose children are not searched.
void findTexts(const Node& node, std::optional<Rect> clip, Texts& texts) {
    if (!node.isVisible() || node.getOpacity() == 0) return;
    if (const std::string text = ownText(node); !text.empty()) {
        const auto* label = dynamic_cast<const Text*>(&node);
        // A label's box can be larger than its writing, so the bounds of the text itself are used;
        // other nodes give their whole box.
        Rect box = label ? node.toWorld().apply(label->getTextBounds()) : node.getWorldBox();
        if (clip) box = box.intersection(*clip);
        if (!box.empty()) texts.emplace_back(text, box);
        return;
    }
    // Clips add up on the way down: with none so far the node's own box is taken, otherwise the
    // part it shares with the outer clip. Text wholly outside gets an empty box and is dropped.
    if (node.isClippingEnabled()) clip = node.getWorldBox().intersection(clip.value_or(node.getWorldBox()));
    for (const auto& child : node.ownedNodes()) findTexts(*child, clip, texts);
}

// What the step explains: the list row that holds its widget, a popup whole, or else the widget and what is written
// next to it.
Texts explainedTexts(const Node& target) {
    Texts texts;
    // Climbs from the widget towards the root and stops at the first list row or window. If
    // neither is met, the result is empty and no text is checked.
    for (const Node* node = &target; node->getParent(); node = node->getParent()) {
        const Node* container = node->getParent();
        const auto* list = dynamic_cast<const ScrollView*>(container->getParent());
        // A row is a direct child of the list's inner container. Casting a null parent gives null,
        // so a container at the top of the tree is simply no list.
        if (list && &list->getInnerContainer() == container) {
            findTexts(*node, std::nullopt, texts);
            return texts;
        }
        const auto* window = dynamic_cast<const ViewBase*>(node);
        // A unit is only a part of a screen, so the climb goes on to the window around it.
        if (!window || window->row()->wtype == VC::UNIT) continue;
        findTexts(*window, std::nullopt, texts);
        if (window->row()->wtype == VC::POPUP) return texts;
        constexpr float kLabelReach = 40;
        // On a full screen, texts farther than 40 from the widget are dropped: a label 30 to its
        // side stays, one 60 away does not.
        const Rect near = target.getWorldBox().expanded(kLabelReach);
        std::erase_if(texts, [&](const auto& text) { return !text.second.intersects(near); });
        return texts;
    }
    return texts;
}

// The finger, its rings and the talk box stay whole in the window and leave what the step explains readable.
void checkGuideStep(Tour& tour, int step) {
    // Without a guided widget on screen there is nothing to compare, and the step passes
    // unchecked.
    const Node* target = tour.find(guidedTarget());
    if (!target) return;
    // The window is widened by 2, so a cover that sticks out by 1 is not reported. The finger's
    // box is shrunk by its margin, so that only the drawn hand counts.
    const Rect window = display().gameWindow().expanded(2);
    const Rect finger = tour.waitFor(kGuideFinger).getWorldBox().expanded(-kFingerMargin);
    const Node* talk = tour.find("pop_guide_layer/pnl_talk");
    std::vector<std::pair<std::string, Rect>> covers{{"the finger", finger}};
    if (talk) covers.emplace_back("the talk box", talk->getWorldBox());
    covers.emplace_back("the rings", tour.waitFor("pop_guide_layer/imgHalo").getWorldBox());
    const Texts texts = explainedTexts(*target);
    for (const auto& [cover, box] : covers) {
        if (!window.contains(box.origin()) || !window.contains({box.maxX(), box.maxY()})) {
            reportFault(fmt::format("guide step {}: {} lies outside the window", step, cover));
        }
        // The rings are held only to the window's bounds, because they surround the widget and
        // would always meet its texts.
        if (cover == "the rings") continue;
        // The finger may touch the widget it points at; the talk box may not.
        if (cover != "the finger" && box.intersects(target->getWorldBox())) {
            reportFault(fmt::format("guide step {}: {} lies over its widget", step, cover));
        }
        for (const auto& [text, place] : texts) {
            // Each text is shrunk by 2 before the comparison, so boxes that merely touch or
            // overlap by 1 at the edge pass.
            if (box.intersects(place.expanded(-2))) {
                reportFault(fmt::format("guide step {}: {} lies over \"{}\"", step, cover, text));
            }
        }
    }
}

}  // namespace

TOUR(guide) {
    // Switched on before the newcomer enters and off again after the guide, so the players that
    // follow do not get the guide by themselves.
    globalSettings().ISOPEN_GUIDE = true;
    tour.enter("newcomer");
    followGuide(tour, {.atEachStep = [&tour](int step) {
                    tour.stop(pop_guide_layer, fmt::format("{}", step), 0);
                    checkGuideStep(tour, step);
                }});
    globalSettings().ISOPEN_GUIDE = false;
    tour.restart();

    standin::Player& player = tour.enter("novice");
    tour.waitFor("sys_fuben/btnChapter1");
    // The guide is switched off by now, so the step is started by hand, and it must be ended
    // before the story can be shown without the layer over it.
    model<GuideModel>().setCurGuideId(1, true);
    tour.stop(pop_guide_layer, "chapter");
    checkGuideStep(tour, 1);
    model<GuideModel>().endGuide();
    tour.waitForGone("pop_guide_layer");
    viewMgr().showUI(pop_story_view, {.storyId = 41001});
    tour.wait(3);
    tour.tap("pop_story_view/pnlStory");
    tour.stop(pop_story_view);
    tour.leave(pop_story_view);

    // Raised on the server's side, which makes the popup for newly opened systems appear as it
    // would in play.
    tour.serve([&] { standin::raiseLevelTo(player, 5); });
    tour.stop(pop_system_open, {}, 3);
    tour.leave(pop_system_open);

    tour.tap("win_botton/btnShouYe");
    tour.waitFor("sys_main/txtToast", 60);
    tour.stop("sys_main", "hint");
    tour.visit(pop_xiao_shi);
    viewMgr().showUI(pop_guide_ghost);
    tour.tap("pop_guide_ghost/btnEnter");
    tour.stop(pop_guide_ghost);
    tour.leave(pop_guide_ghost);

    model<GuideModel>().setCurGuideId(47, true);
    tour.stop(pop_guide_layer);
    checkGuideStep(tour, 47);

    // Past the last system that a level opens, the popup lists them all.
    tour.restart();
    standin::Player& veteran = tour.enter("veteran");
    // One above whatever level the veteran has, for example from 60 to 61, so that a level is
    // really gained.
    tour.serve([&] { standin::raiseLevelTo(veteran, standin::levelOf(veteran) + 1); });
    tour.stop(pop_system_open, "every system", 3);
    tour.leave(pop_system_open);
}

}  // namespace cloudstep
