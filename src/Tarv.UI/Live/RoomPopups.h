#pragma once
// The small popups around the live rooms:
// - RoomJoinPopup: joins a room by its id (at least 6 characters) and password (may be empty);
//   it stays open while the join is answered; a refusal hides the overlay and shows the alert.
// - CurtainReveal: two half-screen panels (integer half of the screen width each) that slide
//   apart over 1.0 s (linear) and are hidden when they arrive.
// - RoomPasswordPrompt: asks for a locked room's password; stays open for the caller's answer.
// - RoomCreatePopup: a room from the input text and one of the three room modes (a pager counted
//   from 1); a refusal hides the overlay and shows the alert.
// - MemberSlotPopup and MemberSlotButton: the host moves a member to a seat of the other side;
//   the buttons show the seats in the order {1, 0, 2}; an occupied seat is a swap named by the
//   occupant's id, an empty one is named by its index.
// Owned by: their GameObjects. Thread: main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Game/Session/RoomState.h"
#include "Tarv.Models/Wire/ParticipantRecord.h"
#include "Tarv.Models/Wire/WireTypes.h"
#include "Tarv.UI/Live/LiveSubscriptions.h"
#include "Tarv.UI/Kit/Navigation/TabButton.h"
#include "Tarv.UI/Kit/Popups/PopupWindow.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Color.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace Tarv::UI::Live {

class RoomJoinPopup final : public Engine::Behaviour {
  ENGINE_COMPONENT(RoomJoinPopup, Engine::Behaviour)
  ENGINE_FIELDS(window_, joinButton_, roomIdInput_, passwordInput_)
  ENGINE_INVOKABLE(Open, Close, ClearInputs, Join)

 public:
  RoomJoinPopup() = default;

  void Open();
  void Close();
  void ClearInputs();
  void Join();
  void OnJoinFailed(const Models::TextOrNil& error);

  const Engine::Ref<Engine::InputField>& RoomIdInput() const { return roomIdInput_; }
  const Engine::Ref<Engine::InputField>& PasswordInput() const { return passwordInput_; }
  const Engine::Ref<Engine::Button>& JoinButton() const { return joinButton_; }

 protected:
  void Awake() override;

 private:
  Engine::Ref<PopupWindow> window_;
  Engine::Ref<Engine::Button> joinButton_;
  Engine::Ref<Engine::InputField> roomIdInput_;
  Engine::Ref<Engine::InputField> passwordInput_;
  bool wired_ = false;
};

class CurtainReveal final : public Engine::Behaviour {
  ENGINE_COMPONENT(CurtainReveal, Engine::Behaviour)
  ENGINE_FIELDS(leftHalf_, rightHalf_)
  ENGINE_INVOKABLE(Layout, Open, HideLeft, HideRight)

 public:
  static constexpr float kOpenSeconds = 1.0f;

  CurtainReveal() = default;

  void Layout();
  void Open();
  void HideLeft();
  void HideRight();
  // The width of each half: the screen's width halved in integer division.
  static float HalfWidth(std::int32_t screenWidth);

  const Engine::Ref<Engine::Graphic>& LeftHalf() const { return leftHalf_; }
  const Engine::Ref<Engine::Graphic>& RightHalf() const { return rightHalf_; }

 protected:
  void Start() override { Layout(); }

 private:
  Engine::Ref<Engine::Graphic> leftHalf_;
  Engine::Ref<Engine::Graphic> rightHalf_;
};

class RoomPasswordPrompt final : public Engine::Behaviour {
  ENGINE_COMPONENT(RoomPasswordPrompt, Engine::Behaviour)
  ENGINE_FIELDS(window_, title_, input_, errorLine_, confirmButton_, cancelButton_)
  ENGINE_INVOKABLE(Confirm, Cancel)

 public:
  using Callback = std::function<void(const std::string& password)>;

  RoomPasswordPrompt() = default;

  void Open(const std::string& title, Callback onConfirm);
  void ShowError(const std::string& text);
  void Confirm();
  void Cancel();
  // Cancel's first step alone: the caller's answer is not wanted any more.
  void ClearCallback() { callback_ = nullptr; }
  bool HasCallback() const { return static_cast<bool>(callback_); }

  const Engine::Ref<Engine::Text>& Title() const { return title_; }
  const Engine::Ref<Engine::InputField>& Input() const { return input_; }
  const Engine::Ref<Engine::Text>& ErrorLine() const { return errorLine_; }

 protected:
  void Awake() override;

