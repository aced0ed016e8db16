#pragma once
// ReportParamsScript: the stage script whose battles are reported with a value: after each
// battle the runner reads ReportValue, a new record of the script's key and three values.
// Its one step starts an encounter against the three opponents of KeyTable.
// Owned by: its GameObject (the stage prefab). Thread: main thread.

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "Tarv.DataGame/StageScripts/DeclaredChoiceScript.h"
#include "Tarv.DataGame/StageScripts/StageScriptTexts.h"

namespace Tarv::DataGame {

class ReportParamsScript final : public DeclaredChoiceScript {
  ENGINE_COMPONENT(ReportParamsScript, DeclaredChoiceScript)
  ENGINE_FIELDS(ReportKey, ReportValueA, ReportValueB, ReportValueC)

 public:
  ReportParamsScript() = default;

  std::string ReportKey{StageScriptTexts::kReportParamsDefaultKey};
  float ReportValueA = 0.465f;
  float ReportValueB = 25.0f;
  float ReportValueC = 74.0f;

  // The step's opponents, in order; every run sends a fresh copy.
  static std::span<const std::string_view> KeyTable() {
    return StageScriptTexts::kReportParamsKeyTable;
  }

  const StageScriptDeclaration& Declaration() const override;
  // A new record on every call.
  std::shared_ptr<ReportParams> ReportValue() override;
};

}  // namespace Tarv::DataGame
