// Everything on the graphics card. Glyphs and small images share large pages, so that a screen takes few draw calls.
// Whatever is here can be made again, so room is found by forgetting: a slot is good only while holds() says so.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace cloudstep {

class Atlas;

struct AtlasPage {
    // Null once the page is gone.
    const Atlas* owner = nullptr;
    GpuTextureId texture = 0;
    size_t pixelCount = 0;
    int lastFrame = 0;
};

class Atlas {
public:
    // Every shared page is opaque white here, so that plain shapes do not break a batch.
    static constexpr Vec2 kWhiteUv{1.F / 1024, 1.F / 1024};

    explicit Atlas(Renderer& renderer) : _renderer(renderer) {}
    ~Atlas();
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;

    // Slots are forgotten only here, never while a frame is drawn. The shared pages all go together.
    void beginFrame();
    bool holds(const AtlasSlot& slot) const { return slot.page && slot.page->owner == this; }
    AtlasSlot add(const Bitmap& bitmap);
    // Paints and uploads the texture if need be. The slot is good until the next call.
    const AtlasSlot& slotOf(const Texture& texture, float density);
    // A shared page: `preferred` if that is one.
    GpuTextureId whitePage(GpuTextureId preferred);
    // Told whenever a batch ends because the next quad is on another texture.
    void noteChange(GpuTextureId from, GpuTextureId to);

private:
    struct Shelf {
        std::shared_ptr<AtlasPage> page;
        int x = 0;
        int y = 0;
        int height = 0;
    };

    bool isShared(GpuTextureId texture) const;

    std::shared_ptr<AtlasPage> newPage(PixelSize size);
    void openSharedPage();
    Shelf& shelfFor(PixelSize size);
    Shelf* lowestShelfWithRoom(PixelSize size);
    void release(AtlasPage& page);

    Renderer& _renderer;
    std::vector<std::shared_ptr<AtlasPage>> _shared;
    std::vector<std::shared_ptr<AtlasPage>> _single;
    std::vector<Shelf> _shelves;
    int _nextShelfY = 0;
    int _frame = 0;
    int _pageChanges = 0;
    size_t _pagesAtLastStart = 0;
};

}  // namespace cloudstep
