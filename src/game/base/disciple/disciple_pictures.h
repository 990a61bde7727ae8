// The pictures and figures of disciples, monsters and robots. A goods id leads to a model, and a model has them all.
#pragma once

#include <string>

#include "game/base/disciple/disciple_const.h"
#include "game/base/ids.h"
#include "platform/lifetime.h"

namespace cloudstep {

class Armature;
class Node;

// An image path; for MODEL, the row's `model` as text. An unknown model gives the leader's pictures, and an unknown
// goods id an empty path.
std::string getIconByModelId(int modelId, MODEL_ICON_TYPE kind);
std::string getIconById(GoodsId goodsId, MODEL_ICON_TYPE kind);

// The model of a disciple's, a monster's or a robot's row; 0 for an unknown id.
int configuredModel(GoodsId goodsId);

struct Figure {
    Node& node;
    Armature* skeleton;  // The same node; null when it is a painting.
};

// Adds the standing skeleton, or the painting of a model that has none, at the parent's centre.
Figure getDiscipleRes(int modelId, Node& parent);
// Calls back once getDiscipleRes() has nothing left to load for the model: at once for a painting. Two calls may answer
// in either order, so a window checks that the model is still the one it wants.
void getDiscipleResSync(int modelId, Callback<int> onReady);

}  // namespace cloudstep
