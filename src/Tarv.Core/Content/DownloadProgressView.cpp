#include "Tarv.Core/Content/DownloadProgressView.h"

#include <algorithm>

#include "engine/runtime/Format.h"
#include "engine/scene/Time.h"

namespace Tarv::Core {
namespace {

constexpr std::string_view kThousandsFormat = "{0:F1} / {1:F1} KB";
constexpr std::string_view kMillionsFormat = "{0:F1} / {1:F1} MB";

}  // namespace

std::string DownloadProgressView::FormatBytes(std::int64_t done, std::int64_t total) {
  const std::int64_t t = std::max<std::int64_t>(total, 1);
  const float d = static_cast<float>(std::clamp<std::int64_t>(done, 0, t));
  const float totalF = static_cast<float>(total);
  if (total < 1000000) {
    return Engine::Format(kThousandsFormat, (totalF - d) / 1000.0f, totalF / 1000.0f);
  }
  return Engine::Format(kMillionsFormat, (totalF - d) / 1000000.0f, totalF / 1000000.0f);
}

void DownloadProgressView::StopDelayedHide() {
  if (pendingHide_.IsRunning()) StopCoroutine(pendingHide_);
  pendingHide_ = {};
}

bool DownloadProgressView::IsShown() const { return GetGameObject()->ActiveSelf(); }

void DownloadProgressView::Begin(std::int64_t totalBytes) {
  StopDelayedHide();
  total_ = totalBytes;
  nextTextTime_ = 0.0f;
  GetGameObject()->SetActive(true);
  SetProgress(0, totalBytes, true);
}

void DownloadProgressView::SetProgress(std::int64_t doneBytes, std::int64_t totalBytes,
                                       bool forced) {
  if (totalBytes > 0) total_ = totalBytes;
  const std::int64_t t = std::max<std::int64_t>(total_, 1);
  const float d = static_cast<float>(std::clamp<std::int64_t>(doneBytes, 0, t));
  fraction_ = d / static_cast<float>(t);
  if (fill_) fill_->SetAnchorMax({fraction_, 1.0f});
  const float now = Engine::Time::UnscaledTime();
  if (!forced && now < nextTextTime_) return;
  text_ = FormatBytes(static_cast<std::int64_t>(d), total_);
  if (label_) label_->SetText(text_);
  nextTextTime_ = now + kTextInterval;
}

void DownloadProgressView::Hide() {
  StopDelayedHide();
  GetGameObject()->SetActive(false);
}

void DownloadProgressView::HideAfter(float seconds) {
  StopDelayedHide();
  if (!GetGameObject()->ActiveInHierarchy()) return;
  if (seconds <= 0.0f) {
    // No wait at all: the view is gone within the call.
    GetGameObject()->SetActive(false);
    return;
  }
  pendingHide_ = StartCoroutine(HideLater(seconds));
}

Engine::Coroutine DownloadProgressView::HideLater(float seconds) {
  // Real time: a paused game still hides the bar.
  co_yield Engine::WaitForSecondsRealtime(seconds);
  pendingHide_ = {};
  GetGameObject()->SetActive(false);
}

}  // namespace Tarv::Core

ENGINE_DEFINE_FIELDS(Tarv::Core::DownloadProgressView)
