#pragma once
// The plain data record of one unit of a player's party: who it is, its level and attributes,
// the content items it carries, its skills and its derived stats. The battle preparation fills
// it; the battle rules, the skill choice and the figure read it.
// Owned by: shared by reference (the party list of the player-state manager, the battle).
// Thread: main thread.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Core/Content/AssetLeaseScope.h"
#include "Tarv.Data/EffectDefinition.h"
#include "Tarv.Data/SkillRecord.h"
#include "Tarv.Dto/Endpoints/DataModel.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace Tarv::Managers {

struct UnitProfile {
 public:
  using Item = Engine::Ref<Data::EffectSource>;
  using SkillList = std::vector<std::shared_ptr<Data::SkillRecord>>;

  // Places of the five item references in Assets, in the order the leases retain them.
  enum ItemSlot : std::size_t {
    SlotSourceC = 0,
    SlotBodyItem = 1,
    SlotBaseVisualItem = 2,
    SlotSourceA = 3,
    SlotSourceB = 4,
  };

  // IsOwnUnit true, Counter 0; everything else empty or 0.
  UnitProfile() = default;

  // ---- Queries
  // Variant equals the text (ordinal).
  bool IsVariant(std::string_view variant) const;
  std::int32_t Counter() const { return counter_; }
  // Set by ResetState; whoever shows the profile clears it once it has redrawn.
  bool IsChanged() const { return changed_; }
  void ClearChanged() { changed_ = false; }

  // ---- Commands
  // Marks the profile changed and zeroes its counter.
  void ResetState();

  // ---- Items: the item definitions are effect sources of the stat formulas.
  // SourceC is the weapon (the basic attack reads it) and the appearance's two-sided item.
  Item SourceC() const { return ItemAt(SlotSourceC); }
  void SetSourceC(const Item& item) { Assets[SlotSourceC] = item; }
  Item BodyItem() const { return ItemAt(SlotBodyItem); }
  void SetBodyItem(const Item& item) { Assets[SlotBodyItem] = item; }
  Item BaseVisualItem() const { return ItemAt(SlotBaseVisualItem); }
  void SetBaseVisualItem(const Item& item) { Assets[SlotBaseVisualItem] = item; }
  // Also the appearance's posed item.
  Item SourceA() const { return ItemAt(SlotSourceA); }
  void SetSourceA(const Item& item) { Assets[SlotSourceA] = item; }
  Item SourceB() const { return ItemAt(SlotSourceB); }
  void SetSourceB(const Item& item) { Assets[SlotSourceB] = item; }
  // The unit's skill definition assets (what the status view of a unit without an automatic
  // skill picker shows); kept in AssetList.
  const std::vector<Engine::Ref<Engine::Object>>& SkillAssets() const { return AssetList; }
  void SetSkillAssets(std::vector<Engine::Ref<Engine::Object>> assets) {
    AssetList = std::move(assets);
  }

  // A new scope retaining, profile after profile (none skipped), the five items in slot order
  // and then every skill asset; none for no list.
  static std::shared_ptr<Core::AssetLeaseScope> RetainAssets(
      const std::vector<std::shared_ptr<UnitProfile>>* profiles);

  // ---- Fields
  // The data model of the unit the profile was built from (a copy; optional). The battle's
  // content preparation adds its model keys.
  std::shared_ptr<const Dto::DataModel> StateData;
  // A unit of the signed-in player: its HP and energy changes are published as events.
  bool IsOwnUnit = true;
  std::optional<std::string> Name;
  // The colour name of its label.
  std::optional<std::string> ColourName;
  std::int64_t Level = 0;
  // Appearance variant key.
  std::optional<std::string> Variant;
  std::int32_t BadgeIndex = 0;
  std::int64_t Points = 0;
  std::int64_t MaxHp = 0;
  std::int64_t MaxEnergy = 0;
  std::int32_t Speed = 0;
  std::optional<std::string> TextA;
  std::optional<std::string> TextB;
  std::optional<std::string> TextC;
  std::int32_t AttributeA = 0;
  std::int32_t AttributeB = 0;
  std::int32_t AttributeC = 0;
  std::int32_t AttributeD = 0;
  std::int32_t AttributeE = 0;
  std::optional<std::vector<std::string>> SkillIds;
  // Colour text handed to the appearance.
  std::optional<std::string> Colours;
  Engine::Ref<Engine::Object> ExtraRefA;
  Engine::Ref<Engine::Object> ExtraRefB;
  float RecoveryChance = 0.0f;
  float CritChance = 0.0f;
  float EvasionChance = 0.0f;
  // The built skill set: main skills, then side skills.
  std::optional<SkillList> Skills;
  // Percent bonuses of the skill categories 3 to 7 (the damage formulas' profile steps);
  // CategoryBonus4 is also the bonus of every attack and heal of the unit.
  std::int32_t CategoryBonus3 = 0;
  std::int32_t CategoryBonus4 = 0;
  std::int32_t CategoryBonus7 = 0;
  std::int32_t CategoryBonus5 = 0;
  std::int32_t CategoryBonus6 = 0;

  // The five item references in ItemSlot order and the skill assets, as the leases read them:
  // set them through the typed setters above.
  std::array<Engine::Ref<Engine::Object>, 5> Assets;
  std::vector<Engine::Ref<Engine::Object>> AssetList;

 private:
  Item ItemAt(ItemSlot slot) const;

  std::int32_t counter_ = 0;
  bool changed_ = false;
};

}  // namespace Tarv::Managers
