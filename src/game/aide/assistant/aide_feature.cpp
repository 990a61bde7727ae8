#include "game/aide/assistant/aide_const.h"
#include "game/aide/assistant/aide_ctrl.h"
#include "game/aide/assistant/aide_windows.h"
#include "game/base/enter_game.h"
#include "game/base/windows/main_windows.h"
#include "game/stores/number/number_model.h"
#include "game/stores/open/main_buttons.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/reddot/reddot_rules.h"
#include "game/stores/role/role_model.h"

namespace cloudstep {
namespace {

// The free rune drawings of the day.
constexpr NumberType kFreeRuneDrawings{208};

// Whether the assistant was shown in this run: its button is new until then.
struct AideSeen {
    bool seen = false;
};

// New in every run until the assistant is first shown, whatever it has to do.
void aideRd() {
    if (service<AideSeen>().seen || !RedDotModel::openVisible("btnAide", sys_aide_main.name)) return;
    redDots().retainRedDotId(redDots().idOf(sys_main, "btnAide"));
}

void clearAideRd() {
    service<AideSeen>().seen = true;
    redDots().cleanRedDotId(redDots().idOf(sys_main, "btnAide"), true);
}

// The rewards that a claim play's record carries, waiting.
AidePreview pendingOnRecord(const AideScheme& record) {
    if (record.goodsList->empty()) return {};
    return {.status = AidePreview::Ready, .awards = toAmounts(*record.goodsList)};
}

AidePreview runeDrawing(const AideScheme&) {
    if (!model<RoleModel>().getGuildId()) return {};
    const bool free = model<NumberModel>().getCurCountByType(kFreeRuneDrawings) > 0;
    return {.status = free ? AidePreview::Ready : AidePreview::Done, .tip = "获得随机符纹"};
}

void addOwnPlays() {
    AidePlays& plays = aidePlays();
    plays.add(AideType::DMRenwu, {.preview = pendingOnRecord});
    plays.add(AideType::Shouhu, {.preview = pendingOnRecord});
    plays.add(AideType::DMHuiwen, {.preview = runeDrawing});
    plays.travelPlanSaved = [](const std::vector<M_Role::TravelPlan>& plan) { model<AideModel>().setXiuxing(plan); };
}

}  // namespace

void installAide() {
    addMainButton({.key = "Aide", .window = "sys_aide_main", .text = "助手", .rank = 190});
    registerCtrl<AideCtrl>("aide");
    addOwnPlays();
    redDotRules().startUp.add({.name = "aideRd", .rank = 320}, [] { aideRd(); });
    redDotRules().onSwitch(sys_aide_main, [] { clearAideRd(); });
}

}  // namespace cloudstep
