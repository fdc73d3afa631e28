/*
 * Turns queued pointer and keyboard events into calls on controls in the scene tree. Dispatch
 * drains the queue once a frame, and Handle looks up the press belonging to the event's pointer,
 * then passes it to Down, Move or Up. A press keeps its state from down to up, so several fingers
 * can be followed side by side. Nodes and controls are held through Ref and tested again before
 * use, since a callback may destroy them.
 */
#include "engine/input.h"

#include "engine/engine.h"
#include "engine/sdl_library.h"
#include "engine/widgets/graphic.h"

namespace veyra {
namespace {

/// How far a finger may wander, in canvas units, before its press becomes a drag.
constexpr float kDragThreshold = 8;

// Works in the node's own space by undoing its transform at each level. Children come before their
// parent, last child first, so what is drawn later wins. A child outside its parent's rectangle
// can still be hit, unless the parent has a mask.
Node* Hit(Node& node, Vec2 inParent) {
  if (!node.shown() || (node.group && !node.group->blocksInput)) return nullptr;
  Transform toParent = node.ToParent();
  // A node scaled to zero has no inverse, and NaN or infinity would spoil every point below it.
  if (!std::isnormal(toParent.Determinant())) return nullptr;
  Vec2 point = toParent.Inverse().Apply(inParent);
  bool inside = node.rect().Contains(point);
  if (node.mask && !inside) return nullptr;
  for (int i = node.childCount() - 1; i >= 0; --i) {
    if (Node* hit = Hit(node.child(i), point)) return hit;
  }
  return node.touchTarget && inside ? &node : nullptr;
}

/// The nearest control, from a node upwards, that the test accepts.
template <class Test>
Control* FindControl(Node* node, Test accepts) {
  // The test may have effects: the wheel passes OnWheel itself, so the walk goes on upwards until
  // one control reports that it used the notches.
  for (; node; node = node->parent()) {
    for (Component* component : node->components()) {
      auto* control = dynamic_cast<Control*>(component);
      if (control && control->active() && accepts(*control)) return control;
    }
  }
  return nullptr;
}

// Does not ask whether the control is usable, so a greyed button still absorbs the press instead
// of letting it through to a control above it.
Node* PressedBy(Node* hit) {
  Control* control = FindControl(hit, [](Control& candidate) { return candidate.TakesPresses(); });
  return control ? &control->node() : nullptr;
}

}  // namespace

Control::Control() { node().touchTarget = true; }

void Control::SetInteractable(bool interactable) {
  interactable_ = interactable;
  node().greyed = !interactable;
}

bool Control::usable() const {
  // Starts at the control's own node, so a group there counts as well as those above it.
  for (Node* above = &node(); above; above = above->parent()) {
    if (above->group && !above->group->interactable) return false;
  }
  return interactable_ && active();
}

Input& GameInput() { return Engine::Current().input(); }

Node* Input::HitTest(Vec2 point) const { return Hit(root_, point); }
Node* Input::PressTarget(Vec2 point) const { return PressedBy(HitTest(point)); }

void Input::Dispatch() {
  pressed_.clear();
  pointerPressed_ = false;
  if (focus_ && !focus_->usable()) SetFocus(nullptr);
  // The cap keeps the counter from overflowing in a long idle session.
  framesSinceAction_ = std::min(framesSinceAction_ + 1, 1 << 20);
  // The queue is emptied before the first handler runs, so events posted by handlers wait for the
  // next Dispatch.
  for (const InputEvent& event : std::exchange(queue_, {})) {
    using Kind = InputEvent::Kind;
    if (event.kind != Kind::PointerMove && event.kind != Kind::Wheel) framesSinceAction_ = 0;
    Guarded([&] { Handle(event); });
  }
}

void Input::Handle(const InputEvent& event) {
  using Kind = InputEvent::Kind;
  auto press = std::ranges::find(presses_, event.pointer, &Press::pointer);
  switch (event.kind) {
    case Kind::PointerDown:
    case Kind::PointerUp:
      pointer_ = event.point;
      // A second down without an up between ends the old press without a click. The press leaves
      // the list before its callbacks run, so they cannot end it twice.
      if (press != presses_.end()) {
        Press ended = std::move(*press);
        presses_.erase(press);
        Up(std::move(ended), event.kind == Kind::PointerUp);
      }
      if (event.kind == Kind::PointerDown) Down(event);
      break;
    case Kind::PointerMove:
      pointer_ = event.point;
      if (press != presses_.end()) Move(*press, event.point);
      break;
    case Kind::Wheel:
      FindControl(HitTest(event.point),
                  [&](Control& control) { return control.usable() && control.OnWheel(event.notches); });
      break;
    case Kind::KeyDown:
      // A focused control takes the key, so neither held_ nor pressed_ learns of it.
      if (focus_) return focus_->OnKey(event.key);
      // A repeated down of a key still held inserts nothing, and so is not a new press.
      if (held_.insert(event.key).second) pressed_.insert(event.key);
      break;
    case Kind::KeyUp:
      held_.erase(event.key);
      break;
    case Kind::Text:
      if (focus_) focus_->OnText(event.text);
      break;
  }
}

void Input::Down(const InputEvent& event) {
  pointerPressed_ = true;
  Press press{event.pointer, event.point, event.point, HitTest(event.point)};
  press.pressed = PressedBy(press.hit.get());
  if (focus_ && press.pressed != &focus_->node()) SetFocus(nullptr);
  if (press.pressed) {
    for (Component* component : press.pressed->components()) {
      auto* control = dynamic_cast<Control*>(component);
      if (control && control->TakesPresses() && control->usable()) press.controls.push_back(control);
    }
  }
  // The list gets a copy before any callback, and the loop below walks the local one, so a handler
  // may change presses_ meanwhile.
  presses_.push_back(press);
  for (const auto& control : press.controls) {
    if (control) control->OnPointerDown(event.point);
  }
}

void Input::Move(Press& press, Vec2 point) {
  if (!press.dragged) {
    Vec2 travelled = point - press.start;
    if (travelled.Length() < kDragThreshold) return;
    // Starts from the node hit, not the one pressed, so a list can take over a drag begun on a
    // button inside it. If none accepts, later moves ask again.
    press.dragged = FindControl(press.hit.get(),
                                [&](Control& control) { return control.usable() && control.TakesDrag(travelled); });
    if (!press.dragged) return;
    // The pressed controls are let go when another node takes the drag; on the same node they stay
    // pressed until the pointer is released.
    if (press.pressed != &press.dragged->node()) EndPress(press);
  }
  // As last still holds the starting point, the first drag covers the whole way: down at x 100,
  // moves to 105 and 110, and OnDrag gets 10, not 5.
  Vec2 moved = point - std::exchange(press.last, point);
  if (press.dragged && press.dragged->usable()) press.dragged->OnDrag(point, moved);
}

void Input::Up(Press press, bool mayClick) {
  // A pressed button shrinks, so a finger that has not moved counts as on it even at its very edge.
  bool stayed = (pointer_ - press.start).Length() < kDragThreshold;
  bool clicks = mayClick && !press.dragged && (stayed || press.pressed == PressTarget(pointer_));
  // Collected before EndPress, which empties the list of controls. Callbacks then come in the
  // order OnPointerUp, OnDragEnd, OnClick.
  std::vector<Ref<Control>> clicked;
  for (const auto& control : press.controls) {
    if (clicks && control && control->usable()) clicked.push_back(control);
  }
  EndPress(press);
  if (press.dragged) press.dragged->OnDragEnd();
  for (const auto& control : clicked) {
    if (control) control->OnClick();
  }
}

void Input::EndPress(Press& press) {
  // Taking the list out first means that each control hears OnPointerUp once, even though Up calls
  // this again after a drag has done so.
  for (const auto& control : std::exchange(press.controls, {})) {
    if (control) control->OnPointerUp();
  }
}

void Input::ReleaseAll() {
  held_.clear();
  for (Press& press : std::exchange(presses_, {})) Guarded([&] { Up(press, false); });
}

void Input::SetFocus(Control* control) {
  if (focus_ == control) return;
  held_.clear();
  // The new focus is in place before the old control hears of its loss, so its handler sees the
  // current state.
  if (Ref<Control> before = std::exchange(focus_, control)) Guarded([&] { before->OnFocusLost(); });
}

std::string Input::Clipboard() const {
  if (!usesSystemClipboard) return clipboard_;
  char* system = Sdl().GetClipboardText();
  std::string text = system;
  // The text belongs to SDL's allocator, so it is copied and then released with SDL's own free.
  Sdl().free(system);
  return text;
}

void Input::SetClipboard(const std::string& text) {
  clipboard_ = text;
  if (usesSystemClipboard) Sdl().SetClipboardText(text.c_str());
}

}  // namespace veyra
