// Draws the game's face sprites, food icons and UI icons as PNG files.
// Usage: oro_art OUTPUT_FOLDER  (writes OUTPUT_FOLDER/Game/Faces/Face_<n>.png for the hero
// faces and OUTPUT_FOLDER/Game/Followeds/<id>_<Name>.png, the icon of each food model, and the UI
// icons OUTPUT_FOLDER/UI/<Name>.png)

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

// Side of each image in pixels. Shapes use 0..1 units, so one pixel is 1/128, about 0.008 units,
// and details thinner than that turn faint.
constexpr int kSize = 128;

// Channels run from 0 to 1 and are not multiplied by alpha. Three values give an opaque colour,
// because a defaults to 1.
struct Color {
  float r, g, b, a = 1;
};

constexpr Color kInk{0.16f, 0.11f, 0.13f};
constexpr Color kWhite{1, 1, 1};
constexpr Color kBlush{1.0f, 0.45f, 0.55f, 0.55f};
constexpr Color kTongue{1.0f, 0.42f, 0.5f};

// Signed distance in canvas units (0..1 across the image): negative inside.
using Shape = std::function<float(float x, float y)>;

Shape Circle(float cx, float cy, float radius) {
  return [=](float x, float y) { return std::hypot(x - cx, y - cy) - radius; };
}

// k is 1 on the outline, and scaling by the smaller radius makes the result a distance only along
// the short axis. With radii 0.1 and 0.05, a point 0.01 beyond the long end yields 0.005, so the
// edge is a little softer there. Both radii must be above zero.
Shape Ellipse(float cx, float cy, float rx, float ry) {
  return [=](float x, float y) {
    const float k = std::hypot((x - cx) / rx, (y - cy) / ry);
    return (k - 1) * std::min(rx, ry);
  };
}

Shape Box(float cx, float cy, float hx, float hy, float round = 0) {
  return [=](float x, float y) {
    const float dx = std::abs(x - cx) - hx + round;
    const float dy = std::abs(y - cy) - hy + round;
    return std::hypot(std::max(dx, 0.0f), std::max(dy, 0.0f)) + std::min(std::max(dx, dy), 0.0f) -
           round;
  };
}

// A thick line from (ax, ay) to (bx, by).
Shape Segment(float ax, float ay, float bx, float by, float radius) {
  // t is the nearest point's place along the line; clamping it to 0..1 gives the round ends. The
  // two end points must differ, as their squared distance is the divisor. The stroke is twice
  // radius wide.
  return [=](float x, float y) {
    const float px = x - ax, py = y - ay, ux = bx - ax, uy = by - ay;
    const float t = std::clamp((px * ux + py * uy) / (ux * ux + uy * uy), 0.0f, 1.0f);
    return std::hypot(px - ux * t, py - uy * t) - radius;
  };
}

// A thick circular arc around (cx, cy) between the angles `from` and `to` (radians, y down).
Shape Arc(float cx, float cy, float radius, float from, float to, float thickness) {
  // Approximates the arc by 24 straight strokes and takes the smallest distance, which unites
  // them. For a half circle of radius 0.06 the chords stray by about 0.0001, far below a pixel. As
  // in Segment, thickness is half the stroke's width.
  return [=](float x, float y) {
    float best = 1e9f;
    constexpr int kSteps = 24;
    for (int i = 0; i < kSteps; ++i) {
      const float a0 = from + (to - from) * i / kSteps;
      const float a1 = from + (to - from) * (i + 1) / kSteps;
      best = std::min(
          best, Segment(cx + radius * std::cos(a0), cy + radius * std::sin(a0),
                        cx + radius * std::cos(a1), cy + radius * std::sin(a1), thickness)(x, y));
    }
    return best;
  };
}

// The larger distance is negative only where both are, so only the common area is inside. The
// lambda keeps copies of both shapes, so the result may outlive its arguments.
Shape Intersect(Shape a, Shape b) {
  return [=](float x, float y) { return std::max(a(x, y), b(x, y)); };
}

// Negating b swaps its inside and outside, which leaves the part of a that lies outside b.
Shape Subtract(Shape a, Shape b) {
  return [=](float x, float y) { return std::max(a(x, y), -b(x, y)); };
}

// The outline's radius swings with the angle between the full radius at five points and half of it
// in the valleys. As y runs down, the quarter turn added to the angle puts one point at the top.
// The result is measured along the ray from the centre, not to the nearest edge.
Shape Star(float cx, float cy, float radius) {
  return [=](float x, float y) {
    const float angle = std::atan2(y - cy, x - cx) + std::numbers::pi_v<float> / 2;
    const float wave = 0.5f + 0.5f * std::cos(5 * angle);
    return std::hypot(x - cx, y - cy) - radius * (0.5f + 0.5f * wave);
  };
}

