/*
 * Switches off the panel's state objects through pointers to the fields, so no Ref is copied on
 * the way.
 */
#include "Tarv.UI/Battle/Modes/FeatureStatePanel.h"

#include <initializer_list>

namespace Tarv::UI {

void FeatureStatePanel::HideStates() {
  for (const Engine::Ref<Engine::GameObject>* state : {&stateA_, &stateB_, &stateC_, &stateD_}) {
    if (*state) (*state)->SetActive(false);
  }
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::FeatureStatePanel)
