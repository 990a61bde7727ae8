#include "support/screen/covering.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <fmt/format.h>

#include "engine/render/atlas.h"
#include "engine/render/canvas.h"
#include "engine/widgets/text.h"
#include "ui/components/spine.h"
#include "ui/display.h"
#include "ui/node_picture.h"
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

void collectTexts(const Node& node, std::vector<const void*>& texts) {
    if (!node.isVisible() || node.getOpacity() == 0) return;
    if (dynamic_cast<const Text*>(&node)) texts.push_back(&node);
    for (const auto& child : node.ownedNodes()) collectTexts(*child, texts);
}

// Which drawing was the last to cover each square, and where each text showed when it was drawn.
class Coverage {
public:
    Coverage(const Rect& window, std::vector<const void*> texts)
        : _window(window),
          _columns(static_cast<int>(std::ceil(window.width / kCell))),
          _rows(static_cast<int>(std::ceil(window.height / kCell))),
          _top(static_cast<size_t>(_columns * _rows), nullptr),
          _texts(std::move(texts)) {}

    void add(const void* source, std::span<const Quad> quads, const DrawState& state) {
        if (state.stencil != DrawState::Stencil::Test) return;
        const bool text = std::ranges::find(_texts, source) != _texts.end();
        for (const Quad& quad : quads) {
            if (!hides(quad)) continue;
            Rect bounds = boundsOf(quad).intersection(_window);
            if (state.clip) bounds = bounds.intersection(*state.clip);
            if (bounds.empty()) continue;
            const int firstColumn = static_cast<int>((bounds.x - _window.x) / kCell);
            const int lastColumn = std::min(_columns - 1, static_cast<int>((bounds.maxX() - _window.x) / kCell));
            const int firstRow = static_cast<int>((bounds.y - _window.y) / kCell);
            const int lastRow = std::min(_rows - 1, static_cast<int>((bounds.maxY() - _window.y) / kCell));
            for (int row = firstRow; row <= lastRow; ++row) {
                for (int column = firstColumn; column <= lastColumn; ++column) {
                    const Vec2 centre{_window.x + (column + 0.5F) * kCell, _window.y + (row + 0.5F) * kCell};
                    if (!bounds.contains(centre) || !contains(quad, centre)) continue;
                    const int cell = row * _columns + column;
                    _top[static_cast<size_t>(cell)] = source;
                    if (text) _textCells[source].push_back(cell);
                }
            }
        }
    }

    // The drawing that lies over most of the window and of the texts, if one does.
    const void* coveringDrawing() const {
        std::map<const void*, int> shares;
        for (const void* source : _top) {
            if (source) ++shares[source];
        }
        const auto most = std::ranges::max_element(shares, {}, [](const auto& share) { return share.second; });
        if (most == shares.end() || most->second < kMostOfTheWindow * std::ssize(_top)) return nullptr;
        int hidden = 0;
        for (const auto& [text, cells] : _textCells) {
            const auto under =
                std::ranges::count_if(cells, [&](int cell) { return _top[size_t(cell)] == most->first; });
            hidden += under * 2 > std::ssize(cells);
        }
        if (_textCells.empty() || hidden < kMostOfTheTexts * std::ssize(_textCells)) return nullptr;
        return most->first;
    }

private:
    static Rect boundsOf(const Quad& quad) {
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

    Rect _window;
    int _columns;
    int _rows;
    std::vector<const void*> _top;
    std::vector<const void*> _texts;
    std::map<const void*, std::vector<int>> _textCells;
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
    std::vector<const void*> texts;
    for (const Node* window : windows) collectTexts(*window, texts);
    Coverage coverage(display().gameWindow(), std::move(texts));
    Canvas& canvas = pictureCanvas();
    canvas.setTracer([&coverage](const void* source, std::span<const Quad> quads, const DrawState& state) {
        coverage.add(source, quads, state);
    });
    draw();
    canvas.setTracer({});
    const void* drawing = coverage.coveringDrawing();
    if (!drawing) return std::nullopt;
    return fmt::format("the picture is mostly {}, which lies over the window and its texts",
                       describe(*static_cast<const Node*>(drawing)));
}

}  // namespace cloudstep
