/*
 * Loads sets of replacement sprites and puts them on a visual's renderers, matching by the name of
 * the sprite each renderer shows. The host's entry points turn an index, a reference or a name
 * into an optional key and pass it to the swapper's LoadAndApplyAsync, where no key means removing
 * the swap. After the load, Apply validates the set, restores the old sprites and swaps in the new
 * ones. The load handle is kept as long as its sprites may be shown, so sprites are restored or
 * replaced before a handle is released.
 */
#include "Tarv.DataGame/Figures/SpriteSwap.h"

#include <set>
#include <utility>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.DataGame/DataGameTexts.h"
#include "Tarv.DataGame/Figures/VisualIdentity.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Utf8.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Transform.h"

namespace Tarv::DataGame {

namespace Keys = Config::BattleKeys;
namespace Texts = DataGameTexts;

namespace {

// A blank key becomes none, which LoadAndApplyAsync takes as a request to remove the current set.
std::optional<std::string> NonBlank(const std::optional<std::string>& key) {
  if (Engine::Utf8::IsNullOrWhiteSpace(key)) return std::nullopt;
  return key;
}

std::optional<std::string> KeyOf(const std::optional<Engine::AssetReference>& reference) {
  if (!reference) return std::nullopt;
  return reference->RuntimeKey();
}

}  // namespace

// ---- SpriteSwapper

Engine::Task<void> SpriteSwapper::LoadAndApplyAsync(std::optional<std::string> key) {
  // Each request takes a new number, and a load applies only if that number is still current when
  // it resumes. If this one took 5 and another request has since taken 6, it releases its own
  // handle and changes nothing.
  const std::int32_t my = ++generation_;
  if (!key) {
    Apply(nullptr);
    ReleaseHeld();
    co_return;
  }
  // Tested after the await, because the component may have been destroyed meanwhile; until that
  // test only locals are used.
  Engine::Ref<SpriteSwapper> self(this);
  Engine::AssetHandle<SpriteSwapSet> handle =
      Engine::Addressables::LoadAssetAsync<SpriteSwapSet>(*key);
  try {
    Engine::Ref<SpriteSwapSet> set = co_await handle;
    if (handle.Status() != Engine::AsyncOperationStatus::Succeeded) {
      std::exception_ptr failure = handle.OperationException();
      Engine::Addressables::Release(handle);
      if (failure) std::rethrow_exception(failure);
      throw Engine::InvalidOperationError("SpriteSwapper: the swap set " + *key + " did not load");
    }
    if (!self || self->generation_ != my) {
      Engine::Addressables::Release(handle);
      co_return;
    }
    Apply(set);
  } catch (...) {
    if (handle.IsValid()) Engine::Addressables::Release(handle);
    throw;
  }
  // The previous set goes only now, when no renderer is left showing its sprites through the swap;
  // a failure above skips this and keeps the old handle.
  ReleaseHeld();
  handle_ = std::move(handle);
}

Engine::Task<void> SpriteSwapper::ApplyKey(const std::optional<std::string>& key) {
  return LoadAndApplyAsync(NonBlank(key));
}

Engine::Task<void> SpriteSwapper::ApplyReference(
    const std::optional<Engine::AssetReference>& reference) {
  return LoadAndApplyAsync(KeyOf(reference));
}

void SpriteSwapper::Apply(const Engine::Ref<SpriteSwapSet>& set) {
  // Counted before any check, so even a call that throws makes a load in flight stale.
  ++generation_;
  if (!renderers_) {
    Engine::Ref<Engine::Transform> root =
        GetGameObject()->GetTransform()->Find(Keys::SwapRendererRootName);
    if (!root) throw Engine::InvalidOperationError(std::string(Texts::kSwapRootMissing));
    // Gathered once, inactive objects included; renderers added under the root later are not
    // swapped.
    renderers_ = root->GetGameObject()->GetComponentsInChildren<Engine::SpriteRenderer>(true);
  }
  // Validation comes first so that a set that fails never touches the current swap.
  if (set) Validate(*set);
  // Must run before the maps are cleared, since it finds the original sprites in replacedSprites_.
  RestoreSprites();
  spritesByName_.clear();
  replacedSprites_.clear();
  currentSet_ = set;
  if (!set) return;
  for (const SpriteSwapEntry& entry : set->Entries) spritesByName_[entry.SpriteName] = entry.Sprite;
  RefreshSwaps();
}

void SpriteSwapper::Validate(const SpriteSwapSet& set) const {
  const std::string id = VisualIdentity::GetContentId(GetGameObject());
  if (id != set.ContentId) {
    throw Engine::InvalidOperationError(std::string(Texts::kSwapSetMismatch1) + set.SetName +
                                        std::string(Texts::kSwapSetMismatch2) + set.ContentId +
                                        std::string(Texts::kSwapSetMismatch3) + id +
                                        std::string(Texts::kSwapSetMismatch4));
  }
  std::set<std::string> seen;
  for (const SpriteSwapEntry& entry : set.Entries) {
    // The insert fails for a name already seen: with entries a, b, a the third one throws.
    if (entry.SpriteName.empty() || !entry.Sprite || !seen.insert(entry.SpriteName).second) {
      throw Engine::InvalidOperationError(std::string(Texts::kInvalidSwapSet));
    }
  }
}

void SpriteSwapper::RefreshSwaps() {
  if (!renderers_ || spritesByName_.empty()) return;
  for (const Engine::Ref<Engine::SpriteRenderer>& renderer : *renderers_) {
    if (!renderer) continue;
    Engine::Ref<Engine::Sprite> own = renderer->Sprite();
    // A renderer already showing a replacement is skipped. If that replacement had the same name
    // as the original, it would otherwise be recorded as replacing itself, and the original would
    // be lost.
    if (!own || replacedSprites_.contains(own.Identity())) continue;
    auto found = spritesByName_.find(own->Name());
    if (found == spritesByName_.end()) continue;
    replacedSprites_[found->second.Identity()] = own;
    renderer->SetSprite(found->second);
  }
}

void SpriteSwapper::RestoreSprites() {
  if (!renderers_) return;
  for (const Engine::Ref<Engine::SpriteRenderer>& renderer : *renderers_) {
    if (!renderer) continue;
    Engine::Ref<Engine::Sprite> shown = renderer->Sprite();
    if (!shown) continue;
    // A renderer that an animation has put back to its own sprite has no entry here and is left
    // alone. The maps stay filled, so RefreshSwaps can swap again afterwards.
    auto found = replacedSprites_.find(shown.Identity());
    if (found != replacedSprites_.end()) renderer->SetSprite(found->second);
  }
}

void SpriteSwapper::Shutdown() {
  // Makes a load in flight drop its result instead of applying it after the end.
  ++generation_;
  RestoreSprites();
  ReleaseHeld();
}

void SpriteSwapper::OnDestroy() { Shutdown(); }

void SpriteSwapper::ReleaseHeld() {
  if (handle_.IsValid()) Engine::Addressables::Release(handle_);
  handle_ = {};
}

// ---- SpriteSwapHost

Engine::Ref<SpriteSwapper> SpriteSwapHost::GetSwapper() {
  if (swapper_) return swapper_;
  swapper_ = GetGameObject()->GetComponent<SpriteSwapper>();
  if (!swapper_) swapper_ = GetGameObject()->AddComponent<SpriteSwapper>();
  return swapper_;
}

Engine::Task<void> SpriteSwapHost::ApplyReference(
    const std::optional<Engine::AssetReference>& reference) {
  // Thrown from the call itself, not through the task, as this is not a coroutine. An absent
  // reference passes and removes the current set.
  if (reference && !reference->RuntimeKeyIsValid()) {
    throw Engine::ArgumentError(std::string(Texts::kInvalidSwapReference) + " (" +
                                std::string(Keys::SwapReferenceParamName) + ")");
  }
  return GetSwapper()->LoadAndApplyAsync(KeyOf(reference));
}

Engine::Task<void> SpriteSwapHost::ApplyByIndex(std::int32_t index) {
  const std::vector<Engine::AssetReference> list =
      VisualIdentity::GetVariantSprites(GetGameObject());
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
    throw Engine::ArgumentOutOfRangeError(std::string(Keys::SwapIndexParamName) + ": " +
                                          std::string(Texts::kSwapIndexOutOfRange));
  }
  return ApplyReference(list[static_cast<std::size_t>(index)]);
}

