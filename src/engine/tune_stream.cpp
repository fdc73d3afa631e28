/*
 * Decodes an Ogg Vorbis file piece by piece and adds it to a sample buffer, starting over when it
 * ends. A null ogg_ marks a stream that did not open, for which mixing and closing do nothing.
 */
#include "engine/tune_stream.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>

#include "engine/log.h"
#include "engine/shared_library.h"

namespace veyra {
namespace {

struct VorbisLibrary {
  SharedLibrary library{"libvorbisfile.so.3"};
  VEYRA_LIBRARY_CALL(library, ov_, fopen);
  VEYRA_LIBRARY_CALL(library, ov_, clear);
  VEYRA_LIBRARY_CALL(library, ov_, info);
  VEYRA_LIBRARY_CALL(library, ov_, read_float);
  VEYRA_LIBRARY_CALL(library, ov_, pcm_seek);
};

/// Opened with the first tune; none when it is missing, and then no tune plays.
const VorbisLibrary* Vorbis() { return OpenOrNone<VorbisLibrary>("No tune can play"); }

}  // namespace

TuneStream::TuneStream(const std::string& file) : ogg_(std::make_unique<OggVorbis_File>()) {
  if (!Vorbis() || Vorbis()->fopen(file.c_str(), ogg_.get()) != 0) ogg_.reset();
}

// Only a stream that opened has the library.
TuneStream::~TuneStream() {
  if (ogg_) Vorbis()->clear(ogg_.get());
}

void TuneStream::MixInto(std::span<std::int16_t> samples) {
  if (!ogg_) return;
  const VorbisLibrary& vorbis = *Vorbis();
  if (vorbis.info(ogg_.get(), -1)->channels != 2) return;
  for (bool rewound = false; samples.size() >= 2;) {
    float** channels = nullptr;
    int section = 0;
    long frames = vorbis.read_float(ogg_.get(), &channels, static_cast<int>(samples.size() / 2), &section);
    // No frames means the end, so the tune is rewound; a second empty read straight after gives
    // up, or a file without sound would loop here for ever.
    if (frames < 0 || (frames == 0 && (rewound || vorbis.pcm_seek(ogg_.get(), 0) != 0))) return;
    rewound = frames == 0;
    for (long i = 0; i < 2 * frames; ++i) {
      // Channels come apart and are interleaved here: sample 5 is frame 2 of channel 1. The sum is
      // clamped, since added tunes can exceed 16 bits.
      float sum = samples[i] + channels[i % 2][i / 2] * volume * INT16_MAX;
      samples[i] = static_cast<std::int16_t>(std::clamp<float>(sum, INT16_MIN, INT16_MAX));
    }
    samples = samples.subspan(2 * frames);
  }
}

}  // namespace veyra
