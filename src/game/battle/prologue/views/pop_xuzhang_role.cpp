// The choice between the male and the female lead.
#include "game/base/disciple/disciple_pictures.h"
#include "game/base/goods/bag_config.h"
#include "game/base/guide.h"
#include "game/base/windows/prologue_windows.h"
#include "ui/audio.h"
#include "ui/components/effect.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

struct Lead {
    std::string_view set;
    std::string_view figure;
    int effect;
    int sound;
    int record;
};
constexpr Lead kXuzhangRoleMale{"nodeMale", "nodeMaleRole", 5777, 10003, 8};
constexpr Lead kFemale{"nodeFeMale", "nodeFemaleRole", 5778, 10006, 9};

constexpr int kConfirmEffect = 5028;
constexpr int kConfirmSound = 6042;
constexpr int kConfirmedRecord = 10;
// How far into its effect a lead's figure appears.
constexpr double kFigureDelay = 4.0 / 15;

// Opens on the male lead. A change sets _isMale first, so that other() is then the lead to leave:
// its "effect_2" plays, bringOn follows with "effect_1" of the chosen one, and the figure appears
// a little into it. From the change until then pnlTouchSwallow has its touch on.
class PopXuzhangRole : public View<LeadChoiceArgs> {
    void initWidget() override {
        // The male lead's id comes first and the female's second.
        const auto leads = commonConfig<std::array<GoodsId, 2>>("leadingIds");
        getDiscipleRes(config<GoodsRow>().at(leads[0]).model, widget(kXuzhangRoleMale.figure));
        getDiscipleRes(config<GoodsRow>().at(leads[1]).model, widget(kFemale.figure));

        _imgChoice = widget("imgChoice");
    }

    void initEventFunc() override {
        onClick("imgMaleD", [this] { change(true); });
        onClick("imgFeMaleD", [this] { change(false); });
        onClick("imgChoice", [this] { confirm(); });
    }

    void onEnter() override {
        showSet();
        playEffect(kConfirmEffect, {.parent = &*_imgChoice, .loop = true});
        // The opening and the figure's delay share one timer name, so change can cancel whichever
        // is pending.
        timerAfter(0.3, "entrance", [this] {
            playSound(kXuzhangRoleMale.sound);
            bringOn();
        });
    }

    void destroy() override { stopSound(); }

    const Lead& chosen() const { return _isMale ? kXuzhangRoleMale : kFemale; }
    const Lead& other() const { return _isMale ? kFemale : kXuzhangRoleMale; }

    void showSet() {
        widget(chosen().set).setVisible(true);
        widget(other().set).setVisible(false);
    }

    void change(bool toMale) {
        // An opening still pending would otherwise bring on the newly chosen lead before the old
        // one has left.
        cancelTimer("entrance");
        widget("pnlTouchSwallow").setTouchEnabled(true);
        _isMale = toMale;
        showSet();
        // With autoRemove off in bringOn, the chosen lead's effect stays until it is taken away
        // here.
        if (_roleEffect) _roleEffect->removeFromParent();
        widget(other().figure).setVisible(false);
        playSound(chosen().sound);
        playEffect(other().effect,
                   {.parent = &widget("effectNode"), .onEnd = guard([this] { bringOn(); }), .animation = "effect_2"});
    }

    void bringOn() {
        _roleEffect = playEffect(chosen().effect,
                                 {.parent = &widget("effectNode"), .animation = "effect_1", .autoRemove = false});
        // The figure follows 4/15 of a second, about 0.27 seconds, after the effect starts.
        timerAfter(kFigureDelay, "entrance", [this] {
            widget(chosen().figure).setVisible(true);
            widget("pnlTouchSwallow").setTouchEnabled(false);
        });
    }

    void confirm() {
        args().onChosen(_isMale);
        // Record 8 is made for the male lead or 9 for the female, then 10 in both cases.
        guide().guideRecord(chosen().record);
        guide().guideRecord(kConfirmedRecord);
        audio().playSound(kConfirmSound);
        close();
    }

    void playSound(int soundId) {
        stopSound();
        _sound = audio().playSound(soundId);
    }

    void stopSound() {
        // The handle is emptied as it is used, so a second stop, such as the one in destroy, finds
        // nothing to do.
        if (_sound) audio().stopSound(*std::exchange(_sound, {}));
    }

    Weak<Effect> _roleEffect;
    std::optional<AudioHandle> _sound;
    bool _isMale = true;

    Weak<Widget> _imgChoice;
};

}  // namespace

VIEW_CLASS(pop_xuzhang_role, PopXuzhangRole, {.desc = "选择主角", .wtype = VC::POPUP, .mask = false})

}  // namespace cloudstep
