/*
 * Draws fog as one sprite per cell, whose picture number is the sum of the bits of its clear
 * corners. genFullMap() builds `_tiles` and opens the explored cells; after that fog only goes,
 * one grid point at a time, through clearFogByGrid(), until the next rebuild.
 */
#include "ui/components/war_fog.h"

#include <cmath>

#include "engine/widgets/text.h"
#include "platform/fault.h"
#include "ui/display.h"

namespace cloudstep {
namespace {

int ceilOf(float value) {
    return static_cast<int>(std::ceil(value));
}

// The first and last of the `count` cells that lie within `half` of `center`, moved inward at the edges.
std::pair<int, int> windowAround(int center, int half, int count) {
    // With `half` 3 and 10 cells, center 2 gives 1 to 7 and center 9 gives 4 to 10, both 7 wide.
    const int last = std::min(std::max(center - half, 1) + 2 * half, count);
    return {std::max(last - 2 * half, 1), last};
}

}  // namespace

WarFog::WarFog(WarFogParams params) : _params(params) {
    if (params.gridCols < 1 || params.gridRows < 1) fail("a fog needs at least one cell");
    // Rounded up so that the grid leaves no strip bare: 1000 over 12 columns gives 84, or 1008 in
    // all.
    _cellSize = {ceilOf(params.mapWidth.value_or(display().width) / static_cast<float>(params.gridCols)),
                 ceilOf(params.mapHeight.value_or(display().height) / static_cast<float>(params.gridRows))};
}

void WarFog::genFullMap(const std::set<int>& explored, std::optional<FogCell> player) {
    removeAllChildren();
    // The tiles point at the sprites just removed.
    _tiles.clear();
    std::pair rows{1, _params.gridRows};
    std::pair cols{1, _params.gridCols};
    if (player) {
        rows = windowAround(player->row, ceilOf(display().height / _cellSize.height / 2), _params.gridRows);
        cols = windowAround(player->col, ceilOf(display().width / _cellSize.width / 2), _params.gridCols);
    }
    for (int row = rows.first; row <= rows.second; ++row) {
        for (int col = cols.first; col <= cols.second; ++col) addTile({row, col});
    }
    // Runs after all tiles are built, because opening a cell also changes its neighbours'
    // pictures. The four calls name the cell's corners: for row 3, column 2 they are the points
    // (3, 2), (3, 1), (4, 2) and (4, 1).
    for (const auto& [cell, tile] : _tiles) {
        if (!explored.contains((cell.row - 1) * _params.gridCols + cell.col)) continue;
        for (const int row : {cell.row, cell.row + 1}) {
            for (const int col : {cell.col, cell.col - 1}) clearFogByGrid(row, col);
        }
    }
}

void WarFog::setFogTouch(Vec2 point) {
    const FogCell cell = pixelToGrid(point.x, point.y);
    clearFogByGrid(cell.row, cell.col);
}

void WarFog::clearFogByGrid(int row, int col) {
    if (!_tiles.contains({row, col})) return;
    // Clearing (3, 2) sets bit 4 in tile (3, 2), 8 in (3, 3), 1 in (2, 2) and 2 in (2, 3).
    clearCorner({row, col}, leftTop);
    clearCorner({row, col + 1}, rightTop);
    clearCorner({row - 1, col}, leftBottom);
    clearCorner({row - 1, col + 1}, rightBottom);
}

FogCell WarFog::pixelToGrid(float x, float y) const {
    // With cells 84 wide, x 84 is column 1 and x 85 column 2; x 0 gives column 0, which no tile
    // has.
    return {ceilOf(y / _cellSize.height), ceilOf(x / _cellSize.width)};
}

std::optional<int> WarFog::pictureAt(int row, int col) const {
    const auto found = _tiles.find({row, col});
    return found == _tiles.end() ? std::nullopt : std::optional(found->second.corners);
}

void WarFog::addTile(FogCell cell) {
    Sprite& sprite = add<Sprite>();
    sprite.setAnchorPoint(anchor::bottomLeft);
    sprite.setPosition(_cellSize.at({cell.col - 1, cell.row - 1}));
    show(_tiles[cell] = {&sprite});
    if (!_params.showsCells) return;
    sprite.setScale(0.95F);
    sprite.add<Text>(fmt::format("{}-{}", cell.row, cell.col), 16).setPosition(_cellSize.center());
}

void WarFog::clearCorner(FogCell cell, Corner corner) {
    const auto found = _tiles.find(cell);
    if (found == _tiles.end()) return;
    found->second.corners |= corner;
    show(found->second);
}

void WarFog::show(const Tile& tile) const {
    tile.sprite->setTexture(fmt::format("warfog/{}.png", tile.corners));
    tile.sprite->setContentSize(_cellSize);
}

}  // namespace cloudstep
