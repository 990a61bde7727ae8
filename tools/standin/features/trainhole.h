// The train hole on the stand-in.
#pragma once

#include <optional>

#include "pb/trainhole.h"
#include "standin/player.h"

namespace cloudstep::standin {

// Decides the coming rushes, in place of chance; nothing gives chance back.
void fixRushes(Player& player, std::optional<bool> succeed);
// Replaces the record as it stands, whatever it holds.
void setTrainHole(Player& player, const M_TrainHole::TrainHole& record);

}  // namespace cloudstep::standin
