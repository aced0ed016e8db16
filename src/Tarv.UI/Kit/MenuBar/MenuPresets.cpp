/*
 * Configures a menu bar and key list targets from the constants in MenuTexts. The bar does so in
 * Init, on top of its base class's Init; the two key list presets do it in Start, through one
 * helper that copies the texts into a fresh list of strings.
 */
#include "Tarv.UI/Kit/MenuBar/MenuPresets.h"

#include <utility>

#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.UI/Kit/MenuBar/MenuTexts.h"

namespace Tarv::UI {
namespace {

namespace Texts = MenuTexts;

template <std::size_t N>
void ApplyKeyList(const Engine::Ref<Engine::Behaviour>& target,
                  const std::string_view (&keys)[N]) {
  // Behaviour and KeyListTarget are unrelated types, so only a dynamic cast gets from one to the
  // other. An empty target, or a component without that interface, ends the call with nothing
  // written.
  auto* holder = target ? dynamic_cast<KeyListTarget*>(target.Get()) : nullptr;
  if (!holder) return;
  std::vector<std::string> list;
  for (std::string_view key : keys) list.emplace_back(key);
  holder->SetKeyList(std::string(Texts::kScreenKey), std::move(list));
}

}  // namespace

void PresetMenuButtonBar::Init() {
  // The base runs first, so the preset values below are the last ones written.
  MenuButtonBar::Init();
  EntryKey = std::string(Texts::kScreenKey);
  SetSubPanelData([] { Core::ScreenNavigator::OpenLinkOnlyScene1(); });
  SetPrefix(std::string(Texts::kSubPanelPrefix));
  Engine::Ref<PresetMenuButtonBar> self(this);
  OnLoaded = [self] {
    if (self) self->PlayIntro();
  };
  // The third button of the bar is its first action button.
  FirstAction = [] { Core::ScreenNavigator::OpenLinkOnlyScene2(); };
}

void PresetMenuButtonBar::PlayIntro() {
  if (animator_) animator_->Play(Texts::kIntroState);
}

void KeyListHolder::SetKeyList(std::string key, std::vector<std::string> keys) {
  key_ = std::move(key);
  keys_ = std::move(keys);
}

void KeyListPresetB::Apply() { ApplyKeyList(target_, Texts::kKeyListB); }

void KeyListPreset::Apply() { ApplyKeyList(target_, Texts::kKeyList); }

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::PresetMenuButtonBar)
ENGINE_DEFINE_FIELDS(Tarv::UI::KeyListHolder)
ENGINE_DEFINE_FIELDS(Tarv::UI::KeyListPresetB)
ENGINE_DEFINE_FIELDS(Tarv::UI::KeyListPreset)
