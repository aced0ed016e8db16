#pragma once
// A named list of ids and counts of one kind, with its kind tests.
// Owned by: the screen that converted it. Thread: main thread.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Dto/KindListRecord.h"

namespace Tarv::Models {

struct IdCount {
  std::optional<std::string> id;
  std::int32_t count = 0;
};

struct KindList {
  std::optional<std::string> name;
  std::optional<std::string> kind;
  std::vector<IdCount> items;

  KindList() = default;
  // ArgumentNullError when the record has no item list.
  explicit KindList(const Dto::KindListRecord& record);

  // Exact comparisons with the two list kinds.
  bool IsKindC() const;
  bool IsKindD() const;
  // The display text of the kind: one text for the display kind, another for every other.
  std::string_view DisplayKindText() const;
};

}  // namespace Tarv::Models
