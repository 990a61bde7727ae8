// What nodes draw on. It gathers quads into as few draw calls as it can and keeps the clips and effects in force.
// Every call takes the transform from the caller's coordinates to world points.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/frame_plan.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace cloudstep {

class Atlas;

struct Paint {
    // Multiplies the image; its alpha is the opacity.
    Color color = Color::white;
    bool additive = false;
    bool flipX = false;
    bool flipY = false;
};

class Canvas {
public:
    explicit Canvas(std::unique_ptr<Renderer> renderer);
    // Until it is given a renderer, a canvas can only sketch, which hands the painter threads the pictures that a
    // frame shows: they are painted meanwhile, so that the first frame need not wait for them.
    Canvas();
    ~Canvas();
    void setRenderer(std::unique_ptr<Renderer> renderer);
    // The graphics context was made anew, without the objects of the old: the renderer, whose objects are gone, goes
    // before the next is given with setRenderer(), and what was on the card is put there again as it is shown.
    void loseContext();
    // The screen no longer shows the last frame, as when the system exposed, showed or resized the window: the next
    // frame is drawn whether or not it repeats the last.
    void forgetScreen() {
        _shown.setup.reset();
        _screenLost = true;
    }
    // Whether the screen shows what the system left there, not a frame of ours, since forgetScreen().
    bool screenLost() const { return _screenLost; }

    void begin(const FrameSetup& setup);
    // Begins the frame begun again, once the pictures that it left out have come: the atlas starts no new frame, as
    // it would forget or gather again what the frame just put on the card.
    void restart();
    // False when the frame skipped a repeat and drew nothing.
    bool end();
    // One whole frame, drawn into a picture.
    Bitmap capture(FrameSetup setup, const std::function<void()>& draw);
    // What the last frame drawn `offscreen` holds, which was patient or not as its setup said.
    Bitmap picture();
    // Goes through a frame as `draw` draws it, drawing nothing, so that each picture that it shows is painted, or
    // handed to the painter threads unless the frame is patient, and put on the card before a frame draws it.
    void sketch(const FrameSetup& setup, const std::function<void()>& draw);

    // Stretches the frame over `box`, nine-sliced if the frame has insets.
    void drawImage(const SpriteFrame& frame, const Affine& transform, const Rect& box, const Paint& paint = {});
    // The same with the caller's insets, showing only `part` (fractions of the box, y up): a progress bar's fill.
    void drawImage(const SpriteFrame& frame, const Affine& transform, const Rect& box, const Paint& paint,
                   const SliceInsets& slice, const Rect& part = {0, 0, 1, 1});
    void fillRect(const Affine& transform, const Rect& box, const Paint& paint);
    void fillConvex(const Affine& transform, std::span<const Vec2> points, const Paint& paint);
    void fillEllipse(const Affine& transform, const Rect& box, const Paint& paint);
    void drawLine(const Affine& transform, Vec2 from, Vec2 to, float width, const Paint& paint);

    // Each push holds until its pop(); they nest.
    void pushClip(const Affine& transform, const Rect& box);
    // Shows only where `drawShape` drew with more alpha than the threshold; inverted, only elsewhere.
    void pushStencil(const std::function<void()>& drawShape, float alphaThreshold, bool inverted = false);
    // Multiplies by the alpha of the frame stretched over `box`. An inner mask replaces an outer one.
    void pushMask(const SpriteFrame& frame, const Affine& transform, const Rect& box);
    void pushGrey(float amount = 1);
    // Recolours towards `color`, keeping light and shade; its alpha is the strength.
    void pushDye(Color color);
    // A slanted band of light that crosses `box` as `progress` runs from 0 to 1.
    void pushShine(const Affine& transform, const Rect& box, float progress);
    void pop();

    // The part of the world that can still be seen: the view, cut by the clips.
    Rect visibleRect() const { return _visible; }
    // Pixels of the target for each point.
    float density() const { return _density; }
    // Whether other threads are still painting what frames have asked for, or the next frame will show it first.
    bool isPainting() const;
    // Whether the frame begun left out a picture that another thread is painting, having it at no other size.
    bool leavesOut() const;
    // Whether it left out one that no frame has drawn as a plain tile yet.
    bool leavesOutAnew() const;
    // Waits until what the frame begun left out is painted, or for `milliseconds` at most: whether it all came. The
    // frame is then drawn again to show it.
    bool awaitLeftOut(double milliseconds);
    // The same for what no frame has drawn as a plain tile yet.
    bool awaitLeftOutAnew(double milliseconds);
    // Whether the frame begun drew a picture at another size than it wants, its own being still painted.
    bool standsIn() const;
    // From here to the frame's end, each picture that it leaves out is drawn as a plain tile, and is still left out.
    void tileLeftOut();
    // Ends a frame that is not to be shown, the screen keeping what it showed. What a frame that `skipsRepeat` drew
    // never reaches the target; any other has drawn there already, and its caller does not present it.
    void dropFrame();
    // How the screen waits for pictures that its frames leave out, as its caller keeps it: since when, in milliseconds
    // of the game's clock, and whether the first such frame has waited its while; null while each frame leaves out
    // nothing that no frame has drawn as a plain tile yet. And whether the last frame was not shown for want of them,
    // the screen keeping an older one.
    struct PictureWait {
        std::optional<double> sinceMs;
        bool waited = false;
        bool holding = false;
    };
    PictureWait& pictureWait() { return _pictureWait; }
    const PictureWait& pictureWait() const { return _pictureWait; }

    // Hears every batch of quads that is drawn, each from one drawing of one source, which the caller names with
    // setSource(): for a test that asks what covers a picture. Without a tracer, batches gather as usual.
    using Tracer = std::function<void(const void* source, std::span<const Quad> quads, const DrawState& state)>;
    void setTracer(Tracer tracer);
    void setSource(const void* source);

    // For text, which keeps its own slots in the atlas.
    Atlas& atlas() { return *_atlas; }
    Quad& addQuad(GpuTextureId texture);
    // The transform, moved by less than a pixel so that its origin lies on a pixel corner.
    Affine snapped(Affine transform) const;

private:
    struct Saved {
        DrawState state;
        bool lowersStencil = false;
    };
    struct Placed;

    // Nothing while the frame's texture is being painted on another thread, unless it `waits`.
    std::optional<Placed> place(const SpriteFrame& frame, const Affine& transform, const Rect& box, bool sliced,
                                bool waits = false);
    void addSolid(const Vec2 (&corners)[4], Pixel top, Pixel bottom);
    void coverView(DrawState::Stencil change, int level);
    DrawState& push();
    void flush();

    std::unique_ptr<Renderer> _renderer;
    std::unique_ptr<Atlas> _atlas;
    FrameSetup _setup;
    Rect _visible;
    float _density = 1;
    DrawState _state;
    std::vector<Saved> _saved;
    std::vector<Quad> _quads;
    size_t _quadCount = 0;
    // While a stencil's shape is drawn.
    bool _shapesWait = false;
    bool _sketching = false;

    // The batches of a frame that may be a repeat, drawn once it is known not to be one, and those of the last frame
    // so drawn.
    HeldFrame _held;
    HeldFrame _shown;
    PictureWait _pictureWait;
    bool _screenLost = false;
    FramePlan _plan;
    Tracer _tracer;
    const void* _source = nullptr;
};

// The vertex colour for a straight colour.
Pixel premultiplied(Color color, bool additive = false);

}  // namespace cloudstep
