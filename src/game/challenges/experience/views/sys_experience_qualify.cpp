// The ranking path: twelve places up a mountain, the view rising straight until the last straight place and then
// sliding sideways toward the summit.
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "game/challenges/experience/experience_path.h"
#include "game/challenges/experience/experience_windows.h"
#include "runtime/text_format.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Clones one item per place into a scroll area twice as wide as the view, then corrects the
// horizontal offset at each scroll event so that the view follows the path.
class SysExperienceQualify : public View<> {
    void initWidget() override {
        _view = child<ScrollView>("svPath");
        const Widget& item = widget("pnlItem");
        const float h = item.getContentSize().height;
        const Size view = _view->getContentSize();
        // The topmost place stands 15 heights up and is itself one height tall, which fills the 16
        // heights given here exactly. The width must match the one passed to pathPlaces: a view
        // 400 wide gives 800, with the column at 200 and the summit at 600.
        _view->setInnerContainerSize({view.width * 2, h * (kPathPlaces + 4)});
        _places = pathPlaces(view.width * 2, h);
        for (int place = 0; place < kPathPlaces; ++place) {
            Widget& copy = item.cloneInto(_view->getInnerContainer());
            copy.setVisible(true);
            copy.setAnchorPoint({0.5F, 0});
            copy.setPosition(_places[static_cast<size_t>(place)]);
            text(copy, "txtPlace").setString(fillText("第$1阶", place + 1));
        }
        // The path starts at the bottom, so the first place is what the player sees on opening.
        _view->jumpToBottom();
    }

    void initEventFunc() override {
        _view->onScroll(guard([this](ScrollEvent) { follow(); }));
    }

    void follow() {
        const Vec2 now = _view->getContentOffset();
        const Vec2 wanted = pathOffset(now.y, _places);
        // Only x is ever corrected. The same y gives the same x, so if setting the offset raises
        // another scroll event, that one finds nothing to change.
        if (wanted.x != now.x) _view->setContentOffset(wanted);
    }

    Weak<ScrollView> _view;
    std::array<Vec2, kPathPlaces> _places{};
};

}  // namespace

VIEW_CLASS(sys_experience_qualify, SysExperienceQualify, {.desc = "历练排位", .wtype = VC::SYSTEM})

}  // namespace cloudstep
