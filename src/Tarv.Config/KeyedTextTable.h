#pragma once
// The built-in table of five keyed display texts that two list screens look up by key;
// each template carries ConfigTexts::kKeyedTextPlaceholder for the screen to replace.
// Owned by: static, built on first use and kept for the run. Thread: any (read-only).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tarv::Config {

struct KeyedTextEntry {
  std::string Title;
  std::string Key;
  std::string Tag;
  std::string Template;
};

class KeyedTextTable {
 public:
  KeyedTextTable() = delete;

  // The five entries in their fixed order; the keys are distinct.
  static const std::vector<KeyedTextEntry>& Entries();

  // The first entry whose Key equals the text exactly (ordinal, case-sensitive); none
  // when there is none, a text of none included.
  static std::optional<KeyedTextEntry> Find(std::optional<std::string_view> key);
};

}  // namespace Tarv::Config
