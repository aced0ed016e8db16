#pragma once
// A stage event with its stage groups, each holding named items; converted from the
// event's transfer record, or left empty when there is none.
// Owned by: the screen that converted it. Thread: main thread.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Dto/StageEventRecord.h"
#include "engine/runtime/DateTime.h"

namespace Tarv::Models {

struct StageItem {
  std::optional<std::string> name;
  std::int32_t count = 0;
  std::optional<std::string> note;

  StageItem() = default;
  StageItem(std::optional<std::string> name, std::int32_t count, std::optional<std::string> note)
      : name(std::move(name)), count(count), note(std::move(note)) {}
};

struct StageGroup {
  std::int32_t first = 0;
  std::int32_t second = 0;
  std::vector<StageItem> items;

  StageGroup() = default;
  StageGroup(std::int32_t first, std::int32_t second, std::vector<StageItem> items, bool flag)
      : first(first), second(second), items(std::move(items)), flag_(flag) {}

  bool Flag() const { return flag_; }
  void SetFlag(bool flag) { flag_ = flag; }

 private:
  bool flag_ = false;
};

struct StageEvent {
  std::optional<std::string> title;
  std::optional<std::string> subtitle;
  std::int32_t number = 0;
  std::vector<StageGroup> stages;
  Engine::DateTime time;

  StageEvent() = default;
  // No record: an empty event, without an error. Otherwise the texts, the number, the
  // date (ArgumentNullError / FormatError) and the flags first, then the groups in order;
  // a failure inside a group keeps the groups converted before it.
  explicit StageEvent(const Dto::StageEventRecord* record);

  bool FlagA() const { return flagA_; }
  void SetFlagA(bool flag) { flagA_ = flag; }
  bool FlagB() const { return flagB_; }
  void SetFlagB(bool flag) { flagB_ = flag; }

 private:
  bool flagA_ = false;
  bool flagB_ = false;
};

// A name and a count that screens build from the items of an answer.
struct NamedCount {
  std::optional<std::string> name;
  std::int32_t count = 0;

  NamedCount() = default;
  NamedCount(std::optional<std::string> name, std::int32_t count)
      : name(std::move(name)), count(count) {}
};

}  // namespace Tarv::Models
