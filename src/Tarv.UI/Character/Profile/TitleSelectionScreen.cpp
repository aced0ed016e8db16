/*
 * Loads the player's titles, lists them as clickable rows and posts the chosen one. Load turns the
 * answer into sorted TitleRecord values, RebuildRows makes a row for each, and a row's click comes
 * back through its callback to Select. Select fills the detail labels and has MarkRows highlight
 * the match. Apply posts the selected id, then updates the records, the rows and the player state
 * from the same id. Answers arrive later, so the callbacks test their reference to the screen
 * before using it.
 */
#include "Tarv.UI/Character/Profile/TitleSelectionScreen.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "Tarv.Config/ConfigColors.h"
#include "Tarv.Config/ConfigTexts.h"
#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Dto/Endpoints/BootPrefetchRecord1180.h"
#include "Tarv.Http/Endpoints/BootPrefetchApi.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Character/Profile/HubMailTexts.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Utf8.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {
namespace {

namespace Keys = Config::KeyTexts;
namespace TitleTexts = HubMailTexts;

void SetTitleText(const Engine::Ref<Engine::Text>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}

// The length of the UTF-8 sequence its lead byte starts (1 for a stray byte).
std::size_t TitleLeadLength(unsigned char lead) {
  // For example, lead byte 0xC3 gives 2 and 0xE3 gives 3, while a continuation byte such as 0x80
  // falls through to 1.
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

// Missing texts become empty, except the name, which stays optional because TitleSortsBefore
// treats a missing name as a case of its own.
TitleRecord TitleRecord::From(const Dto::BootPrefetchRecord1180& record) {
  TitleRecord out;
  out.Id = record.key.value_or(std::string());
  out.Name = record.title;
  out.Kind = record.value.value_or(std::string());
  out.Description = record.detail.value_or(std::string());
  out.Current = record.current;
  return out;
}

int TitleKindRank(std::string_view kind) {
  const auto& kinds = Keys::kTitleKindKeys;
  auto found = std::find(kinds.begin(), kinds.end(), kind);
  return found == kinds.end() ? -1 : static_cast<int>(found - kinds.begin());
}

bool TitleSortsBefore(const TitleRecord& a, const TitleRecord& b) {
  // An unknown kind ranks -1, so against the first known kind the difference is -1 - 0 = -1 and
  // the unknown one sorts first.
  const int byKind = TitleKindRank(a.Kind) - TitleKindRank(b.Kind);
  if (byKind != 0) return byKind < 0;
  // Two missing names compare false both ways, which std::sort needs in order to treat them as
  // equal.
  if (!a.Name || !b.Name) return !a.Name && b.Name;
  // The invariant culture's order: letters first without their case, then lower before upper.
  const std::string upperA = Engine::Utf8::ToUpperInvariant(*a.Name);
  const std::string upperB = Engine::Utf8::ToUpperInvariant(*b.Name);
  if (upperA != upperB) return upperA < upperB;
  // Reached only when the names differ by case at most. Lower-case ASCII letters have the higher
  // byte values, so the greater string goes first: "ab" before "AB".
  return *a.Name > *b.Name;
}

std::string TitleKindLabel(std::string_view kind) {
  if (kind.empty()) return {};
  // The lead length is capped at the text's size, so a sequence cut short cannot push the second
  // substr past the end. Working on the whole sequence keeps a multi-byte first character in one
  // piece.
  const std::size_t first = std::min(kind.size(), TitleLeadLength(static_cast<unsigned char>(kind[0])));
  return Engine::Utf8::ToUpperInvariant(kind.substr(0, first)) + std::string(kind.substr(first));
}

Engine::Color TitleKindColour(std::string_view kind) {
  try {
    return Config::ConfigColors::GetNamedColor(kind);
  } catch (const Engine::InvalidOperationError&) {
    // A kind the backend added later still shows its title, in the last named colour.
    Engine::Debug::LogWarningFormat(TitleTexts::kTitleUnknownKindLog, std::string(kind));
    // Takes the name from the table itself, which must not be empty.
    return Config::ConfigColors::GetNamedColor(Config::ConfigTexts::kNamedColors.back().first);
  }
}

// ---- TitleRowView

void TitleRowView::Bind(TitleRecord record, std::function<void(const TitleRecord&)> onSelect) {
  if (nameLabel_) {
    nameLabel_->SetText(record.Name.value_or(std::string()));
    nameLabel_->SetColor(TitleKindColour(record.Kind));
  }
  onSelect_ = std::move(onSelect);
  if (currentMark_) currentMark_->SetActive(record.Current);
  // Moved last, because the lines above still read the record.
  record_ = std::move(record);
}

void TitleRowView::SetSelected(bool selected) {
  if (background_) background_->SetColor(selected ? selectedColour_ : normalColour_);
}

void TitleRowView::Click() {
  // A row that has not been bound ignores clicks.
  if (onSelect_ && record_) onSelect_(*record_);
}

// ---- TitleSelectionScreen

void TitleSelectionScreen::Awake() {
  PopupScreen::Awake();
  HookPopupClose();
  if (applyButton_) applyButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &TitleSelectionScreen::Apply));
}