// Unites two round lobes with a wedge that narrows downwards and ends about 0.97 * size below cy.
Shape Heart(float cx, float cy, float size) {
  const Shape lobes = [=](float x, float y) {
    return std::min(Circle(cx - size * 0.5f, cy - size * 0.25f, size * 0.55f)(x, y),
                    Circle(cx + size * 0.5f, cy - size * 0.25f, size * 0.55f)(x, y));
  };
  const Shape tip = [=](float x, float y) {
    const float dy = y - (cy - size * 0.2f);
    return std::abs(x - cx) + dy * 0.9f - size * 1.05f;
  };
  return [=](float x, float y) {
    // The second term cuts the wedge off at the height of the lobes' centres; without it the wedge
    // would go on widening above them.
    return std::min(lobes(x, y), std::max(tip(x, y), cy - size * 0.25f - y));
  };
}

// Collects layers in floating point, row by row from the top, and rounds to bytes only in Save.
// Order matters: each Fill covers what earlier ones painted.
class Canvas {
 public:
  // The alpha of 0 is spelled out because a default Color would be opaque and hide the background.
  Canvas() : pixels_(kSize * kSize, Color{0, 0, 0, 0}) {}

  // Paints `color` over what is there, where `shape` covers, anti-aliased over one pixel.
  void Fill(const Shape& shape, Color color) {
    for (int row = 0; row < kSize; ++row) {
      for (int column = 0; column < kSize; ++column) {
        // Samples at the pixel's centre, hence the half.
        const float x = (column + 0.5f) / kSize, y = (row + 0.5f) / kSize;
        // Times kSize the distance is in pixels: an edge through the centre gives 0.5, half a
        // pixel inside gives 1 and half a pixel outside 0.
        const float coverage = std::clamp(0.5f - shape(x, y) * kSize, 0.0f, 1.0f);
        if (coverage > 0) Blend(pixels_[row * kSize + column], color, coverage * color.a);
      }
    }
  }

  bool Save(const std::filesystem::path& file) const {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(pixels_.size() * 4);
    for (const Color& pixel : pixels_) {
      for (float channel : {pixel.r, pixel.g, pixel.b, pixel.a}) {
        // Clamped before scaling so that the byte cannot wrap; 0.5 becomes 127.5 and rounds to
        // 128.
        bytes.push_back(
            static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)));
      }
    }
    // The PNG writer creates no folders itself.
    std::filesystem::create_directories(file.parent_path());
    // The last argument is the length of a row in bytes; the writer returns 0 on failure.
    return stbi_write_png(file.c_str(), kSize, kSize, 4, bytes.data(), kSize * 4) != 0;
  }

 private:
  // Straight-alpha "over".
  static void Blend(Color& under, Color over, float alpha) {
    // Over a transparent pixel out equals alpha and mix returns the new colour unchanged, so soft
    // edges get no dark fringe. White at 0.5 over opaque black gives grey 0.5 with alpha 1.
    const float out = alpha + under.a * (1 - alpha);
    // Nothing is visible on either side, and mix would divide by zero.
    if (out <= 0) return;
    auto mix = [&](float top, float bottom) {
      return (top * alpha + bottom * under.a * (1 - alpha)) / out;
    };
    // All four values are computed before the assignment, so each mix still reads the old pixel.
    under = {mix(over.r, under.r), mix(over.g, under.g), mix(over.b, under.b), out};
  }

  std::vector<Color> pixels_;
};

// Faces: a pair of eyes, a mouth and a few extras, on a transparent background so that the
// hero's body colour shows through.
enum class Eyes { Dots, Sparkly, Happy, Wink, Stars, Hearts, Sleepy, Glasses, Wide };
enum class Mouth { Smile, Grin, Tongue, Oh, Cat, Teeth };

struct Face {
  Eyes eyes;
  Mouth mouth;
  bool blush;
  bool brows;
};

