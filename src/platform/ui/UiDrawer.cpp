/*
 * Draws the UI nodes into a 2D draw list. For each node draw() gets the canvas projection and the
 * transition state, then finds the control that tints each enabled graphic and calls drawImage()
 * or drawText(). Images are laid out in the rect's local units and projected corner by corner
 * through ScreenRect; text, toasts and the focus frame are laid out in pixels. Parents must come
 * before their children in the node list, because a child reads its parent's entry in reveals_,
 * which is rebuilt on every draw.
 */
#include "platform/ui/UiDrawer.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/core/Engine.h"
#include "platform/render/DrawList2D.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/RenderModule.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/NineSlice.h"
#include "platform/ui/PanelTransition.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiModule.h"

namespace engine {

namespace {

// Takes a point from the rect's local space to the screen in a fixed order: spin, canvas
// placement, shift, projection. It holds references, so it must not outlive the placement and
// projection it is given.
struct ScreenRect {
  const RectPlacement& place;
  const CanvasProjection& projection;
  /// Turn about the rect's centre, degrees clockwise on screen.
  float spin = 0.0f;
  /// Where a transition has the drawing stand, canvas units.
  Vec2 shift{0.0f};
  std::optional<Vec2> at(const Vec2& local) const {
    return projection.toScreen(place.toCanvasPoint(spun(local)) + shift);
  }
  // With a spin of 90 a point right of the centre lands below it.
  Vec2 spun(const Vec2& local) const {
    if (spin == 0.0f) return local;
    const Vec2 centre = place.min + place.size * 0.5f;
    const float a = -spin * math::kDeg2Rad;  // local y points up
    const Vec2 d = local - centre;
    return centre + Vec2{d.x * std::cos(a) - d.y * std::sin(a), d.x * std::sin(a) + d.y * std::cos(a)};
  }
  Vec2 uv(const Vec2& local) const {
    // Local y points up but v runs down, so the lower left corner gives (0, 1). The minimum size
    // prevents a division by zero.
    const Vec2 f = (local - place.min) / glm::max(place.size, Vec2(1e-6f));
    return {f.x, 1.0f - f.y};
  }
};

// Quad over the local box [lo, hi] showing the picture from uvLo (at lo) to uvHi (at hi);
// false when a corner cannot be placed.
bool localQuadUv(DrawList2D& out, const ScreenRect& r, const Vec2& lo, const Vec2& hi, const Vec2& uvLo,
                 const Vec2& uvHi, const glm::vec4& colour, uint32_t texture) {
  // Upper left, upper right, lower right, lower left; uvs below must keep the same order.
  const Vec2 local[4] = {{lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}, {lo.x, lo.y}};
  const glm::vec2 uvs[4] = {{uvLo.x, uvHi.y}, {uvHi.x, uvHi.y}, {uvHi.x, uvLo.y}, {uvLo.x, uvLo.y}};
  glm::vec2 corners[4];
  // Resolves all corners before drawing, so a failure adds nothing to the list.
  for (int i = 0; i < 4; ++i) {
    const auto p = r.at(local[i]);
    if (!p) return false;
    corners[i] = *p;
  }
  out.quad(corners, uvs, colour, texture);
  return true;
}

// Takes the picture coordinates from the box's place in the whole rect, so a part-filled box crops
// the picture instead of squeezing it.
bool localQuad(DrawList2D& out, const ScreenRect& r, const Vec2& lo, const Vec2& hi, const glm::vec4& colour,
               uint32_t texture) {
  return localQuadUv(out, r, lo, hi, r.uv(lo), r.uv(hi), colour, texture);
}

// A sliced shape over the local box [lo, hi] with corners of `radius` local units.
void slicedQuad(DrawList2D& out, const ScreenRect& r, const Vec2& lo, const Vec2& hi, float radius,
                const glm::vec4& colour, const SlicePicture& picture) {
  // The result of each piece is ignored: one that cannot be placed is left out and the others are
  // still drawn.
  forEachSlice(lo, hi, radius, picture.region, [&](const Vec2& a, const Vec2& b, const Vec2& uvA, const Vec2& uvB) {
    localQuadUv(out, r, a, b, uvA, uvB, colour, picture.texture);
  });
}

// The same in drawable pixels (y down), for what is drawn outside any canvas.
void slicedPixels(DrawList2D& out, const Vec2& topLeft, const Vec2& bottomRight, float radius, const glm::vec4& colour,
                  const SlicePicture& picture) {
  forEachSlice(topLeft, bottomRight, radius, picture.region,
               [&](const Vec2& a, const Vec2& b, const Vec2& uvA, const Vec2& uvB) {
                 out.quad(a, b - a, colour, picture.texture, {uvA.x, uvA.y, uvB.x, uvB.y});
               });
}

// Radial fill: a fan of triangles from the centre to the rect's edge, split at the corners so
// that every piece has a straight outer edge.
void radialFill(DrawList2D& out, const ScreenRect& r, float amount, int origin, bool clockwise,
                const glm::vec4& colour, uint32_t texture) {
  const Vec2 half = r.place.size * 0.5f;
  const Vec2 centre = r.place.min + half;
  // A rect without area has no edge for the fan to reach.
  if (half.x <= 0.0f || half.y <= 0.0f) return;
  // Angles in degrees clockwise from up: 0 up, 90 right.
  static constexpr float kOriginAngle[4] = {180.0f, 90.0f, 0.0f, 270.0f};
  // Origins 0 to 3 start at the bottom, right, top and left; other numbers take the nearest of
  // these.
  const float start = kOriginAngle[std::clamp(origin, 0, 3)];
  const float dir = clockwise ? 1.0f : -1.0f;
  const float sweep = std::clamp(amount, 0.0f, 1.0f) * 360.0f;
  // The point on the rect's edge after u degrees of sweep. The ray from the centre stops at
  // whichever side it meets first; a direction almost parallel to a side gets a huge distance to
  // it, so the other side wins.
  auto edgePoint = [&](float u) {
    const float a = (start + dir * u) * math::kDeg2Rad;
    const Vec2 d{std::sin(a), std::cos(a)};
    const float tx = std::fabs(d.x) > 1e-6f ? half.x / std::fabs(d.x) : 1e30f;
    const float ty = std::fabs(d.y) > 1e-6f ? half.y / std::fabs(d.y) : 1e30f;
    return centre + d * std::min(tx, ty);
  };
  std::vector<float> breaks{0.0f, sweep};
  // The angle from up to the upper right corner: 45 for a square, about 63.4 for a rect twice as
  // wide as high. The other three follow by symmetry.
  const float cornerAngle = std::atan2(half.x, half.y) * math::kRad2Deg;
  for (float c : {cornerAngle, 180.0f - cornerAngle, 180.0f + cornerAngle, 360.0f - cornerAngle}) {
    // The corner as degrees of sweep from the start. For a square filled clockwise from the top to
    // 0.5, the sweep is 180 and the breaks are 0, 45, 135 and 180.
    const float u = math::wrapAngle360(dir * (c - start));
    if (u > 0.0f && u < sweep) breaks.push_back(u);
  }
  std::sort(breaks.begin(), breaks.end());
  const auto c = r.at(centre);
  if (!c) return;
  for (size_t i = 0; i + 1 < breaks.size(); ++i) {
    // Skips slivers, such as when a corner falls on the end of the sweep.
    if (breaks[i + 1] - breaks[i] <= 1e-4f) continue;
    const Vec2 p0 = edgePoint(breaks[i]);
    const Vec2 p1 = edgePoint(breaks[i + 1]);
    const auto s0 = r.at(p0);
    const auto s1 = r.at(p1);
    if (!s0 || !s1) return;
    // Repeating the last corner folds the quad into a triangle.
    const glm::vec2 corners[4] = {*c, *s0, *s1, *s1};
    const glm::vec2 uvs[4] = {r.uv(centre), r.uv(p0), r.uv(p1), r.uv(p1)};
    out.quad(corners, uvs, colour, texture);
  }
}

TextAlign horizontalOf(TextAnchor a) {
  switch (a) {
    case TextAnchor::UpperLeft: case TextAnchor::MiddleLeft: case TextAnchor::LowerLeft: return TextAlign::Left;
    case TextAnchor::UpperRight: case TextAnchor::MiddleRight: case TextAnchor::LowerRight: return TextAlign::Right;
    default: return TextAlign::Centre;
  }
}

// 0 top, 1 middle, 2 bottom.
int verticalOf(TextAnchor a) { return static_cast<int>(a) / 3; }

glm::vec4 withAlpha(const Color& c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }

// How sliced shapes dress: corner radius, shadow reach and drop, rim width, all in local units.
constexpr float kCornerRadius = 12.0f;
constexpr float kShadowBlur = 7.0f;
constexpr float kShadowDrop = 4.0f;
// A pressed button's shadow drops less, so that it seems to sink.
constexpr float kPressedDrop = 1.0f;
// The least shadow a control's image gets, even when the image asks for none.
constexpr float kButtonShadow = 0.45f;
constexpr float kRimWidth = 2.0f;
constexpr float kSheenInset = 3.0f;
constexpr float kSheenAlpha = 0.1f;
constexpr float kOutlineStroke = 5.0f;

// What an image's material asks of its drawing.
struct MaterialLook {
  float opacity = 1.0f;
  // Empty when the material sets none. A set value replaces the image's own fill and runs from the
  // left.
  std::optional<float> fill;
  float glow = 0.0f;
  float spin = 0.0f;
};

MaterialLook lookOf(const Material* m) {
  MaterialLook look;
  if (!m) return look;
  // Opacity and fill are read only when the material has them; otherwise full opacity and the
  // image's own fill stay in force.
  if (m->hasProperty("_Globalopacity")) look.opacity = std::clamp(m->getFloat("_Globalopacity"), 0.0f, 1.0f);
  if (m->hasProperty("_Fillpercentage")) look.fill = std::clamp(m->getFloat("_Fillpercentage"), 0.0f, 1.0f);
  look.glow = std::clamp(m->getFloat("_Radius"), 0.0f, 1.0f);
  look.spin = m->getFloat("_Rotation");
  return look;
}

// A sliced image: its shadow, rim, body (cut to its fill) and, on a button, a sheen.
void drawSliced(DrawList2D& out, UiSprites& sprites, TextureStore& store, const Image& image, const ScreenRect& r,
                const Selectable* control, const glm::vec4& c, std::optional<float> materialFill) {
  Vec2 lo = r.place.min;
  Vec2 hi = r.place.min + r.place.size;
  // The material's fill comes first, and fillAmount counts only for images of the Filled type.
  const float fill = materialFill ? *materialFill
                                  : image.type == ImageType::Filled ? std::clamp(image.fillAmount, 0.0f, 1.0f) : 1.0f;
  if (fill <= 0.0f) return;
  if (fill < 1.0f) {
    const bool vertical = !materialFill && image.fillMethod == FillMethod::Vertical;
    const bool fromFar = !materialFill && image.fillOrigin == 1;
    const Vec2 size = (hi - lo) * fill;
    // Shrinks the box itself, so the cut end gets rounded corners too. A box 200 wide at 0.25
    // keeps its left 50 units, or its right 50 from the far side.
    if (vertical) (fromFar ? lo.y : hi.y) = fromFar ? hi.y - size.y : lo.y + size.y;
    else (fromFar ? lo.x : hi.x) = fromFar ? hi.x - size.x : lo.x + size.x;
  }
  // Measured after the cut, because a nearly empty bar can be narrower than it is high and the
  // radius must not exceed half of either side.
  const float shortSide = std::min(hi.x - lo.x, hi.y - lo.y);
  if (image.sprite == "outline") {
    // The corner is sized so that kFrameShare of it equals the stroke, unless half the short side
    // is less. Outlines return here, without shadow, rim or sheen.
    slicedQuad(out, r, lo, hi, std::min(kOutlineStroke / UiSprites::kFrameShare, shortSide * 0.5f), c,
               sprites.slice(SliceLayer::Frame, store));
    return;
  }
  const float radius = image.sprite == "pill" ? shortSide * 0.5f : std::min(kCornerRadius, shortSide * 0.5f);
  // A control that is not interactable keeps its raised look even while pressed.
  const bool pressed = control && control->isPressed() && control->isInteractable();
  const float shadow = control ? std::max(image.shadow, kButtonShadow) : image.shadow;
  if (shadow > 0.0f) {
    const Vec2 drop{0.0f, pressed ? kPressedDrop : kShadowDrop};
    // Grown by the blur on every side and moved down, which is minus in local y. The corner radius
    // grows by the same amount to stay concentric with the body's, and the body is drawn later so
    // that it lies on top.
    slicedQuad(out, r, lo - Vec2(kShadowBlur) - drop, hi + Vec2(kShadowBlur) - drop, radius + kShadowBlur,
               {0.0f, 0.0f, 0.0f, c.a * std::clamp(shadow, 0.0f, 1.0f)}, sprites.slice(SliceLayer::Soft, store));
  }
  const SlicePicture body = sprites.slice(SliceLayer::Fill, store);
  if (image.borderColor.a > 0.0f) {
    // A larger shape in the border colour, drawn before the body so that only its outer edge
    // extends past it.
    slicedQuad(out, r, lo - Vec2(kRimWidth), hi + Vec2(kRimWidth), radius + kRimWidth,
               {image.borderColor.r, image.borderColor.g, image.borderColor.b, image.borderColor.a * c.a}, body);
  }
  slicedQuad(out, r, lo, hi, radius, c, body);
  // At a height of 12 the sheen would be just 3 units high, so boxes up to that height get none.
  if (control && !pressed && hi.y - lo.y > 4.0f * kSheenInset) {
    // A lit upper half tells a button from a panel at a glance.
    const Vec2 sheenLo{lo.x + kSheenInset, (lo.y + hi.y) * 0.5f};
    const Vec2 sheenHi{hi.x - kSheenInset, hi.y - kSheenInset};
    slicedQuad(out, r, sheenLo, sheenHi, std::max(0.0f, radius - kSheenInset), {1.0f, 1.0f, 1.0f, kSheenAlpha * c.a},
               body);
  }
}

// Each line break adds a line height to one ascender and one descender, so three lines take two
// line heights. The descender is added, as a positive distance below the baseline.
float blockHeight(GlyphAtlas& atlas, std::string_view text, int px) {
  const FontMetrics m = atlas.metrics(px);
  const auto lines = static_cast<float>(std::count(text.begin(), text.end(), '\n'));
  return lines * m.lineHeight + m.ascender + m.descender;
}

}  // namespace

// Finds the largest size that fits by halving the range, which relies on text growing with its
// size. If even the smallest does not fit it is returned anyway, and the text overflows the box.
int UiDrawer::fitPixelSize(GlyphAtlas& atlas, std::string_view text, const Vec2& box, int minPx, int maxPx) {
  minPx = std::max(1, minPx);
  maxPx = std::max(minPx, maxPx);
  auto fits = [&](int px) {
    const Vec2 m = atlas.measure(text, px);
    // Half a pixel of slack keeps rounding from rejecting a size that just fits.
    return m.x <= box.x + 0.5f && blockHeight(atlas, text, px) <= box.y + 0.5f;
  };
  if (!fits(minPx)) return minPx;
  int lo = minPx, hi = maxPx;  // fits(lo) holds
  while (lo < hi) {
    // Rounds up: with lo 10 and hi 11, rounding down would try 10 again and never finish.
    const int mid = (lo + hi + 1) / 2;
    if (fits(mid)) lo = mid;
    else hi = mid - 1;
  }
  return lo;
}

// Gives the first enabled match, trying the node's own object before its parent, or null when
// nothing tints the graphic.
const Selectable* UiDrawer::controlOf(const Graphic& g, const UiNode& node) {
  // A control tints the graphic it targets, usually its own or its parent's.
  const GameObject* owners[2] = {node.object, node.object->transform()->parent()
                                                  ? node.object->transform()->parent()->gameObject()
                                                  : nullptr};
  for (const GameObject* o : owners) {
    if (!o) continue;
    for (Selectable* s : o->getComponents<Selectable>())
      if (s->enabled() && s->tintedGraphic() == &g) return s;
  }
  return nullptr;
}

Color UiDrawer::tintOf(const Graphic& g, const Selectable* control) {
  if (!control) return g.color;
  const Color t = control->stateTint();
  return {g.color.r * t.r, g.color.g * t.g, g.color.b * t.b, g.color.a * t.a};
}

// Combines a node's transitions with those above it: alphas multiply and shifts add, so a child at
// 0.5 under a parent at 0.5 shows at 0.25. The result is stored even without a transition, so that
// it reaches deeper levels.
UiDrawer::Reveal UiDrawer::revealOf(const UiNode& node, float now) {
  Reveal reveal;
  if (const Transform* up = node.object->transform()->parent()) {
    // A parent that has no entry leaves the defaults in place.
    auto it = reveals_.find(up->gameObject());
    if (it != reveals_.end()) reveal = it->second;
  }
  for (const PanelTransition* t : node.object->getComponents<PanelTransition>()) {
    if (!t->enabled()) continue;
    reveal.alpha *= t->progress(now);
    reveal.shift += t->offset(now);
  }
  reveals_[node.object] = reveal;
  return reveal;
}

void UiDrawer::draw(DrawList2D& out, const std::vector<UiNode>& nodes, const Vec2& screen, const Camera* camera) {
  std::optional<CanvasProjection> projection;
  const Canvas* projected = nullptr;
  // Unscaled time, so panel transitions do not follow the game's time scale.
  const float now = engine_.clock().unscaledTime();
  // Keyed by object pointer, so entries must not carry over to a frame in which the object may be
  // gone.
  reveals_.clear();
  for (const UiNode& node : nodes) {
    // Rebuilt only when the canvas changes from one node to the next.
    if (node.canvas != projected) {
      projection.emplace(*node.canvas, screen, camera);
      projected = node.canvas;
    }
    const Reveal reveal = revealOf(node, now);
    // Comes after revealOf(), which has stored the zero alpha; the children multiply by it and are
    // hidden as well.
    if (reveal.alpha <= 0.0f) continue;
    // Graphics on one object are drawn in component order, so a later one covers an earlier one.
    for (const auto& c : node.object->components()) {
      auto* g = dynamic_cast<const Graphic*>(c.get());
      if (!g || !g->enabled()) continue;
      const Selectable* control = controlOf(*g, node);
      Color colour = tintOf(*g, control);
      colour.a *= reveal.alpha;
      if (auto* image = dynamic_cast<const Image*>(g))
        drawImage(out, *image, node, {*projection, reveal.shift, control}, colour);
      else if (auto* text = dynamic_cast<const Text*>(g))
        drawText(out, *text, node, {*projection, reveal.shift, control}, colour);
    }
  }
}

// Sliced sprites go to drawSliced() unless their fill is radial; other pictures become a quad
// cropped to the fill, or a fan. The glow and the material's fill apply before the image's own
// type is looked at.
void UiDrawer::drawImage(DrawList2D& out, const Image& image, const UiNode& node, const DrawContext& context,
                         const Color& colour) {
  const CanvasProjection& projection = context.projection;
  const MaterialLook look = lookOf(image.material.get());
  const glm::vec4 c = withAlpha(colour, node.group.alpha * look.opacity);
  if (c.a <= 0.0f) return;
  RenderModule& render = engine_.module<RenderModule>();
  const uint32_t texture = sprites_.texture(image.sprite, render.textures());
  // A copy, because fitting the aspect changes it and the node's placement must stay as it is.
  RectPlacement place = node.place;
  if (image.preserveAspect && texture) {
    const glm::ivec2 ts = render.textures().size(texture);
    if (ts.x > 0 && ts.y > 0 && place.size.x > 0.0f && place.size.y > 0.0f) {
      const float aspect = static_cast<float>(ts.x) / static_cast<float>(ts.y);
      Vec2 fitted = place.size;
      // A square picture in a 200 x 100 rect is too wide at 2 > 1, so the width becomes 100 and
      // the box moves in by 50 to stay centred.
      if (fitted.x / fitted.y > aspect) fitted.x = fitted.y * aspect;
      else fitted.y = fitted.x / aspect;
      place.min += (place.size - fitted) * 0.5f;
      place.size = fitted;
    }
  }
  const ScreenRect r{place, projection, look.spin, context.shift};
  const Vec2 lo = place.min;
  const Vec2 hi = place.min + place.size;
  const bool radial = image.type == ImageType::Filled && image.fillMethod == FillMethod::Radial360;
  if (UiSprites::isSliced(image.sprite) && !radial) {
    drawSliced(out, sprites_, render.textures(), image, r, context.control, c, look.fill);
    return;
  }
  if (look.glow > 0.0f) {
    // The margin depends on the height for both axes: a height of 100 and a glow of 0.5 reach 30
    // units out on each side, at 0.175 of the image's alpha.
    const Vec2 reach(look.glow * place.size.y * 0.6f);
    localQuad(out, r, lo - reach, hi + reach, {c.r, c.g, c.b, c.a * 0.35f * look.glow}, texture);
  }
  if (look.fill) {
    if (*look.fill > 0.0f) localQuad(out, r, lo, {lo.x + *look.fill * place.size.x, hi.y}, c, texture);
    return;
  }
  if (image.type == ImageType::Simple) {
    localQuad(out, r, lo, hi, c, texture);
    return;
  }
  const float f = std::clamp(image.fillAmount, 0.0f, 1.0f);
  if (f <= 0.0f) return;
  switch (image.fillMethod) {
    case FillMethod::Horizontal:
      // Origin 1 fills from the right: at 0.25 a rect 100 wide shows its last 25 units.
      if (image.fillOrigin == 1) localQuad(out, r, {hi.x - f * place.size.x, lo.y}, hi, c, texture);
      else localQuad(out, r, lo, {lo.x + f * place.size.x, hi.y}, c, texture);
      break;
    case FillMethod::Vertical:
      if (image.fillOrigin == 1) localQuad(out, r, {lo.x, hi.y - f * place.size.y}, hi, c, texture);
      else localQuad(out, r, lo, {hi.x, lo.y + f * place.size.y}, c, texture);
      break;
    case FillMethod::Radial360: radialFill(out, r, f, image.fillOrigin, image.fillClockwise, c, texture); break;
  }
}

void UiDrawer::drawText(DrawList2D& out, const Text& text, const UiNode& node, const DrawContext& context,
                        const Color& colour) {
  const CanvasProjection& projection = context.projection;
  if (text.text.empty()) return;
  const glm::vec4 c = withAlpha(colour, node.group.alpha);
  if (c.a <= 0.0f) return;
  GlyphAtlas* atlas = engine_.module<RenderModule>().glyphAtlas();
  if (!atlas) return;
  // Text stays upright: it fills the screen bounds of its rect.
  Vec2 lo(1e30f), hi(-1e30f);
  for (const Vec2& corner : node.place.canvasCorners()) {
    const auto p = projection.toScreen(corner + context.shift);
    // Without all four corners the bounds would be wrong, so the label is skipped.
    if (!p) return;
    lo = glm::min(lo, *p);
    hi = glm::max(hi, *p);
  }
  // The length of the matrix's first column is the scale along x, whatever the rotation. At a
  // scale of 2 and 1.5 pixels per unit, font size 14 becomes 42 pixels.
  const float rectScale = glm::length(glm::vec2(node.place.toCanvas[0]));
  const float ppu = projection.pixelsPerUnit() * rectScale;
  int px = std::max(1, static_cast<int>(std::lround(static_cast<float>(text.fontSize) * ppu)));
  if (text.bestFit) {
    const int minPx = std::max(1, static_cast<int>(std::lround(static_cast<float>(text.minSize) * ppu)));
    const int maxPx = std::max(minPx, static_cast<int>(std::lround(static_cast<float>(text.maxSize) * ppu)));
    // Replaces the size taken from fontSize, which has no effect with bestFit.
    px = fitPixelSize(*atlas, text.text, hi - lo, minPx, maxPx);
  }
  const FontMetrics m = atlas->metrics(px);
  const float block = blockHeight(*atlas, text.text, px);
  const TextAlign align = horizontalOf(text.alignment);
  const float x = align == TextAlign::Left ? lo.x : align == TextAlign::Right ? hi.x : (lo.x + hi.x) * 0.5f;
  // Relies on TextAnchor listing its values in rows of three: MiddleRight is 5, and 5 / 3 gives 1.
  const int v = verticalOf(text.alignment);
  // Screen y points down, so lo.y is the top. In a box from 100 to 200 a block 40 high starts at
  // 100, 130 or 160.
  const float top = v == 0 ? lo.y : v == 1 ? (lo.y + hi.y - block) * 0.5f : hi.y - block;
  const Vec2 baseline{x, top + m.ascender};
  if (text.outline) {
    const glm::vec4 oc = withAlpha(text.outlineColor, node.group.alpha);
    // The outline is four copies of the text, one towards each diagonal, drawn under the text
    // itself. As both signs are used on each axis, the sign of the distance does not matter.
    const Vec2 d = glm::abs(text.outlineDistance) * ppu;
    for (const Vec2 o : {Vec2(d.x, d.y), Vec2(-d.x, d.y), Vec2(d.x, -d.y), Vec2(-d.x, -d.y)})
      out.text(*atlas, text.text, baseline + o, px, oc, align);
  }
  out.text(*atlas, text.text, baseline, px, c, align);
}

void UiDrawer::drawToasts(DrawList2D& out, const std::vector<ToastMessage>& toasts, const Vec2& screen, float now) {
  if (toasts.empty()) return;
  GlyphAtlas* atlas = engine_.module<RenderModule>().glyphAtlas();
  if (!atlas) return;
  RenderModule& render = engine_.module<RenderModule>();
  const SlicePicture panel = sprites_.slice(SliceLayer::Fill, render.textures());
  // Sizes are given for a screen 720 pixels high. At 1080 the unit is 1.5, the text 33 pixels and
  // the padding 21.
  const float unit = screen.y / 720.0f;
  const int px = std::max(8, static_cast<int>(std::lround(22.0f * unit)));
  const float pad = 14.0f * unit;
  float bottom = screen.y - 60.0f * unit;
  // The last toast in the list takes the lowest place, and earlier ones stack above it.
  for (auto it = toasts.rbegin(); it != toasts.rend(); ++it) {
    // Seconds left to show. A toast is at full strength until the last 0.3, then fades: 0.15 left
    // gives an alpha of 0.5. One past its time is invisible but keeps its place in the stack while
    // listed.
    const float left = it->shownAt + it->seconds - now;
    const float alpha = std::clamp(left / 0.3f, 0.0f, 1.0f);
    const Vec2 size = atlas->measure(it->text, px);
    const float h = blockHeight(*atlas, it->text, px);
    const Vec2 box{size.x + pad * 2.0f, h + pad * 2.0f};
    const Vec2 topLeft{(screen.x - box.x) * 0.5f, bottom - box.y};
    slicedPixels(out, topLeft, topLeft + box, kCornerRadius * unit, {0.07f, 0.1f, 0.15f, 0.88f * alpha}, panel);
    out.text(*atlas, it->text, {screen.x * 0.5f, topLeft.y + pad + atlas->metrics(px).ascender}, px,
             {1.0f, 1.0f, 1.0f, alpha}, TextAlign::Centre);
    bottom = topLeft.y - 8.0f * unit;
  }
}

// Takes the bounds in pixels with y down. The frame is pushed out by one stroke on each side, so
// that it surrounds the control instead of covering its edge.
void UiDrawer::drawFocusFrame(DrawList2D& out, const Vec2& lo, const Vec2& hi, float unit) {
  const SlicePicture frame = sprites_.slice(SliceLayer::Frame, engine_.module<RenderModule>().textures());
  const float stroke = 4.0f * unit;
  slicedPixels(out, lo - Vec2(stroke), hi + Vec2(stroke), stroke / UiSprites::kFrameShare, {0.5f, 0.9f, 1.0f, 1.0f},
               frame);
}

}  // namespace engine
