#pragma once
// The character viewer's built-in lists: the fourteen animation states it steps through (the
// names of the figure controller's states; the first is the start state) and the thirty-eight
// base visuals (the shop catalogue's two base-visual lists in their order, with three ids of
// the viewer's own), its prefab path, its failure message and log lines.
// Owned by: constants. Thread: any.

#include <array>
#include <cstddef>
#include <string_view>

#include "Tarv.UI/Shop/Store/ShopCatalogueTable.h"

namespace Tarv::UI::CharacterViewerTexts {

inline constexpr std::array<std::string_view, 14> kStateNames{
    "Idle", "Attack", "Defeat", "Evade", "Hurt",  "UseItem", "Escape",
    "Walk", "Run",    "Jump",   "Cast",  "Guard", "Victory", "Sit"};

// The viewer's own visuals: one after the second and one after the sixth of list A, one
// after the ninth of list B.
inline constexpr std::string_view kExtraVisualA1 = "visual_a02_alt";
inline constexpr std::string_view kExtraVisualA2 = "visual_a06_alt";
inline constexpr std::string_view kExtraVisualB1 = "visual_b09_alt";

namespace Detail {
inline constexpr std::array<std::string_view, 38> BuildVisualIds() {
  namespace T = ShopCatalogueTable;
  std::array<std::string_view, 38> ids{};
  std::size_t n = 0;
  for (std::size_t i = 0; i < T::kBaseVisualKeysA.size(); ++i) {
    ids[n++] = T::kBaseVisualKeysA[i];
    if (i == 1) ids[n++] = kExtraVisualA1;
    if (i == 5) ids[n++] = kExtraVisualA2;
  }
  for (std::size_t i = 0; i < T::kBaseVisualKeysB.size(); ++i) {
    ids[n++] = T::kBaseVisualKeysB[i];
    if (i == 8) ids[n++] = kExtraVisualB1;
  }
  return ids;
}
}  // namespace Detail

inline constexpr std::array<std::string_view, 38> kVisualIds = Detail::BuildVisualIds();

inline constexpr std::string_view kPanelPrefab = "UI/CharacterViewer/CharacterViewerPanel";

// What the panel says when the player's appearance could not load.
inline constexpr std::string_view kAppearanceFailedMessage =
    "Your character could not be loaded. Go back and try again.";
// The controller the viewer gives a character that came without one.
inline constexpr std::string_view kOwnStatesName = "CharacterViewerStates";

inline constexpr std::string_view kAppearanceFailedLog =
    "CharacterViewerPanel: the player's appearance could not load";
inline constexpr std::string_view kMissingVisualLog =
    "CharacterViewerPanel: no base visual for the id ";
inline constexpr std::string_view kNoProfileLog =
    "CharacterViewerPanel: the player state has no profile or no loadout";

}  // namespace Tarv::UI::CharacterViewerTexts
