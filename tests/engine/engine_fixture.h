// A bare engine with an empty scene, for tests of the engine itself.
#pragma once

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/input.h"

namespace veyra {

// Each test gets its own engine, and time passes only when a helper steps it.
class EngineFixture : public testing::Test {
 protected:
  EngineFixture() {
    engine.AddScene("Empty", [](Node&) {});
    engine.LoadScene("Empty");
  }
  // Fails a test that left an error unhandled. It runs before the engine member is destroyed.
  ~EngineFixture() override { EXPECT_EQ(TakeUnhandledErrors(), std::vector<std::string>{}); }

  Node& NewNode(Vec2 size = {}) { return engine.scene().AddChild("Node").SetSize(size); }
  Component& NewOwner() { return NewNode().Add<Component>(); }
  void Frames(int count = 1) {
    while (count-- > 0) engine.Step(1.0f / 60);
  }
  // Rounds to whole frames: 0.5 seconds are 30 frames, and less than half a frame steps none.
  void Wait(float seconds) { Frames(std::lround(seconds * 60)); }
  // Each event gets a frame of its own, so a swipe or a tap takes three.
  void Post(InputEvent event) {
    engine.input().Post(std::move(event));
    Frames();
  }
  void Swipe(Vec2 from, Vec2 to) {
    Post({InputEvent::Kind::PointerDown, from});
    Post({InputEvent::Kind::PointerMove, to});
    Post({InputEvent::Kind::PointerUp, to});
  }
  void Tap(Vec2 point) { Swipe(point, point); }

  static constexpr Vec2 kMiddle{400, 225};
  Engine engine{{.width = 800, .height = 450, .headless = true}};
};

}  // namespace veyra
