#include "Tarv.Game/Grants/CurrencyGrantRouter.h"

#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/PlayerStateManager.h"

namespace Tarv::Game {

namespace Protocol = Config::ProtocolTexts;

void CurrencyGrantRouter::Apply(std::string_view grantKind, std::int32_t amount) {
  if (grantKind == Protocol::kGrantKindA) {
    if (auto account = Managers::AccountManager::Instance()) account->AddBalance(amount);
  } else if (grantKind == Protocol::kGrantKindB) {
    if (auto state = Managers::PlayerStateManager::Instance()) state->AddWalletValueB(amount);
  } else if (grantKind == Protocol::kGrantKindC) {
    if (auto state = Managers::PlayerStateManager::Instance()) state->AddWalletValueC(amount);
  }
}

}  // namespace Tarv::Game
