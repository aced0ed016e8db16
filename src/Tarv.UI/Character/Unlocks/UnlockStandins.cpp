/*
 * Supplies the replaceable sprite loaders for unlock icons, fills the placeholders of effect texts
 * and drives the small unlock popups. Both loaders turn a key into a content address and load
 * through the asset cache unless another loader was assigned. The popups store what they are to
 * show, then go through the shared Open, and those with a callback run it after closing.
 */
#include "Tarv.UI/Character/Unlocks/UnlockStandins.h"

#include <charconv>
#include <utility>

#include "Tarv.Core/Content/AssetCache.h"
#include "Tarv.UI/Character/Unlocks/UnlockTexts.h"
#include "engine/runtime/StaticReset.h"

namespace Tarv::UI {
namespace {

// The folders of the two sprite families among the content addresses.
constexpr std::string_view kIconFolder = "Unlocks/Icons/";
constexpr std::string_view kPlainFolder = "Unlocks/Pictures/";

// The key is only the entry's own name; IconKey puts the folder in front, so "abc" loads
// "Unlocks/Icons/abc".
Engine::Task<Engine::Ref<Engine::Sprite>> LoadIconFromCache(std::string key) {
  return Core::AssetCache::LoadAsync<Engine::Sprite>(UnlockIconSource::IconKey(key));
}
Engine::Task<Engine::Ref<Engine::Sprite>> LoadPlainFromCache(std::string key) {
  return Core::AssetCache::LoadAsync<Engine::Sprite>(UnlockIconSource::PlainKey(key));
}

std::string Shortest(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  // An empty search text matches at every position, so the loop below would never end.
  if (from.empty()) return;
  // The search resumes behind the inserted text, so a replacement that contains the searched text
  // is not replaced again.
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace

// Function-local statics keep whatever was assigned to them, so the reset has to put the cache
// loaders back explicitly.
ENGINE_STATIC_RESET("Tarv.UI.UnlockIconSource loaders", {
  UnlockIconSource::Icon() = LoadIconFromCache;
  UnlockIconSource::Plain() = LoadPlainFromCache;
})

UnlockIconSource::Loader& UnlockIconSource::Icon() {
  static Loader loader = LoadIconFromCache;
  return loader;
}
UnlockIconSource::Loader& UnlockIconSource::Plain() {
  static Loader loader = LoadPlainFromCache;
  return loader;
}
std::string UnlockIconSource::IconKey(std::string_view key) {
  return std::string(kIconFolder) + std::string(key);
}
std::string UnlockIconSource::PlainKey(std::string_view key) {
  return std::string(kPlainFolder) + std::string(key);
}

std::string UnlockEffectText::FillTemplate(std::string_view text,
                                           const std::vector<UnlockEffectLine>& lines,
                                           std::int64_t level, std::int64_t value) {
  std::string filled(text);
  for (std::size_t n = 0; n < lines.size(); ++n) {
    // Placeholders count from 1 while the list counts from 0: lines[0] fills those that begin with
    // "{1". A placeholder numbered beyond the last line stays in the text as it is.
    const std::string number = std::to_string(n + 1);
    const UnlockEffectLine& line = lines[n];
    ReplaceAll(filled, "{" + number + UnlockTexts::kLineFirst + "}", Shortest(line.first));
    ReplaceAll(filled, "{" + number + UnlockTexts::kLineCount + "}", std::to_string(line.count));
    ReplaceAll(filled, "{" + number + UnlockTexts::kLineSecond + "}", Shortest(line.second));
  }
  ReplaceAll(filled, UnlockTexts::kValuePlaceholder, std::to_string(value));
  ReplaceAll(filled, UnlockTexts::kLevelPlaceholder, std::to_string(level));
  return filled;
}

void UnlockPopupBase::Open(const std::optional<std::string>& iconKey) {
  // The object is activated before the card is asked for its icon. Without a key the card is left
  // alone.
  GetGameObject()->SetActive(true);
  if (card_ && iconKey) card_->LoadIcon(*iconKey);
}

void UnlockMaxLevelPopup::Show(std::shared_ptr<const Dto::UnlockSubRecord> subRecord) {
  subRecord_ = std::move(subRecord);
  // A null sub-record still opens the popup, just without an icon request.
  Open(subRecord_ ? subRecord_->key : std::nullopt);
}

void UnlockUpgradePopup::Show(std::string unlockKey,
                              std::shared_ptr<const Dto::UnlockSubRecord> subRecord,
                              std::function<void()> done) {
  unlockKey_ = std::move(unlockKey);
  subRecord_ = std::move(subRecord);
  done_ = std::move(done);
  Open(subRecord_ ? subRecord_->key : std::nullopt);
}

void UnlockUpgradePopup::Complete() {
  Close();
  // The callback is taken out of done_ before it runs. A second Complete therefore does nothing,
  // and a callback that calls Show again keeps the new done it stored.
  if (std::function<void()> done = std::exchange(done_, nullptr)) done();
}

void OwnedUnlockPopup::Show() {
  ++shows_;
  Open(std::nullopt);
}

void OwnedUnlockPopup::Complete() {
  Close();
  // Unlike the upgrade popup's callback, this one stays set and runs on each Complete.
  if (completion) completion();
}

void HubListPopup::Show() {
  ++shows_;
  Open(std::nullopt);
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::UnlockPopupBase)