// Draws one eye centred at (cx, cy). left means the left side of the image and matters only to
// Wink and Wide.
void DrawEye(Canvas& canvas, Eyes eyes, float cx, float cy, bool left) {
  constexpr float kPi = std::numbers::pi_v<float>;
  switch (eyes) {
    case Eyes::Dots:
      canvas.Fill(Circle(cx, cy, 0.07f), kInk);
      canvas.Fill(Circle(cx + 0.022f, cy - 0.025f, 0.022f), kWhite);
      break;
    case Eyes::Sparkly:
      canvas.Fill(Ellipse(cx, cy, 0.075f, 0.095f), kInk);
      canvas.Fill(Circle(cx + 0.025f, cy - 0.035f, 0.03f), kWhite);
      canvas.Fill(Circle(cx - 0.025f, cy + 0.035f, 0.014f), kWhite);
      break;
    case Eyes::Happy:
      // With y running down, pi to 2 pi passes over the top, so the eye is an upward arch. The
      // centre sits 0.03 low so that the arch spans cy - 0.03 to cy + 0.03.
      canvas.Fill(Arc(cx, cy + 0.03f, 0.06f, kPi, 2 * kPi, 0.018f), kInk);
      break;
    case Eyes::Wink:
      if (left) {
        // Recurses just once, as Sparkly draws directly.
        DrawEye(canvas, Eyes::Sparkly, cx, cy, left);
      } else {
        // The two strokes meet at the right and form a ">".
        canvas.Fill(Segment(cx - 0.06f, cy - 0.03f, cx + 0.05f, cy, 0.017f), kInk);
        canvas.Fill(Segment(cx - 0.06f, cy + 0.03f, cx + 0.05f, cy, 0.017f), kInk);
      }
      break;
    case Eyes::Stars:
      canvas.Fill(Star(cx, cy, 0.085f), Color{1.0f, 0.8f, 0.1f});
      canvas.Fill(Subtract(Star(cx, cy, 0.1f), Star(cx, cy, 0.085f)), kInk);
      break;
    case Eyes::Hearts:
      canvas.Fill(Heart(cx, cy, 0.06f), Color{0.93f, 0.16f, 0.32f});
      canvas.Fill(Circle(cx - 0.03f, cy - 0.03f, 0.015f), kWhite);
      break;
    case Eyes::Sleepy:
      // 0 to pi passes below the centre, so this lid sags where Happy's arches.
      canvas.Fill(Arc(cx, cy - 0.02f, 0.06f, 0, kPi, 0.018f), kInk);
      break;
    case Eyes::Glasses:
      canvas.Fill(Circle(cx, cy, 0.05f), kInk);
      canvas.Fill(Subtract(Circle(cx, cy, 0.11f), Circle(cx, cy, 0.09f)), kInk);
      break;
    case Eyes::Wide:
      canvas.Fill(Circle(cx, cy, 0.1f), kWhite);
      canvas.Fill(Subtract(Circle(cx, cy, 0.1f), Circle(cx, cy, 0.085f)), kInk);
      // The pupils shift 0.02 towards the nose, to x = 0.33 and 0.67 in a face. The highlights
      // stay 0.015 right of each pupil, so the light seems to come from one side.
      canvas.Fill(Circle(cx + (left ? 0.02f : -0.02f), cy + 0.01f, 0.05f), kInk);
      canvas.Fill(Circle(cx + (left ? 0.035f : -0.005f), cy - 0.01f, 0.016f), kWhite);
      break;
  }
}

void DrawMouth(Canvas& canvas, Mouth mouth) {
  constexpr float kPi = std::numbers::pi_v<float>;
  constexpr float cx = 0.5f, cy = 0.66f;
  switch (mouth) {
    case Mouth::Smile:
      // From 27 to 153 degrees through the bottom, which turns the corners of the mouth up.
      canvas.Fill(Arc(cx, cy - 0.05f, 0.11f, 0.15f * kPi, 0.85f * kPi, 0.02f), kInk);
      break;
    case Mouth::Grin: {
      // The box starts at y = 0.62, the circle's centre, so the lower half of the disc remains,
      // with a flat top.
      const Shape open = Intersect(Circle(cx, cy - 0.04f, 0.14f), Box(cx, cy + 0.08f, 0.2f, 0.12f));
      canvas.Fill(open, kInk);
      // Clipped to the open mouth, because the tongue's circle reaches below it.
      canvas.Fill(Intersect(open, Circle(cx, cy + 0.14f, 0.08f)), kTongue);
      break;
    }
    case Mouth::Tongue:
      canvas.Fill(Arc(cx, cy - 0.05f, 0.11f, 0.15f * kPi, 0.85f * kPi, 0.02f), kInk);
      canvas.Fill(Ellipse(cx + 0.03f, cy + 0.08f, 0.05f, 0.06f), kTongue);
      canvas.Fill(Segment(cx + 0.03f, cy + 0.06f, cx + 0.03f, cy + 0.11f, 0.006f),
                  Color{0.8f, 0.25f, 0.35f});
      break;
    case Mouth::Oh:
      canvas.Fill(Ellipse(cx, cy + 0.02f, 0.06f, 0.075f), kInk);
      canvas.Fill(Ellipse(cx, cy + 0.05f, 0.035f, 0.03f), kTongue);
      break;
    case Mouth::Cat:
      // The two arcs meet at cx, where the left one ends and the right one begins.
      canvas.Fill(Arc(cx - 0.05f, cy, 0.05f, 0, kPi, 0.018f), kInk);
      canvas.Fill(Arc(cx + 0.05f, cy, 0.05f, 0, kPi, 0.018f), kInk);
      break;
    case Mouth::Teeth: {
      const Shape open = Box(cx, cy + 0.03f, 0.13f, 0.06f, 0.05f);
      canvas.Fill(open, kInk);
      // The strip is narrower than the mouth, 0.11 against 0.13, so ink stays visible at both
      // ends.
      canvas.Fill(Intersect(open, Box(cx, cy - 0.01f, 0.11f, 0.025f)), kWhite);
      break;
    }
  }
}

