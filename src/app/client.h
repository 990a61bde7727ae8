// Runs one application object after another: a frame at a time, rebooting and quitting at the frame's end.
#pragma once

#include <memory>

namespace cloudstep {

class MyApp;

class Client {
public:
    // Boots inside the current scope, which holds the machine's services.
    Client();
    ~Client();

    void step(double seconds);
    // Ends the run as a killed process would, and starts another.
    void restart();
    bool isRunning() const;
    int bootCount() const { return _bootCount; }
    MyApp& application() const { return *_app; }

private:
    std::unique_ptr<MyApp> _app;
    int _bootCount = 0;
};

}  // namespace cloudstep
