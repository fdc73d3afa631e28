// Buttons, sliders and drop-downs. They have no looks of their own: the widget kit gives them those.
#pragma once

#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/label.h"

namespace veyra {

class Button : public Placeable<Button, Control> {
 public:
  Event<> onClick;
  // The parts that the kit gave it, where it has them.
  Ref<Box> face;
  Ref<Label> label;
  Ref<Image> icon;

  /// Short for subscribing to onClick: `.Bind(panel, &Panel::Close)`.
  template <class Owner, class Listener>
  Button& Bind(Owner& owner, Listener listener) {
    onClick.Subscribe(owner, std::move(listener));
    return *this;
  }
  void OnClick() override { onClick.Invoke(); }
};

class Slider : public Placeable<Slider, Control> {
 public:
  Event<float> onValueChanged;
  bool wholeNumbers = false;
  Ref<Node> track;   ///< The stretch that the range is spread over.
  Ref<Box> fill;     ///< Optional.
  Ref<Node> handle;  ///< Optional; a child of the track.

  float value() const { return value_; }
  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  /// Both keep the value in range, and raise the event when it changes.
  void SetValue(float value);
  Slider& SetRange(float min, float max);

  void OnPointerDown(Vec2 point) override;
  bool TakesDrag(Vec2) const override { return true; }
  void OnDrag(Vec2 point, Vec2) override { OnPointerDown(point); }

 private:
  float value_ = 0;
  float min_ = 0;
  float max_ = 1;
};

class Dropdown : public Placeable<Dropdown, Control> {
 public:
  Event<int> onValueChanged;
  Ref<Label> caption;
  /// Fills the opened list's node and answers the parent for its rows.
  std::function<Node&(Node& list)> buildList;
  std::function<Button&(Node& parent, const std::string& text, bool chosen)> buildRow;
  float rowHeight = 36;

  const std::vector<std::string>& options() const { return options_; }
  /// Raises no event.
  Dropdown& SetOptions(std::vector<std::string> options);
  int value() const { return value_; }
  void SetValue(int index, bool notify = true);
  /// The chosen option; empty when there is none.
  std::string text() const;

  void OnClick() override;
  void OnHide() override;

 private:
  void Close();

  std::vector<std::string> options_;
  int value_ = 0;
  Ref<Node> opened_;
};

}  // namespace veyra
