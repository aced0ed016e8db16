#pragma once
// The answer of OverlayViewApi.Post360 (boosters spent on a timed entry): the backend's result
// text, passed on unchanged, and whether the entry finished.
// Owned by: the call that builds or decodes it. Thread: any.

#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct OverlayViewRecord360 {
  std::optional<std::string> text;
  bool finished = false;
};
ENGINE_RECORD(OverlayViewRecord360, (text, "cmVzdWx0MzYw" /* result360 */),
              (finished, "ZmluaXNoZWQzNjA=" /* finished360 */));

}  // namespace Tarv::Dto
