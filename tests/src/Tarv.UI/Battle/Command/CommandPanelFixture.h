/*
 * Sets up a battle command panel for tests and gives them short ways to drive and read it. The
 * constructor connects the in-memory content source, the player state and the controller in slot
 * 0, so they stand before a panel exists. A test then serves definitions and a loadout, makes the
 * panel and reloads it; LoadDefault does this in that order. Afterwards the controller's fields
 * steer the answers, while its performed list and the panel's slots show the outcome.
 */
#pragma once
// The battle command panel from its shipped prefab document, beside a battle controller that
// records what the panel asks and performs, and skill definitions served by the content system.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Core/Content/AssetCache.h"
#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.Core/StatusEntry.h"
#include "Tarv.Data/SkillRecord.h"
#include "Tarv.Managers/PlayerState/PlayerProfile.h"
#include "Tarv.Managers/PlayerState/UnitLoadout.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.Managers/ScreenStateStore.h"
#include "Tarv.UI/Battle/Command/BattleCommandPanel.h"
#include "Tarv.UI/Battle/Command/CommandPanelTexts.h"
#include "engine/content/Addressables.h"
#include "engine/content/ContentPackager.h"
#include "engine/content/ContentSource.h"
#include "engine/content/Resources.h"
#include "engine/scene/Object.h"
#include "tests/src/Tarv.UI/Kit/Popups/KitTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI::Panels::Testing {

namespace T = CommandPanelTexts;

// What the panel asks of slot 0: every answer is a field, every action is recorded.
class RecordingController final : public Core::IBattleControllerSlot {
 public:
  std::int64_t GetLeaderActionCost(std::int64_t baseCost) override {
    // Integer division drops the fraction: a base cost of 15 at 50 percent gives 750 / 100 = 7.
    return baseCost * costPercent / 100;
  }
  // A cost equal to the energy is still affordable. No action here lowers energy, so a test that
  // needs a drained leader sets the field itself.
  bool CanLeaderAfford(std::int64_t cost) override { return energy >= cost; }
  std::shared_ptr<Core::StatusEntry> FindLeaderDebuff(const std::string& key) override {
    // Looked up with find, so asking for an absent key adds no entry to the map; the answer is
    // then null.
    const auto found = debuffs.find(key);
    return found != debuffs.end() ? found->second : nullptr;
  }
  bool IsCommandABlocked() override { return commandABlocked; }
  bool IsCommandBBlocked() override { return commandBBlocked; }
  bool IsCommandBHeld() override { return commandBHeld; }
  bool IsEquipmentActionEnabled() override { return equipmentEnabled; }
  bool IsLeaderRestricted() override { return restricted; }
  bool IsLeaderSealed() override { return sealed; }
  bool IsLeaderSkillLocked() override { return skillLocked; }
  void PerformLeaderAction(const std::string& kind,
                           const std::shared_ptr<Data::SkillRecord>& record) override {
    // With a record the entry is the kind, a slash and the skill id, or "?" when the record has no
    // id; without a record it is the kind alone.
    performed.push_back(record ? kind + "/" + record->SkillId().value_or("?") : kind);
  }
  // Escape requests share the list with the leader's actions, so one comparison also checks their
  // order.
  void RequestEscape() override { performed.push_back("leave"); }
  void CancelEscape() override { performed.push_back("stay"); }

  std::int64_t costPercent = 100;
  std::int64_t energy = 1000;
  std::map<std::string, std::shared_ptr<Core::StatusEntry>> debuffs;
  bool commandABlocked = false;
  bool commandBBlocked = false;
  bool commandBHeld = false;
  bool equipmentEnabled = false;
  bool restricted = false;
  bool sealed = false;
  bool skillLocked = false;
  std::vector<std::string> performed;
};

// Filled by position, as in {"s0"} or {key, 5, 0}, so the order of the fields matters. The strings
// go into JSON unescaped and must hold no quote or backslash.
struct SkillSpec {
  std::string id;
  std::int64_t cost = 10;
  std::int64_t cooldown = 2;
  std::string category = std::string(Config::BattleKeys::SkillTypeC);
};

class CommandPanelTest : public ::testing::Test {
 public:
  CommandPanelTest() {
    Tarv::UI::Testing::UseKitResources();
    // The source is still empty here; Serve later fills this same object.
    Engine::Addressables::SetContentSource(source_);
    Core::AssetCache::RegisterSceneHook();
    state_ = Managers::PlayerStateManager::Instance();
    state_->Profile = std::make_shared<Managers::PlayerProfile>();
    state_->SetLoadout(std::make_shared<Managers::UnitLoadout>());
    Core::SceneReferenceRegistry::SetSlot0(Core::SlotRef<Core::IBattleControllerSlot>(controller_));
  }

