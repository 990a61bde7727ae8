// Writes a patch into the update folder whole, or leaves the folder as it was.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace cloudstep {

class PatchArchive;

// The most that the files of one patch may come to, far beyond any real patch.
inline constexpr std::int64_t kLargestPatch = std::int64_t{2} << 30;

// Writes the entries of `patch` at `indices` below the update folder, or nothing. Every one is checked first: its
// way for a symbolic link, its bytes against the list, and all of them against `kLargestPatch` and the free space. Only
// then are they written beside the update folder and moved into place. The log says why a patch is refused, naming it
// by `source`, such as "patch 3".
bool installPatch(const PatchArchive& patch, const std::vector<size_t>& indices, std::string_view source);

}  // namespace cloudstep
