// The attribute that a realized node has just given.
#include "game/base/guide.h"
#include "game/roster/martial/martial_windows.h"
#include "ui/audio.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kDigestionAttrTipsGainSound = 6033;

class PopDigestionAttrTips : public View<DigestionTipsArgs> {
    void initWidget() override {
        text("lblShow").setString(args().data);
        audio().playSound(kDigestionAttrTipsGainSound);
        addCloseHook([] { guide().checkHasGuide(); });
    }
};

}  // namespace

VIEW_CLASS(pop_digestion_attr_tips, PopDigestionAttrTips, {.desc = "领悟属性", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
