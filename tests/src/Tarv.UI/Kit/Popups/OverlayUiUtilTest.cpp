// The overlay utilities: the sorting order a new overlay canvas takes beside its siblings, the
// amount label and the currency grant (below 1 counts as 1), the variant suffix (never a second
// one), and which failures are rate limited or carry a code.

#include <gtest/gtest.h>

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Http/ApiErrorBody.h"
#include "Tarv.Http/ApiException.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/PlayerState/PlayerProfile.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Kit/Popups/OverlayPopupEntries.h"
#include "Tarv.UI/Kit/Popups/OverlayTexts.h"
#include "Tarv.UI/Kit/Popups/OverlayUiUtil.h"
#include "Tarv.UI/Kit/Popups/OverlayPopups.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "tests/src/Tarv.UI/Kit/Popups/KitTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI {
namespace {

namespace Keys = Config::KeyTexts;

// Checks the overlay helpers against small scenes and hand-made errors. The sorting tests build
// canvases under a root and read back what EnsureOverlayCanvas gave the popup. The amount, grant
// and suffix tests work through the shared account and player state managers, so they install a
// fresh profile before relying on its values. The error tests wrap exceptions in pointers, as the
// helpers take them, and the last one also needs a registry with the overlay entries so that a
// message can open.
struct SiblingCase {
  const char* name;
  std::vector<std::int32_t> sameLayer;   // active overriding siblings on the parent's layer
  // Zero doubles as "leave this sibling out", so a sibling whose order really is 0 cannot be
  // described by this field or the next.
  std::int32_t otherLayerOrder;          // one on another layer (0: none)
  std::int32_t inactiveOrder;            // an inactive one (0: none)
  std::int32_t expected;
};

class OverlayUiUtilTest : public testing::Test {
 protected:
  Engine::Ref<Engine::GameObject> Child(const Engine::Ref<Engine::GameObject>& parent,
                                        std::int32_t order, std::string layer, bool active) {
    Engine::Ref<Engine::GameObject> child = world_.CreateObject("Sibling");
    child->GetTransform()->SetParent(parent->GetTransform());
    auto canvas = child->AddComponent<Engine::Canvas>();
    // Siblings count with their own order only when they override sorting, so a sibling without
    // this would not test the rule.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayerName(std::move(layer));
    canvas->SetSortingOrder(order);
    // Deactivated last, after the canvas has its layer and order, so an inactive sibling differs
    // from an active one in nothing else.
    child->SetActive(active);
    return child;
  }
  Orlith::Testing::TestWorld world_;
};

TEST_F(OverlayUiUtilTest, AnOverlaySortsTwoAboveItsActiveSiblingsOnItsLayer) {
  // The expected order is the larger of the base 20 and the highest counted sibling plus 2. For 25
  // and 30 that is 30 + 2 = 32; for a lone 10 it is 12, so the base 20 wins. Counting the ignored
  // siblings would give 42 or 52 instead.
  const SiblingCase cases[] = {
      {"no siblings", {}, 0, 0, 20},
      {"siblings at 25 and 30", {25, 30}, 0, 0, 32},
      {"another layer at 40 and an inactive one at 50 are ignored", {25, 30}, 40, 50, 32},
      {"a sibling below the base keeps the base", {10}, 0, 0, 20},
  };
  for (const SiblingCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A root of its own for each case keeps the siblings of earlier cases from being counted.
    Engine::Ref<Engine::GameObject> root = world_.CreateObject("Root");
    auto rootCanvas = root->AddComponent<Engine::Canvas>();
    rootCanvas->SetSortingLayerName("Popup");
    for (std::int32_t order : c.sameLayer) Child(root, order, "Popup", true);
    if (c.otherLayerOrder) Child(root, c.otherLayerOrder, "Overlay", true);
    if (c.inactiveOrder) Child(root, c.inactiveOrder, "Popup", false);
    // Created without a canvas, so the helper has to supply the canvas and the raycaster and take
    // the layer from the root.
    Engine::Ref<Engine::GameObject> popup = world_.CreateObject("Popup");
    popup->GetTransform()->SetParent(root->GetTransform());
    Engine::Ref<Engine::Canvas> canvas = OverlayUiUtil::EnsureOverlayCanvas(*popup);
    EXPECT_EQ(canvas->SortingOrder(), c.expected);
    EXPECT_TRUE(canvas->OverrideSorting());
    EXPECT_EQ(canvas->SortingLayerName(), "Popup");
    EXPECT_TRUE(popup->GetComponent<Engine::GraphicRaycaster>());
  }
}

TEST_F(OverlayUiUtilTest, AnOverlayWithoutAParentKeepsItsOwnLayerAtTheBase) {
  Engine::Ref<Engine::GameObject> popup = world_.CreateObject("Alone");
  auto own = popup->AddComponent<Engine::Canvas>();
  // With no parent canvas to take a layer from, the popup's own layer must survive, and with no
  // siblings the order stays at 20.
  own->SetSortingLayerName("Overlay");
  Engine::Ref<Engine::Canvas> canvas = OverlayUiUtil::EnsureOverlayCanvas(*popup);
  EXPECT_EQ(canvas->SortingOrder(), 20);
  EXPECT_EQ(canvas->SortingLayerName(), "Overlay");
}

TEST_F(OverlayUiUtilTest, AmountsAndGrantsNeverGoBelowOne) {
  struct Case {
    std::string_view kind;
    std::int32_t amount;
    std::string label;
  };
  const std::string coins(OverlayTexts::kWalletLabel);
  const std::string gems(OverlayTexts::kBalanceLabel);
  // Amounts of 0 and -5 both read as 1. Currency A takes the balance label; currency B and an
  // unknown kind both take the wallet label.
  const Case cases[] = {{Keys::kOverlayCurrencyB, 0, "1 " + coins},
                        {Keys::kOverlayCurrencyB, -5, "1 " + coins},
                        {Keys::kOverlayCurrencyA, 7, "7 " + gems},
                        {"anything", 3, "3 " + coins}};
  for (const Case& c : cases) EXPECT_EQ(OverlayUiUtil::FormatAmount(c.kind, c.amount), c.label);

  auto account = Managers::AccountManager::Instance();
  auto state = Managers::PlayerStateManager::Instance();
  // A new profile starts the wallet empty, so the value read at the end comes from this test's
  // grant alone.
  state->Profile = std::make_shared<Managers::PlayerProfile>();
  // Each grant is raised to at least 1 before it is added: 0 counts as 1, then 40 makes 41 on the
  // account's balance. The -3 for currency B adds 1 to the wallet instead of taking 3 away.
  OverlayUiUtil::GrantCurrency(Keys::kOverlayCurrencyA, 0);
  OverlayUiUtil::GrantCurrency(Keys::kOverlayCurrencyA, 40);
  OverlayUiUtil::GrantCurrency(Keys::kOverlayCurrencyB, -3);
  EXPECT_EQ(account->Balance, 41);
  EXPECT_EQ(state->WalletValueB(), 1);
}

TEST_F(OverlayUiUtilTest, TheVariantSuffixIsAddedOnceToVariantKindsOnly) {
  auto state = Managers::PlayerStateManager::Instance();
  // The suffix is chosen from this profile, so the expected values below depend on it being a
  // default one.
  state->Profile = std::make_shared<Managers::PlayerProfile>();
  const std::string a(Keys::kOverlayVariantSuffixA);
  const std::string b(Keys::kOverlayVariantSuffixB);
  struct Case {
    std::string_view kind;
    std::string id;
    std::string expected;
  };
  // The profile is not of variant B: suffix A.
  const Case cases[] = {
      {Keys::kOverlayVariantKind1, "wolf", "wolf" + a},
      {Keys::kOverlayVariantKind2, "horse" + b, "horse" + b},
      {Keys::kOverlayVariantKind1, "wolf" + a, "wolf" + a},
      {Keys::kOverlayCountable1, "cloak", "cloak"},
      {Keys::kOverlayVariantKind1, "", ""},
  };
  // An id that already ends in either suffix is left as it is, even when that suffix is not the
  // profile's own: "horse" with suffix B does not gain suffix A. An empty id and a kind without
  // variants also pass through unchanged.
  for (const Case& c : cases) EXPECT_EQ(OverlayUiUtil::ApplyVariantSuffix(c.kind, std::string_view(c.id)), c.expected) << c.id;
  // A missing id stays missing and does not turn into a bare suffix.
  EXPECT_EQ(OverlayUiUtil::ApplyVariantSuffix(Keys::kOverlayVariantKind1, std::optional<std::string>()),
            std::nullopt);
}

TEST_F(OverlayUiUtilTest, OnlyABackendAnswerOf429IsRateLimited) {
  auto api = [](std::int32_t status, std::optional<std::string> code) {
    std::optional<Http::ApiErrorBody> body;
    // Without a code the exception has no body at all, which stands for an answer whose error
    // could not be read as one.
    if (code) body = Http::ApiErrorBody{code, std::string("m")};
    return std::make_exception_ptr(Http::ApiException(status, "u", "r", body, std::nullopt));
  };
  EXPECT_TRUE(OverlayUiUtil::IsRateLimited(api(429, std::nullopt)));
  EXPECT_FALSE(OverlayUiUtil::IsRateLimited(api(500, std::nullopt)));
  // The text "429" in another exception type does not count; the status of an ApiException
  // decides.
  EXPECT_FALSE(OverlayUiUtil::IsRateLimited(std::make_exception_ptr(std::runtime_error("429"))));
  EXPECT_EQ(OverlayUiUtil::GetErrorCode(api(409, std::string("X"))), "X");
  // The code comes from the answer's body, so a status alone yields none.
  EXPECT_EQ(OverlayUiUtil::GetErrorCode(api(409, std::nullopt)), std::nullopt);
  EXPECT_EQ(OverlayUiUtil::GetErrorCode(std::make_exception_ptr(std::runtime_error("X"))), std::nullopt);
}

TEST_F(OverlayUiUtilTest, AMappedCodeShowsItsMessageAtTheOpenerAndIsAnswered) {
  // The resources must be in place before the registry is built and the overlay entries are added,
  // since the popups load from them.
  Testing::UseKitResources();
  Engine::Ref<PopupRegistry> registry = Testing::MakeKitRegistry(world_);
  AddOverlayPopupEntries(*registry);
  Engine::Ref<Engine::GameObject> opener = world_.CreateObject("Opener");
  const std::string code(Keys::kOverlayAlreadyOwnedCode);
  auto error = std::make_exception_ptr(Http::ApiException(
      409, "u", "r", Http::ApiErrorBody{code, std::string("m")}, std::nullopt));
  // The answer is the code itself, so a caller can still act on it after the message has been
  // shown.
  EXPECT_EQ(OverlayUiUtil::ShowError(opener->GetTransform(), error), code);
  Engine::Ref<InfoPopup> info = registry->Get<InfoPopup>();
  ASSERT_TRUE(info);
  // The registry makes popups inactive, so an active one shows that ShowError opened it and that
  // this lookup did not merely create it.
  EXPECT_TRUE(info->GetGameObject()->ActiveSelf());
  // An unknown code goes to the generic notice and is still answered.
  auto unknown = std::make_exception_ptr(Http::ApiException(
      409, "u", "r", Http::ApiErrorBody{std::string("NOPE"), std::string("m")}, std::nullopt));
  EXPECT_EQ(OverlayUiUtil::ShowError(opener->GetTransform(), unknown), "NOPE");
  // No message is mapped to this code, which is why it took the generic path above.
  EXPECT_EQ(OverlayUiUtil::FindErrorMessage("NOPE"), std::nullopt);
}

}  // namespace
}  // namespace Tarv::UI
