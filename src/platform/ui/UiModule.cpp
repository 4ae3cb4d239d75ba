/*
 * Keeps the registered canvases in drawing order and runs layout, hit testing, pointer delivery
 * and drawing from that order. Each frame, beginFrame polls input, delivers the pointer changes
 * and then runs the navigator, whose taps come back through pointerDown and pointerUp; endFrame
 * drops expired toasts. A press is stored under its pointer id from down to up, and the objects
 * chosen at the down receive the later drag, up and click. Hit testing walks the nodes from last
 * drawn to first, so the control on top wins.
 */
#include "platform/ui/UiModule.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/input/InputModule.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderModule.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageHitTest.h"
#include "platform/ui/UiSprites.h"
#include "platform/ui/HandlerLookup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiDrawer.h"

namespace engine {

namespace {

// Calls `f` on every active component of `object` implementing I. Handlers may change the
// object's components, so walk by index over the ones there now.
template <class I, class F>
void send(GameObject* object, F&& f) {
  if (!object) return;
  const size_t n = object->components().size();
  // The second bound matters when a handler removes components: the list may now be shorter than
  // n. Components added during the walk lie past n and are not called.
  for (size_t i = 0; i < n && i < object->components().size(); ++i) {
    Component* c = object->components()[i].get();
    // Enabled state is read just before each call, so a component disabled by an earlier handler
    // in this walk is skipped.
    if (auto* h = dynamic_cast<I*>(c); h && c->isActiveAndEnabled()) f(*h);
  }
}

}  // namespace

// Both callbacks registered here capture this, so the module must stay alive for as long as the
// renderer and the input module may call them.
UiModule::UiModule(Engine& engine) : engine_(engine), drawer_(std::make_unique<UiDrawer>(engine)) {
  RenderModule& render = engine.module<RenderModule>();
  // Drawn over everything the renderer's own overlays draw at lower orders.
  render.addOverlayDrawer(100, [this](DrawList2D& out, const glm::ivec2& screen) { draw(out, screen); });
  engine.module<InputModule>().setPointerOverUi([this](const Vec2& p) { return raycast(p) != nullptr; });
}

// Defined here because the header only forward-declares UiDrawer and UiSprites, and unique_ptr
// needs the complete types to delete them.
UiModule::~UiModule() = default;

UiModule& UiModule::current() { return Engine::current().module<UiModule>(); }
// Goes through the component's own world, which need not belong to the engine that current()
// returns.
UiModule& UiModule::of(const Component& c) { return c.gameObject()->world().engine().module<UiModule>(); }
UiModule* UiModule::find(const Component& c) { return c.gameObject()->world().engine().findModule<UiModule>(); }

void UiModule::addCanvas(Canvas* canvas) {
  // Adding a canvas twice keeps its first place, which decides ties in sortedCanvases. The
  // pointers are not owned, so a canvas must be removed before it is destroyed.
  if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end()) canvases_.push_back(canvas);
}

void UiModule::removeCanvas(Canvas* canvas) { std::erase(canvases_, canvas); }

std::vector<Canvas*> UiModule::sortedCanvases() const {
  std::vector<Canvas*> out;
  for (Canvas* c : canvases_)
    if (c->isActiveAndEnabled() && c->isRoot()) out.push_back(c);
  // The stable sort leaves equal canvases in the order they were added. Overlay canvases with
  // orders 5 and 0 and a world-space one with order 9 come out as world, 0, 5.
  std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
    const bool aw = a->renderMode == RenderMode::WorldSpace;
    const bool bw = b->renderMode == RenderMode::WorldSpace;
    if (aw != bw) return aw;
    return a->sortOrder < b->sortOrder;
  });
  return out;
}

Vec2 UiModule::screenSize() const {
  const RenderModule* render = engine_.findModule<RenderModule>();
  // Without a renderer a fixed size stands in, so layout and hit testing still have a screen to
  // work on.
  return render ? Vec2(render->screenSize()) : Vec2(1280.0f, 720.0f);
}

std::vector<UiNode> UiModule::nodes() const { return collectUiNodes(sortedCanvases(), screenSize()); }

const Camera* UiModule::camera() const {
  const RenderModule* render = engine_.findModule<RenderModule>();
  return render ? render->mainCamera() : nullptr;
}

