#pragma once
// SpriteMeshBuilder: the sprite glow renderer. It draws the silhouettes of a group of sprite
// renderers into one square render texture of its own (no camera: the draw shader maps world
// positions straight into the texture), softens it with a two-pass blur and shows it, tinted,
// on a quad that sorts just behind the group (or just in front of it).
//
// Each sprite is drawn with a mesh of the sprite's own geometry (GetSkinnedMesh): shared per
// sprite, copied per renderer where a mask rule hides triangles, deformed per renderer on the
// processor where a sprite skin bends it.
//
// Automatic mode collects the renderers marked with SpriteGlowMember under Root every quarter
// second of real time and renders every frame. Driven mode (AutoRefresh off) renders only when
// a caller asks: SetRenderers, the settings, then RenderToTexture (or RenderSingle, which for
// one moving renderer only moves the quad while the picture stays the same) and Release.
//
// Owned by: its GameObject; every material, texture, mesh and the output object it makes are
// its own (hide flags 61) and are freed by Release. Thread: main thread.

#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Tarv.Core/Rendering/SpriteTriangleMask.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Math/Bounds.h"
#include "engine/scene/Math/Color.h"
#include "engine/scene/Math/Matrix4x4.h"
#include "engine/scene/Math/Vector4.h"
#include "engine/scene/Transform.h"

namespace Tarv::Core {

using SpriteTriangleMaskList = std::vector<SpriteTriangleMask>;

class SpriteMeshBuilder final : public Engine::Behaviour {
  ENGINE_COMPONENT(SpriteMeshBuilder, Engine::Behaviour)
  ENGINE_FIELDS(root_, drawShader_, blurShader_, compositeShader_, strength_, tint_, opacity_,
                compositeFactor_, margin_, compositeLevel_, resolution_, autoRefresh_, drawInFront_,
                blurEnabled_, ignoreSpriteAlpha_, showOutput_)

 public:
  SpriteMeshBuilder() = default;
  ~SpriteMeshBuilder() override;

  // ---- Settings (every render reads their current values) ----
  // The hierarchy CollectFromRoot walks; its object gives the output its layer, its nearest
  // sorting group the order in front mode.
  Engine::Ref<Engine::Transform> Root() const { return root_; }
  void SetRoot(Engine::Ref<Engine::Transform> root) { root_ = std::move(root); }
  Engine::Ref<Engine::Shader> DrawShader() const { return drawShader_; }
  void SetDrawShader(Engine::Ref<Engine::Shader> shader) { drawShader_ = std::move(shader); }
  Engine::Ref<Engine::Shader> BlurShader() const { return blurShader_; }
  void SetBlurShader(Engine::Ref<Engine::Shader> shader) { blurShader_ = std::move(shader); }
  Engine::Ref<Engine::Shader> CompositeShader() const { return compositeShader_; }
  void SetCompositeShader(Engine::Ref<Engine::Shader> shader) {
    compositeShader_ = std::move(shader);
  }
  // Above 0 for anything to show; multiplies the output alpha after clamping to 0..1.
  float Strength() const { return strength_; }
  void SetStrength(float value) { strength_ = value; }
  Engine::Color Tint() const { return tint_; }
  void SetTint(Engine::Color value) { tint_ = value; }
  // Above 0 for anything to show; multiplies the output alpha after clamping to 0..1.
  float Opacity() const { return opacity_; }
  void SetOpacity(float value) { opacity_ = value; }
  // Above 0 for anything to show; the composite's gain on the glow's alpha.
  float CompositeFactor() const { return compositeFactor_; }
  void SetCompositeFactor(float value) { compositeFactor_ = value; }
  // World-space border kept free around the sprites, and the reach of the blur.
  float Margin() const { return margin_; }
  void SetMargin(float value) { margin_ = value; }
  // The composite's softness, sent clamped to 0..1.
  float CompositeLevel() const { return compositeLevel_; }
  void SetCompositeLevel(float value) { compositeLevel_ = value; }
  // Requested texture edge in pixels (a power of two from 64 to 512 is made: TextureEdge).
  std::int32_t Resolution() const { return resolution_; }
  void SetResolution(std::int32_t value) { resolution_ = value; }
  // Per-frame collection (every 0.25 s of real time) and rendering.
  bool AutoRefresh() const { return autoRefresh_; }
  void SetAutoRefresh(bool value) { autoRefresh_ = value; }
  bool DrawInFront() const { return drawInFront_; }
  void SetDrawInFront(bool value) { drawInFront_ = value; }
  bool BlurEnabled() const { return blurEnabled_; }
  void SetBlurEnabled(bool value) { blurEnabled_ = value; }
  // Draws fully transparent sprites too, and every sprite at alpha 1.
  bool IgnoreSpriteAlpha() const { return ignoreSpriteAlpha_; }
  void SetIgnoreSpriteAlpha(bool value) { ignoreSpriteAlpha_ = value; }
  // The enabled state a full render gives the output renderer.
  bool ShowOutput() const { return showOutput_; }
  void SetShowOutput(bool value) { showOutput_ = value; }

