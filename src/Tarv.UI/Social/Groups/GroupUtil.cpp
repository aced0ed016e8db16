/*
 * Decides who owns the current group, builds short tags from group names and switches prepared
 * level objects on and off. The owner test reads the profile and the group status afresh on each
 * call, and tagging a name runs through the same abbreviation as a bare tag. Both views hide their
 * whole list before they activate at most one entry, so a level can be shown again without hiding
 * the old one first. Null entries and short lists are tolerated and simply show nothing.
 */
#include "Tarv.UI/Social/Groups/GroupUtil.h"

#include <cstddef>
#include <memory>

#include "Tarv.Game/Grants/ModeSessionState.h"
#include "Tarv.Managers/PlayerState/PlayerProfile.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Social/Groups/GroupTexts.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/StaticReset.h"
#include "engine/runtime/Utf8.h"
#include "engine/ui/Button.h"

namespace Tarv::UI {

bool GroupUtil::RegenAppliedFlag = false;

bool GroupUtil::IsOwner() {
  const Engine::Ref<Managers::PlayerStateManager> state =
      Managers::PlayerStateManager::TryGetInstance();
  const std::shared_ptr<Game::ModeStatusRecord>& group = Game::ModeSessionState::Status();
  // The profile and the group can each be absent, so both are tested before the ids are compared.
  if (!state || !state->Profile || !group) return false;
  return state->Profile->ValueH == group->Value2;
}

std::string GroupUtil::Abbreviate(std::optional<std::string_view> name) {
  if (Engine::Utf8::IsNullOrWhiteSpace(name)) return {};
  const std::string trimmed = Engine::Utf8::Trim(*name);
  std::vector<std::string_view> parts;
  // The parts are views into trimmed, which therefore has to stay alive and unchanged until the
  // initials are built.
  std::string_view rest = trimmed;
  while (!rest.empty()) {
    const std::size_t blank = rest.find(' ');
    const std::string_view part = rest.substr(0, blank);
    // Two blanks in a row give an empty part, which is skipped: "red  fox den club" yields four
    // words and the tag "RFD". Only the space character separates words.
    if (!part.empty()) parts.push_back(part);
    if (blank == std::string_view::npos) break;
    rest.remove_prefix(blank + 1);
  }
  if (parts.size() >= 2) {
    std::string initials;
    for (std::size_t i = 0; i < parts.size() && i < 3; ++i) {
      // The first character whole, never half of a surrogate pair.
      const std::u32string points = Engine::Utf8::ToCodePoints(parts[i]);
      if (!points.empty()) initials += Engine::Utf8::Encode(points.front());
    }
    return Engine::Utf8::ToUpperInvariant(initials);
  }
  // Length and cut are both counted in UTF-16 units: "ox" becomes "OX" and "wolves" becomes "WOL".
  if (Engine::Utf8::Utf16Length(trimmed) < 3) return Engine::Utf8::ToUpperInvariant(trimmed);
  return Engine::Utf8::ToUpperInvariant(Engine::Utf8::Utf16Substring(trimmed, 0, 3));
}

std::string GroupUtil::TagName(std::string_view name, std::optional<std::string_view> groupName) {
  std::string tagged(GroupTexts::kTagOpen);
  // A blank group name adds nothing here, so the opening and closing texts then stand side by
  // side.
  tagged += Abbreviate(groupName);
  tagged += GroupTexts::kTagClose;
  tagged += name;
  return tagged;
}

// ---- GroupLevelIndicator

void GroupLevelIndicator::HideAll() {
  for (const Engine::Ref<Engine::GameObject>& object : levelObjects_) {
    if (object) object->SetActive(false);
  }
}

void GroupLevelIndicator::Show(std::int64_t level) {
  HideAll();
  // Level 2 picks entry 2, while 0, -1 and 7 all pick entry 0.
  const std::size_t index = level >= 1 && level <= 3 ? static_cast<std::size_t>(level) : 0;
  if (index >= levelObjects_.size()) return;
  const Engine::Ref<Engine::GameObject>& object = levelObjects_[index];
  if (!object) return;
  object->SetActive(true);
  if (const Engine::Ref<Engine::Button> button = object->GetComponent<Engine::Button>()) {
    // Removed first, so a level shown again keeps one subscription and a click raises once.
    const auto raise = Engine::Delegate<>::Bind(this, &GroupLevelIndicator::RaiseClicked);
    button->OnClick().RemoveListener(raise);
    button->OnClick().AddListener(raise);
  }
}

void GroupLevelIndicator::RaiseClicked() {
  // The callback is looked up at the click, so it may be set or replaced after Show.
  if (Clicked) Clicked();
}

// ---- LevelStepView

void LevelStepView::ShowLevel(std::int64_t level) {
  for (const Engine::Ref<Engine::GameObject>& step : steps_) {
    if (step) step->SetActive(false);
  }
  // Negative levels leave before the cast, which would turn them into huge indexes; a level of 7
  // is lowered to 3.
  if (level < 0) return;
  const std::size_t index = static_cast<std::size_t>(level > 3 ? 3 : level);
  if (index < steps_.size() && steps_[index]) steps_[index]->SetActive(true);
}

}  // namespace Tarv::UI

ENGINE_STATIC_RESET("Tarv::UI::GroupUtil", { Tarv::UI::GroupUtil::RegenAppliedFlag = false; })

ENGINE_DEFINE_FIELDS(Tarv::UI::GroupLevelIndicator)
ENGINE_DEFINE_FIELDS(Tarv::UI::LevelStepView)
