/*
 * Runs the screen that fetches one player's detail and shows the figure, frame, slot icons and
 * picture. Start reads the pending id and either leaves at once or wires the buttons and begins
 * the load. LoadAsync fetches the record and ShowRecordAsync stores it in kept_, which OpenDetail
 * later hands to the detail panel. The figure comes first, then the slot icons together, and the
 * picture starts last.
 */
#include "Tarv.UI/Character/Sheet/PlayerDetailScreen.h"

#include <cctype>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Core/Rendering/RemoteImage.h"
#include "Tarv.DataGame/Figures/AppearanceLoader.h"
#include "Tarv.Http/Endpoints/ActionPanelApi.h"
#include "Tarv.Libs/TimeUtil.h"
#include "Tarv.Managers/ScreenStateStore.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Character/Sheet/PlayerDetailTexts.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Math/Color.h"
#include "engine/scene/Transform.h"

namespace Tarv::UI::DataScreens {

namespace DetailTexts = PlayerDetailTexts;
using DetailStore = Managers::ScreenStateStore;

namespace {

// An empty text counts as blank because the loop finds nothing to reject. The characters are read
// as unsigned because std::isspace is undefined for negative values other than EOF.
bool IsBlankAddress(const std::string& text) {
  for (unsigned char c : text) {
    if (!std::isspace(c)) return false;
  }
  return true;
}

void ShowDecoration(const Engine::Ref<Engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void PlayerDetailScreen::Start() {
  if (DetailStore::PendingIdB == 0) {
    // No player was chosen: back to the hub.
    Leave();
    // Returns before the buttons are wired and the load begins, so no request is sent for id 0.
    return;
  }
  // Has to be read before LoadAsync, which puts this sprite back into the picture.
  if (picture_) placeholder_ = picture_->Sprite();
  WireButtons();
  // Read once here, so the decoration does not change while the screen stays open.
  const bool day = Libs::TimeUtil::IsDaytime();
  ShowDecoration(dayDecoration_, day);
  ShowDecoration(nightDecoration1_, !day);
  ShowDecoration(nightDecoration2_, !day);
  LoadAsync().Forget();
}

void PlayerDetailScreen::WireButtons() {
  if (detailButton_) {
    detailButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &PlayerDetailScreen::OpenDetail));
  }
  // Leave is static, so this listener holds no reference to the screen, unlike the detail
  // button's.
  if (leaveButton_) leaveButton_->OnClick().AddListener(Engine::Delegate<>([] { PlayerDetailScreen::Leave(); }));
}

Engine::Task<void> PlayerDetailScreen::LoadAsync() {
  if (picture_) picture_->SetSprite(placeholder_);
  Engine::Ref<PlayerDetailScreen> self(this);
  // Copied now, so a later change of the shared pending id does not affect this request.
  const std::int64_t id = DetailStore::PendingIdB;
  // The scene's transition left the overlay up; the run takes it down on every path and hands
  // a failure of the fetch, the figure or the slot icons to the error handler.
  return ScreenAction::Run(
      this,
      ScreenActionOptions().Id(std::string(DetailTexts::kLoadActionId)).OverlayShownByCaller().FailWithHandle(),
      [id] { return Http::ActionPanelApi::Post941(id); },
      [self](std::shared_ptr<Dto::PlayerDetailRecord> record) -> Engine::Task<void> {
        if (!self) return Engine::CompletedTask();
        return self->ShowRecordAsync(std::move(record));
      });
}

Engine::Task<void> PlayerDetailScreen::ShowRecordAsync(std::shared_ptr<Dto::PlayerDetailRecord> record) {
  Engine::Ref<PlayerDetailScreen> self(this);
  if (!record) throw Engine::InvalidOperationError("PlayerDetailScreen: the detail answer is empty");
  // From here on OpenDetail has a record to pass on, even while the figure and icons are still
  // loading.
  kept_ = *record;
  const Dto::PlayerDetailRecord& shown = *kept_;
  if (frameSwitcher_) frameSwitcher_->SetIndex(shown.frameIndex);
  const Dto::PlayerDetailAppearance941 look = shown.appearance.value_or(Dto::PlayerDetailAppearance941{});
  {
    Engine::Task<void> dressing = DataGame::AppearanceLoader::ApplyAsync(
        appearance_, shown.partId.value_or(std::string()), look.partIdB, look.partIdC,
        look.partIdD, look.firstText, look.secondText, std::nullopt);
    co_await std::move(dressing);
    if (!self) co_return;
  }
  std::vector<Engine::Task<void>> icons;
  if (kept_->slots) {
    const std::vector<std::shared_ptr<Dto::PlayerDetailSlot941>> slots = *kept_->slots;
    for (std::size_t i = 0; i < slots.size(); ++i) {
      // The original index is kept, so a null entry leaves its own image alone: with entries 0 and
      // 2 present, images 0 and 2 are filled and image 1 is untouched.
      if (slots[i]) icons.push_back(SetSlotIconAsync(*slots[i], i));
    }
  }
  // The icons load side by side, and the picture waits for all of them. An icon load that throws
  // ends the method here, so the picture is not started.
  co_await Engine::WhenAll(std::move(icons));
  if (!self) co_return;
  StartPicture(kept_->pictureUrl);
}

void PlayerDetailScreen::StartPicture(const std::optional<std::string>& address) {
  // A record without a usable address is a normal case: the placeholder stays and nothing is
  // logged.
  if (!address || IsBlankAddress(*address) || !picture_) return;
  try {
    StartCoroutine(Core::RemoteImage::LoadInto(*address, picture_));
  } catch (const std::exception& failure) {
    // The picture is decoration: a loader that cannot start leaves the placeholder.
    Engine::Debug::LogWarning(std::string("player detail: the picture did not start: ") + failure.what(), this);
  }
}

// Not a coroutine itself: it reads iconId at once and passes it by value, so the entry need not
// outlive the call.
Engine::Task<void> PlayerDetailScreen::SetSlotIconAsync(const Dto::PlayerDetailSlot941& entry,
                                                        std::size_t slotIndex) {
  return SetSlotIconAsync(entry.iconId, slotIndex);
}

Engine::Task<void> PlayerDetailScreen::SetSlotIconAsync(std::int32_t iconId, std::size_t slotIndex) {
  // A record with more slots than the screen has images shows those that fit.
  if (slotIndex >= slotImages_.size()) co_return;
  Engine::Ref<PlayerDetailScreen> self(this);
  Engine::Task<Engine::Ref<Engine::Sprite>> load = PlayerDetailContent::Current().LoadSlotIcon(iconId);
  Engine::Ref<Engine::Sprite> sprite = co_await std::move(load);
  if (!self) co_return;
  // Looked up after the await and used without another one, so the reference does not have to
  // survive a suspension.
  const Engine::Ref<Engine::Image>& image = slotImages_[slotIndex];
  if (!image) co_return;
  if (!sprite) {
    // An icon the content does not have keeps the slot's empty look.
    Engine::Debug::LogWarning(std::string(DetailTexts::kNoSlotIcon) + std::to_string(iconId), this);
    co_return;
  }
  image->SetSprite(sprite);
  // The child that marks an empty slot is optional. It is hidden only after a sprite has been set,
  // so a slot whose icon is missing still looks empty.
  if (Engine::Ref<Engine::Transform> empty = image->GetTransform()->Find(DetailTexts::kSlotEmptyChild)) {
    empty->GetGameObject()->SetActive(false);
  }
  image->SetColor(Engine::Color::White());
}

// Passes the stored record on without fetching again, so reopening the panel shows the same data.
void PlayerDetailScreen::OpenDetail() {
  // The panel needs a record: before the first fetch ends there is nothing to show.
  if (!kept_ || !detailPanel_) return;
  detailPanel_->OpenAsync(*kept_);
}

// The overlay is shown before the scene change is requested, so it already covers this screen when
// the change begins. Both Start and the leave button come through here.
void PlayerDetailScreen::Leave() {
  Core::LoadingOverlay::ShowShared();
  Core::ScreenNavigator::OpenHomeScene();
}

}  // namespace Tarv::UI::DataScreens

ENGINE_DEFINE_FIELDS(Tarv::UI::DataScreens::PlayerDetailScreen)
