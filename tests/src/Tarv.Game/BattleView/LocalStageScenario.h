#pragma once
// The local stage (tests/data/board/local-stage.json) with the demo account's team in the
// party's places: the player leads with the stats its level and attributes give, as the battle
// preparation derives them, and the two team members carry their labels' names. Every unit is
// armed as the program arms it: with the weapon the demo content files under the id of the
// unit's weapon slot (the leader's loadout, the members' unit entries). Shared by the local
// stage's rules run and its run on the battle stage.

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "Tarv.Game/BattlePrep/BattlePrep.h"
#include "Tarv.Managers/PlayerState/LabelLookup.h"
#include "Tarv.Managers/PlayerState/UnitProfile.h"
#include "tests/support/battle/BattleScenario.h"
#include "tests/support/board/DemoContentWeapon.h"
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
  own.Weapon = DemoContentWeapon(Demo::kLeaderWeapon);
  for (std::size_t i = 0; i < Demo::kTeam.size(); ++i) {
    ScenarioPartyUnit& member = scenario.Party.at(i + 1);
    member.Name = *Tarv::Managers::LabelLookup::GetText(Demo::kTeam[i]);
    member.Weapon = DemoContentWeapon(Demo::kTeamWeapons[i]);
  }
  return scenario;
}

// The basic attacks of a rules transcript that changed nothing: each "<frame> action <unit>
// AttackActionKind -> <target>" line with no "hp <target>" line before the actor's "end".
// The local stage's opponents never evade, so every attack of the party must hurt.
inline std::vector<std::string> AttacksThatChangedNothing(const std::string& trace) {
  std::vector<std::string> found;
  std::istringstream lines(trace);
  std::string line, pending, actor, target;
  bool hurt = false;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string frame, kind, unit, action, arrow, aim;
    words >> frame >> kind >> unit;
    if (kind == "action") {
      words >> action >> arrow >> aim;
      if (action == "AttackActionKind") {
        pending = line;
        actor = unit;
        target = aim;
        hurt = false;
      }
    } else if (kind == "hp" && !pending.empty() && unit == target) {
      hurt = true;
    } else if (kind == "end" && !pending.empty() && unit == actor) {
      if (!hurt) found.push_back(pending);
      pending.clear();
    }
  }
  return found;
}

}  // namespace Orlith::Testing::Board
