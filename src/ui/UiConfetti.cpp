/*
 * Simulates confetti pieces and draws them all as quads of one mesh. Fire only queues shots;
 * Update counts their delays down, shoots those due, adds rain, moves the pieces and asks for a
 * new mesh, which OnPopulateMesh builds from the same list of pieces.
 */
#include "ui/UiConfetti.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"

REGISTER_COMPONENT_AS(Brevon::UiConfetti, "UiConfetti");

namespace Brevon {

namespace {

// The share of a piece's life over which it fades out.
constexpr float kFadeShare = 0.25f;
// Turns a second of the fastest spin and flutter.
constexpr float kMaxSpin = 2.5f;
constexpr float kMaxFlutter = 3.0f;

}  // namespace

// Takes its ends in either order, since the distribution requires the lower one first.
float UiConfetti::Range(float from, float to) {
  return std::uniform_real_distribution<float>(std::min(from, to), std::max(from, to))(random_);
}

void UiConfetti::Fire() {
  // Holds the cannon's index, not its address, so the list of cannons may change during the delay.
  for (size_t i = 0; i < cannons.size(); ++i) pending_.push_back({i, cannons[i].delay});
}

void UiConfetti::Shoot(const Cannon& cannon) {
  const engine::Rect area = rectTransform()->rect();
  const glm::vec2 from = area.min() + cannon.anchor * area.size();
  for (int i = 0; i < cannon.count; ++i) {
    // The spread is the whole width of the fan: angle 90 with spread 30 gives 75 to 105 degrees.
    const float angle = glm::radians(cannon.angle + Range(-cannon.spread, cannon.spread) * 0.5f);
    const float speed = Range(cannon.speed.x, cannon.speed.y);
    pieces_.push_back(
        NewPiece(from, glm::vec2(std::cos(angle), std::sin(angle)) * speed, keepSpeed));
  }
}

void UiConfetti::Rain(float deltaTime) {
  if (!raining_ || rainRate <= 0) return;
  const engine::Rect area = rectTransform()->rect();
  // Carries the fraction of a piece over to the next frame: at 30 a second and 60 frames a second,
  // each frame adds 0.5 and every second one drops a piece.
  for (rainDue_ += deltaTime * rainRate; rainDue_ >= 1; rainDue_ -= 1) {
    const glm::vec2 from(Range(area.x, area.x + area.width), area.y + area.height + pieceSize.x);
    const glm::vec2 drift(Range(-60.0f, 60.0f), Range(-80.0f, 0.0f));
    // Falling at rainSpeed, where drag and gravity balance; fading only below the rectangle.
    Piece piece = NewPiece(from, drift, std::exp(-gravity / std::max(rainSpeed, 1.0f)));
    // Time to cross the rectangle at the settled speed, which must fit in the part of life before
    // fading. At height 1000 it is 1036 / 260, about 4 seconds, so the piece lives at least 5.3.
    const float fall = (area.height + 2 * pieceSize.x) / std::max(rainSpeed, 1.0f);
    piece.life = std::max(piece.life, fall / (1 - kFadeShare));
    pieces_.push_back(piece);
  }
}

UiConfetti::Piece UiConfetti::NewPiece(glm::vec2 position, glm::vec2 velocity, float keep) {
  Piece piece;
  piece.position = position;
  piece.velocity = velocity;
  piece.size = pieceSize * Range(0.5f, 1.0f);
  if (colors.empty()) {
    piece.color = glm::vec4(1.0f);
  } else {
    const auto pick = static_cast<size_t>(Range(0, static_cast<float>(colors.size())));
    // Rounding can make the draw equal to its upper end, so the index is capped at the last
    // colour.
    piece.color = colors[std::min(pick, colors.size() - 1)];
  }
  piece.angle = Range(0.0f, glm::two_pi<float>());
  piece.spin = glm::two_pi<float>() * Range(-kMaxSpin, kMaxSpin);
  piece.flutter = Range(0.0f, glm::two_pi<float>());
  // Advance divides by the life, so it must stay above 0.
  piece.life = std::max(Range(lifetime.x, lifetime.y), 0.01f);
  piece.keepSpeed = std::clamp(keep, 0.0001f, 1.0f);
  return piece;
}

void UiConfetti::Advance(float deltaTime) {
  for (Piece& piece : pieces_) {
    piece.age += deltaTime / piece.life;
    // Raising to the power of the time step makes drag independent of frame rate: with 0.25 kept
    // per second, two half-second steps each keep 0.5.
    piece.velocity =
        piece.velocity * std::pow(piece.keepSpeed, deltaTime) - glm::vec2(0, gravity * deltaTime);
    piece.position += piece.velocity * deltaTime;
    piece.angle += piece.spin * deltaTime;
    // The pieces all flutter at one rate; their random starting phase keeps them out of step.
    piece.flutter += kMaxFlutter * glm::two_pi<float>() * deltaTime;
  }
  std::erase_if(pieces_, [](const Piece& piece) { return piece.age >= 1; });
}

void UiConfetti::Update() {
  const float deltaTime = engine::Time::unscaledDeltaTime();
  for (PendingShot& shot : pending_) {
    shot.wait -= deltaTime;
    // A shot whose cannon has since been removed is dropped without firing.
    if (shot.wait <= 0 && shot.cannon < cannons.size()) Shoot(cannons[shot.cannon]);
  }
  std::erase_if(pending_, [](const PendingShot& shot) { return shot.wait <= 0; });
  Rain(deltaTime);
  // Tested before Advance, so the frame in which the last pieces die still asks for a mesh and
  // clears them from view.
  if (pieces_.empty()) return;
  Advance(deltaTime);
  SetVerticesDirty();
}

void UiConfetti::OnPopulateMesh(engine::VertexHelper& mesh) {
  mesh.Clear();
  // In the order of the corners below, from lower left by way of upper left; v grows downwards.
  constexpr std::array<glm::vec2, 4> kUvs{glm::vec2(0, 1), glm::vec2(0, 0), glm::vec2(1, 0),
                                          glm::vec2(1, 1)};
  for (const Piece& piece : pieces_) {
    // Paper turning over shows its edge: the width swings with the flutter.
    const glm::vec2 half = piece.size * 0.5f * glm::vec2(std::cos(piece.flutter), 1.0f);
    const float c = std::cos(piece.angle), s = std::sin(piece.angle);
    const auto corner = [&](float x, float y) {
      return glm::vec2(x * c - y * s, x * s + y * c) + piece.position;
    };
    // Full until age 0.75, then falling to 0 at death: age 0.9 gives 0.4.
    const float fade = std::clamp((1 - piece.age) / kFadeShare, 0.0f, 1.0f);
    mesh.AddQuad({corner(-half.x, -half.y), corner(-half.x, half.y), corner(half.x, half.y),
                  corner(half.x, -half.y)},
                 piece.color * color * glm::vec4(1, 1, 1, fade), kUvs);
  }
}

}  // namespace Brevon
