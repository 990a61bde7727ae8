/*
 * Collects the main screen's buttons as features add them, and hands them out by strip or by key.
 * Adding copies the texts into a Stored and keeps a MainButton that refers to those copies; the
 * lookups read only the latter.
 */
#include "game/stores/open/main_buttons.h"

#include <algorithm>
#include <deque>

#include "platform/fault.h"
#include "platform/services.h"

namespace cloudstep {
namespace {

// Owns the texts, because a MainButton merely refers to them and the caller's may not outlast the
// call.
struct Stored {
    std::string key;
    std::string window;
    std::string text;
    MainStrip strip;
    int rank;
    MainCondition open;
    MainCondition shown;
    std::string shownUntil;
    std::string twin;

    MainButton view() const { return {key, window, text, strip, rank, open, shown, shownUntil, twin}; }
};

// The texts stay where they are as buttons are added, so that what findMainButton gave stays good.
struct MainButtons {
    std::deque<Stored> stored;
    std::deque<MainButton> views;
};

}  // namespace

void addMainButton(const MainButton& button) {
    MainButtons& buttons = service<MainButtons>();
    if (findMainButton(button.key)) fail("the main button {} is added twice", button.key);
    // The view has to be taken from the element inside the deque; one taken from the temporary
    // would refer to texts that die with it.
    const Stored& stored = buttons.stored.emplace_back(
        Stored{std::string(button.key), std::string(button.window), std::string(button.text), button.strip, button.rank,
               button.open, button.shown, std::string(button.shownUntil), std::string(button.twin)});
    buttons.views.push_back(stored.view());
}

std::vector<MainButton> mainStrip(MainStrip strip) {
    std::vector<MainButton> buttons;
    for (const MainButton& button : service<MainButtons>().views) {
        if (button.strip == strip) buttons.push_back(button);
    }
    // Stable, to keep equal ranks in the order of adding: ranks 20, 10, 10 come out as second,
    // third, first.
    std::ranges::stable_sort(buttons, {}, &MainButton::rank);
    return buttons;
}

const MainButton* findMainButton(std::string_view key) {
    for (const MainButton& button : service<MainButtons>().views) {
        if (button.key == key) return &button;
    }
    return nullptr;
}

}  // namespace cloudstep
