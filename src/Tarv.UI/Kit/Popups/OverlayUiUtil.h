#pragma once
// What the overlay popups share: an own canvas that sorts above its siblings, a reward cell
// sorted above a popup, an info popup anchored at its opener, a failed backend call turned
// into a message by its error code, and the rules of reward kinds (currencies, their labels
// and credit, the variant suffix of item ids).
// Owned by: stateless (the currency icons are a process-wide table). Thread: main thread.

#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace Tarv::UI {

class RewardCellView;

// The display assets of the currencies: slot 0 currency kind B, slot 1 currency kind A (the
// other three slots belong to other screens). Filled by whoever holds the sprites.
class CurrencyIcons {
 public:
  CurrencyIcons() = delete;
  static constexpr std::size_t kSlots = 5;
  static Engine::Ref<Engine::Sprite> Get(std::size_t slot);
  static void Set(std::size_t slot, Engine::Ref<Engine::Sprite> sprite);
};

class OverlayUiUtil {
 public:
  OverlayUiUtil() = delete;

  // The lowest order an overlay gets, and the step above an overriding sibling.
  static constexpr std::int32_t kBaseOrder = 20;
  static constexpr std::int32_t kSiblingStep = 2;

  // Gives the object its own overriding canvas on its parent canvas's layer, sorted above its
  // active overriding siblings, with a raycaster so it takes pointers. The object is required.
  static Engine::Ref<Engine::Canvas> EnsureOverlayCanvas(Engine::GameObject& object);
  static std::int32_t NextSortingOrder(const Engine::GameObject& object,
                                       const Engine::Canvas& canvas);
  // Nothing when either is absent.
  static void SetSortingAbove(RewardCellView* cell, const Engine::Canvas* canvas);
  static void ShowInfo(Engine::Ref<Engine::Transform> opener, std::string title,
                       std::string message);
  // A mapped code shows its message in the info popup at the opener; anything else goes to
  // ApiErrorHandler::ReportAndShow. Answers the code (none when the error carries none).
  static std::optional<std::string> ShowError(Engine::Ref<Engine::Transform> opener,
                                              std::exception_ptr error);
  static std::optional<std::string> GetErrorCode(std::exception_ptr error);
  static bool IsRateLimited(std::exception_ptr error);
  // The message of a code, none for a code the table lacks.
  static std::optional<std::string_view> FindErrorMessage(std::string_view code);

  static bool IsCurrencyKind(std::string_view kind);
  static bool ShowCurrencyCell(RewardCellView* cell, std::string_view kind, std::int32_t amount);
  static std::string FormatAmount(std::string_view kind, std::int32_t amount);
  // Currency kind A to the account balance, any other kind to wallet value B; below 1 is 1.
  static void GrantCurrency(std::string_view kind, std::int32_t amount);
  static std::string ApplyVariantSuffix(std::string_view kind, std::string_view id);
  static std::optional<std::string> ApplyVariantSuffix(std::string_view kind,
                                                       const std::optional<std::string>& id);
  // Nothing without a button; else every listener of its click goes and the action (when set)
  // is the one left. The action lives with the listener, so it outlives no one it refers to.
  static void SetButtonAction(const Engine::Ref<Engine::Button>& button,
                              std::function<void()> action);
};

}  // namespace Tarv::UI
