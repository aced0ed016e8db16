/*
 * Writes a character's values into the texts, images and objects wired to the sheet, and makes a
 * click on the add marker open another scene. Each setter formats its argument and passes it
 * straight to its widget; the number of the last marked badge is the one result kept for reading
 * back. RefreshTitle differs in taking no argument: it pulls its key from the player state. A
 * missing text or frame throws an error that names it, while a missing flag, badge, icon, marker
 * or experience bar is passed over.
 */
#include "Tarv.UI/Character/Sheet/CharacterSheetView.h"

#include <array>
#include <memory>
#include <string>

#include "Tarv.Config/ConfigColors.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Core/Ui/TextHelpers.h"
#include "Tarv.Game/Catalog/SessionCatalog.h"
#include "Tarv.Game/GameTexts.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Character/Sheet/SheetTexts.h"
#include "Tarv.UI/Kit/Widgets/ProfileSummaryPanel.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/NumberFormat.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"

namespace Tarv::UI::DataScreens {

namespace Texts = SheetTexts;

namespace {

// Hands back the reference it was given, so a caller can use it in the same expression; the text
// in what ends up in the error and tells which field was unset.
const Engine::Ref<Engine::Text>& Need(const Engine::Ref<Engine::Text>& text, const char* what) {
  if (!text) throw Engine::NullReferenceError(std::string("CharacterSheetView: no ") + what);
  return text;
}

void Plain(const Engine::Ref<Engine::Text>& text, const char* what, std::string value) {
  Need(text, what)->SetText(std::move(value));
}

void IconForm(const Engine::Ref<Engine::Text>& text, const char* what, const std::string& value) {
  Core::TextHelpers::SetScaledIconText(Need(text, what), value);
}

// Accepts an unset reference, unlike Need, so a sheet laid out without one of these objects can
// still be filled.
void Show(const Engine::Ref<Engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

// A marker that is missing or has no Button simply gets no listener.
void CharacterSheetView::Start() {
  if (!addMarker_) return;
  if (Engine::Ref<Engine::Button> button = addMarker_->GetComponent<Engine::Button>()) {
    button->OnClick().AddListener(Engine::Delegate<>([] { Core::ScreenNavigator::OpenFocusTargetScene(); }));
  }
}

std::string CharacterSheetView::ChanceText(float value) {
  return Engine::NumberFormat::ToString(value, Texts::kChanceFormat) +
         std::string(Texts::kChanceSuffix);
}

std::string CharacterSheetView::PairText(std::int64_t first, std::int64_t second) {
  return std::to_string(first) + std::string(Texts::kValueSeparator) + std::to_string(second);
}

void CharacterSheetView::SetName(std::string_view name) { Plain(name_, "name", std::string(name)); }
void CharacterSheetView::SetLevel(std::int64_t level) {
  Plain(level_, "level", std::to_string(level));
}
void CharacterSheetView::SetProfileNumber(std::int64_t number) {
  Plain(profileNumber_, "profile number", std::to_string(number));
}
void CharacterSheetView::SetFrame(std::int32_t index) {
  if (!frame_) throw Engine::NullReferenceError("CharacterSheetView: no frame");
  frame_->SetIndex(index);
}
// Both objects are set on each call, so exactly one of the two states is visible whatever was
// shown before.
void CharacterSheetView::SetFlag(bool on) {
  Show(flagOn_, on);
  Show(flagOff_, !on);
}

// With 30 and 120 the text shows both numbers and the bar fills to a quarter. The text is
// required, the bar is optional.
void CharacterSheetView::SetExperience(std::int64_t current, std::int64_t needed) {
  Plain(experience_, "experience", PairText(current, needed));
  // Nothing needed draws an empty bar rather than dividing by zero.
  if (experienceBar_) experienceBar_->SetFillAmount(ProfileSummaryPanel::FillOf(current, needed));
}

// The same value goes on both sides of the separator, so 120 reads "120 / 120"; SetStat2 does the
// same.
void CharacterSheetView::SetStat5(std::int32_t value) { IconForm(stat5_, "stat 5", PairText(value, value)); }
void CharacterSheetView::SetStat2(std::int32_t value) { IconForm(stat2_, "stat 2", PairText(value, value)); }
void CharacterSheetView::SetStat1(std::int32_t value) { Plain(stat1_, "stat 1", std::to_string(value)); }
void CharacterSheetView::SetStat3(float value) { Plain(stat3_, "stat 3", ChanceText(value)); }
void CharacterSheetView::SetStat4(float value) { Plain(stat4_, "stat 4", ChanceText(value)); }
void CharacterSheetView::SetStat6(float value) { Plain(stat6_, "stat 6", ChanceText(value)); }
void CharacterSheetView::SetPoints(std::int32_t points) {
  IconForm(points_, "points", std::to_string(points));
}

// Changes the name text that SetName fills and throws, as SetName does, when that text is unset.
void CharacterSheetView::SetNameColour(std::string_view colourName) {
  Core::TextHelpers::ApplyColour(Need(name_, "name"), colourName);
}

void CharacterSheetView::RefreshTitle() {
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
  const std::shared_ptr<Managers::UnitLoadout>& loadout = state->Loadout();
  if (!loadout) throw Engine::NullReferenceError("CharacterSheetView: no loadout");
  // An absent label becomes an empty key, so it takes the same no-title branch as an empty or
  // fallback key.
  const std::string key = loadout->LabelA.value_or(std::string());
  const Engine::Ref<Engine::Text>& title = Need(title_, "title");
  if (key.empty() || key == Game::GameTexts::kCatalogFallbackKey) {
    title->SetText(std::string(Texts::kNoTitle));
    return;
  }
  const Game::CatalogEntryA entry = Game::SessionCatalog::FindA(key);
  // An entry without TextB leaves the title blank; the fixed no-title text is used only when there
  // is no usable key.
  title->SetText(entry.TextB.value_or(std::string()));
  title->SetColor(Config::ConfigColors::GetNamedColor(entry.TextD));
}

// Rebuilds the whole badge row on each call. For example, keys 1 and 3 present with key 2 absent
// show badges 1 and 3 and put the marker on badge 2, whatever allowThird says.
void CharacterSheetView::SetBadges(const Key& key1, const Key& key2, const Key& key3,
                                   bool allowThird) {
  const std::array<const Engine::Ref<Engine::GameObject>*, 3> badges = {&badge1_, &badge2_, &badge3_};
  const std::array<const Key*, 3> keys = {&key1, &key2, &key3};
  // Everything is hidden first, so a refill with fewer keys does not leave badges or the marker
  // from the previous character.
  for (const auto* badge : badges) Show(*badge, false);
  Show(addMarker_, false);
  for (std::size_t i = 0; i < badges.size(); ++i) {
    if (!keys[i]->has_value()) continue;
    const Engine::Ref<Engine::GameObject>& badge = *badges[i];
    if (!badge) continue;
    badge->SetActive(true);
    // A badge without an ImageSwitcher is still shown, with the look it already has.
    if (Engine::Ref<ImageSwitcher> image = badge->GetComponent<ImageSwitcher>()) {
      image->SetByKey(**keys[i]);
    }
  }
  // Counts from 1, with 0 for no free place. Only the first absent key counts: with keys 1 and 2
  // present and key 3 absent, the result is 3 if allowThird is set and 0 if not.
  int free = 0;
  if (!key1) {
    free = 1;
  } else if (!key2) {
    free = 2;
  } else if (!key3 && allowThird) {
    free = 3;
  }
  // Stored before the marker is checked, so MarkedBadge gives the free place even on a sheet that
  // has no marker object.
  markedBadge_ = free;
  if (free == 0 || !addMarker_) return;
  addMarker_->SetActive(true);
  if (const Engine::Ref<Engine::GameObject>& place = *badges[static_cast<std::size_t>(free - 1)]) {
    // Local positions are copied, so the marker lands on the badge only if both sit in the same
    // parent space. If that badge is unset, the marker is shown where it already was.
    addMarker_->GetTransform()->SetLocalPosition(place->GetTransform()->LocalPosition());
  }
}

void CharacterSheetView::SetItemIcons(std::string_view main, std::string_view second,
                                      std::string_view third) {
  // The pairs hold views of the caller's strings, not copies, and are used up before the call
  // returns.
  const std::array<std::pair<const Engine::Ref<KeyedSpriteView>*, std::string_view>, 3> icons = {
      {{&icon1_, main}, {&icon2_, second}, {&icon3_, third}}};
  for (const auto& [icon, key] : icons) {
    if (!key.empty() && *icon) (*icon)->SetKey(key);
  }
}

void CharacterSheetView::OpenBadgeScene() { Core::ScreenNavigator::OpenFocusTargetScene(); }

// Numbers outside 1 to 5 fall through to stat 6, so 0 and 9 both return it; Badge and Icon treat
// other numbers as 3 in the same way.
const Engine::Ref<Engine::Text>& CharacterSheetView::StatText(int number) const {
  switch (number) {
    case 1: return stat1_;
    case 2: return stat2_;
    case 3: return stat3_;
    case 4: return stat4_;
    case 5: return stat5_;
    default: return stat6_;
  }
}

const Engine::Ref<Engine::GameObject>& CharacterSheetView::Badge(int number) const {
  return number == 1 ? badge1_ : number == 2 ? badge2_ : badge3_;
}

const Engine::Ref<KeyedSpriteView>& CharacterSheetView::Icon(int number) const {
  return number == 1 ? icon1_ : number == 2 ? icon2_ : icon3_;
}

}  // namespace Tarv::UI::DataScreens

ENGINE_DEFINE_FIELDS(Tarv::UI::DataScreens::CharacterSheetView)
