#pragma once
// The fixed content of the status table: the 186 status kinds entered for every unit, in
// creation order, with their display names, value modes and description templates; the name
// table behind StatusTable::TextKeyFor; and the buff and debuff key lists.
// Owned by: static, built on first use and kept for the run. Thread: any (read-only).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Config/BattleKeys.h"
#include "engine/runtime/OrderedMap.h"

namespace Tarv::Game {

struct StatusKind {
  Config::BattleKeys::StatusTableKind Table = Config::BattleKeys::StatusTableKind::Buff;
  std::string_view Label;
  std::string_view Key;
  // May be empty.
  std::string Name;
  std::string_view Mode;
  std::optional<std::string> Template;
  float Value = 0.0f;
  bool Visible = true;
};

class StatusCatalog {
 public:
  StatusCatalog() = delete;

  // The four value modes. The percent mode is the effect arithmetic's percent mode text.
  static constexpr std::string_view kPercentMode = Config::BattleKeys::PercentMode;
  static constexpr std::string_view kFlatMode = Config::BattleKeys::FlatMode;
  static constexpr std::string_view kModeC = "stacked";
  static constexpr std::string_view kModeD = "fixed";
  // TextKeyFor's answer for a key the name table does not know.
  static constexpr std::string_view kDefaultName = "Status";
  // Placeholder i of a description template: opening text, i in decimal, closing text.
  static constexpr std::string_view kPlaceholderOpen = "{";
  static constexpr std::string_view kPlaceholderClose = "}";

  // 87 buffs, 85 debuffs and 14 third-table kinds, in the order InitUnit creates them.
  static const std::vector<StatusKind>& Kinds();
  // The kind of a catalogue label ("Buff26"); KeyNotFoundError for any other text.
  static const StatusKind& KindOf(std::string_view label);
  // Status key -> display name, 136 entries.
  static const Engine::OrderedMap<std::string, std::string>& NameTable();
  // 88 keys each: every buff kind and Buff88; every debuff kind and Debuff86 to Debuff88.
  static const std::vector<std::string>& BuffKeyList();
  static const std::vector<std::string>& DebuffKeyList();
};

}  // namespace Tarv::Game
