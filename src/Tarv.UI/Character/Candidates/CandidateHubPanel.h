#pragma once
// CandidateHubPanel: the scene's one frame of the candidate features: the paged candidate
// list, the fixed candidate page, the summary and id entry popups, the count of listed candidates (the player's
// two-slot pick list), wallet value F, and the commit that submits the listed candidates.
// Opened hidden in Home; its hide button takes the frame down again.
// Owned by: its GameObject (one per scene). Thread: main thread.

#include "Tarv.Core/Singletons/SingletonBehaviour.h"
#include "Tarv.UI/Character/Candidates/CandidateList.h"
#include "Tarv.UI/Character/Candidates/CandidatePopups.h"
#include "Tarv.UI/Character/Candidates/FixedCandidatePanel.h"
#include "engine/anim/Animator.h"
#include "engine/runtime/Task.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tarv::UI::Panels {

class CandidateHubPanel final : public Core::SingletonBehaviour<CandidateHubPanel> {
  ENGINE_COMPONENT(CandidateHubPanel, Core::SingletonBehaviour<CandidateHubPanel>)
  ENGINE_FIELDS(hideButton_, idEntryButton_, summaryButton_, commitButton_, shareCodeButton_,
                root_, summaryPopup_, idEntryPopup_, loadingCover_, listPanel_,
                valueLabel_, countLabel_, listPage_, fixedPanel_, fixedPage_)
  ENGINE_INVOKABLE(Open, PlayHideAnimation, HideRoot, ShowListPage, ReopenListPage,
                   ShowFixedPage)

 public:
  CandidateHubPanel() = default;

  void Open();
  void PlayHideAnimation();
  void HideRoot();
  void ShowListPage();
  void ReopenListPage();
  // The fixed page over the hub's cover, which goes down when the load ends, failed or not.
  Engine::Task<void> ShowFixedPageAsync();
  void ShowFixedPage() { ShowFixedPageAsync().Forget(); }
  void RefreshTexts();
  void RefreshListCountText();
  void RefreshValueText();
  void OpenIdEntry();
  void OpenSummary();
  static void OpenShareCode();
  void CommitList();

  const Engine::Ref<Engine::GameObject>& Root() const { return root_; }
  const Engine::Ref<Engine::GameObject>& LoadingCover() const { return loadingCover_; }
  const Engine::Ref<Engine::Text>& CountLabel() const { return countLabel_; }
  const Engine::Ref<Engine::Text>& ValueLabel() const { return valueLabel_; }
  const Engine::Ref<CandidateListPanel>& ListPanel() const { return listPanel_; }
  const Engine::Ref<SummaryPagePopup>& Summary() const { return summaryPopup_; }
  const Engine::Ref<IdEntryPopup>& IdEntry() const { return idEntryPopup_; }
  const Engine::Ref<Engine::Button>& CommitButton() const { return commitButton_; }
  const Engine::Ref<FixedCandidatePanel>& FixedPanel() const { return fixedPanel_; }
  const Engine::Ref<Engine::GameObject>& FixedPage() const { return fixedPage_; }

 protected:
  void Awake() override;

 private:
  void BindListEvents();

  Engine::Ref<Engine::Button> hideButton_;
  Engine::Ref<Engine::Button> idEntryButton_;
  Engine::Ref<Engine::Button> summaryButton_;
  Engine::Ref<Engine::Button> commitButton_;
  Engine::Ref<Engine::Button> shareCodeButton_;
  Engine::Ref<Engine::GameObject> root_;
  Engine::Ref<SummaryPagePopup> summaryPopup_;
  Engine::Ref<IdEntryPopup> idEntryPopup_;
  Engine::Ref<Engine::GameObject> loadingCover_;
  Engine::Ref<CandidateListPanel> listPanel_;
  Engine::Ref<Engine::Text> valueLabel_;
  Engine::Ref<Engine::Text> countLabel_;
  Engine::Ref<Engine::GameObject> listPage_;
  Engine::Ref<FixedCandidatePanel> fixedPanel_;
  Engine::Ref<Engine::GameObject> fixedPage_;

  Engine::Ref<Engine::Animator> animator_;
};

// The hub launcher's button: opens the scene's candidate hub on its list page (the hub sits in
// another document of the scene, so the button cannot name it).
class CandidateHubLink final : public Engine::Behaviour {
  ENGINE_COMPONENT(CandidateHubLink, Engine::Behaviour)
  ENGINE_INVOKABLE(Open, OpenFixed)

 public:
  CandidateHubLink() = default;
  void Open();
  // The same hub on its fixed candidate page.
  void OpenFixed();
};

}  // namespace Tarv::UI::Panels