// Paints blush and brows first, then the eyes and the mouth over them. The eyes stand 0.19 either
// side of the middle.
Canvas DrawFace(const Face& face) {
  Canvas canvas;
  if (face.blush) {
    canvas.Fill(Ellipse(0.2f, 0.58f, 0.08f, 0.05f), kBlush);
    canvas.Fill(Ellipse(0.8f, 0.58f, 0.08f, 0.05f), kBlush);
  }
  if (face.brows) {
    canvas.Fill(Segment(0.24f, 0.24f, 0.38f, 0.21f, 0.018f), kInk);
    canvas.Fill(Segment(0.62f, 0.21f, 0.76f, 0.24f, 0.018f), kInk);
  }
  DrawEye(canvas, face.eyes, 0.31f, 0.38f, true);
  DrawEye(canvas, face.eyes, 0.69f, 0.38f, false);
  // Bridges the gap between the rims: with radius 0.11 they end at 0.31 + 0.11 = 0.42 and 0.69 -
  // 0.11 = 0.58. Move it along with the eyes.
  if (face.eyes == Eyes::Glasses) canvas.Fill(Segment(0.42f, 0.37f, 0.58f, 0.37f, 0.015f), kInk);
  DrawMouth(canvas, face.mouth);
  return canvas;
}

// The 18 faces, in hero order: the nine of the first set, then the nine of the second.
constexpr std::array<Face, 18> kFaces{{
    {Eyes::Dots, Mouth::Smile, true, false},
    {Eyes::Sparkly, Mouth::Grin, true, false},
    {Eyes::Happy, Mouth::Grin, true, false},
    {Eyes::Wink, Mouth::Tongue, false, false},
    {Eyes::Dots, Mouth::Oh, false, true},
    {Eyes::Sleepy, Mouth::Cat, true, false},
    {Eyes::Wide, Mouth::Teeth, false, false},
    {Eyes::Glasses, Mouth::Smile, false, false},
    {Eyes::Sparkly, Mouth::Cat, true, true},
    {Eyes::Stars, Mouth::Grin, false, false},
    {Eyes::Hearts, Mouth::Smile, true, false},
    {Eyes::Happy, Mouth::Tongue, true, false},
    {Eyes::Wide, Mouth::Oh, true, false},
    {Eyes::Glasses, Mouth::Teeth, false, true},
    {Eyes::Wink, Mouth::Grin, true, false},
    {Eyes::Stars, Mouth::Cat, true, false},
    {Eyes::Hearts, Mouth::Grin, false, false},
    {Eyes::Sleepy, Mouth::Smile, false, true},
}};

// Food icons, each named like its model template in assets/Game/Followeds/.
void DrawApple(Canvas& c) {
  c.Fill(Segment(0.5f, 0.3f, 0.55f, 0.12f, 0.025f), Color{0.45f, 0.28f, 0.12f});
  c.Fill(Ellipse(0.66f, 0.17f, 0.11f, 0.05f), Color{0.3f, 0.75f, 0.25f});
  // The circles cross at x = 0.5, which leaves a dip at the top that hides the stem's lower end.
  c.Fill(Circle(0.4f, 0.58f, 0.28f), Color{0.9f, 0.15f, 0.15f});
  c.Fill(Circle(0.6f, 0.58f, 0.28f), Color{0.9f, 0.15f, 0.15f});
  c.Fill(Ellipse(0.35f, 0.48f, 0.06f, 0.1f), Color{1, 0.75f, 0.75f, 0.8f});
}

