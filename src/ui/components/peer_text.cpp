/*
 * Turns text and markup from other players into strings for a rich text label. Plain text is
 * sanitized, then cut or encoded. Markup is parsed into runs, and a run reaches the output only as
 * a tag or text built here, never as the peer wrote it. One count of characters spans all runs,
 * and the run that exceeds it ends the output. A separate check judges resource paths.
 */
#include "ui/components/peer_text.h"

#include <algorithm>
#include <cmath>

#include "platform/utf8.h"
#include "runtime/text_format.h"
#include "ui/components/emotions.h"
#include "ui/components/html_label.h"
#include "ui/components/label_parser.h"

namespace cloudstep {
namespace {

constexpr const char* kCut = "…";

// "7/frame", as the emotion picker writes it.
bool isEmotionPath(std::string_view path) {
    const size_t slash = path.find('/');
    if (slash == std::string_view::npos || path.substr(slash) != "/frame") return false;
    const std::string_view digits = path.substr(0, slash);
    // Two digits at most, so std::stoi cannot throw on a huge number. "07/frame" passes, while
    // "0/frame" fails the range below.
    if (digits.empty() || digits.size() > 2 || digits.find_first_not_of("0123456789") != std::string_view::npos) {
        return false;
    }
    const int emotion = std::stoi(std::string(digits));
    return emotion >= 1 && emotion <= kEmotionCount;
}

// A size outside the chat's own is held to the nearest of them; one that is no number goes.
void keepSize(const MarkupValue& value, MarkupRun& kept) {
    const std::optional<double> size = value.number();
    if (!size || !std::isfinite(*size)) return;
    // NaN must be gone by now, as clamping would let it through to the cast. The fraction is
    // dropped: 21.9 gives 21, 50 gives 24 and 3 gives 20.
    const int held = static_cast<int>(std::clamp(*size, double{kPeerFontSizeMin}, double{kPeerFontSizeMax}));
    kept.attributes.emplace("size", MarkupValue{.kind = MarkupValue::Kind::Number, .text = std::to_string(held)});
}

std::string fontRun(const MarkupRun& run, std::string_view text) {
    MarkupRun kept;
    kept.labelname = "font";
    for (const auto& [name, value] : run.attributes) {
        // These characters delimit tags and attribute values, so a value that holds one is dropped
        // with its attribute.
        if (value.text.find_first_of("<>'\"") != std::string::npos) continue;
        if (name == "size") {
            keepSize(value, kept);
        } else if (name == "color" || name == "opacity" || name == "outline" || name == "glow" || name == "shadow") {
            kept.attributes.emplace(name, value);
        }
    }
    kept.content = escapeText(text);
    return kept.toMarkup();
}

}  // namespace

std::string escapeText(std::string_view text) {
    return HTMLLabel::encode(utf8::sanitize(text));
}

std::string fitText(std::string_view text, size_t mostCharacters) {
    std::string valid = utf8::sanitize(text);
    // The mark comes on top of the limit: "abcdef" with 5 gives "abcde…".
    if (utf8::length(valid) <= mostCharacters) return valid;
    return utf8::substr(valid, 0, mostCharacters) + kCut;
}

std::string peerMarkup(std::string_view markup, size_t mostCharacters) {
    // Text outside every tag becomes a run of its own, as the label itself reads it.
    const std::string wrapped = "<font>" + utf8::sanitize(markup) + "</font>";
    std::string safe;
    size_t left = mostCharacters;
    for (const MarkupRun& run : labelparser::parse(wrapped)) {
        const bool emotion = run.labelname == "dynimg" && isEmotionPath(run.text("path"));
        // Empty runs go before the limit is tested, so an empty tag at the end adds no "…" to a
        // text that fits exactly.
        if (!emotion && run.content.empty()) continue;
        if (left == 0) return safe + kCut;
        if (emotion) {
            safe += fmt::format("<dynimg path='{}' />", run.text("path"));
            --left;
            continue;
        }
        // Counting and cutting need decoded text, or an escape could be split; fontRun() and
        // escapeText() encode it again.
        const std::string whole = HTMLLabel::decode(run.content);
        const size_t length = utf8::length(whole);
        const std::string text = fitText(whole, left);
        safe += run.labelname == "font" ? fontRun(run, text) : escapeText(text);
        // fitText() has already added the "…". Leaving here also keeps the unsigned subtraction
        // from wrapping. With a limit of 5, "abc" leaves 2, and "defg" then ends the output as
        // "de…".
        if (length > left) return safe;
        left -= length;
    }
    return safe;
}

bool isSafeResPath(std::string_view path) {
    if (!path.starts_with("res/") || path.size() == 4) return false;
    if (path.find_first_of("\\:") != std::string_view::npos) return false;
    for (const std::string& part : splitText(path, "/")) {
        if (part.empty() || part == "." || part == "..") return false;
    }
    return true;
}

}  // namespace cloudstep
