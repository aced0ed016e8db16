// The hub's mail family's demo routes: the link claim popup's two claims (ActionPopupApiB.Get711
// and Post712, ActionPopupApiE.Post1194) and the mailbox (ActionPopupApiC.Post718 a page of four,
// Post719 mark read, Post720 claim the attachment, Post721 delete). The entry's nine mails
// carry one attachment of each kind (balance, wallets B, C and D, the status kind, a stackable
// item) and three carry none; a claim credits the entry and empties the attachment and a delete
// removes the mail, so a re-read agrees with what the client applied.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Dto/Endpoints/ActionPopupRecord711.h"
#include "Tarv.Dto/Endpoints/ActionPopupRecord718.h"
#include "Tarv.Dto/Endpoints/ActionPopupRequest712.h"
#include "Tarv.Dto/Endpoints/ActionPopupRequest718.h"
#include "Tarv.Dto/Endpoints/ActionPopupRequest719.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "engine/runtime/SaturatingMath.h"
#include "tests/support/demo/DemoAccountFamilies.h"

namespace TestSupport::Demo {
namespace {

namespace Dto = Tarv::Dto;
namespace Keys = Tarv::Config::KeyTexts;
namespace Paths = Tarv::Http::EndpointPaths;

// Page sizes its slices with this: the nine seeded mails make pages of four, four and one.
constexpr std::int32_t kPageSize = 4;
constexpr std::string_view kMailUnknown = "MAIL_NOT_FOUND";
// Serves two cases in Claim: the Refused fault from the settings, and a mail whose attachment is
// absent or already taken.
constexpr std::string_view kMailNothingToClaim = "MAIL_NOTHING_TO_CLAIM";
constexpr std::string_view kLinkUnknownKey = "CLAIM_UNKNOWN";
constexpr std::string_view kLinkClaimed = "CLAIM_DONE";
constexpr std::int64_t kLinkBalanceCredit = 10;

// One row of the starting mailbox. The views point at constants, and StateOf copies them into
// strings that the entry owns. For the currency kinds itemId stays empty, and without a kind
// neither itemId nor amount is read.
struct SeedMail {
  std::string_view id;
  std::string_view title;
  std::string_view body;
  std::string_view date;
  std::string_view kind;  // empty: no attachment
  std::string_view itemId;
  std::int32_t amount;
};

// Page serves the mails in this order and nothing sorts them, so the rows stand newest first by
// date and a new row belongs where its date puts it. Each kind here picks a branch in Claim, so
// between them the rows with attachments reach every way of crediting.
constexpr SeedMail kSeedMails[] = {
    {"mail-1", "Welcome to Orlith", "Thank you for joining us. Here are some coins to start with.",
     "2026-12-20T09:00:00Z", Keys::kGrantBalance, "", 100},
    {"mail-2", "Gems for the road", "A handful of gems for your first journeys.", "2026-12-19T09:00:00Z",
     Keys::kGrantWalletB, "", 20},
    {"mail-3", "Event tokens", "Tokens for this week's event.", "2026-12-18T09:00:00Z", Keys::kGrantWalletC, "", 5},
    {"mail-4", "Crystals", "Crystals from the maintenance on Monday.", "2026-12-17T09:00:00Z",
     Keys::kGrantWalletD, "", 3},
    {"mail-5", "A season pass", "A pass for the season, with our thanks.", "2026-12-16T09:00:00Z",
     Keys::kGrantStatusA, "status_a", 1},
    {"mail-6", "Rename tickets", "Two tickets to rename your units.", "2026-12-15T09:00:00Z",
     Keys::kMailItemCellCategory, Keys::kFeeItemId, 2},
    {"mail-7", "Maintenance notice", "The servers are down for maintenance on Monday.", "2026-12-14T09:00:00Z",
     "", "", 0},
    {"mail-8", "New season", "The new season starts on Friday.", "2026-12-13T09:00:00Z", "", "", 0},
    {"mail-9", "Patch notes", "Battles load faster and the roster sorts by level.", "2026-12-12T09:00:00Z", "",
     "", 0},
};

// The entry's own changeable copy of a seed row. An absent attachment means there is nothing to
// claim, whether the mail never had one or Claim has emptied it; the two cases look the same to a
// reader.
struct Mail {
  std::string id, title, body, date;
  bool read = false;
  std::optional<Dto::MailAttachment718> attachment;
};

// Kept per entry through Entry::Family, so the handlers of one entry share the mailbox and the
// claim flags across requests.
struct MailState {
  bool seeded = false;
  std::vector<Mail> mails;
  // The link claim popup's two one-time claims.
  bool claimedBalance = false;
  // Independent of claimedBalance: either claim can be made first, and one does not block the
  // other.
  bool claimedSecond = false;
};

// The handlers reach the state through here, directly or through Named, so whichever request comes
// first fills the mailbox. The flag, not an empty list, decides whether to seed: after all nine
// mails are deleted the list is empty, and testing for that would bring them back.
MailState& StateOf(Entry& entry) {
  MailState& state = entry.Family<MailState>();
  if (!state.seeded) {
    state.seeded = true;
    for (const SeedMail& seed : kSeedMails) {
      Mail mail;
      mail.id = std::string(seed.id);
      mail.title = std::string(seed.title);
      mail.body = std::string(seed.body);
      mail.date = std::string(seed.date);
      if (!seed.kind.empty()) {
        Dto::MailAttachment718 attachment;
        attachment.Kind = std::string(seed.kind);
        attachment.Id = std::string(seed.itemId);
        attachment.Amount = seed.amount;
        mail.attachment = attachment;
      }
      state.mails.push_back(std::move(mail));
    }
  }
  return state;
}

// The pointer leads into the vector, so it holds only until a mail is added or erased. Use it
// within the request and do not keep it across a Remove.
Mail* FindMail(MailState& state, const std::string& id) {
  auto found = std::find_if(state.mails.begin(), state.mails.end(), [&id](const Mail& m) { return m.id == id; });
  return found == state.mails.end() ? nullptr : &*found;
}

SessionAnswer Page(Account&, const SessionRequest& request, Entry* entry) {
  MailState& state = StateOf(*entry);
  // Pages count from 1. Zero and negative numbers are read as page 1, which also keeps page - 1
  // from going below zero and turning into a huge unsigned offset.
  const std::int32_t page = std::max<std::int32_t>(1, Body<Dto::ActionPopupRequest718>(request).number);
  Dto::ActionPopupRecord718 record;
  // Counts the whole mailbox, not the page: page 3 of the untouched mailbox carries one mail and
  // still says 9.
  record.Total = static_cast<std::int64_t>(state.mails.size());
  // Created before the loop, so a page past the end answers with an empty list and not with an
  // absent one.
  auto& mails = record.Mails.emplace();
  const std::size_t first = static_cast<std::size_t>(page - 1) * kPageSize;
  // Stops at the end of the mailbox or of the page, whichever comes first. Page 3 starts at index
  // 8 and ends after one mail, since the size is 9; page 4 starts at 12 and adds nothing.
  for (std::size_t i = first; i < state.mails.size() && i < first + kPageSize; ++i) {
    const Mail& mail = state.mails[i];
    auto out = std::make_shared<Dto::MailEntry718>();
    out->Id = mail.id;
    out->Title = mail.title;
    out->Body = mail.body;
    out->Read = mail.read;
    out->Date = mail.date;
    // A copy for the answer; the mail's own attachment stays in the state. Without an attachment
    // the pointer stays null.
    if (mail.attachment) out->Attachment = std::make_shared<Dto::MailAttachment718>(*mail.attachment);
    mails.push_back(out);
  }
  return Answer(record);
}

// The mail the body names; none (and the answer to give) when it does not exist.
Mail* Named(Entry& entry, const SessionRequest& request) {
  return FindMail(StateOf(entry), Body<Dto::ActionPopupRequest719>(request).text.value_or(std::string()));
}

// Marking a mail that is already read succeeds again with the same answer.
SessionAnswer MarkRead(Account&, const SessionRequest& request, Entry* entry) {
  Mail* mail = Named(*entry, request);
  if (!mail) return Refused(404, kMailUnknown, "no such mail");
  mail->read = true;
  return SessionAnswer::Json("{}");
}

SessionAnswer Claim(Account& account, const SessionRequest& request, Entry* entry) {
  // The configured faults answer before the mail is looked up, so they hit any id and leave
  // attachment and read mark as they were. The same claim can succeed once the setting is back to
  // None.
  switch (account.settings.HubMailFaults) {
    case DemoAccountSettings::HubMailFault::Refused:
      return Refused(400, kMailNothingToClaim, "the attachment cannot be claimed");
    case DemoAccountSettings::HubMailFault::ServerError:
      return Refused(500, "SERVER", "the mail service is down");
    case DemoAccountSettings::HubMailFault::None:
      break;
  }
  Mail* mail = Named(*entry, request);
  if (!mail) return Refused(404, kMailUnknown, "no such mail");
  if (!mail->attachment) return Refused(400, kMailNothingToClaim, "the mail has no attachment");
  const Dto::MailAttachment718 attachment = *mail->attachment;
  const std::string kind = attachment.Kind.value_or(std::string());
  // These three kinds are credited by Account::Grant, while wallet D is added to the profile
  // directly in the next branch. Whatever is left is treated as an item.
  if (kind == Keys::kGrantBalance || kind == Keys::kGrantWalletB || kind == Keys::kGrantWalletC) {
    account.Grant(*entry, kind, attachment.Amount);
  } else if (kind == Keys::kGrantWalletD) {
    // The saturating sum stops at the limit of the type where a plain addition could overflow.
    entry->Profile().amount4 = Engine::SaturatingAdd(entry->Profile().amount4, static_cast<std::int64_t>(attachment.Amount));
  } else {
    // The status kind too: the client takes it as an item, and so does the backend.
    AddItem(entry->Inventory().stackables, attachment.Id.value_or(std::string()), attachment.Amount);
  }
  // Emptying the attachment is what makes a claim one-time. The first claim of mail-1 credits 100;
  // a second finds no attachment and is answered 400 by the check above.
  mail->attachment.reset();
  // Claiming counts as reading, so no separate MarkRead request is needed.
  mail->read = true;
  return SessionAnswer::Json("{}");
}

// Deletes the mail with any attachment still on it, without crediting it. Later mails move up:
// once mail-1 is gone, page 1 holds mail-2 to mail-5.
SessionAnswer Remove(Account&, const SessionRequest& request, Entry* entry) {
  MailState& state = StateOf(*entry);
  const std::string id = Body<Dto::ActionPopupRequest719>(request).text.value_or(std::string());
  // The size before and after the erase tells whether the id existed, which saves a separate
  // lookup.
  const auto before = state.mails.size();
  std::erase_if(state.mails, [&id](const Mail& m) { return m.id == id; });
  if (state.mails.size() == before) return Refused(404, kMailUnknown, "no such mail");
  return SessionAnswer::Json("{}");
}

SessionAnswer LinkClaims(Account&, const SessionRequest&, Entry* entry) {
  const MailState& state = StateOf(*entry);
  Dto::ActionPopupRecord711 record;
  record.ClaimedA = state.claimedBalance;
  record.ClaimedB = state.claimedSecond;
  return Answer(record);
}

// The first claim: the balance key, once; the balance is credited by the effect's 10.
SessionAnswer ClaimLinkBalance(Account& account, const SessionRequest& request, Entry* entry) {
  MailState& state = StateOf(*entry);
  // The key is checked before the flag, so a wrong or absent key gets the unknown-claim code even
  // after the balance has been claimed.
  if (Body<Dto::ActionPopupRequest712>(request).text.value_or(std::string()) != Keys::kGrantBalance) {
    return Refused(400, kLinkUnknownKey, "no such claim");
  }
  if (state.claimedBalance) return Refused(400, kLinkClaimed, "already claimed");
  // From here on a repeated request is refused by the check above, so the 10 is credited once for
  // the entry.
  state.claimedBalance = true;
  account.Grant(*entry, Keys::kGrantBalance, kLinkBalanceCredit);
  return SessionAnswer::Json("{}");
}

// The request body is not read: the route alone says which claim is meant.
SessionAnswer ClaimLinkSecond(Account&, const SessionRequest&, Entry* entry) {
  MailState& state = StateOf(*entry);
  if (state.claimedSecond) return Refused(400, kLinkClaimed, "already claimed");
  state.claimedSecond = true;
  AddItem(entry->Inventory().stackables, std::string(Keys::kLinkClaimItemId), 1);
  return SessionAnswer::Json("{}");
}

}  // namespace

// The 711 path carries two routes told apart by method: GET reads both flags and POST makes the
// first claim. The mailbox page is a POST because its page number travels in the body.
void AddHubMailRoutes(Routes& routes) {
  routes.On("GET", std::string(Paths::kActionPopupB711), Takes::Entry, LinkClaims);
  routes.On("POST", std::string(Paths::kActionPopupB711), Takes::Entry, ClaimLinkBalance);
  routes.On("POST", std::string(Paths::kActionPopupE1194), Takes::Entry, ClaimLinkSecond);
  routes.On("POST", std::string(Paths::kActionPopupC718), Takes::Entry, Page);
  routes.On("POST", std::string(Paths::kActionPopupC719), Takes::Entry, MarkRead);
  routes.On("POST", std::string(Paths::kActionPopupC720), Takes::Entry, Claim);
  routes.On("POST", std::string(Paths::kActionPopupC721), Takes::Entry, Remove);
}

}  // namespace TestSupport::Demo
