#pragma once
// The fixed texts of the battle guide: the step titles and bodies of its table and the two
// hints of the guard step. The tests and the screen run compare against them.
// Owned by: constants. Thread: any.

#include <string_view>

namespace Tarv::UI::Panels::GuideTexts {

inline constexpr std::string_view kTitleIntro = "Your first battle";
inline constexpr std::string_view kTitleSkill = "Skills";
inline constexpr std::string_view kTitleGuard = "Guard";
inline constexpr std::string_view kTitleAttack = "Attack";

inline constexpr std::string_view kBodyIntro =
    "This is your opponent. Press Continue to learn how to fight.";
inline constexpr std::string_view kBodyUseSkill = "Press your first skill to use it on the opponent.";
inline constexpr std::string_view kBodyCooldown = "A used skill rests: its count shows the turns left.";
inline constexpr std::string_view kBodyGuard = "Press Guard to brace for the opponent's next hit.";
inline constexpr std::string_view kBodyAttack =
    "Press Attack to strike. The opponent's bar shows the health it has left.";
inline constexpr std::string_view kBodyFinish = "Your skill is ready again: use it to win.";

// The guard step's note beside the hint anchor: without enough energy for the first skill,
// and otherwise.
inline constexpr std::string_view kHintNoEnergy =
    "Not enough energy for your skill yet: guarding lets it build up.";
inline constexpr std::string_view kHintGuard = "Guarding lowers the damage of the next hit.";

}  // namespace Tarv::UI::Panels::GuideTexts
