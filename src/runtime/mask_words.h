// Fills the word filter from a table of forbidden words.
#pragma once

#include <string>

namespace cloudstep {

void loadMaskWords(const std::string& table);

}  // namespace cloudstep
