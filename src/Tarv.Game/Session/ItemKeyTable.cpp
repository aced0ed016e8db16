#include "Tarv.Game/Session/ItemKeyTable.h"

#include <string>
#include <unordered_map>

#include "Tarv.Game/GameTexts.h"

namespace Tarv::Game {

namespace {

struct Tables {
  std::unordered_map<std::int64_t, std::string> textById;
  std::unordered_map<std::string, ItemScale> scaleByText;
};

const Tables& Built() {
  static const Tables tables = [] {
    Tables built;
    for (std::int64_t i = 0; i < 8; ++i) {
      std::string key(GameTexts::kItemKeys[static_cast<std::size_t>(i)]);
      float size = i < 2 ? 44.0f : 46.0f;  // 503 and 504 are drawn smaller
      built.textById.emplace(503 + i, key);
      built.scaleByText.emplace(key, ItemScale{size, size});
    }
    return built;
  }();
  return tables;
}

}  // namespace

bool ItemKeyTable::Contains(std::int64_t id) { return Built().textById.count(id) != 0; }

std::optional<std::string> ItemKeyTable::GetText(std::int64_t id) {
  auto found = Built().textById.find(id);
  if (found == Built().textById.end()) return std::nullopt;
  return found->second;
}

bool ItemKeyTable::ContainsText(std::string_view keyText) { return FindId(keyText) != 0; }

std::int64_t ItemKeyTable::FindId(std::string_view keyText) {
  for (const auto& [id, text] : Built().textById) {
    if (text == keyText) return id;
  }
  return 0;
}

std::optional<ItemScale> ItemKeyTable::ScaleFor(std::string_view keyText) {
  auto found = Built().scaleByText.find(std::string(keyText));
  if (found == Built().scaleByText.end()) return std::nullopt;
  return found->second;
}

std::optional<ItemScale> ItemKeyTable::ScaleForId(std::int32_t id) {
  std::optional<std::string> text = GetText(id);
  if (!text) return std::nullopt;
  return ScaleFor(*text);
}

}  // namespace Tarv::Game
