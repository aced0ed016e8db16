/*
 * Seeds a fresh settings asset with the default keys and one preview entry of amount 1 per default
 * id, so the vector starts filled, not empty.
 */
#include "Tarv.UI/Battle/Modes/ModeLobbySettings.h"

#include "Tarv.UI/Battle/Modes/ModeLobbyTexts.h"

namespace Tarv::UI {

ModeLobbySettings::ModeLobbySettings()
    : modeKey_(ModeLobbyTexts::kDefaultModeKey),
      handoffKey_(ModeLobbyTexts::kDefaultHandoffKey),
      extraText_(ModeLobbyTexts::kDefaultExtraText) {
  for (std::string_view id : ModeLobbyTexts::kDefaultPreviewIds) {
    previewEntries_.push_back(
        PreviewEntry{std::string(ModeLobbyTexts::kDefaultPreviewKind), std::string(id), 1});
  }
}

}  // namespace Tarv::UI
