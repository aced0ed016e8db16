#include "Tarv.Game/Board/LockToggle.h"

namespace Tarv::Game::Board {

void LockToggle::SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void LockToggle::Start() {
  // An element that starts unlocked keeps the scene's own active states.
  if (!locked_) return;
  SetShown(lockObjectA_, true);
  SetShown(lockObjectB_, true);
  SetShown(normalContent_, false);
}

void LockToggle::SetLocked(bool value) {
  SetShown(lockObjectA_, value);
  SetShown(lockObjectB_, value);
  SetShown(normalContent_, !value);
  // The hover object is left alone: it follows the pointer only while unlocked.
  locked_ = value;
}

void LockToggle::OnPointerClick(Engine::PointerEventData& eventData) {
  (void)eventData;
  if (!locked_) clicked_.Invoke();
}

void LockToggle::OnPointerEnter(Engine::PointerEventData& eventData) {
  (void)eventData;
  if (!locked_) SetShown(hoverObject_, true);
}

void LockToggle::OnPointerExit(Engine::PointerEventData& eventData) {
  (void)eventData;
  if (!locked_) SetShown(hoverObject_, false);
}

}  // namespace Tarv::Game::Board

ENGINE_DEFINE_FIELDS(Tarv::Game::Board::LockToggle)
