#pragma once
// The signed-in player's profile as the backend keeps it: texts, ten 64-bit values (the
// wallet letters are those of the manager's balance operations; `ValueH` is the player id),
// one 32-bit value, three flag sets, the owned ids and up to three selected ids. A new one
// is built on every full state load; between loads the manager's balance operations, the
// inventory (AddOwnedId) and the selection operations change it.
// Owned by: the player-state manager (shared with its inventory). Thread: main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Dto/StateRecord.h"

namespace Tarv::Managers {

struct ProfileFlags {
  bool First = false;
  bool Second = false;
  bool Third = false;
};

class PlayerProfile {
 public:
  using Text = std::optional<std::string>;

  PlayerProfile() = default;

  // ---- Fields (plain values; the screens read and write them)
  Text TextA;
  // When present its first element is the default owned id.
  std::optional<std::vector<std::string>> OwnedIds;
  std::int64_t WalletE = 0;  // also mirrored into the session values when loaded
  std::int64_t WalletA = 0;
  Text VariantText;
  std::int64_t ValueF = 0;
  Text SelectedA;
  Text SelectedB;
  Text SelectedC;
  std::int64_t WalletB = 0;
  std::int64_t ValueG = 0;
  std::int64_t WalletC = 0;
  std::int64_t WalletD = 0;
  std::int64_t ValueH = 0;  // the player id
  std::int64_t ValueI = 0;
  std::int32_t NumberA = 0;
  std::shared_ptr<ProfileFlags> FlagsA;
  std::shared_ptr<ProfileFlags> FlagsB;
  std::shared_ptr<ProfileFlags> FlagsC;
  Text TextB;
  Text TextC;
  std::int64_t ValueJ = 0;
  // The id of the item the player has equipped besides the loadout; every battle brings it.
  Text EquippedText;
  // The player's special key: the leader's first-turn intro plays when it is the intro's key.
  Text SpecialKey;

  // ---- Loading. NullReferenceError for no record (nothing is changed then).
  void LoadFrom(const Dto::ProfilePartRecord* record);

  // ---- Owned ids: only ids with the owned-id prefix are kept, each once.
  void AddOwnedId(const Text& id);

  // ---- Selection: the selected ids in the order their slots were filled.
  bool IsSelected(std::string_view id) const;
  std::int32_t SelectionCount() const { return static_cast<std::int32_t>(selection_.size()); }
  const std::vector<std::string>& SelectionList() const { return selection_; }
  // Fills the first free slot (A, then B, then C); with all three taken nothing changes.
  // The id is not compared with the other slots: callers test IsSelected first.
  void SelectIntoFreeSlot(const std::string& id);
  // Replaces the three slots and rebuilds the list from the present ones.
  void SetSelections(Text a, Text b, Text c);

  // ---- Body variant
  bool IsVariantB() const;
  std::string_view VariantLabel() const;

 private:
  std::vector<std::string> selection_;
};

}  // namespace Tarv::Managers
