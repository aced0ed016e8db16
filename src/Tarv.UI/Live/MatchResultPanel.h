#pragma once
// The popup that shows the result of a match played in the message screens' mode: the outcome
// title, the rating change, the tier change, a bonus line, the granted items with the currency
// icon and a note; and a retry view for a result that did not arrive in time. Closing it runs
// the callback of the last Show or ShowRetry once.
// Owned by: its GameObject. Thread: main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Dto/Endpoints/MessageScreenRecord863.h"
#include "Tarv.UI/Kit/Popups/PopupWindow.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class MatchResultPanel : public Engine::Behaviour {
  ENGINE_COMPONENT(MatchResultPanel, Engine::Behaviour)
  ENGINE_FIELDS(window_, titleText_, ratingText_, tierText_, bonusText_, grantsText_,
                currencyIcon_, closeButton_, noteText_)

 public:
  MatchResultPanel() = default;

  void Show(std::shared_ptr<Dto::MessageScreenRecord863> status, std::function<void()> onClose,
            std::string note);
  void ShowRetry(std::function<void()> onClose);
  void Show();
  void SetTitle(std::string text);

  // The component's object is active exactly when the text is not empty; the text is set
  // either way.
  static void SetTextOrHide(const Engine::Ref<Engine::Text>& text,
                            const std::optional<std::string>& value);
  static std::string FormatRatingChange(const std::shared_ptr<Dto::ValueChange863>& change);
  static std::optional<std::string> FormatTierChange(
      const std::shared_ptr<Dto::ValueChange863>& change);
  // The currency total first (summed over the currency entries), then one line per other
  // entry in list order; null entries and amounts <= 0 skipped. None when no line remains.
  static std::optional<std::string> FormatGrants(
      const std::optional<std::vector<std::shared_ptr<Dto::MatchGrant863>>>& grants,
      bool& hasCurrency);

  void SetParts(Engine::Ref<PopupWindow> window, Engine::Ref<Engine::Text> title,
                Engine::Ref<Engine::Text> rating, Engine::Ref<Engine::Text> tier,
                Engine::Ref<Engine::Text> bonus, Engine::Ref<Engine::Text> grants,
                Engine::Ref<Engine::Image> icon, Engine::Ref<Engine::Button> close,
                Engine::Ref<Engine::Text> note);
  const Engine::Ref<PopupWindow>& Window() const { return window_; }
  const Engine::Ref<Engine::Text>& TitleText() const { return titleText_; }
  const Engine::Ref<Engine::Text>& RatingText() const { return ratingText_; }
  const Engine::Ref<Engine::Text>& TierText() const { return tierText_; }
  const Engine::Ref<Engine::Text>& BonusText() const { return bonusText_; }
  const Engine::Ref<Engine::Text>& GrantsText() const { return grantsText_; }
  const Engine::Ref<Engine::Image>& CurrencyIcon() const { return currencyIcon_; }
  const Engine::Ref<Engine::Text>& NoteText() const { return noteText_; }
  std::int32_t IconLoadVersion() const { return iconLoadVersion_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Wire();
  void OnWindowClosed();
  void ShowGrants(const std::optional<std::vector<std::shared_ptr<Dto::MatchGrant863>>>& grants);
  Engine::Task<void> ShowCurrencyIconAsync(bool show);

  Engine::Ref<PopupWindow> window_;
  Engine::Ref<Engine::Text> titleText_;
  Engine::Ref<Engine::Text> ratingText_;
  Engine::Ref<Engine::Text> tierText_;
  Engine::Ref<Engine::Text> bonusText_;
  Engine::Ref<Engine::Text> grantsText_;
  Engine::Ref<Engine::Image> currencyIcon_;
  Engine::Ref<Engine::Button> closeButton_;
  Engine::Ref<Engine::Text> noteText_;
  std::function<void()> onClose_;
  std::int32_t iconLoadVersion_ = 0;
  Engine::EventToken closeHandler_;
  bool wired_ = false;
};

}  // namespace Tarv::UI
