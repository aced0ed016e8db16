#pragma once
// The download bar with a byte count, shown while downloadable content is fetched. The bar
// (the fill's horizontal anchor maximum) follows every report; the text (remaining and total,
// in thousands of bytes below 1,000,000 bytes, else in millions) is rewritten at most every
// 0.2 s of unscaled time unless forced. A delayed hide counts real time and is forgotten by
// Begin, Hide and a newer HideAfter; no delay hides within the call.
// Owned by: its GameObject (single instance). Thread: main thread only.

#include <cstdint>
#include <string>

#include "Tarv.Core/Singletons/SingletonBehaviour.h"
#include "engine/scene/Coroutine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Tarv::Core {

class DownloadProgressView final : public SingletonBehaviour<DownloadProgressView> {
  ENGINE_COMPONENT(DownloadProgressView, SingletonBehaviour<DownloadProgressView>)
  ENGINE_FIELDS(fill_, label_)

 public:
  static constexpr float kTextInterval = 0.2f;

  // Stops a pending delayed hide, shows the view with 0 of total (the text forced).
  void Begin(std::int64_t totalBytes);
  // A positive total replaces the stored one; done is clamped to 0..max(total, 1).
  void SetProgress(std::int64_t doneBytes, std::int64_t totalBytes, bool forced);
  // Stops a pending delayed hide and hides the view at once.
  void Hide();
  // Stops a pending delayed hide; a view active in the hierarchy hides after the seconds of
  // real time (within the call when 0 or less). An inactive view starts nothing.
  void HideAfter(float seconds);
  void StopDelayedHide();

  bool IsShown() const;
  std::int64_t TotalBytes() const { return total_; }
  float Fraction() const { return fraction_; }
  // The text last written (also kept without a label, for the callers' diagnostics).
  const std::string& Text() const { return text_; }
  void SetWidgets(Engine::Ref<Engine::RectTransform> fill, Engine::Ref<Engine::Text> label) {
    fill_ = std::move(fill);
    label_ = std::move(label);
  }

  // The text for done bytes of total: "remaining / total" in KB or MB.
  static std::string FormatBytes(std::int64_t done, std::int64_t total);

 private:
  Engine::Coroutine HideLater(float seconds);

  Engine::Ref<Engine::RectTransform> fill_;
  Engine::Ref<Engine::Text> label_;
  std::int64_t total_ = 0;
  float nextTextTime_ = 0.0f;
  float fraction_ = 0.0f;
  std::string text_;
  Engine::CoroutineHandle pendingHide_;
};

}  // namespace Tarv::Core
