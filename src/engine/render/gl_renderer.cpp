// The Renderer on OpenGL ES 2.
#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/renderer.h"
#include "platform/app_window.h"
#include "platform/fault.h"
#include "platform/heap.h"

namespace cloudstep {
namespace {

// As many as 16-bit indices can address.
constexpr size_t kQuadsPerCall = 16384;
// Where the card offers it, a frame is read from its top row down.
constexpr std::string_view kReverseRowsName = "GL_ANGLE_pack_reverse_row_order";
constexpr GLenum kReverseRows = 0x93A4;
// The fewest of a texture's rows that the card holds: half a shared page, which the login and most screens leave
// unfilled below that.
constexpr int kLeastRows = 1024;

GLuint makeTexture(int width, int height) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // A driver in software takes a texture's storage from the heap, and this gives it back with the texture.
    const LargeBlocksMappedApart apart;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

bool hasExtension(std::string_view name) {
    const auto* listed = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    for (std::string_view rest = listed ? listed : ""; !rest.empty();) {
        const size_t end = std::min(rest.find(' '), rest.size());
        if (rest.substr(0, end) == name) return true;
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return false;
}

constexpr const char* kVertexShader = R"(
attribute vec2 position;
attribute vec2 uv;
attribute vec4 color;
uniform mat3 toTarget, toShine, toMask;
uniform float rowScale;
varying vec2 vUv;
varying vec4 vColor;
#ifdef EFFECTS
varying vec3 vMaskAndShine;
#endif
void main() {
    vec3 at = vec3(position, 1.0);
    gl_Position = vec4((toTarget * at).xy, 0.0, 1.0);
    vUv = vec2(uv.x, uv.y * rowScale);
    vColor = color;
#ifdef EFFECTS
    vMaskAndShine = vec3((toMask * at).xy, (toShine * at).x);
#endif
})";

constexpr const char* kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D image;
varying vec2 vUv;
varying vec4 vColor;
#ifdef EFFECTS
uniform sampler2D mask;
uniform mat3 maskToUv;
uniform vec4 dye;
uniform float grey, shine, masked, threshold;
varying vec3 vMaskAndShine;
#endif
void main() {
#ifdef PLAIN_COLOUR
    vec4 c = vColor;
#elif defined(COPIES)
    vec4 c = texture2D(image, vUv);
#else
    vec4 c = texture2D(image, vUv) * vColor;
#endif
#ifdef EFFECTS
    if (c.a <= threshold) discard;
    float light = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    c.rgb = mix(c.rgb, vec3(light), grey);
    vec3 dyed = dye.rgb * min(2.0 * light, c.a) + (1.0 - dye.rgb) * max(2.0 * light - c.a, 0.0);
    c.rgb = mix(c.rgb, dyed, dye.a);
    c.rgb += shine * c.a * 0.6 * smoothstep(0.0, 1.0, 1.0 - abs(vMaskAndShine.z));
    vec2 inside = step(0.0, vMaskAndShine.xy) * step(vMaskAndShine.xy, vec2(1.0));
    float cover = texture2D(mask, (maskToUv * vec3(vMaskAndShine.xy, 1.0)).xy).a * inside.x * inside.y;
    c *= mix(1.0, cover, masked);
#endif
    gl_FragColor = c;
})";

void attachShader(GLuint program, GLenum type, const char* defines, const char* source) {
    const GLuint shader = glCreateShader(type);
    const char* parts[] = {defines, source};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

class Program {
public:
    explicit Program(const char* defines) : _id(glCreateProgram()) {
        attachShader(_id, GL_VERTEX_SHADER, defines, kVertexShader);
        attachShader(_id, GL_FRAGMENT_SHADER, defines, kFragmentShader);
        glBindAttribLocation(_id, 0, "position");
        glBindAttribLocation(_id, 1, "uv");
        glBindAttribLocation(_id, 2, "color");
        glLinkProgram(_id);
        GLint linked = 0;
        glGetProgramiv(_id, GL_LINK_STATUS, &linked);
        if (linked) return;
        char log[1024] = "";
        glGetProgramInfoLog(_id, sizeof log, nullptr, log);
        fail("cannot build the shaders: {}", log);
    }
    ~Program() { glDeleteProgram(_id); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void use() const { glUseProgram(_id); }
    // How many times the rows of the texture that it samples are as many as the card holds of it.
    void scaleRows(float scale) {
        if (scale == _rowScale) return;
        set("rowScale", scale);
        _rowScale = scale;
    }
    GLint uniform(const char* name) const { return glGetUniformLocation(_id, name); }
    void set(const char* name, float value) const { glUniform1f(uniform(name), value); }
    void set(const char* name, const Affine& m) const {
        const GLfloat columns[] = {m.a, m.b, 0, m.c, m.d, 0, m.tx, m.ty, 1};
        glUniformMatrix3fv(uniform(name), 1, GL_FALSE, columns);
    }

private:
    GLuint _id;
    // As a uniform starts.
    float _rowScale = 0;
};

// Built when first drawn with, as a start that never draws with one need not pay for its compiling; and told the
// frame's mapping to the target once in each frame that uses it.
class LazyProgram {
public:
    explicit LazyProgram(const char* defines) : _defines(defines) {}

    Program& use(const Affine& toTarget, unsigned frame) {
        if (!_program) _program = std::make_unique<Program>(_defines);
        _program->use();
        if (_frame != frame) {
            _program->set("toTarget", toTarget);
            _frame = frame;
        }
        return *_program;
    }

private:
    const char* _defines;
    std::unique_ptr<Program> _program;
    unsigned _frame = 0;
};

class GlRenderer : public Renderer {
public:
    explicit GlRenderer(std::unique_ptr<AppWindow> ownWindow) : _ownWindow(std::move(ownWindow)) {
        std::vector<GLushort> indices;
        for (size_t quad = 0; quad < kQuadsPerCall; ++quad) {
            for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(quad * 4 + corner);
        }
        glGenBuffers(2, _buffers);
        glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[1]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLushort), indices.data(), GL_STATIC_DRAW);
        declareAttribute(0, 2, GL_FLOAT, offsetof(Vertex, position));
        declareAttribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
        declareAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        _readsFromTop = hasExtension(kReverseRowsName);
        if (_readsFromTop) glPixelStorei(kReverseRows, GL_TRUE);
    }

    ~GlRenderer() override {
        for (Picture& picture : _pictures) dropPicture(picture);
        dropPicture(_still.copy);
        glDeleteFramebuffers(1, &_copyFramebuffer);
        glDeleteBuffers(2, _buffers);
    }

    GpuTextureId createTexture(PixelSize size) override {
        _textures[++_lastId] = {.size = size};
        return _lastId;
    }

    void upload(GpuTextureId texture, int x, int y, const Bitmap& bitmap) override {
        Stored& stored = _textures.at(texture);
        holdRows(stored, y + bitmap.height);
        stored.revision = ++_revisions;
        glBindTexture(GL_TEXTURE_2D, stored.name);
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        bitmap.pixels.data());
    }

