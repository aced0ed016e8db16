/*
 * Carries the boot scene from Awake or Restart to the first scene. Startup is a task: it runs the
 * key exchange, stores the prefetch task in prefetch_ and then starts the ContentCheck coroutine.
 * ContentCheck calls on CatalogueUpdate, DownloadContent and PrepareSprites, and each path that
 * succeeds ends in Finish, which waits for the prefetch and opens the scene. A coroutine returns
 * no value, so CatalogueUpdate reports its outcome through downloadEnabled_. A step that stops the
 * chain returns without reaching Finish, which leaves the screen up until Restart is called.
 */
#include "Tarv.UI/Start/Boot/BootLoadingScreen.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Config/ServerKeyConfig.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Core/Content/SpriteProvider.h"
#include "Tarv.Core/Crypto/SessionCrypto.h"
#include "Tarv.Game/Catalog/SessionCatalog.h"
#include "Tarv.Game/Errors/ApiErrorHandler.h"
#include "Tarv.Game/Errors/SystemNoticePanel.h"
#include "Tarv.Game/Session/DeviceTierProbe.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/Endpoints/BootPrefetchApi.h"
#include "Tarv.Http/SecureSessionHandshake.h"
#include "Tarv.Libs/DisplaySettings.h"
#include "Tarv.Libs/Platform.h"
#include "Tarv.Managers/ScreenStateStore.h"
#include "Tarv.UI/Start/Boot/BootTexts.h"
#include "Tarv.UI/Kit/Actions/PresenceHelper.h"
#include "engine/anim/Tweens.h"
#include "engine/content/Addressables.h"
#include "engine/runtime/Format.h"
#include "engine/runtime/LogText.h"
#include "engine/runtime/NumberFormat.h"
#include "engine/scene/Debug.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"

