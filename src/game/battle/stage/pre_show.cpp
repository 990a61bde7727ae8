/*
 * Plays an effect that carries a unit's portrait on one of its bones, and drops the skill's title
 * in beside it. Both hang in the field's pre-show node and are made while the field's scheduler is
 * bound, so they follow the battle's speed and pauses. Events inside the effect's animation decide
 * when the portrait shows and fades. A combined skill runs two such effects and reports its end
 * after the second one finishes. Without the pre-show node nothing is shown, but the end callbacks
 * still run, so the caller is not left waiting.
 */
#include "game/battle/stage/pre_show.h"

#include "engine/scene/clipping_node.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/image.h"
#include "game/base/unit_config.h"
#include "game/battle/stage/battle_stage.h"
#include "ui/components/effect.h"

namespace cloudstep {
namespace {

constexpr int kZhenQiEffect = 5888;
constexpr int kHeTiUserEffect = 5150;
constexpr int kHeTiAssistEffect = 5151;
constexpr std::string_view kHeTiClip = "res/images/unpack/heti_clip.png";
constexpr std::string_view kDefaultPainting = "res/images/lineup/105105.png";

// With a clip image the painting goes inside a stencil node and shows where that image is more
// than half opaque. The painting starts invisible and waits for an event in onKeyEvent to reveal
// it.
Image& addPainting(Node& holder, std::string_view path, std::string_view clipImg) {
    Node* parent = &holder;
    if (!clipImg.empty()) {
        auto& clip = holder.add<StencilNode>();
        clip.makeStencil<Sprite>(clipImg);
        clip.setAlphaThreshold(0.5F);
        parent = &clip;
    }
    Image& painting = parent->add<Image>(path.empty() ? kDefaultPainting : path);
    painting.setName("imgPortrait");
    painting.setAnchorPoint(anchor::center);
    painting.setOpacity(0);
    return painting;
}

void onKeyEvent(Image& painting, std::string_view name) {
    if (name == "evt_model_left") {
        painting.setOpacity(255);
        painting.shineWhite(0.5);
    } else if (name == "evt_model_right") {
        painting.setOpacity(255);
    } else if (name == "evt_model_l_alpha" || name == "evt_model_r_alpha") {
        painting.runAction(act::fadeOut(0.3));
    }
}

// Without that bone the holder stays where it is. The bone's name is captured as a view, so its
// text must outlive the holder; the callers pass literals.
void rideBone(Node& holder, Effect& effect, std::string_view bone) {
    if (!effect.getBoneInfo(bone)) return;
    const auto follow = [&holder, &effect, bone] {
        const BoneInfo place = *effect.getBoneInfo(bone);
        holder.setPosition(place.worldX, place.worldY);
    };
    // Placed once right away, so that the portrait does not spend its first frame at the holder's
    // origin.
    follow();
    holder.scheduleUpdate(follow);
}

}  // namespace

void PreShow::playZhenQiPreShow(int skillId, const SpineId& userModel, Callback<> onEnd) {
    playSkillTitleByImage(_stage.getListener().getZhenQiNameIconBySkillId(skillId), {-220, 70}, 0.8);
    playPreShowByInfo({.effId = kZhenQiEffect, .bone = "bone_model_right", .modelId = userModel}, std::move(onEnd));
}

void PreShow::playHeTiPreShow(int skillId, const SpineId& userModel, const SpineId& assistModel, Callback<> onEnd) {
    const SkillRow* skill = config<SkillRow>().find(skillId);
    // A skill without a row counts as no sacrifice and plays "effect_2".
    const bool sacrifice = skill && static_cast<HEBI_TYPE>(skill->combineType) == HEBI_TYPE::SHE_SHEN;
    playSkillTitleByImage(_stage.getListener().getHetiNameIconBySkillId(skillId), {0, -430}, 1);

    // Reset before either part starts, because a part ends at once when the pre-show node is
    // missing: the count then goes from 0 to 1 in the first call and to 2 in the second, which
    // runs onEnd. Overlapping runs would share this count.
    _finishedParts = 0;
    const Callback<> partEnded = guard([this, onEnd] {
        if (++_finishedParts == 2) onEnd();
    });
    playPreShowByInfo({.effId = kHeTiUserEffect,
                       .action = sacrifice ? "effect_1" : "effect_2",
                       .bone = "bone_model_right",
                       .modelId = userModel},
                      partEnded);
    playPreShowByInfo(
        {.effId = kHeTiAssistEffect, .bone = "bone_model_left", .clipImg = kHeTiClip, .modelId = assistModel},
        partEnded);
}

void PreShow::playSkillTitleByImage(const std::string& image, Vec2 pos, double startFade) {
    Node* layer = _stage.getField().getSkillPreShowNode();
    if (image.empty() || !layer) return;
    const auto scope = _stage.getFieldSched().bind();
    Sprite& title = layer->add<Sprite>(std::string_view(image));
    title.setName("imgSkillTitle");
    title.setLocalZOrder(static_cast<int>(HETI_ORDER::SKILL_NAME));
    title.setPosition(pos);
    title.setOpacity(0);
    title.setScale(5);
    // With a startFade of 0.8 the title is hidden for 0.8 s, fades in by 0.95, has shrunk from
    // five times its size by 1.34 and is removed at 2.34.
    title.runAction(act::sequence(act::delay(startFade), act::fadeIn(0.15), act::easeOut(act::scaleTo(0.39, 1), 0.39F),
                                  act::delay(1), act::removeSelf()));
}

void PreShow::playPreShowByInfo(const Portrait& info, Callback<> onEnd) {
    Node* layer = _stage.getField().getSkillPreShowNode();
    if (!layer) return onEnd();
    // Must stand before the effect is made, since only nodes created under the scope run on the
    // field's clock.
    const auto scope = _stage.getFieldSched().bind();
    Effect& effect = layer->add<Effect>(info.effId, true, std::move(onEnd));
    effect.setLocalZOrder(static_cast<int>(HETI_ORDER::UI_SHOW));
    effect.play(info.action);

    Node& holder = effect.add();
    const std::string path = _stage.getListener().getModelImageByModelId(modelNumber(info.modelId.text()));
    Image& painting = addPainting(holder, path, info.clipImg);
    rideBone(holder, effect, info.bone);
    effect.registerCbk({AnimEventType::Event},
                       painting.guard([&painting](const AnimEvent& event) { onKeyEvent(painting, event.name); }));
}

}  // namespace cloudstep
