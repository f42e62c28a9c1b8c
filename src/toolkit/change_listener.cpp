/*
 * Hands out one shared listener, built on the first call.
 */
#include "toolkit/change_listener.h"

namespace quenzo::toolkit {

ChangeListener& NoChangeListener() {
  static ChangeListener listener;
  return listener;
}

}  // namespace quenzo::toolkit
