#include "support/screen/mirrored_pictures.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/render/canvas.h"
#include "platform/services.h"
#include "ui/node_picture.h"

namespace cloudstep {

class MirroredPictures::Mirror : public Renderer {
public:
    explicit Mirror(std::unique_ptr<Renderer> inner) : _inner(std::move(inner)) {}

    GpuTextureId createTexture(PixelSize size) override {
        const GpuTextureId texture = _inner->createTexture(size);
        Copy& copy = _copies[texture] = {.size = size, .rows = Bitmap(size.width, 0)};
        // Room for every row at once, so that rows written later move none written before: the least memory of a
        // texture let go that holds them, as the atlas lets go every page at once as it starts over, or else fresh.
        const size_t pixels = static_cast<size_t>(size.width) * std::max(size.height, 0);
        auto spare = _spareRows.end();
        for (auto rows = _spareRows.begin(); rows != _spareRows.end(); ++rows) {
            const bool fits = rows->capacity() >= pixels;
            if (fits && (spare == _spareRows.end() || rows->capacity() < spare->capacity())) spare = rows;
        }
        if (spare != _spareRows.end()) {
            copy.rows.pixels = std::move(*spare);
            _spareRows.erase(spare);
        } else {
            copy.rows.pixels.reserve(pixels);
        }
        return texture;
    }

    void upload(GpuTextureId texture, int x, int y, const Bitmap& bitmap) override {
        _lastPicture.reset();
        _inner->upload(texture, x, y, bitmap);
        const auto copy = _copies.find(texture);
        if (copy == _copies.end()) return;
        Copy& into = copy->second;
        into.hold(y + bitmap.height);
        const int width = std::min(bitmap.width, into.rows.width - x);
        for (int row = 0; row < bitmap.height && y + row < into.rows.height; ++row) {
            if (width <= 0 || x < 0 || y + row < 0) continue;
            std::copy_n(bitmap.pixels.begin() + static_cast<std::ptrdiff_t>(row) * bitmap.width, width,
                        &into.rows.at(x, y + row));
        }
    }

    void destroyTexture(GpuTextureId texture) override {
        _lastPicture.reset();
        if (const auto copy = _copies.find(texture); copy != _copies.end()) {
            std::vector<Pixel>& rows = copy->second.rows.pixels;
            rows.clear();
            if (_spareRows.size() == kSpareRows) _spareRows.erase(_spareRows.begin());
            _spareRows.push_back(std::move(rows));
            _copies.erase(copy);
        }
        _inner->destroyTexture(texture);
    }

    void beginFrame(const FrameSetup& setup) override {
        // The screen keeps what its last frame showed while pictures are drawn. A frame for the screen replaces the
        // last one whole, which is then never read unless it was asked for before.
        if (setup.offscreen) keepScreen();
        _drawingScreen = !setup.offscreen;
        // What lies between two pictures is a moment, a frame for the screen or a texture changed, if anything.
        if (_drawingScreen) _lastPicture.reset();
        _picture = Drawn{.setup = setup};
        _frameSize = setup.pixels;
        FrameSetup target = setup;
        target.offscreen = true;
        _inner->beginFrame(target);
    }
    void draw(const DrawState& state, std::span<const Quad> quads) override {
        if (!_drawingScreen) _picture.draws.push_back({state, {quads.begin(), quads.end()}});
        _inner->draw(state, quads);
    }
    Bitmap readPixels() override {
        Bitmap picture = takeSpare();
        readPixelsInto(picture);
        return picture;
    }
    void readPixelsInto(Bitmap& picture) override {
        if (!_drawingScreen) {
            if (_lastPicture && *_lastPicture == _picture) ++_picturesDrawnAgain;
            _lastPicture = std::move(_picture);
        }
        _picture = {};
        _inner->readPixelsInto(picture);
    }

    // Its memory serves a picture of the same size.
    void recycle(Bitmap picture) {
        if (picture.pixels.capacity() == 0) return;
        if (_spares.size() == kSpares) _spares.erase(_spares.begin());
        _spares.push_back(std::move(picture));
    }

    int takePicturesDrawnAgain() { return std::exchange(_picturesDrawnAgain, 0); }
    void passMoment() { _lastPicture.reset(); }

    int alphaAt(GpuTextureId texture, Vec2 uv) const {
        const auto copy = _copies.find(texture);
        if (copy == _copies.end()) return 255;
        const auto [size, rows] = std::tie(copy->second.size, copy->second.rows);
        if (size.width <= 0 || size.height <= 0) return 255;
        const int x = std::clamp(static_cast<int>(std::floor(uv.x * size.width)), 0, size.width - 1);
        const int y = std::clamp(static_cast<int>(std::floor(uv.y * size.height)), 0, size.height - 1);
        return y < rows.height ? rows.at(x, y).a : 0;
    }

