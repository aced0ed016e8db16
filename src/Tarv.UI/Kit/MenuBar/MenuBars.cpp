#include "Tarv.UI/Kit/MenuBar/MenuBars.h"

#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Game/Errors/ApiErrorHandler.h"
#include "Tarv.Http/Endpoints/PlayerDataApi.h"
#include "Tarv.Managers/ScreenStateStore.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Kit/MenuBar/MenuTexts.h"
#include "Tarv.UI/Kit/Controls/EndTimeCountdownLabel.h"
#include "Tarv.UI/Kit/MenuBar/PanelReference.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/MessageDialog.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "Tarv.UI/Kit/Widgets/CountdownView.h"
#include "engine/runtime/Delegate.h"
#include "engine/scene/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace Tarv::UI {
namespace {

namespace Texts = MenuTexts;

}  // namespace

// ---- MenuButtonBar

void MenuButtonBar::Start() {
  // Init and the derived bar's configuration run first, so the load sees the key and actions.
  Init();
  LoadStatusAsync();
}

void MenuButtonBar::Init() {
  for (std::size_t i = 0; i < buttons_.size() && i < kButtons; ++i) {
    if (!buttons_[i]) continue;
    Engine::Ref<MenuButtonBar> self(this);
    buttons_[i]->OnClick().AddListener(Engine::Delegate<>([self, i] {
      if (self) self->Press(i);
    }));
  }
  // Up until the load ends, so nothing is pressed before the records exist.
  Core::LoadingOverlay::ShowShared();
}

void MenuButtonBar::Press(std::size_t index) {
  switch (index) {
    case kHome:
      GoHome();
      break;
    case kDetail:
      OpenDetail();
      break;
    case kFirstAction:
      RunFirstAction();
      break;
    case kOffer:
      OpenOffer();
      break;
    case kGift:
      OpenGift();
      break;
    case kRanking:
      OpenRanking();
      break;
    case kClaimTrack:
      OpenClaimTrack();
      break;
    case kSecondAction:
      RunSecondAction();
      break;
    case kLast:
      OpenLastTarget();
      break;
    default:
      break;
  }
}

template <class Target>
Target* MenuButtonBar::PanelOr(const Engine::Ref<Engine::Behaviour>& panel, std::string_view name) {
  if (auto* target = ResolvePanel<Target>(panel)) return target;
  Engine::Debug::LogWarning(
      std::string(Texts::kMenuBarMissingPanelLog) + std::string(name) + " (" + EntryKey + ")",
      this);
  return nullptr;
}

void MenuButtonBar::OpenScene(const std::string& name) {
  Engine::SceneManager::LoadSceneAsync(name, Engine::LoadSceneMode::Single);
}

void MenuButtonBar::SetPrefix(std::string prefix) {
  prefix_ = prefix;
  if (auto* panel = PanelOr<EntryDetailTarget>(detailPanel_, Texts::kMenuBarDetailPanel)) {
    panel->SetPrefix(std::move(prefix));
  }
}

void MenuButtonBar::SetSubPanelData(std::function<void()> action) {
  subPanelData_ = action;
  if (auto* panel = ResolvePanel<EntryDetailTarget>(detailPanel_)) {
    panel->SetPrimaryAction(std::move(action));
  }
}

void MenuButtonBar::SetSubPanelFallback(std::function<void()> action) {
  subPanelFallback_ = action;
  if (auto* panel = ResolvePanel<EntryDetailTarget>(detailPanel_)) {
    panel->SetFallbackAction(std::move(action));
  }
}

void MenuButtonBar::SetSubPanelRecord(BundlePair pair) {
  subPanelRecord_ = pair;
  if (auto* panel = ResolvePanel<BundleOfferTarget>(offerPanel_)) {
    panel->SetBundles(std::move(pair));
  }
}

void MenuButtonBar::LoadStatusAsync() {
  Engine::Ref<MenuButtonBar> self(this);
  // The overlay is Init's; the success step hides it before OnLoaded, a failure before its
  // report. Records, objects and countdowns survive a failed load.
  ScreenAction::Run(
      this,
      ScreenActionOptions()
          .Id(std::string(Texts::kMenuBarLoadId))
          .OverlayShownByCaller()
          .HideInline()
          .FailWithReport(),
      [key = EntryKey] { return Http::PlayerDataApi::Get733(key); },
      [self](std::shared_ptr<Dto::PlayerDataRecord733> answer, ScreenActionScope& scope) {
        if (!self) return;
        self->ApplyLoaded(answer ? *answer : Dto::PlayerDataRecord733());
        self->OpenPendingOffer();
        scope.HideOverlay();
        if (self && self->OnLoaded) self->OnLoaded();
      })
      .Forget();
}

