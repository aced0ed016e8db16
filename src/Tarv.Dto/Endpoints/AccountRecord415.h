#pragma once
// The state result of AccountApi.Post415, ActionPanelApiB.Post1075 and SessionViewApiB.Call1130:
// the player state and the backend's success flag (the state base part), the amounts the
// result credits to wallet values A, B and D, and whether the player's level values change
// (the apply flag and the level, progress and value A it sets).
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>

#include "Tarv.Dto/Endpoints/StateResult.h"
#include "engine/records/Record.h"

namespace Tarv::Dto {

struct AccountRecord415 : StateResult {
  std::int64_t AmountA = 0;
  std::int64_t AmountB = 0;
  std::int64_t AmountD = 0;
  bool Apply = false;
  std::int64_t ValueA = 0;  // the level
  std::int64_t ValueB = 0;  // the progress
  std::int64_t ValueC = 0;  // value A of the player state
};
ENGINE_RECORD(AccountRecord415, (State, "c3RhdGU=" /* state */),
              (Success, "c3VjY2Vzcw==" /* success */),
              (AmountA, "YW1vdW50QTQxNQ==" /* amountA415 */),
              (AmountB, "YW1vdW50QjQxNQ==" /* amountB415 */),
              (AmountD, "YW1vdW50RDQxNQ==" /* amountD415 */),
              (Apply, "YXBwbHk0MTU=" /* apply415 */), (ValueA, "dmFsdWVBNDE1" /* valueA415 */),
              (ValueB, "dmFsdWVCNDE1" /* valueB415 */), (ValueC, "dmFsdWVDNDE1" /* valueC415 */));

}  // namespace Tarv::Dto