void DrawBanana(Canvas& c) {
  // Cutting away a circle shifted up and left leaves a crescent, thickest at the lower right. The
  // box then trims everything above y = 0.2.
  const Shape body = Subtract(Circle(0.42f, 0.38f, 0.42f), Circle(0.34f, 0.22f, 0.4f));
  c.Fill(Intersect(body, Box(0.5f, 0.6f, 0.45f, 0.4f)), Color{1.0f, 0.85f, 0.2f});
  c.Fill(Circle(0.83f, 0.42f, 0.035f), Color{0.4f, 0.3f, 0.1f});
  c.Fill(Circle(0.09f, 0.52f, 0.03f), Color{0.4f, 0.3f, 0.1f});
}

void DrawCherry(Canvas& c) {
  const Color stem{0.3f, 0.55f, 0.2f};
  // Stems first, so the fruits cover their lower ends; both start from the same point at the top.
  c.Fill(Segment(0.32f, 0.62f, 0.55f, 0.15f, 0.018f), stem);
  c.Fill(Segment(0.7f, 0.64f, 0.55f, 0.15f, 0.018f), stem);
  c.Fill(Ellipse(0.64f, 0.14f, 0.1f, 0.045f), Color{0.35f, 0.75f, 0.3f});
  c.Fill(Circle(0.3f, 0.7f, 0.18f), Color{0.85f, 0.05f, 0.2f});
  c.Fill(Circle(0.7f, 0.72f, 0.18f), Color{0.8f, 0.05f, 0.18f});
  c.Fill(Circle(0.24f, 0.64f, 0.04f), Color{1, 0.7f, 0.75f, 0.8f});
  c.Fill(Circle(0.64f, 0.66f, 0.04f), Color{1, 0.7f, 0.75f, 0.8f});
}

void DrawDonut(Canvas& c) {
  const Shape ring = Subtract(Circle(0.5f, 0.5f, 0.4f), Circle(0.5f, 0.5f, 0.13f));
  c.Fill(ring, Color{0.85f, 0.6f, 0.3f});
  // Narrower than the dough at both rims, so the dough shows around the icing and around the hole.
  const Shape icing = Subtract(Circle(0.5f, 0.48f, 0.35f), Circle(0.5f, 0.49f, 0.17f));
  c.Fill(icing, Color{1.0f, 0.5f, 0.75f});
  const std::array<Color, 3> sprinkles{Color{1, 1, 1}, Color{0.3f, 0.8f, 1}, Color{1, 0.9f, 0.2f}};
  for (int i = 0; i < 10; ++i) {
    // Ten steps of 0.63 radians come to 6.3, just over a full turn, so the sprinkles are spread
    // evenly. Both radii lie within the icing's 0.17 to 0.35.
    const float angle = i * 0.63f;
    const float radius = i % 2 ? 0.23f : 0.29f;
    const float x = 0.5f + radius * std::cos(angle), y = 0.48f + radius * std::sin(angle);
    c.Fill(Segment(x - 0.02f, y - 0.01f, x + 0.02f, y + 0.01f, 0.012f), sprinkles[i % 3]);
  }
}

void DrawWatermelon(Canvas& c) {
  // The box begins at the circle's centre and keeps the lower half. The smaller halves painted
  // over it leave a green rind 0.07 wide and a pale band 0.04 wide.
  const Shape half = Intersect(Circle(0.5f, 0.3f, 0.45f), Box(0.5f, 0.6f, 0.5f, 0.3f));
  c.Fill(half, Color{0.2f, 0.6f, 0.2f});
  c.Fill(Intersect(Circle(0.5f, 0.3f, 0.38f), Box(0.5f, 0.6f, 0.5f, 0.3f)),
         Color{0.95f, 0.95f, 0.8f});
  c.Fill(Intersect(Circle(0.5f, 0.3f, 0.34f), Box(0.5f, 0.6f, 0.5f, 0.3f)),
         Color{0.95f, 0.25f, 0.3f});
  for (const auto& [x, y] :
       {std::pair{0.35f, 0.42f}, {0.5f, 0.48f}, {0.65f, 0.42f}, {0.42f, 0.56f}, {0.58f, 0.56f}}) {
    c.Fill(Ellipse(x, y, 0.015f, 0.025f), kInk);
  }
}

void DrawIceCream(Canvas& c) {
  const Shape cone = [](float x, float y) {
    // Half the width is (0.92 - y) * 0.38: 0.16 at the upper edge, y = 0.5, and 0 at the tip, y =
    // 0.92.
    return std::max(std::abs(x - 0.5f) - (0.92f - y) * 0.38f, std::max(0.5f - y, y - 0.92f));
  };
  c.Fill(cone, Color{0.9f, 0.65f, 0.35f});
  c.Fill(Intersect(cone, Segment(0.3f, 0.5f, 0.6f, 0.92f, 0.01f)), Color{0.75f, 0.5f, 0.25f});
  c.Fill(Intersect(cone, Segment(0.7f, 0.5f, 0.4f, 0.92f, 0.01f)), Color{0.75f, 0.5f, 0.25f});
  c.Fill(Circle(0.5f, 0.38f, 0.22f), Color{1.0f, 0.7f, 0.8f});
  c.Fill(Circle(0.5f, 0.2f, 0.06f), Color{0.9f, 0.1f, 0.2f});
  c.Fill(Circle(0.43f, 0.32f, 0.05f), Color{1, 0.9f, 0.95f});
}

