// A row or column of buttons built from data, of which one is selected and shows its page. Keys count from 1.
#pragma once

#include <functional>
#include <map>

#include "engine/widgets/panel.h"
#include "ui/components/radio_button.h"

namespace cloudstep {

// What the group asks of the game. Without them every function is open and no red point lights up.
struct RadioGroupServices {
    std::function<bool(int funcId)> isOpen = {};
    std::function<std::string(int funcId)> getViewName = {};
    std::function<std::optional<int>(int funcId)> getPlayerLevel = {};
    Callback<int, Node&> registerPoint = {};
    Callback<int> removePoint = {};
    bool inNewPlayerWorld = false;
};

struct RadioGroupParams {
    enum Direction { DIRECTION_HORIZONTAL = 1, DIRECTION_VERTICAL };

    std::vector<RadioButtonData> buttons = {};
    // Makes RadioButtons unless given.
    std::function<std::unique_ptr<PageButton>(const RadioButtonData&)> buttonClass = {};
    std::optional<Direction> direction = {};
    float space = 10;
    // For buttons whose data has no image.
    std::string buttonImage = {};
    // Given the new key and the one before, which is 0 at first.
    Callback<int, int> handler = {};
    int selectedIndex = 1;
    RadioGroupServices services = {};
};

class RadioGroup : public Panel {
public:
    explicit RadioGroup(RadioGroupParams params);

    void setPages(const std::map<int, Node*>& pages);
    void setSelectedIndex(int key);
    int getSelectedIndex() const { return _selected; }
    PageButton* getSelectedButton() const { return _selected > 0 ? _buttons[_selected - 1] : nullptr; }
    const std::vector<PageButton*>& getButtons() const { return _buttons; }
    const std::map<int, Node*>& getRedPoints() const { return _redPoints; }
    void cleanRedPoint();

private:
    void addButton(RadioButtonData data);
    bool isUnlocked(const RadioButtonData& data) const;
    // False when the button's function is closed.
    bool tap(int key);

    RadioGroupParams _params;
    std::vector<PageButton*> _buttons;
    std::map<int, Node*> _redPoints;
    int _selected = 0;
};

}  // namespace cloudstep
