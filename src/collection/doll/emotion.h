// The faces that a character can make. The chat service names them by these words.
#pragma once

namespace veyra {

// clang-format off
enum class EmotionType {
  Normal, Happy, Sad, Angry, Giggle, Love, Serious, Surprised, Embarrasseded, Disappointed, Satisfied, Cheerful,
  Shocked, Annoyed, Confused, Furious, Bored, Mischievous, Suspicious, Menacing, Disturbed, Curious, StomachFull,
};
// clang-format on
inline constexpr int kEmotionCount = static_cast<int>(EmotionType::StomachFull) + 1;

}  // namespace veyra
