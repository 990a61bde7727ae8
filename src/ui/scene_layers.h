// The four layers on which everything is drawn, handed to the window manager, and the black edges that cover what
// lies outside the game window.
#pragma once

#include "engine/scene/node.h"

namespace cloudstep {

class SceneLayers : public Node {
public:
    SceneLayers();

private:
    Node& addLayer(std::string name);
    void addBlackEdges();
    void addEdge(const Rect& box, bool ornamented);
};

}  // namespace cloudstep
