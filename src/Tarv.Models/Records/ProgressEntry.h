#pragma once
// A progress entry with its points (moment and amount); its limit always has a value once
// converted.
// Owned by: the screen that converted it. Thread: main thread.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Dto/ProgressRecord.h"

namespace Tarv::Models {

struct ValuePoint {
  std::int64_t at = 0;
  std::int32_t amount = 0;

  ValuePoint() = default;
  explicit ValuePoint(const Dto::ProgressPointRecord& record)
      : at(record.at), amount(record.amount) {}
};

struct ProgressEntry {
  std::optional<std::string> refA;
  std::int64_t total = 0;
  std::optional<std::string> refB;
  std::vector<ValuePoint> points;  // empty when the record has no point list
  std::int32_t step = 0;

  ProgressEntry() = default;
  explicit ProgressEntry(const Dto::ProgressRecord& record);

  const std::optional<std::int32_t>& Limit() const { return limit_; }
  void SetLimit(std::optional<std::int32_t> limit) { limit_ = limit; }

 private:
  std::optional<std::int32_t> limit_;
};

}  // namespace Tarv::Models
