// A looping tune that is decoded as it plays. The mixing library streams one piece of music at a time, and the game
// fades between several; decoded whole, each would take megabytes.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

struct OggVorbis_File;

namespace veyra {

class TuneStream {
 public:
  /// A file that cannot be read, or is not stereo, plays as silence.
  explicit TuneStream(const std::string& file);
  ~TuneStream();

  float volume = 0;

  /// Adds the next stretch of the tune to interleaved stereo samples.
  void MixInto(std::span<std::int16_t> samples);

 private:
  std::unique_ptr<OggVorbis_File> ogg_;
};

}  // namespace veyra
