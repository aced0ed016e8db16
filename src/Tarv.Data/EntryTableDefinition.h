#pragma once
// A definition holding a table of keyed entries (content entries derive from
// TableEntry and add their fields).
// Owned by: the content system (loaded assets). Thread: main thread.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Data/DataDefinition.h"

namespace Tarv::Data {

struct TableEntry {
  virtual ~TableEntry() = default;
  std::optional<std::string> Key;
};

class EntryTableDefinition : public DataDefinition {
  ENGINE_SCRIPTABLE_OBJECT(EntryTableDefinition, DataDefinition)

 public:
  EntryTableDefinition() = default;

  // The first present entry, in table order, whose key equals the text exactly; none
  // when the table is empty or nothing matches.
  std::shared_ptr<TableEntry> FindEntry(std::optional<std::string_view> key) const;
  // The key of every present entry, in table order.
  std::vector<std::optional<std::string>> GetEntryKeys() const;

  std::vector<std::shared_ptr<TableEntry>> Entries;
};

}  // namespace Tarv::Data
