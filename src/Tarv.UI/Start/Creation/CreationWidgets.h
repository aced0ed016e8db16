#pragma once
// The three small controls of the character creation screen. Each keeps only its own display
// state and tells its owner of a change through a callback:
// - ChoiceSelectCell: one cell of a one-of-many choice. A click selects it (selected sprite,
//   pressed scale) and raises the static Selected event; a selected cell ignores the pointer
//   until its owner deselects it (cells never deselect each other). An optional mark object is
//   shown while the cell is selected, for cells drawn without sprites.
// - VariantToggle: a button between the two body variants; Toggle switches and reports,
//   SetVariant stores without reporting; the label names the variant shown.
// - IndexStepper: previous and next over a cyclic index with a "position / count" label
//   (the position two digits below 10). SetCount does not clamp the index.
// Owned by: their GameObjects (children of the screen). Thread: main thread.

#include <cstdint>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent1.h"

namespace Tarv::UI {

class ChoiceSelectCell final : public Engine::Behaviour,
                               public Engine::IPointerClickHandler,
                               public Engine::IPointerEnterHandler,
                               public Engine::IPointerExitHandler {
  ENGINE_COMPONENT(ChoiceSelectCell, Engine::Behaviour)
  ENGINE_FIELDS(normalSprite_, hoverSprite_, selectedSprite_, id_, selectedMark_)

 public:
  ChoiceSelectCell() = default;

  // Raised by a click that selects a cell; shared by every cell.
  static Engine::Event<Engine::Ref<ChoiceSelectCell>>& Selected();

  void OnClick();
  void Deselect();

  void OnPointerClick(Engine::PointerEventData& eventData) override;
  void OnPointerEnter(Engine::PointerEventData& eventData) override;
  void OnPointerExit(Engine::PointerEventData& eventData) override;

  const std::string& Id() const { return id_; }
  void SetId(std::string id) { id_ = std::move(id); }
  bool IsSelected() const { return selected_; }
  void SetSelectedMark(Engine::Ref<Engine::GameObject> mark) { selectedMark_ = std::move(mark); }
  void SetSprites(Engine::Ref<Engine::Sprite> normal, Engine::Ref<Engine::Sprite> hover,
                  Engine::Ref<Engine::Sprite> selected);

 private:
  void Show(const Engine::Ref<Engine::Sprite>& sprite, float scale);

  Engine::Ref<Engine::Sprite> normalSprite_;
  Engine::Ref<Engine::Sprite> hoverSprite_;
  Engine::Ref<Engine::Sprite> selectedSprite_;
  std::string id_;
  Engine::Ref<Engine::GameObject> selectedMark_;
  bool selected_ = false;
};

class VariantToggle final : public Engine::Behaviour {
  ENGINE_COMPONENT(VariantToggle, Engine::Behaviour)
  ENGINE_FIELDS(label_, onChanged_)
  ENGINE_INVOKABLE(Toggle)

 public:
  VariantToggle();

  void Toggle();
  void SetVariant(std::string variant);
  void Refresh();

  const std::string& Variant() const { return variant_; }
  void SetVariantWithoutRefresh(std::string variant) { variant_ = std::move(variant); }
  Engine::UiEvent1<std::string>& OnChanged() { return onChanged_; }
  const Engine::Ref<Engine::Text>& Label() const { return label_; }
  void SetLabel(Engine::Ref<Engine::Text> label) { label_ = std::move(label); }

 protected:
  void Start() override { Refresh(); }

 private:
  Engine::Ref<Engine::Text> label_;
  Engine::UiEvent1<std::string> onChanged_;
  std::string variant_;
};

class IndexStepper final : public Engine::Behaviour {
  ENGINE_COMPONENT(IndexStepper, Engine::Behaviour)
  ENGINE_FIELDS(label_, onChanged_)
  ENGINE_INVOKABLE(Next, Previous)

 public:
  IndexStepper() = default;

  void Next();
  void Previous();
  void ResetIndex();
  void SetCount(std::int32_t count);
  void Refresh();
  // "01 / 16" for index 0 of 16.
  static std::string LabelText(std::int32_t index, std::int32_t count);

  std::int32_t Index() const { return index_; }
  void SetIndexWithoutRefresh(std::int32_t index) { index_ = index; }
  std::int32_t Count() const { return count_; }
  Engine::UiEvent1<std::int32_t>& OnChanged() { return onChanged_; }
  const Engine::Ref<Engine::Text>& Label() const { return label_; }
  void SetLabel(Engine::Ref<Engine::Text> label) { label_ = std::move(label); }

 protected:
  void Start() override { Refresh(); }

 private:
  Engine::Ref<Engine::Text> label_;
  Engine::UiEvent1<std::int32_t> onChanged_;
  std::int32_t count_ = 0;
  std::int32_t index_ = 0;
};

}  // namespace Tarv::UI