namespace Tarv::UI {
namespace {

namespace Keys = Config::KeyTexts;
namespace Texts = BootTexts;
using Store = Managers::ScreenStateStore;
using Engine::Addressables;
using Engine::AsyncOperationStatus;

// A stored text that the display step may hand on: only edited preferences hold others.
bool IsWholeNumber(std::string_view text) {
  // Only the success of the parse counts; the number is dropped, because the display step passes
  // the text itself on.
  return Engine::NumberFormat::TryParseInt32(text).has_value();
}

bool IsResolution(std::string_view text) {
  // Splits at the first x and ends the second number at the next x or at the end of the text.
  // "1920x1080" gives 1920 and 1080: there is no second x, so the count is far larger than the
  // text and substr cuts it at the end.
  const std::size_t x = text.find('x');
  return x != std::string_view::npos && IsWholeNumber(text.substr(0, x)) &&
         IsWholeNumber(text.substr(x + 1, text.find('x', x + 1) - (x + 1)));
}

bool IsNumber(std::string_view text) {
  const std::optional<float> value = Engine::NumberFormat::TryParseFloat(text);
  // NaN is the one float that differs from itself, so the comparison with itself refuses a stored
  // "nan" that the parser may accept.
  return value.has_value() && *value == *value;
}

// The stored value of the key, when there is one the check accepts; a value it refuses is a
// warning and counts as not chosen.
std::optional<std::string> StoredText(std::string_view key, bool (*accepts)(std::string_view),
                                      std::string_view refusal, const Engine::Object* context) {
  // An absent value and a refused one both come back as nullopt, so the callers leave the value in
  // ScreenStateStore as it is and apply that.
  if (!Engine::PlayerPrefs::HasKey(key)) return std::nullopt;
  std::string value = Engine::PlayerPrefs::GetString(key);
  // A null check accepts every text.
  if (accepts != nullptr && !accepts(value)) {
    Engine::Debug::LogWarning(std::string(refusal) + "'" + value + "'", context);
    return std::nullopt;
  }
  return value;
}

}  // namespace

BootLoadingScreen::BootLoadingScreen() {
  // The table owns its strings, as SetContentLabels may replace the constants with labels built at
  // run time.
  contentLabels_.reserve(Texts::kContentLabels.size());
  for (const auto& [label, name] : Texts::kContentLabels) {
    contentLabels_.emplace_back(std::string(label), std::string(name));
  }
}

void BootLoadingScreen::SetViews(Engine::Ref<Engine::Text> status, Engine::Ref<Engine::Graphic> bar,
                                 Engine::Ref<Engine::GameObject> group,
                                 Engine::Ref<Engine::Text> size, Engine::Ref<Engine::Text> detail) {
  statusText_ = std::move(status);
  progressBar_ = std::move(bar);
  progressGroup_ = std::move(group);
  sizeText_ = std::move(size);
  detailText_ = std::move(detail);
}

// ---- start-up chain

void BootLoadingScreen::Awake() {
  Engine::Tweens::Init();
  if (Engine::Ref<Core::LoadingOverlay> overlay = Core::LoadingOverlay::TryGetInstance()) {
    overlay->Hide();
  }
  // Stays hidden until DownloadContent has something to fetch.
  progressGroup_->SetActive(false);
  ApplySavedDisplaySettings();
  ShowInitialStatus();
  PresenceHelper::SetStartTimestamp();
  Startup().Forget();
}

void BootLoadingScreen::Restart() {
  ApplySavedDisplaySettings();
  ShowInitialStatus();
  PresenceHelper::SetStartTimestamp();
  Startup().Forget();
}

void BootLoadingScreen::ShowInitialStatus() {
  statusText_->SetText(std::string(Texts::kInitialStatus));
}

void BootLoadingScreen::SetStatusText(std::string_view text) {
  if (statusText_) statusText_->SetText(std::string(text));
}

void BootLoadingScreen::SetDetailText(std::string_view text) {
  if (detailText_) detailText_->SetText(std::string(text));
}

Engine::Task<void> BootLoadingScreen::Startup() {
  // This reference turns false once the component is destroyed. Code that follows a wait tests it
  // before touching members, since the exchange can outlast the scene.
  Engine::Ref<BootLoadingScreen> self(this);
  // The display step wrote header values 4 and 5; this sets 1 to 3 and leaves those.
  Http::ApiClient::Initialize();
  // An unusable key is only logged here; the run goes on, and the outcome of the exchange decides
  // whether the start ends.
  if (!Config::ServerKeyConfig::IsConfigured()) {
    Engine::Debug::LogError(Texts::kLogServerKeyInvalid, this);
  }
  std::shared_ptr<Http::HandshakeResponse> answer;
  std::exception_ptr failure;
  try {
    answer = co_await Http::SecureSessionHandshake::Run();
  } catch (...) {
    failure = std::current_exception();
  }
  // Stands before the self check, so a failed exchange is reported even when the screen went away
  // during the wait.
  if (failure) {
    Game::ApiErrorHandler::Handle(failure);
    co_return;
  }
  if (!self) co_return;
  if (!answer) {
    self->SetStatusText(Texts::kNoAnswer);
    co_return;
  }
  // The notices are tested before the session, so they show even when the exchange left no active
  // session. Either one ends the run before any prefetch or content work begins.
  if (answer->IsNoticeD()) {
    if (auto panel = Game::SystemNoticePanel::Instance()) panel->ShowNoticeD();
    co_return;
  }
  if (answer->IsNoticeB()) {
    if (auto panel = Game::SystemNoticePanel::Instance()) panel->ShowNoticeB();
    co_return;
  }
  if (!Core::SessionCrypto::IsActive()) {
    self->SetStatusText(Texts::kNoSession);
    co_return;
  }
  // Has to be set before ContentCheck starts, because CatalogueUpdate compares it with the stored
  // version. An answer without a version becomes the empty text.
  self->contentVersion_ = answer->contentVersion.value_or(std::string());
  // Stored before ContentCheck starts, since that coroutine can reach Finish, which reads
  // prefetch_. It is shared so that Finish can keep its own hold on the task.
  self->prefetch_ = std::make_shared<Engine::Task<void>>(self->PrefetchAsync());
  self->StartCoroutine(self->ContentCheck());
}

Engine::Task<void> BootLoadingScreen::PrefetchAsync() {
  Engine::Ref<BootLoadingScreen> self(this);
  // Nothing may escape from this task: Finish awaits it, and an exception rethrown there would
  // keep OpenFirstScreen from running. A failed prefetch therefore costs one log line and leaves
  // the catalogue's entries as they were.
  try {
    auto list = co_await Http::BootPrefetchApi::Get1180();
    std::vector<Game::PrefetchedEntry> entries;
    if (list) {
      entries.reserve(list->size());
      for (const std::shared_ptr<Dto::BootPrefetchRecord1180>& record : *list) {
        if (!record) {
          // A null record becomes an empty entry, so the entries keep the count and the positions
          // of the answer.
          entries.emplace_back();
          continue;
        }
        entries.push_back({record->key, record->title, record->value, record->detail});
      }
    }
    // An absent list arrives here as zero entries and still replaces what the catalogue held.
    if (self) Game::SessionCatalog::SetPrefetched(std::move(entries));
  } catch (const std::exception& exception) {
    Engine::Debug::LogWarning(std::string(Texts::kLogPrefetchFailed) + exception.what());
  } catch (...) {
    Engine::Debug::LogWarning(std::string(Texts::kLogPrefetchFailed) + "unknown error");
  }
}

Engine::Task<void> BootLoadingScreen::Finish() {
  Engine::Ref<BootLoadingScreen> self(this);
  // The latest start-up's prefetch (a restart replaces it); held here so the wait outlives
  // a replacement meanwhile.
  std::shared_ptr<Engine::Task<void>> prefetch = prefetch_;
  if (prefetch) co_await *prefetch;
  if (self) self->OpenFirstScreen();
}

void BootLoadingScreen::OpenFirstScreen() {
  // The live navigator, else a new one; none only while the program quits.
  if (Core::ScreenNavigator::Instance()) {
    Core::ScreenNavigator::OpenFirstScene();
    return;
  }
  Engine::Debug::LogError(Texts::kLogNoNavigator, this);
}

// ---- display settings

void BootLoadingScreen::ApplySavedDisplaySettings() {
  using Engine::PlayerPrefs;
  // The marker limits the device probe to the first run; without it each start would write the
  // probed tier over the stored quality. The block stands ahead of the quality step below, which
  // reads the tier back from the preferences.
  if (!PlayerPrefs::HasKey(Keys::kPrefFirstRun)) {
    const std::string tier = Game::DeviceTierProbe::GetTier();
    PlayerPrefs::SetString(Keys::kPrefFirstRun, Keys::kFirstRunMarker);
    PlayerPrefs::SetString(Keys::kPrefQuality, tier);
    PlayerPrefs::Save();
  }

  if (auto rate = StoredText(Keys::kPrefFrameRate, IsWholeNumber, Texts::kLogBadFrameRate, this)) {
    Store::FrameRateText = std::move(*rate);
  }
  // Runs whether or not a stored value was taken, so the store's own text is applied otherwise. A
  // throw is only logged, which lets the settings after it still be applied.
  try {
    Libs::DisplaySettings::SetFrameRate(Store::FrameRateText);
  } catch (const std::exception& exception) {
    Engine::Debug::LogWarning(std::string(Texts::kLogBadFrameRate) + exception.what(), this);
  }

  // Resolution and fullscreen are left alone on other platforms, in the store as well as on the
  // display.
  if (Libs::Platform::IsDesktop()) {
    if (auto resolution =
            StoredText(Keys::kPrefResolution, IsResolution, Texts::kLogBadResolution, this)) {
      Store::ResolutionText = std::move(*resolution);
    }
    if (PlayerPrefs::HasKey(Keys::kPrefFullscreen)) {
      // Stored as an integer, where anything but 0 means fullscreen.
      Store::Fullscreen = PlayerPrefs::GetInt(Keys::kPrefFullscreen, 0) != 0;
    }
    try {
      Libs::DisplaySettings::SetResolution(Store::ResolutionText, Store::Fullscreen);
    } catch (const std::exception& exception) {
      Engine::Debug::LogWarning(std::string(Texts::kLogBadResolution) + exception.what(), this);
    }
  }

  if (PlayerPrefs::HasKey(Keys::kPrefQuality)) {
    Store::QualityText = PlayerPrefs::GetString(Keys::kPrefQuality);
  }
  // The preset may be too high for the device or not a known one, so what gets applied is the
  // clamped text. It is written back only when it differs, which keeps preference and display in
  // step without a save on each start.
  const std::string clamped = Game::DeviceTierProbe::ClampPreset(Store::QualityText);
  if (clamped != Store::QualityText) {
    Store::QualityText = clamped;
    PlayerPrefs::SetString(Keys::kPrefQuality, clamped);
    PlayerPrefs::Save();
  }
  Libs::DisplaySettings::SetQuality(Store::QualityText);

  if (auto volume = StoredText(Keys::kPrefVolume, IsNumber, Texts::kLogBadVolume, this)) {
    Store::VolumeText = std::move(*volume);
  }
  try {
    Libs::DisplaySettings::SetVolume(Store::VolumeText);
  } catch (const std::exception& exception) {
    Engine::Debug::LogWarning(std::string(Texts::kLogBadVolume) + exception.what(), this);
  }

  Http::ApiClient::SetHeaderValue1(Libs::Platform::GetOperatingSystem());
  Http::ApiClient::SetHeaderValue2(Libs::Platform::GetPlatformLabel());
}

// ---- content

bool BootLoadingScreen::HasRemoteContent() {
  // Gives a useful answer only after the content system has initialized, as the locators are
  // registered then. Both uses in this class come after that step of CatalogueUpdate.
  for (const std::string& id : Addressables::ResourceLocatorIds()) {
    std::optional<Engine::ResourceLocatorInfo> info = Addressables::GetLocatorInfo(id);
    if (info && !info->CatalogLocation.empty()) return true;
  }
  return false;
}

void BootLoadingScreen::SetBarTarget(float fraction) {
  // Easing alone would only creep toward the full width, so a finished target jumps there. Below
  // that each call covers a tenth of the gap: from 0 toward 0.5 the fraction goes to 0.05 and then
  // 0.095, which is 70 and 133 units of the 1400.
  if (fraction >= 1.0f) {
    barShown_ = 1.0f;
  } else {
    barShown_ = barShown_ + (fraction - barShown_) * kBarEase;
  }
  if (!progressBar_) return;
  if (Engine::Ref<Engine::RectTransform> rect = progressBar_->RectTransform()) {
    rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal,
                                    barShown_ * kBarFullWidth);
  }
}