bool UiModule::catchesAlpha(const UiNode& node, const Vec2& canvasPoint) const {
  const Image* image = node.object->getComponent<Image>();
  // No image, or a threshold of zero or less, means the whole rect catches the pointer and no
  // picture is read.
  if (!image || image->alphaHitTestMinimumThreshold <= 0.0f) return true;
  RenderModule* render = engine_.findModule<RenderModule>();
  if (!hitSprites_) hitSprites_ = std::make_unique<UiSprites>(engine_);
  return imageAlphaAt(*image, node.place, canvasPoint, *hitSprites_, render ? &render->textures() : nullptr) >=
         image->alphaHitTestMinimumThreshold;
}

GameObject* UiModule::raycast(const Vec2& screenPoint) const {
  const Vec2 screen = screenSize();
  const std::vector<UiNode> all = nodes();
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    // The projection below is built without a camera, so only overlay canvases can be hit.
    if (it->canvas->renderMode != RenderMode::ScreenSpaceOverlay || !it->group.blocksRaycasts) continue;
    bool target = false;
    for (Graphic* g : it->object->getComponents<Graphic>()) target = target || (g->raycastTarget && g->enabled());
    if (!target) continue;
    const CanvasProjection projection(*it->canvas, screen, nullptr);
    // Rects and alpha are tested in canvas units, and each canvas may have its own scale, so the
    // point is converted per node.
    const Vec2 point = projection.toCanvas(screenPoint);
    // A miss here goes on to the node beneath, so a press on a transparent part of an image can
    // reach what lies behind it.
    if (it->place.contains(point) && catchesAlpha(*it, point)) return it->object;
  }
  return nullptr;
}

std::optional<std::array<Vec2, 4>> UiModule::screenCorners(const GameObject& object) const {
  const Canvas* canvas = rootCanvasOf(object);
  const Vec2 screen = screenSize();
  const auto place = placeRect(object, screen);
  if (!canvas || !place) return std::nullopt;
  const CanvasProjection projection(*canvas, screen, camera());
  const auto c = place->canvasCorners();
  std::array<Vec2, 4> out;
  // Canvas corners run bottom-left, bottom-right, top-right, top-left (y up).
  const int order[4] = {3, 2, 1, 0};
  for (int i = 0; i < 4; ++i) {
    const auto p = projection.toScreen(c[order[i]]);
    // One corner that cannot be projected rejects the whole rect, so callers never get a partial
    // box.
    if (!p) return std::nullopt;
    out[i] = *p;
  }
  return out;
}

std::optional<Vec2> UiModule::screenToRectFraction(const RectTransform& rect, const Vec2& screenPoint) const {
  const Canvas* canvas = rootCanvasOf(*rect.gameObject());
  const Vec2 screen = screenSize();
  const auto place = placeRect(*rect.gameObject(), screen);
  if (!canvas || !place || canvas->renderMode != RenderMode::ScreenSpaceOverlay) return std::nullopt;
  const CanvasProjection projection(*canvas, screen, nullptr);
  const auto local = place->toLocalPoint(projection.toCanvas(screenPoint));
  // A rect with no width or height has no fractions, and the division below needs both to be
  // nonzero.
  if (!local || place->size.x == 0.0f || place->size.y == 0.0f) return std::nullopt;
  // With min.x -50 and width 200, local x 50 gives 0.5. The result is not clamped: a point outside
  // the rect gives values below 0 or above 1.
  return (*local - place->min) / place->size;
}

Vec2 UiModule::screenDeltaToCanvas(const GameObject& object, const Vec2& d) const {
  const Canvas* canvas = rootCanvasOf(object);
  const float scale = canvas ? CanvasProjection(*canvas, screenSize(), nullptr).pixelsPerUnit() : 1.0f;
  // Screen y grows down and canvas y grows up, hence the sign change: at 2 pixels per unit, (10,
  // 6) becomes (5, -3). A scale of zero gives no movement.
  return scale > 0.0f ? Vec2(d.x, -d.y) / scale : Vec2(0.0f);
}

// ---- pointer ---------------------------------------------------------------------------

void UiModule::beginFrame() {
  InputModule& input = engine_.module<InputModule>();
  input.poll();
  // Copy: a handler may add script pointers for the next frame.
  const std::vector<PointerInput> events = input.pointerEvents();
  for (const PointerInput& p : events) deliver(p);
  // Runs after the pointer handlers, so the focus is checked against the panels they left showing.
  // Unscaled time keeps held directions repeating whatever the game's time scale.
  navigator_.update(input, engine_.clock().unscaledTime());
}

void UiModule::deliver(const PointerInput& p) {
  switch (p.phase) {
    case PointerInput::Phase::Down: pointerDown(p.id, p.position); break;
    case PointerInput::Phase::Move: pointerMove(p.id, p.position); break;
    case PointerInput::Phase::Up: pointerUp(p.id, p.position); break;
  }
}

