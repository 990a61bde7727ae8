// Plays at random, as a careless player on a bad line would: taps, drags, holds, types and presses back, while the
// stand-in refuses, delays and drops replies and cuts the link. Its choices depend only on the seed and the screen.
#pragma once

#include <cstdint>
#include <map>
#include <set>

#include "platform/random.h"
#include "support/game/game.h"

namespace cloudstep {

class Monkey {
public:
    Monkey(Game& game, std::string account, std::uint64_t seed);

    void act();
    // Goes back by taps alone. False when the main screen cannot be reached.
    bool goHome();

    // What it did last, for the report of a failure.
    std::string trail() const;
    const std::set<std::string>& windowsSeen() const { return _windowsSeen; }

private:
    struct Target {
        std::string name;
        Vec2 point;
    };

    void keepPlaying();
    void upsetServer();
    void touch();
    Target chooseTarget();
    void stroke(Vec2 from, Vec2 by, int frames);
    bool tapWayBack();
    void note(std::string what);

    Game& _game;
    std::string _account;
    Random _random;
    int _boot = 0;
    std::map<std::string, int> _touches;
    std::vector<std::string> _trail;
    std::set<std::string> _windowsSeen;
};

}  // namespace cloudstep
