// The permanent layer of notification bubbles: one icon a tag, dropped where the layout marks or the full screen on
// top names, the row growing to either side; a tap hands the tag's entries to its list and clears the tag.
#pragma once

#include <array>
#include <deque>
#include <memory>
#include <vector>

#include "game/common/bubbles/bubbles.h"
#include "ui/view.h"

namespace cloudstep {

class BubbleLayer : public View<> {
public:
    static constexpr int kTags = 13;
    // A dragged icon stays this far above the screen's bottom and below its top, clear of the bars.
    static constexpr float kBottomRoom = 95;
    static constexpr float kTopRoom = 135;
    static constexpr size_t kMostWaiting = kMostBubblesWaiting;

    void addPao(const BubbleTag& tag, BubbleEntry entry);
    // The entries waiting under a tag's number.
    size_t waiting(int number) const;
    // Where a row of so many icons lies on the screen once they have landed, at the home of the full screen on top.
    Rect rowBox(int icons);

protected:
    void initWidget() override;

private:
    struct Slot {
        std::shared_ptr<std::vector<BubbleEntry>> entries = std::make_shared<std::vector<BubbleEntry>>();
        Weak<Widget> icon;
        BubbleTag tag;
        // Where the icon comes to rest once its moves under way have ended.
        float restX = 0;
        bool landed = false;
        // Moved by the player's finger, it no longer follows the row's home.
        bool dragged = false;
    };
    // An icon on its way down, and the icons shown before it, which make room once it has landed.
    struct Drop {
        Weak<Widget> icon;
        std::vector<Weak<Widget>> before;
    };

    // The home that the full screen on top names in its layout with a marker `nodeBubbleHome`, or else the layer's.
    Vec2 homeOnTop();
    // The row follows its home, as a whole and at once.
    void moveHome(Vec2 home);
    Widget& dropIcon(Slot& slot);
    void land(const Widget& icon);
    void shiftAfterDrop(const std::vector<Weak<Widget>>& before);
    Slot* slotOf(const Widget* icon);
    void onIconTouch(int number, const TouchEvent& touch);
    void open(int number);
    static bool letsTouchesThrough();

    std::array<Slot, kTags + 1> _slots;
    // In the order raised.
    std::deque<Drop> _drops;
    Vec2 _home;
    // The layer's own home, for the screens that name none.
    Vec2 _ownHome;
    // The screen on top when it was last asked, and the marker that it names.
    Weak<ViewBase> _top;
    Weak<Node> _topHome;
    float _step = 0;
    bool _dragging = false;
};

}  // namespace cloudstep
