/*
 * Fills the result window from a match record or with fixed retry texts, and runs the caller's
 * callback once when the window closes. Both ways in store the callback, fill the parts that are
 * set and then show the window. The formatting functions only build text; an absent or empty tier,
 * bonus or grants text hides its object, while the rating and the note stay visible. The currency
 * icon loads separately, and a version number keeps an outdated load from changing it.
 */
#include "Tarv.UI/Live/MatchResultPanel.h"

#include <exception>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.UI/Live/FlowTexts.h"
#include "Tarv.UI/Kit/Cells/CurrencyIconCache.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {
namespace {

// The views are read only during the call, so callers may pass temporaries such as the result of
// std::to_string inside the braces.
std::string ResultJoin(std::initializer_list<std::string_view> parts) {
  std::string text;
  for (std::string_view part : parts) text += part;
  return text;
}

}  // namespace

void MatchResultPanel::SetParts(Engine::Ref<PopupWindow> window, Engine::Ref<Engine::Text> title,
                                Engine::Ref<Engine::Text> rating, Engine::Ref<Engine::Text> tier,
                                Engine::Ref<Engine::Text> bonus, Engine::Ref<Engine::Text> grants,
                                Engine::Ref<Engine::Image> icon, Engine::Ref<Engine::Button> close,
                                Engine::Ref<Engine::Text> note) {
  window_ = std::move(window);
  titleText_ = std::move(title);
  ratingText_ = std::move(rating);
  tierText_ = std::move(tier);
  bonusText_ = std::move(bonus);
  grantsText_ = std::move(grants);
  currencyIcon_ = std::move(icon);
  closeButton_ = std::move(close);
  noteText_ = std::move(note);
  // Awake may have run before there was a window and wired nothing, so wiring is tried again here.
  Wire();
}

void MatchResultPanel::Awake() { Wire(); }

void MatchResultPanel::Wire() {
  // wired_ stays false while no window is set, so a later call can still succeed. Once it is true,
  // a further call adds no second set of handlers.
  if (wired_ || !window_) return;
  wired_ = true;
  Engine::Ref<MatchResultPanel> self(this);
  if (closeButton_) {
    // The button only hides the window and does not run onClose_ itself; that is left to the
    // OnClose handler below.
    closeButton_->OnClick().AddListener(Engine::Delegate<>([self] {
      if (self && self->window_) self->window_->Hide();
    }));
  }
  closeHandler_ = window_->OnClose().Add([self] {
    if (self) self->OnWindowClosed();
  });
}

void MatchResultPanel::OnDestroy() {
  // closeHandler_ holds a real token only after Wire has run, hence the test of wired_.
  if (window_ && wired_) window_->OnClose().Remove(closeHandler_);
  wired_ = false;
}

void MatchResultPanel::OnWindowClosed() {
  // The member is emptied before the call, because the callback may show the panel again and store
  // a new callback, which clearing afterwards would erase. A second close finds nothing to run.
  std::function<void()> callback = std::exchange(onClose_, nullptr);
  if (callback) callback();
}

void MatchResultPanel::SetTextOrHide(const Engine::Ref<Engine::Text>& text,
                                     const std::optional<std::string>& value) {
  if (!text) return;
  const bool show = value && !value->empty();
  text->GetGameObject()->SetActive(show);
  // The text is written even when hidden, so nothing from an earlier result stays in it.
  text->SetText(value.value_or(std::string()));
}

