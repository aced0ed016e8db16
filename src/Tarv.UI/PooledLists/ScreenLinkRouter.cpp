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
#include "Tarv.Http/Endpoints/MessageLinkApi.h"
#include "Tarv.UI/PooledLists/MessageListScreens.h"
#include "Tarv.UI/PooledLists/OpponentLobby.h"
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
  if (bool opened = false; OpenMessageLink(key, opened)) return opened;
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

void ScreenLinkButton::Open() {
  if (!router_) {
    Engine::Debug::LogWarning(std::string(PooledListTexts::kRouterMissingLog) + key_, this);
    return;
  }
  router_->OpenLink(key_);
}

// ---- the message list screens and the opponent lobby

// The styled list's close goes back to the hub; the lobby's close hides it.
void ScreenLinkRouter::Start() {
  if (Engine::Ref<StyledEntryListScreen> styled = messageSlots_.styledEntries && messageSlots_.styledEntries->Placed()
                                                       ? messageSlots_.styledEntries->Placed()->GetComponent<StyledEntryListScreen>()
                                                       : Engine::Ref<StyledEntryListScreen>()) {
    styled->closed = [styled] {
      if (styled) styled->Hide();
    };
  }
  if (Engine::Ref<OpponentLobbyScreen> lobby = messageSlots_.opponentLobby && messageSlots_.opponentLobby->Placed()
                                                   ? messageSlots_.opponentLobby->Placed()->GetComponent<OpponentLobbyScreen>()
                                                   : Engine::Ref<OpponentLobbyScreen>()) {
    lobby->closed = [lobby] {
      if (lobby) lobby->Hide();
    };
  }
}

bool ScreenLinkRouter::OpenMessageLink(std::string_view key, bool& opened) {
  if (key == Keys::kLinkTimedRows) {
    Engine::Ref<TimedRowListScreen> screen = ScreenIn<TimedRowListScreen>(messageSlots_.timedRows);
    if (screen) screen->Open(std::nullopt);
    opened = static_cast<bool>(screen);
    return true;
  }
  if (key == Keys::kLinkHubResults) {
    opened = true;
    OpenHubResults();
    return true;
  }
  if (key == Keys::kLinkOpponentLobby) {
    Engine::Ref<OpponentLobbyScreen> lobby = ScreenIn<OpponentLobbyScreen>(messageSlots_.opponentLobby);
    if (lobby) lobby->Open();
    opened = static_cast<bool>(lobby);
    return true;
  }
  return false;
}

void ScreenLinkRouter::OpenHubResults() {
  Engine::Ref<ScreenLinkRouter> self(this);
  ScreenAction::Run(
      self, ScreenActionOptions().Id(std::string(Texts::kHubResultsAction)).FailWithReport(),
      [] { return Http::MessageLinkApi::Get883(); },
      [self](std::shared_ptr<Dto::MessageLinkRecord883> record) {
        if (!self) return;
        if (!record) record = std::make_shared<Dto::MessageLinkRecord883>();
        if (record->Mode == 1 || record->Mode == 2) {
          if (Engine::Ref<StyledEntryListScreen> styled = self->ScreenIn<StyledEntryListScreen>(self->messageSlots_.styledEntries)) {
            styled->Show(*record);
          }
          return;
        }
        if (record->Mode == 3) {
          if (Engine::Ref<TimedRowListScreen> timed = self->ScreenIn<TimedRowListScreen>(self->messageSlots_.timedRows)) {
            timed->Show(TimedRowsOf(*record), record->HeaderFirst, record->HeaderSecond, record->EndTime);
          }
          return;
        }
        Engine::Debug::LogWarningFormat(Texts::kHubResultsModeLog, static_cast<std::int64_t>(record->Mode));
      })
      .Forget();
}

}  // namespace Tarv::UI
