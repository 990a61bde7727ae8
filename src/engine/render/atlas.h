// Everything on the graphics card. Glyphs and small images share large pages, so that a screen takes few draw calls.
// Whatever is here can be made again, so room is found by forgetting: a slot is good only while holds() says so.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace cloudstep {

class Atlas;
class PaintWorkers;
struct Painted;

struct AtlasPage {
    // Null once the page is gone.
    const Atlas* owner = nullptr;
    GpuTextureId texture = 0;
    size_t pixelCount = 0;
    int lastFrame = 0;
    // Of a shared page, which is square.
    int side = 0;
    // Of a page of its own: every pixel of it opaque, so that it hides whatever it is drawn over.
    bool opaque = false;
    // Of a shared page: the blocks of its larger pictures that are wholly opaque, in texture coordinates.
    std::vector<Rect> opaqueParts;
    // Of a shared page: each of its larger pictures, its border included, and what of it shows.
    std::vector<ShownPart> shownParts;
    // Of a page of its own that is not opaque: what of it shows.
    ShownCells shown;
};

class Atlas {
public:
    // Every shared page is opaque white here, so that plain shapes do not break a batch.
    static constexpr Vec2 kWhiteUv{1.F / 1024, 1.F / 1024};

    // Until it has a renderer, it only hands the threads what they can paint, and gives no slots.
    explicit Atlas(Renderer* renderer);
    void setRenderer(Renderer& renderer) { _renderer = &renderer; }
    // The graphics context was made anew, with nothing of the old on it: every page is forgotten, not destroyed, and
    // until the next renderer comes the atlas only hands the threads what they can paint. What is shown again is
    // painted again.
    void loseCard();
    ~Atlas();
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;

    // Slots are forgotten only here, never while a frame is drawn. The shared pages all go together, but what they
    // showed is still drawn from them until it is painted again elsewhere. A `patient` frame, which becomes a
    // picture, waits for every texture that it shows.
    // One that is `awaited` waits, by its caller, for what it leaves out.
    void beginFrame(bool patient = false, bool awaited = false);
    bool holds(const AtlasSlot& slot) const { return slot.page && slot.page->owner == this; }
    // How many times the shared pages have all gone together.
    int starts() const { return _starts; }
    // The pixels of the shared pages on the card. What else is there is a texture of its own, each kept for an image
    // that holds it or was shown lately.
    size_t sharedPixels() const;
    AtlasSlot add(const Bitmap& bitmap);
    // Paints and uploads the texture if need be, and returns a slot that is good until the next call. A texture
    // that can be painted on any thread is painted on another one unless the frame is patient, and one that `waits`
    // waits for it, half a second at most and once; until it is done, this gives the slot of another size, or null
    // when there is none and nothing is to be drawn.
    const AtlasSlot* slotOf(const Texture& texture, float density, bool waits = false);
    // A shared page: `preferred` if that is one; none while there is no renderer.
    GpuTextureId whitePage(GpuTextureId preferred);
    // Whether paintings that it handed to other threads are under way, or done and not yet on the screen that wants
    // them, or those threads are still at other work.
    bool isPainting();
    // Whether the frame left out a picture that another thread is painting, having it at no other size.
    bool leavesOut() const { return !_leftOut.empty(); }
    // Whether it left out one that no frame has drawn as a plain tile yet.
    bool leavesOutAnew() const;
    // Waits until what the frame left out is painted, or for `milliseconds` at most: whether it all came.
    bool awaitLeftOut(double milliseconds) { return await(milliseconds, true); }
    // The same for those that no frame has drawn as a plain tile yet.
    bool awaitLeftOutAnew(double milliseconds) { return await(milliseconds, false); }
    // Whether the frame drew a picture at another size than it wants, as its own is still being painted.
    bool standsIn() const { return _stoodIn; }
    // Until the next frame, what the frame leaves out is drawn as a plain tile, and still counted as left out.
    void tileLeftOut() { _tilesLeftOut = true; }
    // Whether every pixel of the texture is opaque, as is known of a picture with a page of its own.
    bool isOpaque(GpuTextureId texture) const;
    // Whether what a quad shows of the texture, within `uv`, is opaque however it is filtered.
    bool isOpaque(GpuTextureId texture, const Rect& uv) const;
    // In texels; nothing for a texture that is not here.
    PixelSize pageSize(GpuTextureId texture) const;
    // The picture that a quad within `uv` shows, and what of it shows; nothing where that is not known.
    std::optional<ShownPart> shownPart(GpuTextureId texture, const Rect& uv) const;
    // Told whenever a batch ends because the next quad is on another texture.
    void noteChange(GpuTextureId from, GpuTextureId to);
    // Changes whenever a texture on the card is made, written or let go.
    std::uint64_t revision() const { return _revision; }

private:
    struct Shelf {
        std::shared_ptr<AtlasPage> page;
        int x = 0;
        int y = 0;
        int height = 0;
    };

    bool isShared(GpuTextureId texture) const;
    bool await(double milliseconds, bool tiledToo);

    std::shared_ptr<AtlasPage> newPage(PixelSize size);
    // With room for an image of the size `first` at least.
    void openSharedPage(PixelSize first);
    Shelf& shelfFor(PixelSize size);
    Shelf* lowestShelfWithRoom(PixelSize size);
    void startOver();
    void release(AtlasPage& page);
    void giveBackHeap();
    // `core` is the opaque block of the picture without its border, `shown` what is not transparent with it.
    AtlasSlot addExtruded(const Bitmap& padded, const Rect& core, const ShownCells& shown);
    const AtlasSlot& addSlot(const Texture& texture, float density, const Painted& painted);
    const AtlasSlot* anySlot(const Texture& texture);
    // The same while `painting` goes on; with none, what the frame leaves out.
    const AtlasSlot* slotWhilePainting(const Texture& texture, const std::shared_ptr<PendingPaint>& painting);

    Renderer* _renderer;
    std::vector<std::shared_ptr<AtlasPage>> _shared;
    std::vector<std::shared_ptr<AtlasPage>> _single;
    std::vector<Shelf> _shelves;
    int _nextShelfY = 0;
    int _frame = 0;
    int _pageChanges = 0;
    size_t _pagesAtLastStart = 0;
    int _starts = 0;
    std::uint64_t _revision = 0;
    bool _patient = false;
    bool _awaited = false;
    bool _stoodIn = false;
    bool _tilesLeftOut = false;
    // Plain grey, for what is drawn as a plain tile.
    AtlasSlot _plain;
    // After a start over, the heap gives back what the screen before held; and after a large texture of its own came
    // or went.
    bool _heapToGiveBack = false;
    // Started when first needed.
    std::shared_ptr<PaintWorkers> _painters;
    // Paintings done on other threads that no frame has taken yet.
    std::vector<std::weak_ptr<PendingPaint>> _done;
    // Those that the frame left out, for want of their pixels.
    std::vector<std::weak_ptr<PendingPaint>> _leftOut;
};

}  // namespace cloudstep