std::string MatchResultPanel::FormatRatingChange(
    const std::shared_ptr<Dto::ValueChange863>& change) {
  if (!change) return std::string();
  // Widened: a change from one end of the 32-bit range to the other still has its sign.
  const std::int64_t delta =
      static_cast<std::int64_t>(change->After) - static_cast<std::int64_t>(change->Before);
  // From 1200 to 1185 the delta is -15: the fall style, with the minus coming from std::to_string.
  // From 1185 to 1200 it is 15, the rise style, and the plus is added by hand. Zero gets the third
  // style and no sign.
  const std::string_view style =
      delta >= 1 ? FlowTexts::kStyleRise : (delta < 0 ? FlowTexts::kStyleFall : FlowTexts::kStyleSame);
  const std::string before = std::to_string(change->Before);
  const std::string after = std::to_string(change->After);
  const std::string deltaText = std::to_string(delta);
  return ResultJoin({FlowTexts::kRatingOpening, style, FlowTexts::kRatingAfterStyle, before,
               FlowTexts::kRatingSeparator, after, FlowTexts::kRatingDeltaOpening,
               delta >= 1 ? std::string_view("+") : std::string_view(), deltaText,
               FlowTexts::kRatingClosing});
}

// A higher number counts as a rise: 3 to 4 uses the rise texts, 4 to 3 the fall texts, and 4 to 4
// names the number once. No change record gives nullopt, which hides the tier text.
std::optional<std::string> MatchResultPanel::FormatTierChange(
    const std::shared_ptr<Dto::ValueChange863>& change) {
  if (!change) return std::nullopt;
  const std::string before = std::to_string(change->Before);
  const std::string after = std::to_string(change->After);
  if (change->After > change->Before) {
    return ResultJoin({FlowTexts::kTierRiseOpening, before, FlowTexts::kTierSeparator, after,
                 FlowTexts::kTierRiseClosing});
  }
  if (change->After < change->Before) {
    return ResultJoin({FlowTexts::kTierFallOpening, before, FlowTexts::kTierSeparator, after,
                 FlowTexts::kTierFallClosing});
  }
  return ResultJoin({FlowTexts::kTierSamePrefix, after});
}

// Currency entries are summed into one line at the top; the others keep their order, one line
// each, without merging equal names. Currency 100, an item with 2, and currency 50 give the
// heading, a currency line with 150 and the item line with 2.
std::optional<std::string> MatchResultPanel::FormatGrants(
    const std::optional<std::vector<std::shared_ptr<Dto::MatchGrant863>>>& grants,
    bool& hasCurrency) {
  hasCurrency = false;
  if (!grants) return std::nullopt;
  // 64 bits: many currency entries near the 32-bit limit add up without wrapping.
  std::int64_t total = 0;
  std::vector<std::string> lines;
  for (const std::shared_ptr<Dto::MatchGrant863>& grant : *grants) {
    // Null entries and amounts of zero or less are dropped, so a list of nothing else gives
    // nullopt and hasCurrency stays false.
    if (!grant || grant->Amount <= 0) continue;
    if (grant->Kind == Config::KeyTexts::kMatchGrantCurrency) {
      total += grant->Amount;
      hasCurrency = true;
    } else {
      lines.push_back(ResultJoin({grant->Name.value_or(std::string()), FlowTexts::kGrantLineSeparator,
                            std::to_string(grant->Amount)}));
    }
  }
  if (hasCurrency) {
    lines.insert(lines.begin(), ResultJoin({FlowTexts::kCurrencyPrefix, std::to_string(total)}));
  }
  if (lines.empty()) return std::nullopt;
  std::string text(FlowTexts::kGrantsHeading);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += FlowTexts::kGrantsSeparator;
    text += lines[i];
  }
  return text;
}

