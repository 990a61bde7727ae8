// What the client holds at its most while the tour visits every window, measured in a process of its own so that no
// other benchmark's heap is in it. The client's own memory is its heap, on every thread, and the textures that it
// keeps on the graphics card; what the stand-in does on the game thread and what the graphics driver takes are counted
// apart. The whole process, which also holds the driver's code, is given beside it. With BENCH_DETAIL set, the figures
// are also given by route, and one session then opens again every window that the routes opened.
//
// The tour's own looks at a picture are not the client's: its routes draw every picture, those that the client makes
// of its nodes included, on the one canvas measured here, as the shell lends its own, and keep no copy of a texture and
// no graphics context of their own. A second context would be current under this canvas, so that its textures were
// made and deleted in the other one, and the bytes of each texture whose number the other context handed out again
// stayed in the count.
//
// Once a route's game has gone, its windows with it, and a frame has been drawn, the textures on the card must be the
// atlas's shared pages alone, whose pictures the atlas forgets as it starts over: textures_outliving_windows is the
// most that any route left beside them.
#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <set>

#include "budget.h"
#include "engine/render/atlas.h"
#include "engine/render/canvas.h"
#include "platform/fault.h"
#include "tour/tour.h"
#include "ui/frame.h"

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void* __libc_realloc(void* pointer, size_t size);
void __libc_free(void* pointer);
}

namespace cloudstep {
namespace {

constexpr PixelSize kScreen{720, 1280};
constexpr double kMegabyte = 1e6;
// Of textures left when nothing that drew them is there any more: a small margin, less than the smallest texture of
// its own that a usual image makes (400 by 400 pixels, 0.64 MB).
constexpr double kOutlivingMargin = 0.5;

// Whose work an allocation was made for.
enum Holder : uint32_t { kClient, kServer, kDriver, kOwners };

std::atomic<int64_t> gInUse[kOwners];
std::atomic<int64_t> gTextureBytes{0};
// Of the client's heap and textures together, and of each owner's heap alone.
std::atomic<int64_t> gClientPeak{0};
std::atomic<int64_t> gPeak[kOwners];
std::atomic<int64_t> gTexturePeak{0};
thread_local int tInDriver = 0;

Holder currentOwner() {
    if (tInDriver > 0) return kDriver;
    return Game::isServing() ? kServer : kClient;
}

void raise(std::atomic<int64_t>& peak, int64_t value) {
    int64_t seen = peak.load(std::memory_order_relaxed);
    while (value > seen && !peak.compare_exchange_weak(seen, value, std::memory_order_relaxed)) {
    }
}

void count(Holder owner, int64_t bytes) {
    const int64_t now = gInUse[owner].fetch_add(bytes, std::memory_order_relaxed) + bytes;
    if (bytes <= 0) return;
    raise(gPeak[owner], now);
    if (owner == kClient) raise(gClientPeak, now + gTextureBytes.load(std::memory_order_relaxed));
}

void countTexture(int64_t bytes) {
    const int64_t now = gTextureBytes.fetch_add(bytes, std::memory_order_relaxed) + bytes;
    if (bytes <= 0) return;
    raise(gTexturePeak, now);
    raise(gClientPeak, now + gInUse[kClient].load(std::memory_order_relaxed));
}

// Each block starts with a header that says whose it is, how large, and where the block that the C library gave
// begins.
struct Header {
    uint64_t size;
    uint32_t owner;
    uint32_t offset;
};
static_assert(sizeof(Header) == 16);

Header& headerOf(void* pointer) {
    return *(static_cast<Header*>(pointer) - 1);
}

void* own(void* block, size_t offset, size_t size) {
    if (block == nullptr) return nullptr;
    void* pointer = static_cast<char*>(block) + offset;
    const Holder owner = currentOwner();
    headerOf(pointer) = {size, owner, static_cast<uint32_t>(offset)};
    count(owner, static_cast<int64_t>(size));
    return pointer;
}

void* allocate(size_t size) {
    return own(__libc_malloc(size + sizeof(Header)), sizeof(Header), size);
}

void* allocateAligned(size_t alignment, size_t size) {
    if (alignment <= sizeof(Header)) return allocate(size);
    return own(__libc_memalign(alignment, size + alignment), alignment, size);
}

void release(void* pointer) {
    if (pointer == nullptr) return;
    const Header header = headerOf(pointer);
    count(static_cast<Holder>(header.owner), -static_cast<int64_t>(header.size));
    __libc_free(static_cast<char*>(pointer) - header.offset);
}

}  // namespace
}  // namespace cloudstep

using namespace cloudstep;

