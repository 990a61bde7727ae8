// The one-key assistant's plays of the wishing pool: its lucky bag, and a wish for a chosen disciple.
#include "game/aide/plays/aide_plays.h"
#include "game/base/number_const.h"
#include "game/homeland/wish/wish_model.h"
#include "game/stores/number/number_model.h"

namespace cloudstep {

void addWishAidePlays() {
    aidePlays().add(AideType::XJFudai, {.preview = [](const M_Role::Scheme&) {
                        const WishModel& wish = model<WishModel>();
                        // The same two conditions under which tapWish sends the player to the bag
                        // first: blessing full and today's reward not taken. Otherwise a default
                        // preview is returned, with no awards.
                        if (wish.getBless() != kFullBless || wish.isToDayGetReward()) return AidePreview{};
                        return AidePreview{.status = AidePreview::Ready,
                                           .awards = WishModel::getFubaoReward(wish.getLevel())};
                    }});
    aidePlays().add(AideType::XJQingyuan, {.tries = [] {
                        const NumberModel& numbers = model<NumberModel>();
                        const Amount most = numbers.getMaxCountByType(NumberType::NUM_XJ_XY_FREE);
                        // The model counts the tries left while the assistant wants those done:
                        // with a limit of 3 and 1 left, 2 are done.
                        return AideTries{.done = most - numbers.getCurCountByType(NumberType::NUM_XJ_XY_FREE),
                                         .limit = most};
                    }});
    // The same call, with the same argument, that fills the disciple picker.
    aidePlays().wishCandidates = [] { return model<WishModel>().getDiscipleList(true); };
}

}  // namespace cloudstep
