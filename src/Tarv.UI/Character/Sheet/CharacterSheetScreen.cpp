/*
 * Loads the player's sheet, lets five rows share out points and sends the result when the sheet
 * closes. Open starts a load that fills sources_ and extraEffects_, draws the view, fills the rows
 * and takes snapshot_; only then does loaded_ turn true. A raise runs through OnIncrease, perhaps
 * with a confirmation, and row changes reach OnStatChanged, which writes the attribute record
 * before redrawing from it. Close compares the rows with snapshot_ and saves on a difference. Rows
 * A to E are index 0 to 4 in Rows and slot 1 to 5 in the record, but AttributeValues lists them as
 * E, B, C, D, A.
 */
#include "Tarv.UI/Character/Sheet/CharacterSheetScreen.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.DataGame/Battle/StatFormulas.h"
#include "Tarv.DataGame/DataGameTexts.h"
#include "Tarv.DataGame/Figures/AppearanceLoader.h"
#include "Tarv.Dto/Endpoints/AccountRequest394.h"
#include "Tarv.Game/BattlePrep/BattlePrep.h"
#include "Tarv.Http/Endpoints/AccountApi.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Character/Sheet/SheetPopupStandins.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Character/Sheet/SheetPopupOpeners.h"
#include "Tarv.UI/Character/Sheet/SheetTexts.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Widgets/PlayerStats.h"
#include "Tarv.UI/Kit/Popups/AlertPopup.h"
#include "Tarv.UI/Kit/Popups/MessageDialog.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "Tarv.UI/Kit/Popups/PopupWindow.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/SaturatingMath.h"
#include "engine/runtime/StaticReset.h"

