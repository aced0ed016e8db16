#include "Tarv.UI/Kit/MenuBar/FixedMenuButtonBar.h"

#include <functional>
#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Game/Errors/ApiErrorHandler.h"
#include "Tarv.Http/Endpoints/PlayerDataApi.h"
#include "Tarv.Managers/ScreenStateStore.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Kit/MenuBar/MenuTexts.h"
#include "Tarv.UI/Kit/MenuBar/PanelReference.h"
#include "engine/runtime/Delegate.h"
#include "engine/scene/Debug.h"
#include "engine/scene/GameObject.h"

namespace Tarv::UI {

FixedMenuButtonBar::FixedMenuButtonBar() : EntryKey(Config::KeyTexts::kMenuFixedEntryKey) {}

void FixedMenuButtonBar::Awake() {
  Engine::Ref<FixedMenuButtonBar> self(this);
  const auto wire = [&](const Engine::Ref<Engine::Button>& button, std::string_view name,
                        std::function<void(FixedMenuButtonBar&)> handler) {
    // A button the scene lacks is a fault of the scene: logged, the others still work.
    if (!button) {
      Engine::Debug::LogError(std::string(MenuTexts::kFixedBarMissingButtonLog) + std::string(name),
                              this);
      return;
    }
    button->OnClick().AddListener(Engine::Delegate<>([self, handler = std::move(handler)] {
      if (self) handler(*self.Get());
    }));
  };
  wire(detailButton_, "detail", [](FixedMenuButtonBar& bar) { bar.OpenDetail(); });
  wire(homeButton_, "home", [](FixedMenuButtonBar&) { GoHome(); });
  wire(secondSceneButton_, "second scene", [](FixedMenuButtonBar&) { OpenSecondScene(); });
  wire(offerButton_, "offer", [](FixedMenuButtonBar& bar) { bar.OpenOffer(); });
  wire(giftButton_, "gift", [](FixedMenuButtonBar& bar) { bar.OpenGift(); });
  wire(rankingButton_, "ranking", [](FixedMenuButtonBar& bar) { bar.OpenRanking(); });
  wire(claimTrackButton_, "claim track", [](FixedMenuButtonBar& bar) { bar.OpenClaimTrack(); });
  wire(offerListButton_, "offer list", [](FixedMenuButtonBar& bar) { bar.OpenOfferList(); });
  // Up until the load ends, so nothing is pressed before the records exist.
  Core::LoadingOverlay::ShowShared();
}

void FixedMenuButtonBar::LoadStatusAsync() {
  Engine::Ref<FixedMenuButtonBar> self(this);
  // The overlay is Awake's: hidden after the records and a pending offer, or before the report
  // of a failure; records, objects and countdown survive a failed load.
  ScreenAction::Run(
      this,
      ScreenActionOptions()
          .Id(std::string(MenuTexts::kFixedBarLoadId))
          .OverlayShownByCaller()
          .HideInline()
          .FailWithBareReport(),
      [key = EntryKey] { return Http::PlayerDataApi::Get733(key); },
      [self](std::shared_ptr<Dto::PlayerDataRecord733> answer, ScreenActionScope& scope) {
        if (!self) return;
        const Dto::PlayerDataRecord733 parts = answer ? *answer : Dto::PlayerDataRecord733();
        self->Entry = Models::MenuEntry(parts.info.value_or(Dto::ActivityInfoPart733()));
        self->EntryGrant =
            Models::MenuEntryGrant(parts.grant.value_or(Dto::ActivityGrantPart733()));
        self->Status = Models::EntryStatus(parts.state.value_or(Dto::PlayerDataRecord735()));
        if (self->activeObject_) self->activeObject_->SetActive(self->Entry->Active);
        if (self->inactiveObject_) self->inactiveObject_->SetActive(!self->Entry->Active);
        if (self->Entry->Active && self->countdown_ && self->Entry->EndTime) {
          self->countdown_->SetEndTime(*self->Entry->EndTime);
        }
        self->OpenPendingOffer();
        scope.HideOverlay();
      })
      .Forget();
}

template <class Target>
Target* FixedMenuButtonBar::PanelOr(const Engine::Ref<Engine::Behaviour>& panel,
                                    std::string_view name) {
  if (auto* target = ResolvePanel<Target>(panel)) return target;
  Engine::Debug::LogWarning(std::string(MenuTexts::kFixedBarMissingPanelLog) + std::string(name),
                            this);
  return nullptr;
}

void FixedMenuButtonBar::OpenPendingOffer() {
  const std::shared_ptr<Managers::ScreenTextHolder>& pending =
      Managers::ScreenStateStore::PanelHolder;
  if (!pending || !pending->Flag) return;
  // Cleared first: the offer opens once per request.
  pending->Flag = false;
  OpenOffer();
}

void FixedMenuButtonBar::GoHome() { Core::ScreenNavigator::OpenHomeScene(); }

void FixedMenuButtonBar::OpenSecondScene() {
  // The encounter battle starts the pending encounter and opens Home without one: the strip
  // names its own, so its button always leads into a battle.
  Managers::ScreenStateStore::EncounterKey = std::string(MenuTexts::kFixedBarEncounterKey);
  Core::ScreenNavigator::OpenStatePanelScene();
}

void FixedMenuButtonBar::OpenDetail() {
  if (auto* popup = PanelOr<EntryDetailPopupTarget>(detailPopup_, "detail")) {
    popup->Show(Status, Entry);
  }
}

void FixedMenuButtonBar::OpenOffer() {
  auto* popup = PanelOr<EntryStatusTarget>(offerPopup_, "bundle offer");
  if (!popup) return;
  // A purchase marks the bar's own status bought: the record the popup was shown with.
  Engine::Ref<FixedMenuButtonBar> self(this);
  popup->SetStatusSink([self](const Models::EntryStatus& status) {
    if (self) self->Status = status;
  });
  popup->Show(Status);
}

void FixedMenuButtonBar::OpenGift() {
  if (auto* popup = PanelOr<EntryPanelTarget>(giftPopup_, "gift")) popup->Show(Entry, Status);
}

void FixedMenuButtonBar::OpenRanking() {
  if (auto* popup = PanelOr<EntryStatusTarget>(rankingPopup_, "ranking")) popup->Show(Status);
}

void FixedMenuButtonBar::OpenClaimTrack() {
  if (auto* popup = PanelOr<EntryPanelTarget>(claimTrackPopup_, "claim track")) {
    popup->Show(Entry, Status);
  }
}

void FixedMenuButtonBar::OpenOfferList() {
  if (auto* popup = PanelOr<EntryPanelTarget>(offerListPopup_, "offer list")) {
    popup->Show(Entry, Status);
  }
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::FixedMenuButtonBar)
