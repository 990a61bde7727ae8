/*
 * Parses the name of an animation event as a small grammar. scan picks the kind by prefix, and the
 * Scanner then eats the text from the front, writing each part into the event as it goes. The
 * steps are chained with &&, so the first missing part ends the parse. In "alpha_to_d_2_1_3" the
 * unit is target 2, the amount 1 and the seconds 3.
 */
#include "game/battle/skill/heti_event.h"

#include <cctype>
#include <charconv>

#include "platform/fault.h"

namespace cloudstep {
namespace {

using HetiEventKind = HetiEvent::Kind;

bool isDigitHetiEvent(char character) {
    return character >= '0' && character <= '9';
}

// Takes the parts of an event's name from its front. Each method tells whether its part was there.
class Scanner {
public:
    Scanner(std::string_view text, HetiEvent& event) : _rest(text), _event(event) {}

    bool word(std::string_view word) {
        if (!_rest.starts_with(word)) return false;
        _rest.remove_prefix(word.size());
        return true;
    }

    // The kind is set even when the prefix is missing; the next attempt overwrites it, and a
    // failed scan drops the whole event.
    bool begins(std::string_view prefix, HetiEventKind kind) {
        _event.kind = kind;
        return word(prefix);
    }

    // "aa", "da", or a key such as "a_1".
    bool units() {
        _event.attackers = _rest.starts_with('a');
        if (word("aa") || word("da")) return true;
        // A key has a single digit: "a_12_x" leaves "2_x" behind, where a following word("_")
        // fails.
        if (_rest.size() < 3 || _rest[1] != '_' || !isDigitHetiEvent(_rest[2])) return false;
        _event.number = _rest[2] - '0';
        _rest.remove_prefix(3);
        return true;
    }

    bool targets() { return units() && !_event.attackers; }

    bool name() {
        const auto isWordCharacter = [](unsigned char character) {
            return std::isalnum(character) || character == '_';
        };
        // Underscores belong to the name, so "action_da_hit_1" yields "hit_1". The lambda takes an
        // unsigned char because isalnum is undefined for negative values.
        _event.name.assign(_rest.begin(), std::find_if_not(_rest.begin(), _rest.end(), isWordCharacter));
        return !_event.name.empty();
    }

    bool amount() { return readNumber(_event.amount); }
    bool seconds() { return readNumber(_event.seconds); }

private:
    template <class Number>
    bool readNumber(Number& number) {
        const auto [end, error] = std::from_chars(_rest.data(), _rest.data() + _rest.size(), number);
        // When no number is found, end is still the start of the text and nothing is removed.
        _rest.remove_prefix(static_cast<size_t>(end - _rest.data()));
        return error == std::errc();
    }

    std::string_view _rest;
    HetiEvent& _event;
};

bool scan(std::string_view name, HetiEvent& event) {
    Scanner in(name, event);
    if (in.begins("action_", HetiEventKind::Action)) return in.targets() && in.word("_") && in.name();
    if (in.begins("alpha_set_", HetiEventKind::AlphaSet)) return in.units() && in.word("_") && in.amount();
    if (in.begins("alpha_to_", HetiEventKind::AlphaTo)) {
        return in.units() && in.word("_") && in.amount() && in.word("_") && in.seconds();
    }
    // Must be tried before "eff_", which is also a prefix of these names and would take them as
    // plain effects.
    if (in.begins("eff_bone_", HetiEventKind::BoneEffect))
        return in.units() && event.number && in.word("_") && in.name();
    if (in.begins("eff_", HetiEventKind::Effect)) {
        if (in.units() && (event.number || !event.attackers) && in.word("_") && in.name()) return true;
        fail("HeTi Effect not found:{}", name);
    }
    if (in.begins("hp_", HetiEventKind::Hp)) return in.targets();
    if (in.begins("order_", HetiEventKind::Order)) return in.name() && event.name.size() == 3;
    if (in.begins("shake_", HetiEventKind::Shake))
        return in.amount() && event.amount > 0 && in.word("_") && in.seconds();
    if (in.begins("shine_black_", HetiEventKind::ShineBlack)) return in.seconds();
    return in.begins("shine_white_", HetiEventKind::ShineWhite) && in.seconds();
}

}  // namespace

std::optional<HetiEvent> parseHetiEvent(std::string_view name) {
    HetiEvent event;
    return scan(name, event) ? std::optional(event) : std::nullopt;
}

}  // namespace cloudstep