namespace Tarv::UI::DataScreens {

namespace Texts = SheetTexts;
using Formulas = DataGame::StatFormulas;

namespace {

Managers::PlayerStateManager& State() {
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
  if (!state) throw Engine::NullReferenceError("CharacterSheetScreen: no player state");
  return *state;
}

Managers::PlayerProfile& Profile() {
  Managers::PlayerStateManager& state = State();
  if (!state.Profile) throw Engine::NullReferenceError("CharacterSheetScreen: no profile");
  return *state.Profile;
}

Managers::AttributeRecord& Attributes() {
  Managers::PlayerStateManager& state = State();
  if (!state.Attributes) {
    throw Engine::NullReferenceError("CharacterSheetScreen: no attribute record");
  }
  return *state.Attributes;
}

Managers::UnitLoadout& Loadout() {
  const std::shared_ptr<Managers::UnitLoadout>& loadout = State().Loadout();
  if (!loadout) throw Engine::NullReferenceError("CharacterSheetScreen: no loadout");
  return *loadout;
}

bool HasStatusA() {
  Engine::Ref<Managers::AccountManager> account = Managers::AccountManager::Instance();
  // Without an account manager the player counts as having no status A, so raises ask first and a
  // reset is not free.
  return account && account->HasStatusA();
}

void ClearAttributes(Managers::AttributeRecord& record) {
  record.Attribute0 = record.Attribute1 = record.Attribute2 = record.Attribute3 =
      record.Attribute4 = 0;
}

// Slots 1 to 5 of the record (rows A to E).
std::int32_t& SlotOf(Managers::AttributeRecord& record, int slot) {
  switch (slot) {
    case 1: return record.Attribute0;
    case 2: return record.Attribute1;
    case 3: return record.Attribute2;
    case 4: return record.Attribute3;
    // Slot 5 and any number outside 1 to 5 end here, so callers must pass a valid slot. Returning
    // a reference lets StoreAttribute write through the same mapping that Attribute reads.
    default: return record.Attribute4;
  }
}

Engine::Task<std::array<CharacterSheetScreen::Source, 3>> LoadSourcesFromContent() {
  using Game::BattlePrep::PartFamily;
  const Game::BattlePrep::PrepLoaders loaders = Game::BattlePrep::PrepLoaders::Default();
  Managers::UnitLoadout& loadout = Loadout();
  // The formulas take the primary part, the base and the second part, in this order.
  Engine::Task<CharacterSheetScreen::Source> primary =
      loaders.LoadDefinition(PartFamily::Primary, loadout.CategoryEId);
  Engine::Task<CharacterSheetScreen::Source> base =
      loaders.LoadDefinition(PartFamily::Base, loadout.CategoryAId);
  Engine::Task<CharacterSheetScreen::Source> second =
      loaders.LoadDefinition(PartFamily::Part2, loadout.CategoryBId);
  std::array<CharacterSheetScreen::Source, 3> sources;
  sources[0] = co_await std::move(primary);
  sources[1] = co_await std::move(base);
  sources[2] = co_await std::move(second);
  co_return sources;
}

}  // namespace

// Returns the stored loader itself, so assigning to the result replaces it for later loads. A load
// calls it once, at its start, and a swap after that does not affect the load under way.
CharacterSheetScreen::SourceLoader& CharacterSheetScreen::Sources() {
  static SourceLoader loader = &LoadSourcesFromContent;
  return loader;
}

// ---- engine messages

void CharacterSheetScreen::Awake() {
  if (!root_) root_ = GetGameObject();
  view_ = root_->GetComponent<CharacterSheetView>();
}

void CharacterSheetScreen::Start() {
  Engine::Ref<CharacterSheetScreen> self(this);
  auto wire = [&self](const Engine::Ref<Engine::Button>& button, void (CharacterSheetScreen::*method)()) {
    if (!button) return;
    button->OnClick().AddListener(Engine::Delegate<>([self, method] {
      if (self) (self.Get()->*method)();
    }));
  };
  wire(popupButton1_, &CharacterSheetScreen::OpenAmountPopup);
  wire(resetButton_, &CharacterSheetScreen::OnResetClicked);
  wire(popupButton2_, &CharacterSheetScreen::OpenListPopup);
  wire(popupButton3_, &CharacterSheetScreen::OpenLoadingPopup);
  wire(keyPickerButton_, &CharacterSheetScreen::OpenKeyPicker);
  for (StatCounter* row : Rows()) {
    row->IncreaseHandler = &CharacterSheetScreen::OnIncrease;
    row->FillHandler = [self](StatCounter& counter, std::int32_t value) {
      if (self) self->OnFill(counter, value);
    };
    row->OnChanged = [self](const std::string& key, std::int32_t value) {
      if (self) self->OnStatChanged(key, value);
    };
  }
}

template <class Event>
void CharacterSheetScreen::Follow(bool on, void (CharacterSheetScreen::*handler)(const Event&)) {
  using Bus = Core::TypeEventBus;
  // Both directions build the binding from the same object and method, so switching off names
  // exactly what switching on added.
  const auto bound = Bus::Handler<Event>::Bind(this, handler);
  on ? Bus::Subscribe<Event>(bound) : Bus::Unsubscribe<Event>(bound);
}

void CharacterSheetScreen::FollowEvents(bool on) {
  Follow<Managers::ProfileNameChanged>(on, &CharacterSheetScreen::HandleDisplayName);
  Follow<AllocationResetEvent>(on, &CharacterSheetScreen::HandleReset);
  Follow<Managers::NameColourChanged>(on, &CharacterSheetScreen::HandleNameColour);
  Follow<Managers::TitleChanged>(on, &CharacterSheetScreen::HandleTitle);
}

void CharacterSheetScreen::OnEnable() { FollowEvents(true); }

void CharacterSheetScreen::OnDisable() { FollowEvents(false); }

// ---- open, load, close

void CharacterSheetScreen::Open() {
  Core::LoadingOverlay::Instance()->Show();
  if (!root_) root_ = GetGameObject();
  root_->SetActive(true);
  // Reset before the load starts: a Close during a reload then takes the path without a request,
  // instead of comparing the rows with the snapshot of the previous load.
  loaded_ = false;
  loading_ = LoadAsync();
  if (panel_) PopIn(panel_);
}

Engine::Task<void> CharacterSheetScreen::LoadAsync() {
  Engine::Ref<CharacterSheetScreen> self(this);
  // A failing load takes the overlay down and reaches the error handler; the rows stay
  // unloaded, so closing then sends nothing.
  return ScreenAction::Run(
      this, ScreenActionOptions().Id(std::string(Texts::kLoadActionId)).OverlayShownByCaller().FailWithHandle(),
      [self]() -> Engine::Task<void> {
        if (!self) return Engine::CompletedTask();
        return self->LoadStepsAsync();
      });
}

Engine::Task<void> CharacterSheetScreen::LoadStepsAsync() {
  Engine::Ref<CharacterSheetScreen> self(this);
  if (!view_) throw Engine::NullReferenceError("CharacterSheetScreen: no sheet view");
  {
    Engine::Task<std::array<Source, 3>> sources = Sources()();
    std::array<Source, 3> loaded = co_await std::move(sources);
    // The screen can be gone once the sources have loaded, so self is tested before a member is
    // written. Profile, record and loadout are fetched after the wait, which gives the state as it
    // is then.
    if (!self) co_return;
    sources_ = std::move(loaded);
  }
  Managers::PlayerProfile& profile = Profile();
  Managers::AttributeRecord& attributes = Attributes();
  Managers::UnitLoadout& loadout = Loadout();
  // The braces fill the struct by position, so Attribute4 (row E) comes first and Attribute0 (row
  // A) last. TakeSnapshot uses the same order; if one of them changed alone, an untouched sheet
  // could look changed.
  const AttributeValues loadedValues{attributes.Attribute4, attributes.Attribute1,
                                     attributes.Attribute2, attributes.Attribute3,
                                     attributes.Attribute0};
  // The passive effects the player's unit takes into a battle (the header, the group card and
  // the level-up read the same).
  extraEffects_ = PlayerStats::ListEffects(State());

  view_->SetLevel(profile.WalletE);
  view_->SetName(profile.TextA.value_or(std::string()));
  view_->SetNameColour(loadout.LabelB.value_or(std::string()));
  view_->SetFrame(profile.NumberA);
  view_->SetProfileNumber(profile.ValueH);
  view_->SetFlag(HasStatusA());
  view_->RefreshTitle();
  ShowKeyedText(profile.TextC.value_or(std::string()));
  // The stat redraws read sources_, extraEffects_ and the attribute record, so those must be set
  // by now. They do not read the rows, which are filled further down.
  RefreshStat5();
  RefreshStat2();
  RefreshExperience();
  RefreshStat1();
  RefreshStat3();
  RefreshStat4();
  RefreshStat6();
  const std::array<StatCounter*, 5> rows = Rows();
  for (int slot = 1; slot <= 5; ++slot) rows[static_cast<std::size_t>(slot - 1)]->SetValueQuiet(SlotOf(attributes, slot));
  snapshot_ = loadedValues;
  loaded_ = true;
  // The budget is the level. The view first gets it in full and the remaining points at the end:
  // at level 12 with 9 points allocated it gets 12 here and 3 from OnStatChanged.
  budget_ = Engine::ClampToInt32(profile.WalletE);
  view_->SetPoints(budget_);
  view_->SetBadges(profile.SelectedA, profile.SelectedB, profile.SelectedC, HasStatusA());
  ShowItemSlots(ItemEntriesOf());

  Engine::Task<void> dressing = DataGame::AppearanceLoader::ApplyAsync(
      appearance_, profile.VariantText.value_or(std::string()), loadout.CategoryCId,
      loadout.CategoryEId, loadout.CategoryBId, loadout.CategoryDId, loadout.LabelC, std::nullopt);
  co_await std::move(dressing);
  if (!self) co_return;
  // The value is read again after the wait, because a row may have been edited while the figure
  // was being dressed and an older value would overwrite that change. The call stores what the
  // record already holds; its use is to update the remaining points and the row parts.
  OnStatChanged(std::string(Texts::kAttributeKeyA), Attributes().Attribute0);
}

void CharacterSheetScreen::Close() {
  if (!root_) root_ = GetGameObject();
  // loaded_ needs its own test, because HasChanges answers true for a sheet that is not loaded and
  // would lead to a save of rows without loaded values.
  if (!loaded_ || !HasChanges()) {
    // Nothing was loaded, or nothing changed: nothing to send.
    root_->SetActive(false);
    return;
  }
  SaveAndCloseAsync();
}

void CharacterSheetScreen::SaveAndCloseAsync() {
  Engine::Ref<CharacterSheetScreen> self(this);
  // The values are copied here, so edits made while the request runs are not part of it. The sheet
  // stays open until the success callback hides it.
  const AttributeValues values = TakeSnapshot();
  ScreenAction::Run(
      this, ScreenActionOptions().Id(std::string(Texts::kSaveActionId)).FailWithHandle(),
      [values] {
        Dto::AccountRequest394 request;
        // The request's letters are positions in the order E, B, C, D, A and not row names: a
        // carries row E and e carries row A.
        request.a = values.E;
        request.b = values.B;
        request.c = values.C;
        request.d = values.D;
        request.e = values.A;
        return Http::AccountApi::Patch394(request);
      },
      [self](auto&&...) {
        Core::TypeEventBus::Publish(AttributesSaved{});
        if (self) self->root_->SetActive(false);
      })
      .Forget();
}

// ---- the rows

std::array<StatCounter*, 5> CharacterSheetScreen::Rows() const {
  const std::array<const Engine::Ref<StatCounter>*, 5> refs = {&rowA_, &rowB_, &rowC_, &rowD_, &rowE_};
  std::array<StatCounter*, 5> rows{};
  for (std::size_t i = 0; i < refs.size(); ++i) {
    // One unset row fails the whole call, so callers may use the five pointers without a test.
    if (!*refs[i]) throw Engine::NullReferenceError("CharacterSheetScreen: a row is missing");
    rows[i] = refs[i]->Get();
  }
  return rows;
}

StatCounter& CharacterSheetScreen::Row(int index) const { return *Rows()[static_cast<std::size_t>(index)]; }

std::int32_t CharacterSheetScreen::SumPoints() const {
  // Added up in 64 bits so that large rows cannot overflow: five rows of 1,000,000,000 give
  // 5,000,000,000, which is then clamped to 2,147,483,647.
  std::int64_t sum = 0;
  for (StatCounter* row : Rows()) sum += row->Value();
  return Engine::ClampToInt32(sum);
}

AttributeValues CharacterSheetScreen::TakeSnapshot() const {
  const std::array<StatCounter*, 5> rows = Rows();
  return AttributeValues{rows[4]->Value(), rows[1]->Value(), rows[2]->Value(), rows[3]->Value(),
                         rows[0]->Value()};
}

bool CharacterSheetScreen::HasChanges() const {
  if (!loaded_) return true;
  return !(TakeSnapshot() == snapshot_);
}

void CharacterSheetScreen::OnStatChanged(const std::string& key, std::int32_t value) {
  const std::int32_t sum = SumPoints();
  const std::array<StatCounter*, 5> rows = Rows();
  // With a budget of 12, a sum of 11 leaves a point and shows the parts; 12 or more hides them on
  // all five rows, not only on the one that changed.
  const bool pointsLeft = sum < budget_;
  for (StatCounter* row : rows) pointsLeft ? row->ShowPartA() : row->HidePartA();
  for (std::size_t i : {4u, 0u, 1u, 2u, 3u}) pointsLeft ? rows[i]->ShowPartC() : rows[i]->HidePartC();

  // The value is stored before the redraws because they read the record, not the argument. The
  // stats redrawn are those whose formula takes the changed attribute, so a new dependency in a
  // Refresh method needs its call here too. An unknown key stores nothing.
  if (key == Texts::kAttributeKeyA) {
    StoreAttribute(1, value);
    RefreshStat1();
    RefreshStat4();
  } else if (key == Texts::kAttributeKeyB) {
    // No redraw follows, as none of the six Refresh methods for the stats takes attribute 2.
    StoreAttribute(2, value);
  } else if (key == Texts::kAttributeKeyC) {
    StoreAttribute(3, value);
    RefreshStat3();
  } else if (key == Texts::kAttributeKeyD) {
    StoreAttribute(4, value);
    RefreshStat6();
    RefreshStat2();
  } else if (key == Texts::kAttributeKeyE) {
    StoreAttribute(5, value);
    RefreshStat5();
  }
  if (view_) view_->SetPoints(budget_ - sum);
}

void CharacterSheetScreen::StoreAttribute(int slot, std::int32_t value) {
  SlotOf(Attributes(), slot) = value;
}

void CharacterSheetScreen::OnIncrease(StatCounter& row, std::int32_t value) {
  if (HasStatusA()) {
    row.SetValue(value);
    return;
  }
  // The answer comes later, when the row may be gone, so the callback holds a Ref and not the
  // plain reference.
  Engine::Ref<StatCounter> target(&row);
  ConfirmChange([target, value] {
    if (target) target->SetValue(value);
  });
}

void CharacterSheetScreen::OnFill(StatCounter& row, std::int32_t value) {
  // Puts the points still free on top of value: with a budget of 12, a sum of 9 and a value of 4,
  // the row is to get 4 + 3 = 7. With nothing left, or more allocated than the budget, no dialog
  // opens.
  const std::int32_t remaining = budget_ - SumPoints();
  if (remaining < 1) return;
  OnIncrease(row, Engine::ClampToInt32(static_cast<std::int64_t>(value) + remaining));
}

void CharacterSheetScreen::ConfirmChange(std::function<void()> apply) {
  Engine::Ref<MessageDialog> dialog =
      PopupRegistry::Instance()->GetByName<MessageDialog>(PopupNames::kMessageDialog);
  if (!dialog) return;
  dialog->ShowReset(std::string(Texts::kConfirmTitle), std::string(Texts::kConfirmMessage));
  Engine::Ref<MessageDialog> held = dialog;
  // Raising a result is itself the confirmation, so the flag is not used. The dialog comes from
  // the registry and can serve other callers, so a listener left on it could apply this change
  // again at a later confirmation.
  dialog->OnResult().AddListener(Engine::Delegate<bool>([held, apply](bool) {
    if (apply) apply();
    if (!held) return;
    // A confirmed dialog raises no close: its close listener goes too, so a later dialog's
    // close cannot drop another change.
    held->OnResult().RemoveAllListeners();
    held->OnClose().RemoveAllListeners();
  }));
  dialog->OnClose().AddListener(Engine::Delegate<>([held] {
    if (!held) return;
    held->OnResult().RemoveAllListeners();
    held->OnClose().RemoveAllListeners();
  }));
}

void CharacterSheetScreen::OnResetClicked() {
  if (HasStatusA()) {
    // The record is cleared first, because ResetAllocation sets the rows to 0 but redraws the
    // stats from the record.
    ClearAttributes(Attributes());
    ResetAllocation();
    return;
  }
  Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
  // This click only shows the offer; the rows are cleared when an AllocationResetEvent arrives.
  if (SumPoints() != 0) {
    if (auto offer = registry->GetByName<PaidResetPopup>(PopupNames::kPaidResetPopup)) offer->Show();
    return;
  }
  if (auto alert = registry->GetByName<AlertPopup>(PopupNames::kAlertPopup)) {
    alert->Show(std::string(Texts::kNothingToResetTitle), std::string(Texts::kNothingToResetMessage));
  }
}

void CharacterSheetScreen::ResetAllocation() {
  // Rows that are already 0 need no redraw, so a repeated event does nothing. Of the record this
  // method writes only slot 1, through its last call, and reads the other slots as they stand.
  // snapshot_ is kept, so Close compares the zeros with the loaded values and saves if they
  // differ.
  if (SumPoints() == 0) return;
  for (StatCounter* row : Rows()) row->SetValueQuiet(0);
  RefreshStat5();
  RefreshStat2();
  RefreshStat1();
  RefreshStat3();
  RefreshStat4();
  RefreshStat6();
  // One call serves all five rows: the sum is now 0, so the view gets the full budget back as free
  // points.
  OnStatChanged(std::string(Texts::kAttributeKeyA), 0);
}

// ---- derived stats

std::int32_t CharacterSheetScreen::Level() const { return Engine::ClampToInt32(Profile().WalletE); }
std::int32_t CharacterSheetScreen::Attribute(int slot) const { return SlotOf(Attributes(), slot); }

void CharacterSheetScreen::Draw(int stat, void (CharacterSheetView::*setter)(std::int32_t),
                                std::int32_t value) {
  // Stats count from 1 and the array from 0, so stat 6 uses index 5. The setter's parameter type
  // picks between the two overloads.
  ++draws_[static_cast<std::size_t>(stat - 1)];
  (view_.Get()->*setter)(value);
}
void CharacterSheetScreen::Draw(int stat, void (CharacterSheetView::*setter)(float), float value) {
  ++draws_[static_cast<std::size_t>(stat - 1)];
  (view_.Get()->*setter)(value);
}

// Takes attribute 1 (row A), as RefreshStat4 does, which is why OnStatChanged redraws both for key
// A. The sources go in as primary part, base and second part.
void CharacterSheetScreen::RefreshStat1() {
  Draw(1, &CharacterSheetView::SetStat1,
       Formulas::Stat1(Level(), Attribute(1), sources_[0], sources_[1], sources_[2], &extraEffects_));
}
void CharacterSheetScreen::RefreshStat2() {
  Draw(2, &CharacterSheetView::SetStat2,
       Formulas::Stat2(Level(), Attribute(4), sources_[0], sources_[1], sources_[2], &extraEffects_));
}
void CharacterSheetScreen::RefreshStat3() {
  Draw(3, &CharacterSheetView::SetStat3,
       Formulas::Stat3(Level(), Attribute(3), sources_[0], sources_[1], sources_[2], &extraEffects_));
}
void CharacterSheetScreen::RefreshStat4() {
  Draw(4, &CharacterSheetView::SetStat4,
       Formulas::Stat4(Level(), Attribute(1), sources_[0], sources_[1], sources_[2], &extraEffects_));
}
void CharacterSheetScreen::RefreshStat5() {
  Draw(5, &CharacterSheetView::SetStat5,
       Formulas::Stat5(Level(), Attribute(5), sources_[0], sources_[1], sources_[2], &extraEffects_));
}
// The only one of the six without the level: attribute 4, the sources and the extra effects decide
// it.
void CharacterSheetScreen::RefreshStat6() {
  Draw(6, &CharacterSheetView::SetStat6,
       Formulas::Stat6(Attribute(4), sources_[0], sources_[1], sources_[2], &extraEffects_));
}

void CharacterSheetScreen::RefreshExperience() {
  const Managers::PlayerProfile& profile = Profile();
  view_->SetExperience(profile.WalletA, profile.ValueI);
}

// ---- the rest

std::vector<DataGame::EquippedItem> CharacterSheetScreen::ItemEntriesOf() {
  std::vector<DataGame::EquippedItem> entries;
  Managers::PlayerStateManager& state = State();
  // Reads the pointer directly and not through Loadout(), which would throw: without a loadout the
  // list just has no side items.
  if (const std::shared_ptr<Managers::UnitLoadout>& loadout = state.Loadout()) {
    for (const std::string& id : loadout->IdList) {
      entries.push_back({id, std::string(DataGame::DataGameTexts::kSideItemKind), {}});
    }
  }
  if (state.Profile && state.Profile->EquippedText) {
    entries.push_back({state.Profile->EquippedText, std::string(DataGame::DataGameTexts::kMainItemKind), {}});
  }
  return entries;
}

void CharacterSheetScreen::ShowItemSlots(const std::vector<DataGame::EquippedItem>& entries) {
  std::string main;
  std::vector<std::string> others;
  for (const DataGame::EquippedItem& entry : entries) {
    // A later kind X entry replaces an earlier one, while kind Y stops after two. Side items a, b,
    // c and the main item m give the icons m, a, b, and c is not shown.
    if (entry.IsKindX()) {
      main = entry.Id.value_or(std::string());
    } else if (entry.IsKindY() && others.size() < 2) {
      others.push_back(entry.Id.value_or(std::string()));
    }
  }
  const std::string second = others.size() > 0 ? others[0] : std::string();
  const std::string third = others.size() > 1 ? others[1] : std::string();
  view_->SetItemIcons(main, second, third);
}

void CharacterSheetScreen::ShowKeyedText(const std::string& key) {
  // An empty key hides the picker button along with the text, and no new key is set on the widget.
  const bool shown = !key.empty();
  if (keyedTextObject_) keyedTextObject_->SetActive(shown);
  if (keyPickerButton_) keyPickerButton_->GetGameObject()->SetActive(shown);
  if (shown && keyedText_) keyedText_->SetKey(key);
}

void CharacterSheetScreen::OnKeyPicked(const std::string& key) { ShowKeyedText(key); }

void CharacterSheetScreen::OpenAmountPopup() {
  if (auto popup = PopupRegistry::Instance()->GetByName<AmountPopup>(PopupNames::kAmountPopup)) popup->Open();
}

void CharacterSheetScreen::OpenListPopup() { SheetPopupOpeners::OpenNameColourList(); }

void CharacterSheetScreen::OpenLoadingPopup() { SheetPopupOpeners::OpenTitleList(); }

void CharacterSheetScreen::OpenKeyPicker() {
  auto picker = PopupRegistry::Instance()->GetByName<KeyPickerPopup>(PopupNames::kKeyPickerPopup);
  if (!picker) return;
  Engine::Ref<CharacterSheetScreen> self(this);
  // The picker starts from the key in the profile. OnKeyPicked changes only what this sheet shows
  // and does not write the profile.
  picker->Open(Profile().TextC.value_or(std::string()), [self](const std::string& key) {
    if (self) self->OnKeyPicked(key);
  });
}

// ---- bus handlers

void CharacterSheetScreen::HandleDisplayName(const Managers::ProfileNameChanged& event) {
  if (view_) view_->SetName(event.name);
}
void CharacterSheetScreen::HandleReset(const AllocationResetEvent&) { ResetAllocation(); }
void CharacterSheetScreen::HandleNameColour(const Managers::NameColourChanged&) {
  // The event's content is not used; the colour is read from the loadout, which must therefore
  // hold the new one before the event is published.
  if (view_) view_->SetNameColour(Loadout().LabelB.value_or(std::string()));
}
void CharacterSheetScreen::HandleTitle(const Managers::TitleChanged&) {
  if (view_) view_->RefreshTitle();
}

}  // namespace Tarv::UI::DataScreens

// Puts the default loader back, so that one installed through Sources does not outlast a reset.
// The function sits in an unnamed namespace and can be named here only because this is the same
// translation unit.
ENGINE_STATIC_RESET("Tarv::UI::DataScreens::CharacterSheetScreen", {
  Tarv::UI::DataScreens::CharacterSheetScreen::Sources() =
      &Tarv::UI::DataScreens::LoadSourcesFromContent;
})

ENGINE_DEFINE_FIELDS(Tarv::UI::DataScreens::CharacterSheetScreen)
