/*
 * Builds the small and the large rune cell from goods rows looked up by id. In both, updateData
 * finds the row first and then sets frame, icon and light from it; an unknown id is logged and
 * leaves the cell as it was. The small cell also keeps its last data, which decides which of two
 * frames is in use, and an owner's name that outlives later updates until the name is hidden.
 */
#include "game/common/item/rune_cell.h"

#include "game/base/goods/goods_icons.h"
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/base/runes_config.h"
#include "runtime/log.h"
#include "ui/components/effect.h"

namespace cloudstep {
namespace {

const GoodsRow* rowOfRuneCell(const RuneCellData& data) {
    const GoodsRow* row = data.notRunes ? getGoodsCfgById(data.goodsId) : findRuneRow(data.goodsId);
    if (!row) printDebug("无此符文配置表信息 id:{}", data.goodsId.value());
    return row;
}

}  // namespace

RuneCell::RuneCell() : CellBase("common/unit_runes_item_view") {}

RuneCell::RuneCell(const RuneCellData& data) : RuneCell() {
    updateData(data);
}

RuneCell::RuneCell(const RuneCell& other) : CellBase(other) {
    getTxtName().setVisible(other.getTxtName().isVisible());
}

std::unique_ptr<Node> RuneCell::cloneSelf() const {
    return std::unique_ptr<Node>(new RuneCell(*this));
}

Text& RuneCell::getTxtName() const {
    return part<Text>("txtName");
}

Image& RuneCell::getImgQualityBg() const {
    return part<Image>(_data.isFullBg ? "imgQualityFullBg" : "imgQualityBg");
}

void RuneCell::updateData(const RuneCellData& data) {
    const GoodsRow* row = rowOfRuneCell(data);
    if (!row) return;
    // The old frame is hidden before _data changes, because afterwards getImgQualityBg may give
    // the other one and the old would stay on show.
    getImgQualityBg().setVisible(false);
    _data = data;
    getImgQualityBg().setVisible(true);
    // A data.quality of 5 over a row of quality 3 gives a frame of 5, while the name and the light
    // keep 3.
    getImgQualityBg().loadTexture(runeFrame(data.quality > 0 ? data.quality : row->quality, data.isFullBg));
    part<Image>("imgCore").loadTexture(iconMgr::getGoodsIconPath(data.goodsId));
    setVisibleLevel(data.level.has_value(), data.level);
    getTxtName().setString(_ownerName.empty() ? row->name : _ownerName);
    getTxtName().setTextColor(getColorByQuality(row->quality));
    if (_effect) _effect->removeFromParent();
    if (row->iconEffect != 0) _effect = playOn("pnlEffecy", row->iconEffect, row->quality, 0.65F);
    // Brings the new light in line with the grey state; on a cell that is not grey it also undoes
    // an earlier itemFadeTo(false).
    applyGray(isGray());
}

void RuneCell::setVisibleName(bool visible, std::string name) {
    if (!visible) _ownerName.clear();
    if (visible && !name.empty()) getTxtName().setString(_ownerName = std::move(name));
    getTxtName().setVisible(visible);
}

void RuneCell::setVisibleLevel(bool visible, std::optional<std::int64_t> level) {
    // Showing without a level keeps the stored one; hiding forgets it.
    if (!visible || level) _data.level = visible ? level : std::nullopt;
    if (_data.level) part<Text>("txtLevel").setString(*_data.level);
    part("imgLevelBg").setVisible(visible);
}

void RuneCell::itemFadeTo(bool shown) {
    if (_effect) _effect->setVisible(shown);
}

void RuneCell::applyGray(bool gray) {
    getImgQualityBg().setGray(gray);
    part("imgCore").setGray(gray);
    itemFadeTo(!gray);
}

RuneCellBig::RuneCellBig() : CellBase("common/unit_runes_item_view_big") {}

std::unique_ptr<Node> RuneCellBig::cloneSelf() const {
    return std::unique_ptr<Node>(new RuneCellBig(*this));
}

Text& RuneCellBig::getTxtName() const {
    return part<Text>("txtName");
}

Image& RuneCellBig::getImgQualityBg() const {
    return part<Image>("imgQualityBg");
}

void RuneCellBig::updateData(const RuneCellData& data) {
    // Only the id is passed on, so notRunes has no effect here and the id must be a rune's.
    const GoodsRow* row = rowOfRuneCell({.goodsId = data.goodsId});
    if (!row) return;
    getImgQualityBg().loadTexture(runeFrame(data.quality > 0 ? data.quality : row->quality));
    // The effects are only light, so the icon stays beneath them.
    part<Image>("imgCore").loadTexture(iconMgr::getGoodsIconPath(data.goodsId, true));
    // With the same effect id the present light switches to the animation of the new quality
    // instead of being built again.
    if (_effect && _effectId == row->iconEffect) return _effect->play(fmt::format("effect_{}", row->quality), true);
    if (_effect) _effect->removeFromParent();
    _effectId = row->iconEffect;
    if (_effectId != 0) _effect = playOn("pnlAll", _effectId, row->quality, 1.9F);
}

}  // namespace cloudstep
