#pragma once
// The answer of ActionPopupApiC.Post718, one page of the player's mail: up to four mails (an id,
// a title, a body, the read flag, a note the client does not show, the date text and an optional
// attachment of a grant kind with its amount and id) and the number of mails in all.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct MailAttachment718 {
  std::optional<std::string> Kind;
  std::int32_t Amount = 0;
  std::optional<std::string> Id;
  std::optional<std::string> Extra;
};
ENGINE_RECORD(MailAttachment718,
              (Kind, "a2luZDcxOA==" /* kind718 */),
              (Amount, "YW1vdW50NzE4" /* amount718 */),
              (Id, "aWQ3MTg=" /* id718 */),
              (Extra, "ZXh0cmE3MTg=" /* extra718 */));

struct MailEntry718 {
  std::optional<std::string> Id;
  std::optional<std::string> Title;
  std::optional<std::string> Body;
  bool Read = false;
  std::optional<std::string> Note;
  std::optional<std::string> Date;
  std::shared_ptr<MailAttachment718> Attachment;
};
ENGINE_RECORD(MailEntry718,
              (Id, "aWQ3MTg=" /* id718 */),
              (Title, "dGl0bGU3MTg=" /* title718 */),
              (Body, "Ym9keTcxOA==" /* body718 */),
              (Read, "cmVhZDcxOA==" /* read718 */),
              (Note, "bm90ZTcxOA==" /* note718 */),
              (Date, "ZGF0ZTcxOA==" /* date718 */),
              (Attachment, "YXR0YWNobWVudDcxOA==" /* attachment718 */));

struct ActionPopupRecord718 {
  std::optional<std::vector<std::shared_ptr<MailEntry718>>> Mails;
  std::int64_t Total = 0;
};
ENGINE_RECORD(ActionPopupRecord718,
              (Mails, "bWFpbHM3MTg=" /* mails718 */),
              (Total, "dG90YWw3MTg=" /* total718 */));

}  // namespace Tarv::Dto
