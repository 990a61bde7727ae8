// Shows one hexagram for a moment.
#include "game/base/guide.h"
#include "game/base/windows/sougod_windows.h"
#include "game/roster/sougod/sougod_const.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Needs no tap: it closes itself after 1.2 seconds.
class PopSougodHexagram : public View<SougodHexagramArgs> {
    void initWidget() override {
        image("imgHexagram").loadTexture(SougodConst::IMGBG2(args().index));
        // The guide goes on only after the picture has closed, and only when the caller set
        // isLian.
        if (args().isLian) addCloseHook([] { guide().checkHasGuide(); });
        timerAfter(1.2, [this] { close(); });
    }
};

}  // namespace

VIEW_CLASS(pop_sougod_hexagram, PopSougodHexagram, {.desc = "卦象", .wtype = VC::POPUP, .open = VC::TOBIG})

}  // namespace cloudstep
