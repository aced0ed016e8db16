/*
 * Three emitters share one scheme: Start builds a pool through CreatePool, and Update does nothing
 * until that has set pooled_. A spawn takes the first inactive record, fills in its random values
 * and activates it; a step ages or moves the record, writes the result to its rect and image, and
 * deactivates it when done, which frees it for the next spawn. Update spawns before it steps, so a
 * new copy is stepped in the same frame. When no copy is free the spawn is dropped, not queued.
 */
#include "Tarv.UI/Kit/Decoration/UiParticles.h"

#include <cmath>
#include <numbers>
#include <string>

#include "Tarv.Core/Ui/GraphicAlpha.h"
#include "Tarv.Core/Ui/UiHierarchy.h"
#include "engine/runtime/Numeric.h"
#include "engine/runtime/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Mathf.h"
#include "engine/scene/Math/Quaternion.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace Tarv::UI {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// The shared start: the template hidden, leftovers of an earlier start removed, poolSize
// inactive copies named prefix + index under the template's parent. Answers whether a pool
// was made (not without a template).
template <class Record>
bool CreatePool(const Engine::Ref<Engine::Image>& templateImage, std::string_view prefix,
                std::int32_t poolSize, std::vector<Record>& pool) {
  if (!templateImage) return false;
  // Hidden before the cloning, so the copies start inactive too, in line with the active = false
  // of their fresh records.
  templateImage->GetGameObject()->SetActive(false);
  const Engine::Ref<Engine::Transform> parent = templateImage->GetTransform()->Parent();
  Core::UiHierarchy::DestroyChildrenByPrefix(parent, prefix);
  // A negative size gives an empty pool; that still counts as made, and later spawns simply find
  // no free record.
  pool.assign(static_cast<std::size_t>(std::max(poolSize, 0)), Record{});
  for (std::size_t i = 0; i < pool.size(); ++i) {
    Engine::Ref<Engine::Image> copy = Engine::Object::Instantiate(templateImage, parent, false);
    copy->GetGameObject()->SetName(std::string(prefix) + std::to_string(i));
    // The copies are decoration and must not catch pointer input meant for the controls beneath
    // them.
    copy->SetRaycastTarget(false);
    pool[i].rect = copy->GetGameObject()->template GetComponent<Engine::RectTransform>();
    pool[i].image = copy;
  }
  return true;
}

Engine::Vector2 InsideUnitCircle() {
  // Uniform over the disc: the square root keeps the density even towards the rim.
  const float angle = Engine::Random::Value() * kTwoPi;
  // For example, a random value of 0.25 gives radius 0.5, so a quarter of the points fall in the
  // inner quarter of the area.
  const float radius = std::sqrt(Engine::Random::Value());
  return {std::cos(angle) * radius, std::sin(angle) * radius};
}

}  // namespace

// Keeps the flag and the object's active state in step. The spawn and step loops look only at the
// flag, so both must change together.
void UiParticleCopy::Activate() {
  active = true;
  if (rect) rect->GetGameObject()->SetActive(true);
}

void UiParticleCopy::Deactivate() {
  active = false;
  if (rect) rect->GetGameObject()->SetActive(false);
}

// ---- FlockSpawner

void FlockSpawner::Start() {
  if (pooled_) return;
  pooled_ = CreatePool(template_, kCopyPrefix, poolSize_, birds_);
  // The first flock comes 1.5 s after the start, whatever the interval settings; later gaps are
  // drawn from them.
  nextFlockTime_ = Engine::Time::ScaledTime() + 1.5f;
}

void FlockSpawner::Update() {
  if (!pooled_ || !area_) return;
  const float now = Engine::Time::ScaledTime();
  if (now >= nextFlockTime_) {
    SpawnFlock();
    // Counted from now rather than from the missed time, so a long frame yields one flock and not
    // a burst to catch up.
    nextFlockTime_ = now + Engine::Random::Range(intervalMin_, intervalMax_);
  }
  const float limit = area_->Rect().Width() * 0.5f + 200.0f;
  const float dt = Engine::Time::DeltaTime();
  for (Bird& bird : birds_) {
    if (bird.active) MoveBird(bird, dt, limit);
  }
}

