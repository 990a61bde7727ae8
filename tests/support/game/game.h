// The whole client, booted on a virtual clock beside a stand-in server that it reaches over real sockets.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "support/screen/test_driver.h"
#include "ui/view.h"

namespace cloudstep {

class Client;

struct GameOptions {
    DeviceProfile device;
    // NAME=VALUE, as with --set.
    std::vector<std::string> settings;
    // Runs before the first boot, to provide fakes such as a NativeBridge.
    std::function<void(Services& machine)> prepare;
};

class Game : public TestDriver {
public:
    explicit Game(const GameOptions& options = {});
    ~Game() override;

    void step() override;
    // Ends the client as a killed process would and starts it again; the server and the data folder stay.
    void restart();
    Client& client() { return *_client; }

private:
    std::unique_ptr<Client> _client;
};

}  // namespace cloudstep
