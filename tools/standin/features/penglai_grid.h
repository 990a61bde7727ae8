// The Penglai grid of a role, for tests and the tour to lay out a moment of play.
#pragma once

#include <vector>

#include "game/base/goods.h"
#include "pb/baigudong.h"
#include "standin/player.h"

namespace cloudstep::standin {

using PenglaiChest = GoodsAmounts;

// A robot's disciples, as many as asked, rows of robot_discple_conf that the client turns into disciples: its leading
// one first, then the grid's robots in turn.
std::vector<int> penglaiRobotRows(std::int64_t leading, std::size_t count);
// What a chest of the cell type holds at the role's level.
PenglaiChest penglaiChestOf(Player& player, int cellType);
// The columns as the client is told them, bottom first.
std::vector<std::vector<M_BaiGuDong::Cube>> penglaiGridOf(Player& player);
// Lays the columns out by cell type, bottom first; enemies get holders as a new grid does.
void setPenglaiGrid(Player& player, const std::vector<std::vector<int>>& types);
// The handlers of an inquiry and a fight, for a test to wrap.
M_BaiGuDong::RoleInfo penglaiGridCell(Player& player, const M_BaiGuDong::Position& position);
M_BaiGuDong::Challenge penglaiGridFight(Player& player, const M_BaiGuDong::Fight& fight);
// Hands the enemy of a cell to a robot of robot_discple_conf.
void setPenglaiGridRobot(Player& player, int column, int row, std::int64_t robotDisciple);
// Weakens or strengthens the grid's enemies; 1 is as made.
void setPenglaiGridStrength(Player& player, double strength);

}  // namespace cloudstep::standin
