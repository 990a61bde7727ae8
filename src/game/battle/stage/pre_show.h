// What precedes a zhenqi skill or a combined skill: an animation across the field that carries the portraits of the
// acting units, with the skill's title dropping in over it.
#pragma once

#include <string>

#include "engine/scene/geometry.h"
#include "platform/lifetime.h"
#include "ui/components/spine_id.h"

namespace cloudstep {

class BattleStage;

class PreShow : public Owner {
public:
    explicit PreShow(BattleStage& stage) : _stage(stage) {}

    void playZhenQiPreShow(int skillId, const SpineId& userModel, Callback<> onEnd);
    // Only one may run at a time.
    void playHeTiPreShow(int skillId, const SpineId& userModel, const SpineId& assistModel, Callback<> onEnd);

private:
    struct Portrait {
        int effId = 0;
        std::string_view action = "effect";
        std::string_view bone;     // The portrait rides on it.
        std::string_view clipImg;  // The shape that the portrait is cut to, if any.
        SpineId modelId;
    };

    void playSkillTitleByImage(const std::string& image, Vec2 pos, double startFade);
    void playPreShowByInfo(const Portrait& info, Callback<> onEnd);

    BattleStage& _stage;
    int _finishedParts = 0;
};

}  // namespace cloudstep