void DrawStrawberry(Canvas& c) {
  const Shape berry = [](float x, float y) {
    // Full width down to y = 0.35, then narrowing to about 0.13 at y = 0.9.
    const float width = 0.34f * (1 - std::max(0.0f, y - 0.35f) * 1.1f);
    return std::max(std::abs(x - 0.5f) - width, std::max(0.28f - y, y - 0.9f));
  };
  // Lowering the value by 0.04 moves every edge outwards by that much, so the berry runs from y =
  // 0.24 to 0.94.
  c.Fill([berry](float x, float y) { return berry(x, y) - 0.04f; }, Color{0.92f, 0.15f, 0.2f});
  for (int i = 0; i < 9; ++i) {
    // Three rows of three, the middle one shifted by half a gap. Seed 4 is in row 1, column 1: x =
    // 0.32 + 0.09 + 0.045 = 0.455, y = 0.54.
    const float x = 0.32f + 0.09f * (i % 3) + (i / 3 % 2) * 0.045f, y = 0.42f + 0.12f * (i / 3);
    c.Fill(Ellipse(x, y, 0.012f, 0.018f), Color{1.0f, 0.9f, 0.4f});
  }
  for (float tip : {0.28f, 0.5f, 0.72f}) {
    c.Fill(Segment(0.5f, 0.26f, tip, 0.16f, 0.04f), Color{0.25f, 0.7f, 0.25f});
  }
}

void DrawCupcake(Canvas& c) {
  const Shape cup = [](float x, float y) {
    // Half the width grows from 0.26 at the bottom to about 0.3 at the top.
    return std::max(std::abs(x - 0.5f) - (0.26f + (0.9f - y) * 0.12f),
                    std::max(0.55f - y, y - 0.9f));
  };
  c.Fill(cup, Color{0.35f, 0.7f, 0.95f});
  for (float x : {0.36f, 0.5f, 0.64f}) {
    c.Fill(Intersect(cup, Segment(x, 0.55f, x, 0.9f, 0.012f)), Color{0.25f, 0.55f, 0.85f});
  }
  // Painted after the cup so that the lowest layer hides its straight upper edge at y = 0.55.
  c.Fill(Ellipse(0.5f, 0.5f, 0.34f, 0.13f), Color{1.0f, 0.95f, 0.85f});
  c.Fill(Ellipse(0.5f, 0.38f, 0.25f, 0.12f), Color{1.0f, 0.95f, 0.85f});
  c.Fill(Ellipse(0.5f, 0.27f, 0.13f, 0.08f), Color{1.0f, 0.95f, 0.85f});
  c.Fill(Circle(0.5f, 0.15f, 0.06f), Color{0.9f, 0.1f, 0.2f});
}

// UI icons and shapes, white where the layout tints them.
void DrawRound(Canvas& c) {
  // The 0.01 left free is a little over one pixel, room for the soft edge.
  c.Fill(Circle(0.5f, 0.5f, 0.49f), kWhite);
}

// A rounded square whose corners keep their shape when the middle is stretched (slice 48).
void DrawPanel(Canvas& c) {
  // The corners take up 0.01 + 0.3 of the side, about 40 of 128 pixels, and so fit inside the 48
  // pixel slice. A larger rounding must stay below that.
  c.Fill(Box(0.5f, 0.5f, 0.49f, 0.49f, 0.3f), kWhite);
}

void DrawRing(Canvas& c) {
  c.Fill(Subtract(Circle(0.5f, 0.5f, 0.49f), Circle(0.5f, 0.5f, 0.38f)), kWhite);
}

