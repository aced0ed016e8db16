/*
 * Supplies the script's declaration and builds each battle report from the current field values,
 * so a field changed between two battles shows in the next report.
 */
#include "Tarv.DataGame/StageScripts/ReportParamsScript.h"

#include "Tarv.DataGame/StageScripts/StageScriptDeclarations.h"

namespace Tarv::DataGame {

const StageScriptDeclaration& ReportParamsScript::Declaration() const {
  return StageScriptDeclarations::kReportParamsScript;
}

std::shared_ptr<ReportParams> ReportParamsScript::ReportValue() {
  auto report = std::make_shared<ReportParams>();
  report->Key = ReportKey;
  report->ValueA = ReportValueA;
  report->ValueB = ReportValueB;
  report->ValueC = ReportValueC;
  return report;
}

}  // namespace Tarv::DataGame

ENGINE_DEFINE_FIELDS(Tarv::DataGame::ReportParamsScript)
