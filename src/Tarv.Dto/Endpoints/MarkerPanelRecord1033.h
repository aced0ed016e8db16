#pragma once
// The answer of MarkerPanelApiC.Get1033: how many times each of the eight fixed encounters can
// still be played, in the encounter table's order.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct MarkerPanelRecord1033 {
  std::int32_t countA = 0;
  std::int32_t countB = 0;
  std::int32_t countC = 0;
  std::int32_t countD = 0;
  std::int32_t countE = 0;
  std::int32_t countF = 0;
  std::int32_t countG = 0;
  std::int32_t countH = 0;
};
ENGINE_RECORD(MarkerPanelRecord1033, (countA, "Y291bnRBMTAzMw==" /* countA1033 */),
              (countB, "Y291bnRCMTAzMw==" /* countB1033 */),
              (countC, "Y291bnRDMTAzMw==" /* countC1033 */),
              (countD, "Y291bnREMTAzMw==" /* countD1033 */),
              (countE, "Y291bnRFMTAzMw==" /* countE1033 */),
              (countF, "Y291bnRGMTAzMw==" /* countF1033 */),
              (countG, "Y291bnRHMTAzMw==" /* countG1033 */),
              (countH, "Y291bnRIMTAzMw==" /* countH1033 */));

}  // namespace Tarv::Dto
