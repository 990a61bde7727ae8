// What the game may ask of the application object that runs it.
#pragma once

#include "platform/lifetime.h"

namespace cloudstep {

class AppBase : public Owner {
public:
    virtual ~AppBase() = default;

    // At the frame's end, destroys the application with all its state and starts another.
    virtual void reboot() = 0;
    // Ends the main loop at the frame's end.
    virtual void quit() = 0;

    // Set while the store reviews the game, which then offers less.
    void setIosVerifyFlag(bool flag) { _iosVerifyFlag = flag; }
    bool isIosVerifyFlag() const { return _iosVerifyFlag; }

    int memWarnTimes() const { return _memWarnTimes; }
    int memWarnLevel() const { return _memWarnLevel; }

protected:
    int _memWarnTimes = 0;
    int _memWarnLevel = 0;

private:
    bool _iosVerifyFlag = false;
};

AppBase& app();

}  // namespace cloudstep
