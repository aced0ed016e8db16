/*
 * Fills one row's widgets from plain values in a single call, skipping each reference that is not
 * set.
 */
#include "Tarv.UI/Battle/Encounter/ProfileGroupRow.h"

#include "Tarv.UI/Battle/Encounter/EncounterTexts.h"

namespace Tarv::UI::Panels {

void ProfileGroupRow::Set(std::string_view name, std::string_view text, std::string_view groupKey,
                          std::int32_t count) {
  namespace RowTexts = EncounterTexts;
  if (nameLabel_) nameLabel_->SetText(std::string(name));
  if (secondLabel_) secondLabel_->SetText(std::string(RowTexts::kSecondPrefix) + std::string(text));
  if (thirdLabel_) {
    thirdLabel_->SetText(std::string(RowTexts::kThirdPrefix) + std::to_string(count));
  }
  if (chip_) chip_->SetLocked(count == 0);
  const Engine::Ref<Engine::Sprite>* sprites[4] = {&groupSprite1_, &groupSprite2_, &groupSprite3_,
                                                   &groupSprite4_};
  // Key and sprite are paired by position, so the sprite array must keep the order of kGroupKeys:
  // "wild" is at index 2 and takes groupSprite3_.
  for (int i = 0; i < 4; ++i) {
    if (groupKey == RowTexts::kGroupKeys[i]) {
      if (groupIcon_) groupIcon_->SetSprite(*sprites[i]);
      return;
    }
  }
}

}  // namespace Tarv::UI::Panels

ENGINE_DEFINE_FIELDS(Tarv::UI::Panels::ProfileGroupRow)
