// The leader's god name: the rank is in the role detail; this says what each rank gives and what the next needs.
#pragma once

#include "game/stores/role/role_config.h"
#include "runtime/model_base.h"

namespace cloudstep {

namespace XianmingConst {
inline constexpr std::string_view Title = "res/csbimages/xianming/xianmingts_0002.png";
}  // namespace XianmingConst

class XianmingModel : public ModelBase {
public:
    Event<> EVENT_PROMOTION;

    void promotionSucceed() { EVENT_PROMOTION.fire(); }
    static const GodNameRow* getGodNameConfById(std::int64_t godNameLv) {
        return cloudstep::getGodNameConfById(godNameLv);
    }
    static bool isTopRank(std::int64_t godNameLv) { return !getGodNameConfById(godNameLv + 1); }
};

}  // namespace cloudstep
