#pragma once
// What the player owns of the unlock entries: the owned primary entry with its cards, and two
// secondary slots that open at wallet value E 50 and 60 and show the owned secondary entries,
// with wallet value D kept current while the panel is active. The entry list is loaded on
// every enable to resolve the owned keys into entries.
// Owned by: its GameObject. Thread: main thread.

#include <memory>
#include <vector>

#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Managers/ManagerEvents.h"
#include "Tarv.UI/Character/Unlocks/UnlockDetailView.h"
#include "Tarv.UI/Character/Unlocks/UnlockStandins.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class UnlockOverviewPanel final : public Engine::Behaviour {
  ENGINE_COMPONENT(UnlockOverviewPanel, Engine::Behaviour)
  ENGINE_FIELDS(primaryTitleText_, walletText_, noPrimaryObject_, primarySlots_, slot1Title_,
                slot1Empty_, slot1Detail_, slot1Marker_, slot2Title_, slot2Empty_, slot2Detail_,
                slot2Marker_, ownedPopupButton_, listPopupButton_, exitButton_, ownedPopup_)

 public:
  UnlockOverviewPanel() = default;

  void Exit();
  void OpenOwnedPopup();
  void OpenListPopup();
  void OpenThirdScene();
  // The owned popup's completion callback.
  void Refresh();

  const std::shared_ptr<const UnlockEntry>& ShownPrimary() const { return shownPrimary_; }
  const std::vector<std::shared_ptr<const UnlockEntry>>& Entries() const { return entries_; }

  Engine::Ref<Engine::Text> primaryTitleText_, walletText_;
  Engine::Ref<Engine::GameObject> noPrimaryObject_;
  std::vector<Engine::Ref<Engine::GameObject>> primarySlots_;  // P1 to P4, each a detail view
  Engine::Ref<Engine::Text> slot1Title_;
  Engine::Ref<Engine::GameObject> slot1Empty_, slot1Detail_, slot1Marker_;
  Engine::Ref<Engine::Text> slot2Title_;
  Engine::Ref<Engine::GameObject> slot2Empty_, slot2Detail_, slot2Marker_;
  Engine::Ref<Engine::Button> ownedPopupButton_, listPopupButton_, exitButton_;
  Engine::Ref<OwnedUnlockPopup> ownedPopup_;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Load();
  void ShowOwnedPrimary();
  void ShowPrimaryDetails(const std::shared_ptr<const UnlockEntry>& entry);
  void RefreshSecondary();
  void UpdateOwnedButton();
  void OnWalletDChanged(const Managers::WalletValueDChanged& event);

  std::vector<std::shared_ptr<const UnlockEntry>> entries_;
  std::shared_ptr<const UnlockEntry> shownPrimary_;
  bool loading_ = false;
  Core::TypeEventBus::Handler<Managers::WalletValueDChanged> walletHandler_{
      [this](const Managers::WalletValueDChanged& event) { OnWalletDChanged(event); }};
};

}  // namespace Tarv::UI
