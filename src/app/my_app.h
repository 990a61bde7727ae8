// The application object. All state of a run hangs off it, so a reboot destroys it and builds another.
#pragma once

#include <string>

#include "platform/services.h"
#include "ui/app_base.h"

namespace cloudstep {

class MyApp : public AppBase {
public:
    enum class Wish { GoOn, Reboot, Quit };

    // Inside the scope of the machine's services.
    void onCreate();
    void run();
    void onMemoryWarning(int level);
    void onSysShutdown();

    void reboot() override;
    void quit() override { _wish = Wish::Quit; }
    Wish wish() const { return _wish; }

private:
    void initModules();
    void onDeviceMessage(const std::string& text);
    void initShareSdk();
    void printMemory() const;

    Services _services;
    Wish _wish = Wish::GoOn;
};

}  // namespace cloudstep