// Every allocation of the process passes through these, the C library's own and C++'s included.
extern "C" {

void* malloc(size_t size) {
    return allocate(size);
}

void free(void* pointer) {
    release(pointer);
}

void* calloc(size_t count, size_t size) {
    if (size != 0 && count > SIZE_MAX / size) return nullptr;
    void* pointer = allocate(count * size);
    if (pointer != nullptr) std::memset(pointer, 0, count * size);
    return pointer;
}

void* realloc(void* pointer, size_t size) {
    if (pointer == nullptr) return allocate(size);
    if (size == 0) {
        release(pointer);
        return nullptr;
    }
    const Header header = headerOf(pointer);
    if (header.offset != sizeof(Header)) {
        void* moved = allocate(size);
        if (moved == nullptr) return nullptr;
        std::memcpy(moved, pointer, std::min<size_t>(size, header.size));
        release(pointer);
        return moved;
    }
    void* block = __libc_realloc(static_cast<char*>(pointer) - sizeof(Header), size + sizeof(Header));
    if (block == nullptr) return nullptr;
    count(static_cast<Holder>(header.owner), -static_cast<int64_t>(header.size));
    void* moved = static_cast<char*>(block) + sizeof(Header);
    headerOf(moved).size = size;
    count(static_cast<Holder>(header.owner), static_cast<int64_t>(size));
    return moved;
}

void* memalign(size_t alignment, size_t size) {
    return allocateAligned(alignment, size);
}

void* aligned_alloc(size_t alignment, size_t size) {
    return allocateAligned(alignment, size);
}

int posix_memalign(void** result, size_t alignment, size_t size) {
    void* pointer = allocateAligned(alignment, size);
    if (pointer == nullptr) return ENOMEM;
    *result = pointer;
    return 0;
}

void* valloc(size_t size) {
    return allocateAligned(4096, size);
}

void* pvalloc(size_t size) {
    return allocateAligned(4096, (size + 4095) & ~size_t{4095});
}

size_t malloc_usable_size(void* pointer) {
    return pointer == nullptr ? 0 : headerOf(pointer).size;
}

}  // extern "C"

namespace cloudstep {
namespace {

// The graphics driver's work, whose heap is the driver's; the textures that it keeps for the client are the client's.
class OwnedRenderer : public Renderer {
public:
    OwnedRenderer() {
        const Driving driving;
        _renderer = makeOffscreenRenderer();
    }
    ~OwnedRenderer() override {
        const Driving driving;
        _renderer.reset();
    }

    GpuTextureId createTexture(PixelSize size) override {
        const Driving driving;
        const GpuTextureId texture = _renderer->createTexture(size);
        const int64_t bytes = int64_t{4} * size.width * size.height;
        if (!_textureBytes.emplace(texture, bytes).second) {
            // The count could no longer be trusted.
            fmt::print(stderr, "texture {} was handed out twice: another graphics context is current\n", texture);
            std::abort();
        }
        countTexture(bytes);
        if (gTextureBytes.load() >= gTexturePeak.load()) {
            _atPeak.clear();
            for (const auto& [id, held] : _textureBytes) ++_atPeak[held];
        }
        return texture;
    }
    // How many textures of each size in bytes there were when they took the most.
    const std::map<int64_t, int>& texturesAtPeak() const { return _atPeak; }
    void upload(GpuTextureId texture, int x, int y, const Bitmap& bitmap) override {
        const Driving driving;
        _renderer->upload(texture, x, y, bitmap);
    }
    void destroyTexture(GpuTextureId texture) override {
        const Driving driving;
        _renderer->destroyTexture(texture);
        if (const auto bytes = _textureBytes.find(texture); bytes != _textureBytes.end()) {
            countTexture(-bytes->second);
            _textureBytes.erase(bytes);
        }
    }
    void beginFrame(const FrameSetup& setup) override {
        const Driving driving;
        _renderer->beginFrame(setup);
    }
    void draw(const DrawState& state, std::span<const Quad> quads) override {
        const Driving driving;
        _renderer->draw(state, quads);
    }
    Bitmap readPixels() override {
        const Driving driving;
        return _renderer->readPixels();
    }

private:
    struct Driving {
        Driving() { ++tInDriver; }
        ~Driving() { --tInDriver; }
        Driving(const Driving&) = delete;
        Driving& operator=(const Driving&) = delete;
    };

    std::unique_ptr<Renderer> _renderer;
    std::map<GpuTextureId, int64_t> _textureBytes;
    std::map<int64_t, int> _atPeak;
};

// Draws each stop on a canvas that lasts from route to route, as one long session would.
class RasterisedTour : public Tour {
public:
    explicit RasterisedTour(Canvas& canvas)
        : Tour({.frameWidth = kScreen.width, .frameHeight = kScreen.height}, "", 1, {}, &canvas), _canvas(canvas) {}

    // Gives what the client's heap holds at the end, when it has seen every stop of the route.
    double walk(const Route& route) {
        contain(route.name, [&] { route.walk(*this); });
        return static_cast<double>(gInUse[kClient].load()) / kMegabyte;
    }
    int stops = 0;
    // The full screens that take no arguments, as a stop shows them, which `openers` lacks.
    std::vector<std::pair<std::string, std::function<void()>>> screens;

private:
    void inspect(const ViewBase& view, const std::string&) override {
        captureFrame(_canvas, kScreen);
        ++stops;
        const WindowRow& row = *view.row();
        if (row.wtype == VC::SYSTEM && *row.argsType == typeid(NoArgs)) {
            screens.emplace_back(row.name, [name = row.name] { viewMgr().showUI(name); });
        }
    }