Engine::Task<void> SpriteSwapHost::ApplyByName(const std::string& contentId,
                                               const std::string& variant) {
  return GetSwapper()->LoadAndApplyAsync(
      NonBlank(VisualIdentity::MakeVariantKey(contentId, variant)));
}

Engine::Task<void> SpriteSwapHost::Clear() { return GetSwapper()->LoadAndApplyAsync(std::nullopt); }

void SpriteSwapHost::ApplySelected() { ApplySelectedAsync().Forget(); }

Engine::Task<void> SpriteSwapHost::ApplySelectedAsync() {
  // Without a usable selection the current swap stays, unlike ApplyReference with none, which
  // removes it.
  if (!selectedReference_ || !selectedReference_->RuntimeKeyIsValid()) co_return;
  Engine::Ref<SpriteSwapHost> self(this);
  try {
    co_await ApplyReference(selectedReference_);
  } catch (const std::exception& error) {
    Engine::Debug::LogException(error, self.Get());
  }
}

Engine::Task<void> SpriteSwapHost::ApplyToAsync(const Engine::Ref<Engine::GameObject>& object,
                                                const std::string& contentId,
                                                const std::string& variant) {
  if (!object || Engine::Utf8::IsNullOrWhiteSpace(variant)) co_return;
  Engine::Ref<SpriteSwapHost> host = object->GetComponent<SpriteSwapHost>();
  if (!host) host = object->AddComponent<SpriteSwapHost>();
  co_await host->ApplyByName(contentId, variant);
}

}  // namespace Tarv::DataGame

ENGINE_DEFINE_FIELDS(Tarv::DataGame::SpriteSwapHost)
