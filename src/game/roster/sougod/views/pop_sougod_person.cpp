// Introduces one rare disciple; a tap closes it once the entrance is over.
#include "engine/layout/timeline.h"
#include "game/base/windows/sougod_windows.h"
#include "game/roster/disciple/disciple_model.h"
#include "game/roster/sougod/sougod_config.h"
#include "game/roster/sougod/sougod_const.h"
#include "game/roster/sougod/views/draw_parts.h"
#include "ui/audio.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kSougodPersonTitleEffect = 5913;
constexpr int kSougodPersonQualityEffect = 5914;
// In the order of rarity(), which counts from 1, hence the - 1 where a colour is picked.
constexpr std::array kRareColors{Color::hex(0xf958ff), Color::hex(0xff8758), Color::hex(0xff4747)};

// Fills in the disciple and plays the entrance with closing switched off. The animation's last
// frame calls endEntrance(), which allows closing and starts the title effect and the voice.
class PopSougodPerson : public View<SougodPersonArgs> {
    void initWidget() override {
        // One pulse of the hint takes 2.5 seconds: 1.2 to brighten, 1.2 to dim and 0.1 of rest.
        widget("txtHint").runAction(
            act::repeatForever(act::sequence(act::fadeTo(1.2, 225), act::fadeTo(1.2, 30), act::delay(0.1))));
        showIntroduction(getUiNode(), args().goodsId);
        text("txtMotto").setString(config<DiscipleMottoRow>().at(args().goodsId).fromDes1);
        // Below purple the layout's own colour stays, as there is no entry for rarity 0.
        if (rarity() > 0) widget("imgColor").setColor(kRareColors.at(rarity() - 1));
        addQualityEffect();
    }

    void initEventFunc() override {
        // Closing waits for the entrance to end.
        onClick("pnlClose", [this] { close(); });
        widget("pnlClose").setTouchEnabled(false);
    }

    void onEnter() override {
        // Opened from a ten-draw, its closing makes that popup turn the next batch. Without this
        // message the cards after the rare one would stay face down.
        if (args().isTenActon) addCloseHook([] { viewMgr().updateData(pop_sougod_get_ten, SougodRounds{}); });
        playAnimation("animation0").setLastFrameCallFunc(guard([this] { endEntrance(); }));
    }

    // 1 to 3 for purple, orange and red; 0 below.
    int rarity() const {
        // Quality 4 gives 4 - 4 + 1 = 1 and quality 6 gives 3. The clamp turns 3 and lower into 0,
        // and anything above 6 into 3, which keeps kRareColors in range.
        return std::clamp(config<GoodsRow>().at(args().goodsId).quality - SougodConst::kRareQuality + 1, 0, 3);
    }

    void addQualityEffect() {
        // The animation names are built from the rarity and start at "effect_1", so 0 has none to
        // play.
        if (rarity() == 0) return;
        playEffect(kSougodPersonQualityEffect,
                   {.parent = &widget("pnlGlow"), .loop = true, .animation = "effect_" + std::to_string(rarity())});
    }

    void endEntrance() {
        widget("pnlClose").setTouchEnabled(true);
        addQualityEffect();
        playEffect(kSougodPersonTitleEffect, {.parent = &widget("imgTitle"), .loop = true});
        // A sound id of 0 means that the disciple has no voice, and nothing is played.
        if (const int voice = DiscipleModel::getDiscipleSoundId(args().goodsId)) audio().playSound(voice);
    }
};

}  // namespace

VIEW_CLASS(pop_sougod_person, PopSougodPerson, {.desc = "道友登场", .wtype = VC::POPUP})

}  // namespace cloudstep
