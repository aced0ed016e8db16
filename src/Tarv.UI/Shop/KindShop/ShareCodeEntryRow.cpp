/*
 * Draws one entry into a row's texts, status marks and picture. Set shows or hides the row, fills
 * the labels and passes the address to SetPicture, which puts back the sprite remembered in Awake
 * before it starts a load. Each widget reference is tested before use, so a row may lack some of
 * them.
 */
#include "Tarv.UI/Shop/KindShop/ShareCodeEntryRow.h"

#include <utility>

#include "Tarv.Core/Rendering/RemoteImage.h"
#include "Tarv.UI/Shop/KindShop/ShareCodeTexts.h"
#include "engine/runtime/DateTime.h"

namespace Tarv::UI {
namespace {

// Missing, empty and whitespace-only texts all count as blank; for the last two the search finds
// no other character and returns npos.
bool IsBlankText(const std::optional<std::string>& text) {
  return !text || text->find_first_not_of(" \t\r\n\f\v") == std::string::npos;
}

}  // namespace

// One loader is shared by all rows, so a replacement stays in force until it is assigned again.
ShareCodeEntryRow::PictureLoader& ShareCodeEntryRow::Loader() {
  static PictureLoader loader;
  return loader;
}

void ShareCodeEntryRow::Awake() {
  if (picture_) defaultSprite_ = picture_->Sprite();
}

void ShareCodeEntryRow::Set(const std::optional<Dto::ShareCodeEntry926>& entry) {
  // Activation comes before SetPicture, which starts no load while the row is inactive in the
  // hierarchy.
  GetGameObject()->SetActive(entry.has_value());
  if (!entry) return;
  if (nameText_) {
    nameText_->SetText(IsBlankText(entry->name) ? std::string(ShareCodeTexts::kFallbackName) : *entry->name);
  }
  if (dateText_) dateText_->SetText(FormatDate(entry->date));
  const bool statusA = IsStatusA(*entry);
  if (statusAObject_) statusAObject_->SetActive(statusA);
  if (otherStatusObject_) otherStatusObject_->SetActive(!statusA);
  SetPicture(entry->pictureUrl);
}

void ShareCodeEntryRow::SetPicture(const std::optional<std::string>& address) {
  // A newer draw supersedes the load in flight.
  ++generation_;
  if (load_.IsRunning()) StopCoroutine(load_);
  load_ = {};
  if (picture_) picture_->SetSprite(defaultSprite_);
  if (IsBlankText(address) || !picture_) return;
  if (!GetGameObject()->ActiveInHierarchy()) return;
  load_ = StartCoroutine(Loader() ? Loader()(*address, picture_)
                                  : Core::RemoteImage::LoadInto(*address, picture_));
}

std::string ShareCodeEntryRow::FormatDate(const std::optional<std::string>& text) {
  if (!text) return {};
  // A time of 23:30 without a zone is taken as UTC, so a device one hour ahead shows the next
  // day's date.
  const std::optional<Engine::DateTime> parsed = Engine::DateTime::TryParse(
      *text, Engine::DateTimeStyles::AssumeUniversal | Engine::DateTimeStyles::AdjustToUniversal);
  if (!parsed) return {};
  return parsed->ToLocalTime().ToString(ShareCodeTexts::kDateFormat);
}

bool ShareCodeEntryRow::IsStatusA(const Dto::ShareCodeEntry926& entry) {
  return entry.status == ShareCodeTexts::kStatusA;
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::ShareCodeEntryRow)
