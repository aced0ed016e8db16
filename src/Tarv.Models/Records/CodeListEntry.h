#pragma once
// One entry of a code list page, read by its popup as the backend sends it: title, picture
// source, kind and date text (the other fields belong to the backend contract).
// Owned by: the page answer that holds it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>

#include "Tarv.Config/ProtocolTexts.h"
#include "engine/records/Record.h"

namespace Tarv::Models {

struct CodeListEntry {
  std::int32_t code = 0;
  std::optional<std::string> title;
  std::int64_t stamp = 0;
  std::optional<std::string> imageSource;
  std::optional<std::string> kind;
  std::optional<std::string> dateText;
  std::optional<std::string> extra;

  // Exact comparison with the kind-E text; false without a kind.
  bool IsKindE() const { return kind == Config::ProtocolTexts::kCodeKindE; }
};
ENGINE_RECORD(CodeListEntry, (code), (title), (stamp), (imageSource), (kind), (dateText), (extra));

}  // namespace Tarv::Models
