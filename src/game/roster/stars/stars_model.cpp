/*
 * Stores the new record before announcing it, so listeners find it in the model.
 */
#include "game/roster/stars/stars_model.h"

namespace cloudstep {

void StarsModel::setStarsData(const TrainHoleRecord& record) {
    _record = record;
    EVENT_SET_STARS.fire(record);
}

}  // namespace cloudstep
