#include "Tarv.Game/Grants/ModeSessionState.h"

#include <algorithm>

#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Game/Grants/ModeEvents.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/StaticReset.h"

namespace Tarv::Game {

namespace Protocol = Config::ProtocolTexts;
using Core::TypeEventBus;

// ---- status record

ModeStatusRecord::ModeStatusRecord(const Dto::ModeStatusPartRecord& part)
    : Value1(part.value1),
      Text1(part.text1),
      Value2(part.value2),
      Text2(part.text2),
      Text3(part.text3),
      Counter1(part.counter1),
      Counter2(part.counter2),
      Counter3(part.counter3),
      Counter4(part.counter4),
      Counter5(part.counter5),
      Counter6(part.counter6),
      Flag(part.flag),
      KeyedValues{part.keyed1, part.keyed2, part.keyed3, part.keyed4},
      SmallValue1(part.small1),
      SmallValue2(part.small2),
      PictureAddress(part.picture) {}

void ModeStatusRecord::SetCounter1(std::int64_t value) {
  Counter1 = value;
  TypeEventBus::Publish(ModeCounter1Changed{value});
}
void ModeStatusRecord::SetCounter2(std::int64_t value) {
  Counter2 = value;
  TypeEventBus::Publish(ModeCounters23Changed{});
}
void ModeStatusRecord::SetCounter3(std::int64_t value) {
  Counter3 = value;
  TypeEventBus::Publish(ModeCounters23Changed{});
}
void ModeStatusRecord::SetCounter4(std::int64_t value) {
  Counter4 = value;
  TypeEventBus::Publish(ModeCounter4Changed{value});
}
void ModeStatusRecord::SetCounter5(std::int64_t value) {
  Counter5 = value;
  TypeEventBus::Publish(ModeCounter5Changed{value});
}
void ModeStatusRecord::SetCounter6AndFlag(std::int64_t value, bool flag) {
  Counter6 = value;
  Flag = flag;
  TypeEventBus::Publish(ModeCounter6Changed{});
}
void ModeStatusRecord::SetKeyedValue(std::string_view key, std::int64_t value) {
  const std::string_view keys[] = {Protocol::kModeValueKey1, Protocol::kModeValueKey2,
                                   Protocol::kModeValueKey3, Protocol::kModeValueKey4};
  for (std::size_t i = 0; i < 4; ++i) {
    if (key == keys[i]) {
      KeyedValues[i] = value;
      break;
    }
  }
  TypeEventBus::Publish(ModeKeyedValuesChanged{});
}
void ModeStatusRecord::SetSmallValue1(std::int32_t value) {
  SmallValue1 = value;
  TypeEventBus::Publish(ModeSmallValue1Changed{});
}
void ModeStatusRecord::SetSmallValue2(std::int32_t value) {
  SmallValue2 = value;
  TypeEventBus::Publish(ModeSmallValue2Changed{});
}

// ---- capacity record

ModeCapacityRecord::ModeCapacityRecord(const Dto::ModeCapacityPartRecord& part)
    : Current(part.current),
      Maximum(part.maximum),
      Values{part.value1, part.value2, part.value3, part.value4},
      FlagA(part.flagA),
      FlagB(part.flagB) {}

void ModeCapacityRecord::SetMaximum(std::int64_t value) {
  Maximum = value;
  TypeEventBus::Publish(ModeMaximumChanged{value});
}

void ModeCapacityRecord::SetCurrentCapped(std::int64_t value) {
  Current = std::min(value, Maximum);
  TypeEventBus::Publish(ModeCurrentChanged{value});
}

// ---- the static store

namespace {

struct State {
  std::shared_ptr<ModeEntry> entry;
  std::shared_ptr<ModeStatusRecord> status;
  std::shared_ptr<ModeCapacityRecord> capacity;
  std::int64_t linkedA = 0;
  std::int64_t linkedB = 0;
  std::string costKind;
  std::int32_t costAmount = 0;
  std::shared_ptr<void> context;
  std::array<std::shared_ptr<void>, 3> working;
  std::vector<Dto::AccountRecord395> first;
  std::vector<Dto::AccountRecord395> second;
  std::vector<std::int32_t> third;
};

State& Store() {
  static State state;
  return state;
}

}  // namespace

const std::shared_ptr<ModeEntry>& ModeSessionState::CurrentEntry() { return Store().entry; }
const std::shared_ptr<ModeStatusRecord>& ModeSessionState::Status() { return Store().status; }
const std::shared_ptr<ModeCapacityRecord>& ModeSessionState::Capacity() { return Store().capacity; }
std::int64_t ModeSessionState::LinkedA() { return Store().linkedA; }
std::int64_t ModeSessionState::LinkedB() { return Store().linkedB; }
const std::string& ModeSessionState::CostKind() { return Store().costKind; }
std::int32_t ModeSessionState::CostAmount() { return Store().costAmount; }
const std::shared_ptr<void>& ModeSessionState::Context() { return Store().context; }
std::array<std::shared_ptr<void>, 3>& ModeSessionState::Working() { return Store().working; }
std::vector<Dto::AccountRecord395>& ModeSessionState::FirstList() { return Store().first; }
std::vector<Dto::AccountRecord395>& ModeSessionState::SecondList() { return Store().second; }
std::vector<std::int32_t>& ModeSessionState::ThirdList() { return Store().third; }
void ModeSessionState::SetFirstList(std::vector<Dto::AccountRecord395> list) {
  Store().first = std::move(list);
}
void ModeSessionState::SetSecondList(std::vector<Dto::AccountRecord395> list) {
  Store().second = std::move(list);
}
void ModeSessionState::SetThirdList(std::vector<std::int32_t> list) {
  Store().third = std::move(list);
}

void ModeSessionState::LoadFrom(const Dto::ModeStateRecord& response) {
  State& s = Store();
  s.status = response.status ? std::make_shared<ModeStatusRecord>(*response.status) : nullptr;
  s.capacity =
      response.capacity ? std::make_shared<ModeCapacityRecord>(*response.capacity) : nullptr;
}

void ModeSessionState::SetLinkedObjects(std::int64_t first, std::int64_t second) {
  Store().linkedA = first;
  Store().linkedB = second;
}

void ModeSessionState::SetCost(std::string_view kind, std::int32_t amount) {
  Store().costKind = std::string(kind.empty() ? Protocol::kGrantKindA : kind);
  Store().costAmount = amount < 1 ? 20 : amount;
}

void ModeSessionState::SetCurrentEntry(const Dto::ModeEntryRecord& entry) {
  if (!entry.id || entry.id->empty()) {
    Store().entry.reset();
    return;
  }
  if (!entry.timestamp) {
    throw Engine::FormatError("mode entry " + *entry.id + ": the timestamp is missing");
  }
  auto parsed = std::make_shared<ModeEntry>();
  parsed->Id = *entry.id;
  // A moment: with an offset it is that moment, without one it is local time.
  parsed->Timestamp =
      Engine::DateTime::Parse(*entry.timestamp, Engine::DateTimeStyles::AssumeLocal |
                                                    Engine::DateTimeStyles::AdjustToUniversal);
  parsed->Value = entry.value;
  Store().entry = std::move(parsed);
}

void ModeSessionState::SetContext(std::shared_ptr<void> context) {
  Store().context = std::move(context);
}

void ModeSessionState::ClearRecords() {
  Store().status.reset();
  Store().capacity.reset();
}

void ModeSessionState::Reset() {
  State& s = Store();
  s.context.reset();
  s.working = {};
  s.first.clear();
  s.second.clear();
  s.third.clear();
}

void ModeSessionState::ResetStatics() { Store() = State{}; }

}  // namespace Tarv::Game

ENGINE_STATIC_RESET("Tarv::Game::ModeSessionState",
                    { Tarv::Game::ModeSessionState::ResetStatics(); })
