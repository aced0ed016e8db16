#pragma once
// The model of a granted entry that the popup claims (PopupFrameworkApiB::Post1140,
// PopupFrameworkApiC::Post1157) return: the two texts and the amount of a
// PlayerDataRecord751. Not a wire record; declared as a record for its equality and debug text.
// Owned by: the caller that receives it. Thread: any.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Tarv.Dto/Endpoints/PlayerDataRecord751.h"
#include "engine/records/Record.h"
#include "engine/runtime/Errors.h"

namespace Tarv::Dto {

struct PopupFrameworkModel1140 {
  std::optional<std::string> First;
  std::optional<std::string> Second;
  std::int32_t Number = 0;

  // The conversion of the answer; an absent answer (an empty body) is a NullReferenceError.
  static PopupFrameworkModel1140 From(const std::shared_ptr<PlayerDataRecord751>& record) {
    if (!record) {
      throw Engine::NullReferenceError(
          "PopupFrameworkModel1140: the answer has no granted entry to convert");
    }
    return {record->Kind, record->Id, record->Amount};
  }
};
ENGINE_RECORD(PopupFrameworkModel1140, (First), (Second), (Number));

}  // namespace Tarv::Dto
