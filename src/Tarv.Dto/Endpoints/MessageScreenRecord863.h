#pragma once
// The answer of MessageScreenApi.Get863: the status of a match played in the mode, polled
// until its status text is the finished literal; then its outcome, the rating and tier
// changes, a bonus and the grants, which the match result panel shows.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace Tarv::Dto {

// A value before and after the match.
struct ValueChange863 {
  std::int32_t Before = 0;
  std::int32_t After = 0;
};
ENGINE_RECORD(ValueChange863, (Before, "YmVmb3JlODYz" /* before863 */),
              (After, "YWZ0ZXI4NjM=" /* after863 */));

struct MatchBonus863 {
  std::optional<std::string> Label;
  std::int32_t Count = 0;
};
ENGINE_RECORD(MatchBonus863, (Label, "bGFiZWw4NjM=" /* label863 */),
              (Count, "Y291bnQ4NjM=" /* count863 */));

struct MatchGrant863 {
  std::optional<std::string> Kind;
  std::optional<std::string> Name;
  std::int32_t Amount = 0;
};
ENGINE_RECORD(MatchGrant863, (Kind, "a2luZDg2Mw==" /* kind863 */),
              (Name, "bmFtZTg2Mw==" /* name863 */), (Amount, "YW1vdW50ODYz" /* amount863 */));

struct MessageScreenRecord863 {
  std::optional<std::string> Status;
  std::optional<std::string> Outcome;
  std::shared_ptr<ValueChange863> Rating;
  std::shared_ptr<ValueChange863> Tier;
  std::shared_ptr<MatchBonus863> Bonus;
  std::optional<std::vector<std::shared_ptr<MatchGrant863>>> Grants;
};
ENGINE_RECORD(MessageScreenRecord863, (Status, "c3RhdHVzODYz" /* status863 */),
              (Outcome, "b3V0Y29tZTg2Mw==" /* outcome863 */),
              (Rating, "cmF0aW5nODYz" /* rating863 */), (Tier, "dGllcjg2Mw==" /* tier863 */),
              (Bonus, "Ym9udXM4NjM=" /* bonus863 */), (Grants, "Z3JhbnRzODYz" /* grants863 */));

}  // namespace Tarv::Dto