// Sends one flock in from a random side. All its birds share direction and height band, while
// speed, scale, phase and offset differ for each bird. Called directly, it leaves the timer alone.
void FlockSpawner::SpawnFlock() {
  if (!area_) return;
  const float dir = Engine::Random::Value() < 0.5f ? 1.0f : -1.0f;
  const Engine::Rect areaRect = area_->Rect();
  const float h = Engine::Mathf::Clamp01(Engine::Random::Range(bandMin_, bandMax_));
  // The band is a fraction of the area's height measured from its bottom, turned into an offset
  // from the centre: 0.72 of a height of 1000 gives 220 above the middle.
  const float bandY = (h - 0.5f) * areaRect.Height();
  // Just outside the side the flock comes from.
  const float startX = (areaRect.Width() * 0.5f + 60.0f) * -dir;
  // Rounding a float range makes the end counts rarer: between 3 and 7, a 3 needs a value up to
  // 3.5, while a 4 has the whole span from 3.5 to 4.5. With fewer birds free than n, the flock is
  // smaller.
  std::int32_t n = static_cast<std::int32_t>(
      Engine::Numeric::RoundHalfToEven(Engine::Random::Range(countMin_, countMax_)));
  for (Bird& bird : birds_) {
    if (n <= 0) break;
    if (bird.active) continue;
    bird.speed = Engine::Random::Range(speedMin_, speedMax_) * dir;
    bird.phase = Engine::Random::Value() * 10.0f;
    bird.baseY = bandY + Engine::Random::Range(-60.0f, 60.0f);
    bird.active = true;
    const float s = Engine::Random::Range(scaleMin_, scaleMax_);
    // The image faces the way it flies.
    bird.rect->SetLocalScale(Engine::Vector3(s * (dir >= 0.0f ? 1.0f : -1.0f), s, 1.0f));
    bird.rect->SetAnchoredPosition(
        Engine::Vector2(startX - Engine::Random::Range(0.0f, 180.0f) * dir, bird.baseY));
    bird.Activate();
    --n;
  }
}

// Advances x from the rect's own position, but computes y afresh from time and baseY, so the
// 12-unit wave never drifts.
void FlockSpawner::MoveBird(Bird& bird, float dt, float limit) const {
  const float now = Engine::Time::ScaledTime();
  const float x = bird.rect->AnchoredPosition().x + dt * bird.speed;
  const float y = std::sin(now * 3.0f + bird.phase) * 12.0f + bird.baseY;
  bird.rect->SetAnchoredPosition(Engine::Vector2(x, y));
  if (!frames_.empty()) {
    const auto frame = static_cast<std::int64_t>((now + bird.phase) * frameRate_);
    const auto count = static_cast<std::int64_t>(frames_.size());
    // The double modulo keeps the index in range even for a negative frame number, such as a
    // negative frame rate gives: -1 with 4 frames becomes 3.
    bird.image->SetSprite(frames_[static_cast<std::size_t>(((frame % count) + count) % count)]);
  }
  // Only a bird past the far side is done: a flock starts up to 180 units further out than
  // its near edge, beyond the limit, and must fly in rather than vanish on its first frame.
  if (std::fabs(x) > limit && (x > 0.0f) == (bird.speed > 0.0f)) bird.Deactivate();
}

// ---- EmberEmitter

void EmberEmitter::Start() {
  if (pooled_) return;
  if (!template_) return;
  windSeed_ = Engine::Random::Value() * 100.0f;
  pooled_ = CreatePool(template_, kCopyPrefix, poolSize_, embers_);
}

std::size_t EmberEmitter::ActiveCount() const {
  std::size_t count = 0;
  for (const Ember& ember : embers_) count += ember.active ? 1 : 0;
  return count;
}

// A random point of the area's rect, shifted by the area's local position into the space of the
// area's parent. Without an area it is the origin.
Engine::Vector2 EmberEmitter::RandomPoint() const {
  if (!area_) return {};
  const Engine::Rect rect = area_->Rect();
  const Engine::Vector3 offset = area_->LocalPosition();
  return {Engine::Random::Range(rect.XMin(), rect.XMin() + rect.Width()) + offset.x,
          Engine::Random::Range(rect.YMin(), rect.YMin() + rect.Height()) + offset.y};
}

