#pragma once
// A definition holding display texts by key, with a text for each key that the content
// may leave blank (the caller's fallback then shows).
// Owned by: the content system (loaded assets). Thread: main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Data/DataDefinition.h"

namespace Tarv::Data {

class TextTableDefinition : public DataDefinition {
  ENGINE_SCRIPTABLE_OBJECT(TextTableDefinition, DataDefinition)

 public:
  struct Pair {
    std::optional<std::string> Key;
    std::optional<std::string> Text;
  };

  TextTableDefinition() = default;

  // The text of the first present pair whose key equals the key exactly and whose text
  // is not blank; else the fallback.
  std::string GetText(std::optional<std::string_view> key, std::string_view fallback) const;

  std::vector<std::shared_ptr<Pair>> Pairs;
  std::int32_t Setting = 10;
  bool Flag = true;
  std::vector<std::string> Notes;
};

}  // namespace Tarv::Data