void DrawGem(Canvas& c) {
  const Shape gem = [](float x, float y) {
    // The upper part widens from 0.32 at y = 0.22 to 0.4 at y = 0.38. The lower part starts at the
    // same 0.4 (0.44 / 1.1) and closes near y = 0.87, so the outlines meet without a step.
    const float crown = std::max(std::abs(x - 0.5f) - 0.4f + (0.38f - y) * 0.5f, 0.22f - y);
    const float point = std::abs(x - 0.5f) * 1.1f + (y - 0.38f) * 0.9f - 0.44f;
    return y < 0.38f ? crown : std::max(point, 0.38f - y);
  };
  c.Fill(gem, Color{0.2f, 0.85f, 1.0f});
  c.Fill(Intersect(gem, Box(0.5f, 0.3f, 0.5f, 0.08f)), Color{0.65f, 0.97f, 1.0f});
  c.Fill(Intersect(gem, Segment(0.5f, 0.38f, 0.5f, 0.9f, 0.05f)), Color{0.1f, 0.6f, 0.9f});
  c.Fill(Circle(0.34f, 0.3f, 0.04f), kWhite);
}

void DrawKey(Canvas& c) {
  const Color gold{1.0f, 0.78f, 0.15f};
  c.Fill(Subtract(Circle(0.32f, 0.5f, 0.2f), Circle(0.32f, 0.5f, 0.09f)), gold);
  // Starts inside the ring's band, which spans x = 0.41 to 0.52 here, so the shaft joins it
  // without a gap.
  c.Fill(Segment(0.45f, 0.5f, 0.9f, 0.5f, 0.06f), gold);
  c.Fill(Segment(0.78f, 0.5f, 0.78f, 0.66f, 0.05f), gold);
  c.Fill(Segment(0.88f, 0.5f, 0.88f, 0.62f, 0.04f), gold);
}

void DrawPause(Canvas& c) {
  c.Fill(Box(0.36f, 0.5f, 0.08f, 0.26f, 0.04f), kWhite);
  c.Fill(Box(0.64f, 0.5f, 0.08f, 0.26f, 0.04f), kWhite);
}

void DrawTick(Canvas& c) {
  // Both strokes share the point (0.42, 0.72), where their round ends form the corner.
  c.Fill(Segment(0.22f, 0.52f, 0.42f, 0.72f, 0.08f), kWhite);
  c.Fill(Segment(0.42f, 0.72f, 0.8f, 0.3f, 0.08f), kWhite);
}

void DrawHand(Canvas& c) {
  const Color skin{1.0f, 0.86f, 0.72f};
  c.Fill(Box(0.5f, 0.68f, 0.22f, 0.22f, 0.12f), skin);
  c.Fill(Box(0.42f, 0.36f, 0.08f, 0.28f, 0.08f), skin);
  // Ink along the edge of the skin. Size and rounding shrink together, 0.23 - 0.13 = 0.2 - 0.1, so
  // the line keeps its width around the corners.
  c.Fill(Subtract(Box(0.5f, 0.68f, 0.23f, 0.23f, 0.13f), Box(0.5f, 0.68f, 0.2f, 0.2f, 0.1f)), kInk);
  c.Fill(Subtract(Box(0.42f, 0.36f, 0.09f, 0.29f, 0.09f), Box(0.42f, 0.36f, 0.07f, 0.27f, 0.07f)),
         kInk);
}

void DrawArrow(Canvas& c) {
  c.Fill(Segment(0.5f, 0.2f, 0.5f, 0.85f, 0.08f), kWhite);
  c.Fill(Segment(0.5f, 0.15f, 0.25f, 0.42f, 0.08f), kWhite);
  c.Fill(Segment(0.5f, 0.15f, 0.75f, 0.42f, 0.08f), kWhite);
}

// DrawArrow mirrored top to bottom: each y becomes 1 - y, as 0.42 becomes 0.58. Change both
// together to keep them a pair.
void DrawArrowDown(Canvas& c) {
  c.Fill(Segment(0.5f, 0.15f, 0.5f, 0.8f, 0.08f), kWhite);
  c.Fill(Segment(0.5f, 0.85f, 0.25f, 0.58f, 0.08f), kWhite);
  c.Fill(Segment(0.5f, 0.85f, 0.75f, 0.58f, 0.08f), kWhite);
}

void DrawGear(Canvas& c) {
  const Shape teeth = [](float x, float y) {
    const float angle = std::atan2(y - 0.5f, x - 0.5f);
    // The cosine is positive in eight equal sectors, so there are eight teeth, each as wide as the
    // gap beside it.
    const float tooth = std::cos(8 * angle) > 0 ? 0.44f : 0.34f;
    return std::hypot(x - 0.5f, y - 0.5f) - tooth;
  };
  c.Fill(Subtract(teeth, Circle(0.5f, 0.5f, 0.15f)), kWhite);
}

