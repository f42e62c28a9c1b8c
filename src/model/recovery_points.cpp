/*
 * Keeps shared points copy-on-write: Own() copies them before a change, while clear() just lets
 * shared ones go.
 */
#include "model/recovery_points.h"

namespace quenzo::model {

void RecoveryPoints::clear() {
  if (points_.use_count() > 1) {
    points_ = std::make_shared<Points>();
  } else {
    points_->clear();
  }
}

RecoveryPoints::Points& RecoveryPoints::Own() {
  if (points_.use_count() > 1) points_ = std::make_shared<Points>(*points_);
  return *points_;
}

}  // namespace quenzo::model
