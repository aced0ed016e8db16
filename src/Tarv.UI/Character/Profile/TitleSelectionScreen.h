#pragma once
// The title selection screen: the titles the backend offers the player, sorted by kind (the
// six title kinds in their fixed order, any other kind first) and then by name, each row in
// its kind's colour. A row shows its title's name, kind and description; apply makes the
// selected title the current one with one POST and stores its id in the loadout. The title the
// backend marks current is selected when the list loads. Every load builds the rows anew.
// Owned by: its GameObject (made by the popup registry). Thread: main thread.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.UI/Kit/Popups/PopupWindow.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Color.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace Tarv::Dto {
struct BootPrefetchRecord1180;
}  // namespace Tarv::Dto

namespace Tarv::UI {

struct TitleRecord {
  std::string Id;
  std::optional<std::string> Name;
  std::string Description;
  std::string Kind;
  bool Current = false;

  static TitleRecord From(const Dto::BootPrefetchRecord1180& record);
};

// The kind's place in the fixed order, -1 for any other kind.
int TitleKindRank(std::string_view kind);
// Kind first, then name (invariant culture: letters compare without case first, a missing
// name first); true when a sorts before b.
bool TitleSortsBefore(const TitleRecord& a, const TitleRecord& b);
// The kind with its first character upper-cased (empty for empty).
std::string TitleKindLabel(std::string_view kind);
// The colour the kind names; a kind that names none logs a warning and takes the last colour.
Engine::Color TitleKindColour(std::string_view kind);

class TitleRowView : public Engine::Behaviour {
  ENGINE_COMPONENT(TitleRowView, Engine::Behaviour)
  ENGINE_FIELDS(nameLabel_, currentMark_, background_, normalColour_, selectedColour_)
  ENGINE_INVOKABLE(Click)

 public:
  TitleRowView() = default;

  void Bind(TitleRecord record, std::function<void(const TitleRecord&)> onSelect);
  void SetSelected(bool selected);
  void Click();

  const std::optional<TitleRecord>& Record() const { return record_; }
  const Engine::Ref<Engine::Text>& NameLabel() const { return nameLabel_; }
  const Engine::Ref<Engine::GameObject>& CurrentMark() const { return currentMark_; }
  const Engine::Ref<Engine::Graphic>& Background() const { return background_; }
  const Engine::Color& SelectedColour() const { return selectedColour_; }

 private:
  Engine::Ref<Engine::Text> nameLabel_;
  Engine::Ref<Engine::GameObject> currentMark_;
  Engine::Ref<Engine::Graphic> background_;
  Engine::Color normalColour_ = Engine::Color(0.2f, 0.24f, 0.32f, 1.0f);
  Engine::Color selectedColour_ = Engine::Color(0.32f, 0.4f, 0.55f, 1.0f);
  std::function<void(const TitleRecord&)> onSelect_;
  std::optional<TitleRecord> record_;
};

class TitleSelectionScreen : public PopupScreen {
  ENGINE_COMPONENT(TitleSelectionScreen, PopupScreen)
  ENGINE_FIELDS(nameLabel_, descriptionLabel_, kindLabel_, applyButton_, rowParent_, rowPrefab_)
  ENGINE_INVOKABLE(Open, Apply)

 public:
  TitleSelectionScreen() = default;

  // The window pops in at once; the overlay covers it until the list has loaded.
  void Open();
  void Select(const TitleRecord& record);
  void Apply();

  const std::optional<TitleRecord>& Selected() const { return selected_; }
  const std::vector<TitleRecord>& Records() const { return records_; }
  // The rows of the last build (the ones being destroyed are not among them).
  const std::vector<Engine::Ref<TitleRowView>>& Rows() const { return rows_; }
  const Engine::Ref<Engine::Text>& NameLabel() const { return nameLabel_; }
  const Engine::Ref<Engine::Text>& DescriptionLabel() const { return descriptionLabel_; }
  const Engine::Ref<Engine::Text>& KindLabel() const { return kindLabel_; }
  const Engine::Ref<Engine::Button>& ApplyButton() const { return applyButton_; }

 protected:
  void Awake() override;

 private:
  void Load();
  void RebuildRows();
  void MarkRows();

  Engine::Ref<Engine::Text> nameLabel_;
  Engine::Ref<Engine::Text> descriptionLabel_;
  Engine::Ref<Engine::Text> kindLabel_;
  Engine::Ref<Engine::Button> applyButton_;
  Engine::Ref<Engine::Transform> rowParent_;
  Engine::Ref<Engine::GameObject> rowPrefab_;

  std::optional<TitleRecord> selected_;
  std::vector<TitleRecord> records_;
  std::vector<Engine::Ref<TitleRowView>> rows_;
};

}  // namespace Tarv::UI