void DrawGlobe(Canvas& c) {
  const Shape ball = Circle(0.5f, 0.5f, 0.42f);
  c.Fill(Subtract(ball, Circle(0.5f, 0.5f, 0.35f)), kWhite);
  c.Fill(Intersect(ball,
                   Subtract(Ellipse(0.5f, 0.5f, 0.2f, 0.42f), Ellipse(0.5f, 0.5f, 0.13f, 0.38f))),
         kWhite);
  c.Fill(Intersect(ball, Box(0.5f, 0.5f, 0.42f, 0.035f)), kWhite);
  // Clipping matters here: at this height the ball is only about 0.37 wide on each side, while the
  // bar reaches 0.42.
  c.Fill(Intersect(ball, Box(0.5f, 0.3f, 0.42f, 0.03f)), kWhite);
  c.Fill(Intersect(ball, Box(0.5f, 0.7f, 0.42f, 0.03f)), kWhite);
}

void DrawSpark(Canvas& c) {
  c.Fill(Star(0.5f, 0.5f, 0.45f), kWhite);
}

// Rays of light around a soft glow, for a chest bursting open.
void DrawBurst(Canvas& c) {
  constexpr int kRays = 12;
  for (int i = 0; i < kRays; ++i) {
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kRays;
    // Long and short rays alternate 30 degrees apart; an odd number of rays would put two long
    // ones side by side.
    const float length = i % 2 == 0 ? 0.46f : 0.36f;
    // Thinner towards the tip.
    for (const auto [from, to, radius] : {std::array{0.0f, 0.55f, 0.03f}, {0.55f, 1.0f, 0.017f}}) {
      c.Fill(Segment(0.5f + from * length * std::cos(angle), 0.5f + from * length * std::sin(angle),
                     0.5f + to * length * std::cos(angle), 0.5f + to * length * std::sin(angle),
                     radius),
             Color{1, 1, 1, 0.8f});
    }
  }
  // Painted after the rays, so that the glow and the solid core cover the place where they all
  // meet.
  c.Fill(Circle(0.5f, 0.5f, 0.2f), Color{1, 1, 1, 0.6f});
  c.Fill(Circle(0.5f, 0.5f, 0.12f), kWhite);
}

// path is relative to the output folder and has no extension; main adds ".png". draw is a plain
// function pointer, so a lambda in the table must not capture anything.
struct Icon {
  const char* path;
  void (*draw)(Canvas&);
};

// Keep the size equal to the number of rows: too many rows do not compile, but a missing one would
// leave a null draw for main to call.
constexpr std::array<Icon, 23> kIcons{{
    {"UI/Gear", DrawGear},
    {"UI/Globe", DrawGlobe},
    {"UI/Round", DrawRound},
    {"UI/Panel", DrawPanel},
    {"UI/Ring", DrawRing},
    {"UI/Gem", DrawGem},
    {"UI/Key", DrawKey},
    {"UI/Pause", DrawPause},
    {"UI/Tick", DrawTick},
    {"UI/Hand", DrawHand},
    {"UI/Arrow", DrawArrow},
    {"UI/ArrowDown", DrawArrowDown},
    {"UI/Spark", DrawSpark},
    {"UI/Burst", DrawBurst},
    {"Game/Followeds/1_Apple", DrawApple},
    {"Game/Followeds/2_Banana", DrawBanana},
    {"Game/Followeds/3_Cherry", DrawCherry},
    {"Game/Followeds/4_Donut", DrawDonut},
    {"Game/Followeds/5_Watermelon", DrawWatermelon},
    {"Game/Followeds/6_IceCream", DrawIceCream},
    {"Game/Followeds/7_Strawberry", DrawStrawberry},
    {"Game/Followeds/8_Cupcake", DrawCupcake},
    {"UI/Heart", [](Canvas& c) { c.Fill(Heart(0.5f, 0.45f, 0.3f), kWhite); }},
}};

}  // namespace

// Returns 2 for wrong usage, 1 if an image could not be written and 0 otherwise.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
    return 2;
  }
  const std::filesystem::path root = argv[1];
  bool saved = true;
  for (size_t i = 0; i < kFaces.size(); ++i) {
    // &= always evaluates the right side, so one failed image does not stop the others. The index
    // gives the names Face_0 to Face_17, so reordering kFaces renames the files.
    saved &= DrawFace(kFaces[i]).Save(root / ("Game/Faces/Face_" + std::to_string(i) + ".png"));
  }
  for (const Icon& icon : kIcons) {
    // A new canvas for each icon, since Fill paints over whatever is already there.
    Canvas canvas;
    icon.draw(canvas);
    saved &= canvas.Save(root / (std::string(icon.path) + ".png"));
  }
  if (!saved) {
    std::fprintf(stderr, "%s: cannot write the images under %s\n", argv[0], root.c_str());
    return 1;
  }
  return 0;
}
