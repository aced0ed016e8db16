#pragma once
// One slot cell of the entry select screen: empty, or showing one of the account's entries
// (name, variant label, number). A filled slot that is not selected reacts to the pointer:
// hover grows it and shows the highlight sprite, exit takes both back, a click selects it
// (highlight, pressed scale) and raises the static Selected event with the slot. An empty or
// already selected slot ignores the pointer.
// Owned by: its GameObject (a child of the screen). Thread: main thread.

#include <cstdint>
#include <memory>
#include <string_view>

#include "Tarv.Dto/Endpoints/AccountRecord388.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

// One entry of the account, as AccountApi.Get388 lists it.
using EntryRecord = Dto::AccountRecord388;

class EntryRecordLabels {
 public:
  EntryRecordLabels() = delete;
  // The variant label of the player profile's second variant when the entry's variant text is
  // that variant's, else the first.
  static std::string_view VariantLabel(const EntryRecord& entry);
};

class EntrySlotView final : public Engine::Behaviour,
                            public Engine::IPointerClickHandler,
                            public Engine::IPointerEnterHandler,
                            public Engine::IPointerExitHandler {
  ENGINE_COMPONENT(EntrySlotView, Engine::Behaviour)
  ENGINE_FIELDS(emptyState_, filledState_, nameText_, variantText_, numberText_, highlightSprite_,
                normalSprite_)

 public:
  EntrySlotView() = default;

  // Raised by a click that selects a slot; handlers are added and removed by the screen.
  static Engine::Event<Engine::Ref<EntrySlotView>>& Selected();

  void Clear();
  void Set(std::shared_ptr<const EntryRecord> entry);
  void Deselect();
  // The shown entry's id; 0 for an empty slot.
  std::uint64_t GetId() const;

  void OnPointerClick(Engine::PointerEventData& eventData) override;
  void OnPointerEnter(Engine::PointerEventData& eventData) override;
  void OnPointerExit(Engine::PointerEventData& eventData) override;

  bool Filled() const { return filled_; }
  bool IsSelected() const { return selected_; }
  const std::shared_ptr<const EntryRecord>& Entry() const { return entry_; }
  const Engine::Ref<Engine::Image>& SlotImage() const { return image_; }
  const Engine::Ref<Engine::GameObject>& EmptyState() const { return emptyState_; }
  const Engine::Ref<Engine::GameObject>& FilledState() const { return filledState_; }
  const Engine::Ref<Engine::Text>& NameText() const { return nameText_; }
  const Engine::Ref<Engine::Text>& VariantText() const { return variantText_; }
  const Engine::Ref<Engine::Text>& NumberText() const { return numberText_; }
  const Engine::Ref<Engine::Sprite>& HighlightSprite() const { return highlightSprite_; }
  const Engine::Ref<Engine::Sprite>& NormalSprite() const { return normalSprite_; }

 protected:
  void Awake() override;

 private:
  bool Reacts() const { return filled_ && !selected_; }
  void ShowSprite(const Engine::Ref<Engine::Sprite>& sprite);
  void SetScale(float x, float y, float z);

  Engine::Ref<Engine::GameObject> emptyState_;
  Engine::Ref<Engine::GameObject> filledState_;
  Engine::Ref<Engine::Text> nameText_;
  Engine::Ref<Engine::Text> variantText_;
  Engine::Ref<Engine::Text> numberText_;
  Engine::Ref<Engine::Sprite> highlightSprite_;
  Engine::Ref<Engine::Sprite> normalSprite_;

  std::shared_ptr<const EntryRecord> entry_;
  Engine::Ref<Engine::Image> image_;
  bool filled_ = false;
  bool selected_ = false;
};

}  // namespace Tarv::UI
