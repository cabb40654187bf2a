#pragma once

// An `AudioClip` is one sound decoded from an Ogg Vorbis file of content/sounds: 16-bit samples,
// one or two channels interleaved. The length in seconds is what level scripts wait on, so it
// is known whether or not a sound device exists.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  /// Decodes a whole file; null with `error` set when it cannot be read or is not Ogg Vorbis.
  static std::shared_ptr<AudioClip> Load(const std::filesystem::path& file, std::string& error);
  /// A clip made in code (tones, tests).
  static std::shared_ptr<AudioClip> FromSamples(std::vector<std::int16_t> samples, int channels,
                                                int sampleRate);

  int channels() const { return channels_; }
  int sampleRate() const { return sampleRate_; }
  std::size_t frames() const { return channels_ ? samples_.size() / channels_ : 0; }
  double seconds() const { return sampleRate_ ? double(frames()) / sampleRate_ : 0.0; }
  const std::vector<std::int16_t>& samples() const { return samples_; }

 private:
  std::vector<std::int16_t> samples_;
  int channels_ = 1;
  int sampleRate_ = 44100;
};

}  // namespace engine
