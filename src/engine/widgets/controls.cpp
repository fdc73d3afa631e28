/*
 * Turns presses and drags into a slider's value and clicks into a drop-down's choice. Each
 * SetValue brings the value into range, updates the visible parts, and raises the event last and
 * only on a change, so listeners already see the new state.
 */
#include "engine/widgets/controls.h"

#include "engine/engine.h"

namespace veyra {

void Slider::SetValue(float value) {
  value = std::clamp(wholeNumbers ? std::round(value) : value, min_, max_);
  float share = max_ > min_ ? (value - min_) / (max_ - min_) : 0;
  if (fill) fill->fillAmount = share;
  if (handle) handle->At({share, 0.5f});
  if (std::exchange(value_, value) != value) onValueChanged.Invoke(value);
}

Slider& Slider::SetRange(float min, float max) {
  min_ = min;
  // A maximum below the minimum collapses onto it, which std::clamp needs; the share is then 0.
  max_ = std::max(min, max);
  SetValue(value_);
  return *this;
}

void Slider::OnPointerDown(Vec2 point) {
  Rect bounds = track->CanvasBounds();
  SetValue(Lerp(min_, max_, Clamp01((point.x - bounds.min.x) / bounds.size().x)));
}

Dropdown& Dropdown::SetOptions(std::vector<std::string> options) {
  Close();
  options_ = std::move(options);
  // Brings the old index into the new range: 4 becomes 2 when three options are left.
  SetValue(value_, false);
  return *this;
}

void Dropdown::SetValue(int index, bool notify) {
  // The lower bound comes last: without options the upper one is -1, and the index must still end
  // at 0.
  index = std::max(std::min(index, static_cast<int>(options_.size()) - 1), 0);
  bool changed = std::exchange(value_, index) != index;
  if (caption) caption->SetText(text());
  if (changed && notify) onValueChanged.Invoke(index);
}

std::string Dropdown::text() const { return options_.empty() ? "" : options_[value_]; }

void Dropdown::OnClick() {
  constexpr float kGap = 4;
  constexpr float kPadding = 12;
  constexpr float kMostRows = 5.5f;
  constexpr int kAboveTheScene = 1000;
  if (options_.empty()) return;
  Close();
  opened_ = Engine::Current().scene().Spawn(node().name + "List", [&](Node& cover) {
    // The cover lies over everything, so a click beside the list closes it.
    cover.Fill().SetLayer(kAboveTheScene).Add<Button>().Bind(*this, &Dropdown::Close);
    Rect field = node().CanvasBounds();
    float below = field.min.y;
    float above = cover.rect().size().y - field.max.y;
    // Ten rows of 36 are cut to 5.5, which gives 210 with the padding.
    float height = std::min<float>(options_.size(), kMostRows) * rowHeight + kPadding;
    // Opens upwards only if the list does not fit below and there is more room above.
    bool downwards = below >= height + 2 * kGap || below >= above;
    height = std::min(height, (downwards ? below : above) - 2 * kGap);
    Node& list = cover.AddChild("List").SetSize({field.size().x, height}).SetPivot(downwards ? kTop : kBottom);
    list.At(kBottomLeft, downwards ? field.At(kBottom) - Vec2{0, kGap} : field.At(kTop) + Vec2{0, kGap});
    Node& rows = buildList(list);
    for (int i = 0; i < std::ssize(options_); ++i) {
      buildRow(rows, options_[i], i == value_).Bind(*this, [this, i] {
        Close();
        SetValue(i);
      });
    }
  });
}

void Dropdown::OnHide() { Close(); }

void Dropdown::Close() {
  if (opened_) opened_->Destroy();
}

}  // namespace veyra
