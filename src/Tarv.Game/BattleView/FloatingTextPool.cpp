/*
 * Supplies reusable text objects without keeping a list of those in use: an object's own active
 * state is the whole record. EnsurePool runs from Awake and again on request, takes over texts
 * already under the container or spawns copies, and returns at once when both pools hold
 * something. GetFree then scans one pool in order and hands out the first inactive text.
 */
#include "Tarv.Game/BattleView/FloatingTextPool.h"

#include <algorithm>

#include "Tarv.Game/BattleView/FloatingText.h"
#include "Tarv.Game/Board/BoardTexts.h"
#include "engine/scene/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Tarv::Game::BattleView {

bool FloatingTextPool::IsReady() const { return container_ && !poolA_.empty() && !poolB_.empty(); }

void FloatingTextPool::EnsurePool() {
  if (IsReady()) return;
  const bool prefabsUsable = prefabA_ && prefabB_ && prefabA_->GetComponent<FloatingText>() &&
                             prefabB_->GetComponent<FloatingText>();
  if (size_ <= 0 || !prefabsUsable) {
    Engine::Debug::LogError(BoardTexts::kErrorTextPoolUnusable, this);
    return;
  }
  if (container_) {
    // A scene saved with its texts: take them instead of making new ones.
    std::vector<Engine::Ref<FloatingText>> found =
        container_->GetComponentsInChildren<FloatingText>(true);
    poolA_.clear();
    poolB_.clear();
    const std::string& prefixB = prefabB_->Name();
    for (const Engine::Ref<FloatingText>& text : found) {
      text->Init();
      if (text->Name().compare(0, prefixB.size(), prefixB) == 0) {
        poolB_.push_back(text);
      } else {
        poolA_.push_back(text);
      }
    }
    // One text in each pool is enough here, even below size_: 5 and 5 stay as they are. If one
    // pool is still empty, both are filled up to size_, so 30 and 0 become 30 and 30.
    if (IsReady()) return;
  } else {
    const Engine::Ref<Engine::GameObject> holder =
        Engine::GameObject::Create(std::string(BoardTexts::kTextPoolContainerName));
    container_ = holder->GetTransform();
    container_->SetParent(GetTransform(), false);
  }
  const auto size = static_cast<std::size_t>(size_);
  poolA_.reserve(std::max(poolA_.capacity(), size));
  poolB_.reserve(std::max(poolB_.capacity(), size));
  for (std::int32_t i = 0; i < size_; ++i) {
    if (poolA_.size() < size) Spawn(prefabA_, poolA_);
    if (poolB_.size() < size) Spawn(prefabB_, poolB_);
  }
}

void FloatingTextPool::Spawn(const Engine::Ref<Engine::GameObject>& prefab,
                             std::vector<Engine::Ref<FloatingText>>& pool) {
  const Engine::Ref<Engine::GameObject> copy =
      Engine::Object::Instantiate(prefab, container_, false);
  // A copy must start inactive, or GetFree would pass it over as in use.
  copy->SetActive(false);
  const Engine::Ref<FloatingText> text = copy->GetComponent<FloatingText>();
  text->Init();
  pool.push_back(text);
}

Engine::Ref<FloatingText> FloatingTextPool::GetFree(std::int32_t kind) const {
  const auto& pool = kind == 0 ? poolA_ : poolB_;
  for (const Engine::Ref<FloatingText>& text : pool) {
    // Asking twice without activating the text returns the same one, so a caller must show it
    // before the next request.
    if (text && !text->GetGameObject()->ActiveSelf()) return text;
  }
  return {};
}

Engine::Ref<Engine::GameObject> FloatingTextPool::GetFreeObject(std::int32_t kind) const {
  const Engine::Ref<FloatingText> text = GetFree(kind);
  return text ? text->GetGameObject() : Engine::Ref<Engine::GameObject>();
}

}  // namespace Tarv::Game::BattleView

ENGINE_DEFINE_FIELDS(Tarv::Game::BattleView::FloatingTextPool)
