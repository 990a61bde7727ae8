// The kill-star boss's traffic with the server: the boss and its homeland at entering the game and after the push
// that a boss came, the full record for the boss screen and the homeland, and the challenge.
#pragma once

#include <functional>

#include "game/base/ctrl_base.h"
#include "game/homeland/killstar/killstar_model.h"
#include "pb/killstar.h"

namespace cloudstep {

// What the victory window's kill-star part reads: the challenge's reply and the boss it was fought against.
struct KillstarFight {
    M_KillStar::Challenge reply;
    std::string bossName;
    int bossQuality = 1;
};

class KillstarCtrl : public Ctrl<KillstarModel> {
public:
    void init();

    // The callback runs after the reply, whatever it was.
    void reqGetData(std::function<void()> onDone = {});
    // The callback runs only after a reply that was not refused. A poll asks without the spinner.
    void reqOpenSysData(std::function<void(const KillStarRecord&)> onDone = {}, bool poll = false);
    // Nothing while a battle is under way.
    void reqChanenge(std::function<void(const M_KillStar::Challenge&)> onDone = {});

private:
    void onSynData(const M_KillStar::Sync& push);
};

}  // namespace cloudstep
