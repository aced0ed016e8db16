#include "Tarv.AvatarWorker/ContentCatalogSwitcher.h"

#include "engine/content/Addressables.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Utf8.h"
#include "engine/scene/Debug.h"

namespace Tarv::AvatarWorker {

namespace {

class AddressablesCatalogContent final : public CatalogContent {
 public:
  Engine::Task<void> InitializeAsync() override {
    auto handle = Engine::Addressables::InitializeAsync();
    co_await handle.AsTask();
  }

  void ClearResourceLocators() override { Engine::Addressables::ClearResourceLocators(); }

  Engine::Task<void> LoadCatalogAsync(std::string address) override {
    // Loaded from the absolute address; its bundles are fetched relative to it.
    auto handle = Engine::Addressables::LoadContentCatalogAsync(std::move(address));
    std::exception_ptr failure;
    try {
      co_await handle.AsTask();
      if (handle.Status() != Engine::AsyncOperationStatus::Succeeded)
        failure =
            std::make_exception_ptr(Engine::InvalidOperationError(handle.OperationExceptionText()));
    } catch (...) {
      failure = std::current_exception();
    }
    Engine::Addressables::Release(handle);
    if (failure) std::rethrow_exception(failure);
  }
};

}  // namespace

std::shared_ptr<CatalogContent> MakeAddressablesCatalogContent() {
  return std::make_shared<AddressablesCatalogContent>();
}

CatalogSwitcher::CatalogSwitcher(WorkerConfig config, std::shared_ptr<CatalogContent> content)
    : config_(std::move(config)), content_(std::move(content)) {
  if (!content_) throw Engine::ArgumentNullError("CatalogSwitcher: content is null");
}

Engine::Task<void> CatalogSwitcher::EnsureCatalogAsync(std::string version) {
  if (Engine::Utf8::IsNullOrWhiteSpace(std::string_view(version)))
    throw Engine::InvalidOperationError(
        "content catalogue: the job answer names no content version");
  // Refused before anything is fetched or removed: the loaded catalogue stays for later jobs.
  if (auto problem = WorkerConfig::VersionProblem(version))
    throw Engine::ArgumentError("content catalogue: " + *problem);
  if (loadedVersion_ && *loadedVersion_ == version) co_return;
  co_await content_->InitializeAsync();
  content_->ClearResourceLocators();
  // The old catalogue is gone now; keeping its version recorded would let a later job of
  // that version render with no catalogue at all after this load fails.
  loadedVersion_.reset();
  const std::string address = config_.BuildCatalogUrl(version);
  try {
    co_await content_->LoadCatalogAsync(address);
  } catch (const Engine::OperationCanceledError&) {
    throw;
  } catch (const std::exception& e) {
    throw Engine::InvalidOperationError("content catalogue: loading " + address +
                                        " failed: " + e.what());
  }
  loadedVersion_ = version;
  Engine::Debug::Log("content catalogue: version " + version + " loaded from " + address + ".");
}

}  // namespace Tarv::AvatarWorker