  // ---- The renderer list ----
  // Replaces the list with the present entries (a destroyed renderer counts as absent), each
  // once, in sequence order.
  void SetRenderers(const std::vector<Engine::Ref<Engine::SpriteRenderer>>& renderers);
  // Empties the list, then takes the sprite renderer of every SpriteGlowMember under Root (its
  // own object and inactive objects included), in hierarchy order. Without a root the list
  // stays empty.
  void CollectFromRoot();
  const std::vector<Engine::Ref<Engine::SpriteRenderer>>& Renderers() const { return renderers_; }
  std::int32_t RendererCount() const { return static_cast<std::int32_t>(renderers_.size()); }

  // ---- Rendering ----
  // The full render: the texture holds the new image when the call returns.
  void RenderToTexture();
  // For a list of exactly this one renderer: a full render when the picture may have changed,
  // otherwise the last texture stays and only the quad moves with the renderer.
  void RenderSingle(const Engine::Ref<Engine::SpriteRenderer>& renderer);
  // Frees everything built (the property block stays); safe at any time. The next render
  // rebuilds what it needs.
  void Release();
  // The per-frame step of automatic mode (nothing when AutoRefresh is off).
  void RefreshTick();
  // Present, enabled, on an object active in the hierarchy, with a sprite, and either
  // IgnoreSpriteAlpha or a colour alpha above 0.
  bool IsRenderable(const Engine::Ref<Engine::SpriteRenderer>& renderer) const;

  // ---- Results ----
  // Sprites drawn by the last render (0 after a re-placement).
  std::int32_t DrawnCount() const { return drawnCount_; }
  // The square area the output covers after the last render.
  Engine::Bounds Bounds() const { return bounds_; }
  void SetBounds(const Engine::Bounds& bounds) { bounds_ = bounds; }
  Engine::Ref<Engine::RenderTexture> Texture() const { return mainTexture_; }
  // Width times height times 8 of the main texture (both textures at 4 bytes a pixel).
  std::int64_t TextureMemory() const;
  // The output quad's renderer, once a render made it.
  Engine::Ref<Engine::MeshRenderer> OutputRenderer() const { return outputRenderer_; }
  Engine::Ref<Engine::Mesh> OutputQuad() const { return quadMesh_; }
  Engine::Ref<Engine::Material> CompositeMaterial() const { return compositeMaterial_; }
  Engine::Ref<Engine::Material> BlurMaterial() const { return blurMaterial_; }
  Engine::Ref<Engine::Material> DrawMaterial() const { return drawMaterial_; }
  // The commands of the last full render.
  const Engine::CommandBuffer* Commands() const { return commands_.get(); }
  // The blur kernel: the radius n it was built for (0: none) and its 32 entries.
  std::int32_t BlurRadius() const { return blurRadius_; }
  const std::vector<Engine::Vector4>& Kernel() const { return kernel_; }

