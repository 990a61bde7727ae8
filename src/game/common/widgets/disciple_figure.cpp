/*
 * Loads one layout as its body and scales the whole of it to the widget's box, so the parts inside
 * keep to a single design size. showItem finds the goods and passes them to showGoods, which finds
 * the model and quality and passes them to showModel, where the pictures are set. A goods id of 0
 * or an item that is not found ends in clear instead.
 */
#include "game/common/widgets/disciple_figure.h"

#include "engine/layout/layouts.h"
#include "engine/widgets/image.h"
#include "game/base/disciple/disciple_pictures.h"
#include "game/base/quality.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/bag/disciple_goods.h"
#include "ui/components/armature.h"

namespace cloudstep {
namespace {

constexpr Size kUsualSize{360, 420};
constexpr float kModelHeight = 290;

}  // namespace

DiscipleFigure::DiscipleFigure(Look look, bool pedestal) : _look(look), _pedestal(pedestal) {
    build();
    doLayout();
}

// The source's _body points into its own layout, so the copy loads another. The figure shown is
// not carried over: the copy must be told what to show.
DiscipleFigure::DiscipleFigure(const DiscipleFigure& other)
    : Widget(other), _look(other._look), _pedestal(other._pedestal) {
    build();
    DiscipleFigure::onContentSizeChanged();
}

std::unique_ptr<Node> DiscipleFigure::cloneSelf() const {
    return std::unique_ptr<Node>(new DiscipleFigure(*this));
}

void DiscipleFigure::build() {
    std::unique_ptr<Widget> body = layouts().load("common/disciple_figure");
    // Taken before the move below, which leaves `body` null.
    _body = body.get();
    _body->setAnchorPoint(anchor::center);
    _body->get("imgPedestal").setVisible(_pedestal);
    // Up 6 and down 6 cancel out, so the endless loop does not drift.
    const act::Action rise = act::easeSineInOut(act::moveBy(1.8, {0, 6}));
    const act::Action sink = act::easeSineInOut(act::moveBy(1.8, {0, -6}));
    _body->get("imgPainting").runAction(act::repeatForever(act::sequence(rise, sink)));
    adoptPart(std::move(body));
}

Size DiscipleFigure::measure(const Constraint& constraint) {
    // Keeps the 360 to 420 shape. A height of 210 gives a width of 180, and the height decides
    // where both are given.
    if (constraint.height) return {*constraint.height * kUsualSize.width / kUsualSize.height, *constraint.height};
    if (constraint.width) return {*constraint.width, *constraint.width * kUsualSize.height / kUsualSize.width};
    return kUsualSize;
}

void DiscipleFigure::onContentSizeChanged() {
    if (!_body) return;
    const Size size = getContentSize();
    // The smaller ratio lets the whole body fit: a box of 180 by 420 gives 0.5, not 1.
    _body->setScale(std::min(size.width / kUsualSize.width, size.height / kUsualSize.height));
    _body->setPosition(size.at(anchor::center));
}

void DiscipleFigure::showGoods(GoodsId goodsId, int quality) {
    if (!goodsId) return clear();
    showModel(getModelIdByGoodsId(goodsId), quality > 0 ? quality : model<BagModel>().getGoodsQuality(goodsId));
}

void DiscipleFigure::showItem(ItemId itemId) {
    const Item* item = model<BagModel>().getGoodsInfoByItemId(itemId);
    item ? showGoods(item->goodsId, static_cast<int>(item->discipleData.quality)) : clear();
}

void DiscipleFigure::showModel(int modelId, int quality) {
    // Clearing first removes the last figure, whichever of the two looks drew it.
    clear();
    Widget& light = _body->get("imgLight");
    light.setVisible(_pedestal);
    light.setColor(getColorByQuality(quality));
    if (_look == Look::model) {
        Widget& feet = _body->get("nodeFeet");
        _armature = getDiscipleRes(modelId, feet).skeleton;
        // Multiplies the scale the skeleton came with, so 1 becomes about 2.42. Without a skeleton
        // the feet are emptied again and the painting below stands in.
        if (_armature) return _armature->setScale(_armature->getScale() * kModelHeight / 120);
        feet.removeAllChildren();
    }
    _body->get<Image>("imgPainting").loadTexture(getIconByModelId(modelId, MODEL_ICON_TYPE::PAINTING));
}

void DiscipleFigure::clear() {
    _body->get("nodeFeet").removeAllChildren();
    _body->get<Image>("imgPainting").loadTexture("");
    _body->get("imgLight").setVisible(false);
}

}  // namespace cloudstep
