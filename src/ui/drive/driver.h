// Plays the game as a player does: by touches through the real hit-testing, and by reading the screen.
// Tests and scripts both use it. A step that cannot be done throws a Fault that says what the screen shows instead.
//
// A target is a window's name followed by steps down its tree, joined with "/". Only what is shown counts.
//     "sys_main/btnBag"                  the widget of that name
//     "sys_bag_view/row#2/btnUse"        ... within the second "row", in reading order
//     "sys_bag_view/row@回春丹/btnUse"   ... within the "row" that shows this text
//     "pop_two_btn/@确  定"              the text itself
//     "*/btnClose"                       in any window or overlay, the topmost first
// A tap fails when its target names two shown widgets of one window that are not copies of one element, as the rows
// of a list are: the test says which it means, by a step above it, a number or a text.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/geometry.h"

namespace cloudstep {

class Node;

class Driver {
public:
    // How long, in seconds of game time, a step waits for its target.
    static constexpr double kPatience = 10;

    virtual ~Driver() = default;

    // Runs one frame.
    virtual void step() = 0;
    // Writes the screen to a PNG file.
    virtual void shot(const std::string& path) = 0;

    void wait(double seconds);
    // False when the time ran out first.
    bool waitUntil(const std::function<bool()>& condition, double seconds = kPatience);
    // Waits until the target is shown, or gone.
    Node& waitFor(std::string_view target, double seconds = kPatience);
    void waitForGone(std::string_view target, double seconds = kPatience);
    // Waits until the text is part of what the target shows.
    void expectText(std::string_view target, std::string_view text, double seconds = kPatience);
    void expectToast(std::string_view text, double seconds = kPatience);

    // These wait until a finger could reach the target, scrolling to it if need be, and afterwards for the reply to
    // any request that they caused.
    void tap(std::string_view target);
    // Taps as fast as a hurried finger does, `times` in a row at the same point, as a double or triple tap.
    void tap(std::string_view target, int times);
    void hold(std::string_view target, double seconds);
    void drag(std::string_view target, Vec2 by, double seconds = 0.3);
    // Presses for `pressSeconds` first, as picking a cell up needs.
    void dragTo(std::string_view target, std::string_view destination, double pressSeconds = 0);
    // Swipes the list that the first target is, holds or lies in, towards its later rows and then back, until the row
    // is shown. Rows out of sight are not made, so a row that no finger could reach yet is brought by swiping.
    Node& scrollUntilShown(std::string_view list, std::string_view row);
    // Replaces what the edit box holds.
    void type(std::string_view target, std::string_view text);
    void tapAt(Vec2 point);
    void tapAt(Vec2 point, int times);
    // Taps the topmost popup's mask, beside its frame.
    void tapOutside();
    void pressBack();

    Node* find(std::string_view target) const;
    std::vector<Node*> findAll(std::string_view target) const;
    bool isShown(std::string_view target) const { return find(target) != nullptr; }
    bool canTap(std::string_view target) const;
    // Every text that the target shows, a line each.
    std::string textOf(std::string_view target) const;
    bool shows(std::string_view target, std::string_view text) const;
    std::string toasts() const;
    // The shown windows with their texts, for error messages.
    std::string describeScreen() const;

protected:
    // Told of every target looked for, with what it found, so that a harness learns which windows a step means:
    // `asks` when the step waits for the target or acts on it, not when it only looks whether it is there.
    virtual void lookedFor(std::string_view /*target*/, const std::vector<Node*>& /*found*/, bool /*asks*/) const {}

private:
    // While one lasts, what is looked for is waited for or acted on.
    class Asking;

    Vec2 reach(std::string_view target);
    void stroke(Vec2 from, Vec2 to, double pressSeconds, double moveSeconds, double restSeconds = 0);
    void settle();
    [[noreturn]] void giveUp(std::string_view what) const;

    int _asking = 0;
};

}  // namespace cloudstep