  // Calls of RenderSingle that rendered in full and recorded their state, and calls that only
  // moved the quad.
  std::int32_t FullRenderCount() const { return fullRenderCount_; }
  void SetFullRenderCount(std::int32_t value) { fullRenderCount_ = value; }
  std::int32_t FastRenderCount() const { return fastRenderCount_; }
  void SetFastRenderCount(std::int32_t value) { fastRenderCount_ = value; }
  // Calls of RenderToTexture and Release from other code, whatever they did (the builder's own
  // releases on disable, destroy and a new rule list are not counted): what drivers' tests read.
  std::int32_t RenderCount() const { return renderCount_; }
  std::int32_t ReleaseCount() const { return releaseCount_; }

  // ---- Mesh sources ----
  // The mesh built once per sprite from its vertices (z 0), uvs and triangles.
  Engine::Ref<Engine::Mesh> GetSpriteMesh(const Engine::Ref<Engine::Sprite>& sprite);
  // The sprite mesh, or the renderer's copy without the triangles its mask rule hides.
  Engine::Ref<Engine::Mesh> GetRendererMesh(const Engine::Ref<Engine::SpriteRenderer>& renderer);
  // The renderer mesh, deformed by the sprite skin on the renderer's object when it bends the
  // sprite; in the renderer's local space either way. A bone weight naming a bone the skin
  // does not have is an IndexOutOfRangeError.
  Engine::Ref<Engine::Mesh> GetSkinnedMesh(const Engine::Ref<Engine::SpriteRenderer>& renderer);
  // The rule list (shared with whoever keeps it: its contents may change between renders).
  // Another list object releases everything first, so no mesh made under old rules survives.
  const std::shared_ptr<const SpriteTriangleMaskList>& MaskRules() const { return maskRules_; }
  void SetMaskRules(std::shared_ptr<const SpriteTriangleMaskList> rules);

  // ---- Shared steps ----
  // The texture edge for a requested resolution: the smallest power of two not below it,
  // clamped to 64..512 (computed in 64 bits, so any int is safe).
  static std::int32_t TextureEdge(std::int32_t resolution);
  // Deferred destruction while the application plays, immediate otherwise; nothing for none.
  static void DestroySafe(const Engine::Ref<Engine::Object>& object);
  static std::shared_ptr<Engine::Material> CreateMaterial(
      const Engine::Ref<Engine::Shader>& shader);
  static std::shared_ptr<Engine::RenderTexture> CreateTexture(std::int32_t edge,
                                                              std::string_view name);
  static void ReleaseTexture(std::shared_ptr<Engine::RenderTexture>& texture);

 protected:
  void Update() override { RefreshTick(); }
  void OnDisable() override { ReleaseResources(); }
  void OnDestroy() override { ReleaseResources(); }

 private:
  struct MaskedMesh {
    Engine::Ref<Engine::SpriteRenderer> renderer;
    Engine::Ref<Engine::Sprite> sprite;
    std::shared_ptr<Engine::Mesh> mesh;
  };
  struct SpriteMesh {
    Engine::Ref<Engine::Sprite> sprite;
    std::shared_ptr<Engine::Mesh> mesh;
  };
  struct SkinnedMeshEntry {
    Engine::Ref<Engine::SpriteRenderer> renderer;
    Engine::Ref<Engine::Sprite> sprite;
    std::shared_ptr<Engine::Mesh> mesh;
    std::vector<Engine::Vector3> baseVertices;
    std::vector<Engine::Vector3> deformedVertices;
    std::vector<Engine::BoneWeight> boneWeights;
    std::vector<Engine::Matrix4x4> bindPoses;
    std::vector<Engine::Matrix4x4> skinMatrices;
  };
  // One renderable renderer of the current render: its mesh and drawing matrix.
  struct FrameDraw {
    Engine::Ref<Engine::SpriteRenderer> renderer;
    Engine::Ref<Engine::Mesh> mesh;
    Engine::Matrix4x4 matrix;
  };

