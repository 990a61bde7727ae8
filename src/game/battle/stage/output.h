// Everything that floats over the fighters: numbers, words, buff images, banners and talk bubbles. It also flies the
// buff projectiles. Without an output layer, as after a skip, it shows no texts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "game/base/battle_const.h"

namespace cloudstep {

class BattleStage;
class UnitModel;

class Output {
public:
    explicit Output(BattleStage& stage) : _stage(stage) {}

    void setOutputView(Node& layer);
    // During a combined skill the models stand in a node at the field's centre. Turning it on clears the layer.
    void setInHetiShow(bool inShow);

    // Values are signed changes.
    void showHp(UnitModel& model, std::int64_t value);
    void showBaoJi(UnitModel& model, std::int64_t value);
    void showZhaoJia(UnitModel& model, std::int64_t value);
    void showFanTan(UnitModel& model, std::int64_t value);
    void showZhenQiChange(UnitModel& model, std::int64_t value);
    void showSanBi(UnitModel& model);
    void showWuDi(UnitModel& model);
    void showAttackerWordTip(UnitModel& model, int type);
    void showDefenderWordTip(UnitModel& model, int type);
    // For type 7 the image is the id of a xinfa.
    void showBuffImage(UnitModel& model, const std::string& image, std::optional<int> type = {});
    void showAllHurt(UnitModel& model, std::int64_t value);
    void showModelAttrAdd(UnitModel& model, std::int64_t value);
    void showAttrAdd(int type, const Callback<>& onEnd);
    void showModelTalk(UnitModel& model, const std::string& words, double seconds = 1, Vec2 offset = {});

    // The name of the texts that float over that unit.
    static std::string textNameOf(UnitId uid);

    static void runStraightEffect(Node& node, Vec2 from, Vec2 to, Callback<> onEnd);
    // The control point is relative to `from`.
    static void runCurveEffect(Node& node, Vec2 from, Vec2 to, Vec2 control, Callback<> onEnd);

private:
    Node* addText(UnitModel& model, Vec2 offset, int showType);
    Node* addKeptText(UnitModel& model, int showType = 1);
    void showLabelled(UnitModel& model, std::string_view image, std::string number, std::string_view font);
    void showWord(UnitModel& model, std::string_view image);
    void showAttrChange(UnitModel& model, const std::string& path, bool up);
    void showXinFaIcon(UnitModel& model, const std::string& xinfaId);

    BattleStage& _stage;
    Weak<Node> _layer;
    Vec2 _centerOffset;
};

}  // namespace cloudstep
