// The pointer (mouse or fingers) and the keyboard, and the components that answer them.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/node.h"

namespace veyra {

enum class Key { Space, Enter, Escape, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End, A, D, S, Copy, Paste };

/// A component that answers the pointer. What hits a touch target goes to the nearest node, from that one upwards,
/// that has a control taking it. Points are on the canvas.
class Control : public Component {
 public:
  Control();

  /// Its own flag; a group above it can still make it unusable.
  bool interactable() const { return interactable_; }
  /// A control that is not interactable is drawn greyed, and still covers what lies behind it.
  void SetInteractable(bool interactable);
  bool usable() const;

  virtual bool TakesPresses() const { return true; }
  virtual void OnPointerDown(Vec2 /*point*/) {}
  /// Follows every OnPointerDown, also when the press turns into a drag of something else.
  virtual void OnPointerUp() {}
  virtual void OnClick() {}
  virtual bool TakesDrag(Vec2 /*direction*/) const { return false; }
  virtual void OnDrag(Vec2 /*point*/, Vec2 /*moved*/) {}
  virtual void OnDragEnd() {}
  /// Answers whether it used the wheel's notches.
  virtual bool OnWheel(Vec2 /*notches*/) { return false; }

  // For the control that has the keyboard's focus.
  virtual void OnText(std::string_view /*text*/) {}
  virtual void OnKey(Key /*key*/) {}
  virtual void OnFocusLost() {}

 private:
  bool interactable_ = true;
};

struct InputEvent {
  enum class Kind { PointerDown, PointerMove, PointerUp, Wheel, KeyDown, KeyUp, Text };
  Kind kind;
  Vec2 point;
  int pointer = 0;
  Vec2 notches;
  Key key = Key::Space;
  std::string text;
};

class Input {
 public:
  explicit Input(Node& root) : root_(root) {}

  /// Queues an event for the next frame. The window and the drive tool both come in here.
  void Post(InputEvent event) { queue_.push_back(std::move(event)); }
  /// The engine calls this at the start of a frame.
  void Dispatch();
  /// How many frames ago the player last pressed, released or typed; 0 in that frame.
  int framesSinceAction() const { return framesSinceAction_; }
  /// Ends every press without a click, as when the game goes to the background.
  void ReleaseAll();

  // The game hears no key while a text field has the focus.
  bool KeyHeld(Key key) const { return held_.contains(key); }
  /// Went down in this frame.
  bool KeyPressed(Key key) const { return pressed_.contains(key); }
  Vec2 pointer() const { return pointer_; }
  /// Went down in this frame, on anything.
  bool PointerPressed() const { return pointerPressed_; }

  /// The topmost touch target at a point.
  Node* HitTest(Vec2 point) const;
  /// The node whose controls a press at the point would reach.
  Node* PressTarget(Vec2 point) const;

  Control* focus() const { return focus_.get(); }
  void SetFocus(Control* control);

  bool usesSystemClipboard = false;  ///< Without a window the game keeps its own.
  std::string Clipboard() const;
  void SetClipboard(const std::string& text);

 private:
  struct Press {
    int pointer;
    Vec2 start;
    Vec2 last;
    Ref<Node> hit;
    Ref<Node> pressed;
    std::vector<Ref<Control>> controls;
    Ref<Control> dragged;
  };

  void Handle(const InputEvent& event);
  void Down(const InputEvent& event);
  void Move(Press& press, Vec2 point);
  void Up(Press press, bool mayClick);
  static void EndPress(Press& press);

  Node& root_;
  std::vector<InputEvent> queue_;
  std::vector<Press> presses_;
  std::set<Key> held_;
  std::set<Key> pressed_;
  Ref<Control> focus_;
  Vec2 pointer_;
  bool pointerPressed_ = false;
  int framesSinceAction_ = 1 << 20;
  std::string clipboard_;
};

/// The running engine's.
Input& GameInput();

}  // namespace veyra
