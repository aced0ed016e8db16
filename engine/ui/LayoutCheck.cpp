#include "engine/ui/LayoutCheck.h"

namespace Engine {

// The checks themselves land with their tests; until then the check finds nothing.
std::vector<LayoutFinding> LayoutCheck::Run() { return {}; }

std::string LayoutCheck::Describe(const LayoutFinding& finding) {
  return "layout: " + finding.kind + " at " + finding.path + ": " + finding.detail;
}

void LayoutCheck::AddBusyProbe(BusyProbe) {}
void LayoutCheck::ClearBusyProbes() {}

}  // namespace Engine
