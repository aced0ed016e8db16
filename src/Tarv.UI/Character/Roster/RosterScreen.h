#pragma once
// RosterScreen: the player's roster four entries to a page, one entry selected and shown in
// the detail view, and the actions on it: make it active, stand it down, release it (each
// confirmed, then one call), rename it and learn one of its skills. An empty roster shows the
// gate panel instead, which lists what entering the companion scene takes and offers to go.
// RosterCell is one list cell, RosterGatePanel the gate and RequirementLine one of its lines.
// Owned by: its GameObject (placed in a scene, opened through Open). Thread: main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.UI/Kit/Navigation/TabButton.h"
#include "Tarv.UI/Character/Roster/RosterDetailView.h"
#include "Tarv.UI/Character/Roster/RosterStore.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Color.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class RosterCell final : public Engine::Behaviour,
                         public Engine::IPointerClickHandler,
                         public Engine::IPointerEnterHandler,
                         public Engine::IPointerExitHandler {
  ENGINE_COMPONENT(RosterCell, Engine::Behaviour)
  ENGINE_FIELDS(nameText_, levelText_, activeMark_, selectedMark_, hoverMark_)

 public:
  using Click = std::function<void(const RosterStore::Entry&)>;

  RosterCell() = default;

  void Set(RosterStore::Entry entry, Click onClick);
  void SetSelected(bool selected);
  void OnPointerClick(Engine::PointerEventData& eventData) override;
  void OnPointerEnter(Engine::PointerEventData& eventData) override;
  void OnPointerExit(Engine::PointerEventData& eventData) override;

  const RosterStore::Entry& Entry() const { return entry_; }
  const Engine::Ref<Engine::Text>& NameText() const { return nameText_; }
  const Engine::Ref<Engine::GameObject>& ActiveMark() const { return activeMark_; }
  const Engine::Ref<Engine::GameObject>& SelectedMark() const { return selectedMark_; }

 private:
  void ShowHover(bool shown);

  Engine::Ref<Engine::Text> nameText_;
  Engine::Ref<Engine::Text> levelText_;
  Engine::Ref<Engine::GameObject> activeMark_;
  Engine::Ref<Engine::GameObject> selectedMark_;
  Engine::Ref<Engine::GameObject> hoverMark_;
  RosterStore::Entry entry_;
  Click onClick_;
};

struct RequirementLine {
  ENGINE_STRUCT_FIELDS(Icon, Text)

  Engine::Ref<Engine::Image> Icon;
  Engine::Ref<Engine::Text> Text;

  void Set(const Engine::Ref<Engine::Sprite>& sprite, const std::string& text,
           Engine::Color colour) const;
};

class RosterGatePanel final : public Engine::Behaviour {
  ENGINE_COMPONENT(RosterGatePanel, Engine::Behaviour)
  ENGINE_FIELDS(levelLine_, flagLine_, metSprite_, unmetSprite_, enterButton_, blockedObject_)

 public:
  static constexpr Engine::Color kMetColour{0.58f, 0.9f, 0.42f, 1.0f};
  static constexpr Engine::Color kUnmetColour{1.0f, 0.72f, 0.5f, 1.0f};

  RosterGatePanel() = default;

  void Show();
  void Hide();
  void Refresh();

  std::function<void()> OnEnter;
  const RequirementLine& LevelLine() const { return levelLine_; }
  const RequirementLine& FlagLine() const { return flagLine_; }
  const Engine::Ref<Engine::Button>& EnterButton() const { return enterButton_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void EnterClicked();

  RequirementLine levelLine_;
  RequirementLine flagLine_;
  Engine::Ref<Engine::Sprite> metSprite_;
  Engine::Ref<Engine::Sprite> unmetSprite_;
  Engine::Ref<Engine::Button> enterButton_;
  Engine::Ref<Engine::GameObject> blockedObject_;
};

class RosterScreen final : public Engine::Behaviour {
  ENGINE_COMPONENT(RosterScreen, Engine::Behaviour)
  ENGINE_FIELDS(pager_, cells_, detail_, gate_, listObjects_)
  ENGINE_INVOKABLE(Close)

 public:
  RosterScreen() = default;

  // Shows the screen and loads the roster under the overlay (nothing while its overlay is up).
  void Open();
  // Loads again without the overlay.
  void Reload();
  void Close();

  // The page count of a roster of n entries: ceil(n / 4), at least 1.
  static std::int32_t PageCount(std::size_t n);

  // ---- actions on the selected entry (nothing without one)
  void Activate();
  void Deactivate();
  void Delete();
  // Opens the rename popup, or the skill popup for a skill of the selected entry.
  void Rename();
  void OpenSkill(const RosterSkill& skill);
  void EnterFromGate();
  // What the rename and skill popups hand back for the selected entry.
  void OnRenamed(const std::string& name);
  void OnLearned(const std::string& key, const std::vector<std::string>& skills);
  void OnPageChanged(std::int32_t page);
  void OnCellClicked(const RosterStore::Entry& entry);

  std::int32_t Page() const { return page_; }
  const RosterStore::Entry& Selected() const { return selected_; }
  const RosterStore::EntryList& Entries() const { return *entries_; }
  const std::vector<Engine::Ref<RosterCell>>& Cells() const { return cells_; }
  const Engine::Ref<RosterDetailView>& Detail() const { return detail_; }
  const Engine::Ref<RosterGatePanel>& Gate() const { return gate_; }
  const Engine::Ref<PagerControl>& Pager() const { return pager_; }
  std::int64_t LoadGeneration() const { return loadGeneration_; }

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void StartLoad();
  static Engine::Task<void> RunLoad(Engine::Ref<RosterScreen> self, std::int64_t generation);
  bool IsCurrent(std::int64_t generation) const;
  void ShowListOrGate();
  void SelectDefault();
  void RefreshCells();
  void ShowSelectedAgain();
  void Confirm(std::string_view title, std::string_view text, void (RosterScreen::*step)());
  void RunActivate();
  void RunDeactivate();
  void RunDelete();
  void HideOwnOverlay();

  Engine::Ref<PagerControl> pager_;
  std::vector<Engine::Ref<RosterCell>> cells_;
  Engine::Ref<RosterDetailView> detail_;
  Engine::Ref<RosterGatePanel> gate_;
  std::vector<Engine::Ref<Engine::GameObject>> listObjects_;

  std::int32_t page_ = 1;
  RosterStore::EntryList ownEntries_;
  // The store's list after the first load; this screen's own empty one before.
  const RosterStore::EntryList* entries_ = &ownEntries_;
  RosterStore::Entry selected_;
  std::int64_t loadGeneration_ = 0;
  bool overlayShown_ = false;
  Engine::Ref<Core::LoadingOverlay> overlay_;
};

}  // namespace Tarv::UI
