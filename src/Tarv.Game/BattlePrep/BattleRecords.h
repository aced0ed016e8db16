#pragma once
// The plain input records of battle preparation: a unit entry of the account (as the entry
// list of the backend delivers it), an encounter and its units, and the effect lines the
// battle rules convert. Read only by the preparation.
// Owned by: the caller (values shared by pointer). Thread: main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Dto/Endpoints/DataModel.h"

namespace Tarv::Game::BattlePrep {

using Text = std::optional<std::string>;

struct EffectEntry {
  Text Key;
  std::int32_t Amount = 0;
};

struct ActionRecord {
  std::vector<EffectEntry> Effects;
};
using ActionRecordPtr = std::shared_ptr<const ActionRecord>;

// One unit of the account. The five attributes are declared 4, 1, 2, 3, 0.
struct UnitEntryRecord {
  std::shared_ptr<const Dto::DataModel> Model;
  Text BaseId;
  Text PartId2;
  std::int64_t LargeValue = 0;
  Text PartId3;
  Text ExtraText1;
  Text ExtraText2;
  Text ExtraText3;
  Text VariantText;
  Text DetailText;
  Text PartId4;
  std::int32_t Level = 0;
  Text Name;
  Text Caption;
  std::int32_t Attribute4 = 0;
  std::int32_t Attribute1 = 0;
  std::int32_t Attribute2 = 0;
  std::int32_t Attribute3 = 0;
  std::int32_t Attribute0 = 0;
  std::int32_t SmallValue = 0;
  std::vector<Text> ItemIds;
  std::vector<ActionRecordPtr> ActionRecords;
  Text PartId1;
};
using UnitEntryPtr = std::shared_ptr<const UnitEntryRecord>;

struct AppearanceRecord {
  Text PartId1;
  Text PartId2;
  Text PartId3;
  Text PartId4;
  std::vector<Text> ItemIds;
};

struct EncounterUnitRecord {
  std::shared_ptr<const AppearanceRecord> Appearance;
  std::vector<ActionRecordPtr> Actions;
  Text Kind;
  Text Id;
  Text ItemId;
};
using EncounterUnitPtr = std::shared_ptr<const EncounterUnitRecord>;
using EncounterUnitList = std::vector<EncounterUnitPtr>;

struct RewardItemRecord {
  Text ItemId;
};

struct EncounterRecord {
  std::shared_ptr<const EncounterUnitList> First;
  std::shared_ptr<const EncounterUnitList> Second;
  std::vector<Text> ItemIds;
  std::vector<Text> EffectIds;
  std::shared_ptr<const RewardItemRecord> Reward;
  std::vector<Text> ModelIds;
};

// A record that names one opponent of a stage (as the stage screens list them).
struct OpponentIdRecord {
  Text Id;
};

// {first number, second number, third number, key}: the value, the chance and the turns of
// one effect of an action.
struct EffectLine {
  double First = 0.0;
  double Second = 0.0;
  std::int32_t Third = 0;
  std::string Key;
};

}  // namespace Tarv::Game::BattlePrep
