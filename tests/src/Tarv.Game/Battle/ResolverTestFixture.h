#pragma once
// ResolverTest: the shared battle fixture (a fresh status table, a scripted random stream and
// an EffectResolver drawing from it) with two fake units entered in the table; plus a fake of
// the opponent role. For the effect resolver's tests.
// Owned by: the test. Thread: the test's thread.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Data/EffectRecord.h"
#include "Tarv.DataGame/Battle/UnitRoles.h"
#include "Tarv.Game/Battle/EffectResolver.h"
#include "Tarv.Game/Battle/StatusTable.h"
#include "tests/src/Tarv.Game/Battle/BattleTestSupport.h"
#include "tests/src/Tarv.Game/Battle/FakeUnit.h"

namespace Orlith::Testing {

// An opponent whose trait rolls succeed for the keys listed; every roll is recorded.
class FakeEnemyUnit : public FakeUnit, public Tarv::DataGame::TraitRoller {
 public:
  using FakeUnit::FakeUnit;
  std::vector<std::string> ResistedKeys;
  std::vector<std::string> RolledKeys;
  bool RollTrait(std::string_view key, Engine::RandomStream&) override {
    RolledKeys.emplace_back(key);
    for (const std::string& resisted : ResistedKeys) {
      if (resisted == key) return true;
    }
    return false;
  }
};

// Statuses given here are sourced from the unit that holds them.
class ResolverTest : public BattleFixture {
 protected:
  ResolverTest() {
    table_->InitUnit(unit_.Id);
    table_->InitUnit(other_.Id);
    unit_.FindsEffects = true;
    other_.FindsEffects = true;
  }

  void Buff(const FakeUnit& unit, std::string_view key, float value, std::int32_t turns = 3,
            std::optional<std::string> detail = std::nullopt) {
    table_->ApplyBuff(unit.Id, std::string(key), turns, value, unit.Id, detail, "", "");
  }
  void Debuff(const FakeUnit& unit, std::string_view key, float value, std::int32_t turns = 3,
              std::optional<std::string> detail = std::nullopt) {
    table_->ApplyDebuff(unit.Id, std::string(key), turns, value, unit.Id, detail, "", "");
  }
  void Third(const FakeUnit& unit, std::string_view key, float value) {
    table_->ApplyThird(unit.Id, std::string(key), value, 0.0f, std::nullopt, "", "");
  }
  static std::shared_ptr<Tarv::Data::EffectRecord> Effect(std::string_view key, float value,
                                                         float chance = 0.0f,
                                                         std::int32_t turns = 0,
                                                         std::string params = "") {
    return EffectEntryMaker<0.0f, 0>{}(key, value, chance, turns, std::move(params));
  }
  static std::string Popup(std::string_view text, std::string_view style) {
    return Shown({std::string(text), std::string(style)});
  }
  static std::string Popup(const std::array<std::string, 2>& popup) { return Shown(popup); }

  FakeUnit unit_{"unit-a"};
  FakeUnit other_{"unit-b"};
};

}  // namespace Orlith::Testing
