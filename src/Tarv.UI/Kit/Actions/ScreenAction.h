#pragma once
// The one way a screen runs a backend action:
//
//   ScreenAction::Run(this, ScreenActionOptions().Id("buy").Throttle(next_, 1.0f),
//                     [] { return ShopApi::Buy(id); },
//                     [](Reply reply) -> Engine::Task<void> { ...; co_return; }).Forget();
//
// In order: the guards (throttle, busy flag, precondition; a refused guard touches
// nothing), the request tracker's Begin, the loading overlay shown, exactly one awaited
// call, then the success step with the overlay still up. Any exception of the call or the
// success step takes the failure form of the options. The clean-up runs exactly once when
// the handler ends (never at a suspension: it is a guard object in the coroutine frame):
// hide the overlay, EndIfCurrent on the tracker, dispose a lease scope that was not handed
// on, clear the busy flag when the owner lives and its generation is unchanged, then the
// after-exit step. The overlay has no counter: the first action to end hides it.
// Owned by: the running handler (the caller forgets the task). Thread: main thread.

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "Tarv.Core/Content/AssetLeaseScope.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Tarv::UI {

// Whether the action shows the loading overlay.
enum class ActionOverlay {
  Show,  // Instance() of the overlay, then Show (creates one when the scene has none)
  None,  // reads that run without an overlay
  ShownByCaller,  // the caller showed it before the action (a screen's Init): the runner
                  // shows none but hides it by the hide form, as if it had shown it
};

// When the overlay goes again.
enum class ActionHide {
  AtExit,         // at the clean-up, whatever became of the owner
  AtExitIfOwner,  // at the clean-up, only while the owner lives, is active and enabled, and
                  // only an existing overlay (none is created)
  Inline,         // the success step hides it (ScreenActionScope::HideOverlay); the runner
                  // hides it on every failure path
};

// What a failure of the call or the success step does.
enum class ActionFailure {
  Handle,         // an error log line, then ApiErrorHandler::Handle
  ReportAndShow,  // an error log line naming the action's id, then ReportAndShow
  Screen,         // an error log line, then the screen's own handler (when the filter
                  // matches; else the fallback form)
  None,           // nothing: the exception ends the task (its unobserved-task log line)
  HandleQuiet,    // ApiErrorHandler::Handle without the runner's error line
  ReportQuiet,    // ReportAndShow without the runner's error line (the "bare" report)
};

struct ScreenActionOptions {
  // Every field has its initializer below. Written out (not defaulted) so that the
  // ScreenActionOptions() every screen writes is not first zero-filled whole, some 400 bytes
  // on every action, before those initializers run.
  ScreenActionOptions() noexcept {}

  // Named in every log line of the action.
  std::string actionId;
  // Guards, tested in this order.
  float* throttleNext = nullptr;
  float throttleInterval = 0.0f;
  bool* busy = nullptr;
  const std::int64_t* generation = nullptr;
  std::function<bool()> precondition;
  // The request tracker: Begin at the start, EndIfCurrent with its token at the clean-up.
  std::function<std::int32_t()> trackBegin;
  std::function<void(std::int32_t)> trackEnd;
  // Overlay.
  ActionOverlay overlay = ActionOverlay::Show;
  ActionHide hide = ActionHide::AtExit;
  // A lease scope the action opened: disposed at the clean-up unless handed on.
  std::shared_ptr<Core::AssetLeaseScope> lease;
  // Runs once after the clean-up, while the owner lives.
  std::function<void()> afterExit;
  // The screen's own "still the current load" test (its generation): while it fails, the
  // action hides no overlay and takes no failure route. Asked only while the owner lives.
  std::function<bool()> currentWhile;
  // The overlay stays up after a success step that ended without a failure (a scene entry
  // that leaves the overlay to the next scene).
  bool keepOverlayOnSuccess = false;
  // The overlay is hidden after the failure route, whoever showed it.
  bool hideOverlayAfterFailure = false;
  // Failure.
  ActionFailure failure = ActionFailure::Handle;
  std::function<void(std::exception_ptr)> screenFailure;
  // The screen's handler as a task: the runner awaits it before its clean-up, so the overlay
  // and the busy flag hold while the handler's own follow-up (a reload) runs.
  std::function<Engine::Task<void>(std::exception_ptr)> screenFailureAsync;
  std::optional<std::int32_t> failureStatus;       // the screen's handler only for this status
  std::optional<std::string> failureErrorCode;     // ... and only for this error code
  ActionFailure fallback = ActionFailure::Handle;  // Handle, ReportAndShow or a quiet form
  // The screen's handler writes the failure's log line itself (its own level and text), so
  // the runner writes none before it.
  bool screenLogsFailure = false;

