// The square goods icon of every list, reward row and popup: frame, icon, count, badges, name and glow.
// A tap opens the goods' details (see item_taps.h) unless the owner sets a handler.
//
//     <ItemCell name="cell" size="88"/>          child<ItemCell>("cell").show({goodsId, 5});
//
// It is 104 square unless given a size, to which it scales. With `showName="true"` the name hangs below that box,
// so leave it about 30 of margin; `tap="false"` lets touches through. Its inner widgets are hidden from a window's
// lookups. A clone starts empty.
#pragma once

#include <optional>
#include <string>

#include "game/common/item/cell_base.h"
#include "game/common/item/item_cell_data.h"

namespace cloudstep {

struct GoodsRow;

struct GoodsNameOptions {
    float fontSize = 20;
    std::optional<Size> size = {};      // A height of 0 is three times the font size.
    std::optional<Vec2> position = {};  // Of the label's top centre, from the cell's bottom centre.
    std::string text = {};              // In place of the goods' name.
};

class ItemCell : public CellBase {
public:
    ItemCell();
    explicit ItemCell(const ItemCellData& data);

    // Replaces all the data: a field left out takes its default again.
    void updateData(const ItemCellData& data);
    void show(const GoodsAmount& goods) { updateData({.goodsId = goods.goodsId, .amount = goods.amount}); }
    // The icon alone, without a count.
    void showGoods(GoodsId goodsId) { updateData({.goodsId = goodsId, .amount = 0}); }
    // A record of the bag with its own quality, count, level, refine level and stars.
    void showItem(ItemId itemId);
    // An empty slot.
    void clear();
    const ItemCellData& data() const { return _data; }

    // Overrules the rule that only a count above 1 shows.
    void setCountVisible(bool visible);
    // From now on refreshes leave the count's text alone. A font size of 0 keeps the present one.
    void setNumberString(std::string text, float fontSize = 0);
    void setNumberString(Amount amount, float fontSize = 0);
    // "3/5": what the role holds and what is needed, in red while it is short.
    void showNeed(const GoodsAmount& needed);
    void setShowNobody(bool empty);
    void isShowQualityBg(bool shown);

    // An empty text hides the badge.
    void setLv(std::string level);
    void setLv(std::int64_t level);
    void showLv(ItemId itemId);
    void setRefineLv(std::string value);
    void showRefineLv(ItemId itemId);
    void showGoodsName(const GoodsNameOptions& options = {});
    // Writes the name without an outline, in the colours that read on parchment. A layout's tone sets it.
    void setOnPaleGround(bool pale) { _onPaleGround = pale; }

    // A glow that the owner adds outlasts refreshes and removeEffect().
    void addEffect() { addGlow(true); }
    void removeEffect();
    Effect* getEffect() const { return _glow.get(); }

    Image& getImgQualityBg() const;
    Image& getIcon() const;
    Image& getImgDebris() const;
    Text& getTxtName() const;
    Text& getTxtNumber() const;

protected:
    ItemCell(const ItemCell& other);
    std::unique_ptr<Node> cloneSelf() const override;
    void applyGray(bool gray) override;
    void tapped() override;

private:
    int shownQuality() const;
    void undoKindMarks();
    void showIcon(const GoodsRow* row);
    void showCount();
    void showKindMarks(const GoodsRow& row);
    void showStars(const GoodsRow* row);
    void showName();
    void showBadge(std::string_view ground, std::string_view label, std::string text, int quality);
    void addGlow(bool byOwner);

    ItemCellData _data;
    std::optional<bool> _countVisible;
    Weak<Effect> _glow;
    Weak<Effect> _runeEffect;
    int _refreshes = 0;
    bool _onPaleGround = false;
    bool _ownerGlow = false;
    bool _fixedCount = false;
    bool _showsRecord = false;
    bool _iconShrunk = false;
    bool _debrisMoved = false;
};

}  // namespace cloudstep
