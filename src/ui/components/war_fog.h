// WarFog covers a map with tiles of fog. The fog lives at the grid points, and each tile shows the one of sixteen
// pictures that matches which of its corners are clear. Rows count upward and columns rightward, from 1.
#pragma once

#include <map>
#include <optional>
#include <set>

#include "engine/scene/sprite.h"

namespace cloudstep {

struct FogCell {
    int row = 0;
    int col = 0;

    auto operator<=>(const FogCell&) const = default;
};

struct WarFogParams {
    int gridCols = 10;
    int gridRows = 14;
    // The screen's by default.
    std::optional<float> mapWidth = {};
    std::optional<float> mapHeight = {};
    // For developers: parts the tiles and numbers them.
    bool showsCells = false;
};

class WarFog : public Node {
public:
    explicit WarFog(WarFogParams params = {});

    // `explored` holds (row - 1) * gridCols + col. Given the player's cell, only a screenful around it is built.
    void genFullMap(const std::set<int>& explored, std::optional<FogCell> player = {});
    void setFogTouch(Vec2 point);
    // Clears the grid point at the cell's bottom right corner.
    void clearFogByGrid(int row, int col);
    FogCell pixelToGrid(float x, float y) const;

    // From 0 (all fog) to 15 (clear); nothing for a cell that was not built.
    std::optional<int> pictureAt(int row, int col) const;

private:
    // Named for where the cell lies as seen from the grid point.
    enum Corner { leftBottom = 1, rightBottom = 2, leftTop = 4, rightTop = 8 };

    struct Tile {
        Sprite* sprite;
        int corners = 0;
    };

    void addTile(FogCell cell);
    void clearCorner(FogCell cell, Corner corner);
    void show(const Tile& tile) const;

    WarFogParams _params;
    Size _cellSize;
    std::map<FogCell, Tile> _tiles;
};

}  // namespace cloudstep
