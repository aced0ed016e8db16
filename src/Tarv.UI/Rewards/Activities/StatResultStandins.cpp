/*
 * Keeps the count of result scene openings in a function-local static, which the reset block
 * returns to zero.
 */
#include "Tarv.UI/Rewards/Activities/StatResultStandins.h"

#include "engine/runtime/StaticReset.h"

namespace Tarv::UI::Standins {

int& ResultSceneOpener::OpenCount() {
  static int count = 0;
  return count;
}

}  // namespace Tarv::UI::Standins

ENGINE_STATIC_RESET("Tarv::UI::BattlePanels::Standins",
                    { Tarv::UI::Standins::ResultSceneOpener::OpenCount() = 0; })
