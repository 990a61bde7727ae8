#include "engine/render/atlas.h"

#include <algorithm>
#include <ranges>

#include "engine/render/bitmap_ops.h"
#include "engine/render/paint_workers.h"
#include "platform/fault.h"
#include "platform/heap.h"

namespace cloudstep {
namespace {

constexpr int kPageSide = 2048;
// A page opened past the budget lasts one frame, as the next starts over: it need not be as large.
constexpr int kOverflowSide = 1024;
constexpr int kLargestShared = 400;
constexpr size_t kSharedPageBudget = 1;
constexpr size_t kSinglePixelBudget = 2 << 20;
// A texture of its own at least this large, and the picture painted for it, leave a hole in the heap when they go
// that other allocations seldom fill, and that holds its pages until the heap gives them back.
constexpr size_t kGiveBackPixels = 1 << 19;
// In one frame. Each costs a draw call.
constexpr int kMostPageChanges = 12;
constexpr int kPainterThreads = 2;
// The least opaque block of a shared picture worth noting: only large ones hide enough to be worth the looking up.
constexpr float kLeastOpaquePart = 32 * 32;
// The least picture whose cells that show are noted: a smaller one covers too few pixels to be worth drawing on fewer.
constexpr int kLeastShownPart = 64 * 64;

ShownCells noteShown(const Bitmap& bitmap) {
    return bitmap.width * bitmap.height >= kLeastShownPart ? shownCells(bitmap) : ShownCells{};
}
// A painting that no frame has asked for in so many is given up, and its pixels with it, once it is done: what is
// still shown asks for it each frame.
constexpr int kForgottenFrames = 2;
// The longest that a frame waits, once, for the painting of a picture without which it cannot draw what it shows.
constexpr std::chrono::milliseconds kLongestWaitForWhatAFrameNeeds{500};

// Repeats the edge pixels once all round, so that filtering never reaches a neighbour.
Bitmap extruded(const Bitmap& source) {
    Bitmap padded(source.width + 2, source.height + 2);
    for (int y = 0; y < padded.height; ++y) {
        const Pixel* row = &source.pixels[static_cast<size_t>(std::clamp(y - 1, 0, source.height - 1)) * source.width];
        padded.at(0, y) = row[0];
        std::copy_n(row, source.width, &padded.at(1, y));
        padded.at(padded.width - 1, y) = row[source.width - 1];
    }
    return padded;
}

bool fitsShared(const Bitmap& bitmap) {
    return bitmap.width * bitmap.height <= kLargestShared * kLargestShared && bitmap.height <= kLargestShared &&
           bitmap.width <= kPageSide - 2;
}

// Done on a painter thread, and so ready to upload.
Painted readied(Bitmap pixels) {
    if (pixels.empty() || !fitsShared(pixels)) return {std::move(pixels)};
    const Rect core = opaqueCore(pixels);
    Bitmap padded = extruded(pixels);
    const ShownCells shown = noteShown(padded);
    return {std::move(padded), true, core, shown};
}

// Few steps, so that an image that grows and shrinks is not painted again and again.
float densityStep(const Texture& texture, float wanted) {
    if (!texture.scalable()) return 1;
    const float longestSide = std::max(texture.size().width, texture.size().height);
    float chosen = 0.5F;
    for (const float step : {1.F, 1.5F, 2.F, 3.F}) {
        if (chosen * 1.1F >= wanted || (step > 1 && step * longestSide > kPageSide)) break;
        chosen = step;
    }
    return chosen;
}

}  // namespace

Atlas::Atlas(Renderer* renderer) : _renderer(renderer) {}

Atlas::~Atlas() {
    for (const auto& page : _shared) release(*page);
    for (const auto& page : _single) release(*page);
}

void Atlas::beginFrame(bool patient, bool awaited) {
    _patient = patient;
    _awaited = awaited;
    _stoodIn = false;
    _tilesLeftOut = false;
    _leftOut.clear();
    // What one frame needs by itself is never held against the budget, or a heavy screen would start over each frame.
    if (_pagesAtLastStart == 0) _pagesAtLastStart = _shared.size();
    // Starting over also gathers on one page what is shown now, when that has come to lie on several.
    const bool scattered = std::exchange(_pageChanges, 0) > kMostPageChanges;
    if (_shared.size() > _pagesAtLastStart + (scattered ? 0 : kSharedPageBudget)) startOver();

    std::stable_sort(_single.begin(), _single.end(), [](auto& a, auto& b) { return a->lastFrame > b->lastFrame; });
    size_t kept = 0;
    for (const auto& page : _single) {
        const bool overBudget = kept > kSinglePixelBudget && page->lastFrame != _frame;
        if (page.use_count() == 1 || overBudget) {
            if (page->pixelCount >= kGiveBackPixels) _heapToGiveBack = true;
            release(*page);
        } else {
            kept += page->pixelCount;
        }
    }
    std::erase_if(_single, [](const auto& page) { return !page->owner; });
    if (std::exchange(_heapToGiveBack, false)) giveBackHeap();
    isPainting();
    ++_frame;
}

AtlasSlot Atlas::add(const Bitmap& bitmap) {
    if (bitmap.empty()) return add(Bitmap(1, 1));
    if (fitsShared(bitmap)) {
        const Bitmap padded = extruded(bitmap);
        return addExtruded(padded, opaqueCore(bitmap), noteShown(padded));
    }
    _single.push_back(newPage({bitmap.width, bitmap.height}));
    _renderer->upload(_single.back()->texture, 0, 0, bitmap);
    _single.back()->opaque =
        std::all_of(bitmap.pixels.begin(), bitmap.pixels.end(), [](Pixel pixel) { return pixel.a == 255; });
    if (!_single.back()->opaque) _single.back()->shown = noteShown(bitmap);
    ++_revision;
    // The picture goes once it is on the card.
    if (_single.back()->pixelCount >= kGiveBackPixels) _heapToGiveBack = true;
    return {_single.back(), {0, 0, 1, 1}};
}

bool Atlas::isOpaque(GpuTextureId texture) const {
    return std::any_of(_single.begin(), _single.end(),
                       [texture](const auto& page) { return page->texture == texture && page->opaque; });
}

bool Atlas::isOpaque(GpuTextureId texture, const Rect& uv) const {
    if (isOpaque(texture)) return true;
    // Slack far below a texel, for the rounding of the quad's coordinates.
    constexpr float slack = 1e-5F;
    const auto holds = [&uv](const Rect& part) {
        return uv.x >= part.x - slack && uv.y >= part.y - slack && uv.maxX() <= part.maxX() + slack &&
               uv.maxY() <= part.maxY() + slack;
    };
    const auto page =
        std::find_if(_shared.begin(), _shared.end(), [texture](const auto& page) { return page->texture == texture; });
    return page != _shared.end() && std::any_of((*page)->opaqueParts.begin(), (*page)->opaqueParts.end(), holds);
}

std::optional<ShownPart> Atlas::shownPart(GpuTextureId texture, const Rect& uv) const {
    for (const auto& page : _single) {
        if (page->texture != texture) continue;
        if (page->shown.across == 0) return std::nullopt;
        return ShownPart{{0, 0, 1, 1}, page->side, static_cast<int>(page->pixelCount / page->side), page->shown};
    }
    const auto page =
        std::find_if(_shared.begin(), _shared.end(), [texture](const auto& page) { return page->texture == texture; });
    if (page == _shared.end()) return std::nullopt;
    // Slack far below a texel, for the rounding of the quad's coordinates.
    constexpr float slack = 1e-5F;
    for (const ShownPart& part : (*page)->shownParts) {
        const Rect& slot = part.uv;
        if (uv.x >= slot.x - slack && uv.y >= slot.y - slack && uv.maxX() <= slot.maxX() + slack &&
            uv.maxY() <= slot.maxY() + slack) {
            return part;
        }
    }
    return std::nullopt;
}

PixelSize Atlas::pageSize(GpuTextureId texture) const {
    for (const auto* pages : {&_shared, &_single}) {
        for (const auto& page : *pages) {
            if (page->texture == texture) return {page->side, static_cast<int>(page->pixelCount / page->side)};
        }
    }
    return {};
}

AtlasSlot Atlas::addExtruded(const Bitmap& padded, const Rect& core, const ShownCells& shown) {
    Shelf& shelf = shelfFor({padded.width, padded.height});
    _renderer->upload(shelf.page->texture, shelf.x, shelf.y, padded);
    ++_revision;
    const float texel = 1.F / static_cast<float>(shelf.page->side);
    const auto onPage = [&](const Rect& box) {
        return Rect((shelf.x + 1 + box.x) * texel, (shelf.y + 1 + box.y) * texel, box.width * texel,
                    box.height * texel);
    };
    if (core.width * core.height >= kLeastOpaquePart) shelf.page->opaqueParts.push_back(onPage(core));
    // Those too small to be worth cutting to what shows are not noted.
    if (shown.across > 0) {
        const Rect slot(shelf.x * texel, shelf.y * texel, padded.width * texel, padded.height * texel);
        shelf.page->shownParts.push_back({slot, padded.width, padded.height, shown});
    }
    const Rect uv = onPage({0, 0, padded.width - 2, padded.height - 2});
    shelf.x += padded.width;
    return {shelf.page, uv};
}

const AtlasSlot* Atlas::slotOf(const Texture& texture, float density, bool waits) {
    const float step = densityStep(texture, density);
    for (const AtlasSlot& slot : texture._slots) {
        if (slot.density != step || !holds(slot)) continue;
        slot.page->lastFrame = _frame;
        return &slot;
    }
    // One that was shown before and has lost its pixels is painted at once, not to vanish, unless the frame waits for
    // what it leaves out. The slots that another atlas holds are its own: a picture drawn on another canvas at another
    // size takes none of this one's away.
    const auto elsewhere = [this](const AtlasSlot& slot) { return slot.page && slot.page->owner && !holds(slot); };
    const bool lost = !std::ranges::all_of(texture._slots, elsewhere);
    std::erase_if(texture._slots, [](const AtlasSlot& slot) { return !slot.page || !slot.page->owner; });
    const bool noneHeld = std::ranges::all_of(texture._slots, elsewhere);
    auto& pending = texture._pending;
    std::erase_if(pending,
                  [](const auto& painting) { return painting->painters.expired() || !painting->pixels.valid(); });
    auto painting = std::find_if(pending.begin(), pending.end(),
                                 [step](const auto& painting) { return painting->density == step; });
    const bool hurried = _renderer && (_patient || waits || (lost && noneHeld && !_awaited));
    // What a frame that is not patient waits for, such as a mask, is painted on another thread all the same and waited
    // for a while once: past that it is left out as any other picture, so that no painting holds the frames for long.
    const bool waitsAWhile = hurried && waits && !_patient;
    if (painting == pending.end()) {
        // Without a renderer, what only this thread may paint waits for one.
        if (!_renderer && !texture.paintsOnAnyThread()) return nullptr;
        if ((hurried && !waitsAWhile) || !texture.paintsOnAnyThread()) {
            return &addSlot(texture, step, {texture.paint(step)});
        }
        if (!_painters) _painters = std::make_shared<PaintWorkers>(kPainterThreads);
        const auto handed = std::make_shared<PendingPaint>(PendingPaint{step, {}, _painters, _frame});
        handed->pixels =
            _painters->submit([painter = texture._painter, step] { return readied((*painter)(step)); }, handed);
        pending.push_back(handed);
        if (!waitsAWhile) return slotWhilePainting(texture, handed);
        painting = std::prev(pending.end());
    }
    (*painting)->frame = _frame;
    std::future<Painted>& pixels = (*painting)->pixels;
    bool ready = pixels.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    if (!_renderer) return anySlot(texture);
    if (!ready && waitsAWhile && !std::exchange((*painting)->waitedFor, true)) {
        ready = pixels.wait_for(kLongestWaitForWhatAFrameNeeds) == std::future_status::ready;
    }
    if (!ready && (!hurried || waitsAWhile)) return slotWhilePainting(texture, *painting);
    Painted painted;
    if (!contain("image", [&] { painted = pixels.get(); })) painted = {plainTile(pixelSize(texture.size(), step))};
    pending.erase(painting);
    return &addSlot(texture, step, painted);
}

const AtlasSlot& Atlas::addSlot(const Texture& texture, float density, const Painted& painted) {
    texture._slots.push_back(painted.extruded ? addExtruded(painted.pixels, painted.core, painted.shown)
                                              : add(painted.pixels));
    texture._slots.back().density = density;
    return texture._slots.back();
}

// The latest of those it holds.
const AtlasSlot* Atlas::anySlot(const Texture& texture) {
    const auto latest = std::ranges::find_if(texture._slots | std::views::reverse,
                                             [this](const AtlasSlot& slot) { return holds(slot); });
    if (latest == texture._slots.rend()) return nullptr;
    latest->page->lastFrame = _frame;
    return &*latest;
}

const AtlasSlot* Atlas::slotWhilePainting(const Texture& texture, const std::shared_ptr<PendingPaint>& painting) {
    const AtlasSlot* slot = anySlot(texture);
    _stoodIn = _stoodIn || slot != nullptr;
    if (slot) return slot;
    _leftOut.push_back(painting);
    if (!_tilesLeftOut || !_renderer) return nullptr;
    painting->tiled = true;
    // The grey of a plain tile, which is all one colour however it is stretched.
    if (!holds(_plain)) _plain = add(Bitmap(4, 4, {96, 104, 112, 255}));
    _plain.page->lastFrame = _frame;
    return &_plain;
}

bool Atlas::leavesOutAnew() const {
    return std::ranges::any_of(_leftOut, [](const std::weak_ptr<PendingPaint>& each) {
        const std::shared_ptr<PendingPaint> painting = each.lock();
        return painting && !painting->tiled;
    });
}

bool Atlas::await(double milliseconds, bool tiledToo) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::duration<double, std::milli>(std::max(milliseconds, 0.0));
    for (const std::weak_ptr<PendingPaint>& each : _leftOut) {
        const std::shared_ptr<PendingPaint> painting = each.lock();
        if (!painting || !painting->pixels.valid() || (painting->tiled && !tiledToo)) continue;
        if (painting->pixels.wait_until(deadline) != std::future_status::ready) return false;
    }
    _leftOut.clear();
    return true;
}

