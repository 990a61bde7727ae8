#include "ui/components/peer_text.h"

#include "runtime/text_format.h"
#include "ui/components/emotions.h"
#include "ui/components/html_label.h"
#include "ui/components/label_parser.h"

namespace cloudstep {
namespace {

// "7/frame", as the emotion picker writes it.
bool isEmotionPath(std::string_view path) {
    const size_t slash = path.find('/');
    if (slash == std::string_view::npos || path.substr(slash) != "/frame") return false;
    const std::string_view digits = path.substr(0, slash);
    if (digits.empty() || digits.size() > 2 || digits.find_first_not_of("0123456789") != std::string_view::npos) {
        return false;
    }
    const int emotion = std::stoi(std::string(digits));
    return emotion >= 1 && emotion <= kEmotionCount;
}

std::string fontRun(const MarkupRun& run) {
    MarkupRun kept;
    kept.labelname = "font";
    for (const auto& [name, value] : run.attributes) {
        if (name == "size" || name == "color" || name == "opacity" || name == "outline" || name == "glow" ||
            name == "shadow") {
            if (value.text.find_first_of("<>'\"") == std::string::npos) kept.attributes.emplace(name, value);
        }
    }
    kept.content = escapeText(HTMLLabel::decode(run.content));
    return kept.toMarkup();
}

}  // namespace

std::string escapeText(std::string_view text) {
    return HTMLLabel::encode(text);
}

std::string peerMarkup(std::string_view markup) {
    // Text outside every tag becomes a run of its own, as the label itself reads it.
    const std::string wrapped = "<font>" + std::string(markup) + "</font>";
    std::string safe;
    for (const MarkupRun& run : labelparser::parse(wrapped)) {
        if (run.labelname == "dynimg") {
            if (isEmotionPath(run.text("path"))) safe += fmt::format("<dynimg path='{}' />", run.text("path"));
        } else if (!run.content.empty()) {
            safe += run.labelname == "font" ? fontRun(run) : escapeText(HTMLLabel::decode(run.content));
        }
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
