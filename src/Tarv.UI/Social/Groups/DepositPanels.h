#pragma once
// Two small input panels of the group screens, each ending in one backend call:
// - DepositPanel: pays a typed amount into the group's funds, in mode A from the account
//   balance into slot A, in mode B from wallet B into slot B. The slot takes the total the
//   backend answers, not a local sum; the player's currency is lowered by the amount. An empty
//   amount or one below 1 is refused with a notice, too little money with another; a text that
//   is no number is ignored.
// - NoticeEditorPanel: the group's notice (at most 2000 UTF-16 units), editable and saved by the
//   owner only; other members see it read-only, without the save button.
// Failures hide the overlay and go to the error handler; nothing changes locally then.
// Owned by: their GameObjects (the group info panel and the group tabs open them). Thread: main.

#include <cstdint>
#include <string>
#include <string_view>

#include "Tarv.UI/Social/Groups/GroupTabContent.h"
#include "Tarv.UI/Kit/Popups/MessageDialog.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class DepositPanel final : public Engine::Behaviour {
  ENGINE_COMPONENT(DepositPanel, Engine::Behaviour)
  ENGINE_FIELDS(label1_, slotLabel_, balanceLabel_, label2_, label3_, label4_, amountField_,
                modeAObject_, modeBObject_, closeButton_, confirmButton_, infoDialog_)
  ENGINE_INVOKABLE(Confirm, Close)

 public:
  DepositPanel() = default;

  // GroupTexts::Deposit::kModeAKey gives mode A; any other key mode B.
  void Open(std::string_view modeKey);
  void Confirm();
  void Close();

  bool ModeA() const { return modeA_; }

 protected:
  void Start() override;

 private:
  void DepositSlotAAsync(std::int64_t amount);
  void DepositSlotBAsync(std::int64_t amount);
  void Notice(std::string_view text);

  Engine::Ref<Engine::Text> label1_;
  Engine::Ref<Engine::Text> slotLabel_;
  Engine::Ref<Engine::Text> balanceLabel_;
  Engine::Ref<Engine::Text> label2_;
  Engine::Ref<Engine::Text> label3_;
  Engine::Ref<Engine::Text> label4_;
  Engine::Ref<Engine::InputField> amountField_;
  Engine::Ref<Engine::GameObject> modeAObject_;
  Engine::Ref<Engine::GameObject> modeBObject_;
  Engine::Ref<Engine::Button> closeButton_;
  Engine::Ref<Engine::Button> confirmButton_;
  Engine::Ref<MessageDialog> infoDialog_;
  bool modeA_ = true;
};

class NoticeEditorPanel final : public GroupTabContent {
  ENGINE_COMPONENT(NoticeEditorPanel, GroupTabContent)
  ENGINE_FIELDS(noticeField_, saveButton_, infoDialog_)
  ENGINE_INVOKABLE(Refresh, Save)

 public:
  NoticeEditorPanel() = default;

  void Refresh();
  // Saves the field's text when the player owns the group.
  void Save();

  // The notice tab was chosen.
  void OnTabSelected() override;

  bool CanEdit() const { return canEdit_; }

 protected:
  void Start() override;

 private:
  Engine::Ref<Engine::InputField> noticeField_;
  Engine::Ref<Engine::Button> saveButton_;
  Engine::Ref<MessageDialog> infoDialog_;
  bool canEdit_ = false;
};

}  // namespace Tarv::UI
