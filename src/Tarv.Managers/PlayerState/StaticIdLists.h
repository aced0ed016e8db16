#pragma once
// The two fixed lists of category E item ids that an account with status A owns whatever
// its inventory says (screens ask AccountManager::HasStatusA first, then Contains, then the
// inventory).
// Owned by: static constants. Thread: any.

#include <array>
#include <optional>
#include <string_view>

namespace Tarv::Managers {

class StaticIdLists {
 public:
  StaticIdLists() = delete;

  static const std::array<std::string_view, 16>& ListA();
  static const std::array<std::string_view, 16>& ListB();
  // Ordinal: a letter-case variant is another id; false for none.
  static bool Contains(std::optional<std::string_view> id);
};

}  // namespace Tarv::Managers
