#pragma once
// The player's group state (MenuActionsApi.Get573): the group part, the player's member part
// (energy, cap, counter, the notice and popup flags), the group's timed entry (its end time),
// the refill's kind and price and the two 64-bit session values. The battle-mode state store
// takes it as it comes (ModeSessionState::LoadFrom and its setters).
// Owned by: the call that builds or decodes it. Thread: any.

#include "Tarv.Dto/ModeStateRecord.h"
#include "engine/records/Record.h"

namespace Tarv::Dto {

struct MenuActionsRecord573 : ModeStateRecord {};
ENGINE_RECORD(MenuActionsRecord573, (status, "c3RhdHVzNTcz" /* status573 */),
              (capacity, "Y2FwYWNpdHk1NzM=" /* capacity573 */),
              (entry, "ZW50cnk1NzM=" /* entry573 */),
              (costKind, "Y29zdEtpbmQ1NzM=" /* costKind573 */),
              (costAmount, "Y29zdEFtb3VudDU3Mw==" /* costAmount573 */),
              (linkedA, "bGlua2VkQTU3Mw==" /* linkedA573 */),
              (linkedB, "bGlua2VkQjU3Mw==" /* linkedB573 */));

}  // namespace Tarv::Dto
