#include "Tarv.Managers/PlayerState/PlayerRecords.h"

#include <string>

#include "engine/runtime/Errors.h"

namespace Tarv::Managers {

namespace {

template <class Record>
const Record& Require(const Record* record, const char* what) {
  if (record == nullptr) throw Engine::NullReferenceError(std::string(what) + ": no record");
  return *record;
}

}  // namespace

void CounterSet::LoadFrom(const Dto::CountersPartRecord* record) {
  const auto& r = Require(record, "CounterSet.LoadFrom");
  Counter1 = r.counter1;
  Counter2 = r.counter2;
  Counter3 = r.counter3;
  Counter4 = r.counter4;
  Counter5 = r.counter5;
}

void CounterSet::Reset() { *this = CounterSet{}; }

void AmountSet::LoadFrom(const Dto::TotalsPartRecord* record) {
  const auto& r = Require(record, "AmountSet.LoadFrom");
  Amount1 = r.total1;
  Amount2 = r.total2;
  Amount3 = r.total3;
  Amount4 = r.total4;
  Amount5 = r.total5;
}

void StateFlag::LoadFrom(const Dto::FlagPartRecord* record) {
  Value = Require(record, "StateFlag.LoadFrom").flag;
}

void AttributeRecord::LoadFrom(const Dto::AttributePartRecord* record) {
  const Dto::AttributePartRecord none;
  const Dto::AttributePartRecord& r = record != nullptr ? *record : none;
  Attribute0 = r.attribute0;
  Attribute1 = r.attribute1;
  Attribute2 = r.attribute2;
  Attribute3 = r.attribute3;
  Attribute4 = r.attribute4;
}

EffectSourceList EffectSourcesFrom(const std::optional<std::vector<Dto::StateActionRecord>>& list) {
  EffectSourceList sources;
  if (!list) return sources;
  sources.reserve(list->size());
  for (const Dto::StateActionRecord& action : *list) {
    EffectSourceRecord record;
    if (action.effects) {
      for (const Dto::StateEffectEntryRecord& effect : *action.effects)
        record.Effects.push_back({effect.key, effect.amount});
    }
    sources.push_back(std::move(record));
  }
  return sources;
}

}  // namespace Tarv::Managers
