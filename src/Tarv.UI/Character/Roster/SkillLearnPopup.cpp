/*
 * Checks what a skill costs against what the player holds, asks for confirmation, sends the
 * purchase and then books the cost locally. Show stores the entry, the definition and the skill
 * and looks up skillIndex_, which the click handlers and Learn read afterwards. A click leads
 * through Ask to Learn, and the holdings change only in the success callback of the request. A
 * negative index means that no usable skill is set, and the purchase path stops on it. Material
 * numbers start at 1, while the id table counts from 0.
 */
#include "Tarv.UI/Character/Roster/SkillLearnPopup.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Http/Endpoints/BattleFlowApi.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/AlertPopup.h"
#include "Tarv.UI/Kit/Popups/LinkPopups.h"
#include "Tarv.UI/Kit/Popups/MessageDialog.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "Tarv.UI/Character/Roster/RosterStore.h"
#include "Tarv.UI/Character/Roster/RosterTexts.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {
namespace {

namespace Texts = RosterTexts;
namespace Keys = Config::KeyTexts;

constexpr std::int32_t kMaterials = static_cast<std::int32_t>(Keys::kSkillMaterialIds.size());

// n counts from 1, so n = 1 reads the id at index 0. Without an inventory the amount is 0, which
// fails the check in CanLearn for a material that is needed.
std::int64_t Held(std::int32_t n) {
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
  if (!state->Inventory) return 0;
  return state->Inventory->GetAmount(std::string(Keys::kSkillMaterialIds[static_cast<std::size_t>(n - 1)]));
}

void Ask(std::string message, std::function<void()> onConfirm) {
  Engine::Ref<MessageDialog> dialog =
      PopupRegistry::Instance()->GetByName<MessageDialog>(PopupNames::kMessageDialog);
  // Without a dialog onConfirm is dropped and nothing is bought.
  if (dialog) dialog->ShowWithConfirm(std::string(Texts::kSkillConfirmTitle), std::move(message), std::move(onConfirm));
}

}  // namespace

void SkillLearnPopup::Awake() {
  if (closeButton_) closeButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &SkillLearnPopup::Close));
  if (learnButton_) {
    learnButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &SkillLearnPopup::OnLearnClicked));
  }
  if (learnWithBalanceButton_) {
    learnWithBalanceButton_->OnClick().AddListener(
        Engine::Delegate<>::Bind(this, &SkillLearnPopup::OnLearnWithBalanceClicked));
  }
}

void SkillLearnPopup::Close() { GetGameObject()->SetActive(false); }

void SkillLearnPopup::Show(std::string entryKey, Engine::Ref<RosterDefinition> definition,
                           const RosterSkill& skill) {
  entryKey_ = std::move(entryKey);
  definition_ = std::move(definition);
  skillKey_ = skill.Key();
  skillName_ = skill.Name;
  // A null definition gives -1, the same refusal as a skill that is not found. An index of 0 or
  // more therefore implies that definition_ is set, which the price lines below and
  // OnLearnWithBalanceClicked rely on.
  skillIndex_ = definition_ ? definition_->FindSkillIndex(skillKey_) : -1;
  GetGameObject()->SetActive(true);
  if (skillIndex_ < 0) {
    Engine::Debug::LogWarning(Engine::Format(Texts::kSkillMissingLog, skillKey_, entryKey_), this);
    Close();
    return;
  }
  if (titleText_) {
    titleText_->SetText(std::string(Texts::kSkillTitlePrefix) + skillName_ +
                        std::string(Texts::kSkillTitleSuffix));
  }
  if (walletPriceText_) walletPriceText_->SetText(std::to_string(definition_->WalletPrice(skillIndex_)));
  if (balancePriceText_) {
    balancePriceText_->SetText(std::to_string(definition_->BalancePrice(skillIndex_)));
  }
  if (learnButton_) learnButton_->SetInteractable(CanLearn());
  if (learnWithBalanceButton_) learnWithBalanceButton_->SetInteractable(true);
  materialsTask_ = FillMaterials();
}

std::int64_t SkillLearnPopup::Need(std::int32_t n) const {
  const MaterialCost* cost = definition_ ? definition_->Materials(skillIndex_) : nullptr;
  // A skill without a material record needs 0 of each material, which leaves the wallet price to
  // decide in CanLearn.
  return cost ? cost->Get(n) : 0;
}

bool SkillLearnPopup::CanLearn() const {
  if (skillIndex_ < 0 || !definition_) return false;
  // Holding exactly the price is enough: with a price of 500, 500 passes and 499 does not. The
  // materials follow the same rule.
  if (Managers::PlayerStateManager::Instance()->WalletValueB() < definition_->WalletPrice(skillIndex_)) {
    return false;
  }
  for (std::int32_t n = 1; n <= kMaterials; ++n) {
    if (Held(n) < Need(n)) return false;
  }
  return true;
}

