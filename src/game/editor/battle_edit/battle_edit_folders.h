// The resource folders that the editor's pickers list: effects, models, combined skills and sounds.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cloudstep::battle_edit {

// The bare names of a folder's entries (sub-folders and files, with their extensions) under every resource root,
// together with the entries that the skin draws by name, sorted and each once. A folder that climbs out of the
// resources lists nothing.
std::vector<std::string> listResourceFolder(std::string_view folder);

// A name that may stand for a file of a folder: letters, digits, "_", "-" and "." but never a climb.
bool isBareName(std::string_view name);

}  // namespace cloudstep::battle_edit
