#include "game/common/item/cell_base.h"

#include <cmath>
#include <map>
#include <string>

#include "engine/layout/layouts.h"
#include "platform/fault.h"
#include "platform/services.h"
#include "ui/audio.h"
#include "ui/components/effect.h"

namespace cloudstep {
namespace {

constexpr int kCellBaseTapSound = 6002;

// The body of each kind of cell, built from its layout once: a grid makes dozens of cells, and cloning a built body
// costs a fraction of building the layout again. The bodies are never shown, and are built anew once the layouts
// change. Only the game thread makes cells.
class CellBodies {
public:
    std::unique_ptr<Widget> make(std::string_view file) {
        Layouts& all = layouts();
        if (all.revision() != _revision) {
            _bodies.clear();
            _revision = all.revision();
        }
        auto found = _bodies.find(file);
        if (found == _bodies.end()) found = _bodies.emplace(std::string(file), all.load(file)).first;
        return found->second->cloneWidget();
    }

private:
    std::uint64_t _revision = 0;
    std::map<std::string, std::unique_ptr<Widget>, std::less<>> _bodies;
};

}  // namespace

CellBase::CellBase(std::string_view layoutFile) : _layoutFile(layoutFile) {
    build();
    setSwallowTouches(false);
    doLayout();
}

CellBase::CellBase(const CellBase& other) : Widget(other), _layoutFile(other._layoutFile) {
    build();
    setTouchEnabled(other.isTouchEnabled());
    CellBase::onContentSizeChanged();
}

void CellBase::build() {
    std::unique_ptr<Widget> body = service<CellBodies>().make(_layoutFile);
    _body = body.get();
    _body->setAnchorPoint(anchor::center);
    adoptPart(std::move(body));
    onTouch(guard([this](const TouchEvent& event) {
        if (!event.ended()) return;
        audio().playSound(kCellBaseTapSound);
        if (std::abs(event.travel().x) > kDragLimit || std::abs(event.travel().y) > kDragLimit) return;
        _handler ? _handler() : tapped();
    }));
}

void CellBase::setTouchHandler(Callback<> handler) {
    _handler = std::move(handler);
    setTouchEnabled(true);
}

Size CellBase::measure(const Constraint& constraint) {
    const float side = constraint.width.value_or(constraint.height.value_or(_body ? _body->getContentSize().width : 0));
    return {side, side};
}

void CellBase::onContentSizeChanged() {
    if (!_body) return;
    const Size size = getContentSize();
    _body->setScale(std::min(size.width, size.height) / _body->getContentSize().width);
    _body->setPosition(size.at(anchor::center));
}

Effect& CellBase::playOn(std::string_view partName, int effectId, int quality, float scale) {
    Widget& host = part(partName);
    auto& effect = host.add<Effect>(effectId, false);
    effect.setPosition(host.getContentSize().at(anchor::center));
    effect.setScale(scale);
    effect.play(fmt::format("effect_{}", quality), true);
    return effect;
}

}  // namespace cloudstep
