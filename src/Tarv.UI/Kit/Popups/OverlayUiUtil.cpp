/*
 * Holds the stateless helpers that overlay popups call for canvas sorting, error display and
 * reward kinds. Sorting reads the live siblings in the scene at each call, so its result holds
 * only for the moment a popup opens. Errors go from an exception pointer through AsApiFailure to a
 * code, then either to the info popup or to the general error handler. For icons, labels and
 * credit, currency kind A is tested for and any other kind takes the second path. The icon table
 * is the one state kept here.
 */
#include "Tarv.UI/Kit/Popups/OverlayUiUtil.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Game/Errors/ApiErrorHandler.h"
#include "Tarv.Http/ApiException.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/PlayerState/PlayerProfile.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Kit/Cells/RewardCellView.h"
#include "Tarv.UI/Kit/Popups/OverlayTexts.h"
#include "Tarv.UI/Kit/Popups/OverlayPopups.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "engine/runtime/Delegate.h"
#include "engine/scene/Debug.h"
#include "engine/ui/GraphicRaycaster.h"

namespace Tarv::UI {
namespace {

namespace Keys = Config::KeyTexts;

// Built on first use and returned by reference, so that Get and Set work on the same array; both
// check the slot before they index it.
std::array<Engine::Ref<Engine::Sprite>, CurrencyIcons::kSlots>& IconSlots() {
  static std::array<Engine::Ref<Engine::Sprite>, CurrencyIcons::kSlots> slots;
  return slots;
}

std::int32_t AtLeastOne(std::int32_t amount) { return std::max<std::int32_t>(amount, 1); }

// What a failure tells when it is a backend answer: its status and its error record.
struct ApiFailure {
  std::int32_t status = 0;
  std::optional<Http::ApiErrorBody> body;
};

// An exception_ptr can be inspected only by rethrowing it, so the unwrapped error is thrown and
// caught here. Status and body are copied out for use after the handler ends; any other exception
// type gives nullopt, as a null pointer does.
std::optional<ApiFailure> AsApiFailure(std::exception_ptr error) {
  if (!error) return std::nullopt;
  try {
    std::rethrow_exception(Game::ApiErrorHandler::Unwrap(error));
  } catch (const Http::ApiException& exception) {
    return ApiFailure{exception.StatusCode(), exception.ErrorBody()};
  } catch (...) {
    return std::nullopt;
  }
}

// False also while there is no player state or no profile yet, so variant A is the default.
bool VariantB() {
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::TryGetInstance();
  return state && state->Profile && state->Profile->IsVariantB();
}

}  // namespace

Engine::Ref<Engine::Sprite> CurrencyIcons::Get(std::size_t slot) {
  return slot < kSlots ? IconSlots()[slot] : Engine::Ref<Engine::Sprite>();
}

void CurrencyIcons::Set(std::size_t slot, Engine::Ref<Engine::Sprite> sprite) {
  if (slot < kSlots) IconSlots()[slot] = std::move(sprite);
}

Engine::Ref<Engine::Canvas> OverlayUiUtil::EnsureOverlayCanvas(Engine::GameObject& object) {
  Engine::Ref<Engine::Canvas> canvas = object.GetComponent<Engine::Canvas>();
  if (!canvas) canvas = object.AddComponent<Engine::Canvas>();
  Engine::Ref<Engine::Canvas> parentCanvas;
  // The search starts at the parent because the object has a canvas of its own by now, which must
  // not be taken for the parent's.
  if (Engine::Ref<Engine::Transform> parent = object.GetTransform()->Parent()) {
    parentCanvas = parent->GetGameObject()->GetComponentInParent<Engine::Canvas>();
  }
  canvas->SetOverrideSorting(true);
  // The layer has to be set before the order is computed, since NextSortingOrder compares siblings
  // with this canvas's layer name.
  if (parentCanvas) canvas->SetSortingLayerName(parentCanvas->SortingLayerName());
  canvas->SetSortingOrder(NextSortingOrder(object, *canvas));
  if (!object.GetComponent<Engine::GraphicRaycaster>()) {
    object.AddComponent<Engine::GraphicRaycaster>();
  }
  return canvas;
}

// Takes the highest order among the siblings that count, plus the step, and never less than
// kBaseOrder. With siblings at 5, 20 and 25 the running value goes 20, 22, 27, and 27 is returned.
std::int32_t OverlayUiUtil::NextSortingOrder(const Engine::GameObject& object,
                                             const Engine::Canvas& canvas) {
  Engine::Ref<Engine::Transform> parent = object.GetTransform()->Parent();
  if (!parent) return kBaseOrder;
  std::int32_t order = kBaseOrder;
  for (std::int32_t i = 0; i < parent->ChildCount(); ++i) {
    Engine::Ref<Engine::Transform> child = parent->GetChild(i);
    Engine::GameObject* sibling = child->GetGameObject().Get();
    // The object itself is left out, so repeated calls do not push its order up against its own
    // earlier value.
    if (sibling == &object || !sibling->ActiveInHierarchy()) continue;
    Engine::Ref<Engine::Canvas> other = sibling->GetComponent<Engine::Canvas>();
    if (!other || other.Get() == &canvas || !other->OverrideSorting()) continue;
    // Orders compare only within one sorting layer; a sibling on another layer has no say.
    if (other->SortingLayerName() == canvas.SortingLayerName()) {
      order = std::max(order, other->SortingOrder() + kSiblingStep);
    }
  }
  return order;
}

void OverlayUiUtil::SetSortingAbove(RewardCellView* cell, const Engine::Canvas* canvas) {
  if (cell == nullptr || canvas == nullptr) return;
  // One above the canvas stays below the next overlay, which is kSiblingStep higher: popup 20,
  // cell 21, next popup 22.
  cell->SetSorting(canvas->SortingLayerName(), canvas->SortingOrder() + 1);
}

void OverlayUiUtil::ShowInfo(Engine::Ref<Engine::Transform> opener, std::string title,
                             std::string message) {
  Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
  Engine::Ref<InfoPopup> popup = registry ? registry->Get<InfoPopup>() : Engine::Ref<InfoPopup>();
  if (!popup) {
    Engine::Debug::LogError(std::string(OverlayTexts::kNoInfoPopupLog));
    return;
  }
  popup->ShowFor(std::move(opener), std::move(title), std::move(message));
}

std::optional<std::string_view> OverlayUiUtil::FindErrorMessage(std::string_view code) {
  // A linear scan of code and message pairs; the first match wins and the comparison is exact,
  // case included.
  for (const auto& pair : Keys::kOverlayErrorMessages) {
    if (pair[0] == code) return pair[1];
  }
  return std::nullopt;
}

std::optional<std::string> OverlayUiUtil::ShowError(Engine::Ref<Engine::Transform> opener,
                                                    std::exception_ptr error) {
  std::optional<std::string> code = GetErrorCode(error);
  if (code) {
    if (std::optional<std::string_view> message = FindErrorMessage(*code)) {
      // The opener is moved only on this path, which returns at once. An error without a code, or
      // with an unmapped one, falls through to the general handler.
      ShowInfo(std::move(opener), std::string(OverlayTexts::kErrorTitle), std::string(*message));
      return code;
    }
  }
  Game::ApiErrorHandler::ReportAndShow(error);
  return code;
}

std::optional<std::string> OverlayUiUtil::GetErrorCode(std::exception_ptr error) {
  const std::optional<ApiFailure> failure = AsApiFailure(error);
  // A backend answer without an error record has a status but no code.
  if (!failure || !failure->body) return std::nullopt;
  return failure->body->Code;
}

bool OverlayUiUtil::IsRateLimited(std::exception_ptr error) {
  const std::optional<ApiFailure> failure = AsApiFailure(error);
  // 429 is HTTP's Too Many Requests. Only the status is looked at, so an answer without an error
  // body counts too.
  return failure && failure->status == 429;
}

bool OverlayUiUtil::IsCurrencyKind(std::string_view kind) {
  return kind == Keys::kOverlayCurrencyA || kind == Keys::kOverlayCurrencyB;
}

bool OverlayUiUtil::ShowCurrencyCell(RewardCellView* cell, std::string_view kind,
                                     std::int32_t amount) {
  if (cell == nullptr) return false;
  // Every kind but currency A gets slot 0, so callers that may hold other kinds need
  // IsCurrencyKind first. True means that a cell was there to fill, not that the slot had a
  // sprite.
  const std::size_t slot = kind == Keys::kOverlayCurrencyA ? 1 : 0;
  cell->ShowByKind(std::string(kind), CurrencyIcons::Get(slot), {}, AtLeastOne(amount), {},
                   std::nullopt);
  return true;
}

// The amount is raised to at least 1, as in GrantCurrency, so label and credit agree: 0 of kind A
// reads "1 Gems", 250 of kind B reads "250 Coins".
std::string OverlayUiUtil::FormatAmount(std::string_view kind, std::int32_t amount) {
  std::string text = std::to_string(AtLeastOne(amount));
  text += OverlayTexts::kAmountSeparator;
  text += kind == Keys::kOverlayCurrencyA ? OverlayTexts::kBalanceLabel : OverlayTexts::kWalletLabel;
  return text;
}

void OverlayUiUtil::GrantCurrency(std::string_view kind, std::int32_t amount) {
  const std::int64_t credit = AtLeastOne(amount);
  if (kind == Keys::kOverlayCurrencyA) {
    if (Engine::Ref<Managers::AccountManager> account = Managers::AccountManager::Instance()) {
      account->AddBalance(credit);
    }
    return;
  }
  if (Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance()) {
    state->AddWalletValueB(credit);
  }
}

// Only the two variant kinds get a suffix; an empty id or another kind comes back as it was.
std::string OverlayUiUtil::ApplyVariantSuffix(std::string_view kind, std::string_view id) {
  if (id.empty()) return std::string(id);
  if (kind != Keys::kOverlayVariantKind1 && kind != Keys::kOverlayVariantKind2) {
    return std::string(id);
  }
  // An id that already ends in either suffix is kept, so applying this twice gives the same id as
  // once, and an explicit variant is not overridden by the player's.
  if (id.ends_with(Keys::kOverlayVariantSuffixB) || id.ends_with(Keys::kOverlayVariantSuffixA)) {
    return std::string(id);
  }
  std::string result(id);
  result += VariantB() ? Keys::kOverlayVariantSuffixB : Keys::kOverlayVariantSuffixA;
  return result;
}

std::optional<std::string> OverlayUiUtil::ApplyVariantSuffix(
    std::string_view kind, const std::optional<std::string>& id) {
  if (!id) return id;
  // The explicit string_view picks the other overload; a plain string would convert to both
  // parameter types and make the call ambiguous.
  return ApplyVariantSuffix(kind, std::string_view(*id));
}

void OverlayUiUtil::SetButtonAction(const Engine::Ref<Engine::Button>& button,
                                    std::function<void()> action) {
  if (!button) return;
  button->OnClick().RemoveAllListeners();
  // The shared pointer lets copies of the listener share one action. An empty action still
  // replaces the old listeners, leaving a click that does nothing.
  auto held = std::make_shared<std::function<void()>>(std::move(action));
  button->OnClick().AddListener(Engine::Delegate<>([held] {
    if (*held) (*held)();
  }));
}

}  // namespace Tarv::UI