    Canvas& _canvas;
};

double megabytes(const std::atomic<int64_t>& bytes) {
    return static_cast<double>(bytes.load()) / kMegabyte;
}

// What is on the card beside the atlas's shared pages once what drew has gone and a frame has let go of the rest. The
// frame is a picture, as the others that the bench draws are.
double texturesOutliving(Canvas& canvas) {
    canvas.begin({.view = {0, 0, kScreen.width, kScreen.height}, .pixels = kScreen, .offscreen = true});
    canvas.end();
    const auto shared = static_cast<int64_t>(canvas.atlas().sharedPixels()) * 4;
    return static_cast<double>(gTextureBytes.load() - shared) / kMegabyte;
}

double processPeak() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) * 1024 / kMegabyte;
}

using Openers = std::vector<std::pair<std::string, std::function<void()>>>;

// What one session keeps as it opens, one after the other, every window that the routes opened with their arguments:
// of what grows with the number of windows, the part that a long session holds.
void longSession(Canvas& canvas, const Openers& openers) {
    RasterisedTour session(canvas);
    session.enter("veteran");
    session.wait(30);
    const double start = megabytes(gInUse[kClient]);
    for (const auto& [name, open] : openers) {
        contain(name, open);
        session.wait(0.3);
        // Some windows bring a popup with them.
        viewMgr().closePopView();
        session.leave(name);
    }
    session.wait(5);
    const double held = megabytes(gInUse[kClient]) - start;
    fmt::print(stderr,
               "one session that opened {} windows: heap {:.1f} MB at the start, {:.1f} MB more at the end, "
               "{:.0f} kB a window\n",
               openers.size(), start, held, held * 1000 / static_cast<double>(openers.size()));
}

void peakMemory(benchmark::State& state) {
    const bool detail = std::getenv("BENCH_DETAIL") != nullptr;
    Openers openers;
    std::set<std::string> opened;
    double outliving = 0;
    for (auto _ : state) {
        auto owned = std::make_unique<OwnedRenderer>();
        OwnedRenderer& renderer = *owned;
        Canvas canvas(std::move(owned));
        for (const Route* route : Route::all()) {
            if (!route->settings.empty()) continue;  // A desktop tool's, not the game's.
            double held = 0;
            int stops = 0;
            {
                RasterisedTour tour(canvas);
                held = tour.walk(*route);
                stops = tour.stops;
                for (const Openers* found : {&tour.openers, &tour.screens}) {
                    for (const auto& opener : *found) {
                        if (opened.insert(opener.first).second) openers.push_back(opener);
                    }
                }
            }
            const double left = texturesOutliving(canvas);
            outliving = std::max(outliving, left);
            if (left > kOutlivingMargin) {
                fmt::print(stderr, "{}: {:.1f} MB of textures outlived the route's windows\n", route->name, left);
            }
            if (!detail) continue;
            fmt::print(
                stderr,
                "{:>18}: {:2} stops, heap {:5.1f} MB at the end, {:5.1f} MB once its game has gone; peaks so far: "
                "client {:5.1f} MB (heap {:5.1f}, textures {:5.1f}), process {:5.1f} MB, driver {:5.1f} now {:5.1f}\n",
                route->name, stops, held, megabytes(gInUse[kClient]), megabytes(gClientPeak), megabytes(gPeak[kClient]),
                megabytes(gTexturePeak), processPeak(), megabytes(gPeak[kDriver]), megabytes(gInUse[kDriver]));
        }
        if (!detail) continue;
        fmt::print(stderr, "textures at their peak:");
        for (const auto& [bytes, count] : renderer.texturesAtPeak()) {
            fmt::print(stderr, " {} of {:.2f} MB", count, static_cast<double>(bytes) / kMegabyte);
        }
        fmt::print(stderr, "\n");
    }
    if (detail) {
        fmt::print(stderr, "peaks of the heap: client {:.1f} MB, stand-in {:.1f} MB, graphics driver {:.1f} MB\n",
                   megabytes(gPeak[kClient]), megabytes(gPeak[kServer]), megabytes(gPeak[kDriver]));
    }
    const double clientPeak = megabytes(gClientPeak);
    const double wholePeak = processPeak();
    if (detail) {
        Canvas canvas(std::make_unique<OwnedRenderer>());
        longSession(canvas, openers);
    }
    reportFigure(state, "peak_memory", clientPeak, "MB", 250);
    reportFigure(state, "peak_memory_process", wholePeak, "MB", 250);
    reportFigure(state, "textures_outliving_windows", outliving, "MB", kOutlivingMargin);
}

BENCHMARK(peakMemory)->Iterations(1);

}  // namespace
}  // namespace cloudstep
