#pragma once
// RosterDetailView: one roster entry on the roster screen: name, level, progress with its fill,
// six values, the definition's skills (learned, open to learn, or locked by level) and the
// entry's visual. Its buttons and skill cells only raise callbacks; the screen acts on them.
// Owned by: its GameObject. Thread: main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Tarv.UI/Kit/Cells/CountedItemCell.h"
#include "Tarv.UI/Character/Roster/RosterUnitEntry.h"
#include "Tarv.UI/Kit/Widgets/SpawnedVisualView.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class RosterDetailView final : public Engine::Behaviour {
  ENGINE_COMPONENT(RosterDetailView, Engine::Behaviour)
  ENGINE_FIELDS(nameText_, levelText_, valueAText_, valueBText_, progressText_, valueCText_,
                valueC2Text_, valueDText_, valueD2Text_, progressFill_, skillCells_,
                activateButton_, deactivateButton_, deleteButton_, renameButton_, visualHost_)

 public:
  static constexpr float kVisualScale = 95.0f;
  static constexpr std::int32_t kVisualOrder = 7;

  RosterDetailView();

  void Show(std::shared_ptr<RosterUnitEntry> entry);
  void Clear();
  void ShowSkills(const std::shared_ptr<RosterUnitEntry>& entry);
  // Starts the entry's visual load as Show does; answers its task.
  Engine::Task<bool> ReloadVisual(const std::shared_ptr<RosterUnitEntry>& entry);

  std::function<void()> OnActivate;
  std::function<void()> OnDeactivate;
  std::function<void()> OnDelete;
  std::function<void()> OnRename;
  std::function<void(const RosterSkill&)> OnSkillClicked;

  // The visual load of the shown entry (an already completed false before any).
  Engine::Task<bool>& VisualTask() { return visualTask_; }
  const std::shared_ptr<RosterUnitEntry>& Entry() const { return entry_; }
  const Engine::Ref<Engine::Text>& NameText() const { return nameText_; }
  const Engine::Ref<Engine::Text>& LevelText() const { return levelText_; }
  const Engine::Ref<Engine::Text>& ProgressText() const { return progressText_; }
  const Engine::Ref<Engine::Text>& ValueC2Text() const { return valueC2Text_; }
  const Engine::Ref<Engine::Image>& ProgressFill() const { return progressFill_; }
  const std::vector<Engine::Ref<CountedItemCell>>& SkillCells() const { return skillCells_; }
  const Engine::Ref<Engine::Button>& ActivateButton() const { return activateButton_; }
  const Engine::Ref<Engine::Button>& DeactivateButton() const { return deactivateButton_; }
  const Engine::Ref<Engine::Button>& DeleteButton() const { return deleteButton_; }
  const Engine::Ref<Engine::Button>& RenameButton() const { return renameButton_; }

  // The fill of a progress: full without a maximum, empty below a maximum of 1, else the
  // share in single precision, clamped to 0..1.
  static float FillOf(std::int64_t progress, const std::optional<std::int64_t>& maximum);

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void RaiseActivate();
  void RaiseDeactivate();
  void RaiseDelete();
  void RaiseRename();
  void SetButtons(bool active, bool interactable);
  void ClearVisual();

  Engine::Ref<Engine::Text> nameText_;
  Engine::Ref<Engine::Text> levelText_;
  Engine::Ref<Engine::Text> valueAText_;
  Engine::Ref<Engine::Text> valueBText_;
  Engine::Ref<Engine::Text> progressText_;
  Engine::Ref<Engine::Text> valueCText_;
  Engine::Ref<Engine::Text> valueC2Text_;
  Engine::Ref<Engine::Text> valueDText_;
  Engine::Ref<Engine::Text> valueD2Text_;
  Engine::Ref<Engine::Image> progressFill_;
  std::vector<Engine::Ref<CountedItemCell>> skillCells_;
  Engine::Ref<Engine::Button> activateButton_;
  Engine::Ref<Engine::Button> deactivateButton_;
  Engine::Ref<Engine::Button> deleteButton_;
  Engine::Ref<Engine::Button> renameButton_;
  Engine::Ref<Engine::GameObject> visualHost_;
  Engine::Ref<SpawnedVisualView> visual_;
  Engine::Task<bool> visualTask_;
  std::shared_ptr<RosterUnitEntry> entry_;
  // The skill each cell shows, by cell index (none: cleared).
  std::vector<const RosterSkill*> cellSkills_;
};

}  // namespace Tarv::UI
