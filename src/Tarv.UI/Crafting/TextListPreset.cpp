/*
 * Seeds the target crafting screen with its key text and material ids from the shared key
 * constants, and does nothing when no target is set.
 */
#include "Tarv.UI/Crafting/TextListPreset.h"

#include <string>
#include <vector>

#include "Tarv.Config/KeyTexts.h"

namespace Tarv::UI::DataScreens {

void TextListPreset::Apply() {
  if (!target_) return;
  namespace CraftKeys = Config::KeyTexts;
  // SetTexts takes a vector of strings, so the constants are copied.
  std::vector<std::string> texts(CraftKeys::kDataCraftMaterialIds.begin(),
                                 CraftKeys::kDataCraftMaterialIds.end());
  target_->SetKeyText(std::string(CraftKeys::kDataCraftScreenKey));
  target_->SetTexts(std::move(texts));
}

}  // namespace Tarv::UI::DataScreens

ENGINE_DEFINE_FIELDS(Tarv::UI::DataScreens::TextListPreset)
