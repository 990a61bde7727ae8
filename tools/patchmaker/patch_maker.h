// Makes what the client updates itself from: patches in a content folder, and first-run packs.
#pragma once

#include <map>
#include <string>

namespace cloudstep {

// Bytes by path, such as "res/config/goods/world.json".
using PatchContent = std::map<std::string, std::string>;

// Writes patch/V/V.zip and its list below `channelFolder`, and enters the patch in assets.json, version.json and,
// with `reboots`, reboot_verions.json. Folders end with "/".
void addPatch(const std::string& channelFolder, int version, const PatchContent& content, bool reboots = false);

// Writes res/pack/ below `packageRoot`.
void writeFirstRunPack(const std::string& packageRoot, const PatchContent& content);

}  // namespace cloudstep