  void ReleaseResources();
  bool CanRender() const;
  void HideOutput();
  bool EnsureResources();
  void SetBlurRadius(float radius);
  void WriteComposite();
  void ReleaseMeshCaches();
  void DestroyMaskedMesh(MaskedMesh& entry);
  void RecordedFullRender(const Engine::Ref<Engine::SpriteRenderer>& renderer,
                          Engine::Vector3 xAxis, Engine::Vector3 yAxis);
  void Replace(const Engine::Ref<Engine::SpriteRenderer>& renderer, const Engine::Matrix4x4& m);

  // Settings.
  Engine::Ref<Engine::Transform> root_;
  Engine::Ref<Engine::Shader> drawShader_;
  Engine::Ref<Engine::Shader> blurShader_;
  Engine::Ref<Engine::Shader> compositeShader_;
  float strength_ = 0.0f;
  Engine::Color tint_{0.31f, 0.69f, 0.55f, 1.0f};
  float opacity_ = 0.6f;
  float compositeFactor_ = 1.0f;
  float margin_ = 0.08f;
  float compositeLevel_ = 0.8f;
  std::int32_t resolution_ = 256;
  bool autoRefresh_ = true;
  bool drawInFront_ = false;
  bool blurEnabled_ = true;
  bool ignoreSpriteAlpha_ = false;
  bool showOutput_ = true;

  // The group and the current render.
  std::vector<Engine::Ref<Engine::SpriteRenderer>> renderers_;
  std::vector<FrameDraw> frame_;
  double nextCollectionTime_ = 0.0;

  // Mesh sources, keyed by the object's address; each entry keeps a Ref, so an address
  // reused by a new object after the old one died is told apart.
  std::unordered_map<const Engine::Sprite*, SpriteMesh> spriteMeshes_;
  std::unordered_map<const Engine::SpriteRenderer*, MaskedMesh> maskedMeshes_;
  std::unordered_map<const Engine::SpriteRenderer*, SkinnedMeshEntry> skinnedEntries_;
  std::shared_ptr<const SpriteTriangleMaskList> maskRules_;

  // What rendering built.
  std::shared_ptr<Engine::Material> drawMaterial_;
  std::shared_ptr<Engine::Material> blurMaterial_;
  std::shared_ptr<Engine::Material> compositeMaterial_;
  std::shared_ptr<Engine::RenderTexture> mainTexture_;
  std::shared_ptr<Engine::RenderTexture> scratchTexture_;
  std::unique_ptr<Engine::CommandBuffer> commands_;
  Engine::MaterialPropertyBlock block_;
  std::shared_ptr<Engine::Mesh> quadMesh_;
  Engine::Ref<Engine::GameObject> outputObject_;
  Engine::Ref<Engine::MeshRenderer> outputRenderer_;
  std::vector<Engine::Vector3> quadVertices_;
  std::vector<Engine::Vector4> kernel_ = std::vector<Engine::Vector4>(32);
  std::int32_t blurRadius_ = 0;
  std::int32_t drawnCount_ = 0;
  Engine::Bounds bounds_;

  // The single-renderer path's record of its last full render.
  Engine::Ref<Engine::SpriteRenderer> lastRenderer_;
  Engine::Ref<Engine::Sprite> lastSprite_;
  Engine::Ref<Engine::RenderTexture> lastTexture_;
  float lastAlpha_ = 0.0f;
  float lastMargin_ = 0.0f;
  std::int32_t lastResolution_ = 0;
  bool lastFlipX_ = false;
  bool lastFlipY_ = false;
  float lastXLength2_ = 0.0f;
  float lastYLength2_ = 0.0f;
  float lastDot_ = 0.0f;
  Engine::Vector3 corners_[4];
  std::int32_t fullRenderCount_ = 0;
  std::int32_t fastRenderCount_ = 0;
  std::int32_t renderCount_ = 0;
  std::int32_t releaseCount_ = 0;
};

}  // namespace Tarv::Core
