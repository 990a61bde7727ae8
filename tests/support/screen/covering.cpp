#include "support/screen/covering.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/render/atlas.h"
#include "engine/render/canvas.h"
#include "engine/widgets/button.h"
#include "engine/widgets/page_view.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "support/screen/mirrored_pictures.h"
#include "ui/components/spine.h"
#include "ui/display.h"
#include "ui/drive/screen_text.h"
#include "ui/node_picture.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// The picture is looked at in squares of this many points, each at its centre.
constexpr float kCell = 16;
constexpr double kMostOfTheWindow = 0.6;
constexpr double kMostOfTheTexts = 0.5;
// A picture fainter than this at a corner, or one that adds light, lets what is beneath show through; so does a flat
// colour that is not wholly opaque, as the dark masks behind popups and panels are.
constexpr int kOpaque = 200;

// The drawing that hides the most of the places looked at, unless it hides `whole` a share of them or more and lies
// over all of `box`: then the player reads that drawing, as a panel raised over another, not what lies beneath it.
const Node* mostHiding(const std::map<const Node*, int>& hiddenBy, int looked, const Rect& box, double whole) {
    const auto most = std::ranges::max_element(hiddenBy, {}, [](const auto& by) { return by.second; });
    if (most == hiddenBy.end()) return nullptr;
    const Rect over = most->first->getWorldBox();
    if (most->second >= whole * looked && over.united(box) == over) return nullptr;
    return most->first;
}

// The window cut into squares of one side, each holding a `Cell`, row by row.
template <class Cell>
struct CoveringGrid {
    CoveringGrid(const Rect& window, float side, Cell empty = {})
        : window(window),
          side(side),
          columns(static_cast<int>(std::ceil(window.width / side))),
          rows(static_cast<int>(std::ceil(window.height / side))),
          cells(static_cast<size_t>(columns * rows), empty) {}

    size_t indexOf(int column, int row) const { return static_cast<size_t>(row * columns + column); }
    Vec2 centreOf(int column, int row) const {
        return {window.x + (column + 0.5F) * side, window.y + (row + 0.5F) * side};
    }

    Rect window;
    float side;
    int columns;
    int rows;
    std::vector<Cell> cells;
};

bool hides(const Quad& quad) {
    const bool flat =
        std::ranges::all_of(quad.corners, [](const Vertex& corner) { return corner.uv == Atlas::kWhiteUv; });
    const int least = flat ? 255 : kOpaque;
    return std::ranges::all_of(quad.corners, [least](const Vertex& corner) { return corner.color.a >= least; });
}