  // ---- named forms
  // Each has an lvalue form and a temporary's form: a chain begun on ScreenActionOptions()
  // stays a temporary to its end, so Run moves it in instead of copying every field.
  ScreenActionOptions& Id(std::string id) & {
    actionId = std::move(id);
    return *this;
  }
  ScreenActionOptions&& Id(std::string id) && {
    return std::move(Id(std::move(id)));
  }
  ScreenActionOptions& Throttle(float& next, float interval) & {
    throttleNext = &next;
    throttleInterval = interval;
    return *this;
  }
  ScreenActionOptions&& Throttle(float& next, float interval) && {
    return std::move(Throttle(next, interval));
  }
  // The flag is set while the action runs; cleared only when the owner lives and the
  // generation still holds the value it had when the action started.
  ScreenActionOptions& Busy(bool& flag, const std::int64_t& currentGeneration) & {
    busy = &flag;
    generation = &currentGeneration;
    return *this;
  }
  ScreenActionOptions&& Busy(bool& flag, const std::int64_t& currentGeneration) && {
    return std::move(Busy(flag, currentGeneration));
  }
  ScreenActionOptions& Busy(bool& flag) & {
    busy = &flag;
    generation = nullptr;
    return *this;
  }
  ScreenActionOptions&& Busy(bool& flag) && {
    return std::move(Busy(flag));
  }
  ScreenActionOptions& When(std::function<bool()> condition) & {
    precondition = std::move(condition);
    return *this;
  }
  ScreenActionOptions&& When(std::function<bool()> condition) && {
    return std::move(When(std::move(condition)));
  }
  template <class Tracker, class Key>
  ScreenActionOptions& Tracked(Tracker& tracker, Key key) & {
    trackBegin = [&tracker, key] { return tracker.Begin(key); };
    trackEnd = [&tracker, key](std::int32_t token) { tracker.EndIfCurrent(key, token); };
    return *this;
  }
  template <class Tracker, class Key>
  ScreenActionOptions&& Tracked(Tracker& tracker, Key key) && {
    return std::move(Tracked(tracker, std::move(key)));
  }
  ScreenActionOptions& NoOverlay() & {
    overlay = ActionOverlay::None;
    return *this;
  }
  ScreenActionOptions&& NoOverlay() && {
    return std::move(NoOverlay());
  }
  ScreenActionOptions& OverlayShownByCaller() & {
    overlay = ActionOverlay::ShownByCaller;
    return *this;
  }
  ScreenActionOptions&& OverlayShownByCaller() && {
    return std::move(OverlayShownByCaller());
  }
  ScreenActionOptions& HideIfOwnerLives() & {
    hide = ActionHide::AtExitIfOwner;
    return *this;
  }
  ScreenActionOptions&& HideIfOwnerLives() && {
    return std::move(HideIfOwnerLives());
  }
  ScreenActionOptions& HideInline() & {
    hide = ActionHide::Inline;
    return *this;
  }
  ScreenActionOptions&& HideInline() && {
    return std::move(HideInline());
  }
  // Hide-only-while-current: a stale load (isCurrent false, or the owner gone) touches,
  // reports and hides nothing; the newer load hides the overlay itself. The hide form
  // (AtExit, AtExitIfOwner, Inline) still applies while current.
  ScreenActionOptions& HideOnlyWhileCurrent(std::function<bool()> isCurrent) & {
    currentWhile = std::move(isCurrent);
    return *this;
  }
  ScreenActionOptions&& HideOnlyWhileCurrent(std::function<bool()> isCurrent) && {
    return std::move(HideOnlyWhileCurrent(std::move(isCurrent)));
  }
  // Keep-overlay: after a successful success step the overlay is not hidden (the scene it
  // entered takes it down). A failure still hides it. A success step that decides for itself
  // calls ScreenActionScope::KeepOverlay() instead.
  ScreenActionOptions& KeepOverlayOnSuccess() & {
    keepOverlayOnSuccess = true;
    return *this;
  }
  ScreenActionOptions&& KeepOverlayOnSuccess() && {
    return std::move(KeepOverlayOnSuccess());
  }
  // Hide-after-failure: once the failure route has run, the loading overlay is hidden even
  // though this action did not show it (an action without its own overlay whose failure must
  // not leave an overlay something else showed over a screen that will not answer).
  ScreenActionOptions& HideOverlayAfterFailure() & {
    hideOverlayAfterFailure = true;
    return *this;
  }
  ScreenActionOptions&& HideOverlayAfterFailure() && {
    return std::move(HideOverlayAfterFailure());
  }
  ScreenActionOptions& Lease(std::shared_ptr<Core::AssetLeaseScope> scope) & {
    lease = std::move(scope);
    return *this;
  }
  ScreenActionOptions&& Lease(std::shared_ptr<Core::AssetLeaseScope> scope) && {
    return std::move(Lease(std::move(scope)));
  }
  ScreenActionOptions& AfterExit(std::function<void()> step) & {
    afterExit = std::move(step);
    return *this;
  }
  ScreenActionOptions&& AfterExit(std::function<void()> step) && {
    return std::move(AfterExit(std::move(step)));
  }
  ScreenActionOptions& FailWithHandle() & {
    failure = ActionFailure::Handle;
    return *this;
  }
  ScreenActionOptions&& FailWithHandle() && {
    return std::move(FailWithHandle());
  }
  ScreenActionOptions& FailWithReport() & {
    failure = ActionFailure::ReportAndShow;
    return *this;
  }
  ScreenActionOptions&& FailWithReport() && {
    return std::move(FailWithReport());
  }
  // The quiet forms: the handler's own message is all the player and the log get (the
  // error handler logs what it reports).
  ScreenActionOptions& FailWithHandleWithoutLog() & {
    failure = ActionFailure::HandleQuiet;
    return *this;
  }
  ScreenActionOptions&& FailWithHandleWithoutLog() && {
    return std::move(FailWithHandleWithoutLog());
  }
  ScreenActionOptions& FailWithBareReport() & {
    failure = ActionFailure::ReportQuiet;
    return *this;
  }
  ScreenActionOptions&& FailWithBareReport() && {
    return std::move(FailWithBareReport());
  }
  ScreenActionOptions& FailUnhandled() & {
    failure = ActionFailure::None;
    return *this;
  }
  ScreenActionOptions&& FailUnhandled() && {
    return std::move(FailUnhandled());
  }
  ScreenActionOptions& FailWith(std::function<void(std::exception_ptr)> handler,
                                ActionFailure otherwise = ActionFailure::Handle) & {
    failure = ActionFailure::Screen;
    screenFailure = std::move(handler);
    fallback = otherwise;
    return *this;
  }
  ScreenActionOptions&& FailWith(std::function<void(std::exception_ptr)> handler,
                                ActionFailure otherwise = ActionFailure::Handle) && {
    return std::move(FailWith(std::move(handler), otherwise));
  }
  // FailWith whose handler writes its own log line: a screen whose failure has a line of its
  // own (a warning, or the status and raw text) logs it once, not after the runner's.
  ScreenActionOptions& FailWithOwnLog(std::function<void(std::exception_ptr)> handler,
                                      ActionFailure otherwise = ActionFailure::Handle) & {
    FailWith(std::move(handler), otherwise);
    screenLogsFailure = true;
    return *this;
  }
  ScreenActionOptions&& FailWithOwnLog(std::function<void(std::exception_ptr)> handler,
                                      ActionFailure otherwise = ActionFailure::Handle) && {
    return std::move(FailWithOwnLog(std::move(handler), otherwise));
  }
  // FailWith whose handler is a task the runner awaits before its clean-up: the overlay stays
  // up and the busy flag set until the handler has ended (a purchase whose failure reloads
  // the screen keeps its guard over the reload). An exception of that task ends the action's
  // task after the clean-up.
  ScreenActionOptions& FailWithAsync(std::function<Engine::Task<void>(std::exception_ptr)> handler,
                                     ActionFailure otherwise = ActionFailure::Handle) & {
    failure = ActionFailure::Screen;
    screenFailure = nullptr;
    screenFailureAsync = std::move(handler);
    fallback = otherwise;
    return *this;
  }
  ScreenActionOptions&& FailWithAsync(std::function<Engine::Task<void>(std::exception_ptr)> handler,
                                     ActionFailure otherwise = ActionFailure::Handle) && {
    return std::move(FailWithAsync(std::move(handler), otherwise));
  }
  // Narrows FailWith to answers of this status (and error code, when given).
  ScreenActionOptions& FailWithOnly(std::int32_t status,
                                    std::optional<std::string> errorCode = std::nullopt) & {
    failureStatus = status;
    failureErrorCode = std::move(errorCode);
    return *this;
  }
  ScreenActionOptions&& FailWithOnly(std::int32_t status,
                                    std::optional<std::string> errorCode = std::nullopt) && {
    return std::move(FailWithOnly(status, std::move(errorCode)));
  }
};

