#pragma once
// The five notices a granted item can be announced with, by their notice keys (KeyTexts.h):
// a title, the key, a second line and a description template holding one placeholder for the
// item's name. Built once, on first use.
// Owned by: static state. Thread: main thread.

#include <optional>
#include <string>
#include <string_view>

namespace Tarv::Core {

struct GrantNoticeEntry {
  std::string Title;
  std::string Key;
  std::string Second;
  std::string DescriptionTemplate;
};

class GrantNoticeTable {
 public:
  GrantNoticeTable() = delete;

  // The entry whose key equals the text (ordinal), or none.
  static std::optional<GrantNoticeEntry> Find(std::string_view key);
  // The placeholder the description templates hold.
  static std::string_view Placeholder();
  // The template with its placeholder replaced by the name.
  static std::string Describe(const GrantNoticeEntry& entry, std::string_view name);
};

}  // namespace Tarv::Core
