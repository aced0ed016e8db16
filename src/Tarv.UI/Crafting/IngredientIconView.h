#pragma once
// IngredientIconView: one ingredient row of a crafting slot: the material's icon, the number
// the recipe needs and the number the player owns, both coloured by whether the player owns
// enough. It behaves as EntryIconView does, with two differences: cleared texts are empty (a
// row never reads "0" before its fill), and the icon keeps the image's own aspect setting.
// A fill is never cancelled: the fill whose icon load completes last decides what the row
// shows; a row destroyed meanwhile is left alone.
// Owned by: its GameObject. Thread: main thread.

#include <cstdint>
#include <string>

#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarv::Managers {
struct InventoryEntry;
}

namespace Tarv::UI {

class IngredientIconView final : public Engine::Behaviour {
  ENGINE_COMPONENT(IngredientIconView, Engine::Behaviour)
  ENGINE_FIELDS(contentObject_, icon_, ownedText_, amountText_)

 public:
  IngredientIconView() = default;

  // The owned text, then the amount text, to the empty text.
  void ClearTexts();
  // Hides the row's content (shows it for false); nothing without a content object.
  void SetDisabled(bool disabled);

  // Loads the icon, then writes both numbers and colours them: required 0 whitens the amount
  // text alone; otherwise both take the shortfall colour when required > owned, else the
  // sufficient colour.
  static Engine::Task<void> SetIconAsync(Engine::Ref<IngredientIconView> view, std::string id,
                                         std::int64_t required, std::int64_t owned);
  // Loads the icon of the entry's id and writes its count into the amount text.
  static Engine::Task<void> SetFromEntryAsync(Engine::Ref<IngredientIconView> view,
                                              Managers::InventoryEntry entry);

  const Engine::Ref<Engine::GameObject>& ContentObject() const { return contentObject_; }
  const Engine::Ref<Engine::Image>& Icon() const { return icon_; }
  const Engine::Ref<Engine::Text>& OwnedText() const { return ownedText_; }
  const Engine::Ref<Engine::Text>& AmountText() const { return amountText_; }

 private:
  static Engine::Task<void> LoadIconAsync(Engine::Ref<IngredientIconView> view, std::string id);

  Engine::Ref<Engine::GameObject> contentObject_;
  Engine::Ref<Engine::Image> icon_;
  Engine::Ref<Engine::Text> ownedText_;
  Engine::Ref<Engine::Text> amountText_;
};

}  // namespace Tarv::UI
