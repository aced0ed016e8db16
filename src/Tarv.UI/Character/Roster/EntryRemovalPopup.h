#pragma once
// Removes picked entries of the player's roster for a fee in the fee item (1 with status A,
// else 5): the cards of the roster's entries collect the picked ids (the first three are
// previewed), too few fee items open the fee item's link popup, enough ask for the typed
// confirmation, and the removal is one backend call after which the entries go locally, the
// fee is paid, the caller is told and the popup animates out.
// Owned by: its GameObject (made by the popup registry). Thread: main thread.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "Tarv.UI/Kit/Controls/ToggleCards.h"
#include "Tarv.UI/Kit/Popups/PopupWindow.h"
#include "engine/anim/Animator.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class EntryRemovalPopup : public Engine::Behaviour {
  ENGINE_COMPONENT(EntryRemovalPopup, Engine::Behaviour)
  ENGINE_FIELDS(submitButtonA_, submitButtonB_, linkButton_, shopButton_, feeCountText_, cells_,
                extraObject_, previewImage1_, previewImage2_, previewImage3_)
  ENGINE_INVOKABLE(Submit, OpenLink, OpenShop, PlayOpen, PlayClose, Close)

 public:
  using Card = SpriteToggleCard;
  EntryRemovalPopup() = default;

  void Show();
  void Reset();
  void Submit();
  void OnCellSelected(Engine::Ref<Card> cell);
  void OnCellDeselected(Engine::Ref<Card> cell);
  void WireCell(const Engine::Ref<Card>& cell);
  void UnwireCell(const Engine::Ref<Card>& cell);
  void OnWindowClosed();
  void PlayOpen();
  void PlayClose();
  void OpenLink();
  void OpenShop();
  void Close();
  static std::int64_t Fee();
  static constexpr float kCloseSeconds = 0.5f;

  std::function<void()> onDone;
  const std::vector<std::string>& SelectedIds() const { return selectedIds_; }
  const std::vector<Engine::Ref<Card>>& Cells() const { return cells_; }
  std::array<Engine::Ref<Engine::Image>, 3> PreviewImages() const {
    return {previewImage1_, previewImage2_, previewImage3_};
  }
  const Engine::Ref<Engine::Button>& SubmitButtonA() const { return submitButtonA_; }
  const Engine::Ref<Engine::Button>& SubmitButtonB() const { return submitButtonB_; }
  const Engine::Ref<PopupWindow>& Window() const { return window_; }

 protected:
  void Awake() override;

 private:
  void Request();
  Engine::Task<void> RefreshPreviews();
  void CloseAnimated();

  Engine::Ref<Engine::Button> submitButtonA_;
  Engine::Ref<Engine::Button> submitButtonB_;
  Engine::Ref<Engine::Button> linkButton_;
  Engine::Ref<Engine::Button> shopButton_;
  Engine::Ref<Engine::Text> feeCountText_;
  std::vector<Engine::Ref<Card>> cells_;
  Engine::Ref<Engine::GameObject> extraObject_;
  Engine::Ref<Engine::Image> previewImage1_;
  Engine::Ref<Engine::Image> previewImage2_;
  Engine::Ref<Engine::Image> previewImage3_;
  std::vector<std::string> selectedIds_;
  Engine::Ref<Engine::Animator> animator_;
  Engine::Ref<PopupWindow> window_;
};

}  // namespace Tarv::UI
