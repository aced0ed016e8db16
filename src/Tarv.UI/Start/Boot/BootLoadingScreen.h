#pragma once
// The first scene's component: it takes the program from launch to its first scene. In
// order: the saved display settings (and the platform header values), the API client, the
// session key exchange and the backend's blocking notices, then two things side by side:
// the content steps (catalogue update, cache clean when the content version changed, the
// download of the boot labels with a progress bar, the loading art) and the prefetch of one
// backend list. The first scene opens when both have ended. Every failure ends in a status
// text, a notice or a log line on this screen; nothing is retried by itself. docs/boot.md
// describes the flow, its texts and its preference keys.
// Owned by: its GameObject (one in the boot scene). Thread: main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Coroutine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class BootLoadingScreen final : public Engine::Behaviour {
  ENGINE_COMPONENT(BootLoadingScreen, Engine::Behaviour)
  ENGINE_FIELDS(statusText_, progressBar_, progressGroup_, sizeText_, detailText_)
  ENGINE_INVOKABLE(Restart)

 public:
  // Content label -> name shown while it downloads, in download order.
  using LabelTable = std::vector<std::pair<std::string, std::string>>;

  static constexpr float kBarFullWidth = 1400.0f;
  // The share of the remaining distance the bar moves per frame.
  static constexpr float kBarEase = 0.1f;

  BootLoadingScreen();

  // Runs the start-up again from the display settings step; a run in progress goes on
  // beside the new one.
  void Restart();

  // Applies the stored display settings and writes the platform header values (the
  // first run stores the device's quality preset).
  void ApplySavedDisplaySettings();

  // Whether a registered catalogue was fetched from somewhere.
  static bool HasRemoteContent();
  // Eases the bar a tenth of the way toward the fraction; full only at 1 or more.
  void SetBarTarget(float fraction);
  // Downloaded and total megabytes on the size text.
  void SetSizeText(float downloadedBytes, float totalBytes);
  void SetStatusText(std::string_view text);
  void SetDetailText(std::string_view text);
  void ShowInitialStatus();

  // ---- scene-set fields (tests set them here)
  void SetViews(Engine::Ref<Engine::Text> status, Engine::Ref<Engine::Graphic> bar,
                Engine::Ref<Engine::GameObject> group, Engine::Ref<Engine::Text> size,
                Engine::Ref<Engine::Text> detail);
  const LabelTable& ContentLabels() const { return contentLabels_; }
  void SetContentLabels(LabelTable labels) { contentLabels_ = std::move(labels); }

  // ---- read-backs
  float BarShownFraction() const { return barShown_; }
  const std::string& ContentVersion() const { return contentVersion_; }
  bool DownloadEnabled() const { return downloadEnabled_; }
  // Labels whose download started, in order.
  const std::vector<std::string>& DownloadsStarted() const { return downloadsStarted_; }

 protected:
  void Awake() override;

 private:
  Engine::Task<void> Startup();
  Engine::Task<void> PrefetchAsync();
  Engine::Task<void> Finish();
  void OpenFirstScreen();

  Engine::Coroutine ContentCheck();
  Engine::Coroutine CatalogueUpdate();
  Engine::Coroutine DownloadContent(float total, LabelTable labels);
  Engine::Coroutine PrepareSprites();

  Engine::Ref<Engine::Text> statusText_;
  Engine::Ref<Engine::Graphic> progressBar_;
  Engine::Ref<Engine::GameObject> progressGroup_;
  Engine::Ref<Engine::Text> sizeText_;
  Engine::Ref<Engine::Text> detailText_;

  LabelTable contentLabels_;
  float barShown_ = 0.0f;
  std::shared_ptr<Engine::Task<void>> prefetch_;
  std::string contentVersion_;
  bool downloadEnabled_ = false;
  std::vector<std::string> downloadsStarted_;
};

}  // namespace Tarv::UI
