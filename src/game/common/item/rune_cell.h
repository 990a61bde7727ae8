// The cells of runes: a rune frame with the rune's icon and its moving light. A tap does nothing without a handler.
//
//     <RuneCell name="cell"/>  <RuneCellBig name="big"/>
#pragma once

#include <optional>
#include <string>

#include "game/base/ids.h"
#include "game/common/item/cell_base.h"

namespace cloudstep {

struct RuneCellData {
    GoodsId goodsId = {};
    int quality = 0;  // Of the frame only; by default the row's.
    std::optional<std::int64_t> level = {};
    bool notRunes = false;  // Any goods, in this style.
    bool isFullBg = false;
};

class RuneCell : public CellBase {
public:
    RuneCell();
    explicit RuneCell(const RuneCellData& data);

    void updateData(const RuneCellData& data);
    const RuneCellData& data() const { return _data; }
    // The name hangs below the cell. Without one of the owner's it is the row's.
    void setVisibleName(bool visible, std::string name = {});
    void setVisibleLevel(bool visible, std::optional<std::int64_t> level = {});
    // Shows or hides the light.
    void itemFadeTo(bool shown);

    Text& getTxtName() const;
    Image& getImgQualityBg() const;

protected:
    RuneCell(const RuneCell& other);
    std::unique_ptr<Node> cloneSelf() const override;
    void applyGray(bool gray) override;

private:
    RuneCellData _data;
    std::string _ownerName;
    Weak<Effect> _effect;
};

// For detail pages: 220 square.
class RuneCellBig : public CellBase {
public:
    RuneCellBig();

    void updateData(const RuneCellData& data);
    Text& getTxtName() const;
    Image& getImgQualityBg() const;

protected:
    RuneCellBig(const RuneCellBig& other) : CellBase(other) {}
    std::unique_ptr<Node> cloneSelf() const override;

private:
    Weak<Effect> _effect;
    int _effectId = 0;
};

}  // namespace cloudstep
