#pragma once
// The player's profile as the state answer gives it: the name, the first and second 64-bit
// values, six 64-bit amounts (amount 5 is the player id), the last value, and the three
// selected part ids with the list of those that are set. The player-state code of the
// world objects builds on this record; the managers change it through their operations.
// Owned by: the player-state manager (shared with its inventory). Thread: main thread.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Dto/StateRecord.h"

namespace Tarv::Managers {

class PlayerProfile {
 public:
  std::string Name;
  std::int64_t Value1 = 0;
  std::int64_t Value2 = 0;
  std::array<std::int64_t, 6> Amounts{};  // amounts 1 to 6 at indexes 0 to 5
  std::int64_t LastValue = 0;
  std::array<std::optional<std::string>, 3> SelectedParts;
  std::vector<std::string> Selection;

  std::int64_t Amount(int number) const { return Amounts.at(static_cast<std::size_t>(number - 1)); }
  std::int64_t& Amount(int number) { return Amounts.at(static_cast<std::size_t>(number - 1)); }

  // Copies every field of the part and mirrors the first value into the session values.
  // NullReferenceError for no part.
  void LoadFrom(const Dto::ProfilePartRecord* part);
  // Stores the three ids and lists those that are set.
  void SetSelectedParts(std::optional<std::string> a, std::optional<std::string> b,
                        std::optional<std::string> c);
};

}  // namespace Tarv::Managers
