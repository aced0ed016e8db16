#pragma once
// The local stage (tests/data/board/local-stage.json) with the demo account's team in the
// party's places: the player leads with the stats its level and attributes give, as the battle
// preparation derives them, and the two team members carry their labels' names. Shared by the
// local stage's rules run and its run on the battle stage.

#include <cstddef>
#include <cstdint>
#include <string>

#include "Tarv.Game/BattlePrep/BattlePrep.h"
#include "Tarv.Managers/PlayerState/LabelLookup.h"
#include "Tarv.Managers/PlayerState/UnitProfile.h"
#include "tests/support/battle/BattleScenario.h"
#include "tests/support/board/SeededBoardBattle.h"
#include "tests/support/demo/DemoAccountTexts.h"

namespace Orlith::Testing::Board {

inline BattleScenario LocalStage(std::int32_t seed) {
  namespace Demo = TestSupport::DemoTexts;
  BattleScenario scenario = BattleScenario::Load(BoardDataDir() + "/local-stage.json");
  scenario.Seed = seed;

  Tarv::Managers::UnitProfile player;
  player.Level = Demo::kEntries[0].value1;
  player.AttributeA = Demo::kAttributes[0];
  player.AttributeB = Demo::kAttributes[1];
  player.AttributeC = Demo::kAttributes[2];
  player.AttributeD = Demo::kAttributes[3];
  player.AttributeE = Demo::kAttributes[4];
  Tarv::Game::BattlePrep::BattlePrep::ComputeStats(player);

  ScenarioPartyUnit& own = scenario.Party.at(0);
  own.Name = std::string(Demo::kDisplayName);
  own.Level = player.Level;
  own.MaxHp = player.MaxHp;
  own.MaxEnergy = player.MaxEnergy;
  own.Speed = player.Speed;
  own.AttributeA = player.AttributeA;
  own.AttributeB = player.AttributeB;
  own.AttributeC = player.AttributeC;
  own.AttributeD = player.AttributeD;
  own.AttributeE = player.AttributeE;
  own.RecoveryChance = player.RecoveryChance;
  own.CritChance = player.CritChance;
  own.EvasionChance = player.EvasionChance;
  for (std::size_t i = 0; i < Demo::kTeam.size(); ++i)
    scenario.Party.at(i + 1).Name = *Tarv::Managers::LabelLookup::GetText(Demo::kTeam[i]);
  return scenario;
}

}  // namespace Orlith::Testing::Board
