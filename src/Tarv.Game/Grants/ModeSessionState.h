#pragma once
// The state of the current battle mode as the backend reports it: a status record, a
// capacity record whose current value is capped by its maximum, the current entry, the
// cost, two linked values, a context and three working references, and three lists. The
// battle-mode screens load it from one answer, update it after later answers (the records'
// setters publish their events) and reset it when the mode is left.
// Owned by: static state, emptied by the static reset. Thread: main thread.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Dto/Endpoints/AccountRecord395.h"
#include "Tarv.Dto/ModeStateRecord.h"
#include "engine/runtime/DateTime.h"

namespace Tarv::Game {

class ModeStatusRecord {
 public:
  std::int64_t Value1 = 0;
  std::optional<std::string> Text1;
  std::int64_t Value2 = 0;
  std::optional<std::string> Text2;
  std::optional<std::string> Text3;
  std::int64_t Counter1 = 0;
  std::int64_t Counter2 = 0;
  std::int64_t Counter3 = 0;
  std::int64_t Counter4 = 0;
  std::int64_t Counter5 = 0;
  std::int64_t Counter6 = 0;
  bool Flag = false;
  std::array<std::int64_t, 4> KeyedValues{};
  std::int32_t SmallValue1 = 0;
  std::int32_t SmallValue2 = 0;
  // The address of the record's picture, as received (not a protected value).
  std::optional<std::string> PictureAddress;
  std::shared_ptr<void> Attachment;

  ModeStatusRecord() = default;
  explicit ModeStatusRecord(const Dto::ModeStatusPartRecord& part);

  // Each stores its value(s) and publishes its event.
  void SetCounter1(std::int64_t value);
  void SetCounter2(std::int64_t value);
  void SetCounter3(std::int64_t value);
  void SetCounter4(std::int64_t value);
  void SetCounter5(std::int64_t value);
  void SetCounter6AndFlag(std::int64_t value, bool flag);
  // Keyed value 1 to 4 by the four key texts; any other key stores nothing but the event
  // is still published.
  void SetKeyedValue(std::string_view key, std::int64_t value);
  void SetSmallValue1(std::int32_t value);
  void SetSmallValue2(std::int32_t value);
};

class ModeCapacityRecord {
 public:
  std::int64_t Current = 0;
  std::int64_t Maximum = 0;
  std::array<std::int64_t, 4> Values{};
  bool FlagA = false;
  bool FlagB = false;

  ModeCapacityRecord() = default;
  explicit ModeCapacityRecord(const Dto::ModeCapacityPartRecord& part);

  // Stores the maximum and publishes it.
  void SetMaximum(std::int64_t value);
  // Stores the smaller of the value and the maximum, and publishes the value as passed.
  void SetCurrentCapped(std::int64_t value);
};

class ModeEntry {
 public:
  std::string Id;
  Engine::DateTime Timestamp;  // the moment, in UTC
  std::int32_t Value = 0;
};

class ModeSessionState {
 public:
  ModeSessionState() = delete;

  static const std::shared_ptr<ModeEntry>& CurrentEntry();
  static const std::shared_ptr<ModeStatusRecord>& Status();
  static const std::shared_ptr<ModeCapacityRecord>& Capacity();
  static std::int64_t LinkedA();
  static std::int64_t LinkedB();
  static const std::string& CostKind();
  static std::int32_t CostAmount();
  static const std::shared_ptr<void>& Context();
  // The screens' working references.
  static std::array<std::shared_ptr<void>, 3>& Working();
  // Two unit lists (the pending battle's party and opponents) and a list of levels.
  static std::vector<Dto::AccountRecord395>& FirstList();
  static std::vector<Dto::AccountRecord395>& SecondList();
  static std::vector<std::int32_t>& ThirdList();
  static void SetFirstList(std::vector<Dto::AccountRecord395> list);
  static void SetSecondList(std::vector<Dto::AccountRecord395> list);
  static void SetThirdList(std::vector<std::int32_t> list);

  // New status and capacity records from the answer's parts; a part the answer lacks
  // leaves no record of that kind.
  static void LoadFrom(const Dto::ModeStateRecord& response);
  static void SetLinkedObjects(std::int64_t first, std::int64_t second);
  // An empty kind becomes grant kind A; an amount below 1 becomes 20.
  static void SetCost(std::string_view kind, std::int32_t amount);
  // An entry with an empty (or no) id clears the current entry. Its timestamp is read as
  // ISO 8601 (a text without an offset is local time); a missing or unreadable timestamp is
  // a FormatError and the current entry stays.
  static void SetCurrentEntry(const Dto::ModeEntryRecord& entry);
  static void SetContext(std::shared_ptr<void> context);
  static void ClearRecords();
  // Context and working references none, the three lists new and empty; records stay.
  static void Reset();
  static void ResetStatics();
};

}  // namespace Tarv::Game
