#pragma once
// The answer of AccountApi.Get393: the catalogue's per-entry counts (keyed by the entry's name)
// and the entries the backend blocks (keyed by the entry's key). Both travel as lists of
// pairs; the catalogue screen reads them as dictionaries, a repeated name or key keeping its
// last value.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct EntryCount393 {
  std::optional<std::string> name;
  std::int32_t count = 0;
};
ENGINE_RECORD(EntryCount393, (name, "ZW50cnlOYW1lMzkz" /* entryName393 */),
              (count, "ZW50cnlDb3VudDM5Mw==" /* entryCount393 */));

struct EntryBlocked393 {
  std::optional<std::string> key;
  bool blocked = false;
};
ENGINE_RECORD(EntryBlocked393, (key, "ZW50cnlLZXkzOTM=" /* entryKey393 */),
              (blocked, "ZW50cnlCbG9ja2VkMzkz" /* entryBlocked393 */));

struct AccountRecord393 {
  std::optional<std::vector<EntryCount393>> counts;
  std::optional<std::vector<EntryBlocked393>> blocked;
};
ENGINE_RECORD(AccountRecord393, (counts, "Y291bnRzMzkz" /* counts393 */),
              (blocked, "YmxvY2tlZDM5Mw==" /* blocked393 */));

}  // namespace Tarv::Dto
