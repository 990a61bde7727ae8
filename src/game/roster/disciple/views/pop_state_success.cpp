// The news that a companion's realm has been reached.
#include "game/roster/disciple/views/growth_page.h"

namespace cloudstep {
namespace {

class PopStateSuccess : public View<StateSuccessArgs> {
    void initWidget() override {
        const std::int64_t realm = args().goodsInfo.discipleData.realmLv;
        showRealm(realm, text("lblBeforeTitle"), text("lblA1"), text("lblA2"));
        showRealm(realm + 1, text("lblAfterTitle"), text("lblB1"), text("lblB2"));
    }
};

}  // namespace

VIEW_CLASS(pop_state_success, PopStateSuccess,
           {.desc = "境界激活", .wtype = VC::POPUP, .close = true, .maskText = 0.1F})

}  // namespace cloudstep