void EmberEmitter::Spawn(Engine::Vector2 position) {
  for (Ember& ember : embers_) {
    if (ember.active) continue;
    ember.x = position.x;
    ember.y = position.y;
    ember.riseSpeed = Engine::Random::Range(riseMin_, riseMax_);
    ember.age = 0.0f;
    ember.lifetime = Engine::Random::Range(lifeMin_, lifeMax_);
    ember.seed = Engine::Random::Value() * 100.0f;
    ember.size = Engine::Random::Range(sizeMin_, sizeMax_);
    ember.stretch = Engine::Random::Range(stretchMin_, stretchMax_);
    ember.Activate();
    return;
  }
  // A full pool skips the spawn.
}

void EmberEmitter::SpawnCluster() {
  const Engine::Vector2 centre = RandomPoint();
  // The upper bound of the integer range is exclusive, hence the + 1 that lets clusterMax_ itself
  // come up.
  const std::int32_t n = Engine::Random::Range(clusterMin_, clusterMax_ + 1);
  for (std::int32_t i = 0; i < n; ++i) Spawn(centre + InsideUnitCircle() * 12.0f);
}

// A second call replaces the running multiplier and end time instead of adding to them. The
// clusters come even while emitting is off; the faster rate needs it on.
void EmberEmitter::Boost(std::int32_t clusters, float rateMultiplier, float duration) {
  for (std::int32_t i = 0; i < clusters; ++i) SpawnCluster();
  boostMultiplier_ = rateMultiplier;
  boostUntil_ = Engine::Time::ScaledTime() + duration;
}

void EmberEmitter::Update() {
  if (!pooled_) return;
  const float dt = Engine::Time::DeltaTime();
  const float now = Engine::Time::ScaledTime();
  if (emitting_) {
    const float r = now < boostUntil_ ? rate_ * boostMultiplier_ : rate_;
    // Carries the fraction of an ember between frames: at rate 4 and 0.1 s per frame the sum goes
    // 0.4, 0.8, 1.2, which spawns one and keeps 0.2.
    accumulator_ += r * dt;
    while (accumulator_ >= 1.0f) {
      accumulator_ -= 1.0f;
      Spawn(RandomPoint());
    }
    // Scaling the chance by dt makes it a rate per second: 0.25 means a cluster about every four
    // seconds at ordinary frame rates.
    if (Engine::Random::Value() < dt * clusterChance_) SpawnCluster();
  }
  // Noise from 0 to 1 is mapped to -1 to 1, so the wind blows both ways. One value serves all
  // embers of the frame, which makes them drift together; their own jitter is added in StepEmber.
  const float wind =
      (Engine::Mathf::PerlinNoise(windSeed_, now * windFrequency_) * 2.0f - 1.0f) * windStrength_;
  for (Ember& ember : embers_) {
    if (ember.active) StepEmber(ember, wind + windBias_, dt);
  }
}

void EmberEmitter::StepEmber(Ember& ember, float windX, float dt) const {
  ember.age += dt;
  // Tested before the division below, so a lifetime of zero ends here and f stays under 1.
  if (ember.age >= ember.lifetime) {
    ember.Deactivate();
    return;
  }
  const float f = ember.age / ember.lifetime;
  const float vx =
      (Engine::Mathf::PerlinNoise(ember.seed, jitterFrequency_ * ember.age) * 2.0f - 1.0f) *
          jitterStrength_ +
      windX;
  // The rise slows linearly over life: with factor 0.35, an ember starting at 60 climbs at 40.5
  // halfway and nears 21 at its end.
  const float vy = ((endSpeedFactor_ - 1.0f) * f + 1.0f) * ember.riseSpeed;
  ember.x += vx * dt;
  ember.y += vy * dt;

  // k is the speed as a share of riseMax_. With size 5, stretch 14 and k 0.5 the length is 7
  // before shrinking; a slow ember falls back to a square of its size.
  const float k =
      Engine::Mathf::Clamp01(std::sqrt(vx * vx + vy * vy) / Engine::Mathf::Max(riseMax_, 1.0f));
  const float shrink = 1.0f - 0.5f * f;
  ember.rect->SetSizeDelta(Engine::Vector2(
      ember.size * shrink, Engine::Mathf::Max(ember.size, k * ember.stretch) * shrink));
  ember.rect->SetAnchoredPosition(Engine::Vector2(ember.x, ember.y));
  // The long side along the motion.
  ember.rect->SetLocalRotation(Engine::Quaternion::Euler(
      0.0f, 0.0f, std::atan2(vy, vx) * (180.0f / std::numbers::pi_v<float>)-90.0f));

  // The middle colour is reached at a quarter of life, and the remaining three quarters fade to
  // the end colour. The alpha blended here is overwritten below.
  Engine::Color colour =
      f < 0.25f ? Engine::Color::Lerp(colourStart_, colourMid_, Engine::Mathf::Clamp01(4.0f * f))
                : Engine::Color::Lerp(colourMid_, colourEnd_,
                                      Engine::Mathf::Clamp01((f - 0.25f) / 0.75f));
  // A 0.15 s fade-in, a fade-out over the last 45 % of life and a flicker between 60 and 100 %.
  colour.a = (Engine::Mathf::PerlinNoise(ember.seed + 50.0f, flickerFrequency_ * ember.age) * 0.4f +
              0.6f) *
             (1.0f - Engine::Mathf::Clamp01((f - 0.55f) / 0.45f)) *
             Engine::Mathf::Clamp01(ember.age / 0.15f) * maxAlpha_;
  ember.image->SetColor(colour);
}

