/*
 * Builds a strip of tabs from a layout's template button and keeps one of them marked as selected.
 * A press goes through chooseBtn, which waits for the close check, moves the mark and then calls
 * back with the tab's key. Positions count from 1 and index the tabs, while keys name the buttons
 * and go to the callback; the two differ only in the list look, when keys are given. A selected
 * position of 0 means that no tab is marked.
 */
#include "game/common/bars/tab_bar.h"

#include "engine/layout/layouts.h"
#include "game/common/widgets/host_view.h"
#include "platform/fault.h"
#include "runtime/text_format.h"

namespace cloudstep {
namespace {

std::string tabImage(TabBar::Look look, int position, bool selected) {
    const bool odd = position % 2 == 1;
    const char* name = selected ? (odd ? "tongyong_0030" : "tongyong_0042") : (odd ? "tongyong_0041" : "tongyong_0040");
    if (look == TabBar::Look::newtype) name = selected ? "tongyong_0072" : "tongyong_0071";
    return fillText("res/csbimages/common/$1.png", name);
}

std::string_view layoutOf(TabBar::Look look) {
    if (look == TabBar::Look::list) return "common/unit_top_bar_list";
    return look == TabBar::Look::newtype ? "common/unit_top_bar_newtype" : "common/unit_top_bar";
}

}  // namespace

TabBar::TabBar(Look look) : _look(look) {
    addChild(layouts().load(layoutOf(look)));
    _strip = &get("pnlTabStrip");
    // The list look starts empty and gets its tabs from setBtnStr.
    const int fixedTabs = look == Look::list ? 0 : look == Look::newtype ? 4 : 5;
    for (int position = 1; position <= fixedTabs; ++position) addTab(position);
}

void TabBar::addTab(int key) {
    auto& button = static_cast<Button&>(get("btnTabTemplate").cloneInto(*_strip));
    // The tab is stored before it is painted, since paint finds it by position. A list with keys 7
    // and 9 has imgBtn7 at position 1 and imgBtn9 at position 2.
    _tabs.push_back({&button, key});
    const int position = static_cast<int>(_tabs.size());
    button.setName(fmt::format("imgBtn{}", key));
    button.setTag(key);
    // Stays hidden until setBtnStr gives it a caption.
    button.setVisible(false);
    button.setClickFunc(guard([this, position] { chooseBtn(position); }));
    paint(position);
}

void TabBar::paint(int position) {
    Button& button = tab(position);
    const bool selected = position == _selected;
    button.loadTextureNormal(tabImage(_look, position, selected));
    button.setSelected(selected);
    // The selected tab takes no touches, so pressing it again does not run the callback.
    button.setTouchEnabled(!selected);
    if (_selectedOutline) button.getTitleLabel().enableOutline(*_selectedOutline, selected ? 2 : 0);
}

Button& TabBar::tab(int position) const {
    if (position < 1 || position > std::ssize(_tabs)) fail("no tab {} in {}", position, getName());
    return *_tabs[position - 1].button;
}

std::vector<Button*> TabBar::tabsAt(int position) const {
    if (position != 0) return {&tab(position)};
    std::vector<Button*> all;
    for (const Tab& entry : _tabs) all.push_back(entry.button);
    return all;
}

void TabBar::setTabs(const std::vector<std::string>& captions, Callback<int> onChosen, int first) {
    // Emptied first because setBtnStr calls back by itself in the list look, and that call must
    // not reach the previous callback.
    _onChosen = {};
    setBtnStr(captions);
    setBtnCB(std::move(onChosen));
    // Also checks the range of first, before the tab list is indexed with it.
    exitPractice(first);
    _onChosen(_tabs[first - 1].key);
}

// The fixed looks ignore keys and hide the tabs beyond the captions: five tabs with three captions
// show 1 to 3. The list look replaces its buttons, and a caption without a key gets its position,
// so three captions with the single key 7 are known as 7, 2 and 3.
void TabBar::setBtnStr(const std::vector<std::string>& captions, const std::vector<int>& keys) {
    if (_look == Look::list) {
        for (const Tab& entry : std::exchange(_tabs, {})) entry.button->removeFromParent();
        // Reset before the tabs are added, so that the first is painted as selected.
        _selected = 1;
        for (size_t index = 0; index < captions.size(); ++index) {
            addTab(index < keys.size() ? keys[index] : static_cast<int>(index) + 1);
        }
    }
    ViewBase* host = hostViewOf(*this);
    for (size_t index = 0; index < _tabs.size(); ++index) {
        Button& button = *_tabs[index].button;
        button.setVisible(index < captions.size());
        if (index < captions.size()) button.setTitleText(captions[index]);
        if (host) host->pushRedDot(button);
    }
    if (_look == Look::list && !_tabs.empty()) _onChosen(_tabs.front().key);
}

void TabBar::chooseBtn(int position) {
    viewMgr().willCloseLast(guard([this, position] {
        exitPractice(position);
        _onChosen(_tabs[position - 1].key);
    }));
}

// Takes the number from the first digit on and matches it against keys, not positions. A name
// without digits, or with an unknown key, does nothing.
void TabBar::clickBtn(std::string_view name) {
    const size_t start = name.find_first_of("0123456789");
    if (start == name.npos) return;
    const int key = std::stoi(std::string(name.substr(start)));
    for (size_t index = 0; index < _tabs.size(); ++index) {
        if (_tabs[index].key == key) return chooseBtn(static_cast<int>(index) + 1);
    }
}

void TabBar::exitPractice(int position) {
    // A grey tab leaves the mark where it was; chooseBtn still calls back after this.
    if (tab(position).isGray()) return;
    // The new position is stored before the old tab is painted, or the old one would be drawn as
    // still selected.
    if (const int was = std::exchange(_selected, position); was != 0) paint(was);
    paint(position);
}

void TabBar::unselect() {
    if (const int was = std::exchange(_selected, 0); was != 0) paint(was);
}

void TabBar::setBtnGrays(bool gray, int position) {
    for (Button* button : tabsAt(position)) button->setGray(gray);
}

void TabBar::setBtnGraysByTag(bool gray, int key) {
    const auto found = std::ranges::find(_tabs, key, &Tab::key);
    if (found != _tabs.end()) found->button->setGray(gray);
}

void TabBar::setBtnVisible(bool visible, int position) {
    // Position 0 has no effect here, unlike in the grey and swallow setters.
    if (position != 0) tab(position).setVisible(visible);
}

void TabBar::setBtnSwallowTouches(bool swallow, int position) {
    for (Button* button : tabsAt(position)) button->setSwallowTouches(swallow);
}

// The title colours go to the tabs that exist now, while the outline is kept for later ones. After
// setBtnStr has rebuilt a list, the colours have to be set again.
void TabBar::setTxtOutline(Color main, Color outline, Color small) {
    _selectedOutline = outline;
    for (int position = 1; position <= std::ssize(_tabs); ++position) {
        tab(position).setTitleColor(small);
        tab(position).setSelectedLook({}, main);
        paint(position);
    }
}

void TabBar::setHideBackground(bool shown) {
    get("imgTabGround").setVisible(shown);
}

// Made on demand, so that a bar without one cannot be mistaken for the holder of its window's close button.
void TabBar::setHideBackBtn(bool shown) {
    if (shown && !find("btnClose")) {
        auto& back = get("pnlTabRow").add<Button>("theme/btn_back.png");
        back.setName("btnClose");
        back.setLayoutIndex(0);
    }
    if (Widget* back = find("btnClose")) back->setVisible(shown);
    ViewBase* host = hostViewOf(*this);
    // A click handler set elsewhere is kept. Without a host the button stays without one until a
    // later call finds the window.
    if (shown && host && !get("btnClose").hasTouchHandler()) {
        get("btnClose").setClickFunc(host->guard([host] { host->close(); }));
    }
}

Panel& TabBar::getBgMask() const {
    return get<Panel>("imgBgMask");
}

void TabBar::setCloseBtnPosType(int kind) {
    // Does nothing until setHideBackBtn has made the button. A button 80 high is shifted by -80
    // for any kind but 1.
    if (Widget* back = find("btnClose")) back->shiftFromPlace({0, kind == 1 ? 0 : -back->getContentSize().height});
}

void TabBar::setListWidth(float x) {
    // The width is what remains from the strip's left edge: an edge at 40 and an x of 600 give
    // 560.
    _strip->setWidth(x - _strip->getBoundingBox().minX());
}

}  // namespace cloudstep
