// Registers the frames of an atlas that is described by a data file (see docs/resources.md).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/texture.h"

namespace cloudstep {

class Json;

// Puts a frame into the image cache; a retained one is never dropped as unused.
void addSpriteFrame(std::string name, FrameRef frame, bool retain = false);

void addSpriteFramesWithTable(const Json& data, const std::shared_ptr<const Texture>& texture, bool retain = false);

// The same for a description and the image that it names in its own folder. False when either is missing.
bool loadAtlasTable(std::string_view path, bool retain = false);

}  // namespace cloudstep
