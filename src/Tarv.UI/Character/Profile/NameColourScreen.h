#pragma once
// The name colour screen: the colours the player owns, a page of the prefab's fixed cells at a
// time, the player's name previewed in the chosen colour, and apply, which sends the colour
// with one PATCH, stores it in the loadout and closes the screen. It opens on page 1 with the
// current colour selected when it is on that page; a page change clears the selection.
// Owned by: its GameObject (made by the popup registry). Thread: main thread.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Tarv.Core/Rendering/TextStyleSet.h"
#include "Tarv.UI/Kit/Navigation/TabButton.h"
#include "Tarv.UI/Kit/Popups/PopupWindow.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class NameColourCell : public Engine::Behaviour {
  ENGINE_COMPONENT(NameColourCell, Engine::Behaviour)
  ENGINE_FIELDS(marker_, styleSet_)

 public:
  NameColourCell() = default;

  // With a label: the cell's image takes the fixed background and the label the colour;
  // without one: the image takes the colour (from the style set when it has that name, else
  // the tint of the name).
  void SetColour(std::string name);
  void Select();
  void Deselect();
  void RefreshMarker();
  void Click();

  std::function<void(Engine::Ref<NameColourCell>)> onSelect;
  bool IsSelected() const { return selected_; }
  const std::string& ColourName() const { return colourName_; }
  const Engine::Ref<Engine::GameObject>& Marker() const { return marker_; }
  const Engine::Ref<Engine::Image>& Background() const { return image_; }
  const Engine::Ref<Engine::Text>& Label() const { return label_; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void TakeParts();

  Engine::Ref<Engine::GameObject> marker_;
  Engine::Ref<Core::TextStyleSet> styleSet_;
  Engine::Ref<Engine::Text> label_;
  Engine::Ref<Engine::Button> button_;
  Engine::Ref<Engine::Image> image_;
  std::string colourName_;
  bool selected_ = false;
};

class NameColourScreen : public PopupScreen {
  ENGINE_COMPONENT(NameColourScreen, PopupScreen)
  ENGINE_FIELDS(cells_, previewLabel_, pager_)
  ENGINE_INVOKABLE(Open, Apply)

 public:
  NameColourScreen() = default;

  void Open();
  void Apply();
  void OnPageChanged(std::int32_t page);

  // ceil(colours / cells) in floating point; 0 without cells.
  static std::int32_t PageCount(std::size_t colours, std::size_t cells);

  std::int32_t Page() const { return page_; }
  const Engine::Ref<NameColourCell>& SelectedCell() const { return selected_; }
  const std::vector<Engine::Ref<NameColourCell>>& Cells() const { return cells_; }
  const Engine::Ref<Engine::Text>& PreviewLabel() const { return previewLabel_; }
  const Engine::Ref<PagerControl>& Pager() const { return pager_; }

 protected:
  void Awake() override;

 private:
  void Setup();
  void FillPage();
  void OnSelect(const Engine::Ref<NameColourCell>& cell);

  std::vector<Engine::Ref<NameColourCell>> cells_;
  Engine::Ref<Engine::Text> previewLabel_;
  Engine::Ref<PagerControl> pager_;

  std::int32_t page_ = 1;
  std::vector<std::string> owned_;
  std::string current_;
  Engine::Ref<NameColourCell> selected_;
};

}  // namespace Tarv::UI
