// The atlases under res/atlas/: which images are packed into which picture. The image cache asks here for a path
// that has no file of its own.
#pragma once

#include <list>
#include <map>
#include <string>
#include <string_view>

#include "engine/render/texture.h"

namespace cloudstep {

class Json;

class SpriteSheets {
public:
    struct Sheet {
        std::string file;
        std::string image;
    };

    // Reads every res/atlas/*.json; a malformed one is a fault.
    void init();
    void add(const std::string& file, const Json& description);

    // Null when the image has a file of its own or is in no atlas.
    const Sheet* sheetOf(std::string_view image) const;
    // Null likewise. Loads the atlas's picture.
    FrameRef cut(std::string_view image) const;
    // Drops the atlas's frames and picture from the image cache.
    void unload(std::string_view file) const;

private:
    struct Packed {
        const Sheet* sheet;
        SpriteFrame frame;
    };

    std::list<Sheet> _sheets;
    std::map<std::string, Packed, std::less<>> _packed;
};

SpriteSheets& spriteSheets();

}  // namespace cloudstep
