#pragma once
// The download progress view: a byte progress bar with a "done / total" text, shown while
// content downloads. This is the least of the UI framework's view that content preparation
// needs (its state: shown or not, the total, the bar and the text); the UI framework's own
// view, with its widgets, takes its place when it lands.
// Owned by: its GameObject (single instance). Thread: main thread only.

#include <cstdint>
#include <string>

#include "Tarv.Core/Singletons/SingletonBehaviour.h"
#include "engine/scene/Coroutine.h"

namespace Tarv::Core {

class DownloadProgressView final : public SingletonBehaviour<DownloadProgressView> {
  ENGINE_COMPONENT(DownloadProgressView, SingletonBehaviour<DownloadProgressView>)

 public:
  // The text is rewritten at most this often (unscaled seconds) unless forced.
  static constexpr float kTextInterval = 0.2f;

  // Stops a pending delayed hide, shows the view with 0 of total.
  void Begin(std::int64_t totalBytes);
  // A positive total replaces the stored one (at least 1); done is clamped to 0..total.
  void SetProgress(std::int64_t doneBytes, std::int64_t totalBytes, bool forced);
  // Stops a pending delayed hide and hides the view at once.
  void Hide();
  // Stops a pending delayed hide; a shown view hides after the seconds (at once when 0 or
  // less, on a later frame). A hidden view is left alone.
  void HideAfter(float seconds);

  bool IsShown() const;
  std::int64_t TotalBytes() const { return total_; }
  float Fraction() const { return fraction_; }
  const std::string& Text() const { return text_; }

  // "1.5 / 12.0 MB"
  static std::string FormatBytes(std::int64_t done, std::int64_t total);

 private:
  Engine::Coroutine HideLater(float seconds);
  void StopPendingHide();

  std::int64_t total_ = 1;
  float fraction_ = 0.0f;
  std::string text_;
  float textWrittenAt_ = -1.0e9f;
  Engine::CoroutineHandle pendingHide_;
};

}  // namespace Tarv::Core