void BootLoadingScreen::SetSizeText(float downloadedBytes, float totalBytes) {
  // Dividing twice by 1024 turns bytes into megabytes: 1572864 bytes show as 1.5.
  sizeText_->SetText(Engine::Format(Texts::kSizeFormat, downloadedBytes / 1024.0f / 1024.0f,
                                    totalBytes / 1024.0f / 1024.0f));
}

// The waits capture by reference: g++ 12 destroys a by-value capture of a yielded wait twice.
Engine::Coroutine BootLoadingScreen::ContentCheck() {
  // An empty table skips the whole content phase, catalogue update and loading art included; only
  // the prefetch is still waited for.
  if (contentLabels_.empty()) {
    Finish().Forget();
    co_return;
  }
  co_yield CatalogueUpdate();
  // CatalogueUpdate has already put its failure text on the screen, so this run just stops.
  if (!downloadEnabled_) co_return;
  // Without a remote catalogue there is nothing to size or download, and the chain goes straight
  // to the art.
  if (!HasRemoteContent()) {
    co_yield PrepareSprites();
    Finish().Forget();
    co_return;
  }
  LabelTable sized;
  float total = 0.0f;
  // Asks for one label at a time and keeps those that still need bytes. Sizes of 0, 3 MB and 5 MB
  // leave two labels and a total of 8 MB. A single failed query ends the start, because the total
  // would be incomplete.
  for (const auto& entry : contentLabels_) {
    auto size = Addressables::GetDownloadSizeAsync(entry.first);
    co_yield Engine::WaitUntil([&size] { return size.IsDone(); });
    if (size.Status() != AsyncOperationStatus::Succeeded) {
      Engine::Debug::LogWarning(std::string(Texts::kLogSizeQueryFailed) + entry.first +
                                    std::string(Texts::kLogLabelSeparator) +
                                    Engine::AddressesWithoutQueries(size.OperationExceptionText()),
                                this);
      Addressables::Release(size);
      SetStatusText(Texts::kSizeQueryFailed);
      co_return;
    }
    if (size.IsValid()) {
      if (size.Result() > 0) {
        sized.push_back(entry);
        total += static_cast<float>(size.Result());
      }
      Addressables::Release(size);
    }
  }
  if (!sized.empty() && total > 0.0f) {
    // The download runs as a coroutine of its own and takes over the rest of the chain, the art
    // and Finish included. This one must therefore return without calling Finish, or the first
    // scene would be opened twice.
    StartCoroutine(DownloadContent(total, std::move(sized)));
    co_return;
  }
  co_yield PrepareSprites();
  Finish().Forget();
}

