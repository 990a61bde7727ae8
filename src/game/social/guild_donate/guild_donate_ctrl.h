// The alliance donations' traffic: the day's next donations, their rewards, and the alliance details they change.
#pragma once

#include "game/base/ctrl_base.h"
#include "runtime/model_base.h"

namespace cloudstep {

class GuildDonateModel : public ModelBase {
public:
    // The server took the player's next donations, by their count.
    Event<std::int64_t> EVENT_DONATED;
};

class GuildDonateCtrl : public Ctrl<GuildDonateModel> {
public:
    // The day's next `count` donations.
    void guildContri(std::int64_t count);
};

}  // namespace cloudstep