    void destroyTexture(GpuTextureId texture) override {
        const auto found = _textures.find(texture);
        if (found == _textures.end()) return;
        glDeleteTextures(1, &found->second.name);
        _textures.erase(found);
    }

    void beginFrame(const FrameSetup& setup) override {
        // A frame on the same target that did not show the still draw's copy lets it go.
        if (setup.offscreen == _still.offscreen && !_still.shown) dropPicture(_still.copy);
        _still.shown = false;
        _stillLooked = false;
        _setup = setup;
        glBindFramebuffer(GL_FRAMEBUFFER, setup.offscreen ? preparePicture(setup.pixels).framebuffer : 0);
        glViewport(0, 0, setup.pixels.width, setup.pixels.height);
        glDisable(GL_SCISSOR_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        const Color back = setup.background;
        const float alpha = back.a / 255.F;
        glClearColor(back.r / 255.F * alpha, back.g / 255.F * alpha, back.b / 255.F * alpha, alpha);
        glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

        _toTarget =
            Affine::scaling(2 / setup.view.width, 2 / setup.view.height) * Affine::translation(-setup.view.center());
        ++_frame;
    }

    void draw(const DrawState& state, std::span<const Quad> quads) override {
        if (!drawsStill(state, quads)) drawAsSaid(state, quads);
    }

    // GL's rows run from the bottom. A card that hands them over from the top gives them straight to the picture, and
    // otherwise they are read as they come and copied once, the last first.
    Bitmap readPixels() override {
        Bitmap bitmap;
        readPixelsInto(bitmap);
        return bitmap;
    }

    void readPixelsInto(Bitmap& bitmap) override {
        const auto [width, height] = _setup.pixels;
        const size_t count = static_cast<size_t>(width) * height;
        bitmap.width = width;
        bitmap.height = height;
        if (_readsFromTop) {
            bitmap.pixels.resize(count);
            glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
            return;
        }
        const auto read = std::make_unique_for_overwrite<std::byte[]>(count * sizeof(Pixel));
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, read.get());
        const auto* rows = reinterpret_cast<const Pixel*>(read.get());
        bitmap.pixels.clear();
        bitmap.pixels.reserve(count);
        for (int y = height - 1; y >= 0; --y) {
            const Pixel* row = rows + static_cast<size_t>(y) * width;
            bitmap.pixels.insert(bitmap.pixels.end(), row, row + width);
        }
    }

private:
    struct Stored {
        GLuint name = 0;
        PixelSize size;
        // Of its rows, those on the card.
        int rows = 0;
        // Changes with what it holds.
        std::uint64_t revision = 0;
    };

