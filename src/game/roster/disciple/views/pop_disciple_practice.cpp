// A companion's realms: what each gives and what it takes.
#include "game/roster/disciple/views/growth_page.h"

namespace cloudstep {
namespace {

constexpr int kRealmCount = 8;
constexpr int kReadyGlow = 5033;

// Redraws everything in fill(), on opening and after each practice event, so the button handler
// changes no texts itself.
class PopDisciplePractice : public View<DiscipleArgs> {
    void initWidget() override {
        fill();
        addModelEvent(model<DiscipleModel>().EVENT_PRACTICED, [this] {
            if (isShown()) fill();
        });
    }

    void initEventFunc() override {
        onClick("btnDown", [this] {
            ctrl<DiscipleCtrl>().activeRealm(args().itemId);
            // The glow stops at once, without waiting for the reply; the redraw after the event
            // starts it again if the next realm is ready too.
            stopEffect(kReadyGlow);
        });
    }

    void fill() {
        const DiscipleData& data = model<BagModel>().item(args().itemId).discipleData;
        const auto realm = static_cast<int>(data.realmLv);
        const SoulRealmRow* current = DiscipleModel::getSoulReaimConf(realm);
        // Null at the last realm, which is what hides the next-realm widgets and shows the "full"
        // text below.
        const SoulRealmRow* next = realm < kRealmCount ? DiscipleModel::getSoulReaimConf(realm + 1) : nullptr;
        showRealm(realm, text("txtJinjie1"), text("txtNLValue1"), text("txtZSValue1"));
        showLadder(realm, current);
        for (const char* name : {"pnlAfter", "imageArrow", "btnDown", "txtStateDesc", "txtLimit"}) {
            widget(name).setVisible(next);
        }
        widget("txtFull").setVisible(!next);
        // Stopped before the early return, so no glow is left at the top realm, and before it is
        // played again, so that repeated redraws do not stack it.
        stopEffect(kReadyGlow);
        if (!next) return;

        showRealm(realm + 1, text("txtJinjie2"), text("txtNLValue2"), text("txtZSValue2"));
        text("txtLimit").setString(fmt::format("修炼达到{}重可激活", next->needSoulLv));
        // Before the first realm there may be no current row, so the next realm's description
        // stands in.
        text("txtStateDesc").setString((current ? current : next)->desc);
        if (data.refineLv >= next->needSoulLv) playEffect(kReadyGlow, {.parent = &widget("btnDown"), .loop = true});
    }

    // The pictures are numbered by the refine level that each realm needs, which rises in twos.
    void showLadder(int realm, const SoulRealmRow* current) {
        for (int step = 1; step <= kRealmCount; ++step) {
            // Counts from the current realm in twos: if realm 3 needs level 10, step 5 gets 14.
            // Without a current row, steps 1 to 8 get 6 to 20. Steps above the realm use the "B"
            // picture.
            const int number = current ? current->needSoulLv + 2 * (step - realm) : 2 * step + 4;
            image(fmt::format("imageState{}", step))
                .loadTexture(fmt::format("res/images/state/{}{}.png", number, step > realm ? "B" : ""));
        }
        // Realm 0 still marks the first step, as there is no picture widget numbered 0.
        const int marked = std::clamp(realm, 1, kRealmCount);
        image("imageMax").loadTexture(fmt::format("res/images/state/{}c.png", marked));
        image("imageCircle").setPosition(image(fmt::format("imageState{}", marked)).getPosition());
    }
};

}  // namespace

VIEW_CLASS(pop_disciple_practice, PopDisciplePractice, {.desc = "境界", .wtype = VC::POPUP, .open = VC::TOBIG})

}  // namespace cloudstep
