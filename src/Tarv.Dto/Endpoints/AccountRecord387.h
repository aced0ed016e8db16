#pragma once
// The account record (AccountApi.Get387, AccountApi.PostSignIn, AuthApi.Post487): the account part
// that the account manager loads, and the session token that the sign-in flows hand to
// ApiClient::SetAuthToken.
// Owned by: the call that builds or decodes it. Thread: any.

#include <memory>
#include <optional>
#include <string>

#include "Tarv.Dto/AccountRecord.h"
#include "engine/records/Record.h"

namespace Tarv::Dto {

struct AccountRecord387 {
  std::shared_ptr<AccountRecord> Account;
  std::optional<std::string> Token;
};
ENGINE_RECORD(AccountRecord387, (Account, "YWNjb3VudDM4Nw==" /* account387 */),
              (Token, "dG9rZW4zODc=" /* token387 */));

}  // namespace Tarv::Dto
