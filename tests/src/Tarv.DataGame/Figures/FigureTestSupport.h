#pragma once
// Figures built in code for the figure tests: a character with every socket (each holding a
// placeholder child), part prefabs with a sprite each, visuals naming fifteen parts per side,
// and appearance content whose loads the test completes by hand, in any order.
// Owned by: the test (a fixture member). Thread: the test's thread.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Core/Content/AssetCache.h"
#include "Tarv.Core/Content/AssetLeaseScope.h"
#include "Tarv.DataGame/Figures/AppearanceLoader.h"
#include "Tarv.DataGame/Figures/AppearanceVisual.h"
#include "Tarv.DataGame/Figures/CharacterAppearance.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Transform.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::DataGame::FigureTests {

using Engine::Ref;
using ObjectRef = Ref<Engine::GameObject>;

class FigureKit {
 public:
  explicit FigureKit(Orlith::Testing::TestWorld& world) : world_(world) {
    texture_ = Engine::Texture2D::Create(4, 4);
    sprite_ = Engine::Sprite::Create(texture_, Engine::Rect(0, 0, 4, 4));
    prefabs_ = world_.CreateObject("Prefabs");
  }

  Ref<Engine::Sprite> Sprite() const { return Ref<Engine::Sprite>(sprite_.get()); }

  ObjectRef Child(const ObjectRef& parent, const std::string& name) {
    ObjectRef child = world_.CreateObject(name);
    child->GetTransform()->SetParent(parent->GetTransform(), false);
    return child;
  }

  // A socket with its placeholder child.
  ObjectRef Socket(const ObjectRef& parent, const std::string& name) {
    ObjectRef socket = Child(parent, name);
    Child(socket, "Placeholder");
    return socket;
  }

  // A prefab object (kept under the prefabs root) with a sprite renderer showing a sprite.
  ObjectRef Part(const std::string& name) {
    ObjectRef part = Child(prefabs_, name);
    part->AddComponent<Engine::SpriteRenderer>()->SetSprite(Sprite());
    return part;
  }

  // A visual whose sets name parts "<name>.A<k>" (other sides) and "<name>.B<k>" (side B).
  Ref<AppearanceVisual> Visual(const std::string& name) {
    ObjectRef visual = Child(prefabs_, name);
    Ref<AppearanceVisual> parts = visual->AddComponent<AppearanceVisual>();
    for (std::int32_t k = 1; k <= PartSet::kPartCount; ++k) {
      parts->PartSetForOtherSides().Part(k) = Part(name + ".A" + std::to_string(k));
      parts->PartSetForSideB().Part(k) = Part(name + ".B" + std::to_string(k));
    }
    return parts;
  }

  // A character with every socket; the fifteenth only when asked.
  Ref<CharacterAppearance> Figure(bool withSocket15 = true) {
    ObjectRef root = world_.CreateObject("Figure");
    Ref<CharacterAppearance> figure = root->AddComponent<CharacterAppearance>();
    for (std::int32_t k = 1; k <= PartSet::kPartCount; ++k) {
      if (k == 15 && !withSocket15) continue;
      figure->SetPartSocket(k, Socket(root, "Socket" + std::to_string(k)));
    }
    ObjectRef body = Child(root, "Body");
    ObjectRef formA = Child(body, "BodyA");
    ObjectRef formB = Child(body, "BodyB");
    Child(body, "Placeholder");
    figure->SetBodySockets(body, Child(formA, "SocketA"), Child(formB, "SocketB"));
    figure->SetPosedSocket(Socket(root, "Posed"));
    ObjectRef second = Socket(root, "SecondSide");
    figure->SetTwoSidedSockets(Socket(root, "TwoSided"), second);
    return figure;
  }

 private:
  Orlith::Testing::TestWorld& world_;
  std::shared_ptr<Engine::Texture2D> texture_;
  std::shared_ptr<Engine::Sprite> sprite_;
  ObjectRef prefabs_;
};

// Appearance content whose every call is journaled and waits until the test completes it.
class HandContent {
 public:
  struct Call {
    std::string what;  // "prepare", "body", "visual", "twoSided", "posed", "joined"
    std::string argument;
    std::shared_ptr<Core::AssetLeaseScope> ambient;  // the lease scope the call ran in
    std::shared_ptr<Engine::TaskCompletionSource<ObjectRef>> load;
    std::shared_ptr<Engine::TaskCompletionSource<bool>> prepare;
    std::vector<std::string> keys;
  };

  HandContent() {
    AppearanceContent& content = AppearanceContent::Current();
    content.Prepare = [this](std::vector<std::string> keys, std::string label) {
      Call call{"prepare",
                label,
                Core::AssetCache::AmbientScope(),
                nullptr,
                std::make_shared<Engine::TaskCompletionSource<bool>>(),
                keys};
      calls.push_back(call);
      return call.prepare->GetTask();
    };
    content.LoadBodyPart = [this](AppearanceContent::Id id) { return Load("body", id); };
    content.LoadBaseVisual = [this](AppearanceContent::Id id) { return Load("visual", id); };
    content.LoadTwoSidedPart = [this](AppearanceContent::Id id) { return Load("twoSided", id); };
    content.LoadPosedPart = [this](AppearanceContent::Id id) { return Load("posed", id); };
    content.LoadJoined = [this](AppearanceContent::Id a, AppearanceContent::Id b) {
      return Load("joined", std::optional<std::string>(a.value_or("") + "+" + b.value_or("")));
    };
  }
  ~HandContent() { AppearanceContent::Current() = AppearanceContent::Defaults(); }
  HandContent(const HandContent&) = delete;
  HandContent& operator=(const HandContent&) = delete;

  // The index-th call of that kind.
  Call& Find(const std::string& what, std::size_t index = 0) {
    for (Call& call : calls) {
      if (call.what == what && index-- == 0) return call;
    }
    throw std::runtime_error("no call " + what);
  }
  std::size_t Count(const std::string& what) const {
    std::size_t n = 0;
    for (const Call& call : calls) n += call.what == what ? 1 : 0;
    return n;
  }

  std::vector<Call> calls;

 private:
  AppearanceContent::PrefabLoad Load(std::string what, const AppearanceContent::Id& id) {
    Call call{std::move(what),
              id.value_or("<none>"),
              Core::AssetCache::AmbientScope(),
              std::make_shared<Engine::TaskCompletionSource<ObjectRef>>(),
              nullptr,
              {}};
    calls.push_back(call);
    return call.load->GetTask();
  }
};

}  // namespace Tarv::DataGame::FigureTests
