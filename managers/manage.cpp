// The computer manager (see managers/manage.h).
#include "managers/manage.h"

void Manage(int32_t& subSlot, int32_t& secondValue, int32_t& runnerSlot) {
  subSlot = 0;
  secondValue = 0;
  runnerSlot = 0;
}