 private:
  Engine::Ref<PopupWindow> window_;
  Engine::Ref<Engine::Text> title_;
  Engine::Ref<Engine::InputField> input_;
  Engine::Ref<Engine::Text> errorLine_;
  Engine::Ref<Engine::Button> confirmButton_;
  Engine::Ref<Engine::Button> cancelButton_;
  Callback callback_;
};

class RoomCreatePopup final : public Engine::Behaviour {
  ENGINE_COMPONENT(RoomCreatePopup, Engine::Behaviour)
  ENGINE_FIELDS(window_, createButton_, input_, modePager_)
  ENGINE_INVOKABLE(Open, Reset, Close, Create)

 public:
  RoomCreatePopup();

  void Open();
  void Reset();
  void Close();
  // The pager's page (from 1).
  void SetPage(std::int32_t page);
  void Create();
  static void OnCreateFailed(const Models::TextOrNil& code);

  std::int32_t Selected() const { return selected_; }
  const std::vector<std::string>& ModeTexts() const { return modeTexts_; }
  const Engine::Ref<PagerControl>& ModePager() const { return modePager_; }
  const Engine::Ref<Engine::InputField>& Input() const { return input_; }

 protected:
  void Awake() override;

 private:
  Engine::Ref<PopupWindow> window_;
  Engine::Ref<Engine::Button> createButton_;
  Engine::Ref<Engine::InputField> input_;
  Engine::Ref<PagerControl> modePager_;
  std::vector<std::string> modeTexts_;
  std::int32_t selected_ = 0;
};

class MemberSlotButton final : public Engine::Behaviour {
  ENGINE_COMPONENT(MemberSlotButton, Engine::Behaviour)
  ENGINE_FIELDS(button_, nameLabel_, levelLabel_, emptyObject_, occupiedObject_, tintTarget_,
                occupiedColour_, emptyColour_)
  ENGINE_INVOKABLE(OnClick)

 public:
  MemberSlotButton() = default;

  void Bind(std::int32_t slotIndex, const std::shared_ptr<Models::ParticipantRecord>& member);
  void OnClick();
  void SetCallback(std::function<void(std::int32_t)> callback) { callback_ = std::move(callback); }

  std::int32_t SlotIndex() const { return slotIndex_; }
  const Engine::Ref<Engine::Button>& ButtonRef() const { return button_; }
  const Engine::Ref<Engine::Text>& NameLabel() const { return nameLabel_; }
  const Engine::Ref<Engine::GameObject>& OccupiedObject() const { return occupiedObject_; }

 protected:
  void Awake() override;

 private:
  Engine::Ref<Engine::Button> button_;
  Engine::Ref<Engine::Text> nameLabel_;
  Engine::Ref<Engine::Text> levelLabel_;
  Engine::Ref<Engine::GameObject> emptyObject_;
  Engine::Ref<Engine::GameObject> occupiedObject_;
  Engine::Ref<Engine::Graphic> tintTarget_;
  Engine::Color occupiedColour_{1.0f, 1.0f, 1.0f, 1.0f};
  Engine::Color emptyColour_{1.0f, 1.0f, 1.0f, 1.0f};
  std::int32_t slotIndex_ = 0;
  std::function<void(std::int32_t)> callback_;
};

class MemberSlotPopup final : public Engine::Behaviour {
  ENGINE_COMPONENT(MemberSlotPopup, Engine::Behaviour)
  ENGINE_FIELDS(window_, title_, slotButtons_, closeButton_)
  ENGINE_INVOKABLE(Close)

 public:
  // Button i shows seat kButtonOrder[i] (past the table, seat i).
  static constexpr std::int32_t kButtonOrder[3] = {1, 0, 2};

  MemberSlotPopup() = default;

  void Open(std::int64_t memberId, const std::string& name);
  void Close();
  void CloseIfMember(std::int64_t memberId);
  void OnRoomChanged();
  void OnSlotChosen(std::int32_t slotIndex);
  void RefreshSlots(const Game::RoomState& room);
  static void OnMoveFailed(const Models::TextOrNil& code);
  static std::int32_t SeatOfButton(std::size_t button);

  std::int64_t MemberId() const { return memberId_; }
  const std::string& TargetSide() const { return targetSide_; }
  const std::vector<Engine::Ref<MemberSlotButton>>& SlotButtons() const { return slotButtons_; }
  const Engine::Ref<Engine::Text>& Title() const { return title_; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Ref<PopupWindow> window_;
  Engine::Ref<Engine::Text> title_;
  std::vector<Engine::Ref<MemberSlotButton>> slotButtons_;
  Engine::Ref<Engine::Button> closeButton_;
  std::int64_t memberId_ = 0;
  std::string targetSide_;
  LiveSubscriptions subscriptions_;
};

}  // namespace Tarv::UI::Live