// Reads position from the state, so callers store the new position first and pass the delta they
// worked out before that.
PointerEvent UiModule::eventFor(int id, const PointerState& s, const Vec2& delta) const {
  PointerEvent e;
  e.pointerId = id;
  e.position = s.position;
  e.delta = delta;
  e.pressPosition = s.pressPosition;
  e.pressed = s.pressed.get();
  return e;
}

void UiModule::pointerDown(int id, const Vec2& position) {
  if (id != UiNavigator::kPadPointer) navigator_.clearFocus();  // a pointer in use needs no focus
  if (pointers_.count(id)) pointerUp(id, position);  // a lost release: finish the old press first
  GameObject* hit = raycast(position);
  PointerState s;
  s.position = s.pressPosition = position;
  GameObject* down = handlerObject<PointerDownHandler>(hit);
  GameObject* click = handlerObject<PointerClickHandler>(hit);
  // A control that handles only clicks still counts as the pressed object.
  s.pressed.reset(down ? down : click);
  s.clickable.reset(click);
  s.dragged.reset(handlerObject<DragHandler>(hit));
  selectIfInteractable(handlerObject<Selectable>(hit));
  const PointerEvent e = eventFor(id, s, Vec2(0.0f));
  // Stored before the handlers run, so one that moves or releases this same pointer finds the
  // press.
  pointers_[id] = s;
  send<PointerDownHandler>(down, [&](PointerDownHandler& h) { h.onPointerDown(e); });
}

void UiModule::selectIfInteractable(GameObject* object) {
  const Selectable* selectable = object ? object->getComponent<Selectable>() : nullptr;
  // Pressing empty space or a disabled control leaves the earlier selection in place.
  if (selectable && selectable->isInteractable()) selected_.reset(object);
}

void UiModule::pointerMove(int id, const Vec2& position) {
  auto it = pointers_.find(id);
  // Movement without a press, such as a hovering mouse, has no state and is ignored.
  if (it == pointers_.end()) return;
  const Vec2 delta = position - it->second.position;
  it->second.position = position;
  const PointerEvent e = eventFor(id, it->second, delta);
  // The event is a copy and the iterator is not used once handlers start, so they may change
  // pointers_.
  send<DragHandler>(it->second.dragged.get(), [&](DragHandler& h) { h.onDrag(e); });
}

void UiModule::pointerUp(int id, const Vec2& position) {
  auto it = pointers_.find(id);
  if (it == pointers_.end()) return;
  PointerState s = it->second;
  // Erased before any handler runs: a handler that presses this id again then starts a new press
  // and does not finish this one twice.
  pointers_.erase(it);
  const Vec2 delta = position - s.position;
  s.position = position;
  const PointerEvent e = eventFor(id, s, delta);
  send<PointerUpHandler>(s.pressed.get(), [&](PointerUpHandler& h) { h.onPointerUp(e); });
  GameObject* click = s.clickable.get();
  // A click needs the release to resolve to the same click handler as the press. The raycast comes
  // after the up handlers, so a panel they opened on top cancels the click.
  if (click && handlerObject<PointerClickHandler>(raycast(position)) == click) {
    // Another finger may have pressed something meanwhile: the clicked object is the selection.
    selectIfInteractable(click);
    send<PointerClickHandler>(click, [&](PointerClickHandler& h) { h.onPointerClick(e); });
  }
}

// ---- toasts and drawing ----------------------------------------------------------------

void UiModule::showToast(std::string text, float seconds) {
  toasts_.push_back({std::move(text), engine_.clock().unscaledTime(), seconds > 0.0f ? seconds : 2.0f});
}

void UiModule::endFrame() {
  const float now = engine_.clock().unscaledTime();
  // A toast shown at 10.0 for 2 seconds goes once the clock reaches 12.0. Erasing keeps the rest
  // oldest first.
  std::erase_if(toasts_, [&](const ToastMessage& t) { return now >= t.shownAt + t.seconds; });
}

void UiModule::draw(DrawList2D& out, const glm::ivec2& screen) {
  drawer_->draw(out, collectUiNodes(sortedCanvases(), Vec2(screen)), Vec2(screen), camera());
  // The last argument scales the frame with screen height: 1 at 720 pixels, 1.5 at 1080. Toasts
  // are drawn after it and so lie over it.
  if (const auto focus = navigator_.focusBounds()) drawer_->drawFocusFrame(out, focus->first, focus->second,
                                                                          static_cast<float>(screen.y) / 720.0f);
  drawer_->drawToasts(out, toasts_, Vec2(screen), engine_.clock().unscaledTime());
}

}  // namespace engine
