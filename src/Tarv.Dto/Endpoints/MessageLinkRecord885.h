#pragma once
// The answer of MessageLinkApi.Get885 (a spot of the spot map), and an entry of
// MessageLinkRecord879's list. Number is not read by the spot panels; RefA is the spot's
// title, RefC its owner's id, Count not read by them; then the owner's name, the end time of
// the owner's countdown (an invariant date-time text, UTC), the spot's entries and its two
// gauges (value and maximum each).
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace Tarv::Dto {

// An entry of a spot: two numbers and a text.
struct SpotEntry885 {
  std::int32_t First = 0;
  std::int32_t Second = 0;
  std::optional<std::string> Text;
};
ENGINE_RECORD(SpotEntry885, (First, "Zmlyc3Q4ODU=" /* first885 */), (Second, "c2Vjb25kODg1" /* second885 */),
              (Text, "dGV4dDg4NQ==" /* text885 */));

struct MessageLinkRecord885 {
  std::int32_t Number = 0;
  std::optional<std::string> RefA;
  std::optional<std::string> RefB;
  std::optional<std::string> RefC;
  std::int32_t Count = 0;
  std::optional<std::string> OwnerName;
  std::optional<std::string> EndTime;
  std::optional<std::vector<std::shared_ptr<SpotEntry885>>> Entries;
  std::int32_t FirstValue = 0;
  std::int32_t FirstMaximum = 0;
  std::int32_t SecondValue = 0;
  std::int32_t SecondMaximum = 0;
};
ENGINE_RECORD(MessageLinkRecord885, (Number, "bnVtYmVyODg1" /* number885 */),
              (RefA, "cmVmQTg4NQ==" /* refA885 */), (RefB, "cmVmQjg4NQ==" /* refB885 */),
              (RefC, "cmVmQzg4NQ==" /* refC885 */), (Count, "Y291bnQ4ODU=" /* count885 */),
              (OwnerName, "b3duZXJOYW1lODg1" /* ownerName885 */),
              (EndTime, "ZW5kVGltZTg4NQ==" /* endTime885 */),
              (Entries, "ZW50cmllczg4NQ==" /* entries885 */),
              (FirstValue, "Zmlyc3RWYWx1ZTg4NQ==" /* firstValue885 */),
              (FirstMaximum, "Zmlyc3RNYXhpbXVtODg1" /* firstMaximum885 */),
              (SecondValue, "c2Vjb25kVmFsdWU4ODU=" /* secondValue885 */),
              (SecondMaximum, "c2Vjb25kTWF4aW11bTg4NQ==" /* secondMaximum885 */));

}  // namespace Tarv::Dto