    struct Picture {
        PixelSize size;
        GLuint framebuffer = 0;
        GLuint color = 0;
        GLuint stencil = 0;
    };

    // The first large opaque draw of the last frame that had one, and a copy of what it drew if the frame after drew
    // it again just as it was.
    struct Still {
        DrawState state;
        std::vector<Quad> quads;
        std::uint64_t revision = 0;
        Rect view;
        PixelSize pixels;
        bool offscreen = false;
        // Its pixels where the target's lie, from the bottom left corner of the target to the top right of the draw;
        // no stencil.
        Picture copy;
        // By the frame begun.
        bool shown = false;
    };

    void drawAsSaid(const DrawState& state, std::span<const Quad> quads) {
        applyClip(state.clip);
        applyStencil(state);
        Program& program = applyEffects(state);
        state.opaque ? glDisable(GL_BLEND) : glEnable(GL_BLEND);
        // A filter belongs to the texture, not to the draw: each that the draw samples is given the draw's, or a mask
        // would keep the nearest texel that its page was last drawn with.
        if (state.mask) bind(GL_TEXTURE1, state.mask, state.sharp);
        program.scaleRows(bind(GL_TEXTURE0, state.texture, state.sharp));
        drawQuads(quads);
    }

    void drawQuads(std::span<const Quad> quads) {
        for (size_t first = 0; first < quads.size(); first += kQuadsPerCall) {
            const size_t count = std::min(kQuadsPerCall, quads.size() - first);
            glBufferData(GL_ARRAY_BUFFER, count * sizeof(Quad), &quads[first], GL_STREAM_DRAW);
            glDrawElements(GL_TRIANGLES, count * 6, GL_UNSIGNED_SHORT, nullptr);
        }
    }

    // The pixels of the target that the quads may touch, within the clip: right and top edges, and how many.
    struct Reach {
        int right = 0;
        int top = 0;
        float pixels = 0;
    };
    Reach reachOf(const DrawState& state, std::span<const Quad> quads) const {
        Rect box = _setup.view;
        if (state.clip) box = box.intersection(*state.clip);
        float left = box.maxX();
        float bottom = box.maxY();
        float right = box.x;
        float top = box.y;
        for (const Quad& quad : quads) {
            for (const Vertex& corner : quad.corners) {
                left = std::min(left, corner.position.x);
                right = std::max(right, corner.position.x);
                bottom = std::min(bottom, corner.position.y);
                top = std::max(top, corner.position.y);
            }
        }
        left = std::max(left, box.x);
        bottom = std::max(bottom, box.y);
        right = std::min(right, box.maxX());
        top = std::min(top, box.maxY());
        if (right <= left || top <= bottom) return {};
        const Rect& view = _setup.view;
        const float across = static_cast<float>(_setup.pixels.width) / view.width;
        const float up = static_cast<float>(_setup.pixels.height) / view.height;
        return {.right = std::min(_setup.pixels.width, static_cast<int>(std::ceil((right - view.x) * across)) + 1),
                .top = std::min(_setup.pixels.height, static_cast<int>(std::ceil((top - view.y) * up)) + 1),
                .pixels = (right - left) * across * (top - bottom) * up};
    }