  // The default loadout: eight skills of cost 10 and cooldown 2 (s0 to s7); s0 and s1 of
  // the categories that stay usable under a restriction, s3 of a fourth, the rest of the third.
  static std::vector<SkillSpec> DefaultSkills() {
    std::vector<SkillSpec> skills;
    for (int i = 0; i < 8; ++i) skills.push_back({"s" + std::to_string(i)});
    skills[0].category = std::string(T::kCategories[0]);
    skills[1].category = std::string(T::kCategories[1]);
    skills[3].category = std::string(T::kCategories[3]);
    return skills;
  }

  // Serves the definitions (plus the special ones) and makes the loadout of the given ids.
  void Serve(const std::vector<SkillSpec>& skills, const std::vector<std::string>& loadout) {
    Engine::ContentPackager packager;
    packager.AddBundle("skills");
    for (const SkillSpec& skill : skills) {
      // Id, SkillId and Name all take the spec's id, so a test can tell a skill by any of them.
      // The spec {"s0"} is served at "Skills/s0.def" with cost 10 and cooldown 2.
      packager.AddTextFile(
          "skills", skill.id + ".asset.json",
          R"({"type":"PartySkillDefinition","fields":{"Id":")" + skill.id + R"(","SkillId":")" +
              skill.id + R"(","Name":")" + skill.id + R"(","Cost":)" + std::to_string(skill.cost) +
              R"(,"Cooldown":)" + std::to_string(skill.cooldown) + R"(,"TypeKey":")" +
              skill.category + R"(","Level":1}})",
          "Skills/" + skill.id + ".def");
    }
    Engine::ContentPackager::PutInto(packager.Build("1.0.0"), *source_);
    // Replaces the whole id list. The loadout is independent of the definitions served: a skill
    // can be served without being in it.
    state_->Loadout()->IdList = loadout;
  }

  // The panel from its prefab, loaded with the default skills and the special given.
  void MakePanel() {
    // Asks for no load itself; Reload does that. A failed ASSERT leaves this helper, not the
    // calling test.
    auto prefab = Engine::Resources::Load<Engine::GameObject>(T::kPrefab);
    ASSERT_TRUE(prefab);
    panel_ = Engine::Object::Instantiate(prefab)->GetComponent<BattleCommandPanel>();
    ASSERT_TRUE(panel_);
  }

  void LoadDefault(const std::string& special = {}) {
    std::vector<SkillSpec> skills = DefaultSkills();
    // The special skills come after the eight defaults, at cost 5 and cooldown 0. The loop over
    // the first eight ids below therefore keeps them out of the loadout.
    for (const std::string_view key : T::kSpecialKeys) skills.push_back({std::string(key), 5, 0});
    std::vector<std::string> ids;
    for (int i = 0; i < 8; ++i) ids.push_back(skills[static_cast<std::size_t>(i)].id);
    Serve(skills, ids);
    // Set before the panel is made and reloaded, so the load already finds it. An empty argument
    // means no special key, not an empty one.
    state_->Profile->SpecialKey = special.empty() ? std::nullopt : std::optional(special);
    MakePanel();
    Reload();
  }

  void Reload() {
    Engine::Task<void> task = panel_->ReloadAsync();
    // The world has to be stepped for the load to advance. Completion alone does not prove
    // success, hence the separate check for a fault.
    ASSERT_TRUE(world_.RunUntilRealTime([&] { return task.IsCompleted(); }, 20));
    ASSERT_FALSE(task.IsFaulted());
  }

  // Waits until the condition holds (the content system answers on its own schedule).
  void Await(const std::function<bool()>& condition) {
    ASSERT_TRUE(world_.RunUntilRealTime(condition, 20));
  }

  Engine::Ref<Data::DataDefinition> CellDefinition(std::size_t index) const {
    return panel_->SkillCells()[index]->Record();
  }
  // Calls the panel's handler directly with the definition the cell holds, without going through a
  // click on the cell.
  void PressCell(std::size_t index) { panel_->OnSkillCellPressed(CellDefinition(index)); }
  std::int32_t Count(const std::string& id) const {
    const CommandSlotEntry* slot = panel_->FindSlot(id);
    // -1 means the panel has no slot for the id, which keeps it apart from a slot whose count is
    // 0.
    return slot != nullptr ? slot->count : -1;
  }
  bool Cooling(const std::string& id) const {
    const CommandSlotEntry* slot = panel_->FindSlot(id);
    // False also when there is no slot; Count tells the two cases apart.
    return slot != nullptr && slot->cooling;
  }
  // Keeps the panel's own order, so a comparison checks order as well as content.
  std::vector<std::string> RecordIds() const {
    std::vector<std::string> ids;
    for (const auto& record : panel_->SkillRecords()) ids.push_back(record->SkillId().value_or("?"));
    return ids;
  }

  // Declared first, so it is built before the other members and destroyed after them.
  Orlith::Testing::TestWorld world_;
  std::shared_ptr<Engine::MemoryContentSource> source_ =
      std::make_shared<Engine::MemoryContentSource>();
  Engine::Ref<Managers::PlayerStateManager> state_;
  std::shared_ptr<RecordingController> controller_ = std::make_shared<RecordingController>();
  Engine::Ref<BattleCommandPanel> panel_;
};

}  // namespace Tarv::UI::Panels::Testing
