/*
 * Applies the entries for a key, then raises KeyChanged, through which each enabled toggle below
 * the switcher refreshes itself. The toggle reads the flag back from the switcher, so the key has
 * to be stored before the event goes out.
 */
#include "Tarv.UI/Kit/Layout/KeyedStateSwitcher.h"

#include <string>

#include "Tarv.Libs/TimeUtil.h"
#include "Tarv.UI/Kit/Layout/LayoutTexts.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {

void KeyedStateSwitcher::SetKey(std::int32_t key) {
  currentKey_ = key;
  Switch(key);
}

void KeyedStateSwitcher::ApplyCurrent() { Switch(currentKey_); }

bool KeyedStateSwitcher::CurrentFlag() const {
  for (const KeyedStateEntry& entry : entries_) {
    if (entry.key == currentKey_) return entry.flag;
  }
  return false;
}

// Several entries may share the key and all of them go on, though CurrentFlag reads only the
// first. An unknown key turns everything off and still raises the event.
void KeyedStateSwitcher::Switch(std::int32_t key) {
  for (const KeyedStateEntry& entry : entries_) {
    if (entry.key != key) ApplyEntry(entry, false);
  }
  for (const KeyedStateEntry& entry : entries_) {
    if (entry.key == key) ApplyEntry(entry, true);
  }
  KeyChanged.Invoke(key);
}

// A missing target or sprite is logged and skipped, so one gap in the scene data does not stop the
// rest; an image without a sprite for this state keeps its present one.
void KeyedStateSwitcher::ApplyEntry(const KeyedStateEntry& entry, bool on) {
  const auto key = static_cast<std::int64_t>(entry.key);
  for (const Engine::Ref<Engine::GameObject>& object : entry.objects) {
    if (!object) {
      Engine::Debug::LogWarning(Engine::Format(LayoutTexts::kStateObjectMissingWarning, key), this);
      continue;
    }
    object->SetActive(on);
  }
  for (const SpritePair& pair : entry.sprites) {
    if (!pair.target) {
      Engine::Debug::LogWarning(Engine::Format(LayoutTexts::kStateSpritePairMissingWarning, key), this);
      continue;
    }
    const Engine::Ref<Engine::Sprite>& sprite = on ? pair.onSprite : pair.offSprite;
    if (!sprite) {
      Engine::Debug::LogWarning(
          Engine::Format(LayoutTexts::kStateSpriteMissingWarning, pair.target->GetGameObject()->Name(), key), this);
      continue;
    }
    pair.target->SetSprite(sprite);
  }
  for (const ColorPair& pair : entry.colors) {
    if (!pair.target) {
      Engine::Debug::LogWarning(Engine::Format(LayoutTexts::kStateColorPairMissingWarning, key), this);
      continue;
    }
    pair.target->SetColor(on ? pair.onColor : pair.offColor);
  }
}

void DaytimeStateToggle::OnEnable() {
  switcher_ = GetComponentInParent<KeyedStateSwitcher>(true);
  if (switcher_) {
    Engine::Ref<DaytimeStateToggle> self(this);
    // The handler holds a reference and tests it before each use, instead of relying on a raw
    // this.
    token_ = switcher_->KeyChanged.Add([self](std::int32_t) {
      if (self) self->Refresh();
    });
  }
  // Catches up with key changes made while the toggle was disabled and not listening.
  Refresh();
}

void DaytimeStateToggle::OnDisable() {
  // Uses the switcher stored at enable, since the token belongs to its event.
  if (switcher_) switcher_->KeyChanged.Remove(token_);
}

// The day object needs both daytime and an unflagged entry; otherwise the other one shows, so the
// two are never on together.
void DaytimeStateToggle::Refresh() {
  Engine::Ref<KeyedStateSwitcher> switcher = switcher_ ? switcher_ : GetComponentInParent<KeyedStateSwitcher>(true);
  const bool flagged = switcher && switcher->CurrentFlag();
  const bool day = Libs::TimeUtil::IsDaytime();
  if (dayObject_) dayObject_->SetActive(!flagged && day);
  if (otherObject_) otherObject_->SetActive(flagged || !day);
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::KeyedStateSwitcher)
ENGINE_DEFINE_FIELDS(Tarv::UI::DaytimeStateToggle)
