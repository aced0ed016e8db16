/*
 * Hides all slots, then fills them from the front with the entry's sub-records, ordered by the
 * table row for its key.
 */
#include "Tarv.UI/Character/Unlocks/UnlockDetailView.h"

#include "Tarv.UI/Character/Unlocks/UnlockTexts.h"

namespace Tarv::UI {

void UnlockDetailView::Show(const std::shared_ptr<const UnlockEntry>& entry,
                            bool withUpgradeState) {
  // Hidden before the early returns, so a missing entry or unknown key leaves no earlier cards
  // visible.
  for (const Engine::Ref<Engine::GameObject>& slot : slots_) {
    if (slot) slot->SetActive(false);
  }
  if (!entry || !entry->key) return;
  const UnlockTexts::SubKeyRow* row = nullptr;
  for (const UnlockTexts::SubKeyRow& candidate : UnlockTexts::kSubKeyTable) {
    if (candidate.entryKey == *entry->key) {
      row = &candidate;
      break;
    }
  }
  if (!row) return;
  std::vector<std::shared_ptr<const UnlockSubRecord>> cards;
  for (std::size_t k = 0; k < row->count; ++k) {
    if (!entry->subRecords) break;
    for (const auto& sub : *entry->subRecords) {
      if (sub && sub->key && *sub->key == row->subKeys[k]) {
        cards.push_back(sub);
        break;
      }
    }
  }
  // Absent sub-records leave no gap: if the second of three keys is missing, the third key's card
  // takes the second slot. Cards beyond the last slot are dropped.
  for (std::size_t i = 0; i < cards.size() && i < slots_.size(); ++i) {
    const Engine::Ref<Engine::GameObject>& slot = slots_[i];
    if (!slot) continue;
    // Activated before the card search, which covers active children.
    slot->SetActive(true);
    Engine::Ref<UnlockSubRecordCard> card = slot->GetComponentInChildren<UnlockSubRecordCard>();
    if (!card) continue;  // a slot without a card is a prefab error; nothing to fill
    card->Show(cards[i], true);
    if (withUpgradeState) card->SetUpgradeState(entry);
  }
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::UnlockDetailView)
