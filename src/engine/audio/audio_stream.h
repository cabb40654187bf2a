#pragma once

// An `AudioStream` decodes an Ogg Vorbis file a piece at a time, for music that is too long to
// hold decoded: a few minutes of stereo would take tens of megabytes. It can start anywhere and
// wraps around to the start for a loop without a gap.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

namespace engine {

class AudioStream {
 public:
  /// Null when the file cannot be opened as Ogg Vorbis.
  static std::unique_ptr<AudioStream> Open(const std::filesystem::path& file);
  ~AudioStream();
  AudioStream(const AudioStream&) = delete;
  AudioStream& operator=(const AudioStream&) = delete;

  int channels() const { return channels_; }
  int sampleRate() const { return sampleRate_; }
  std::int64_t frames() const { return frames_; }

  void Seek(double seconds);
  /// Fills `out` with interleaved samples; returns how many frames it wrote, fewer only at the
  /// end of a stream that does not loop (or on damaged data).
  std::size_t Read(std::span<std::int16_t> out, bool loop);

 private:
  AudioStream() = default;
  struct File;
  std::unique_ptr<File> file_;
  int channels_ = 1;
  int sampleRate_ = 44100;
  std::int64_t frames_ = 0;
};

}  // namespace engine