Engine::Task<void> SkillLearnPopup::FillMaterials() {
  std::vector<Engine::Task<void>> loads;
  // The shorter of the two lists ends the loop, so a material without a cell goes unshown, though
  // CanLearn still checks it.
  for (std::size_t i = 0; i < materialCells_.size() && i < Keys::kSkillMaterialIds.size(); ++i) {
    if (!materialCells_[i]) continue;
    const auto n = static_cast<std::int32_t>(i + 1);
    loads.push_back(materialCells_[i]->SetSpriteAsync(std::string(Keys::kSkillMaterialIds[i]), Need(n), Held(n)));
  }
  return Engine::WhenAll(std::move(loads));
}

void SkillLearnPopup::OnLearnClicked() {
  if (skillIndex_ < 0) return;
  // Holdings can have changed since Show set the button, so they are checked again here, and the
  // button follows the new result.
  const bool can = CanLearn();
  if (learnButton_) learnButton_->SetInteractable(can);
  if (!can) return;
  Engine::Ref<SkillLearnPopup> self(this);
  Ask(std::string(Texts::kSkillConfirmPrefix) + skillName_ + std::string(Texts::kSkillConfirmSuffix),
      [self] {
        if (self) self->Learn(false);
      });
}

void SkillLearnPopup::OnLearnWithBalanceClicked() {
  if (skillIndex_ < 0) return;
  const std::int64_t price = definition_->BalancePrice(skillIndex_);
  if (Managers::AccountManager::Instance()->Balance < price) {
    if (Engine::Ref<LinkPopup> link =
            PopupRegistry::Instance()->GetByName<LinkPopup>(PopupNames::kLinkPopup)) {
      link->Show();
    }
    return;
  }
  Engine::Ref<SkillLearnPopup> self(this);
  Ask(Engine::Format(Texts::kSkillBalanceFormat, skillName_, price), [self] {
    if (self) self->Learn(true);
  });
}

void SkillLearnPopup::Learn(bool withBalance) {
  if (skillIndex_ < 0 || !definition_) return;
  // Prices, needs, keys and mode are copied before the request goes out. A Show for another skill
  // while the call runs changes the fields but not what this purchase sends or deducts.
  const std::int64_t balancePrice = definition_->BalancePrice(skillIndex_);
  const std::int64_t walletPrice = definition_->WalletPrice(skillIndex_);
  std::vector<std::int64_t> needs;
  // needs[0] belongs to material 1, so needs[i] pairs with the id at index i when the cost is
  // booked.
  for (std::int32_t n = 1; n <= kMaterials; ++n) needs.push_back(Need(n));
  const std::string mode(withBalance ? Keys::kSkillModeBalance : Keys::kSkillModeMaterials);
  Engine::Ref<SkillLearnPopup> self(this);
  ScreenAction::Run(
      this, ScreenActionOptions().Id("roster skill").HideInline().FailWithHandle(),
      [key = entryKey_, skill = skillKey_, mode] {
        return Http::BattleFlowApi::Post1102(key, skill, mode);
      },
      [self, withBalance, balancePrice, walletPrice, needs](
          std::shared_ptr<Dto::BattleFlowRecord1102> answer, ScreenActionScope& scope) {
        Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
        // The cost is booked whether or not the popup still exists; only the steps that use self
        // test it. A balance price of 30 goes in as -30, and the materials are then left alone.
        if (withBalance) {
          Managers::AccountManager::Instance()->AddBalance(-balancePrice);
        } else {
          state->AddWalletValueB(-walletPrice);
          for (std::size_t i = 0; i < needs.size(); ++i) {
            if (needs[i] > 0 && state->Inventory) {
              state->Inventory->AddStackable(std::string(Keys::kSkillMaterialIds[i]), -needs[i]);
            }
          }
        }
        // A missing answer skips this step only; the alert and the closing still follow.
        if (self && self->OnLearned && answer) {
          self->OnLearned(answer->Key.value_or(std::string()), RosterStore::TextsOf(answer->List));
        }
        if (Engine::Ref<AlertPopup> alert =
                PopupRegistry::Instance()->GetByName<AlertPopup>(PopupNames::kAlertPopup)) {
          alert->ShowAnimated(std::string(Texts::kSkillConfirmTitle), std::string(Texts::kSkillLearned));
        }
        scope.HideOverlay();
        if (self) self->Close();
      })
      .Forget();
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::SkillLearnPopup)
