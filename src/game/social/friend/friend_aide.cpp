// The one-key assistant's plays of lingqi: claiming what friends gave, and giving every friend theirs.
#include "game/aide/plays/aide_plays.h"
#include "game/social/friend/friend_ctrl.h"
#include "game/social/friend/friend_model.h"
#include "runtime/config.h"

namespace cloudstep {

// Both previews read only the model's lists, and both afterRun steps bring those lists up to date,
// so a preview asked for afterwards answers from the new state.
void addFriendAidePlays() {
    aidePlays().add(AideType::Zengsong, {.preview =
                                             [](const M_Role::Scheme&) {
                                                 if (model<FriendModel>().getLingQiLst().empty()) return AidePreview{};
                                                 return AidePreview{
                                                     .status = AidePreview::Ready,
                                                     .awards = {commonConfig<GoodsAmount>("friendGift")}};
                                             },
                                         .afterRun =
                                             [](const M_Role::XZSRow&) {
                                                 // Clearing fires no event. The request after it
                                                 // refills the list through setLingQiLst, which fires
                                                 // EVENT_LING_QI; until that reply comes, the preview
                                                 // above sees an empty list.
                                                 model<FriendModel>().removeLingQiLst();
                                                 ctrl<FriendCtrl>().reqReceiveList();
                                             }});
    aidePlays().add(AideType::LQzengsong,
                    {.preview =
                         [](const M_Role::Scheme&) {
                             const std::vector<Friend>& friends = model<FriendModel>().getFriendLst();
                             if (friends.empty()) return AidePreview{};
                             // One friend still waiting is enough: canSend of false, false, true
                             // gives Ready, while all false gives Done. Having no friends was
                             // already answered with the default preview.
                             const bool waiting =
                                 std::ranges::any_of(friends, [](const Friend& one) { return *one.canSend; });
                             if (!waiting) return AidePreview{.status = AidePreview::Done};
                             return AidePreview{.status = AidePreview::Ready, .tip = "赠送好友灵气"};
                         },
                     .afterRun = [](const M_Role::XZSRow&) { model<FriendModel>().sendLingQi(); }});
}

}  // namespace cloudstep
