#pragma once
// The model of an action panel's status that ActionPanelApiB::Get1067 returns: the nine
// members of ActionPanelRecord1067, copied as they are (the calling panel gives them their
// meaning). Not a wire record; declared as a record for its equality and debug text.
// Owned by: the caller that receives it. Thread: any.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Tarv.Dto/Endpoints/ActionPanelRecord1067.h"
#include "engine/records/Record.h"
#include "engine/runtime/Errors.h"

namespace Tarv::Dto {

struct ActionPanelModel1067 {
  std::int32_t Id = 0;
  std::optional<std::string> Ref;
  bool FlagA = false;
  bool FlagB = false;
  bool FlagC = false;
  bool FlagD = false;
  std::int32_t Number = 0;
  std::optional<std::string> RefB;
  std::optional<std::string> RefC;

  // The conversion of the answer; an absent answer (an empty body) is a NullReferenceError.
  static ActionPanelModel1067 From(const std::shared_ptr<ActionPanelRecord1067>& record) {
    if (!record) {
      throw Engine::NullReferenceError("ActionPanelModel1067: the answer has no record to convert");
    }
    return {record->Id,    record->Ref,    record->FlagA, record->FlagB, record->FlagC,
            record->FlagD, record->Number, record->RefB,  record->RefC};
  }
};
ENGINE_RECORD(ActionPanelModel1067, (Id), (Ref), (FlagA), (FlagB), (FlagC), (FlagD), (Number),
              (RefB), (RefC));

}  // namespace Tarv::Dto
