#pragma once
// The model that one endpoint returns: its answer's nine fields, copied one to one.
// Owned by: the caller of the endpoint. Thread: main thread.

#include <cstdint>
#include <optional>
#include <string>

#include "Tarv.Dto/EndpointResultRecord.h"

namespace Tarv::Models {

struct EndpointRecord {
  std::int32_t id = 0;
  std::optional<std::string> ref;
  bool flagA = false;
  bool flagB = false;
  bool flagC = false;
  bool flagD = false;
  std::int32_t number = 0;
  std::optional<std::string> refB;
  std::optional<std::string> refC;

  EndpointRecord() = default;
  explicit EndpointRecord(const Dto::EndpointResultRecord& record)
      : id(record.id),
        ref(record.ref),
        flagA(record.flagA),
        flagB(record.flagB),
        flagC(record.flagC),
        flagD(record.flagD),
        number(record.number),
        refB(record.refB),
        refC(record.refC) {}
};

}  // namespace Tarv::Models
