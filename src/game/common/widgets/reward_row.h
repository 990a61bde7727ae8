// A row of item cells, named cell1, cell2... Refilling it reuses them, so it suits table rows.
//
//     <RewardRow name="rewards" cell="88"/>       child<RewardRow>("rewards").setGoods(goods);
//
// `showNames="true"` writes their names, `need="true"` their counts as "held/needed", `tap="false"` lets touches
// through and `most="4"` leaves out the rest. It is a row like any other: `flow="grid" columns="4"` wraps it, and a
// horizontal <ScrollView> around it scrolls it.
#pragma once

#include "engine/widgets/panel.h"
#include "game/common/item/item_cell.h"

namespace cloudstep {

class RewardRow : public Panel {
public:
    struct Options {
        float cell = 96;
        size_t most = 0;  // 0 for all.
        bool showNames = false;
        bool need = false;
        bool tap = true;
        bool onPaleGround = false;
    };

    explicit RewardRow(Options options);

    void setGoods(const GoodsAmounts& goods);
    // Those in use.
    std::vector<ItemCell*> cells() const;

protected:
    RewardRow(const RewardRow&) = default;
    std::unique_ptr<Node> cloneSelf() const override;

private:
    ItemCell& cellAt(size_t index);

    Options _options;
};

}  // namespace cloudstep
