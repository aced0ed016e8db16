#include "Tarv.DataGame/Figures/FigureLook.h"

#include "Tarv.Data/DataDefinition.h"
#include "Tarv.Managers/PlayerState/UnitProfile.h"

namespace Tarv::DataGame {
namespace {

std::optional<std::string> IdOf(const Managers::UnitProfile::Item& item) {
  if (!item) return std::nullopt;
  const auto* definition = dynamic_cast<const Data::DataDefinition*>(item.Get());
  return definition != nullptr ? definition->Id : std::nullopt;
}

}  // namespace

FigureLook FigureLook::FromProfile(const Managers::UnitProfile& profile) {
  FigureLook look;
  look.Variant = profile.Variant.value_or(std::string());
  look.BaseVisualId = IdOf(profile.BaseVisualItem());
  look.TwoSidedId = IdOf(profile.SourceC());
  look.PosedId = IdOf(profile.SourceA());
  look.BodyId = IdOf(profile.BodyItem());
  look.Colours = profile.Colours;
  return look;
}

}  // namespace Tarv::DataGame
