// The narrow interface between the engine and a graphics API. Everything else draws through Canvas.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "engine/scene/geometry.h"
#include "platform/bitmap.h"

namespace cloudstep {

using GpuTextureId = std::uint32_t;

// The colour is premultiplied; with an alpha of zero the quad adds its light to what is there.
struct Vertex {
    Vec2 position;
    Vec2 uv;
    Pixel color;
};

// Four corners, in order round the edge.
struct Quad {
    Vertex corners[4];
};

struct FrameSetup {
    // The part of the world, in points, that fills the target.
    Rect view;
    PixelSize pixels;
    Color background = Color::black;
    // Draws into a picture for readPixels() instead of the window.
    bool offscreen = false;
    // Waits for every picture that it shows, as Canvas::capture() always does.
    bool patient = false;
    // Is drawn again once the pictures that it leaves out have come, within a bound: so a picture that it showed
    // before and that has lost its pixels is painted on another thread too, instead of at once.
    bool awaitsPictures = false;
    // Is not drawn when it would show just what the last frame so drawn shows, on the cards it showed it from.
    bool skipsRepeat = false;

    bool operator==(const FrameSetup&) const = default;
};

// What the quads of one draw call share. Positions are in world points.
struct DrawState {
    enum class Stencil { Test, Raise, Lower };

    GpuTextureId texture = 0;
    std::optional<Rect> clip;

    // Only pixels whose stencil value is `stencilLevel` are touched. Raise and Lower change that value, not the colour.
    Stencil stencil = Stencil::Test;
    int stencilLevel = 0;
    // Pixels with no more alpha than this are left out.
    float alphaThreshold = -1;

    float grey = 0;
    Color dye = Color::clear;
    // Maps a position to x = -1..1 across the band of light.
    std::optional<Affine> shine;

    GpuTextureId mask = 0;
    // Maps a position into the unit square of the mask, and that square into the mask's texture.
    Affine toMask;
    Affine maskToUv;

    // Each texel lies on a pixel of its own, so the nearest is sampled, as filtering would change nothing but the cost.
    bool sharp = false;
    // Every quad shows the white texel of its page, so that its colours are drawn as they are, without sampling that,
    // which would change nothing but the cost.
    bool plainColour = false;
    // Every pixel that it touches comes out opaque, hiding what was there, so it is not blended with that, which would
    // change nothing but the cost.
    bool opaque = false;

    bool operator==(const DrawState&) const = default;
};

class Renderer {
public:
    virtual ~Renderer() = default;

    virtual GpuTextureId createTexture(PixelSize size) = 0;
    virtual void upload(GpuTextureId texture, int x, int y, const Bitmap& bitmap) = 0;
    virtual void destroyTexture(GpuTextureId texture) = 0;

    virtual void beginFrame(const FrameSetup& setup) = 0;
    virtual void draw(const DrawState& state, std::span<const Quad> quads) = 0;
    virtual Bitmap readPixels() = 0;
    // The same, into a picture whose memory serves again where it is as large: one the size of a screen is megabytes,
    // which a new one takes from the system a page at a time.
    virtual void readPixelsInto(Bitmap& picture) { picture = readPixels(); }
};

// Draws with the GL context of the AppWindow, which must outlive it.
std::unique_ptr<Renderer> makeGlRenderer();
// Draws with a context of its own that needs no display.
std::unique_ptr<Renderer> makeOffscreenRenderer();

// Draws nothing and counts what it was asked for.
class CountingRenderer : public Renderer {
public:
    GpuTextureId createTexture(PixelSize) override {
        ++textures;
        return ++_lastId;
    }
    void upload(GpuTextureId, int, int, const Bitmap&) override { ++uploads; }
    void destroyTexture(GpuTextureId) override { --textures; }
    void beginFrame(const FrameSetup& setup) override {
        _size = setup.pixels;
        drawCalls = quads = uploads = 0;
    }
    void draw(const DrawState&, std::span<const Quad> batch) override {
        ++drawCalls;
        quads += static_cast<int>(batch.size());
    }
    Bitmap readPixels() override { return {_size.width, _size.height}; }

    int textures = 0;
    // Since the frame began.
    int drawCalls = 0;
    int quads = 0;
    int uploads = 0;

private:
    GpuTextureId _lastId = 0;
    PixelSize _size;
};

}  // namespace cloudstep
