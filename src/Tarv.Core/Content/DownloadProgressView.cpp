#include "Tarv.Core/Content/DownloadProgressView.h"

#include <algorithm>
#include <cstdio>

#include "engine/scene/Time.h"

namespace Tarv::Core {

std::string DownloadProgressView::FormatBytes(std::int64_t done, std::int64_t total) {
  char text[64];
  std::snprintf(text, sizeof(text), "%.1f / %.1f MB", static_cast<double>(done) / 1048576.0,
                static_cast<double>(total) / 1048576.0);
  return text;
}

void DownloadProgressView::StopPendingHide() {
  if (pendingHide_.IsRunning()) StopCoroutine(pendingHide_);
  pendingHide_ = {};
}

bool DownloadProgressView::IsShown() const { return GetGameObject()->ActiveSelf(); }

void DownloadProgressView::Begin(std::int64_t totalBytes) {
  StopPendingHide();
  total_ = std::max<std::int64_t>(1, totalBytes);
  GetGameObject()->SetActive(true);
  fraction_ = 0.0f;
  text_ = FormatBytes(0, total_);
  textWrittenAt_ = Engine::Time::UnscaledTime();
}

void DownloadProgressView::SetProgress(std::int64_t doneBytes, std::int64_t totalBytes,
                                       bool forced) {
  if (totalBytes > 0) total_ = std::max<std::int64_t>(1, totalBytes);
  const std::int64_t done = std::clamp<std::int64_t>(doneBytes, 0, total_);
  fraction_ = static_cast<float>(static_cast<double>(done) / static_cast<double>(total_));
  const float now = Engine::Time::UnscaledTime();
  if (forced || now - textWrittenAt_ >= kTextInterval) {
    text_ = FormatBytes(done, total_);
    textWrittenAt_ = now;
  }
}

void DownloadProgressView::Hide() {
  StopPendingHide();
  GetGameObject()->SetActive(false);
}

void DownloadProgressView::HideAfter(float seconds) {
  StopPendingHide();
  if (!GetGameObject()->ActiveInHierarchy()) return;
  pendingHide_ = StartCoroutine(HideLater(seconds));
}

Engine::Coroutine DownloadProgressView::HideLater(float seconds) {
  // Real time: a paused game still hides the bar. No wait at all for seconds <= 0, so the
  // view is gone in the frame that asked.
  if (seconds > 0.0f) co_yield Engine::WaitForSecondsRealtime(seconds);
  pendingHide_ = {};
  GetGameObject()->SetActive(false);
}

}  // namespace Tarv::Core