bool contains(const Quad& quad, Vec2 point) {
    int sign = 0;
    for (int i = 0; i < 4; ++i) {
        const Vec2 from = quad.corners[i].position;
        const Vec2 to = quad.corners[(i + 1) % 4].position;
        const float cross = (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
        if (cross == 0) continue;
        const int side = cross > 0 ? 1 : -1;
        if (sign != 0 && side != sign) return false;
        sign = side;
    }
    return true;
}

Rect boundsOf(const Quad& quad) {
    float left = quad.corners[0].position.x, right = left;
    float bottom = quad.corners[0].position.y, top = bottom;
    for (const Vertex& corner : quad.corners) {
        left = std::min(left, corner.position.x);
        right = std::max(right, corner.position.x);
        bottom = std::min(bottom, corner.position.y);
        top = std::max(top, corner.position.y);
    }
    return {left, bottom, right - left, top - bottom};
}

void collectTexts(const Node& node, std::vector<const void*>& texts) {
    if (!node.isVisible() || node.getOpacity() == 0) return;
    if (dynamic_cast<const Text*>(&node)) texts.push_back(&node);
    for (const auto& child : node.ownedNodes()) collectTexts(*child, texts);
}

// Which drawing was the last to cover each square, and where each text showed when it was drawn.
class Coverage {
public:
    Coverage(const Rect& window, std::vector<const void*> texts)
        : _top(window, kCell, nullptr), _texts(std::move(texts)) {}

    void add(const void* source, std::span<const Quad> quads, const DrawState& state) {
        if (state.stencil != DrawState::Stencil::Test) return;
        const bool text = std::ranges::find(_texts, source) != _texts.end();
        for (const Quad& quad : quads) {
            if (!hides(quad)) continue;
            const Rect& window = _top.window;
            Rect bounds = boundsOf(quad).intersection(window);
            if (state.clip) bounds = bounds.intersection(*state.clip);
            if (bounds.empty()) continue;
            const int firstColumn = static_cast<int>((bounds.x - window.x) / kCell);
            const int lastColumn = std::min(_top.columns - 1, static_cast<int>((bounds.maxX() - window.x) / kCell));
            const int firstRow = static_cast<int>((bounds.y - window.y) / kCell);
            const int lastRow = std::min(_top.rows - 1, static_cast<int>((bounds.maxY() - window.y) / kCell));
            for (int row = firstRow; row <= lastRow; ++row) {
                for (int column = firstColumn; column <= lastColumn; ++column) {
                    const Vec2 centre = _top.centreOf(column, row);
                    if (!bounds.contains(centre) || !contains(quad, centre)) continue;
                    const size_t cell = _top.indexOf(column, row);
                    _top.cells[cell] = source;
                    if (text) _textCells[source].push_back(cell);
                }
            }
        }
    }

    // The drawing that lies over most of the window and of the texts, if one does.
    const void* coveringDrawing() const {
        std::map<const void*, int> shares;
        for (const void* source : _top.cells) {
            if (source) ++shares[source];
        }
        const auto most = std::ranges::max_element(shares, {}, [](const auto& share) { return share.second; });
        if (most == shares.end() || most->second < kMostOfTheWindow * std::ssize(_top.cells)) return nullptr;
        int hidden = 0;
        for (const auto& [text, cells] : _textCells) {
            const auto under =
                std::ranges::count_if(cells, [&](size_t cell) { return _top.cells[cell] == most->first; });
            hidden += under * 2 > std::ssize(cells);
        }
        if (_textCells.empty() || hidden < kMostOfTheTexts * std::ssize(_textCells)) return nullptr;
        return most->first;
    }

private:
    // Which drawing was the last to cover each square.
    CoveringGrid<const void*> _top;
    std::vector<const void*> _texts;
    std::map<const void*, std::vector<size_t>> _textCells;
};

// Where a point of the quad lies along its first and its last side, from 0 to 1 inside it; the quads that nodes draw
// are parallelograms.
std::optional<Vec2> placeIn(const Quad& quad, Vec2 point) {
    const Vec2 along = quad.corners[1].position - quad.corners[0].position;
    const Vec2 up = quad.corners[3].position - quad.corners[0].position;
    const Vec2 from = point - quad.corners[0].position;
    const float area = along.x * up.y - along.y * up.x;
    if (area == 0) return std::nullopt;
    const Vec2 place{(from.x * up.y - from.y * up.x) / area, (along.x * from.y - along.y * from.x) / area};
    if (place.x < 0 || place.x > 1 || place.y < 0 || place.y > 1) return std::nullopt;
    return place;
}

Vec2 pointAt(const Quad& quad, Vec2 place, bool uv) {
    const auto of = [uv](const Vertex& corner) { return uv ? corner.uv : corner.position; };
    return of(quad.corners[0]) + (of(quad.corners[1]) - of(quad.corners[0])) * place.x +
           (of(quad.corners[3]) - of(quad.corners[0])) * place.y;
}

// How much the quad shows at that place of it, from 0 to 255: its colour's alpha through its picture's.
int alphaAt(const Quad& quad, Vec2 place, const DrawState& state, const MirroredPictures& pixels) {
    const float colour =
        (quad.corners[0].color.a + quad.corners[1].color.a + quad.corners[2].color.a + quad.corners[3].color.a) / 4.F;
    return static_cast<int>(colour * pixels.alphaAt(state.texture, pointAt(quad, place, true)) / 255);
}

// The window on the stage that holds the node.
const Node* windowOf(const Node& node) {
    const Node* found = nullptr;
    for (const Node* at = &node; at; at = at->getParent()) {
        if (dynamic_cast<const ViewBase*>(at)) found = at;
    }
    return found;
}

// The node is on a card drawn smaller behind a copy of it that the drawing is on, as the cards of a carousel on
// either side of the one in front: what holds each of them below what holds both has one name.
bool behindItsTwin(const Node& far, const Node& drawing) {
    // A card this much smaller than another stands behind it.
    constexpr float kFarther = 0.95F;
    const Node* near = &drawing;
    const Node* behind = &far;
    const auto branchOf = [](const Node* node, const Node& common) {
        while (node->getParent() && node->getParent() != &common) node = node->getParent();
        return node;
    };
    for (const Node* common = drawing.getParent(); common; common = common->getParent()) {
        if (!far.isWithin(*common)) continue;
        near = branchOf(&drawing, *common);
        behind = branchOf(&far, *common);
        break;
    }
    const auto scaleOf = [](const Node& node) {
        const Affine world = node.toWorld();
        return std::hypot(world.a, world.b);
    };
    return near != behind && !near->getName().empty() && near->getName() == behind->getName() &&
           scaleOf(*behind) < kFarther * scaleOf(*near);
}

void collectReadings(const Node& node, std::map<const void*, std::string>& found) {
    if (!node.isVisible() || node.getOpacity() == 0) return;
    if (const auto* text = dynamic_cast<const Text*>(&node)) {
        found[&node] = text->getString();
    } else if (std::string caption = captionOf(node); !caption.empty()) {
        found[&node] = std::move(caption);
    }
    for (const auto& child : node.ownedNodes()) collectReadings(*child, found);
}

// The letters of each text of the windows, and of each picture with words on it, looked at in a few places of each
// glyph where it has ink, and what of their own window is drawn over them later: a picture or a widget that hides most
// of what is beneath it there. The panel that a text sits on is drawn before it, and its own button's picture is no
// cover of its title. A line drawn through a text, as a price struck out, is meant; so is what lies behind a panel
// that the window raises over most of itself with a mask, which the player does not read while it is up, a card
// drawn smaller behind its twin, and a text that one drawing hides whole.
class HiddenLetters {
public:
    struct Letters {
        const Node* node = nullptr;
        const Node* window = nullptr;
        std::string words;
        int inked = 0;
        Rect ink;
        // Where the hidden ink lies.
        Rect hiddenInk;
        std::map<const Node*, int> hiddenBy;
        bool behind = false;
    };

    HiddenLetters(const Rect& window, const std::vector<const Node*>& windows, const MirroredPictures& pixels)
        : _window(window), _cells(window, kCell), _pixels(pixels) {
        std::map<const void*, std::string> readings;
        for (const Node* each : windows) collectReadings(*each, readings);
        for (auto& [source, words] : readings) {
            const auto& node = *static_cast<const Node*>(source);
            _texts[source] = {.node = &node, .window = windowOf(node), .words = std::move(words)};
        }
    }

    void add(const void* source, std::span<const Quad> quads, const DrawState& state) {
        if (state.stencil != DrawState::Stencil::Test || !source) return;
        if (const auto text = _texts.find(source); text != _texts.end()) addInk(text->second, quads, state);
        const auto& drawing = *static_cast<const Node*>(source);
        if (dynamic_cast<const Text*>(&drawing)) return;
        const Node* window = windowOf(drawing);
        const Rect box = drawing.getWorldBox();
        for (const Quad& quad : quads) {
            Rect bounds = boundsOf(quad).intersection(_window);
            if (state.clip) bounds = bounds.intersection(*state.clip);
            if (bounds.empty()) continue;
            const bool flat =
                std::ranges::all_of(quad.corners, [](const Vertex& corner) { return corner.uv == Atlas::kWhiteUv; });
            const bool raised = bounds.width * bounds.height >= kMostOfTheWindow * _window.width * _window.height;
            forCells(bounds, [&](std::vector<Ink>& cell) {
                for (Ink& ink : cell) {
                    Letters& text = *ink.text;
                    if (ink.hidden || !bounds.contains(ink.at) || text.window != window || text.node == &drawing ||
                        text.node->isWithin(drawing)) {
                        continue;
                    }
                    const auto place = placeIn(quad, ink.at);
                    if (!place) continue;
                    if (raised) {
                        text.behind = true;
                        continue;
                    }
                    if (strikesThrough(box, text) || behindItsTwin(*text.node, drawing) ||
                        alphaAt(quad, *place, state, _pixels) < (flat ? 255 : kOpaque)) {
                        continue;
                    }
                    ink.hidden = true;
                    grow(text.hiddenInk, ink.at, text.hiddenBy.empty());
                    ++text.hiddenBy[&drawing];
                }
            });
        }
    }

    // The words a real part of whose ink lies under a drawing, each with the drawing that hides the most of it: a
    // share of it, or a band across most of a label's letters, as the foot of a ring over their tops.
    std::vector<std::pair<const Letters*, const Node*>> hidden() const {
        std::vector<std::pair<const Letters*, const Node*>> found;
        for (const auto& [source, text] : _texts) {
            int hidden = 0;
            for (const auto& [drawing, count] : text.hiddenBy) hidden += count;
            const bool band = dynamic_cast<const Text*>(text.node) && text.hiddenInk.width >= kBand * text.ink.width;
            if (text.behind || hidden < kFewestHidden || (hidden < kHiddenShare * text.inked && !band)) continue;
            if (const Node* most = mostHiding(text.hiddenBy, text.inked, text.ink, kWhole))
                found.emplace_back(&text, most);
        }
        std::ranges::sort(found, {}, [](const auto& each) { return each.first->words; });
        return found;
    }

private:
    // Each glyph, or picture, is looked at every so many points, at most so many times a side.
    static constexpr float kLookEvery = 2;
    static constexpr int kMostLooks = 16;
    // A place with at least this much of a letter's alpha is ink.
    static constexpr int kInk = 128;
    // A text is hidden when this share of its ink is, and at least this many of its places.
    static constexpr double kHiddenShare = 0.25;
    static constexpr int kFewestHidden = 3;
    // A text this much of whose ink one drawing hides, lying over all of it, is not seen at all: the player reads the
    // drawing, as a panel raised over another or a plate laid over a name that it stands for.
    static constexpr double kWhole = 0.95;
    // Or when its hidden ink reaches across this share of a label's letters.
    static constexpr float kBand = 0.6F;
    // A line through a text is at most this share of its height, and reaches across most of it.
    static constexpr float kStrikeHeight = 0.5F;
    static constexpr float kStrikeWidth = 0.8F;

    struct Ink {
        Vec2 at;
        Letters* text;
        bool hidden = false;
    };

    bool behindItsTwin(const Node& text, const Node& drawing) {
        const auto [known, fresh] = _twins.try_emplace({&text, &drawing}, false);
        if (fresh) known->second = cloudstep::behindItsTwin(text, drawing);
        return known->second;
    }

    // The box that holds every point given, the first one making it.
    static void grow(Rect& box, Vec2 at, bool first) {
        if (first) {
            box = {at, {}};
            return;
        }
        const float left = std::min(box.minX(), at.x);
        const float bottom = std::min(box.minY(), at.y);
        box = {left, bottom, std::max(box.maxX(), at.x) - left, std::max(box.maxY(), at.y) - bottom};
    }

    static bool strikesThrough(const Rect& drawing, const Letters& text) {
        return drawing.height <= kStrikeHeight * text.ink.height && drawing.width >= kStrikeWidth * text.ink.width;
    }

    // Every few points across the glyph, or the picture, and a few times at least.
    static int looksAlong(Vec2 side) {
        return std::clamp(static_cast<int>(std::hypot(side.x, side.y) / kLookEvery), 2, kMostLooks);
    }

    void addInk(Letters& text, std::span<const Quad> quads, const DrawState& state) {
        for (const Quad& quad : quads) {
            const int across = looksAlong(quad.corners[1].position - quad.corners[0].position);
            const int up = looksAlong(quad.corners[3].position - quad.corners[0].position);
            for (int row = 0; row < up; ++row) {
                for (int column = 0; column < across; ++column) {
                    const Vec2 place{(column + 0.5F) / across, (row + 0.5F) / up};
                    const Vec2 at = pointAt(quad, place, false);
                    if (!_window.contains(at) || (state.clip && !state.clip->contains(at))) continue;
                    if (alphaAt(quad, place, state, _pixels) < kInk) continue;
                    ++text.inked;
                    grow(text.ink, at, text.inked == 1);
                    _cells.cells[cellOf(at)].push_back({at, &text});
                }
            }
        }
    }

    size_t cellOf(Vec2 at) const {
        const int column = std::clamp(static_cast<int>((at.x - _window.x) / kCell), 0, _cells.columns - 1);
        const int row = std::clamp(static_cast<int>((at.y - _window.y) / kCell), 0, _cells.rows - 1);
        return _cells.indexOf(column, row);
    }

    template <class Visit>
    void forCells(const Rect& bounds, Visit visit) {
        const size_t first = cellOf(bounds.origin());
        const size_t last = cellOf({bounds.maxX(), bounds.maxY()});
        const auto columns = static_cast<size_t>(_cells.columns);
        for (size_t row = first / columns; row <= last / columns; ++row) {
            for (size_t column = first % columns; column <= last % columns; ++column)
                visit(_cells.cells[row * columns + column]);
        }
    }

    Rect _window;
    CoveringGrid<std::vector<Ink>> _cells;
    std::map<const void*, Letters> _texts;
    std::map<std::pair<const Node*, const Node*>, bool> _twins;
    const MirroredPictures& _pixels;
};

// The name that repeated copies of one thing share, as rows, slots or tiles laid out from one template: the node's
// name without the number that tells one copy from the next.
std::string_view stemOf(const Node& node) {
    std::string_view name = node.getName();
    while (!name.empty() && name.back() >= '0' && name.back() <= '9') name.remove_suffix(1);
    return name;
}

// The nearest node that holds both.
const Node* commonHolder(const Node& one, const Node& other) {
    for (const Node* at = &one; at; at = at->getParent()) {
        if (other.isWithin(*at)) return at;
    }
    return nullptr;
}

// Whether the node, or what holds it below the holder given, is on its way somewhere.
bool movesBelow(const Node& node, const Node* holder) {
    for (const Node* at = &node; at && at != holder; at = at->getParent()) {
        if (at->getNumberOfRunningActions() > 0) return true;
    }
    return false;
}

// The pictures of the items of the windows, each a list's row, a card, a slot or a tile of a few laid out alike, or a
// button, looked at every few points where they are opaque, and what of their own window is drawn over them later
// that is no part of them: another item, or a text or a picture laid there from elsewhere in the window. The parts of
// one item over each other make one picture, as a badge or a count on its icon, a frame over it or a lock on its card
// do; so does what the item's own holder sets beside it, as a label or a dot, or lays on its face, as the rows of a
// card on its backing; and so do the parts of one numbered thing in several layers, as the land, the plants and the
// sign of one field. Neither a faint or clear part of a picture, as a glow, a shadow or a ring's middle, nor a line,
// nor an effect, nor what is on its way somewhere hides an item, nor what lies over a list or a map from outside it
// as it scrolls; nor is an item under a panel that the window raises over most of itself, nor a card drawn smaller
// behind its twin, nor one that a single drawing hides nearly whole, as a panel raised over it does.
class CoveredItems {
public:
    struct Item {
        const Node* node = nullptr;
        const Node* window = nullptr;
        int inked = 0;
        Rect box;
        Rect hiddenAt;
        std::map<const Node*, int> hiddenBy;
        bool behind = false;
    };

    CoveredItems(const Rect& window, const std::vector<const Node*>& windows, const MirroredPictures& pixels)
        : _window(window), _points(window, kStep), _windows(windows.begin(), windows.end()), _pixels(pixels) {}

    void add(const void* source, std::span<const Quad> quads, const DrawState& state) {
        if (state.stencil != DrawState::Stencil::Test || !source) return;
        const auto& drawing = *static_cast<const Node*>(source);
        const Drawing& what = drawingOf(drawing);
        if (what.ignored) return;
        // A text's letters hide what they lie on, but are no picture of their item: the letters' own check reads them.
        const bool inks = what.item && !dynamic_cast<const Text*>(&drawing);
        for (const Quad& quad : quads) {
            Rect bounds = boundsOf(quad).intersection(_window);
            if (state.clip) bounds = bounds.intersection(*state.clip);
            const bool raised = bounds.width * bounds.height >= kMostOfTheWindow * _window.width * _window.height;
            // What inks nothing only hides what is inked already.
            if (!inks || raised) bounds = bounds.intersection(_inked);
            if (bounds.empty()) continue;
            const bool flat =
                std::ranges::all_of(quad.corners, [](const Vertex& corner) { return corner.uv == Atlas::kWhiteUv; });
            forPoints(bounds, [&](Point& point, Vec2 at) {
                if (!point.item && (!inks || raised)) return;
                const auto place = placeIn(quad, at);
                if (!place) return;
                if (raised) {
                    if (point.item->window == what.window) point.item->behind = true;
                    return;
                }
                if (alphaAt(quad, *place, state, _pixels) < (flat ? 255 : kOpaque)) return;
                if (point.item && point.item != what.item && hides(drawing, what.item, *point.item)) {
                    Item& under = *point.item;
                    grow(under.hiddenAt, at, under.hiddenBy.empty());
                    ++under.hiddenBy[&drawing];
                }
                if (!inks) {
                    point.item = nullptr;
                    return;
                }
                if (point.item != what.item) ++what.item->inked;
                point.item = what.item;
                _inked = _inked.empty() ? Rect{at - Vec2{kStep, kStep}, {2 * kStep, 2 * kStep}}
                                        : _inked.united({at - Vec2{kStep, kStep}, {2 * kStep, 2 * kStep}});
            });
        }
    }

    // The items a real part of whose picture lies under what is no part of them, each with the drawing that hides
    // the most of it, and the share of it hidden.
    std::vector<std::tuple<const Item*, const Node*, double>> hidden() const {
        std::vector<std::tuple<const Item*, const Node*, double>> found;
        for (const auto& [node, item] : _items) {
            int hidden = 0;
            for (const auto& [drawing, count] : item.hiddenBy) hidden += count;
            const bool band = item.hiddenAt.width < kStep || item.hiddenAt.height < kStep;
            if (item.behind || band || hidden < kFewestHidden ||
                (hidden < kHiddenShare * item.inked && hidden < kMostHidden)) {
                continue;
            }
            const Node* most = mostHiding(item.hiddenBy, item.inked, item.box, kWhole);
            if (most) found.emplace_back(&item, most, double(hidden) / item.inked);
        }
        return found;
    }

private:
    // The pictures are looked at every so many points.
    static constexpr float kStep = 4;
    // An item is hidden when this share of its opaque picture is, and at least this many of its places; or, on a
    // large one, when this many are, some 28 points square. A band of places one deep along its edge is not.
    static constexpr double kHiddenShare = 0.05;
    static constexpr int kFewestHidden = 16;
    static constexpr int kMostHidden = 48;
    // An item this much of which one drawing hides, lying over all of it, is not seen at all, as under a panel
    // raised over it.
    static constexpr double kWhole = 0.8;
    // A drawing laid on an item within this many points of its edges is set on it.
    static constexpr float kSlack = 4;
    // A drawing narrower than this is a line.
    static constexpr float kThin = 12;

    struct Point {
        Item* item = nullptr;
    };

    struct Drawing {
        const Node* window = nullptr;
        // The innermost item that it is part of, in the windows looked at.
        Item* item = nullptr;
        // An effect or a line.
        bool ignored = false;
    };

    // A picture or another item that its holder lays on the item's face, as the rows of a card on its backing.
    static bool setOn(const Node& drawing, const Node& item) {
        const Rect face = item.getWorldBox().expanded(kSlack);
        return face.united(drawing.getWorldBox()) == face;
    }

    // A list's row, a copy among its siblings, or a button; not the window itself.
    bool isItem(const Node& node) {
        const auto [known, fresh] = _isItem.try_emplace(&node, false);
        if (fresh) known->second = isItemAtAll(node);
        return known->second;
    }

    static bool isItemAtAll(const Node& node) {
        if (dynamic_cast<const ViewBase*>(&node)) return false;
        if (dynamic_cast<const Button*>(&node)) return true;
        const Node* holder = node.getParent();
        if (!holder) return false;
        // The pages of a pager are what its items sit on.
        if (const auto* list = dynamic_cast<const ScrollView*>(holder->getParent());
            list && &list->getInnerContainer() == holder) {
            return !dynamic_cast<const PageView*>(list);
        }
        // A copy among its siblings that holds something, as a card or a slot: not a picture of a few alike, as the
        // layers of a backdrop are.
        const std::string_view stem = stemOf(node);
        if (stem.empty() || node.ownedNodes().empty()) return false;
        return std::ranges::count_if(holder->ownedNodes(), [&](const auto& other) {
                   return other->isVisible() && stemOf(*other) == stem;
               }) > 1;
    }

    // A list or a map that scrolls along a way it is longer than its view, so that what lies over it from outside
    // is over other parts of it as it is scrolled.
    static const Node* scrollingHolderOf(const Node& item) {
        for (const Node* at = item.getParent(); at; at = at->getParent()) {
            const auto* list = dynamic_cast<const ScrollView*>(at);
            if (!list || dynamic_cast<const PageView*>(list) || !list->isScrollEnabled()) continue;
            const Size view = list->getContentSize();
            const Size content = list->getInnerContainerSize();
            const ScrollDirection direction = list->getDirection();
            const bool acrossLonger = direction != ScrollDirection::Vertical && direction != ScrollDirection::None &&
                                      content.width > view.width;
            const bool upLonger = direction != ScrollDirection::Horizontal && direction != ScrollDirection::None &&
                                  content.height > view.height;
            if (acrossLonger || upLonger) return &list->getInnerContainer();
        }
        return nullptr;
    }

    // The number that the nearest numbered node from this one up to the holder ends in, as the land, the plants and
    // the sign of one field share theirs.
    static std::string_view numberOf(const Node& node, const Node* holder) {
        for (const Node* at = &node; at && at != holder; at = at->getParent()) {
            const std::string_view name = at->getName();
            const std::string_view number = name.substr(stemOf(*at).size());
            if (!number.empty()) return number;
        }
        return {};
    }

    Drawing& drawingOf(const Node& drawing) {
        const auto [known, fresh] = _drawings.try_emplace(&drawing);
        if (!fresh) return known->second;
        Drawing& what = known->second;
        what.window = windowOf(drawing);
        const Node* item = nullptr;
        // A line, as a rule between rows or a path between the places of a map, is no picture of an item nor a cover.
        const Rect box = drawing.getWorldBox();
        what.ignored = std::min(box.width, box.height) < kThin;
        for (const Node* at = &drawing; at; at = at->getParent()) {
            if (dynamic_cast<const Spine*>(at)) what.ignored = true;
            if (!item && isItem(*at)) item = at;
        }
        if (item && !what.ignored && _windows.contains(what.window)) {
            Item& entry = _items[item];
            if (!entry.node) entry = {.node = item, .window = what.window, .box = item->getWorldBox()};
            what.item = &entry;
        }
        return what;
    }

    // Whether the drawing, part of the item given if any, is what hides the item under it: no part of it, nor what
    // holds it, nor set beside it or on its face by its own holder, nor of the same number, nor outside the list that
    // it scrolls in; at rest, and no card behind its twin.
    bool hides(const Node& drawing, const Item* of, const Item& under) {
        const auto [known, fresh] = _verdicts.try_emplace({&drawing, under.node}, false);
        if (!fresh) return known->second;
        const Node& item = *under.node;
        const Node* holder = commonHolder(drawing, item);
        const Node* scrolling = scrollingHolderOf(item);
        const std::string_view number = numberOf(item, holder);
        known->second = windowOf(drawing) == under.window && holder != &drawing && holder != &item &&
                        !(holder == item.getParent() && (!of || item.isWithin(*of->node) || setOn(*of->node, item))) &&
                        !(scrolling && !drawing.isWithin(*scrolling)) &&
                        !(!number.empty() && number == numberOf(drawing, holder)) && !movesBelow(drawing, holder) &&
                        !movesBelow(item, holder) && !behindItsTwin(item, drawing);
        return known->second;
    }

    static void grow(Rect& box, Vec2 at, bool first) {
        if (first) {
            box = {at, {}};
            return;
        }
        const float left = std::min(box.minX(), at.x);
        const float bottom = std::min(box.minY(), at.y);
        box = {left, bottom, std::max(box.maxX(), at.x) - left, std::max(box.maxY(), at.y) - bottom};
    }

    template <class Visit>
    void forPoints(const Rect& bounds, Visit visit) {
        const int firstColumn = std::max(0, static_cast<int>(std::ceil((bounds.x - _window.x) / kStep - 0.5F)));
        const int lastColumn =
            std::min(_points.columns - 1, static_cast<int>((bounds.maxX() - _window.x) / kStep - 0.5F));
        const int firstRow = std::max(0, static_cast<int>(std::ceil((bounds.y - _window.y) / kStep - 0.5F)));
        const int lastRow = std::min(_points.rows - 1, static_cast<int>((bounds.maxY() - _window.y) / kStep - 0.5F));
        for (int row = firstRow; row <= lastRow; ++row) {
            for (int column = firstColumn; column <= lastColumn; ++column) {
                visit(_points.cells[_points.indexOf(column, row)], _points.centreOf(column, row));
            }
        }
    }

    Rect _window;
    CoveringGrid<Point> _points;
    // Around every place that an item has inked.
    Rect _inked;
    std::set<const Node*> _windows;
    std::unordered_map<const Node*, bool> _isItem;
    std::map<const Node*, Item> _items;
    std::unordered_map<const Node*, Drawing> _drawings;
    std::map<std::pair<const Node*, const Node*>, bool> _verdicts;
    const MirroredPictures& _pixels;
};

// The effect it belongs to, or the nearest name, and the window it is in.
std::string describe(const Node& drawing) {
    std::string what = "a nameless drawing";
    for (const Node* node = &drawing; node; node = node->getParent()) {
        if (const auto* spine = dynamic_cast<const Spine*>(node)) {
            what = fmt::format("the effect {}", spine->getId().text());
            break;
        }
        if (!node->getName().empty()) {
            what = node->getName();
            break;
        }
    }
    const std::string window = viewMgr().getViewNameByChild(drawing);
    return window.empty() ? what : fmt::format("{} of {}", what, window);
}

}  // namespace

