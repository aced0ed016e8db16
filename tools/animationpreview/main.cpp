// orlith-animationpreview: the animation preview scene as a program. Shows the animated
// prefabs of the resources folder (the program's built-in one unless given) one at a time,
// with the preview's panel, until quit or maxFrames frames have run.
//
//   orlith-animationpreview [--resources DIR] [--frames N]

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/content/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Player.h"
#include "engine/scene/SceneManager.h"
#include "tools/animationpreview/AnimationPreview.h"

int main(int argc, char** argv) {
  long long frames = -1;
  std::string resources;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--resources" && i + 1 < argc) {
      resources = argv[++i];
    } else if (arg == "--frames" && i + 1 < argc) {
      frames = std::atoll(argv[++i]);
    } else {
      std::fprintf(stderr, "usage: orlith-animationpreview [--resources DIR] [--frames N]\n");
      return 2;
    }
  }
  if (!resources.empty()) Engine::Resources::SetRoot(resources);
  Engine::SceneManager::RegisterBuiltInScene("AnimationPreview", [](Engine::Scene) {
    Engine::GameObject::Create("Animation Preview")
        ->AddComponent<Orlith::Tools::AnimationPreview>();
  });
  Engine::Player::RunRealTime(frames);
  return 0;
}
