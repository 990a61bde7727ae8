/*
 * Keeps one application object alive at a time, and replaces it after a frame that leaves it
 * wishing to reboot.
 */
#include "app/client.h"

#include "app/my_app.h"
#include "platform/fault.h"
#include "ui/frame.h"

namespace cloudstep {

Client::Client() {
    provideMachineServices();
    restart();
}

Client::~Client() {
    contain("shutdown", [this] { _app->onSysShutdown(); });
}

void Client::step(double seconds) {
    stepFrame(seconds);
    if (_app->wish() == MyApp::Wish::Reboot) restart();
}

void Client::restart() {
    if (_app) _app->onSysShutdown();
    // The old object goes before the next is built; make_unique alone would construct the new one
    // while the old still lived.
    _app.reset();
    _app = std::make_unique<MyApp>();
    ++_bootCount;
    _app->onCreate();
    _app->run();
}

bool Client::isRunning() const {
    return _app->wish() != MyApp::Wish::Quit;
}

}  // namespace cloudstep
