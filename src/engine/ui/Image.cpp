/*
 * Turns a sprite and the fill settings into quads or a triangle fan. OnPopulateMesh first settles
 * the area to draw in and the matching texture rectangle, then hands both to one of three
 * builders. Each builder cuts positions and texture coordinates by the same shares, so a partial
 * fill crops the sprite and does not squeeze it. MeshStateHash tells the base class when these
 * settings call for a new mesh.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ReferenceCodecs.h"

REGISTER_COMPONENT_AS(engine::Image, "Image");

namespace engine {

namespace {

// Degrees, counter-clockwise from +x, at which radial fills start for each origin.
constexpr std::array<float, 4> kRadialStart{-90.0f, 0.0f, 90.0f, 180.0f};

// The point where a ray from the centre at `degrees` leaves the rectangle.
glm::vec2 BorderPoint(const Rect& area, float degrees) {
  const float radians = glm::radians(degrees);
  glm::vec2 direction(std::cos(radians), std::sin(radians));
  // Makes the larger component 1, which puts the direction on the edge of a square from -1 to 1;
  // the next line stretches that to the rectangle. So 45 degrees meets a corner whatever the
  // proportions: in 200 by 100 the offset is (100, 50).
  direction /= std::max(std::abs(direction.x), std::abs(direction.y));
  return area.center() + direction * area.size() * 0.5f;
}

glm::vec2 UvAt(const Rect& area, const glm::vec4& uv, glm::vec2 point) {
  // The lower limit keeps an area without width or height from dividing by zero.
  const glm::vec2 t = (point - area.min()) / glm::max(area.size(), glm::vec2(1e-6f));
  return glm::mix(glm::vec2(uv.x, uv.y), glm::vec2(uv.z, uv.w), t);
}

}  // namespace

Rect Image::DrawingRect() const {
  Rect area = meshRect();
  // Both heights are divisors below, so an empty sprite or area keeps the full rectangle.
  if (!preserveAspect || !sprite || sprite->rect().w <= 0 || area.height <= 0) return area;
  const float spriteAspect = sprite->rect().z / sprite->rect().w;
  const glm::vec2 pivot = rectTransform() ? rectTransform()->pivot : glm::vec2(0.5f);
  // An area wider than the sprite loses width, otherwise height. A square sprite in 200 by 100
  // gets width 100, and a pivot of 0.5 moves it 50 to the right.
  if (area.width / area.height > spriteAspect) {
    const float width = area.height * spriteAspect;
    area.x += (area.width - width) * pivot.x;
    area.width = width;
  } else {
    const float height = area.width / spriteAspect;
    area.y += (area.height - height) * pivot.y;
    area.height = height;
  }
  return area;
}

glm::vec4 Image::UvRect() const {
  if (!sprite || !sprite->texture()) return {0, 1, 1, 0};
  // Textures are stored and sampled from the top row down; sprite rectangles run upwards.
  const glm::vec2 size(sprite->texture()->width(), sprite->texture()->height());
  const glm::vec4& area = sprite->rect();
  // With a texture 100 high, a sprite at y 20 and 30 high gets v 0.8 at its bottom and 0.5 at its
  // top.
  return {area.x / size.x, 1.0f - area.y / size.y, (area.x + area.z) / size.x,
          1.0f - (area.y + area.w) / size.y};
}

void Image::OnPopulateMesh(VertexHelper& mesh) {
  const Rect area = DrawingRect();
  const glm::vec4 uv = UvRect();
  // Sliced without a slice or a sprite falls through to the last branch, which draws one whole
  // quad.
  if (type == Type::Filled && fillMethod == FillMethod::Radial360) {
    AddRadialFill(mesh, area, uv);
  } else if (type == Type::Sliced && slice > 0 && sprite) {
    AddSliced(mesh, area, uv);
  } else {
    AddLinearFill(mesh, area, uv);
  }
}

void Image::AddLinearFill(VertexHelper& mesh, const Rect& area, const glm::vec4& uv) const {
  glm::vec2 low = area.min();
  glm::vec2 high = area.max();
  glm::vec2 uvLow(uv.x, uv.y);
  glm::vec2 uvHigh(uv.z, uv.w);
  if (type == Type::Filled) {
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (amount <= 0) return;
    const int axis = fillMethod == FillMethod::Vertical ? 1 : 0;
    // Only the edge opposite the origin moves, and its texture coordinate with it. From 0 to 100
    // with amount 0.25, origin 1 moves the low edge to 75, and other origins move the high edge to
    // 25.
    if (fillOrigin == 1) {
      low[axis] = glm::mix(high[axis], low[axis], amount);
      uvLow[axis] = glm::mix(uvHigh[axis], uvLow[axis], amount);
    } else {
      high[axis] = glm::mix(low[axis], high[axis], amount);
      uvHigh[axis] = glm::mix(uvLow[axis], uvHigh[axis], amount);
    }
  }
  mesh.AddQuad({low, glm::vec2(low.x, high.y), high, glm::vec2(high.x, low.y)}, color,
               {uvLow, glm::vec2(uvLow.x, uvHigh.y), uvHigh, glm::vec2(uvHigh.x, uvLow.y)});
}

void Image::AddRadialFill(VertexHelper& mesh, const Rect& area, const glm::vec4& uv) const {
  const float sweep = 360.0f * std::clamp(fillAmount, 0.0f, 1.0f);
  if (sweep <= 0) return;
  // The clamp keeps an origin outside 0 to 3 from reading past the table.
  const float start = kRadialStart[std::clamp(fillOrigin, 0, 3)];
  const float turn = fillClockwise ? -1.0f : 1.0f;
  // The mesh may already hold vertices, so the fan's indices count from here.
  const std::uint32_t centre = mesh.currentVertCount();
  mesh.AddVert(area.center(), color, UvAt(area, uv, area.center()));
  // A fan from the centre through the start, every corner passed, and the end. Fills start
  // at an edge's middle, so the corners lie 45 degrees on and then every 90.
  auto addBorder = [&](float offset) {
    const glm::vec2 point = BorderPoint(area, start + turn * offset);
    mesh.AddVert(point, color, UvAt(area, uv, point));
    const std::uint32_t last = mesh.currentVertCount() - 1;
    // The first border point has no predecessor to form a triangle with.
    if (last > centre + 1) mesh.AddTriangle(centre, last - 1, last);
  };
  addBorder(0);
  // Strictly below the sweep, so an end that falls on a corner is not added twice. A sweep of 180
  // gives points at 0, 45, 135 and 180, hence three triangles.
  for (float corner = 45; corner < sweep; corner += 90) addBorder(corner);
  addBorder(sweep);
}

void Image::AddSliced(VertexHelper& mesh, const Rect& area, const glm::vec4& uv) const {
  const glm::vec2 spriteSize(sprite->rect().z, sprite->rect().w);
  // The v span is negative because v runs downwards, and the slice takes its sign from it. A slice
  // of 16 on a sprite 64 wide covers a quarter of the u span.
  const glm::vec2 uvSlice =
      glm::vec2(uv.z - uv.x, uv.w - uv.y) * slice / glm::max(spriteSize, 1.0f);
  // Without a sliceSize, a sprite pixel covers one unit. Half the area is the limit, so opposite
  // corners meet but do not overlap: at 20 wide, a slice of 16 gives an edge of 10 and an empty
  // middle column.
  const float edge = std::min({sliceSize > 0 ? sliceSize : slice, area.width / 2, area.height / 2});
  const std::array<float, 4> xs{area.x, area.x + edge, area.x + area.width - edge,
                                area.x + area.width};
  const std::array<float, 4> ys{area.y, area.y + edge, area.y + area.height - edge,
                                area.y + area.height};
  const std::array<float, 4> us{uv.x, uv.x + uvSlice.x, uv.z - uvSlice.x, uv.z};
  const std::array<float, 4> vs{uv.y, uv.y + uvSlice.y, uv.w - uvSlice.y, uv.w};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const glm::vec2 low(xs[column], ys[row]), high(xs[column + 1], ys[row + 1]);
      const glm::vec2 uvLow(us[column], vs[row]), uvHigh(us[column + 1], vs[row + 1]);
      mesh.AddQuad({low, glm::vec2(low.x, high.y), high, glm::vec2(high.x, low.y)}, color,
                   {uvLow, glm::vec2(uvLow.x, uvHigh.y), uvHigh, glm::vec2(uvHigh.x, uvLow.y)});
    }
  }
}

std::size_t Image::MeshStateHash() const {
  std::size_t seed = Graphic::MeshStateHash();
  // A new field that shapes the mesh must be added here, or changing it leaves the old mesh in
  // place. The sprite counts by its address, so a change inside the same sprite does not alter the
  // hash.
  HashValue(seed, sprite.get());
  HashValue(seed, type);
  HashValue(seed, fillMethod);
  HashValue(seed, fillOrigin);
  HashValue(seed, fillAmount);
  HashValue(seed, fillClockwise);
  HashValue(seed, preserveAspect);
  HashValue(seed, slice);
  HashValue(seed, sliceSize);
  return seed;
}

}  // namespace engine
