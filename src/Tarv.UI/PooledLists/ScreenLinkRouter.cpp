#include "Tarv.UI/PooledLists/ScreenLinkRouter.h"

#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Http/Endpoints/PooledListApi.h"
#include "Tarv.UI/Actions/ScreenAction.h"
#include "Tarv.UI/PooledLists/OfferShopScreen.h"
#include "Tarv.UI/PooledLists/PointsShopScreen.h"
#include "Tarv.UI/PooledLists/PooledListEvents.h"
#include "Tarv.UI/PooledLists/PooledListTexts.h"
#include "Tarv.UI/PooledLists/RankRewardTable.h"
#include "Tarv.UI/PooledLists/TokenExchangeScreen.h"
#include "Tarv.UI/PooledLists/ClaimScreens.h"
#include "Tarv.UI/PooledLists/EntryCounterScreen.h"
#include "Tarv.UI/PooledLists/ItemSpendScreen.h"
#include "Tarv.UI/PooledLists/NoticePopups.h"
#include "Tarv.UI/PooledLists/SummaryPanels.h"
#include "engine/scene/Debug.h"
#include "engine/scene/GameObject.h"

namespace Tarv::UI {

namespace {
namespace Keys = Config::KeyTexts;
namespace Texts = PooledListTexts;
}  // namespace

template <class T>
Engine::Ref<T> ScreenLinkRouter::ScreenIn(const Engine::Ref<BuiltinPrefabSlot>& slot) const {
  Engine::Ref<Engine::GameObject> placed = slot ? slot->Placed() : Engine::Ref<Engine::GameObject>();
  Engine::Ref<T> screen = placed ? placed->GetComponent<T>() : Engine::Ref<T>();
  if (!screen) Engine::Debug::LogWarning(std::string(Texts::kRouterNoScreenLog) + std::string(T::StaticTypeName()), this);
  return screen;
}

bool ScreenLinkRouter::OpenLink(std::string_view key) {
  if (key == Keys::kLinkOfferShop) {
    Engine::Ref<OfferShopScreen> screen = ScreenIn<OfferShopScreen>(offerShopSlot_);
    if (screen) screen->Open(std::string(key));
    return static_cast<bool>(screen);
  }
  if (key == Keys::kLinkTokenExchange) {
    Engine::Ref<TokenExchangeScreen> screen = ScreenIn<TokenExchangeScreen>(tokenExchangeSlot_);
    if (screen) screen->Show(std::string(Texts::kExchangeEventKey));
    return static_cast<bool>(screen);
  }
  if (key == Keys::kLinkPointsShop) {
    if (!ScreenIn<PointsShopScreen>(pointsShopSlot_)) return false;
    OpenPointsShop();
    return true;
  }
  if (key == Keys::kLinkRankRewards) {
    Engine::Ref<RankRewardTable> table = ScreenIn<RankRewardTable>(rankRewardSlot_);
    if (table) table->Open();
    return static_cast<bool>(table);
  }
  if (OpenEventScreen(key)) return true;
  Engine::Debug::LogWarning(std::string(Texts::kRouterUnknownKeyLog) + std::string(key), this);
  return false;
}

// The status is fetched each time the shop opens, so its points are the backend's.
void ScreenLinkRouter::OpenPointsShop() {
  Engine::Ref<ScreenLinkRouter> self(this);
  ScreenAction::Run(
      self, ScreenActionOptions().Id(std::string(Texts::kRouterStatusAction)).FailWithReport(),
      [] { return Http::PooledListApi::Get1198(); },
      [self](std::shared_ptr<Dto::PooledListRecord1198> status) {
        if (!self) return;
        self->status_ = status ? std::move(status) : std::make_shared<Dto::PooledListRecord1198>();
        Core::TypeEventBus::Publish(PointsChanged{self->status_->Points});
        if (Engine::Ref<PointsShopScreen> screen = self->ScreenIn<PointsShopScreen>(self->pointsShopSlot_)) {
          auto points = std::make_shared<PointsRecord>();
          points->Points = self->status_->Points;
          screen->Open(std::move(points));
        }
      })
      .Forget();
}

// ---- the event screens: the notice kind panel, the timed summary, the item spend and entry
// counter screens, and the two-choice prompt before the two claim screens

namespace {

template <class T>
bool Opened(const Engine::Ref<T>& screen, auto open) {
  if (screen) open(screen);
  return static_cast<bool>(screen);
}

}  // namespace

bool ScreenLinkRouter::OpenEventScreen(std::string_view key) {
  if (!event_) {
    event_ = std::make_shared<PooledEventRecord>(
        PooledEventRecord{std::string(Texts::kRouterEventKey), std::string(), true});
    eventStatus_ = std::make_shared<PooledEventStatus>(
        PooledEventStatus{Texts::kRouterCounter, Texts::kRouterCounterMaximum, Texts::kRouterEventNumber});
    modeFlag_ = std::make_shared<PooledModeFlag>();
  }
  const std::string notice(Texts::kRouterNoticeKey);
  if (key == Keys::kLinkNoticeKind) {
    return Opened(ScreenIn<NoticeKindPanel>(noticeKindSlot_), [&](const auto& panel) { panel->Show(notice); });
  }
  if (key == Keys::kLinkTimedSummary) {
    return Opened(ScreenIn<TimedSummaryPanel>(timedSummarySlot_), [](const auto& panel) { panel->Open().Forget(); });
  }
  if (key == Keys::kLinkItemSpend) {
    return Opened(ScreenIn<ItemSpendScreen>(itemSpendSlot_), [&](const auto& screen) { screen->Show(notice); });
  }
  if (key == Keys::kLinkEntryCounter) {
    return Opened(ScreenIn<EntryCounterScreen>(entryCounterSlot_),
                  [this](const auto& screen) { screen->Open(event_, eventStatus_, modeFlag_); });
  }
  if (key == Keys::kLinkClaimChoice) {
    return Opened(ScreenIn<TwoChoicePrompt>(claimChoiceSlot_), [](const auto& prompt) { prompt->Show(); });
  }
  return false;
}

void ScreenLinkRouter::Start() {
  Engine::Ref<Engine::GameObject> placed = claimChoiceSlot_ ? claimChoiceSlot_->Placed() : Engine::Ref<Engine::GameObject>();
  Engine::Ref<TwoChoicePrompt> prompt = placed ? placed->GetComponent<TwoChoicePrompt>() : Engine::Ref<TwoChoicePrompt>();
  if (!prompt) return;
  Engine::Ref<ScreenLinkRouter> self(this);
  prompt->chosen = [self](std::int32_t choice) {
    if (self) self->OnClaimChosen(choice);
  };
}

void ScreenLinkRouter::OnClaimChosen(std::int32_t choice) {
  OpenEventScreen({});  // the event, made on first use
  if (choice == 1) {
    if (Engine::Ref<GrantClaimScreen> screen = ScreenIn<GrantClaimScreen>(grantClaimSlot_)) screen->Show(event_->Key);
  } else if (choice == 2) {
    if (Engine::Ref<CellClaimScreen> screen = ScreenIn<CellClaimScreen>(cellClaimSlot_)) screen->Show(event_->Key, eventStatus_);
  }
}

void ScreenLinkButton::Open() {
  if (!router_) {
    Engine::Debug::LogWarning(std::string(PooledListTexts::kRouterMissingLog) + key_, this);
    return;
  }
  router_->OpenLink(key_);
}

}  // namespace Tarv::UI
