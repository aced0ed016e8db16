/*
 * Copies an account record into a unit entry field by field, and a list of records by running that
 * copy on each element. Texts and numbers are copied, while the data model is shared with the
 * record through its pointer.
 */
#include "Tarv.Game/BattlePrep/UnitEntryWire.h"

namespace Tarv::Game::BattlePrep {

UnitEntryPtr UnitEntryFromWire(const Dto::AccountRecord395& record) {
  auto entry = std::make_shared<UnitEntryRecord>();
  entry->Model = record.model;
  entry->BaseId = record.baseId;
  entry->PartId2 = record.partId2;
  entry->LargeValue = record.largeValue;
  entry->PartId3 = record.partId3;
  entry->ExtraText1 = record.extraText1;
  entry->ExtraText2 = record.extraText2;
  entry->ExtraText3 = record.extraText3;
  entry->VariantText = record.variantText;
  entry->DetailText = record.detailText;
  entry->PartId4 = record.partId4;
  entry->Level = record.level;
  entry->Name = record.name;
  entry->Caption = record.caption;
  entry->Attribute4 = record.attribute4;
  entry->Attribute1 = record.attribute1;
  entry->Attribute2 = record.attribute2;
  entry->Attribute3 = record.attribute3;
  entry->Attribute0 = record.attribute0;
  entry->SmallValue = record.smallValue;
  // An absent list leaves ItemIds empty, so the entry doesn't tell an absent list from an empty
  // one.
  if (record.itemIds) entry->ItemIds.assign(record.itemIds->begin(), record.itemIds->end());
  if (record.actions) {
    // One ActionRecord is added per wire action, even one without effects, so positions in
    // ActionRecords match the wire list.
    for (const Dto::UnitAction395& action : *record.actions) {
      auto converted = std::make_shared<ActionRecord>();
      if (action.effects) {
        for (const Dto::UnitActionEffect395& effect : *action.effects)
          converted->Effects.push_back(EffectEntry{effect.key, effect.amount});
      }
      entry->ActionRecords.push_back(std::move(converted));
    }
  }
  entry->PartId1 = record.partId1;
  return entry;
}

std::vector<UnitEntryPtr> UnitEntriesFromWire(
    const std::optional<std::vector<std::shared_ptr<Dto::AccountRecord395>>>& records) {
  std::vector<UnitEntryPtr> entries;
  if (!records) return entries;
  entries.reserve(records->size());
  // The null element keeps its place, so three records with the second null give three entries and
  // later indexes don't shift.
  for (const auto& record : *records)
    entries.push_back(record ? UnitEntryFromWire(*record) : UnitEntryPtr());
  return entries;
}

}  // namespace Tarv::Game::BattlePrep
