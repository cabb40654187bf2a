/*
 * Decodes an Ogg Vorbis file piece by piece into the caller's buffer. Opening fixes the channels
 * and rate, seeking sets where the next read begins, and each read goes on from where the last one
 * ended.
 */
#include "engine/audio/audio_stream.h"

#include <vorbis/vorbisfile.h>

namespace engine {

struct AudioStream::File {
  OggVorbis_File vorbis;
};

std::unique_ptr<AudioStream> AudioStream::Open(const std::filesystem::path& file) {
  std::unique_ptr<AudioStream> stream(new AudioStream());
  stream->file_ = std::make_unique<File>();
  if (ov_fopen(file.c_str(), &stream->file_->vorbis) != 0) {
    stream->file_.reset();
    return nullptr;
  }
  const vorbis_info* info = ov_info(&stream->file_->vorbis, -1);
  stream->channels_ = info->channels;
  stream->sampleRate_ = static_cast<int>(info->rate);
  stream->frames_ = ov_pcm_total(&stream->file_->vorbis, -1);
  return stream;
}

AudioStream::~AudioStream() {
  // `Open` resets `file_` when opening fails, so only a decoder that was opened is cleared.
  if (file_) ov_clear(&file_->vorbis);
}

void AudioStream::Seek(double seconds) { ov_time_seek(&file_->vorbis, seconds); }

std::size_t AudioStream::Read(std::span<std::int16_t> out, bool loop) {
  constexpr int kLittleEndian = 0;
  constexpr int kSixteenBit = 2;
  constexpr int kSigned = 1;
  std::size_t filled = 0;  // samples
  bool wrapped = false;    // a loop that yields nothing after wrapping is empty or damaged
  while (filled < out.size()) {
    int section = 0;
    const long read = ov_read(&file_->vorbis, reinterpret_cast<char*>(out.data() + filled),
                              static_cast<int>((out.size() - filled) * sizeof(std::int16_t)),
                              kLittleEndian, kSixteenBit, kSigned, &section);
    if (read > 0) {
      filled += static_cast<std::size_t>(read) / sizeof(std::int16_t);
      wrapped = false;
      continue;
    }
    // At the end of a looping file the read goes on from the start; a second empty read in a row
    // ends it, as a file without samples would otherwise spin here forever.
    if (read < 0 || !loop || wrapped) break;
    ov_pcm_seek(&file_->vorbis, 0);
    wrapped = true;
  }
  // Samples of all channels were counted: 2400 in stereo are 1200 frames.
  return filled / static_cast<std::size_t>(channels_);
}

}  // namespace engine
