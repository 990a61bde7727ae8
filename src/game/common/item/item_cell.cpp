/*
 * Fills one reusable cell with the picture, count, marks, stars, badges, name and glow of some
 * goods. Each fill ends in updateData(), which first undoes what the last goods left behind and
 * then draws the parts from the stored data. Badges, needed counts and fixed texts are written on
 * top of that, so they come after the fill. The glow arrives through a preload callback, and a
 * refresh counter tells a late callback that its goods are gone. A few owner settings, such as a
 * fixed count or an owner's glow, outlast refreshes.
 */
#include "game/common/item/item_cell.h"

#include "game/base/disciple/disciple_pictures.h"
#include "game/base/equip_config.h"
#include "game/base/fuben_config.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/common/item/item_taps.h"
#include "game/common/number_texts.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/bag/disciple_goods.h"
#include "runtime/log.h"
#include "ui/components/effect.h"

namespace cloudstep {
namespace {

constexpr int kItemCellGlowEffect = 5048;
constexpr int kStars = 5;
constexpr float kRuneEffectScale = 0.65F;
constexpr float kXinfaIconScale = 0.7F;
constexpr float kNameWidth = 120;
constexpr float kIconSide = 80;
constexpr float kHeadSide = 92;
constexpr Color kItemCellInk = Color::hex(0x4A3620);
constexpr Color kShortColor = Color::hex(0xFF7A66);
constexpr std::string_view kEmptySlot = "theme/slot.png";
constexpr std::string_view kSoulMark = "res/csbimages/common/dizi_0002.png";
constexpr std::string_view kChipMark = "res/csbimages/common/zhuangbei_0001.png";

// The config holds pairs of goods id and width, and the first pair with the id wins. A pair {id,
// 150} gives 150; a pair with the id alone gives the default of 120.
float nameWidthOf(GoodsId goodsId) {
    for (const auto& pair : commonConfig<std::vector<std::vector<std::int64_t>>>("itemViewNameWidthLst")) {
        if (!pair.empty() && pair[0] == goodsId.value()) return pair.size() > 1 ? pair[1] : kNameWidth;
    }
    return kNameWidth;
}

// The first part of the record that has a level wins, even if that level is 0; nullopt means that
// none has one.
std::optional<std::int64_t> levelOfItemCell(const Item& item) {
    for (const auto* level :
         {&item.discipleData.level, &item.equipData.level, &item.daofaData.level, &item.runeData.level}) {
        if (level->has()) return **level;
    }
    return std::nullopt;
}

// Here 0 counts as not refined, so the search goes on to the next part, unlike in
// levelOfItemCell().
std::int64_t refineLevelOf(const Item& item) {
    for (const std::int64_t level : {*item.discipleData.refineLv, *item.equipData.refineLv, *item.daofaData.refineLv}) {
        if (level != 0) return level;
    }
    return 0;
}

}  // namespace

ItemCell::ItemCell() : CellBase("common/unit_item_view") {}

ItemCell::ItemCell(const ItemCellData& data) : ItemCell() {
    updateData(data);
}

// The base builds a new body, so the name label's style, box and visibility have to be carried
// over by hand. The data, the glow and a fixed count are not taken along.
ItemCell::ItemCell(const ItemCell& other)
    : CellBase(other), _countVisible(other._countVisible), _onPaleGround(other._onPaleGround) {
    const Text& name = other.getTxtName();
    getTxtName().setStyle(name.getStyle());
    getTxtName().setBoxRules(name.getBoxRules());
    getTxtName().setVisible(name.isVisible());
}

std::unique_ptr<Node> ItemCell::cloneSelf() const {
    return std::unique_ptr<Node>(new ItemCell(*this));
}

Image& ItemCell::getImgQualityBg() const {
    return part<Image>("imgQualityBg");
}

Image& ItemCell::getIcon() const {
    return part<Image>("imgItem");
}

Image& ItemCell::getImgDebris() const {
    return part<Image>("imgDebris");
}

Text& ItemCell::getTxtName() const {
    return part<Text>("txtName");
}

Text& ItemCell::getTxtNumber() const {
    return part<Text>("txtNumber");
}

// A quality given in the data wins over the goods' own. 0 means goods without a row, for which
// updateData() draws the empty slot.
int ItemCell::shownQuality() const {
    if (_data.quality > 0) return _data.quality;
    return getGoodsCfgById(_data.goodsId) ? model<BagModel>().getGoodsQuality(_data.goodsId) : 0;
}

void ItemCell::updateData(const ItemCellData& data) {
    // Must run before `_data` is replaced, since it reads the old `isExtra` to know whether that
    // mark is on.
    undoKindMarks();
    _data = data;
    // Makes any glow callback still waiting for the previous goods stale.
    ++_refreshes;
    const GoodsRow* row = getGoodsCfgById(data.goodsId);
    if (data.goodsId && !row) printDebug("没有找到配置文件, self._goodsId = {}", data.goodsId.value());

    showIcon(row);
    const int quality = shownQuality();
    getImgQualityBg().loadTexture(quality > 0 ? getGoodBgByQuality(quality) : kEmptySlot);
    // Has to come before addGlow(): it raises `_refreshes`, which would turn a glow requested
    // earlier into a stale one.
    removeEffect();
    // An owner's glow is requested again although it is still there, so that it plays the
    // animation of the new quality.
    if (row && (_ownerGlow || (row->isEffect && !data.notEffect))) addGlow(false);
    showCount();
    if (data.isExtra) part("imgExtra").setVisible(true);
    if (row) showKindMarks(*row);
    showStars(row);
    if (getTxtName().isVisible()) showName();
}

void ItemCell::showItem(ItemId itemId) {
    const Item* item = model<BagModel>().getGoodsInfoByItemId(itemId);
    if (!item) return clear();
    const auto quality = static_cast<int>(item->discipleData.quality.orElse(item->equipData.quality));
    updateData(
        {.goodsId = item->goodsId, .amount = *item->count, .quality = quality, .itemId = itemId, .isStar = true});
    // The badges follow updateData(), which blanks them if the cell showed a record before. The
    // flag below is set last for the same reason: updateData() resets it.
    showLv(itemId);
    if (!item->discipleData.has()) showRefineLv(itemId);
    _showsRecord = true;
}

void ItemCell::clear() {
    updateData({});
}

// A cell is reused for other goods, so whatever the last refresh set for its goods must go.
void ItemCell::undoKindMarks() {
    if (std::exchange(_iconShrunk, false)) getIcon().setScale(1);
    if (std::exchange(_debrisMoved, false)) getImgDebris().shiftFromPlace({});
    if (_data.isExtra) part("imgExtra").setVisible(false);
    if (_runeEffect) _runeEffect->removeFromParent();
    getImgDebris().setVisible(false);
    part("imgIndex").setVisible(false);
    // Badges are blanked only after showItem(); those an owner put on a plainly filled cell stay
    // through refreshes.
    if (std::exchange(_showsRecord, false)) {
        setLv("");
        setRefineLv("");
    }
}

// An icon path in the data wins over everything, including a rune's effect. Otherwise disciples
// take the head of their model and other goods their usual icon.
void ItemCell::showIcon(const GoodsRow* row) {
    std::string path = _data.iconPath;
    const bool isHead = row && (row->goodsType == GoodsType::DISCIPLE || row->goodsType == GoodsType::DISCIPLE_SOUL);
    if (path.empty() && row) {
        if (row->goodsType == GoodsType::RUNES && row->iconEffect != 0) {
            _runeEffect = playOn("imgItem", row->iconEffect, row->quality, kRuneEffectScale);
            // playOn() centres the effect in the icon's present size, which may still be the 92 of
            // a head shown before. The icon becomes 80 below, so the centre is set to (40, 40).
            _runeEffect->setPosition(kIconSide / 2, kIconSide / 2);
            _runeEffect->setVisible(!isGray());
        }
        if (row->goodsType == GoodsType::DISCIPLE) {
            const int modelId = _data.modelId != 0 ? _data.modelId : getModelIdByGoodsId(row->id);
            path = getIconByModelId(modelId, MODEL_ICON_TYPE::ICON);
        } else {
            path = iconMgr::getGoodsIconPath(row->id);
        }
    }
    const float side = isHead ? kHeadSide : kIconSide;
    getIcon().setContentSize({side, side});
    getIcon().loadTexture(path);
}

void ItemCell::showCount() {
    const bool known = getGoodsCfgById(_data.goodsId) != nullptr;
    const Amount count = _data.amount ? *_data.amount : known ? model<BagModel>().getGoodsCountById(_data.goodsId) : 0;
    Text& label = getTxtNumber();
    // By default 5 shows and 1 does not; setCountVisible() decides instead for any count above 0.
    // A fixed text also needs a count above 0 to stay visible through a refresh.
    label.setVisible(count > 0 && (_fixedCount || _countVisible.value_or(count > 1)));
    if (count <= 0 || _fixedCount) return;
    label.setString("x" + countText(count));
    // Takes back the red that showNeed() may have left.
    label.setTextColor(Color::white);
}

// Kinds that return early get no corner mark; those that break go on to the mark below the switch.
void ItemCell::showKindMarks(const GoodsRow& row) {
    Image& debris = getImgDebris();
    switch (row.goodsType) {
        case GoodsType::XINFA:
            getIcon().setScale(kXinfaIconScale);
            _iconShrunk = true;
            return;
        case GoodsType::CARD:
            // The card's place in its set takes the mark's usual corner.
            debris.shiftFromPlace({0, debris.getContentSize().height - 96});
            _debrisMoved = true;
            // The function is empty until a feature provides it, and then the card keeps its mark
            // but shows no index.
            if (const auto& indexImage = service<CardLooks>().indexImage) {
                const std::string path = indexImage(row.id);
                part<Image>("imgIndex").loadTexture(path);
                part("imgIndex").setVisible(!path.empty());
            }
            break;
        case GoodsType::DISCIPLE_SOUL:
        case GoodsType::EQUIP_CHIP:
        case GoodsType::LACKCHAPTER:
        case GoodsType::EXCLUSIVE_EQUIP_CHIP: break;
        default: return;
    }
    debris.loadTexture(row.goodsType == GoodsType::DISCIPLE_SOUL ? kSoulMark : kChipMark);
    debris.setVisible(true);
}

void ItemCell::showStars(const GoodsRow* row) {
    // An explicit star count, even 0, keeps the bag from being asked. Otherwise only equipment
    // with `isStar` and a record in the bag gets stars.
    int stars = _data.star.value_or(0);
    if (!_data.star && _data.isStar && row && row->goodsType == GoodsType::EQUIP) {
        const Item* item = model<BagModel>().getGoodsInfoByItemId(_data.itemId);
        if (item && item->equipData.starLv.has()) {
            const EquipUpStarRow* star = findStarRow(item->equipData.starLv, row->upstarId);
            stars = star ? star->star : 0;
        }
    }
    int number = 0;
    // With 3 stars the first three widgets show and the rest hide; 7 is cut to 5, and 0 hides them
    // all.
    for (Widget* star : part("pnlStars").getWidgets()) star->setVisible(++number <= std::min(stars, kStars));
}

// Acts on the label at once and is remembered for later refreshes.
void ItemCell::setCountVisible(bool visible) {
    _countVisible = visible;
    getTxtNumber().setVisible(visible);
}

void ItemCell::setNumberString(std::string text, float fontSize) {
    // Nothing in the class clears this again, so a cell with a fixed text no longer shows counts
    // from showCount().
    _fixedCount = true;
    getTxtNumber().setVisible(true);
    getTxtNumber().setString(std::move(text));
    if (fontSize > 0) getTxtNumber().setFontSize(fontSize);
}

void ItemCell::setNumberString(Amount amount, float fontSize) {
    setNumberString("x" + countText(amount), fontSize);
}

void ItemCell::showNeed(const GoodsAmount& needed) {
    show(needed);
    const Amount held = model<BagModel>().getGoodsCountById(needed.goodsId);
    // Written after show(), which puts the plain count there. Holding 3 of 5 gives "3/5" in the
    // short colour, holding 5 gives "5/5" in white. The next refresh replaces it.
    Text& label = getTxtNumber();
    label.setString(countText(held) + "/" + countText(needed.amount));
    label.setTextColor(held < needed.amount ? kShortColor : Color::white);
    label.setVisible(true);
}

void ItemCell::setShowNobody(bool empty) {
    getIcon().setVisible(!empty);
    part("txtNobody").setVisible(empty);
}

void ItemCell::isShowQualityBg(bool shown) {
    getImgQualityBg().setVisible(shown);
}

void ItemCell::applyGray(bool gray) {
    for (const char* name : {"imgItem", "imgIndex", "imgQualityBg", "imgLvBg"}) part(name).setGray(gray);
    // The effects are hidden while the cell is gray. Those created later check isGray()
    // themselves.
    if (_glow) _glow->setVisible(!gray);
    if (_runeEffect) _runeEffect->setVisible(!gray);
}

void ItemCell::showBadge(std::string_view ground, std::string_view label, std::string text, int quality) {
    Image& plate = part<Image>(ground);
    plate.setVisible(!text.empty());
    if (text.empty()) return;
    part<Text>(label).setString(std::move(text));
    plate.loadTexture(ImgQualityRfnBg(quality));
    // The label has its new text by now, so the plate fits it: a text 40 wide gives 52, one 10
    // wide gives the minimum of 30.
    plate.setWidth(std::max(30.F, part(label).getContentSize().width + 12));
}

void ItemCell::setLv(std::string level) {
    showBadge("imgLvBg", "txtLevel", std::move(level), shownQuality());
}

// A level of 0 shows as "0", since only an empty text hides the badge.
void ItemCell::setLv(std::int64_t level) {
    setLv(std::to_string(level));
}

void ItemCell::showLv(ItemId itemId) {
    const Item* item = model<BagModel>().getGoodsInfoByItemId(itemId);
    // Without a record or a level the badge stays as it is.
    if (const auto level = item ? levelOfItemCell(*item) : std::nullopt) setLv(*level);
}

void ItemCell::setRefineLv(std::string value) {
    const GoodsRow* row = getGoodsCfgById(_data.goodsId);
    showBadge("imgRfnBg", "txtRefine", std::move(value), row ? row->quality : shownQuality());
}

void ItemCell::showRefineLv(ItemId itemId) {
    const Item* item = model<BagModel>().getGoodsInfoByItemId(itemId);
    const std::int64_t level = item ? refineLevelOf(*item) : 0;
    // A daofa starts at 1.
    const bool unrefined = item && item->daofaData.has() && level == 1;
    showBadge("imgRfnBg", "txtRefine", unrefined ? "" : getNumberChineseStr(level), shownQuality());
}

// The defaults give a box of 120 by 48 with its top 5 below the cell: the offset is -5 - 48 = -53.
// At a body scale of 0.5 all of this is doubled, so the font is set to 40. The scale is read once,
// so call this again after the cell is resized.
void ItemCell::showGoodsName(const GoodsNameOptions& options) {
    Size size = options.size.value_or(Size{nameWidthOf(_data.goodsId), options.fontSize * 2 + 8});
    if (size.height == 0) size.height = options.fontSize * 3;
    // The name keeps its size on the screen however the cell is scaled.
    const float undo = 1 / bodyScale();
    Text& label = getTxtName();
    label.setFontSize(options.fontSize * undo);
    label.setContentSize({size.width * undo, size.height * undo});
    label.pinTo(anchor::bottom, (options.position.value_or(Vec2{0, -5}) - Vec2{0, size.height}) * undo);
    label.setVisible(true);
    showName();
    // Replaces the name that showName() has just written. The next refresh writes the goods' own
    // name again, because the label is visible.
    if (!options.text.empty()) label.setString(options.text);
}

void ItemCell::showName() {
    const int quality = shownQuality();
    if (_onPaleGround) {
        getTxtName().setTextOutline(quality > 1 ? QualityNoOutlineColor(quality) : kItemCellInk);
    } else if (quality > 0) {
        getTxtName().setTextColor(getColorByQuality(quality));
    }
    getTxtName().setString(getGoodsName(_data.goodsId));
}

void ItemCell::addGlow(bool byOwner) {
    // Returns before the owner's wish is noted, so addEffect() has an effect only once the cell
    // holds known goods.
    if (!getGoodsCfgById(_data.goodsId)) return;
    _ownerGlow |= byOwner;
    Effect::preload(kItemCellGlowEffect, guard([this, refresh = _refreshes] {
                        // The cell may have been refilled while the effect was loading; that
                        // refresh asks for its own glow if it needs one.
                        if (refresh != _refreshes) return;
                        // A glow that is already there is replayed in the current quality, so
                        // repeated requests never stack two effects.
                        if (_glow) return _glow->play(fmt::format("effect_{}", shownQuality()), true);
                        _glow = playOn("nodeEffect", kItemCellGlowEffect, shownQuality(), 1);
                        _glow->setVisible(!isGray());
                    }));
}

void ItemCell::removeEffect() {
    if (_ownerGlow) return;
    // Cancels a glow that is still loading. An owner's glow returns above, so its pending load
    // stays valid.
    ++_refreshes;
    if (_glow) _glow->removeFromParent();
}

void ItemCell::tapped() {
    // An empty cell has no details to open, so the tap is only logged.
    if (!_data.goodsId) return printDebug("self._goodsId是空值～！！屏蔽点击事件");
    showGoodsDetails(_data.goodsId);
}

}  // namespace cloudstep
