/*
 * Loads a spot on Show, fills the view from the answer and then plays the show animation. A
 * generation counter guards the wait: Show, Hide, disabling and destroying all raise it, so an
 * answer can be matched against the request it belongs to. The enter button goes the other way,
 * from the view's listener through the callback set after loading to the panel, which asks the
 * attempts gate before entering.
 */
#include "Tarv.UI/Maps/SpotPreviewPanel.h"

#include <utility>

#include "Tarv.Http/Endpoints/MessageLinkApi.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Kit/Lists/ListSteps.h"
#include "Tarv.UI/Maps/SpotTexts.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Format.h"
#include "engine/runtime/Random.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {

namespace {
namespace Texts = SpotTexts;

std::string BoolText(bool value) { return value ? "True" : "False"; }
}  // namespace

// Absent entries give an empty list, while a null entry inside the list still gives a line with 0,
// 0 and an empty text. Three entries with a null in the middle therefore make three lines, and the
// later ones keep their positions.
std::vector<SpotEntryLine> SpotEntryLinesOf(
    const std::optional<std::vector<std::shared_ptr<Dto::SpotEntry885>>>& entries) {
  std::vector<SpotEntryLine> lines;
  if (!entries) return lines;
  for (const std::shared_ptr<Dto::SpotEntry885>& entry : *entries) {
    SpotEntryLine line;
    if (entry) {
      line.First = entry->First;
      line.Second = entry->Second;
      line.Text = entry->Text.value_or(std::string());
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

// ---- rows

void SpotEntryRow::Set(const SpotEntryLine& entry) {
  ListSteps::SetTextOf(firstText_, Engine::Format("{0}", entry.First));
  // The text sits in the middle cell, between the two numbers.
  ListSteps::SetTextOf(secondText_, entry.Text);
  ListSteps::SetTextOf(thirdText_, Engine::Format("{0}", entry.Second));
}

// ---- view

SpotPreviewView::SpotPreviewView() : secondLineFormat_(Texts::kPreviewSecondLineFormat) {}

void SpotPreviewView::OnEnable() {
  Engine::Debug::Log(std::string(Texts::kPreviewEnableLog) + BoolText(static_cast<bool>(enterButton_)), this);
  // Added on enable and removed on disable with the same object and method, so switching the view
  // off and on does not stack listeners and enter twice per click.
  if (enterButton_) enterButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &SpotPreviewView::OnEnterClicked));
}

void SpotPreviewView::OnDisable() {
  if (enterButton_) {
    enterButton_->OnClick().RemoveListener(Engine::Delegate<>::Bind(this, &SpotPreviewView::OnEnterClicked));
  }
}

void SpotPreviewView::OnEnterClicked() {
  Engine::Debug::Log(std::string(Texts::kPreviewClickLog) + BoolText(static_cast<bool>(enter_)), this);
  if (enter_) enter_();
}

void SpotPreviewView::SetTitle(const std::string& title) {
  ListSteps::SetTextOf(titleText_, title);
  ListSteps::SetTextOf(secondText_, Engine::Format(secondLineFormat_, title));
}

bool SpotPreviewView::PrepareRows() {
  // Callers stop on false, so a view without a container or prefab still shows its title and
  // picture.
  if (!rowContainer_ || !rowPrefab_) return false;
  rows_.Reset(rowContainer_, rowPrefab_);
  return true;
}

void SpotPreviewView::EnsureRows(std::size_t n) {
  if (PrepareRows()) rows_.Ensure(n);
}

void SpotPreviewView::SetRows(const std::vector<SpotEntryLine>& entries) {
  if (!PrepareRows()) return;
  rows_.Bind(entries, [](SpotEntryRow& row, const SpotEntryLine& entry, std::size_t) { row.Set(entry); });
}

void SpotPreviewView::SetImage(const Engine::Ref<Engine::Sprite>& sprite) {
  // Without a sprite the picture already on screen stays.
  if (!pictureImage_ || !sprite) return;
  pictureImage_->SetPreserveAspect(true);
  pictureImage_->SetSprite(sprite);
}

void SpotPreviewView::SetRandomImage() {
  if (pictures_.empty()) return;
  // The index is used as it comes, so this relies on Range leaving out its upper bound: three
  // pictures ask for Range(0, 3) and need 0, 1 or 2. The empty list has returned above.
  const std::int32_t index = Engine::Random::Range(0, static_cast<std::int32_t>(pictures_.size()));
  SetImage(pictures_[static_cast<std::size_t>(index)]);
}

// ---- panel

void SpotPreviewPanel::EnsureInit() {
  // Show and Hide call this too, so the panel works even if they run before Awake. Once the view
  // is found, later calls return at once.
  if (view_) return;
  view_ = GetComponent<SpotPreviewView>();
  showHide_ = GetComponent<AnimatedShowHide>();
}

void SpotPreviewPanel::Show(std::int32_t spotId) {
  EnsureInit();
  // Raised before the load starts, so with Show(4) followed by Show(9) the request for 4 is
  // already outdated when its answer arrives.
  const std::int64_t generation = generation_.Raise();
  Engine::Debug::Log(Engine::Format(Texts::kPreviewShowLog, spotId), this);
  spotId_ = spotId;
  LoadAndShow(spotId, generation);
}

void SpotPreviewPanel::Hide() {
  EnsureInit();
  // Raised even though nothing loads here, so that a load still running does not count as current
  // after the hide.
  generation_.Raise();
  if (showHide_) showHide_->Hide();
}

void SpotPreviewPanel::LoadAndShow(std::int32_t spotId, std::int64_t generation) {
  Engine::Ref<SpotPreviewPanel> self(this);
  ScreenAction::Run(
      self,
      ScreenActionOptions()
          .Id(std::string(Texts::kPreviewAction))
          .HideOnlyWhileCurrent([self, generation] { return self && self->IsCurrent(generation); })
          .FailWithReport(),
      [spotId] { return Http::MessageLinkApi::Get885(spotId); },
      [self](std::shared_ptr<Dto::MessageLinkRecord885> record, ScreenActionScope& scope) {
        // The order matters: an outdated answer ends quietly, even a null one, while a current
        // null record is thrown as a failure of the action.
        if (!scope.IsCurrent()) return;
        if (!record) throw Engine::NullReferenceError(std::string(Texts::kSpotNoRecordLog));
        const std::string title = record->RefA.value_or(std::string());
        const std::vector<SpotEntryLine> entries = SpotEntryLinesOf(record->Entries);
        Engine::Debug::Log(Engine::Format(Texts::kPreviewLoadedLog, title, static_cast<std::int64_t>(entries.size())),
                           self.Get());
        // The move empties record, so the title and entries are taken from it beforehand.
        self->shown_ = std::move(record);
        if (self->view_) {
          self->view_->SetTitle(title);
          self->view_->SetRows(entries);
          self->view_->SetRandomImage();
          self->view_->SetEnterCallback([self] {
            if (self) self->OnEnterClicked();
          });
        }
        // Shown last, so the panel does not appear with the previous spot's rows.
        if (self->showHide_) self->showHide_->Show();
      })
      .Forget();
}

void SpotPreviewPanel::OnEnterClicked() {
  Engine::Debug::Log(Engine::Format(Texts::kPreviewEnterLog, spotId_), this);
  if (!enter_) {
    AttemptsGate::TryEnter(attemptsRecord_, spotId_, recovery_);
    return;
  }
  // With a custom entry the gate only answers yes or no and enter_ does the entering; TryEnter
  // above is given the spot id because it does both.
  if (AttemptsGate::CanEnter(attemptsRecord_, recovery_)) enter_(spotId_);
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::SpotEntryRow)
ENGINE_DEFINE_FIELDS(Tarv::UI::SpotPreviewView)
ENGINE_DEFINE_FIELDS(Tarv::UI::SpotPreviewPanel)
