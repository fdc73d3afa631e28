/*
 * Plays key-frame clips by sampling every track of the current clip at one shared time. Each Clip
 * method turns its keys into a function that samples them and sets one property, stored beside a
 * reference to the target. Animator moves the time in OnAnimate, shows the frame, raises the
 * events that were passed and then loops, ends or goes on to the next clip. Play, Stop and Seek
 * all start a new run, by which OnAnimate notices that an event has changed its course.
 */
#include "engine/clip.h"

#include "engine/widgets/graphic.h"

namespace veyra {
namespace {

// Needs at least one key, sorted by time. Times outside the keys give the first or last value;
// between keys, numbers and vectors are blended and other types hold the earlier key. Of two keys
// at the same time the later one counts, so the division below never meets a gap of zero.
template <class T>
T Sample(const Keyframes<T>& keys, float time) {
  auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe<T>::time);
  if (next == keys.begin()) return keys.at(0).value;
  const Keyframe<T>& last = next[-1];
  if constexpr (std::is_same_v<T, float> || std::is_same_v<T, Vec2>) {
    if (next != keys.end()) {
      return Lerp(last.value, next->value, Evaluate(next->ease, (time - last.time) / (next->time - last.time)));
    }
  }
  return last.value;
}

template <class T, class Set>
std::function<void(float)> Sampler(Keyframes<T> keys, Set set) {
  return [keys = std::move(keys), set](float time) { set(Sample(keys, time)); };
}

}  // namespace

Clip::Clip(std::string name, float seconds) : name_(std::move(name)), seconds_(seconds) {}

// The setter may hold a plain reference to the target, because ShowFrame skips the track once the
// target is gone.
Clip& Clip::Value(const Object& target, Keyframes<float> keys, std::function<void(float)> set) {
  tracks_.push_back({target, Sampler(std::move(keys), std::move(set))});
  return *this;
}

Clip& Clip::Move(Node& node, Keyframes<Vec2> keys) {
  tracks_.push_back({node, Sampler(std::move(keys), [&node](Vec2 position) { node.SetPosition(position); })});
  return *this;
}

Clip& Clip::Stretch(Node& node, Keyframes<Vec2> scaleKeys) {
  tracks_.push_back({node, Sampler(std::move(scaleKeys), [&node](Vec2 scale) { node.SetScale(scale); })});
  return *this;
}

Clip& Clip::Shown(Node& node, Keyframes<bool> keys) {
  tracks_.push_back({node, Sampler(std::move(keys), [&node](bool shown) { node.SetShown(shown); })});
  return *this;
}

Clip& Clip::Sprites(Image& image, Keyframes<Sprite> keys) {
  tracks_.push_back({image, Sampler(std::move(keys), [&image](const Sprite& sprite) { image.sprite = sprite; })});
  return *this;
}

Clip& Clip::Scale(Node& node, Keyframes<float> keys) {
  return Value(node, std::move(keys), [&node](float scale) { node.SetScale(scale); });
}

Clip& Clip::Rotate(Node& node, Keyframes<float> keys) {
  return Value(node, std::move(keys), [&node](float degrees) { node.SetRotation(degrees); });
}

Clip& Clip::Fade(Graphic& graphic, Keyframes<float> keys) {
  return Value(graphic, std::move(keys), [&graphic](float alpha) { graphic.SetAlpha(alpha); });
}

Clip& Clip::Fade(Group& group, Keyframes<float> keys) {
  return Value(group, std::move(keys), [&group](float alpha) { group.alpha = alpha; });
}

Clip& Clip::At(float time, Action action) {
  // Inserting after equal times keeps events of the same moment in the order they were added.
  auto later = std::ranges::upper_bound(events_, time, {}, &std::pair<float, Action>::first);
  events_.emplace(later, time, std::move(action));
  return *this;
}

Clip& Clip::Looping() {
  looping_ = true;
  return *this;
}

Clip& Clip::Then(std::string next) {
  next_ = std::move(next);
  return *this;
}

Animator& Animator::Add(Clip clip) {
  clips_.push_back(std::move(clip));
  return *this;
}

void Animator::Play(std::string_view name) {
  auto clip = std::ranges::find(clips_, name, &Clip::name_);
  if (clip == clips_.end()) return ReportUnhandledError("No clip is called " + std::string(name));
  current_ = static_cast<int>(clip - clips_.begin());
  playing_ = true;
  Seek(0);
}

void Animator::Stop() {
  Pause();
  Seek(0);
}

void Animator::Seek(float time) {
  ++run_;
  time_ = std::clamp(time, 0.0f, length());
  // Lets an event at time 0 be raised by the next OnAnimate.
  atStart_ = time_ == 0;
  if (enabled()) ShowFrame();
}

std::string Animator::current() const { return current_ < 0 ? "" : clips_[current_].name_; }
float Animator::length() const { return current_ < 0 ? 0 : clips_[current_].seconds_; }

void Animator::ShowFrame() {
  if (current_ < 0) return;
  for (const auto& track : clips_[current_].tracks_) {
    if (track.target) track.showAt(time_);
  }
}

void Animator::OnShow() {
  if (!defaultClip.empty()) Play(defaultClip);
}

void Animator::OnAnimate() {
  if (!playing_) return;
  // An event is raised when its time lies after `from` and not after time_, so -1 includes those
  // at 0.
  float from = std::exchange(atStart_, false) ? -1 : time_;
  float to = time_ + (unscaledTime ? GameTime().unscaledDelta : GameTime().delta);
  time_ = std::min(to, length());
  int run = run_;
  ShowFrame();
  // An event may play another clip or stop this one, which ends this run.
  for (std::size_t i = 0; run == run_ && alive() && i < clips_[current_].events_.size(); ++i) {
    const auto& [time, action] = clips_[current_].events_[i];
    // The action is copied, since it may add a clip and so move the stored events while it runs.
    if (time > from && time <= time_) Guarded(Action(action));
  }
  if (run != run_ || !alive() || to < length()) return;
  if (clips_[current_].looping_) {
    // The overshoot carries over: in a loop of 0.6 seconds, 0.55 plus 0.1 shows the frame at 0.6
    // and continues from 0.05. With atStart_ set, the next frame also raises events between 0 and
    // 0.05.
    time_ = length() > 0 ? std::fmod(to, length()) : 0;
    atStart_ = true;
    return;
  }
  playing_ = false;
  // The next clip is already playing when the listeners of onFinished are called.
  if (std::string next = clips_[current_].next_; !next.empty()) Play(next);
  onFinished.Invoke();
}

}  // namespace veyra