Engine::Coroutine BootLoadingScreen::CatalogueUpdate() {
  // Cleared first and set only on the last line, so each early return below reads as a failure in
  // ContentCheck.
  downloadEnabled_ = false;
  auto init = Addressables::InitializeAsync();
  co_yield Engine::WaitUntil([&init] { return init.IsDone(); });
  // Taken before the release, because a released handle can no longer be asked for its status or
  // its error text.
  const bool started = init.Status() == AsyncOperationStatus::Succeeded;
  if (!started) {
    Engine::Debug::LogWarning(std::string(Texts::kLogContentStartFailed) +
                                  Engine::AddressesWithoutQueries(init.OperationExceptionText()),
                              this);
  }
  Addressables::Release(init);
  if (!started) {
    SetStatusText(Texts::kContentStartFailed);
    co_return;
  }

  auto check = Addressables::CheckForCatalogUpdates();
  co_yield Engine::WaitUntil([&check] { return check.IsDone(); });
  if (check.Status() != AsyncOperationStatus::Succeeded) {
    Engine::Debug::LogWarning(
        std::string(Texts::kLogCatalogueCheckFailed) + Engine::AddressesWithoutQueries(check.OperationExceptionText()), this);
    Addressables::Release(check);
    SetStatusText(Texts::kCatalogueCheckFailed);
    co_return;
  }
  // An empty list means the catalogues are current and the update is skipped.
  const bool cataloguesUpdated = !check.Result().empty();
  if (cataloguesUpdated) {
    SetStatusText(Texts::kCatalogueUpdating);
    // The check handle is kept until the update has ended, as the list passed on is its result.
    // Both ways out below release the two handles.
    auto update = Addressables::UpdateCatalogs(check.Result());
    co_yield Engine::WaitUntil([&update] { return update.IsDone(); });
    if (update.Status() != AsyncOperationStatus::Succeeded) {
      Engine::Debug::LogWarning(
          std::string(Texts::kLogCatalogueUpdateFailed) + Engine::AddressesWithoutQueries(update.OperationExceptionText()), this);
      Addressables::Release(update);
      Addressables::Release(check);
      SetStatusText(Texts::kCatalogueUpdateFailed);
      co_return;
    }
    Addressables::Release(update);
  }
  Addressables::Release(check);

  // An empty version (an answer without one) never counts as a change.
  const bool versionChanged =
      !contentVersion_.empty() &&
      contentVersion_ != Engine::PlayerPrefs::GetString(Keys::kPrefContentVersion);
  // Either reason is enough for a clean, but the version is stored only when it was the version
  // that changed. With no remote catalogue the stored version stays untouched as well.
  if ((versionChanged || cataloguesUpdated) && HasRemoteContent()) {
    auto clean = Addressables::CleanBundleCache();
    co_yield Engine::WaitUntil([&clean] { return clean.IsDone(); });
    // The operation can end normally and still report false, so both the status and the result
    // have to agree.
    const bool cleanOk = clean.Status() == AsyncOperationStatus::Succeeded && clean.Result();
    // A failed clean is logged and does not stop the start; the download is still enabled below.
    if (!cleanOk) {
      Engine::Debug::LogWarning(
          std::string(Texts::kLogCleanFailed) + clean.OperationExceptionText(), this);
    }
    Addressables::Release(clean);
    // Kept unwritten after a failed clean, so the next start cleans again.
    if (cleanOk && versionChanged) {
      Engine::PlayerPrefs::SetString(Keys::kPrefContentVersion, contentVersion_);
      Engine::PlayerPrefs::Save();
    }
  }
  downloadEnabled_ = true;
}

