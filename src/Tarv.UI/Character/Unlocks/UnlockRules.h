#pragma once
// Which set an unlock key belongs to, and the ordering both unlock panels give the entry list.
// Owned by: stateless. Thread: any.

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Dto/Endpoints/HubRecord1167.h"
#include "Tarv.Dto/OwnedUnlockRecord.h"
#include "Tarv.UI/Character/Unlocks/UnlockTexts.h"

namespace Tarv::UI::UnlockRules {

inline bool IsPrimary(const std::optional<std::string>& key) {
  return key && std::find(UnlockTexts::kPrimaryKeys.begin(), UnlockTexts::kPrimaryKeys.end(),
                          *key) != UnlockTexts::kPrimaryKeys.end();
}
inline bool IsSecondary(const std::optional<std::string>& key) {
  return key && std::find(UnlockTexts::kSecondaryKeys.begin(), UnlockTexts::kSecondaryKeys.end(),
                          *key) != UnlockTexts::kSecondaryKeys.end();
}
// The position among the primary keys, or -1.
inline int PrimaryIndex(const std::optional<std::string>& key) {
  for (std::size_t i = 0; key && i < UnlockTexts::kPrimaryKeys.size(); ++i) {
    if (UnlockTexts::kPrimaryKeys[i] == *key) return static_cast<int>(i);
  }
  return -1;
}
inline std::size_t CountSecondary(const std::vector<Dto::OwnedUnlock>& owned) {
  return static_cast<std::size_t>(std::count_if(
      owned.begin(), owned.end(), [](const Dto::OwnedUnlock& o) { return IsSecondary(o.key); }));
}
inline bool OwnsPrimary(const std::vector<Dto::OwnedUnlock>& owned) {
  return std::any_of(owned.begin(), owned.end(),
                     [](const Dto::OwnedUnlock& o) { return IsPrimary(o.key); });
}
inline bool Owns(const std::vector<Dto::OwnedUnlock>& owned,
                 const std::optional<std::string>& key) {
  return key && std::any_of(owned.begin(), owned.end(),
                            [&key](const Dto::OwnedUnlock& o) { return o.key == key; });
}

// The answer's entries without the null ones and those of a negative price (which would pay
// the player), ascending by key; dropped tells whether any priced entry was left out. The
// comparison is ordinal: the keys are lower-case content keys, where the invariant order and the
// ordinal one agree.
inline std::vector<std::shared_ptr<const Dto::UnlockEntry>> Sorted(
    const std::optional<std::vector<std::shared_ptr<Dto::UnlockEntry>>>& answer,
    bool* dropped = nullptr) {
  std::vector<std::shared_ptr<const Dto::UnlockEntry>> entries;
  if (answer) {
    for (const auto& entry : *answer) {
      if (entry && entry->price >= 0) {
        entries.push_back(entry);
      } else if (entry && dropped) {
        *dropped = true;
      }
    }
  }
  std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
    return a->key.value_or(std::string()) < b->key.value_or(std::string());
  });
  return entries;
}

}  // namespace Tarv::UI::UnlockRules
