#pragma once
// An element of the list of ActionPanelApi.Post943: one candidate of a page (its id, the level it
// requires, name, tier, the two gates of its select and first detail buttons, its picture).
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

// The candidate's picture: its address and whether the picture flag shows.
struct CandidatePictureRecord943 {
  std::optional<std::string> address;
  bool flag = false;
};
ENGINE_RECORD(CandidatePictureRecord943, (address, "YWRkcmVzczk0Mw==" /* address943 */),
              (flag, "ZmxhZzk0Mw==" /* flag943 */));

struct ActionPanelRecord943 {
  std::int64_t id = 0;
  std::int32_t required = 0;
  std::optional<std::string> name;
  std::int32_t tier = 0;
  std::int32_t selectGate = 0;
  std::int32_t detailGate = 0;
  std::optional<CandidatePictureRecord943> picture;
};
ENGINE_RECORD(ActionPanelRecord943, (id, "aWQ5NDM=" /* id943 */),
              (required, "cmVxdWlyZWQ5NDM=" /* required943 */),
              (name, "bmFtZTk0Mw==" /* name943 */),
              (tier, "dGllcjk0Mw==" /* tier943 */),
              (selectGate, "c2VsZWN0R2F0ZTk0Mw==" /* selectGate943 */),
              (detailGate, "ZGV0YWlsR2F0ZTk0Mw==" /* detailGate943 */),
              (picture, "cGljdHVyZTk0Mw==" /* picture943 */));

}  // namespace Tarv::Dto
