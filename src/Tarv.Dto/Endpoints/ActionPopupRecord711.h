#pragma once
// The answer of ActionPopupApiB.Get711: which of the link claim popup's two one-time claims the
// account has made (the second cell's first, then the first cell's).
// Owned by: the call that builds or decodes it. Thread: any.

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct ActionPopupRecord711 {
  bool ClaimedB = false;
  bool ClaimedA = false;
};
ENGINE_RECORD(ActionPopupRecord711,
              (ClaimedB, "Y2xhaW1lZEI3MTE=" /* claimedB711 */),
              (ClaimedA, "Y2xhaW1lZEE3MTE=" /* claimedA711 */));

}  // namespace Tarv::Dto
