/*
 * Switches a member's card between its looks and writes one participant record into its parts.
 * Each look goes through SetStates, which sets four objects at once, so no look leaves an object
 * over from the one before. A part whose reference is not set is skipped and the rest of the card
 * is still updated.
 */
#include "Tarv.UI/Live/MemberCardView.h"

#include <string>

#include "Tarv.UI/Live/RoomMemberFields.h"

namespace Tarv::UI {

namespace {

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// An empty key hides the badge and leaves its last picture untouched; otherwise the object is
// switched on before the picture is set.
void ShowBadge(const Engine::Ref<ImageSwitcher>& badge, const std::string& key) {
  if (!badge) return;
  badge->GetGameObject()->SetActive(!key.empty());
  if (!key.empty()) badge->SetByKey(key);
}

}  // namespace

void MemberCardView::SetStates(bool placeholder, bool content, bool detail, bool loading) {
  SetActive(placeholder_, placeholder);
  SetActive(content_, content);
  SetActive(detail_, detail);
  SetActive(loading_, loading);
}

void MemberCardView::ShowEmpty() { SetStates(true, false, false, false); }
void MemberCardView::ShowLoading() { SetStates(true, true, false, true); }
void MemberCardView::ShowFilled() { SetStates(false, true, true, false); }

void MemberCardView::Fill(const Models::ParticipantRecord& member) {
  ShowFilled();
  if (nameText_) nameText_->SetText(RoomMemberFields::Name(member));
  if (levelText_) levelText_->SetText(std::to_string(RoomMemberFields::Level(member)));
  if (childSwitcher_) childSwitcher_->SetIndex(RoomMemberFields::SwitchIndex(member));
  if (mainImage_) mainImage_->SetByKey(RoomMemberFields::MainKey(member));
  SetActive(flagObject_, RoomMemberFields::Flag(member));
  ShowBadge(firstBadge_, RoomMemberFields::FirstBadgeKey(member));
  ShowBadge(secondBadge_, RoomMemberFields::SecondBadgeKey(member));
}

// Leaves the card's look alone, so progress can change in any of the three looks.
void MemberCardView::ShowProgress(const Game::ProgressEntry& progress) {
  if (progressBar_) progressBar_->Show(progress);
}

void MemberCardView::HideProgress() {
  if (progressBar_) progressBar_->GetGameObject()->SetActive(false);
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::MemberCardView)
