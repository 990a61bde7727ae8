/*
 * Indexes atlas descriptions by image path and makes frames from them on demand. Lookups find
 * nothing until init() or add() has filled the list of sheets and the map of packed images, whose
 * entries point back at their sheet. cut() copies an entry and gives the copy its texture from the
 * image cache, so the map itself keeps no picture alive. unload() clears the cache but not the
 * map, so the same images can be cut again.
 */
#include "engine/render/sprite_sheets.h"

#include "engine/render/image_cache.h"
#include "platform/fault.h"
#include "platform/files.h"
#include "platform/row_reader.h"
#include "platform/services.h"

namespace cloudstep {
namespace {

SpriteFrame readFrame(const Json& json) {
    using Pair = std::array<float, 2>;
    // `rect` must be there; a missing `size` means that nothing was trimmed, and a missing
    // `offset` is zero. The texture stays null until cut().
    const auto [x, y, width, height] = decode<std::array<float, 4>>(json["rect"]);
    const Pair size = decode<std::optional<Pair>>(json["size"]).value_or(Pair{width, height});
    const Pair offset = decode<std::optional<Pair>>(json["offset"]).value_or(Pair{});
    return {nullptr, {size[0], size[1]}, {x, y, width, height}, json["rotated"].asBool(false), {offset[0], offset[1]},
            {}};
}

}  // namespace

SpriteSheets& spriteSheets() {
    return service<SpriteSheets>();
}

void SpriteSheets::init() {
    for (const std::string& file : files().list("res/atlas", ".json")) {
        contain("atlas", [&] { add(file, Json::load(file)); });
    }
}

void SpriteSheets::add(const std::string& file, const Json& description) {
    // Packed entries keep this address, which a std::list leaves valid as more sheets are added.
    // An image named by two sheets stays with the first, as emplace() does not replace.
    const Sheet& sheet = _sheets.emplace_back(Sheet{file, description["image"].asString()});
    const Json frames = description["frames"];
    for (const Json& frame : frames) _packed.emplace(frame.key(), Packed{&sheet, readFrame(frame)});
}

const SpriteSheets::Sheet* SpriteSheets::sheetOf(std::string_view image) const {
    const auto packed = _packed.find(image);
    return packed == _packed.end() || files().exists(image) ? nullptr : packed->second.sheet;
}

FrameRef SpriteSheets::cut(std::string_view image) const {
    const Sheet* sheet = sheetOf(image);
    if (!sheet) return nullptr;
    // The image cache would have to come back here for such a picture, so this is refused before
    // it is asked.
    if (sheetOf(sheet->image)) fail("{}: its picture is itself packed", sheet->file);
    auto frame = std::make_shared<SpriteFrame>(_packed.find(image)->second.frame);
    frame->texture = images().frame(sheet->image)->texture;
    return frame;
}

void SpriteSheets::unload(std::string_view file) const {
    for (const auto& [image, packed] : _packed) {
        if (packed.sheet->file != file) continue;
        images().remove(image);
        images().remove(packed.sheet->image);
    }
}

}  // namespace cloudstep