// One running action's state and clean-up. Made by Run; the success step may take it as its
// second argument to hide the overlay (ActionHide::Inline) or hand the lease on.
class ScreenActionScope {
 public:
  // The options are the running action's own (Run's frame holds them): the scope reads them
  // where they are and outlives none of them.
  ScreenActionScope(Engine::Ref<Engine::Behaviour> owner, ScreenActionOptions& options);
  ~ScreenActionScope();
  ScreenActionScope(const ScreenActionScope&) = delete;
  ScreenActionScope& operator=(const ScreenActionScope&) = delete;

  // The guards, the tracker's Begin and the overlay; false (nothing touched) when a guard
  // refuses.
  bool Enter();
  // The failure form; rethrows for ActionFailure::None (after hiding the overlay).
  void Fail(std::exception_ptr error);
  // The task a FailWithAsync handler returned from Fail, for the runner to await (once).
  std::optional<Engine::Task<void>> TakeFailureTask() { return std::exchange(failureTask_, std::nullopt); }

  void HideOverlay();
  // The clean-up leaves the overlay up (a scene entry took it on); a failure after the call
  // still hides it.
  void KeepOverlay() { keepOverlay_ = true; }
  // The success step ended without a failure.
  void Succeeded() {
    if (options_.keepOverlayOnSuccess) keepOverlay_ = true;
  }
  // False once the screen's current-load test fails (or the owner is gone) for an action
  // with HideOnlyWhileCurrent; true otherwise.
  bool IsCurrent() const;
  void HandOnLease() { leaseHandedOn_ = true; }
  const std::shared_ptr<Core::AssetLeaseScope>& LeaseScope() const { return options_.lease; }
  bool OwnerLives() const;
  const std::string& ActionId() const { return options_.actionId; }

