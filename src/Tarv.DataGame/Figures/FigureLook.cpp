/*
 * Copies what a figure wears out of a unit profile, so that dressing code can work from plain
 * values.
 */
#include "Tarv.DataGame/Figures/FigureLook.h"

#include "Tarv.Data/EffectDefinition.h"
#include "Tarv.Managers/PlayerState/UnitProfile.h"

namespace Tarv::DataGame {
namespace {

std::optional<std::string> IdOf(const Managers::UnitProfile::Item& item) {
  if (!item) return std::nullopt;
  return item->Id;
}

}  // namespace

FigureLook FigureLook::FromProfile(const Managers::UnitProfile& profile) {
  FigureLook look;
  // A profile without a variant gives an empty string, while the ids and colours stay optional.
  look.Variant = profile.Variant.value_or(std::string());
  look.BaseVisualId = IdOf(profile.BaseVisualItem());
  look.TwoSidedId = IdOf(profile.SourceC());
  look.PosedId = IdOf(profile.SourceA());
  look.BodyId = IdOf(profile.BodyItem());
  look.Colours = profile.Colours;
  return look;
}

}  // namespace Tarv::DataGame