void MenuButtonBar::ApplyLoaded(const Dto::PlayerDataRecord733& answer) {
  // All four are replaced together; a part the answer lacks gives its empty record.
  Entry = Models::MenuEntry(answer.info.value_or(Dto::ActivityInfoPart733()));
  EntryGrant = Models::MenuEntryGrant(answer.grant.value_or(Dto::ActivityGrantPart733()));
  Status = Models::EntryStatus(answer.state.value_or(Dto::PlayerDataRecord735()));
  Standing.reset();
  if (answer.standing) Standing = Models::StandingRecord(*answer.standing);

  if (activeObject_) activeObject_->SetActive(Entry->Active);
  if (inactiveObject_) inactiveObject_->SetActive(!Entry->Active);
  if (Entry->Active && countdown_ && Entry->EndTime) countdown_->SetEndTime(*Entry->EndTime);
  endTime_ = Entry->EndTime;
  if (dayCountdown_) {
    if (Entry->EndTime) {
      // An instant (a UTC text with its Z): a text without its kind would be read back as
      // local time, off by the zone's offset.
      dayCountdown_->SetEndTime(Entry->EndTime->ToUniversalTime().ToString("o"));
    } else {
      dayCountdown_->ShowEmpty();
    }
  }
}

void MenuButtonBar::OpenPendingOffer() {
  const std::shared_ptr<Managers::ScreenTextHolder>& pending =
      Managers::ScreenStateStore::PanelHolder;
  if (!pending || !pending->Flag) return;
  // Cleared first: the offer opens once per request.
  pending->Flag = false;
  if (auto* panel = PanelOr<BundleOfferTarget>(offerPanel_, Texts::kMenuBarOfferPanel)) {
    ShowOffer(*panel);
  }
}

void MenuButtonBar::ShowOffer(BundleOfferTarget& panel) {
  // The pair again: a panel its slot placed after Init had none yet. A purchase marks the
  // bar's own status bought, as the bar's record is the one the panel was shown with.
  if (subPanelRecord_) panel.SetBundles(*subPanelRecord_);
  Engine::Ref<MenuButtonBar> self(this);
  panel.SetStatusSink([self](const Models::EntryStatus& status) {
    if (self) self->Status = status;
  });
  panel.Show(Entry, Status);
}

void MenuButtonBar::GoHome() { Texts::OpenMainScene(); }

void MenuButtonBar::OpenDetail() {
  if (detailScene_.empty()) {
    if (auto* panel = PanelOr<EntryDetailTarget>(detailPanel_, Texts::kMenuBarDetailPanel)) {
      // A refill fills the bar's own counter: the record the panel was opened with.
      Engine::Ref<MenuButtonBar> self(this);
      panel->SetStatusSink([self](const Models::EntryStatus& status) {
        if (self) self->Status = status;
      });
      panel->Open(Entry, Status, Standing);
    }
    return;
  }
  // Nothing is known before the first load.
  if (!Entry) return;
  if (Entry->State != Config::KeyTexts::kMenuClosedState || Standing) {
    OpenScene(detailScene_);
    return;
  }
  if (auto dialog =
          PopupRegistry::Instance()->GetByName<MessageDialog>(PopupNames::kMessageDialog)) {
    dialog->ShowReset(std::string(Texts::kMenuBarClosedTitle),
                      std::string(Texts::kMenuBarClosedMessage));
  }
}

void MenuButtonBar::RunFirstAction() {
  if (FirstAction) FirstAction();
}

void MenuButtonBar::RunSecondAction() {
  if (SecondAction) SecondAction();
}

void MenuButtonBar::OpenOffer() {
  if (!offerScene_.empty()) return OpenScene(offerScene_);
  if (auto* panel = PanelOr<BundleOfferTarget>(offerPanel_, Texts::kMenuBarOfferPanel)) {
    ShowOffer(*panel);
  }
}

void MenuButtonBar::OpenGift() {
  if (!giftScene_.empty()) return OpenScene(giftScene_);
  if (auto* panel = PanelOr<EntryPanelTarget>(giftPanel_, Texts::kMenuBarGiftPanel)) {
    panel->Show(Entry, Status);
  }
}

void MenuButtonBar::OpenRanking() {
  if (!rankingScene_.empty()) return OpenScene(rankingScene_);
  if (auto* panel = PanelOr<RankingTarget>(rankingPanel_, Texts::kMenuBarRankingPanel)) {
    panel->Show(Entry, Status, Standing);
  }
}

void MenuButtonBar::OpenClaimTrack() {
  if (!claimTrackScene_.empty()) return OpenScene(claimTrackScene_);
  if (auto* panel = PanelOr<EntryPanelTarget>(claimTrackPanel_, Texts::kMenuBarClaimTrackPanel)) {
    panel->Show(Entry, Status);
  }
}

void MenuButtonBar::OpenLastTarget() {
  if (!lastScene_.empty()) return OpenScene(lastScene_);
  if (LastAction) LastAction();
}

// ---- The highlight of the configured bars

void HighlightedMenuBar::PlayHighlight() {
  if (animator_) animator_->Play(Texts::kHighlightState);
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::MenuButtonBar)
ENGINE_DEFINE_FIELDS(Tarv::UI::HighlightedMenuBar)
