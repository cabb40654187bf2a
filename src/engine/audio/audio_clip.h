#pragma once

// An `AudioClip` is one sound from an Ogg Vorbis file of content/sounds: 16-bit samples, one or
// two channels interleaved. Short clips are decoded whole, the first time their samples are
// asked for (when they are first played), so that a start which loads every sound's table does
// not wait for sounds that no one hears yet; long ones (music) are streamed from their file while
// they play. The length in seconds is what level scripts wait on, so it is read from the file's
// header at load and known whether or not a sound device exists.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  /// Clips longer than this are streamed.
  static constexpr double kStreamAboveSeconds = 15;

  /// Null with `error` set when the file cannot be read or is not Ogg Vorbis.
  static std::shared_ptr<AudioClip> Load(const std::filesystem::path& file, std::string& error,
                                         double streamAboveSeconds = kStreamAboveSeconds);
  /// A clip made in code (tones, tests).
  static std::shared_ptr<AudioClip> FromSamples(std::vector<std::int16_t> samples, int channels,
                                                int sampleRate);

  int channels() const { return channels_; }
  int sampleRate() const { return sampleRate_; }
  std::size_t frames() const { return frames_; }
  double seconds() const { return sampleRate_ ? double(frames()) / sampleRate_ : 0.0; }
  /// Empty for a streamed clip, and for one whose data turn out damaged (logged). Decodes the
  /// file on the first call; from one thread only, as the sound device's are.
  const std::vector<std::int16_t>& samples() const;
  bool streamed() const { return streamed_; }
  /// The file a streamed clip plays from.
  const std::filesystem::path& file() const { return file_; }
  /// Tells this clip from every other one made in this run, also from a later clip that happens
  /// to get a freed clip's address; caches of uploaded sound data are keyed by it.
  std::uint64_t serial() const { return serial_; }

  AudioClip();

 private:
  // Decodes `file_` whole into `samples_`; false with `error` set when its data are damaged.
  bool Decode(std::string& error) const;

  std::uint64_t serial_ = 0;
  mutable std::vector<std::int16_t> samples_;
  mutable bool decoded_ = true;  // false until a clip loaded from a file is first asked for
  mutable std::size_t frames_ = 0;
  bool streamed_ = false;
  std::filesystem::path file_;
  int channels_ = 1;
  int sampleRate_ = 44100;
};

}  // namespace engine
