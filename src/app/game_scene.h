// The one scene of the client: its layers, its keys, and the start flow from unpacking through the update to the login.
#pragma once

#include "engine/scene/node.h"
#include "platform/input.h"

namespace cloudstep {

class GameScene : public Node {
private:
    void onEnter() override;
    void preStart();
    void start();
    void runUpdate();
    void showLogin();
    void onKey(const KeyInput& key);
    void onDeveloperKey(const KeyInput& key);
};

}  // namespace cloudstep
