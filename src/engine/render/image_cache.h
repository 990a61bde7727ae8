// The textures and frames in use, by path. A file at the path wins over the skin. Nothing here needs GL.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/texture.h"
#include "platform/lifetime.h"

namespace cloudstep {

class ImageCache {
public:
    ImageCache();
    ~ImageCache();

    // Never null: an unknown or broken image is a reported fault and a plain tile. An empty path draws nothing.
    FrameRef frame(std::string_view path);
    // Whether a registered frame, a file or a skin entry answers to the path.
    bool exists(std::string_view path);
    bool isLoaded(std::string_view path) const;

    // Registers a frame of an atlas, or a downloaded picture, under a name that frame() then answers to.
    void addFrame(std::string name, FrameRef frame);
    // The cache lets go; nodes that show the image keep it.
    void remove(std::string_view path);
    // Both return how many were dropped. A registered frame keeps its texture in use.
    int removeUnusedFrames();
    int removeUnusedTextures();
    void removeAll();
    int textureCount() const;

    // Decodes in the background. A later update() always calls back, with whether there was such an image.
    void loadAsync(std::string_view path, Callback<bool> onDone);
    // Call once a frame.
    void update();

private:
    struct State;
    std::unique_ptr<State> _state;
};

ImageCache& images();

}  // namespace cloudstep
