/*
 * Steps through a shared list of entries, with index_ as the position and canAdvance_ as the gate
 * for Next. Show stores the list and callback and draws the first entry; each accepted Next draws
 * another or closes the panel. Drawing selects the layout first, because that step sets the title
 * text and the anchor that the title and visual steps then use.
 */
#include "Tarv.UI/Battle/Stages/AnnouncementPanel.h"

#include <utility>

#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.Managers/PlayerState/PlayerProfile.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Battle/Command/BattlePanelTexts.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/PopupChildren.h"
#include "engine/runtime/Errors.h"

namespace Tarv::UI {
namespace {

namespace Texts = BattlePanelTexts;

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

void AnnouncementPanel::Awake() {
  Core::SingletonBehaviour<AnnouncementPanel>::Awake();
  animator_ = GetComponent<Engine::Animator>();
  Core::SceneReferenceRegistry::SetSlot11(this);
}

void AnnouncementPanel::OnDestroy() {
  // The slot is emptied only while it still holds this panel, so destroying one panel does not
  // remove another that has registered since.
  if (Core::SceneReferenceRegistry::GetSlot11().Holds(this)) {
    Core::SceneReferenceRegistry::SetSlot11(nullptr);
  }
  Core::SingletonBehaviour<AnnouncementPanel>::OnDestroy();
}

void AnnouncementPanel::Show(std::shared_ptr<Entries> entries, std::function<void()> onDone) {
  // Nothing to show counts as done at once; a queue already playing is left as it is.
  if (!entries || entries->empty()) {
    if (onDone) onDone();
    return;
  }
  SetActive(root_, false);
  // A new queue starts at its first entry, also while another was still playing (keeping the
  // old position would read past the end of a shorter list).
  index_ = 0;
  // Replaces the callback of a queue that was still playing, which is then not called.
  onDone_ = std::move(onDone);
  entries_ = std::move(entries);
  ShowEntry((*entries_)[0]);
  // Covers a Show that arrives before Awake has filled animator_.
  if (!animator_) animator_ = GetComponent<Engine::Animator>();
  if (animator_) animator_->Play(Texts::kAnnouncementState, 0, 0.0f);
  SetActive(root_, true);
}

void AnnouncementPanel::Show(const std::vector<std::string>& titles, std::function<void()> done) {
  auto entries = std::make_shared<Entries>();
  for (const std::string& title : titles) entries->push_back(AnnouncementEntry{title, false, {}});
  Show(std::move(entries), std::move(done));
}

void AnnouncementPanel::ShowEntry(const AnnouncementEntry& entry) {
  SelectLayout(entry.useLayoutB);
  titleText_->SetText(FormatTitle(entry.title));
  SpawnVisual(entry.visualPrefab);
}

void AnnouncementPanel::SelectLayout(bool useLayoutB) {
  SetActive(layoutA_, false);
  SetActive(layoutB_, false);
  SetActive(useLayoutB ? layoutB_ : layoutA_, true);
  // Each layout has its own anchor and title, so both references are fetched anew for every entry.
  // They are activated below because the end of a queue deactivates them.
  visualAnchor_ = PopupChildren::RequireObject(
      *this, useLayoutB ? Texts::kLayoutBAnchor : Texts::kLayoutAAnchor);
  titleText_ = PopupChildren::Require<Engine::Text>(
      *this, useLayoutB ? Texts::kLayoutBTitle : Texts::kLayoutATitle);
  titleText_->GetGameObject()->SetActive(true);
  visualAnchor_->SetActive(true);
}

std::string AnnouncementPanel::FormatTitle(const std::optional<std::string>& title) const {
  if (!title) throw Engine::NullReferenceError("AnnouncementPanel: an entry without a title");
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
  if (!state->Profile) throw Engine::NullReferenceError("AnnouncementPanel: no player profile");
  const std::string name = state->Profile->TextA.value_or(std::string());
  std::string text = *title;
  const std::string_view placeholder = Texts::kNamePlaceholder;
  // The search resumes behind the inserted name: a 3-letter name put in at 6 continues at 9. A
  // name that itself contains the placeholder is therefore not expanded again, which would never
  // end.
  for (std::size_t at = text.find(placeholder); at != std::string::npos;
       at = text.find(placeholder, at + name.size())) {
    text.replace(at, placeholder.size(), name);
  }
  return text;
}

void AnnouncementPanel::SpawnVisual(const Engine::Ref<Engine::GameObject>& prefab) {
  // Runs for entries without a prefab too, so the previous visual does not linger. The last visual
  // of a queue is only hidden with its anchor and is destroyed by the next entry drawn.
  if (visualInstance_) Engine::Object::Destroy(visualInstance_);
  visualInstance_ = {};
  if (!prefab) return;
  visualInstance_ = Engine::Object::Instantiate(prefab, visualAnchor_->GetTransform(), false);
}

void AnnouncementPanel::Next() {
  // Once AllowNext has been called the gate stays open, for later queues as well.
  if (!canAdvance_) return;
  ++index_;
  if (index_ < entries_->size()) {
    ShowEntry((*entries_)[index_]);
    return;
  }
  entries_->clear();
  index_ = 0;
  if (animator_) animator_->StopPlayback();
  SetActive(visualAnchor_, false);
  if (titleText_) titleText_->GetGameObject()->SetActive(false);
  SetActive(root_, false);
  // Taken before the call: the callback may start the next queue.
  std::function<void()> done = std::move(onDone_);
  onDone_ = nullptr;
  if (done) done();
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::AnnouncementPanel)
