/*
 * Builds buttons from data and keeps one selected, with its page visible and the others hidden. A
 * touch goes through tap(), which either selects the button or shows a tip that its function is
 * closed. Selection updates the old and the new button and then calls one handler. Keys, the
 * button list and the stored data run in the same order, so key 1 is index 0 in both.
 */
#include "ui/components/radio_group.h"

#include <fmt/core.h>

#include "engine/widgets/image.h"
#include "ui/display.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

constexpr int kRedPointZOrder = 100;

}  // namespace

RadioGroup::RadioGroup(RadioGroupParams params) : _params(std::move(params)) {
    const bool vertical = _params.direction == RadioGroupParams::DIRECTION_VERTICAL;
    FlowRules rules;
    rules.flow = vertical ? Flow::Column : Flow::Row;
    rules.gap = {_params.space, _params.space};
    rules.align = vertical ? Align::Start : Align::Center;
    (vertical ? rules.padding.bottom : rules.padding.right) = _params.space;
    setFlowRules(rules);
    for (const RadioButtonData& data : _params.buttons) addButton(data);
    setScale(gameSize().GetSceneScale());
    // Comes last because it needs the buttons. The handler thus runs within the constructor, with
    // 0 as the previous key and before setPages() can have been called. An index out of range
    // leaves nothing selected.
    setSelectedIndex(_params.selectedIndex);
}

void RadioGroup::addButton(RadioButtonData data) {
    if (data.image.empty()) data.image = _params.buttonImage;
    PageButton& button = _params.buttonClass ? addChild(_params.buttonClass(data)) : add<RadioButton>(data);
    _buttons.push_back(&button);
    if (data.redPointId) {
        Image& point = button.addChild(std::make_unique<Image>("theme/red_dot.png"), kRedPointZOrder);
        point.setPosition(15, button.getContentSize().height - 10);
        point.setVisible(false);
        _redPoints[*data.redPointId] = &point;
        _params.services.registerPoint(*data.redPointId, point);
    }
    // The key is the list's size after the push, so the first button gets 1.
    button.onTouch(guard([this, &button, key = static_cast<int>(_buttons.size())](const TouchEvent& event) {
        if (!event.ended() || tap(key)) button.touchEvent(event);
    }));
    const bool barred = data.name == "btnHomelandHelp" && _params.services.inNewPlayerWorld;
    button.setTouchEnabled(!barred);
    // A locked button is dimmed but still takes touches, so that tap() can explain why it is
    // closed. A barred one takes none.
    button.setBright(!barred && isUnlocked(data));
}

bool RadioGroup::isUnlocked(const RadioButtonData& data) const {
    return !data.funcId || !_params.services.isOpen || _params.services.isOpen(*data.funcId);
}

bool RadioGroup::tap(int key) {
    const RadioButtonData& data = _params.buttons[key - 1];
    // The lock is tested here only, so setSelectedIndex() called from code can select a locked
    // button.
    if (isUnlocked(data)) {
        setSelectedIndex(key);
        return true;
    }
    const RadioGroupServices& services = _params.services;
    // `funcId` is present here, since isUnlocked() is true for data without one.
    const std::string name = services.getViewName ? services.getViewName(*data.funcId) : data.text;
    const std::optional<int> level = services.getPlayerLevel ? services.getPlayerLevel(*data.funcId) : std::nullopt;
    viewMgr().showTip(level ? fmt::format("{}{}级开启", name, *level) : name + "没开启");
    return false;
}

void RadioGroup::setSelectedIndex(int key) {
    if (key == _selected || key < 1 || key > std::ssize(_buttons)) return;
    // The new key is stored before the handler runs, so getSelectedIndex() already returns it
    // there, and a repeated call with that key ends at once.
    const int before = std::exchange(_selected, key);
    // Going from 2 to 3 first lowers and deselects 2, then raises and selects 3. On the first
    // selection `before` is 0 and has no button.
    for (const int changed : {before, key}) {
        if (changed == 0) continue;
        PageButton& button = *_buttons[changed - 1];
        button.setLocalZOrder(changed == key ? 1 : 0);
        button.setSelected(changed == key);
        if (Node* page = button.getPage()) page->setVisible(changed == key);
    }
    const Callback<int, int>& own = _params.buttons[key - 1].handler;
    (own ? own : _params.handler)(key, before);
}

void RadioGroup::setPages(const std::map<int, Node*>& pages) {
    for (const auto& [key, page] : pages) {
        if (!page || key < 1 || key > std::ssize(_buttons)) continue;
        // The selection may precede the pages, so each page takes its visibility from the current
        // key here.
        _buttons[key - 1]->setPage(page);
        page->setVisible(key == _selected);
    }
}

void RadioGroup::cleanRedPoint() {
    // The map is emptied first, so a second call removes nothing twice.
    for (const auto& [id, point] : std::exchange(_redPoints, {})) _params.services.removePoint(id);
}

}  // namespace cloudstep
