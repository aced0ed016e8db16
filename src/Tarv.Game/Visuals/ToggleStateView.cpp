#include "Tarv.Game/Visuals/ToggleStateView.h"

namespace Tarv::Game {

namespace {

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

void ToggleStateView::SetObjects(Engine::Ref<Engine::GameObject> onObjectA,
                                 Engine::Ref<Engine::GameObject> onObjectB,
                                 Engine::Ref<Engine::GameObject> offObject) {
  onObjectA_ = std::move(onObjectA);
  onObjectB_ = std::move(onObjectB);
  offObject_ = std::move(offObject);
}

void ToggleStateView::SetState(bool state) {
  state_ = state;
  SetActive(onObjectA_, state);
  SetActive(onObjectB_, state);
  SetActive(offObject_, !state);
}

}  // namespace Tarv::Game

ENGINE_DEFINE_FIELDS(Tarv::Game::ToggleStateView)
