// Plays at random, as a careless player on a bad line would: taps, drags, holds, types and presses back, while the
// stand-in refuses, delays and drops replies and cuts the link, and now and then kills the game, installs it again or
// brings out a new version. Its choices depend only on the seed and the screen.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "game/base/ids.h"
#include "support/game/explorer.h"
#include "support/game/game.h"

namespace cloudstep {

class Monkey {
public:
    // It starts at the login screen, so an account without a role passes through the prologue. The game's package is
    // one that it can add its first-run pack to (support/game/package.h).
    Monkey(Game& game, std::string account, std::uint64_t seed);

    void act();
    // The same windows have been shown for long. Left alone, it might get out by quitting and so hide a dead end.
    bool seemsStuck() const;
    // Goes back by taps alone, on a good line. False when the main screen cannot be reached.
    bool goHome();

    // At a moment when nothing is on its way between them, what the client counts otherwise than the server: the
    // role's resources, the items and the tries left, one line each; and each item that the lineup, the mercenary
    // hall or the god grids name but the bag lacks. Empty when all agree or the moment is not one.
    std::vector<std::string> countsThatDiffer();
    // How many moments countsThatDiffer() has compared at.
    int countsCompared() const { return _countsCompared; }

    // What it did last, for the report of a failure.
    std::string trail() const;
    // Two runs that did the same have the same digest.
    std::string digest() const { return _digest; }
    // For each window that was seen, after how many actions it was the topmost.
    const std::map<std::string, int, std::less<>>& windowsSeen() const { return _windowsSeen; }
    void setVerbose(bool verbose) { _verbose = verbose; }

private:
    void comeBack(double eagerness);
    void upsetServer();
    void dealMishaps();
    void mendLine();
    void type();
    void touch();
    TouchTarget chooseTarget();
    void tap(const TouchTarget& target);
    void stroke(Vec2 from, Vec2 by, int frames);
    void pause();
    void look();
    bool tapWayBack();
    void note(std::string what);

    Game& _game;
    std::string _account;
    Random _random;
    Explorer _explorer{_random};
    std::deque<std::string> _trail;
    std::string _screen;
    int _looksAtScreen = 0;
    std::string _digest;
    std::map<std::string, int, std::less<>> _windowsSeen;
    bool _verbose = false;
    int _countsCompared = 0;
    std::vector<GoodsId> _roleResources;  // Those the role holds as numbers, not as items.
    // Where the package and the stand-in's versions lie, and the last version out; the package's own is the first.
    std::string _package;
    std::string _channel;
    int _version = 1;
};

}  // namespace cloudstep
