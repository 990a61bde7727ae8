// Travel's part in the one-key assistant.
#pragma once

#include <vector>

#include "pb/role.h"
#include "pb/travel.h"

namespace cloudstep {

// The plan as the assistant's travel play keeps it.
std::vector<M_Role::TravelPlan> toAidePlan(const std::vector<M_Travel::PlanEntry>& plan);

void addXiuXingAidePlays();

}  // namespace cloudstep