    const Bitmap& screen() {
        keepScreen();
        return _screen;
    }

private:
    void keepScreen() {
        if (std::exchange(_drawingScreen, false)) _inner->readPixelsInto(_screen);
    }

    // One of the size of the frame begun, if there is one.
    Bitmap takeSpare() {
        const auto spare = std::ranges::find_if(_spares, [this](const Bitmap& picture) {
            return PixelSize{picture.width, picture.height} == _frameSize;
        });
        if (spare == _spares.end()) return {};
        Bitmap picture = std::move(*spare);
        _spares.erase(spare);
        return picture;
    }

    // Of a texture, the rows down to the lowest written: those below are clear, as a texture is when made. A large
    // page that a walk fills in part is not filled whole.
    struct Copy {
        PixelSize size;
        Bitmap rows;

        void hold(int count) {
            count = std::min(count, size.height);
            if (count <= rows.height) return;
            rows.height = std::max(count, std::min(2 * rows.height, size.height));
            rows.pixels.resize(static_cast<size_t>(rows.width) * rows.height);
        }
    };

    // A frame as it was drawn.
    struct Drawn {
        struct Draw {
            DrawState state;
            std::vector<Quad> quads;

            bool operator==(const Draw& other) const {
                return state == other.state && quads.size() == other.quads.size() &&
                       std::memcmp(quads.data(), other.quads.data(), quads.size() * sizeof(Quad)) == 0;
            }
        };

        FrameSetup setup;
        std::vector<Draw> draws;

        bool operator==(const Drawn&) const = default;
    };

    std::unique_ptr<Renderer> _inner;
    std::unordered_map<GpuTextureId, Copy> _copies;
    // The memory of copies whose textures were let go, the latest last.
    static constexpr size_t kSpareRows = 4;
    std::vector<std::vector<Pixel>> _spareRows;
    // The frame being drawn, and the last picture read if nothing has changed since.
    Drawn _picture;
    std::optional<Drawn> _lastPicture;
    int _picturesDrawnAgain = 0;
    bool _drawingScreen = false;
    Bitmap _screen;
    // Pictures given back, the latest last: those of a stop at most.
    static constexpr size_t kSpares = 4;
    std::vector<Bitmap> _spares;
    PixelSize _frameSize;
};

// The mirror, for a second canvas: the textures of both lie on one card, and so does what each draws.
class MirroredPictures::Sharing : public Renderer {
public:
    explicit Sharing(Mirror& mirror) : _mirror(mirror) {}

    GpuTextureId createTexture(PixelSize size) override { return _mirror.createTexture(size); }
    void upload(GpuTextureId texture, int x, int y, const Bitmap& bitmap) override {
        _mirror.upload(texture, x, y, bitmap);
    }
    void destroyTexture(GpuTextureId texture) override { _mirror.destroyTexture(texture); }
    void beginFrame(const FrameSetup& setup) override { _mirror.beginFrame(setup); }
    void draw(const DrawState& state, std::span<const Quad> quads) override { _mirror.draw(state, quads); }
    Bitmap readPixels() override { return _mirror.readPixels(); }
    void readPixelsInto(Bitmap& picture) override { _mirror.readPixelsInto(picture); }

private:
    Mirror& _mirror;
};

MirroredPictures::MirroredPictures() {
    auto mirror = std::make_unique<Mirror>(makeOffscreenRenderer());
    _mirror = mirror.get();
    _canvas = std::make_unique<Canvas>(std::move(mirror));
    _otherSizes = std::make_unique<Canvas>(std::make_unique<Sharing>(*_mirror));
    service<PictureCanvas>().lend(_canvas.get());
}

MirroredPictures::~MirroredPictures() {
    service<PictureCanvas>().lend(nullptr);
}

int MirroredPictures::alphaAt(GpuTextureId texture, Vec2 uv) const {
    return _mirror->alphaAt(texture, uv);
}

const Bitmap& MirroredPictures::screen() {
    return _mirror->screen();
}

int MirroredPictures::takePicturesDrawnAgain() {
    return _mirror->takePicturesDrawnAgain();
}

void MirroredPictures::recycle(Bitmap picture) {
    _mirror->recycle(std::move(picture));
}

void MirroredPictures::passMoment() {
    _mirror->passMoment();
}

}  // namespace cloudstep
