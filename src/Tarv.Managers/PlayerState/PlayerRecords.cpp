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

}  // namespace Tarv::Managers
