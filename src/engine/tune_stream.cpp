#include "engine/tune_stream.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>

namespace veyra {

TuneStream::TuneStream(const std::string& file) : ogg_(std::make_unique<OggVorbis_File>()) {
  if (ov_fopen(file.c_str(), ogg_.get()) != 0) ogg_.reset();
}

TuneStream::~TuneStream() {
  if (ogg_) ov_clear(ogg_.get());
}

void TuneStream::MixInto(std::span<std::int16_t> samples) {
  if (!ogg_ || ov_info(ogg_.get(), -1)->channels != 2) return;
  for (bool rewound = false; samples.size() >= 2;) {
    float** channels = nullptr;
    int section = 0;
    long frames = ov_read_float(ogg_.get(), &channels, static_cast<int>(samples.size() / 2), &section);
    if (frames < 0 || (frames == 0 && (rewound || ov_pcm_seek(ogg_.get(), 0) != 0))) return;
    rewound = frames == 0;
    for (long i = 0; i < 2 * frames; ++i) {
      float sum = samples[i] + channels[i % 2][i / 2] * volume * INT16_MAX;
      samples[i] = static_cast<std::int16_t>(std::clamp<float>(sum, INT16_MIN, INT16_MAX));
    }
    samples = samples.subspan(2 * frames);
  }
}

}  // namespace veyra
