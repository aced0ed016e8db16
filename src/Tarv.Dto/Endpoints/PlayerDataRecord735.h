#pragma once
// The answer of PlayerDataApi.Get735, and the state part of Get733: the state of one backend
// activity (remaining attempts, a progress value, two further numbers, the claimed flag, the
// nested reward, which may be absent, and the two bundle flags).
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <optional>

#include "Tarv.Dto/Endpoints/PlayerDataRecord738.h"
#include "engine/records/Record.h"

namespace Tarv::Dto {

struct PlayerDataRecord735 {
  std::int32_t remaining = 0;
  std::int32_t progress = 0;
  std::int32_t numberA = 0;
  std::int32_t numberB = 0;
  bool claimed = false;
  std::optional<PlayerDataRecord738> reward;
  // Whether the entry's two bundles were bought (with wallet B, with the balance).
  bool boughtWallet = false;
  bool boughtBalance = false;
};
ENGINE_RECORD(PlayerDataRecord735, (remaining, "cmVtYWluaW5nNzM1" /* remaining735 */),
              (progress, "cHJvZ3Jlc3M3MzU=" /* progress735 */),
              (numberA, "bnVtYmVyQTczNQ==" /* numberA735 */),
              (numberB, "bnVtYmVyQjczNQ==" /* numberB735 */),
              (claimed, "Y2xhaW1lZDczNQ==" /* claimed735 */),
              (reward, "cmV3YXJkNzM1" /* reward735 */),
              (boughtWallet, "Ym91Z2h0V2FsbGV0NzM1" /* boughtWallet735 */),
              (boughtBalance, "Ym91Z2h0QmFsYW5jZTczNQ==" /* boughtBalance735 */));

}  // namespace Tarv::Dto