    // A large opaque picture that stays where it was from frame to frame, such as the land under a map that a finger
    // drags or the screen under a popup, is drawn into a picture of the target once and then copied from there texel
    // for texel, which a renderer in software does in two thirds of the time it takes to sample and filter the
    // picture's own texture again. Each pixel is as the draw leaves it, since the copy covers the same pixels and the
    // picture was drawn as the target is. False where the draw is to be made as usual.
    bool drawsStill(const DrawState& state, std::span<const Quad> quads) {
        // Of the target's pixels: a smaller draw would save too little to be worth a copy of the target's size.
        constexpr float leastShare = 0.25F;
        // A draw that samples the nearest texel already costs what a copy does.
        if (!state.opaque || state.sharp || _stillLooked) return false;
        const Reach reach = reachOf(state, quads);
        const auto [width, height] = _setup.pixels;
        if (reach.pixels < leastShare * static_cast<float>(width) * static_cast<float>(height)) return false;
        _stillLooked = true;
        const auto found = _textures.find(state.texture);
        const std::uint64_t revision = found == _textures.end() ? 0 : found->second.revision;
        Still& still = _still;
        const bool same = still.state == state && still.revision == revision && still.view == _setup.view &&
                          still.pixels == _setup.pixels && still.offscreen == _setup.offscreen &&
                          still.quads.size() == quads.size() &&
                          std::memcmp(still.quads.data(), quads.data(), quads.size_bytes()) == 0;
        if (!same) {
            dropPicture(still.copy);
            still.state = state;
            still.quads.assign(quads.begin(), quads.end());
            still.revision = revision;
            still.view = _setup.view;
            still.pixels = _setup.pixels;
            still.offscreen = _setup.offscreen;
            return false;
        }
        if (!still.copy.framebuffer) {
            const PixelSize size{reach.right, reach.top};
            still.copy = {.size = size, .color = makeTexture(size.width, size.height)};
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
            glGenFramebuffers(1, &still.copy.framebuffer);
            glBindFramebuffer(GL_FRAMEBUFFER, still.copy.framebuffer);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, still.copy.color, 0);
            // The viewport stays the target's, so that each of the picture's pixels is drawn as the target's would be.
            if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
                drawAsSaid(state, quads);
            } else {
                dropPicture(still.copy);
            }
            glBindFramebuffer(GL_FRAMEBUFFER, _setup.offscreen ? _pictures[0].framebuffer : 0);
            if (!still.copy.framebuffer) return false;
        }
        still.shown = true;
        // The same corners, so the same pixels; each takes the texel that lies on it.
        const Rect& view = _setup.view;
        const Vec2 perPoint{static_cast<float>(width) / view.width / static_cast<float>(still.copy.size.width),
                            static_cast<float>(height) / view.height / static_cast<float>(still.copy.size.height)};
        _copyQuads.assign(quads.begin(), quads.end());
        for (Quad& quad : _copyQuads) {
            for (Vertex& corner : quad.corners) {
                corner.uv = {(corner.position.x - view.x) * perPoint.x, (corner.position.y - view.y) * perPoint.y};
            }
        }
        applyClip(state.clip);
        applyStencil(state);
        glDisable(GL_BLEND);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, still.copy.color);
        _copies.use(_toTarget, _frame).scaleRows(1);
        drawQuads(_copyQuads);
        return true;
    }

    static void declareAttribute(GLuint index, int count, GLenum type, size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
    }

    // The last two sizes drawn at keep their targets, as a frame read back for a picture at another size would
    // otherwise make and clear a target of the first size anew each time that it is drawn again.
    const Picture& preparePicture(PixelSize size) {
        if (_pictures[0].size != size) std::swap(_pictures[0], _pictures[1]);
        Picture& picture = _pictures[0];
        if (picture.size == size) return picture;
        dropPicture(picture);
        picture.color = makeTexture(size.width, size.height);
        glGenRenderbuffers(1, &picture.stencil);
        glBindRenderbuffer(GL_RENDERBUFFER, picture.stencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, size.width, size.height);
        glGenFramebuffers(1, &picture.framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, picture.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture.color, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, picture.stencil);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            fail("cannot draw into a picture of {}x{}", size.width, size.height);
        }
        picture.size = size;
        return picture;
    }

    static void dropPicture(Picture& picture) {
        glDeleteFramebuffers(1, &picture.framebuffer);
        glDeleteRenderbuffers(1, &picture.stencil);
        glDeleteTextures(1, &picture.color);
        picture = {};
    }

    void applyClip(const std::optional<Rect>& clip) const {
        if (!clip) return glDisable(GL_SCISSOR_TEST);
        const Rect& view = _setup.view;
        const auto column = [&](float x) { return std::lround((x - view.x) * _setup.pixels.width / view.width); };
        const auto row = [&](float y) { return std::lround((y - view.y) * _setup.pixels.height / view.height); };
        glEnable(GL_SCISSOR_TEST);
        glScissor(column(clip->x), row(clip->y), std::max(0L, column(clip->maxX()) - column(clip->x)),
                  std::max(0L, row(clip->maxY()) - row(clip->y)));
    }

    static void applyStencil(const DrawState& state) {
        const bool paints = state.stencil == DrawState::Stencil::Test;
        glColorMask(paints, paints, paints, paints);
        if (paints && state.stencilLevel == 0) return glDisable(GL_STENCIL_TEST);
        const GLenum change = state.stencil == DrawState::Stencil::Raise ? GL_INCR : GL_DECR;
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_EQUAL, state.stencilLevel, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, paints ? GL_KEEP : change);
    }

    Program& applyEffects(const DrawState& state) {
        if (state.alphaThreshold < 0 && state.grey == 0 && state.dye.a == 0 && !state.shine && !state.mask) {
            return (state.plainColour ? _colour : _plain).use(_toTarget, _frame);
        }
        Program& effects = _effects.use(_toTarget, _frame);
        effects.set("threshold", state.alphaThreshold);
        effects.set("grey", state.grey);
        effects.set("shine", state.shine ? 1.F : 0.F);
        effects.set("toShine", state.shine.value_or(Affine{}));
        effects.set("masked", state.mask ? 1.F : 0.F);
        effects.set("toMask", state.toMask);
        effects.set("maskToUv", Affine::scaling(1, rowScale(state.mask)) * state.maskToUv);
        const Color dyeGlRenderer = state.dye;
        glUniform4f(effects.uniform("dye"), dyeGlRenderer.r / 255.F, dyeGlRenderer.g / 255.F, dyeGlRenderer.b / 255.F,
                    dyeGlRenderer.a / 255.F);
        glUniform1i(effects.uniform("mask"), 1);
        return effects;
    }

    // How many times its rows are as many as the card holds.
    float rowScale(GpuTextureId texture) {
        const auto found = _textures.find(texture);
        if (found == _textures.end()) return 1;
        holdRows(found->second, 1);
        return static_cast<float>(found->second.size.height) / static_cast<float>(found->second.rows);
    }

    // Of what it holds.
    float bind(GLenum unit, GpuTextureId texture, bool sharp) {
        const float scale = rowScale(texture);
        const auto found = _textures.find(texture);
        glActiveTexture(unit);
        glBindTexture(GL_TEXTURE_2D, found == _textures.end() ? 0 : found->second.name);
        const GLint filter = sharp ? GL_NEAREST : GL_LINEAR;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        if (unit != GL_TEXTURE0) glActiveTexture(GL_TEXTURE0);
        return scale;
    }

    // Making a texture clears all of it, which costs a large page that the screen fills only in part as much as a
    // full one: the card holds the top rows of a texture, down past the lowest yet written, its height halved as often
    // as that leaves room, so that its coordinates are scaled exactly. What it holds is copied when it grows.
    void holdRows(Stored& stored, int rows) {
        if (rows <= stored.rows) return;
        int held = stored.size.height;
        while (held % 2 == 0 && held / 2 >= std::max(rows, kLeastRows)) held /= 2;
        const GLuint name = makeTexture(stored.size.width, held);
        if (stored.name) {
            GLint drawing = 0;
            glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawing);
            if (!_copyFramebuffer) glGenFramebuffers(1, &_copyFramebuffer);
            glBindFramebuffer(GL_FRAMEBUFFER, _copyFramebuffer);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, stored.name, 0);
            glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, stored.size.width, stored.rows);
            // A framebuffer that is not bound keeps a texture deleted under it, and all its memory with it.
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
            glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(drawing));
            glDeleteTextures(1, &stored.name);
        }
        stored.name = name;
        stored.rows = held;
    }

    std::unique_ptr<AppWindow> _ownWindow;
    std::unordered_map<GpuTextureId, Stored> _textures;
    GpuTextureId _lastId = 0;
    GLuint _copyFramebuffer = 0;
    LazyProgram _plain{""};
    LazyProgram _colour{"#define PLAIN_COLOUR\n"};
    LazyProgram _effects{"#define EFFECTS\n"};
    LazyProgram _copies{"#define COPIES\n"};
    Still _still;
    // Whether the frame begun has had a draw large enough to be the still one.
    bool _stillLooked = false;
    std::vector<Quad> _copyQuads;
    std::uint64_t _revisions = 0;
    Affine _toTarget;
    unsigned _frame = 0;
    GLuint _buffers[2] = {};
    // The one drawn into last first.
    Picture _pictures[2];
    bool _readsFromTop = false;
    FrameSetup _setup;
};

}  // namespace

std::unique_ptr<Renderer> makeGlRenderer() {
    return std::make_unique<GlRenderer>(nullptr);
}

std::unique_ptr<Renderer> makeOffscreenRenderer() {
    const AppWindowOptions hidden{.size = {16, 16}, .offscreen = true};
    return std::make_unique<GlRenderer>(std::make_unique<AppWindow>(hidden));
}

}  // namespace cloudstep