void Atlas::loseCard() {
    for (const auto* pages : {&_shared, &_single}) {
        for (const auto& page : *pages) page->owner = nullptr;
    }
    _shared.clear();
    _single.clear();
    _shelves.clear();
    _pagesAtLastStart = 0;
    _nextShelfY = 0;
    // Glyphs on the shared pages are placed again as the atlas starting over would have them.
    ++_starts;
    ++_revision;
    _renderer = nullptr;
}

bool Atlas::isPainting() {
    if (!_painters) return false;
    // Only those done are looked at, as there may be hundreds under way.
    for (auto& painting : _painters->takeDone()) _done.push_back(std::move(painting));
    // Those that a frame took, and those that no frame has asked for lately, count no more.
    std::erase_if(_done, [this](const std::weak_ptr<PendingPaint>& done) {
        const auto painting = done.lock();
        if (!painting || !painting->pixels.valid()) return true;
        if (painting->pixels.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
        if (_frame - painting->frame > kForgottenFrames) painting->pixels = {};
        return !painting->pixels.valid();
    });
    // What the threads paint for a texture that has gone still takes memory while they do.
    return !_done.empty() || _painters->busy();
}

void Atlas::noteChange(GpuTextureId from, GpuTextureId to) {
    if (isShared(from) && isShared(to)) ++_pageChanges;
}

size_t Atlas::sharedPixels() const {
    size_t pixels = 0;
    for (const auto& page : _shared) pixels += page->pixelCount;
    return pixels;
}

bool Atlas::isShared(GpuTextureId texture) const {
    return std::any_of(_shared.begin(), _shared.end(),
                       [texture](const auto& page) { return page->texture == texture; });
}

GpuTextureId Atlas::whitePage(GpuTextureId preferred) {
    if (isShared(preferred) || !_renderer) return preferred;
    if (_shared.empty()) openSharedPage({});
    return _shared.back()->texture;
}

std::shared_ptr<AtlasPage> Atlas::newPage(PixelSize size) {
    const size_t pixelCount = static_cast<size_t>(size.width) * size.height;
    ++_revision;
    return std::make_shared<AtlasPage>(AtlasPage{this, _renderer->createTexture(size), pixelCount, _frame, size.width});
}

void Atlas::openSharedPage(PixelSize first) {
    constexpr int whiteSide = 4;
    const bool overBudget = _pagesAtLastStart > 0 && _shared.size() >= _pagesAtLastStart + kSharedPageBudget;
    const int side = overBudget && first.width <= kOverflowSide ? kOverflowSide : kPageSide;
    _shared.push_back(newPage({side, side}));
    _renderer->upload(_shared.back()->texture, 0, 0, Bitmap(whiteSide, whiteSide, {255, 255, 255, 255}));
    ++_revision;
    // The shelves of older pages are given up: what is shown together should lie together.
    _shelves.clear();
    _nextShelfY = whiteSide;
}

Atlas::Shelf& Atlas::shelfFor(PixelSize size) {
    const int height = (size.height + 7) / 8 * 8;
    for (Shelf& shelf : _shelves) {
        const bool snug = shelf.height >= height && shelf.height <= height * 3 / 2;
        if (snug && shelf.x + size.width <= shelf.page->side) return shelf;
    }
    if (_shared.empty() || _nextShelfY + height > _shared.back()->side || size.width > _shared.back()->side) {
        // A loose fit is better than another page, whose images would break the batches of this one's.
        if (Shelf* loose = lowestShelfWithRoom(size)) return *loose;
        openSharedPage(size);
    }
    _shelves.push_back({_shared.back(), 0, _nextShelfY, height});
    _nextShelfY += height;
    return _shelves.back();
}

Atlas::Shelf* Atlas::lowestShelfWithRoom(PixelSize size) {
    Shelf* best = nullptr;
    for (Shelf& shelf : _shelves) {
        const bool fits = shelf.height >= size.height && shelf.x + size.width <= shelf.page->side;
        if (fits && (!best || shelf.height < best->height)) best = &shelf;
    }
    return best;
}

void Atlas::startOver() {
    // Gathering what the screen shows on fresh pages in one go keeps it to few draw calls.
    for (const auto& page : _shared) release(*page);
    _shared.clear();
    _shelves.clear();
    _pagesAtLastStart = 0;
    ++_starts;
    // The screen that led here has gone, and its pictures with it.
    _heapToGiveBack = true;
}

void Atlas::release(AtlasPage& page) {
    _renderer->destroyTexture(page.texture);
    ++_revision;
    page.owner = nullptr;
}

void Atlas::giveBackHeap() {
    // It takes milliseconds, which a frame on the screen does not wait for.
    if (_patient) return releaseFreeHeap();
    if (!_painters) _painters = std::make_shared<PaintWorkers>(kPainterThreads);
    _painters->run(releaseFreeHeap);
}

}  // namespace cloudstep
