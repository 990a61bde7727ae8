// Other alliances' declarations as rich text: font runs, emotions and pictures of our own, nothing else.
#pragma once

#include <string>
#include <string_view>

namespace cloudstep {

// An <img> stays only when its path is a relative path under res/ that climbs nowhere.
std::string declarationMarkup(std::string_view markup);

}  // namespace cloudstep