std::optional<std::string> coveringFault(const std::vector<const Node*>& windows, const std::function<void()>& draw) {
    return lookAtPicture(windows, draw, nullptr).covering;
}

PictureFaults lookAtPicture(const std::vector<const Node*>& windows, const std::function<void()>& draw,
                            const MirroredPictures* pixels) {
    std::vector<const void*> texts;
    for (const Node* window : windows) collectTexts(*window, texts);
    const Rect window = display().gameWindow();
    std::optional<HiddenLetters> letters;
    std::optional<CoveredItems> items;
    if (pixels) {
        letters.emplace(window, windows, *pixels);
        items.emplace(window, windows, *pixels);
    }
    Coverage coverage(window, std::move(texts));
    Canvas& canvas = pictureCanvas();
    canvas.setTracer([&](const void* source, std::span<const Quad> quads, const DrawState& state) {
        coverage.add(source, quads, state);
        if (letters) letters->add(source, quads, state);
        if (items) items->add(source, quads, state);
    });
    draw();
    canvas.setTracer({});
    PictureFaults faults;
    if (const void* drawing = coverage.coveringDrawing()) {
        faults.covering = fmt::format("the picture is mostly {}, which lies over the window and its texts",
                                      describe(*static_cast<const Node*>(drawing)));
    }
    if (!letters) return faults;
    for (const auto& [text, drawing] : letters->hidden()) {
        const Node* named = text->node;
        while (named->getName().empty() && named->getParent()) named = named->getParent();
        faults.hiddenTexts.push_back(fmt::format("the text of {}/{} lies under {} [\"{}\"]",
                                                 viewMgr().getViewNameByChild(*text->node), named->getName(),
                                                 describe(*drawing), text->words));
    }
    std::set<std::string> named;
    for (const auto& [item, drawing, share] : items->hidden()) {
        const Node* itemNamed = item->node;
        while (itemNamed->getName().empty() && itemNamed->getParent()) itemNamed = itemNamed->getParent();
        const std::string fault =
            fmt::format("the picture of {}/{} lies under {}", viewMgr().getViewNameByChild(*item->node),
                        itemNamed->getName(), describe(*drawing));
        if (!named.insert(fault).second) continue;
        const Rect& at = item->hiddenAt;
        faults.hiddenItems.push_back(fmt::format("{} [{:.0f}% of it, at {:.0f}, {:.0f} .. {:.0f}, {:.0f}]", fault,
                                                 share * 100, at.minX(), at.minY(), at.maxX(), at.maxY()));
    }
    std::ranges::sort(faults.hiddenItems);
    return faults;
}

}  // namespace cloudstep
