/*
 * Turns script text into a list of closures over a Driver, then runs them in order. The
 * constructor reads each line once, so a malformed step fails at load, before anything is tapped.
 * Playing only calls the stored closures and stops at the first Fault. Both stages put the
 * script's name and line number before the message.
 */
#include "ui/drive/script.h"

#include <algorithm>
#include <charconv>
#include <iomanip>
#include <sstream>

#include "engine/scene/node.h"
#include "platform/fault.h"
#include "ui/display.h"
#include "ui/drive/driver.h"

namespace cloudstep {
namespace {

constexpr double kLongestUntil = 180;
constexpr double kBetweenTaps = 0.3;
// Above the bottom bar and below most popups.
constexpr float kPassingTapHeight = 160;

// The whole word must be a number: "2.5" gives 2.5, while "2s" gives nothing.
std::optional<double> toNumber(std::string_view word) {
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return error == std::errc() && end == word.data() + word.size() ? std::optional(value) : std::nullopt;
}

// The words of one line; double quotes keep spaces together.
class Words {
public:
    explicit Words(const std::string& line) : _line(line) {}

    // Gives an empty word at the end of the line. Quotes group only when they open the word, so a
    // target with spaces is quoted whole.
    std::string optional() {
        std::string word;
        _line >> std::quoted(word);
        return word;
    }

    std::string next() {
        std::string word = optional();
        if (word.empty()) fail("the step needs another word");
        return word;
    }

    // The fallback stands in only for a missing word; a word that is there but is no number still
    // fails.
    double number(std::optional<double> fallback = std::nullopt) {
        const std::string word = optional();
        const auto value = word.empty() ? fallback : toNumber(word);
        if (!value) fail("\"{}\" is not a number", word);
        return *value;
    }

private:
    std::istringstream _line;
};

using Windows = std::vector<std::string>;

// Passed windows are looked for before the target, so a target that is already shown beneath one
// does not count until that window has gone.
void tapUntil(Driver& driver, const std::string& target, const Windows& passed) {
    const auto isShown = [&driver](const std::string& window) { return driver.isShown(window); };
    const auto arrived = [&] {
        const auto passing = std::find_if(passed.begin(), passed.end(), isShown);
        if (passing == passed.end()) return driver.isShown(target);
        // The script named the window that it taps past, and so asks for it.
        driver.waitFor(*passing, 0);
        driver.tapAt({display().cx, kPassingTapHeight});
        driver.wait(kBetweenTaps);
        return false;
    };
    driver.waitUntil(arrived, kLongestUntil);
    // Throws if the time ran out, since the result of the wait above is dropped.
    driver.waitFor(target, 0);
}

// Arguments are read here, while the closure is built, not when it runs. The passed windows are
// copied into it, so "until" knows only those named above it.
std::function<void(Driver&)> parseStep(const std::string& verb, Words& words, const Windows& passed) {
    if (verb == "quit") return nullptr;
    if (verb == "back") return &Driver::pressBack;
    if (verb == "outside") return &Driver::tapOutside;

    const std::string target = words.next();
    if (verb == "tap") {
        return [=, times = static_cast<int>(words.number(1))](Driver& driver) { driver.tap(target, times); };
    }
    if (verb == "shot") return [=](Driver& driver) { driver.shot(target); };
    if (verb == "type") return [=, text = words.optional()](Driver& driver) { driver.type(target, text); };
    if (verb == "hold") return [=, seconds = words.number()](Driver& driver) { driver.hold(target, seconds); };
    if (verb == "until") return [=](Driver& driver) { tapUntil(driver, target, passed); };
    if (verb == "drag") {
        // Braces fix the order of the two reads, so DX is taken before DY.
        const Vec2 by{words.number(), words.number()};
        return [=](Driver& driver) { driver.drag(target, by); };
    }
    if (verb == "expect") {
        return [=, text = words.optional()](Driver& driver) {
            // The target and its text each get their own patience, up to 10 + 10 seconds.
            driver.waitFor(target);
            driver.expectText(target, text);
        };
    }
    const double patience = words.number(Driver::kPatience);
    if (verb == "gone") return [=](Driver& driver) { driver.waitForGone(target, patience); };
    if (verb != "wait") fail("\"{}\" is not a step", verb);
    // "wait 2" pauses for two seconds; "wait sys_main 5" waits up to five for that window.
    if (const auto seconds = toNumber(target)) return [=](Driver& driver) { driver.wait(*seconds); };
    return [=](Driver& driver) { driver.waitFor(target, patience); };
}

}  // namespace

Script::Script(std::string name, std::string_view text) : _name(std::move(name)) {
    std::istringstream lines{std::string(text)};
    Windows passed;
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Blank and comment lines count too, so the number matches the line in the text.
        ++number;
        Words words(line);
        const std::string verb = words.optional();
        if (verb.empty() || verb.starts_with('#')) continue;
        try {
            if (verb == "passing") {
                passed.push_back(words.next());
            } else {
                _steps.push_back({number, parseStep(verb, words, passed)});
            }
        } catch (const Fault& fault) {
            fail("{}:{}: {}", _name, number, fault.what());
        }
    }
}

bool Script::play(Driver& driver) const {
    for (const Step& step : _steps) {
        // An empty function marks "quit"; calling it would throw.
        if (!step.run) return true;
        try {
            step.run(driver);
        } catch (const Fault& fault) {
            fail("{}:{}: {}", _name, step.line, fault.what());
        }
    }
    return false;
}

}  // namespace cloudstep
