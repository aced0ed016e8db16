// The world's screen settings, apart from TestWorld.cpp: only the tests that use them link the
// renderer's frame code (and the player loop systems that come with it).
#include "engine/render/raster/FrameDamage.h"
#include "tests/support/world/TestWorld.h"

namespace Orlith::Testing {

void TestWorld::SetFullRedraw(bool on) { Engine::Raster::SetFullRedraw(on); }

}  // namespace Orlith::Testing
