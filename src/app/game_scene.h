// The one scene of the client: its layers, its keys, and the start flow from unpacking through the update to the login.
#pragma once

#include "engine/scene/node.h"
#include "platform/input.h"

namespace cloudstep {

// Whether the screens of the start are still on their way, up to the login. Nothing else is drawn meanwhile, so each
// is drawn whole in its first frame rather than filling in over the next few.
struct StartScreens {
    bool coming = true;
};

class GameScene : public Node {
private:
    void onEnter() override;
    void preStart();
    void start();
    // The offline battle or a desktop tool, if the build asks for one instead of the game.
    bool startTool();
    void runUpdate();
    void showLogin();
    void onKey(const KeyInput& key);
    void onDeveloperKey(const KeyInput& key);
};

}  // namespace cloudstep