void TitleSelectionScreen::Open() {
  // The overlay goes up before Load, whose request is told that the caller has already shown it.
  Core::LoadingOverlay::Instance()->Show();
  Load();
  GetGameObject()->SetActive(true);
  popup_->Show();
}

void TitleSelectionScreen::Load() {
  Engine::Ref<TitleSelectionScreen> self(this);
  ScreenAction::Run(
      this, ScreenActionOptions().Id("title list").OverlayShownByCaller().HideInline().FailWithHandle(),
      [] { return Http::BootPrefetchApi::Get1181(); },
      [self](std::optional<std::vector<std::shared_ptr<Dto::BootPrefetchRecord1180>>> answer,
             ScreenActionScope& scope) {
        if (self) {
          self->records_.clear();
          // A missing answer leaves the list empty, and RebuildRows then clears the old rows too;
          // null entries in the answer are skipped.
          if (answer) {
            for (const std::shared_ptr<Dto::BootPrefetchRecord1180>& record : *answer) {
              if (record) self->records_.push_back(TitleRecord::From(*record));
            }
          }
          std::sort(self->records_.begin(), self->records_.end(), TitleSortsBefore);
          self->RebuildRows();
          // Runs after RebuildRows because Select highlights through rows_. If several records are
          // marked current, the last in sort order stays selected.
          for (const TitleRecord& record : self->records_) {
            if (record.Current) self->Select(record);
          }
        }
        // Outside the test of self, so the overlay is released even if the screen has gone.
        scope.HideOverlay();
      })
      .Forget();
}

void TitleSelectionScreen::RebuildRows() {
  // Destroy is deferred to the frame's end, so the marks go over the new rows only.
  rows_.clear();
  if (!rowParent_) return;
  for (std::int32_t i = rowParent_->ChildCount() - 1; i >= 0; --i) {
    Engine::Object::Destroy(rowParent_->GetChild(i)->GetGameObject());
  }
  if (!rowPrefab_) return;
  Engine::Ref<TitleSelectionScreen> self(this);
  for (const TitleRecord& record : records_) {
    Engine::Ref<Engine::GameObject> made = Engine::Object::Instantiate(rowPrefab_, rowParent_, false);
    made->SetActive(true);
    Engine::Ref<TitleRowView> row = made->GetComponent<TitleRowView>();
    // A prefab without a TitleRowView still leaves its object under the parent, but it is not
    // tracked in rows_ and gets no record.
    if (!row) continue;
    row->Bind(record, [self](const TitleRecord& picked) {
      if (self) self->Select(picked);
    });
    rows_.push_back(row);
  }
}

void TitleSelectionScreen::MarkRows() {
  for (const Engine::Ref<TitleRowView>& row : rows_) {
    // Rows are matched by id, not by position, so the highlight can be restored after a rebuild.
    if (row && row->Record()) row->SetSelected(selected_ && row->Record()->Id == selected_->Id);
  }
}

void TitleSelectionScreen::Select(const TitleRecord& record) {
  selected_ = record;
  SetTitleText(nameLabel_, record.Name.value_or(std::string()));
  if (kindLabel_) {
    kindLabel_->SetText(TitleKindLabel(record.Kind));
    kindLabel_->SetColor(TitleKindColour(record.Kind));
  }
  SetTitleText(descriptionLabel_, record.Description);
  MarkRows();
}

void TitleSelectionScreen::Apply() {
  // Nothing selected, or an apply still out (its button is off until it ends).
  if (!selected_ || (applyButton_ && !applyButton_->Interactable())) return;
  Engine::Ref<TitleSelectionScreen> self(this);
  // Copied now, so choosing another row while the post is out does not change which title is
  // recorded as current.
  const std::string id = selected_->Id;
  if (applyButton_) applyButton_->SetInteractable(false);
  // The button comes back however the post ends, so a failed one can be tried again.
  ScreenAction::Run(
      this,
      ScreenActionOptions().Id("title apply").NoOverlay().FailWithHandle().AfterExit([self] {
        if (self && self->applyButton_) self->applyButton_->SetInteractable(true);
      }),
      [id] { return Http::BootPrefetchApi::Post1182(id); },
      [self, id] {
        if (self) {
          // Exactly the records with the posted id become current, which also clears the mark on
          // the previous one.
          for (TitleRecord& record : self->records_) record.Current = record.Id == id;
          // The selection may have moved to another title by now, so its flag is worked out again
          // from the posted id.
          if (self->selected_) self->selected_->Current = self->selected_->Id == id;
          self->RebuildRows();
          // The rebuilt rows have not been told about the selection, so the highlight has to be
          // applied again.
          self->MarkRows();
        }
        // Also outside the test of self: the post has succeeded, so the player state takes the new
        // id even when the screen is gone.
        Managers::PlayerStateManager::Instance()->SetTitleId(id);
      })
      .Forget();
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::TitleRowView)
ENGINE_DEFINE_FIELDS(Tarv::UI::TitleSelectionScreen)
