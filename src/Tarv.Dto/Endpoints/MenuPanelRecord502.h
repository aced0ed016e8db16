#pragma once
// The answer of MenuPanelApi.Post502, Post504 and Post505: the player's standing in a mode of
// the two-variant lobby (name in the ranking, a reference the client copies, the score or, in
// an instant run's answer, the points that run gained, the attempts left, counter B, the
// position in the ranking, counter A, and the cooldown end as a date-time text, empty when the
// mode is not on cooldown).
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct MenuPanelRecord502 {
  std::optional<std::string> name;
  std::optional<std::string> reference;
  std::int32_t score = 0;
  std::int32_t remaining = 0;
  std::int32_t counterB = 0;
  std::int32_t position = 0;
  std::int32_t counterA = 0;
  std::optional<std::string> cooldownEnd;
};
ENGINE_RECORD(MenuPanelRecord502, (name, "bmFtZTUwMg==" /* name502 */),
              (reference, "cmVmZXJlbmNlNTAy" /* reference502 */),
              (score, "c2NvcmU1MDI=" /* score502 */),
              (remaining, "cmVtYWluaW5nNTAy" /* remaining502 */),
              (counterB, "Y291bnRlckI1MDI=" /* counterB502 */),
              (position, "cG9zaXRpb241MDI=" /* position502 */),
              (counterA, "Y291bnRlckE1MDI=" /* counterA502 */),
              (cooldownEnd, "Y29vbGRvd25FbmQ1MDI=" /* cooldownEnd502 */));

}  // namespace Tarv::Dto
