#pragma once

#include <glm/glm.hpp>
#include <random>
#include <vector>

#include "engine/ui/Graphic.h"

namespace Brevon {

// Confetti drawn as one UI mesh: paper pieces shot from cannons at points of the rectangle, or
// raining from its top edge, that fly, fall, spin and flutter on unscaled time and fade at the
// end of their life. Its draws come from a source of its own, so that a celebration never
// changes what the game's random source gives the rules next.
class UiConfetti : public engine::Graphic {
 public:
  // A shot of pieces from a point of the rectangle.
  struct Cannon {
    // Where it stands: 0 .. 1 across the rectangle from its lower-left corner.
    glm::vec2 anchor{0.5f, 0.0f};
    // Degrees from the right, counter-clockwise (90 is straight up), and the spread around it.
    float angle = 90;
    float spread = 30;
    // Canvas units per second, drawn between x and y.
    glm::vec2 speed{900, 1400};
    int count = 40;
    // Seconds after Fire().
    float delay = 0;

    template <class F>
    void Fields(F& f) {
      f("anchor", anchor);
      f("angle", angle);
      f("spread", spread);
      f("speed", speed);
      f("count", count);
      f("delay", delay);
    }
  };

  struct Piece {
    glm::vec2 position{0.0f};
    glm::vec2 velocity{0.0f};
    glm::vec2 size{1.0f};
    glm::vec4 color{1.0f};
    float angle = 0;
    float spin = 0;
    float flutter = 0;
    // Seconds of life, and 0 at birth to 1 at death.
    float life = 1;
    // The share of its speed it keeps after a second.
    float keepSpeed = 1;
    float age = 0;
  };

  static constexpr size_t kInitialCapacity = 512;

  std::vector<Cannon> cannons;
  // Pieces a second falling from the top edge while it rains.
  float rainRate = 30;
  // Canvas units per second squared, downwards.
  float gravity = 1400;
  // The share of its speed a shot piece keeps after a second (air drag).
  float keepSpeed = 0.25f;
  // Canvas units per second at which rain settles down: slower than shot pieces fall.
  float rainSpeed = 260;
  // Seconds a piece lives, drawn between x and y.
  glm::vec2 lifetime{2.5f, 3.5f};
  // Width and height of the largest pieces; the smallest are half as large.
  glm::vec2 pieceSize{18, 10};
  std::vector<glm::vec4> colors{{1.0f, 0.84f, 0.2f, 1.0f},
                                {1.0f, 0.35f, 0.5f, 1.0f},
                                {0.3f, 0.8f, 1.0f, 1.0f},
                                {0.5f, 0.95f, 0.4f, 1.0f},
                                {0.75f, 0.45f, 1.0f, 1.0f}};

  template <class F>
  void Fields(F& f) {
    Graphic::Fields(f);
    f("cannons", cannons);
    f("rainRate", rainRate);
    f("gravity", gravity);
    f("keepSpeed", keepSpeed);
    f("rainSpeed", rainSpeed);
    f("lifetime", lifetime);
    f("pieceSize", pieceSize);
    f("colors", colors);
  }

  UiConfetti() { pieces_.reserve(kInitialCapacity); }

  // Fires every cannon, each after its delay.
  void Fire();
  void StartRain() { raining_ = true; }
  void StopRain() { raining_ = false; }
  bool raining() const { return raining_; }
  const std::vector<Piece>& pieces() const { return pieces_; }

  void Update() override;
  void OnPopulateMesh(engine::VertexHelper& mesh) override;

 private:
  struct PendingShot {
    size_t cannon;
    float wait;
  };

  void Shoot(const Cannon& cannon);
  void Rain(float deltaTime);
  Piece NewPiece(glm::vec2 position, glm::vec2 velocity, float keep);
  // Moves the pieces on and removes the dead ones.
  void Advance(float deltaTime);
  float Range(float from, float to);

  std::vector<Piece> pieces_;
  std::vector<PendingShot> pending_;
  bool raining_ = false;
  float rainDue_ = 0;
  std::minstd_rand random_;
};

}  // namespace Brevon
