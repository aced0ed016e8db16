#pragma once
// Equips the player with three effect sources for one test: the primary part adds HP, the base
// adds energy, part 2 adds speed. The screens' stats and the battle's own unit then load the
// same sources; the default loaders come back when the object goes.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Data/EffectDefinition.h"
#include "Tarv.Game/BattlePrep/BattlePrep.h"
#include "Tarv.Managers/PlayerState/UnitLoadout.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Kit/Widgets/PlayerStats.h"
#include "engine/content/ScriptableObject.h"

namespace Orlith::Testing {

class EquipmentSources {
 public:
  using Family = Tarv::Game::BattlePrep::PartFamily;
  using Source = Tarv::UI::PlayerStats::Source;

  // Equips the player state's loadout (made when it has none) with the three ids.
  explicit EquipmentSources(Tarv::Managers::PlayerStateManager& state) {
    namespace Keys = Tarv::Config::BattleKeys;
    primary_ = Make(Keys::HpFlatEffectA, 100.0f);
    base_ = Make(Keys::EnergyFlatEffect, 7.0f);
    part2_ = Make(Keys::SpeedFlatEffect, 5.0f);
    std::shared_ptr<Tarv::Managers::UnitLoadout> loadout = state.Loadout();
    if (!loadout) {
      loadout = std::make_shared<Tarv::Managers::UnitLoadout>();
      state.SetLoadout(loadout);
    }
    loadout->CategoryEId = "cape";
    loadout->CategoryAId = "core";
    loadout->CategoryBId = "boots";
    Tarv::UI::PlayerStats::Loaders().LoadDefinition =
        [this](Family family, Tarv::Game::BattlePrep::Text) -> Engine::Task<Source> {
      switch (family) {
        case Family::Primary: co_return primary_;
        case Family::Base: co_return base_;
        case Family::Part2: co_return part2_;
        default: co_return Source();
      }
    };
  }
  ~EquipmentSources() { Tarv::UI::PlayerStats::ResetStatics(); }
  EquipmentSources(const EquipmentSources&) = delete;
  EquipmentSources& operator=(const EquipmentSources&) = delete;

  // The loaders the battle's own unit is built with for the same equipment.
  static Tarv::Game::BattlePrep::PrepLoaders Loaders() { return Tarv::UI::PlayerStats::Loaders(); }

 private:
  Source Make(std::string_view key, float value) {
    auto source = Engine::ScriptableObject::CreateInstance<Tarv::Data::EffectSource>();
    auto definition = Engine::ScriptableObject::CreateInstance<Tarv::Data::EffectDefinition>();
    definition->Key = std::string(key);
    definition->Value = value;
    definition->Chance = 100.0f;
    source->Effects.emplace_back(definition);
    definitions_.push_back(definition);
    sources_.push_back(source);
    return source;
  }

  std::vector<std::shared_ptr<Tarv::Data::EffectSource>> sources_;
  std::vector<std::shared_ptr<Tarv::Data::EffectDefinition>> definitions_;
  Source primary_, base_, part2_;
};

}  // namespace Orlith::Testing
