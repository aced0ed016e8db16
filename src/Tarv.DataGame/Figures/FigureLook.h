#pragma once
// What a figure is dressed in: the profile variant, the ids of the four worn items that have
// a figure part (base visual, two-sided, posed, body) and the body's colour text. The unit
// animator and the action cut-in read it from a unit profile.
// Owned by: a value. Thread: any.

#include <optional>
#include <string>

namespace Tarv::Managers {
class UnitProfile;
}

namespace Tarv::DataGame {

struct FigureLook {
  std::string Variant;
  std::optional<std::string> BaseVisualId;
  std::optional<std::string> TwoSidedId;
  std::optional<std::string> PosedId;
  std::optional<std::string> BodyId;
  std::optional<std::string> Colours;

  // The profile's variant and colours, and the ids of its base-visual item, its two-sided
  // item (SourceC), its posed item (SourceA) and its body item (each none without the item or
  // without an id).
  static FigureLook FromProfile(const Managers::UnitProfile& profile);
};

}  // namespace Tarv::DataGame
