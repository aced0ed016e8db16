#pragma once
// The collection panel's model: its entries, each with its tag, its grant and its
// progress, converted from the panel's transfer records.
// Owned by: the screen that converted it. Thread: main thread.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Dto/CollectionEntryRecord.h"
#include "Tarv.Dto/CollectionPanelRecord.h"
#include "Tarv.Dto/Endpoints/CollectionPanelRecord370.h"

namespace Tarv::Models {

struct EntryTag {
  std::optional<std::string> tagValue;
  std::int32_t number = 0;

  EntryTag() = default;
  explicit EntryTag(const Dto::EntryTagRecord& record);
};

struct EntryGrant {
  std::optional<std::string> grantId;
  std::int32_t grantNumber = 0;
  std::optional<std::string> kind;
  std::int32_t amount = 0;

  EntryGrant() = default;
  explicit EntryGrant(const Dto::EntryGrantRecord& record);

  // The kind is grant kind A (the account balance) or B (wallet value B); exact comparison.
  bool IsGrantKindA() const;
  bool IsGrantKindB() const;
};

struct CollectionEntry {
  std::int32_t id = 0;
  bool isOpen = false;
  bool isDone = false;
  std::int32_t progress = 0;        // 0 without a progress part
  std::int32_t progressTarget = 0;  // 0 without a progress part
  std::optional<EntryTag> tag;
  std::optional<EntryGrant> grant;

  CollectionEntry() = default;
  explicit CollectionEntry(const Dto::CollectionEntryRecord& record);

  // Open, not done, and something to grant.
  bool IsGrantPending() const { return isOpen && !isDone && grant.has_value(); }
};

struct CollectionPanel {
  std::vector<CollectionEntry> entries;  // empty when the answer has no list

  CollectionPanel() = default;
  explicit CollectionPanel(const Dto::CollectionPanelRecord& record);
  // The collection shop's catalogue: the same entries (tag = the item, grant = the offer).
  explicit CollectionPanel(const Dto::CollectionPanelRecord370& record);
};

}  // namespace Tarv::Models
