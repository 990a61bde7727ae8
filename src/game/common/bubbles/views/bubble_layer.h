// The permanent layer of notification bubbles: one icon a tag, dropped where the layout marks, the row growing to
// either side; a tap hands the tag's entries to its list and clears the tag.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "game/common/bubbles/bubbles.h"
#include "ui/view.h"

namespace cloudstep {

class BubbleLayer : public View<> {
public:
    static constexpr int kTags = 13;

    void addPao(const BubbleTag& tag, BubbleEntry entry);
    // The entries waiting under a tag's number.
    size_t waiting(int number) const;

protected:
    void initWidget() override;

private:
    struct Slot {
        std::shared_ptr<std::vector<BubbleEntry>> entries = std::make_shared<std::vector<BubbleEntry>>();
        Weak<Widget> icon;
        BubbleTag tag;
    };

    Widget& dropIcon(Slot& slot);
    void shiftAfterDrop(const std::vector<Weak<Widget>>& before);
    void onIconTouch(int number, const TouchEvent& touch);
    void open(int number);
    static bool letsTouchesThrough();

    std::array<Slot, kTags + 1> _slots;
    Vec2 _home;
    float _step = 0;
    bool _dragging = false;
};

}  // namespace cloudstep