Engine::Coroutine BootLoadingScreen::DownloadContent(float total, LabelTable labels) {
  progressGroup_->SetActive(true);
  // With the status text hidden, progress and failure both go to the detail text from here on.
  statusText_->GetGameObject()->SetActive(false);
  float downloaded = 0.0f;
  for (const auto& entry : labels) {
    SetDetailText(std::string(Texts::kDownloadPrefix) + entry.second +
                  std::string(Texts::kDownloadSuffix));
    // Noted before the outcome is known, so a label whose download fails is listed too.
    downloadsStarted_.push_back(entry.first);
    auto download = Addressables::DownloadDependenciesAsync(entry.first);
    float last = 0.0f;
    while (!download.IsDone()) {
      if (download.IsValid()) {
        const float bytes = static_cast<float>(download.GetDownloadStatus().DownloadedBytes);
        // Adds only the growth since the highest count seen, so a report that drops back neither
        // lowers the sum nor counts bytes twice. Reports of 40, 30 and 70 add 40, 0 and 30, which
        // makes 70.
        if (bytes > last) {
          downloaded += bytes - last;
          last = bytes;
        }
      }
      // The division relies on ContentCheck, which starts this coroutine only with a total above
      // 0. One pass per frame also sets the pace of the easing.
      SetBarTarget(downloaded / total);
      SetSizeText(downloaded, total);
      co_yield nullptr;
    }
    const bool succeeded = download.Status() == AsyncOperationStatus::Succeeded;
    if (!succeeded) {
      Engine::Debug::LogWarning(std::string(Texts::kLogDownloadFailed) + entry.first +
                                    std::string(Texts::kLogLabelSeparator) +
                                    Engine::AddressesWithoutQueries(download.OperationExceptionText()),
                                this);
    }
    Addressables::Release(download);
    // The first failed label ends the whole download; the labels after it are not tried and Finish
    // is not called.
    if (!succeeded) {
      SetDetailText(Texts::kDownloadFailed);
      co_return;
    }
    // Holds the sum at the total between labels: with a total of 100 and 104 counted, the next
    // label goes on from 100.
    downloaded = std::min(downloaded, total);
  }
  // Bytes that arrive between the last poll and the end of a download go uncounted, so the bar is
  // set to full here whatever the sum says.
  SetBarTarget(1.0f);
  SetDetailText(Texts::kDownloadComplete);
  co_yield PrepareSprites();
  Finish().Forget();
}

// Missing art does not hold up the start: without a provider, or with one that is not ready, this
// logs and ends normally, and the caller goes on to Finish.
Engine::Coroutine BootLoadingScreen::PrepareSprites() {
  SetDetailText(Texts::kPreparingArt);
  Engine::Ref<Core::SpriteProvider> provider = Core::SpriteProvider::Instance();
  if (!provider) {
    Engine::Debug::LogWarning(Texts::kLogNoSpriteProvider, this);
    co_return;
  }
  co_yield provider->Initialize();
  if (!provider->DefaultReady()) Engine::Debug::LogWarning(Texts::kLogArtNotReady, this);
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::BootLoadingScreen)
