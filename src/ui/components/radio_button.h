// The buttons of a RadioGroup: each may carry the page that it shows.
#pragma once

#include "engine/widgets/button.h"

namespace cloudstep {

class Image;

struct RadioButtonData {
    std::string name = {};
    std::string text = {};
    std::string font = {};
    // The button's kind has its own default.
    std::optional<float> fontSize = {};
    Color fontColor = {251, 255, 255};

    // For a RadioButton.
    std::string image = {};
    bool selected = false;
    // For a CustomButton. The title images are the normal one and the selected one.
    std::string normal = {};
    std::string pressed = {};
    std::optional<std::pair<std::string, std::string>> titleImg = {};

    // For the group: a handler in place of its own, a red point, and the function that must be open.
    Callback<int, int> handler = {};
    std::optional<int> redPointId = {};
    std::optional<int> funcId = {};
};

class PageButton : public Button {
public:
    void setPage(Node* page) { _page = page; }
    Node* getPage() const { return _page.get(); }
    // The group calls it after every touch event, except a release that it refused.
    virtual void touchEvent(const TouchEvent& /*event*/) {}

protected:
    PageButton(const RadioButtonData& data, std::string_view normal, std::string_view pressed, float usualFontSize);

private:
    Weak<Node> _page;
};

// Darkened, where its picture is opaque, unless selected.
class RadioButton : public PageButton {
public:
    explicit RadioButton(const RadioButtonData& data);

    void setSelected(bool selected) override;

private:
    Node* _mask;
};

// The tab of a CustomTabView. Selected, it shows its pressed picture and spaces its title out.
class CustomButton : public PageButton {
public:
    explicit CustomButton(const RadioButtonData& data);

    // Does nothing while it is dimmed.
    void setSelected(bool selected) override;
    void touchEvent(const TouchEvent& event) override;

private:
    void showTitle();

    std::string _text;
    Image* _normalTitle = nullptr;
    Image* _selectedTitle = nullptr;
};

}  // namespace cloudstep
