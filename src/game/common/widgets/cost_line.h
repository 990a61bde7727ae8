// A price: a caption, then the icon and amount of each goods, in red while the role is short of it. It follows the
// bag and the role by itself.
//
//     <CostLine name="cost" label="消耗："/>       child<CostLine>("cost").setCost({ResType::SILBER, 500});
//
// `owned="true"` writes "held/needed"; `judge="false"` never turns red. It also takes `fontSize` and `color`.
#pragma once

#include "engine/text/text_block.h"
#include "engine/widgets/panel.h"
#include "game/base/goods.h"

namespace cloudstep {

class CostLine : public Panel {
public:
    struct Options {
        std::string label;
        TextStyle style;
        Color labelColor;
        Color lackColor;
        bool owned = false;
        bool judge = true;
    };

    explicit CostLine(Options options);

    void setCost(const GoodsAmount& cost) { setCosts({cost}); }
    void setCosts(GoodsAmounts costs);
    // What the role holds of that goods, kept current.
    void showHeld(GoodsId goodsId);
    void setLabel(std::string label);
    const GoodsAmounts& costs() const { return _costs; }
    // The first goods that the role has too little of.
    std::optional<GoodsAmount> lacking() const;

protected:
    CostLine(const CostLine& other);
    std::unique_ptr<Node> cloneSelf() const override;
    bool isContainer() const override { return false; }

private:
    void follow();
    void refresh();

    Options _options;
    GoodsAmounts _costs;
    bool _showsHeld = false;
    bool _following = false;
};

}  // namespace cloudstep