 private:
  void Exit() noexcept;
  bool OwnerActiveAndEnabled() const;

  Engine::Ref<Engine::Behaviour> owner_;
  ScreenActionOptions& options_;
  bool entered_ = false;
  bool overlayHidden_ = false;
  bool leaseHandedOn_ = false;
  bool keepOverlay_ = false;
  std::int32_t token_ = 0;
  std::int64_t startGeneration_ = 0;
  std::optional<Engine::Task<void>> failureTask_;
};

class ScreenAction {
 public:
  ScreenAction() = delete;

  // call: () -> Engine::Task<T> (the one endpoint). onSuccess: (T) or (T, ScreenActionScope&)
  // for a T result, () or (ScreenActionScope&) for Task<void>; it returns void or
  // Engine::Task<void>. May be empty (std::nullptr_t) when the action has no success step.
  template <class Call, class Success>
  static Engine::Task<void> Run(Engine::Ref<Engine::Behaviour> owner, ScreenActionOptions options,
                                Call call, Success onSuccess);

  template <class Call>
  static Engine::Task<void> Run(Engine::Ref<Engine::Behaviour> owner, ScreenActionOptions options,
                                Call call) {
    return Run(std::move(owner), std::move(options), std::move(call), nullptr);
  }

 private:
  template <class Success, class... Args>
  static Engine::Task<void> Succeed(Success& onSuccess, ScreenActionScope& scope, Args&&... args);
};

// ---- Implementation ------------------------------------------------------------------------

template <class Success, class... Args>
Engine::Task<void> ScreenAction::Succeed(Success& onSuccess, ScreenActionScope& scope,
                                         Args&&... args) {
  if constexpr (std::is_same_v<Success, std::nullptr_t>) {
    (void)onSuccess;
    (void)scope;
    ((void)args, ...);
    return Engine::CompletedTask();
  } else if constexpr (std::is_invocable_v<Success&, Args..., ScreenActionScope&>) {
    using R = std::invoke_result_t<Success&, Args..., ScreenActionScope&>;
    if constexpr (std::is_void_v<R>) {
      onSuccess(std::forward<Args>(args)..., scope);
      return Engine::CompletedTask();
    } else {
      return onSuccess(std::forward<Args>(args)..., scope);
    }
  } else {
    using R = std::invoke_result_t<Success&, Args...>;
    if constexpr (std::is_void_v<R>) {
      onSuccess(std::forward<Args>(args)...);
      (void)scope;
      return Engine::CompletedTask();
    } else {
      (void)scope;
      return onSuccess(std::forward<Args>(args)...);
    }
  }
}

template <class Call, class Success>
Engine::Task<void> ScreenAction::Run(Engine::Ref<Engine::Behaviour> owner,
                                     ScreenActionOptions options, Call call, Success onSuccess) {
  ScreenActionScope scope(std::move(owner), options);
  if (!scope.Enter()) co_return;
  std::exception_ptr failure;
  try {
    using CallTask = std::invoke_result_t<Call&>;
    if constexpr (std::is_same_v<CallTask, Engine::Task<void>>) {
      co_await call();
      Engine::Task<void> success = Succeed(onSuccess, scope);
      co_await std::move(success);
    } else {
      auto result = co_await call();
      Engine::Task<void> success = Succeed(onSuccess, scope, std::move(result));
      co_await std::move(success);
    }
    scope.Succeeded();
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    scope.Fail(failure);
    if (std::optional<Engine::Task<void>> handled = scope.TakeFailureTask()) co_await std::move(*handled);
  }
}

}  // namespace Tarv::UI