// ---- MoteEmitter

void MoteEmitter::Start() {
  if (pooled_) return;
  pooled_ = CreatePool(template_, kCopyPrefix, poolSize_, motes_);
}

void MoteEmitter::Update() {
  if (!pooled_) return;
  const float dt = Engine::Time::DeltaTime();
  accumulator_ += dt * rate_;
  while (accumulator_ >= 1.0f) {
    accumulator_ -= 1.0f;
    Spawn();
  }
  for (Mote& mote : motes_) {
    if (mote.active) StepMote(mote, dt);
  }
}

void MoteEmitter::Spawn() {
  // The caller has already taken this mote off the accumulator, so a spawn skipped here or below
  // is not made up later.
  if (sources_.empty()) return;
  Mote* free = nullptr;
  for (Mote& mote : motes_) {
    if (!mote.active) {
      free = &mote;
      break;
    }
  }
  if (free == nullptr) return;
  const Engine::Ref<Engine::Transform>& source = sources_[static_cast<std::size_t>(
      Engine::Random::Range(0, static_cast<std::int32_t>(sources_.size())))];
  if (!source) return;
  Mote& mote = *free;
  mote.x = source->LocalPosition().x + Engine::Random::Range(-jitterX_, jitterX_);
  mote.y = source->LocalPosition().y + Engine::Random::Range(-jitterY_, jitterY_);
  mote.riseSpeed = Engine::Random::Range(riseMin_, riseMax_);
  mote.driftX = Engine::Random::Range(-8.0f, 8.0f);
  mote.age = 0.0f;
  mote.lifetime = Engine::Random::Range(lifeMin_, lifeMax_);
  mote.active = true;
  mote.phase = Engine::Random::Value() * kTwoPi;
  const float s = Engine::Random::Range(sizeMin_, sizeMax_);
  mote.rect->SetSizeDelta(Engine::Vector2(s, s));
  mote.Activate();
}

void MoteEmitter::StepMote(Mote& mote, float dt) const {
  mote.age += dt;
  if (mote.age >= mote.lifetime) {
    mote.Deactivate();
    return;
  }
  mote.x += dt * mote.driftX;
  mote.y += dt * mote.riseSpeed;
  // The sway is added only to the shown position. Stored in mote.x it would pile up from frame to
  // frame.
  mote.rect->SetAnchoredPosition(
      Engine::Vector2(std::sin(2.0f * mote.age + mote.phase) * sway_ + mote.x, mote.y));
  // Fades in over the first third of a second while falling linearly over life: at age 0.1 of 4 s,
  // 0.3 times 0.975 times maxAlpha_.
  Core::SetGraphicAlpha(mote.image, (1.0f - mote.age / mote.lifetime) *
                                        Engine::Mathf::Min(3.0f * mote.age, 1.0f) * maxAlpha_);
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::FlockSpawner)
ENGINE_DEFINE_FIELDS(Tarv::UI::EmberEmitter)
ENGINE_DEFINE_FIELDS(Tarv::UI::MoteEmitter)
