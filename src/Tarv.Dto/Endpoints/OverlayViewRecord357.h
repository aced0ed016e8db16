#pragma once
// The answer of OverlayViewApi.Post357: the profile's three part ids after the part change, in
// slot order (any may be absent).
// Owned by: the call that builds or decodes it. Thread: any.

#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct OverlayViewRecord357 {
  std::optional<std::string> PartA;
  std::optional<std::string> PartB;
  std::optional<std::string> PartC;
};
ENGINE_RECORD(OverlayViewRecord357, (PartA, "cGFydEEzNTc=" /* partA357 */),
              (PartB, "cGFydEIzNTc=" /* partB357 */), (PartC, "cGFydEMzNTc=" /* partC357 */));

}  // namespace Tarv::Dto
