#pragma once
// Helpers the battle-rule tests share: an effect-entry builder with per-file defaults, the
// call-log lines a FakeUnit writes for popups, fakes of the party and summoned roles, a fake
// unit that also logs its popups as (unit, text, style) records, and a fixture base holding a
// fresh status table, a scripted random stream and an EffectResolver drawing from it.
// Owned by: the test. Thread: the test's thread.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Tarv.Data/EffectRecord.h"
#include "Tarv.DataGame/Battle/UnitRoles.h"
#include "Tarv.Game/Battle/EffectPopupTexts.h"
#include "Tarv.Game/Battle/EffectResolver.h"
#include "Tarv.Game/Battle/StatusTable.h"
#include "tests/src/Tarv.Game/Battle/FakeUnit.h"
#include "tests/support/random/ScriptedRandomStream.h"
#include "tests/support/world/TestWorld.h"

namespace Orlith::Testing {

// Builds effect entries; the chance and the turns default to the values a test file picks:
//   constexpr Orlith::Testing::EffectEntryMaker<100.0f, 0> Definition{};
template <float DefaultChance, std::int32_t DefaultTurns>
struct EffectEntryMaker {
  std::shared_ptr<Tarv::Data::EffectRecord> operator()(std::string_view key, float value,
                                                       float chance = DefaultChance,
                                                       std::int32_t turns = DefaultTurns,
                                                       std::string params = {},
                                                       std::string tag = {}) const {
    return std::make_shared<Tarv::Data::EffectRecord>(std::string(key), turns, value, chance, 0, 0,
                                                      std::move(params), std::move(tag));
  }
};

// The FakeUnit call-log line of a popup.
inline std::string Shown(const Tarv::Game::EffectKeys::Popup& popup) {
  return "ShowPopup:" + popup[0] + "|" + popup[1];
}
// The FakeUnit call-log line of a popup in the default style.
inline std::string ShownDefault(const std::string& text) {
  return "ShowPopup:" + text + "|" + std::string(Tarv::Game::EffectKeys::StyleDefault);
}

// One popup as a unit received it: the text and the style stay two values.
struct LoggedPopup {
  std::string unit;
  std::string text;
  std::string style;
  bool operator==(const LoggedPopup&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const LoggedPopup& shown) {
  return out << shown.unit << ": \"" << shown.text << "\" [" << shown.style << "]";
}

inline LoggedPopup On(const FakeUnit& unit, const Tarv::Game::EffectKeys::Popup& popup) {
  return {unit.Id, popup[0], popup[1]};
}
inline LoggedPopup OnDefault(const FakeUnit& unit, const std::string& text) {
  return {unit.Id, text, std::string(Tarv::Game::EffectKeys::StyleDefault)};
}

// A party unit: follow-up chance as a field.
class FakePartyUnit : public FakeUnit, public Tarv::DataGame::PartyMember {
 public:
  using FakeUnit::FakeUnit;
  float FollowUpChance = 0.0f;
  float GetFollowUpChance() const override { return FollowUpChance; }
};

// A summoned unit.
class SummonedFakeUnit : public FakeUnit, public Tarv::DataGame::SummonedMember {
 public:
  using FakeUnit::FakeUnit;
};

// A fake unit that also writes its popups, as records, to a log shared by the units of a test.
class LoggedUnit : public FakeUnit {
 public:
  LoggedUnit(std::string id, std::vector<LoggedPopup>& log) : FakeUnit(std::move(id)), log_(log) {}
  void ShowPopup(const std::string& text, const std::string& style) override {
    FakeUnit::ShowPopup(text, style);
    log_.push_back({Id, text, style});
  }

 private:
  std::vector<LoggedPopup>& log_;
};

// A fresh status table, a scripted random stream and an EffectResolver drawing from it; the
// derived fixture declares its units and enters them in the table. Statuses given here have
// no source unit. Public: step tables outside a test body may reach the fixture.
class BattleFixture : public testing::Test {
 public:
  void Buff(const FakeUnit& unit, std::string_view key, float value = 1.0f, std::int32_t turns = 3,
            std::optional<std::string> detail = std::nullopt) {
    table_->ApplyBuff(unit.Id, std::string(key), turns, value, "", detail, "", "");
  }
  void Debuff(const FakeUnit& unit, std::string_view key, float value = 1.0f,
              std::int32_t turns = 3, std::optional<std::string> detail = std::nullopt) {
    table_->ApplyDebuff(unit.Id, std::string(key), turns, value, "", detail, "", "");
  }
  Tarv::Game::StatusTable::EntryPtr FindBuff(const FakeUnit& unit, std::string_view key) {
    return table_->FindBuff(unit.Id, std::string(key));
  }
  Tarv::Game::StatusTable::EntryPtr FindDebuff(const FakeUnit& unit, std::string_view key) {
    return table_->FindDebuff(unit.Id, std::string(key));
  }

  TestWorld world_;
  Engine::Ref<Tarv::Game::StatusTable> table_ =
      world_.CreateWith<Tarv::Game::StatusTable>("Status table");
  ScriptedRandomStream random_;
  Tarv::Game::EffectResolver resolver_{random_};
};

}  // namespace Orlith::Testing
