#pragma once
// Keeps the content catalogue of the version that jobs ask for: nothing happens when the
// version is the one loaded last; otherwise every loaded catalogue is removed and the new
// version's catalogue loaded from WorkerConfig::BuildCatalogUrl. CatalogContent is the seam
// to the content system (AddressablesCatalogContent in a real run, doubles in tests).
// Owned by: the worker host. Thread: main thread; loads never overlap (one job at a time).

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Tarv.AvatarWorker/WorkerConfig.h"
#include "engine/runtime/Task.h"

namespace Tarv::AvatarWorker {

class CatalogContent {
 public:
  virtual ~CatalogContent() = default;
  // The content system's initialisation; its outcome is not examined.
  virtual Engine::Task<void> InitializeAsync() = 0;
  // Removes every loaded catalogue.
  virtual void ClearResourceLocators() = 0;
  // Loads the catalogue at an absolute address and releases the load's handle, on success
  // and failure alike. Fails with the content system's message (empty when it gave none).
  virtual Engine::Task<void> LoadCatalogAsync(std::string address) = 0;
};

// CatalogContent over Engine::Addressables.
std::shared_ptr<CatalogContent> MakeAddressablesCatalogContent();

class CatalogSwitcher {
 public:
  explicit CatalogSwitcher(WorkerConfig config, std::shared_ptr<CatalogContent> content =
                                                    MakeAddressablesCatalogContent());

  // None until a load succeeded, and again as soon as the catalogues are removed for a
  // switch: a version is recorded only while its catalogue is really loaded.
  const std::optional<std::string>& LoadedVersion() const { return loadedVersion_; }

  // InvalidOperationError for a blank version and for a failed load (naming the address
  // and the content system's message); ArgumentError, with nothing fetched or removed, for a
  // version that is not one plain path segment (WorkerConfig::VersionProblem).
  Engine::Task<void> EnsureCatalogAsync(std::string version);

 private:
  WorkerConfig config_;
  std::shared_ptr<CatalogContent> content_;
  std::optional<std::string> loadedVersion_;
};

}  // namespace Tarv::AvatarWorker