void MatchResultPanel::Show(std::shared_ptr<Dto::MessageScreenRecord863> status,
                            std::function<void()> onClose, std::string note) {
  // A callback still waiting from an earlier result is replaced without being run.
  onClose_ = std::move(onClose);
  // Takes the place of a null status, so the code below needs no null test. It is a local of the
  // whole method because record may refer to it until the end.
  const Dto::MessageScreenRecord863 empty;
  const Dto::MessageScreenRecord863& record = status ? *status : empty;
  // An outcome that is neither a win nor a draw gets the third title, unknown values included.
  const std::string_view title = record.Outcome == Config::KeyTexts::kMatchOutcomeWin ? FlowTexts::kTitleWin
                                 : record.Outcome == Config::KeyTexts::kMatchOutcomeDraw ? FlowTexts::kTitleDraw
                                                                              : FlowTexts::kTitleOther;
  SetTitle(std::string(title));
  if (ratingText_) ratingText_->SetText(FormatRatingChange(record.Rating));
  SetTextOrHide(tierText_, FormatTierChange(record.Tier));
  std::optional<std::string> bonus;
  if (record.Bonus) {
    bonus = ResultJoin({FlowTexts::kBonusOpening, record.Bonus->Label.value_or(std::string()),
                  FlowTexts::kBonusSeparator, std::to_string(record.Bonus->Count),
                  FlowTexts::kBonusClosing});
  }
  SetTextOrHide(bonusText_, bonus);
  ShowGrants(record.Grants);
  if (noteText_) noteText_->SetText(note.empty() ? std::string(FlowTexts::kDefaultNote) : note);
  Show();
}

void MatchResultPanel::ShowRetry(std::function<void()> onClose) {
  onClose_ = std::move(onClose);
  SetTitle(std::string(FlowTexts::kRetryTitle));
  if (ratingText_) ratingText_->SetText(std::string(FlowTexts::kRetryText));
  // The parts a retry does not use are hidden explicitly, as they may still show an earlier
  // result.
  SetTextOrHide(tierText_, std::nullopt);
  SetTextOrHide(bonusText_, std::nullopt);
  ShowGrants(std::nullopt);
  if (noteText_) noteText_->SetText(std::string(FlowTexts::kRetryNote));
  Show();
}

void MatchResultPanel::Show() {
  GetGameObject()->SetActive(true);
  if (window_) window_->Show();
}

void MatchResultPanel::SetTitle(std::string text) {
  if (titleText_) titleText_->SetText(std::move(text));
}

void MatchResultPanel::ShowGrants(
    const std::optional<std::vector<std::shared_ptr<Dto::MatchGrant863>>>& grants) {
  bool hasCurrency = false;
  const std::optional<std::string> text = FormatGrants(grants, hasCurrency);
  SetTextOrHide(grantsText_, text);
  // The call is made with false too: it raises the version, so a load still running for an earlier
  // result cannot bring the icon back.
  ShowCurrencyIconAsync(hasCurrency && text && !text->empty()).Forget();
}

Engine::Task<void> MatchResultPanel::ShowCurrencyIconAsync(bool show) {
  if (!currencyIcon_) co_return;
  Engine::Ref<MatchResultPanel> self(this);
  // If a second request comes while the first waits, the first holds 1 and the member is 2, so the
  // first drops its sprite.
  const std::int32_t version = ++iconLoadVersion_;
  try {
    currencyIcon_->GetGameObject()->SetActive(show);
    if (!show) co_return;
    if (Engine::Ref<Engine::Sprite> cached = CurrencyIconCache::GetCached()) {
      currencyIcon_->SetSprite(cached);
      currencyIcon_->SetEnabled(true);
      co_return;
    }
    // The image stays disabled during the load, so no old sprite shows, and remains so if the load
    // fails or gives no sprite.
    currencyIcon_->SetEnabled(false);
    Engine::Ref<Engine::Sprite> sprite = co_await CurrencyIconCache::LoadAsync();
    // Only the newest request may write the sprite, and only into a live panel.
    if (!self || self->iconLoadVersion_ != version || !sprite || !self->currencyIcon_) co_return;
    self->currencyIcon_->SetSprite(sprite);
    self->currencyIcon_->SetEnabled(true);
  } catch (const std::exception& e) {
    // The caller forgets the task and sees no exception, so a failure is logged here.
    Engine::Debug::LogError(std::string(FlowTexts::kIconErrorPrefix) + e.what());
  }
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::MatchResultPanel)
