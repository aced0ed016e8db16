#pragma once
// A toggle entry; its two flags come from the transfer record in swapped order.
// Owned by: the screen that converted it. Thread: main thread.

#include <cstdint>
#include <optional>
#include <string>

#include "Tarv.Dto/ToggleRecord.h"

namespace Tarv::Models {

struct ToggleEntry {
  std::int32_t id = 0;
  std::optional<std::string> refA;
  std::optional<std::string> refB;
  std::int32_t number = 0;
  bool flagA = false;  // the record's second flag

  ToggleEntry() = default;
  explicit ToggleEntry(const Dto::ToggleRecord& record)
      : id(record.id),
        refA(record.refA),
        refB(record.refB),
        number(record.number),
        flagA(record.flag2),
        flagB_(record.flag1) {}

  bool FlagB() const { return flagB_; }  // the record's first flag
  void SetFlagB(bool flag) { flagB_ = flag; }

 private:
  bool flagB_ = false;
};

}  // namespace Tarv::Models
