#pragma once
// The unit loadout: the equipped item id of each of five equipment categories, the five
// slot texts (the fifth may be empty) and the id array that the manager replaces.
// Owned by: the player-state manager. Thread: main thread.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Dto/StateRecord.h"

namespace Tarv::Managers {

class UnitLoadout {
 public:
  std::array<std::optional<std::string>, 5> Equipped;
  std::array<std::optional<std::string>, 5> Slots;
  std::vector<std::string> Ids;

  // NullReferenceError for no part.
  void LoadFrom(const Dto::LoadoutPartRecord* part);
  // Empties what the loadout derived (its slot lookups); the manager calls it on the
  // loadout it replaces.
  void Clear();
  bool IsCleared() const { return cleared_; }

 private:
  bool cleared_ = false;
};

}  // namespace Tarv::Managers
