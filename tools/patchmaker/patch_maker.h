// Makes what the client updates itself from: patches in a content folder, and first-run packs.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace cloudstep {

// Bytes by path, such as "res/config/goods/world.json".
using PatchContent = std::map<std::string, std::string>;

// Writes patch/V/V.zip and its list below `channelFolder`, and enters the patch in assets.json, version.json and,
// with `reboots`, reboot_verions.json. Folders end with "/". With an Ed25519 private key in PEM, it also writes the
// signature patch/V/V.sig, without which the client applies no code file of the patch.
void addPatch(const std::string& channelFolder, int version, const PatchContent& content, bool reboots = false,
              std::string_view signingKey = {});

// Writes res/pack/ below `packageRoot`.
void writeFirstRunPack(const std::string& packageRoot, const PatchContent& content);

}  // namespace cloudstep
