#pragma once
// The draw board: 25 prizes and a bonus cell. A draw asks the backend for one prize, credits
// and shows it (with a bonus of 200 of the balance when it was the 25th), then reads the board
// again so the drawn prize is marked; the overlay stays up from the press until that read ends.
// The backend decides which prize is drawn, whether drawing is possible and what is drawn.
// A board of another size shows what fits (at most 25 prizes) and logs a warning.
// Owned by: its GameObject (made by the popup registry). Thread: main thread.

#include <cstdint>
#include <memory>
#include <vector>

#include "Tarv.UI/Kit/Actions/GrantApplier.h"
#include "Tarv.UI/Kit/Cells/RewardCellView.h"
#include "Tarv.UI/Kit/Popups/PopupWindow.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Task.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace Tarv::Dto {
struct DrawBoardEntry564;
struct ActionPopupRecord564;
}  // namespace Tarv::Dto

namespace Tarv::UI {

// One cell of the board: the prize and its drawn marker.
class DrawBoardCell : public Engine::Behaviour {
  ENGINE_COMPONENT(DrawBoardCell, Engine::Behaviour)
  ENGINE_FIELDS(cell_, drawnMarker_)

 public:
  DrawBoardCell() = default;

  // Fills the cell: the two currencies by their icons, any other kind by its item definition
  // (none found: the cell and its marker stay as they were); then the marker.
  Engine::Task<void> Show(const Dto::DrawBoardEntry564& entry,
                          Engine::Ref<Engine::Sprite> walletBIcon,
                          Engine::Ref<Engine::Sprite> balanceIcon);

  const Engine::Ref<RewardCellView>& Cell() const { return cell_; }
  const Engine::Ref<Engine::GameObject>& DrawnMarker() const { return drawnMarker_; }

 private:
  Engine::Ref<RewardCellView> cell_;
  Engine::Ref<Engine::GameObject> drawnMarker_;
};

class DrawBoardPopup : public PopupScreen {
  ENGINE_COMPONENT(DrawBoardPopup, PopupScreen)
  ENGINE_FIELDS(cells_, walletBIcon_, balanceIcon_, drawButton_)
  ENGINE_INVOKABLE(Open, Draw)

 public:
  static constexpr std::size_t kBoardCells = 25;
  static constexpr std::int64_t kBonusAmount = 200;
  static constexpr std::int64_t kBonusAtDrawn = 25;

  DrawBoardPopup() = default;

  // Shows the popup and reads the board under the overlay.
  void Open();
  // Reads and redraws the board; hides the overlay when the read ends, whoever showed it.
  void Refresh(bool showOverlay);
  void Draw();
  // Redraws from a board answer: at most 25 prizes (another count is logged), the bonus cell,
  // the draw button shown exactly when the board allows a draw.
  void ShowBoard(const Dto::ActionPopupRecord564& board);

  // The draw's rule table: balance and wallet B credited and shown by their icons, every other
  // kind an item (a missing definition fails the draw).
  GrantRules DrawRules() const;
  // Whether a draw that brings the drawn count to this value earns the bonus.
  static bool EarnsBonus(std::int64_t drawnCount) { return drawnCount == kBonusAtDrawn; }
  // Whether the bonus cell shows as drawn: the board's last prize exists and is drawn.
  static bool BonusDrawn(const Dto::ActionPopupRecord564& board);

  const std::vector<Engine::Ref<DrawBoardCell>>& Cells() const { return cells_; }
  const Engine::Ref<Engine::Button>& DrawButton() const { return drawButton_; }
  void SetIcons(Engine::Ref<Engine::Sprite> balance, Engine::Ref<Engine::Sprite> walletB) {
    balanceIcon_ = std::move(balance);
    walletBIcon_ = std::move(walletB);
  }

 protected:
  void Awake() override;
  void OnClosed() override;

 private:
  std::vector<Engine::Ref<DrawBoardCell>> cells_;
  Engine::Ref<Engine::Sprite> walletBIcon_;
  Engine::Ref<Engine::Sprite> balanceIcon_;
  Engine::Ref<Engine::Button> drawButton_;
};

}  // namespace Tarv::UI
