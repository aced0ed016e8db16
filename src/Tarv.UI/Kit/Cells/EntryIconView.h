#pragma once
// EntryIconView: one slot of a requirement list: the item's icon, the amount required and the
// amount the player owns, both coloured by whether the player owns enough. List screens clear
// and hide every slot, then fill one per requirement and show it at once, so a slot reads "0"
// with its previous icon until its load completes. A fill is never cancelled: the fill whose
// load completes last decides what the slot shows. A missing reference faults the fill's task
// at the step that writes to it (nobody awaits it, so nothing is reported).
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

class EntryIconView final : public Engine::Behaviour {
  ENGINE_COMPONENT(EntryIconView, Engine::Behaviour)
  ENGINE_FIELDS(contentObject_, icon_, ownedText_, amountText_)

 public:
  EntryIconView() = default;

  // Both texts back to "0"; icon, colours and visibility stay.
  void ClearTexts();
  // Hides the slot's content (shows it for false); nothing without a content object.
  void SetDisabled(bool disabled);

  // Loads the icon, then writes both amounts and colours them: required 0 whitens the amount
  // text alone; otherwise both take the shortfall colour when required > owned (signed), else
  // the sufficient colour.
  static Engine::Task<void> SetIconAsync(Engine::Ref<EntryIconView> view, std::string id,
                                         std::int64_t required, std::int64_t owned);
  // Loads the icon of the entry's id and writes its count into the amount text; the owned text
  // and the colours stay.
  static Engine::Task<void> SetFromEntryAsync(Engine::Ref<EntryIconView> view,
                                              Managers::InventoryEntry entry);

  const Engine::Ref<Engine::GameObject>& ContentObject() const { return contentObject_; }
  const Engine::Ref<Engine::Image>& Icon() const { return icon_; }
  const Engine::Ref<Engine::Text>& OwnedText() const { return ownedText_; }
  const Engine::Ref<Engine::Text>& AmountText() const { return amountText_; }

 private:
  static Engine::Task<void> LoadIconAsync(Engine::Ref<EntryIconView> view, std::string id);

  Engine::Ref<Engine::GameObject> contentObject_;
  Engine::Ref<Engine::Image> icon_;
  Engine::Ref<Engine::Text> ownedText_;
  Engine::Ref<Engine::Text> amountText_;
};

}  // namespace Tarv::UI
