#pragma once
// The answer of OverlayDetailApi.Get553 and Patch554: the player's saved selection of nine
// slots (an absent element is an empty slot) and the ids the player owns and may place. The
// slot picker and the quick slots read it.
// Owned by: the call that builds or decodes it. Thread: any.

#include "Tarv.Dto/Endpoints/TextArray.h"
#include "engine/records/Record.h"

namespace Tarv::Dto {

struct OverlayDetailRecord553 {
  TextArray OwnedIds;
  TextArray Slots;
};
ENGINE_RECORD(OverlayDetailRecord553, (OwnedIds, "b3duZWRJZHM1NTM=" /* ownedIds553 */),
              (Slots, "c2xvdHM1NTM=" /* slots553 */));

}  // namespace Tarv::Dto
