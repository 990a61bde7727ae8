// A disciple standing on a pedestal in the light of its quality, scaled to the widget's box.
//
//     <DiscipleFigure name="figure" size="360 420"/>       child<DiscipleFigure>("figure").showItem(itemId);
//
// It shows the painting; with `look="model"` the moving battle model. `pedestal="false"` leaves the figure alone.
#pragma once

#include "engine/widgets/widget.h"
#include "game/base/ids.h"

namespace cloudstep {

class Armature;

class DiscipleFigure : public Widget {
public:
    enum class Look { painting, model };

    explicit DiscipleFigure(Look look = Look::painting, bool pedestal = true);

    // A quality of 0 is the goods' own.
    void showGoods(GoodsId goodsId, int quality = 0);
    void showItem(ItemId itemId);
    void showModel(int modelId, int quality = 1);
    // The pedestal alone.
    void clear();
    // Null unless the look is the model.
    Armature* armature() const { return _armature.get(); }

protected:
    DiscipleFigure(const DiscipleFigure& other);
    std::unique_ptr<Node> cloneSelf() const override;
    Size measure(const Constraint& constraint) override;
    void onContentSizeChanged() override;
    bool fitsPinnedChildren() const override { return false; }

private:
    void build();

    Look _look;
    bool _pedestal;
    Widget* _body = nullptr;
    Weak<Armature> _armature;
};

}  // namespace cloudstep
