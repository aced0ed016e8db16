#include "Tarv.UI/Start/EntrySelect/AnimatedLinkPanel.h"

#include "Tarv.UI/Start/EntrySelect/EntrySelectTexts.h"
#include "engine/anim/Animator.h"
#include "engine/runtime/Delegate.h"
#include "engine/scene/Application.h"

namespace Tarv::UI {

namespace Texts = EntrySelectTexts;

void AnimatedLinkPanel::Start() {
  if (!linkButton_) return;
  linkButton_->OnClick().AddListener(Engine::Delegate<>([] { OpenLink(); }));
  linkButton_->GetGameObject()->SetActive(true);
}

void AnimatedLinkPanel::Show() {
  Engine::Ref<Engine::Animator> animator = GetComponent<Engine::Animator>();
  if (!animator) return;
  // A hide still waiting for its out animation would take the content away from a panel
  // that is shown again: it is dropped.
  if (pendingHide_.IsRunning()) StopCoroutine(pendingHide_);
  if (contentObject_) contentObject_->SetActive(true);
  animator->SetBool(Texts::kLinkPanelParameter, true);
}

void AnimatedLinkPanel::Hide() {
  Engine::Ref<Engine::Animator> animator = GetComponent<Engine::Animator>();
  if (!animator) return;
  animator->SetBool(Texts::kLinkPanelParameter, false);
  if (pendingHide_.IsRunning()) StopCoroutine(pendingHide_);
  pendingHide_ = StartCoroutine(HideAfterOutAnimation());
}

void AnimatedLinkPanel::OpenLink() { Engine::Application::OpenURL(Texts::kLinkPanelAddress); }

Engine::Coroutine AnimatedLinkPanel::HideAfterOutAnimation() {
  co_yield Engine::WaitForSeconds(Texts::kLinkPanelHideSeconds);
  if (contentObject_) contentObject_->SetActive(false);
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::AnimatedLinkPanel)
