#pragma once
// EntryIconView: one slot of a requirement list: the item's icon, the amount required and the
// amount the player owns, both coloured by whether the player owns enough. List screens clear
// and hide every slot, then fill one per requirement and show it at once, so a slot reads "0"
// with its previous icon until its load completes. A fill is never cancelled: the fill whose
// load completes last decides what the slot shows. A missing reference faults the fill's task
// at the step that writes to it (nobody awaits it, so nothing is reported).
// Other kinds of slot (the crafting slots' ingredient rows) derive from it with their own
// look: the text a cleared slot reads, whether the icon keeps its image's aspect, and whether
// a fill leaves a slot destroyed during its load alone.
// Owned by: its GameObject. Thread: main thread.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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

class EntryIconView : public Engine::Behaviour {
  ENGINE_COMPONENT(EntryIconView, Engine::Behaviour)
  ENGINE_FIELDS(contentObject_, icon_, ownedText_, amountText_)

 public:
  // What one slot of a requirement list shows.
  struct Requirement {
    std::string id;
    std::int64_t required = 0;
    std::int64_t owned = 0;
  };

  EntryIconView() : EntryIconView(kListLook) {}

  // A requirement list drawn: every slot cleared and hidden, then the first slots filled, one
  // per requirement that fits (more requirements than slots: the slots show the first ones),
  // each shown at once; the fills are not awaited. Row is this type or a kind derived from it,
  // whose own SetIconAsync fills with its look.
  template <class Row>
  static void ShowRequirements(const std::vector<Engine::Ref<Row>>& rows,
                               const std::vector<Requirement>& requirements) {
    for (const Engine::Ref<Row>& row : rows) {
      if (!row) continue;
      row->ClearTexts();
      row->SetDisabled(true);
    }
    const std::size_t shown = std::min(requirements.size(), rows.size());
    for (std::size_t i = 0; i < shown; ++i) {
      const Engine::Ref<Row>& row = rows[i];
      if (!row) continue;
      const Requirement& requirement = requirements[i];
      Row::SetIconAsync(row, requirement.id, requirement.required, requirement.owned).Forget();
      row->SetDisabled(false);
    }
  }

  // Both texts back to the cleared text ("0" here); icon, colours and visibility stay.
  void ClearTexts();
  // Hides the slot's content (shows it for false); nothing without a content object.
  void SetDisabled(bool disabled);

  // Loads the icon, then writes both amounts and colours them: required 0 whitens the amount
  // text alone; otherwise both take the shortfall colour when required > owned (signed), else
  // the sufficient colour.
  static Engine::Task<void> SetIconAsync(Engine::Ref<EntryIconView> view, std::string id,
                                         std::int64_t required, std::int64_t owned) {
    return FillAsync(std::move(view), kListLook, std::move(id), required, owned);
  }
  // Loads the icon of the entry's id and writes its count into the amount text; the owned text
  // and the colours stay.
  static Engine::Task<void> SetFromEntryAsync(Engine::Ref<EntryIconView> view,
                                              Managers::InventoryEntry entry);

  const Engine::Ref<Engine::GameObject>& ContentObject() const { return contentObject_; }
  const Engine::Ref<Engine::Image>& Icon() const { return icon_; }
  const Engine::Ref<Engine::Text>& OwnedText() const { return ownedText_; }
  const Engine::Ref<Engine::Text>& AmountText() const { return amountText_; }

 protected:
  // How a kind of slot differs. The fills take it as an argument, not from the slot, since
  // the slot may be gone by the time they look.
  struct Look {
    std::string_view clearedText;
    bool preserveAspect;
    // A fill whose slot was destroyed during its load writes nothing (else its task faults).
    bool leaveDestroyedAlone;
  };
  static constexpr Look kListLook{"0", true, false};

  explicit EntryIconView(Look look) : look_(look) {}

  static Engine::Task<void> FillAsync(Engine::Ref<EntryIconView> view, Look look, std::string id,
                                      std::int64_t required, std::int64_t owned);
  static Engine::Task<void> FillFromEntryAsync(Engine::Ref<EntryIconView> view, Look look,
                                               Managers::InventoryEntry entry);

 private:
  static Engine::Task<void> LoadIconAsync(Engine::Ref<EntryIconView> view, Look look,
                                          std::string id);

  Engine::Ref<Engine::GameObject> contentObject_;
  Engine::Ref<Engine::Image> icon_;
  Engine::Ref<Engine::Text> ownedText_;
  Engine::Ref<Engine::Text> amountText_;

  Look look_;
};

}  // namespace Tarv::UI
