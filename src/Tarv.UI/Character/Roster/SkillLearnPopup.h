#pragma once
// SkillLearnPopup: teaches one skill of its definition to a roster entry. A skill has two
// prices: wallet B with up to five materials, or the balance alone. The popup shows both with
// the materials the first takes beside the amounts held; the wallet way is offered only while
// everything it takes is held, the balance way always (too little balance opens the link
// popup instead of the confirmation). A confirmed purchase is one call; on success the price
// is taken locally and the entry's new skill list goes back through OnLearned.
// Owned by: its GameObject (made by the popup registry). Thread: main thread.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Tarv.UI/Kit/Cells/AsyncSpriteImage.h"
#include "Tarv.UI/Character/Roster/RosterDefinition.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class SkillLearnPopup final : public Engine::Behaviour {
  ENGINE_COMPONENT(SkillLearnPopup, Engine::Behaviour)
  ENGINE_FIELDS(titleText_, walletPriceText_, balancePriceText_, materialCells_, learnButton_,
                learnWithBalanceButton_, closeButton_)

 public:
  SkillLearnPopup() = default;

  // Opens for the skill of the entry; a skill its definition lacks logs and closes again.
  void Show(std::string entryKey, Engine::Ref<RosterDefinition> definition,
            const RosterSkill& skill);
  // Whether wallet B and every material cover the wallet price (the level is not asked).
  bool CanLearn() const;
  void OnLearnClicked();
  void OnLearnWithBalanceClicked();
  // Sends the purchase, paid with the balance or with wallet B and the materials.
  void Learn(bool withBalance);

  std::function<void(const std::string&, const std::vector<std::string>&)> OnLearned;

  std::int32_t SkillIndex() const { return skillIndex_; }
  const std::string& SkillKey() const { return skillKey_; }
  // The fill of the material cells started by the last Show.
  Engine::Task<void>& MaterialsTask() { return materialsTask_; }
  const Engine::Ref<Engine::Text>& TitleText() const { return titleText_; }
  const Engine::Ref<Engine::Text>& WalletPriceText() const { return walletPriceText_; }
  const Engine::Ref<Engine::Text>& BalancePriceText() const { return balancePriceText_; }
  const std::vector<Engine::Ref<AsyncSpriteImage>>& MaterialCells() const { return materialCells_; }
  const Engine::Ref<Engine::Button>& LearnButton() const { return learnButton_; }
  const Engine::Ref<Engine::Button>& LearnWithBalanceButton() const {
    return learnWithBalanceButton_;
  }

 protected:
  void Awake() override;

 private:
  void Close();
  std::int64_t Need(std::int32_t n) const;
  Engine::Task<void> FillMaterials();

  Engine::Ref<Engine::Text> titleText_;
  Engine::Ref<Engine::Text> walletPriceText_;
  Engine::Ref<Engine::Text> balancePriceText_;
  std::vector<Engine::Ref<AsyncSpriteImage>> materialCells_;
  Engine::Ref<Engine::Button> learnButton_;
  Engine::Ref<Engine::Button> learnWithBalanceButton_;
  Engine::Ref<Engine::Button> closeButton_;

  Engine::Ref<RosterDefinition> definition_;
  std::string entryKey_;
  std::string skillKey_;
  std::string skillName_;
  std::int32_t skillIndex_ = -1;
  Engine::Task<void> materialsTask_;
};

}  // namespace Tarv::UI
