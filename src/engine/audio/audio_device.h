#pragma once

// `AudioDevice` is the sound card as OpenAL Soft sees it: sources that play clips, and a
// listener. It is either the system's default output or a loopback device that mixes on demand
// into memory, which is how tests hear what the game plays. It never decides what plays or for
// how long: `Audio` does that in ticks and tells the device.

#include <array>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace engine {

class AudioClip;
class AudioStream;

class AudioDevice {
 public:
  /// The default output, or null when there is none.
  static std::unique_ptr<AudioDevice> OpenDefault();
  /// A device that mixes only when `Render` asks, in stereo floats at `sampleRate`.
  static std::unique_ptr<AudioDevice> OpenLoopback(int sampleRate);
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  /// False once the device has been unplugged or has failed.
  bool connected() const;
  /// Mixes `frames` stereo frames (loopback devices only).
  std::vector<float> Render(int frames);

  using Source = unsigned;
  /// 0 when no source is free.
  Source Start(const AudioClip& clip, bool loop, double offsetSeconds);
  void Stop(Source source);
  void SetPaused(Source source, bool paused);
  void SetGain(Source source, float gain);
  void SetPitch(Source source, float pitch);
  /// A position in the world, or none for a sound that plays at the listener.
  void SetPosition(Source source, std::optional<glm::vec3> position);
  void SetListener(glm::vec3 position, glm::quat rotation);
  /// Refills the buffers of streamed sources; called every tick.
  void Service();

 private:
  static constexpr int kStreamBuffers = 4;
  struct Stream {
    std::unique_ptr<AudioStream> decoder;
    std::array<unsigned, kStreamBuffers> buffers{};
    bool loop = false;
    bool finished = false;  // the decoder has given all it has
  };

  AudioDevice() = default;
  bool MakeContext(const int* attributes);
  unsigned BufferOf(const AudioClip& clip);
  Source StartStream(const AudioClip& clip, bool loop, double offsetSeconds);
  bool Refill(Stream& stream, unsigned buffer);

  void* device_ = nullptr;   // ALCdevice
  void* context_ = nullptr;  // ALCcontext
  bool loopback_ = false;
  std::unordered_map<std::uint64_t, unsigned> buffers_;  // by clip serial
  std::unordered_map<Source, Stream> streams_;
  std::vector<std::int16_t> scratch_;
};

}  // namespace engine
