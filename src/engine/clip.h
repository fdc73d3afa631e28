// Named key-frame animations with events. They serve as animator states, cut-scenes and videos.
#pragma once

#include <string>
#include <vector>

#include "engine/ease.h"
#include "engine/node.h"
#include "engine/sprite.h"

namespace veyra {

template <class T>
struct Keyframe {
  float time;
  T value;
  Ease ease = Ease::InOutSine;  ///< Of the way from the key before to this one.
};
template <class T>
using Keyframes = std::vector<Keyframe<T>>;

/// `Clip("Hop", 0.6f).Move(body, {{0, {0, 0}}, {0.3f, {0, 20}, Ease::OutQuad}, {0.6f, {0, 0}}}).At(0.3f, cheer)`
class Clip {
 public:
  Clip(std::string name, float seconds);

  const std::string& name() const { return name_; }

  Clip& Move(Node& node, Keyframes<Vec2> keys);
  Clip& Scale(Node& node, Keyframes<float> keys);
  Clip& Stretch(Node& node, Keyframes<Vec2> scaleKeys);
  Clip& Rotate(Node& node, Keyframes<float> keys);
  Clip& Fade(Graphic& graphic, Keyframes<float> keys);
  Clip& Fade(Group& group, Keyframes<float> keys);
  /// Shown states and sprites hold until the next key.
  Clip& Shown(Node& node, Keyframes<bool> keys);
  Clip& Sprites(class Image& image, Keyframes<Sprite> keys);
  /// Any other value, for as long as its target lives.
  Clip& Value(const Object& target, Keyframes<float> keys, std::function<void(float)> set);
  /// An event, raised when playing passes its time. Seeking raises none.
  Clip& At(float time, Action action);
  Clip& Looping();
  /// The clip that follows when this one ends.
  Clip& Then(std::string next);

 private:
  friend class Animator;
  struct Track {
    Ref<const Object> target;
    std::function<void(float)> showAt;
  };

  std::string name_;
  float seconds_;
  bool looping_ = false;
  std::string next_;
  std::vector<Track> tracks_;
  std::vector<std::pair<float, Action>> events_;
};

/// Plays one of its clips at a time, while it is active.
class Animator : public Component {
 public:
  std::string defaultClip;  ///< Starts anew each time the animator is shown.
  bool unscaledTime = false;
  Event<> onFinished;  ///< A clip that does not loop has reached its end.

  Animator& Add(Clip clip);
  /// From the start, showing the first frame at once. An unknown name is an unhandled error.
  void Play(std::string_view name);
  /// Stays on the frame it shows.
  void Pause() { playing_ = false; }
  void Resume() { playing_ = current_ >= 0; }
  /// Pauses and shows the current clip's first frame.
  void Stop();
  void Seek(float time);

  bool playing() const { return playing_; }
  /// The name of the clip played last; empty before any.
  std::string current() const;
  float time() const { return time_; }
  /// Of the current clip.
  float length() const;

  void OnShow() override;
  void OnAnimate() override;

 private:
  void ShowFrame();

  std::vector<Clip> clips_;
  int current_ = -1;
  int run_ = 0;
  float time_ = 0;
  bool playing_ = false;
  bool atStart_ = true;
};

}  // namespace veyra
