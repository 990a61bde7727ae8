/*
 * Turns an atlas description into sprite frames that share one texture and registers each under
 * its name in the image cache. loadAtlasTable() finds the description and its image,
 * addSpriteFramesWithTable() reads the entries, and addSpriteFrame() stores each frame.
 */
#include "ui/atlas_table.h"

#include "engine/render/image_cache.h"
#include "platform/files.h"
#include "runtime/config.h"

namespace cloudstep {
namespace {

// Holds a second reference to each retained frame, which keeps it in use; nothing here lets go of
// one again.
struct RetainedFrames {
    std::vector<FrameRef> frames;
};

SpriteFrame readFrame(const Json& entry) {
    SpriteFrame frame;
    frame.region = {entry["x"].asFloat(), entry["y"].asFloat(), entry["width"].asFloat(), entry["height"].asFloat()};
    frame.rotated = entry["rotated"].asBool(false);
    frame.size = {entry["sourceWidth"].asFloat(frame.region.width), entry["sourceHeight"].asFloat(frame.region.height)};
    // The offset runs from the centre of the untrimmed picture to that of the kept part, with y
    // turned to point up. A 60x40 part at (10, 30) of a 100x80 source has its centre at (40, 50),
    // so the offset is (-10, -10). Without source fields it is zero.
    const Rect kept({entry["sourceX"].asFloat(0), entry["sourceY"].asFloat(0)}, frame.region.size());
    frame.offset = {kept.center().x - frame.size.width / 2, frame.size.height / 2 - kept.center().y};
    return frame;
}

}  // namespace

void addSpriteFrame(std::string name, FrameRef frame, bool retain) {
    // Must come before the next line, which moves the reference away.
    if (retain) service<RetainedFrames>().frames.push_back(frame);
    images().addFrame(std::move(name), std::move(frame));
}

void addSpriteFramesWithTable(const Json& data, const std::shared_ptr<const Texture>& texture, bool retain) {
    if (!data["frames"].isArray()) data["frames"].reject("expected a list");
    for (const Json& entry : data["frames"]) {
        auto frame = std::make_shared<SpriteFrame>(readFrame(entry));
        frame->texture = texture;
        addSpriteFrame(entry["name"].asString(), std::move(frame), retain);
    }
}

bool loadAtlasTable(std::string_view path, bool retain) {
    const auto data = dbMgr().readLocalTable(path, false);
    if (!data) return false;
    const std::string fileName = (*data)["texture"]["fileName"].asString("");
    // Without a "/" rfind() gives npos, and npos + 1 wraps to 0, so the folder is empty and the
    // name stands alone.
    const std::string image = std::string(path.substr(0, path.rfind('/') + 1)) + fileName;
    // The name comes from the data file, so it may not lead out of the resources.
    if (!isContainedPath(fileName) || !images().exists(image)) return false;
    addSpriteFramesWithTable(*data, images().frame(image)->texture, retain);
    return true;
}

}  // namespace cloudstep
