// The stage badge that several top battle windows draw: a title image chosen by the stage's tier and its number.
#pragma once

#include "game/challenges/topbattle/sanzhenrong_model.h"
#include "ui/view.h"

namespace cloudstep {

inline constexpr int kStageEmblemEffect = 5375;

// `holder` holds the images imgStage and artLab; a missing stage shows "无".
inline void drawStageBadge(ViewBase& view, Node& holder, const ThreeLineupLevelRow* stage) {
    Image& title = view.image(holder, "imgStage");
    Text& number = view.text(holder, "artLab");
    const std::string titlePath = stage ? SanzhenrongModel::getStageImgTitleByQuality(stage->quality) : "";
    title.setVisible(!titlePath.empty());
    if (!titlePath.empty()) title.loadTexture(titlePath);
    number.setString(stage ? std::to_string(SanzhenrongModel::badgeNumber(stage->id)) : std::string("无"));
}

// The animation of a stage's emblem at rest.
inline std::string stageEmblemAnimation(const ThreeLineupLevelRow& stage) {
    return "effect_2" + std::to_string(stage.effect.value_or(2));
}

// The top battle's windows, with the effect that plays once and then loops.
template <class Args = NoArgs>
class TopBattleView : public View<Args> {
protected:
    // Plays `first` once under `parent`, then `looping` for as long as the parent lasts.
    void playOnceThenLoop(int effectId, Node& parent, std::string first, std::string looping) {
        Weak<Node> holder(parent);
        this->playEffect(effectId, {.parent = &parent,
                                    .onEnd = this->guard([this, effectId, holder, looping] {
                                        if (Node* alive = holder.get())
                                            this->playEffect(effectId,
                                                             {.parent = alive, .loop = true, .animation = looping});
                                    }),
                                    .animation = std::move(first)});
    }
};

}  // namespace cloudstep
