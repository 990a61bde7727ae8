/*
 * Builds the parts of the head bar in the constructor and redraws them when the unit's values
 * change. The bars and the lock read the unit at the moment of the call, so a new value must be
 * stored there first, while setZhenQi() draws the value it is given. The constructor fills in no
 * hp, shield or zhenqi, so drawBars() and setZhenQi() have to follow it.
 */
#include "game/battle/unit/model_ui.h"

#include <algorithm>

#include "engine/scene/node_scheduler.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/image.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/text.h"
#include "game/battle/unit/unit.h"
#include "runtime/log.h"
#include "ui/components/effect.h"

namespace cloudstep {
namespace {

using namespace unit_const;

constexpr int kFadeTag = 100;
constexpr int kFullZhenQiEffect = 5162;
constexpr int kQiShiEffect = 5199;
constexpr float kBuffIconStep = 26;
// A dark plate behind the name, so that a name in any quality colour reads over the field and beside the red bar.
constexpr std::string_view kNamePlate = "res/images/battle/head/name_plate.png";
constexpr Vec2 kNamePlace{0, 0};
constexpr Size kNamePadding{12, 4};

template <class T, class... Args>
T& addAt(Node& parent, Vec2 position, Args&&... args) {
    T& child = parent.add<T>(std::forward<Args>(args)...);
    child.setAnchorPoint(anchor::center);
    child.setPosition(position);
    return child;
}

Text& addLabelModelUi(Node& parent, Vec2 position, std::string words, Color color) {
    Text& label = addAt<Text>(parent, position, std::move(words), 18.F, color);
    label.enableOutline(Color::black, 2);
    return label;
}

}  // namespace

ModelUI::ModelUI(const Unit& unit) : _unit(unit) {
    setName("headUI");
    buildZhenQiRow();
    buildBars();
    buildName();
    _buffRow = &addAt<Node>(*this, {unit.isAttacker() ? -60 : 60, 30});
    _buffRow->setName("buffs");
}

void ModelUI::buildName() {
    // The plate goes in before the lettering to lie behind it, and gets its size once the words
    // can be measured: letters of 80 by 22 give a plate of 92 by 26.
    Image& plate = addAt<Image>(*this, kNamePlace, kNamePlate);
    plate.setName("namePlate");
    Text& name = addLabelModelUi(*this, kNamePlace, _unit.attr().name, _unit.attr().qualityColor);
    name.setName("name");
    const Size letters = name.getTextBounds().size();
    plate.setContentSize({letters.width + kNamePadding.width, letters.height + kNamePadding.height});
}

void ModelUI::buildZhenQiRow() {
    _zhenQiRow = &addAt<Node>(*this, {0, 35});
    for (int index = 0; index < MAX_ZHENQI; ++index) {
        const Vec2 place{ZHENQI_OFFX[index], 0};
        addAt<Sprite>(*_zhenQiRow, place, ZHENQI_IMG_BG);
        _pips[index].filled = &addAt<Sprite>(*_zhenQiRow, place, ZHENQI_IMG);
        _pips[index].lock = &addAt<Sprite>(*_zhenQiRow, place, ZHENQI_IMG_LOCK);
        _pips[index].lock->setVisible(false);
    }
    _count = &addLabelModelUi(*_zhenQiRow, {33, 0}, "x5", {3, 190, 237});
    _count->setName("zhenQiCount");
    _count->setAnchorPoint(anchor::left);
}

void ModelUI::buildBars() {
    const Vec2 place{0, 20};
    addAt<Sprite>(*this, place, HPBG_IMG);
    _midBar = &addAt<LoadingBar>(*this, place, HPMID_IMG);
    _midBar->setName("midBar");
    _hpBar = &addAt<LoadingBar>(*this, place, HP_IMG);
    _hpBar->setName("hpBar");
    for (LoadingBar* bar : {_midBar, _hpBar}) {
        bar->setDirection(_unit.isAttacker() ? LoadingBar::Direction::Left : LoadingBar::Direction::Right);
    }
}

// The shield always keeps its room, and pushes the shown hp down.
void ModelUI::drawBars(double seconds) {
    // At least 1, to avoid a division by zero. With hpmax 1000, shield 300 and hp 900, the hp is
    // cut to 700: the front bar stands at 70 percent, the one behind at 100. Limiting the shield
    // first keeps the upper bound for hp from going below 0.
    const std::int64_t max = std::max<std::int64_t>(_unit.attr().hpmax, 1);
    const std::int64_t shield = std::clamp<std::int64_t>(_unit.getShield(), 0, max);
    const std::int64_t hp = std::clamp<std::int64_t>(_unit.getHp(), 0, max - shield);
    const auto percent = [max](std::int64_t part) { return static_cast<float>(100.0 * part / max); };
    _hpBar->setPercent(percent(hp));
    _midBar->setPercent(percent(hp + shield), seconds);
}

Node& ModelUI::addRowEffect(int effectId, float x) {
    const SchedulerScope scope(getScheduler());
    Effect& effect = _zhenQiRow->add<Effect>(effectId);
    effect.setPosition(x, 0);
    effect.play("effect", true);
    return effect;
}

void ModelUI::setZhenQi(std::int64_t value) {
    if (value < 0) return log4battle.error("真气数值错误:{}", value);
    for (int index = 0; index < MAX_ZHENQI; ++index) _pips[index].filled->setVisible(index < value);
    const bool full = value >= MAX_ZHENQI;
    _count->setVisible(full && !_qiShiEffect);
    if (full) {
        _count->setString(fmt::format("x{}", value));
        if (!_fullEffect) _fullEffect = addRowEffect(kFullZhenQiEffect, -10);
    } else if (_fullEffect) {
        // The handle is not cleared by hand: being weak, it empties with the node, and the next
        // full value adds a new effect.
        _fullEffect->removeFromParent();
    }
}

// Unlocking undoes both looks, since the zhenqi may have changed under the lock.
void ModelUI::showLock(bool locked) {
    const std::int64_t value = _unit.getZhenQi();
    for (int index = 0; index < MAX_ZHENQI; ++index) {
        // When the row is full no pip is free to carry a lock, so the filled ones take the
        // disabled image instead. With a value of 3, the first three pips keep their image and
        // locks cover the rest.
        _pips[index].filled->setTexture(locked && value >= MAX_ZHENQI ? ZHENQI_IMG_DISABLE : ZHENQI_IMG);
        _pips[index].lock->setVisible(locked && index >= value);
    }
}

void ModelUI::addQiShiEffect() {
    if (!_qiShiEffect) _qiShiEffect = addRowEffect(kQiShiEffect, 40);
    // The mark stands at x 40 and the count starts at x 33, so the count gives way; setZhenQi()
    // keeps it hidden while the mark is there.
    _count->setVisible(false);
}

void ModelUI::delQiShiEffect() {
    if (_qiShiEffect) _qiShiEffect->removeFromParent();
}

void ModelUI::showHeadUI(bool show, double seconds) {
    if (seconds <= 0) return setOpacity(show ? 255 : 0);
    // Ends a tagged fade still under way, which would otherwise work against the new one.
    stopActionByTag(kFadeTag);
    runAction(show ? act::fadeIn(seconds) : act::fadeOut(seconds), kFadeTag);
}

void ModelUI::addBuffIcon(int buffId, std::string_view path) {
    _buffIcons.push_back({buffId, &_buffRow->add<Sprite>(path)});
    placeBuffIcons();
}

void ModelUI::removeBuffIcon(int buffId) {
    const auto icon = std::ranges::find(_buffIcons, buffId, &BuffIcon::buffId);
    // UnitBuffs calls this for buffs that never had an icon too, so an unknown id is no error.
    if (icon == _buffIcons.end()) return;
    icon->image->removeFromParent();
    _buffIcons.erase(icon);
    placeBuffIcons();
}

void ModelUI::placeBuffIcons() {
    // Icons run away from the middle, to the left for an attacker, whose third icon stands at -52.
    // Placing them all again closes the gap left by a removed one.
    const float step = _unit.isAttacker() ? -kBuffIconStep : kBuffIconStep;
    for (std::size_t index = 0; index < _buffIcons.size(); ++index)
        _buffIcons[index].image->setPosition(step * index, 0);
}

}  // namespace cloudstep
