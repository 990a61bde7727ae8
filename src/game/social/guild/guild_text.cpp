#include "game/social/guild/guild_text.h"

#include "runtime/text_format.h"
#include "ui/components/label_parser.h"
#include "ui/components/peer_text.h"

namespace cloudstep {

std::string declarationMarkup(std::string_view markup) {
    const std::string wrapped = "<font>" + std::string(markup) + "</font>";
    std::string safe;
    for (const MarkupRun& run : labelparser::parse(wrapped)) {
        if (run.labelname != "img") {
            safe += peerMarkup(run.toMarkup());
            continue;
        }
        const std::string_view path = run.text("path");
        if (isSafeResPath(path) && path.find_first_of("'\"<> ") == std::string_view::npos) {
            safe += fmt::format("<img path='{}' />", path);
        }
    }
    return safe;
}

}  // namespace cloudstep
