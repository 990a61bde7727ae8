// The role on the stand-in: its detail, its level and the systems open to it. Costs and rewards are in bag.h.
#pragma once

#include <functional>
#include <string_view>

#include "game/base/goods.h"
#include "pb/role.h"
#include "platform/json.h"
#include "standin/player.h"

namespace cloudstep::standin {

// Without the resources and the time, which are added when it is sent.
const M_Role::roleDetailInfo& roleOf(Player& player);
int levelOf(Player& player);
int vipLevelOf(Player& player);
// Takes over the present fields and pushes them: `changeRole(player, {.fightPoint = power})`. Fields that another
// player changes again and again, named by `about`, are pushed as their whole state, which takes the place of the
// push of them that no link has carried yet.
void changeRole(Player& player, const M_Role::roleDetailInfo& changes, std::string_view about = {});

// Both may raise the level by several steps, which grants stamina and opens systems.
void addExp(Player& player, Amount exp);
void raiseLevelTo(Player& player, int level);
void onLevelUp(std::function<void(Player&)> hook);

// A system is open from its `openLv` on.
bool isOpen(Player& player, SystemId system);
// Refuses with sysNotOpen unless the system behind that button is open.
void requireOpen(Player& player, std::string_view btnName, std::string_view viewName);

// The role's side of `countOf`, `spend` and `grant`; the amounts are signed.
Amount resourceOf(Player& player, GoodsId resource);
void changeResources(Player& player, const GoodsAmounts& changes);

// A remembered value of the client's, among those that it keeps on the server under one text key.
void setUserVar(Player& player, std::string_view key, Json value);

// When the present day began, for what starts afresh each day.
std::int64_t today();

}  // namespace cloudstep::standin
