#pragma once
// The eight special items (ids 503 to 510): their content key texts and display scales.
// Owned by: static constants built on first use. Thread: any (immutable).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tarv::Game {

struct ItemScale {
  float x = 0.0f;
  float y = 0.0f;
};

class ItemKeyTable {
 public:
  ItemKeyTable() = delete;

  static bool Contains(std::int64_t id);
  // The content key of the id; none for an id outside the table.
  static std::optional<std::string> GetText(std::int64_t id);
  static bool ContainsText(std::string_view keyText);
  // The id whose key text equals the text; 0 when none has it.
  static std::int64_t FindId(std::string_view keyText);
  static std::optional<ItemScale> ScaleFor(std::string_view keyText);
  static std::optional<ItemScale> ScaleForId(std::int32_t id);
};

}  // namespace Tarv::Game
