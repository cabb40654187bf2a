#include "engine/audio/audio_device.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_stream.h"
#include "engine/storage/log.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define VANTORR_LSAN 1
#endif
#endif

namespace engine {

namespace {

// ALSA's configuration, read when OpenAL looks for a card, is never freed; the leak checker of
// development builds looks away while it is read.
struct DriverAllocations {
#ifdef VANTORR_LSAN
  DriverAllocations() { __lsan_disable(); }
  ~DriverAllocations() { __lsan_enable(); }
#endif
};

ALCdevice* Device(void* device) { return static_cast<ALCdevice*>(device); }

// A quarter of a second per buffer: four of them ride out a picture that takes a second.
constexpr int kStreamBufferFrames = 12000;

// How a sound fades with distance, in world units. The game's things are tens of units long and
// meet hundreds of units apart: within a helicopter's length of the listener a sound is at full
// loudness, and beyond it falls off gently, so that a hit on a boat at the guns' reach (600) is
// still heard, at about a sixth. OpenAL's own reference of one unit would leave it at 1/600.
constexpr float kFullLoudnessDistance = 50;
constexpr float kRolloff = 0.5f;

void SetDistanceFalloff(ALuint source) {
  alSourcef(source, AL_REFERENCE_DISTANCE, kFullLoudnessDistance);
  alSourcef(source, AL_ROLLOFF_FACTOR, kRolloff);
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::OpenDefault() {
  [[maybe_unused]] const DriverAllocations driver;
  std::unique_ptr<AudioDevice> device(new AudioDevice());
  device->device_ = alcOpenDevice(nullptr);
  if (!device->device_) return nullptr;
  if (!device->MakeContext(nullptr)) return nullptr;
  return device;
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback(int sampleRate) {
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return nullptr;
  auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
      alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  if (!open) return nullptr;
  std::unique_ptr<AudioDevice> device(new AudioDevice());
  device->loopback_ = true;
  device->device_ = open(nullptr);
  if (!device->device_) return nullptr;
  const int attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                            ALC_STEREO_SOFT,
                            ALC_FORMAT_TYPE_SOFT,
                            ALC_FLOAT_SOFT,
                            ALC_FREQUENCY,
                            sampleRate,
                            0};
  if (!device->MakeContext(attributes)) return nullptr;
  return device;
}

bool AudioDevice::MakeContext(const int* attributes) {
  context_ = alcCreateContext(Device(device_), attributes);
  if (!context_ || !alcMakeContextCurrent(static_cast<ALCcontext*>(context_))) return false;
  alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
  return true;
}

AudioDevice::~AudioDevice() {
  if (context_) {
    while (!streams_.empty()) Stop(streams_.begin()->first);
    for (auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(context_));
  }
  if (device_) alcCloseDevice(Device(device_));
}

bool AudioDevice::connected() const {
  if (!alcIsExtensionPresent(Device(device_), "ALC_EXT_disconnect")) return true;
  ALCint connected = 1;
  alcGetIntegerv(Device(device_), ALC_CONNECTED, 1, &connected);
  return connected != 0;
}

std::vector<float> AudioDevice::Render(int frames) {
  std::vector<float> samples(static_cast<std::size_t>(frames) * 2, 0.0f);
  if (!loopback_) return samples;
  static auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(
      alcGetProcAddress(Device(device_), "alcRenderSamplesSOFT"));
  render(Device(device_), samples.data(), frames);
  return samples;
}

unsigned AudioDevice::BufferOf(const AudioClip& clip) {
  if (auto found = buffers_.find(clip.serial()); found != buffers_.end()) return found->second;
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  alBufferData(
      buffer, clip.channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, clip.samples().data(),
      static_cast<ALsizei>(clip.samples().size() * sizeof(std::int16_t)), clip.sampleRate());
  if (alGetError() != AL_NO_ERROR) {
    alDeleteBuffers(1, &buffer);
    return 0;
  }
  buffers_.emplace(clip.serial(), buffer);
  return buffer;
}

AudioDevice::Source AudioDevice::Start(const AudioClip& clip, bool loop, double offsetSeconds) {
  if (clip.streamed()) return StartStream(clip, loop, offsetSeconds);
  const unsigned buffer = BufferOf(clip);
  if (!buffer) return 0;
  ALuint source = 0;
  alGetError();
  alGenSources(1, &source);
  if (alGetError() != AL_NO_ERROR) return 0;
  alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
  SetDistanceFalloff(source);
  alSourcef(source, AL_SEC_OFFSET, static_cast<float>(offsetSeconds));
  alSourcePlay(source);
  return source;
}

AudioDevice::Source AudioDevice::StartStream(const AudioClip& clip, bool loop,
                                             double offsetSeconds) {
  Stream stream;
  stream.decoder = AudioStream::Open(clip.file());
  if (!stream.decoder) return 0;
  stream.decoder->Seek(offsetSeconds);
  stream.loop = loop;
  ALuint source = 0;
  alGetError();
  alGenSources(1, &source);
  if (alGetError() != AL_NO_ERROR) return 0;
  SetDistanceFalloff(source);
  alGenBuffers(kStreamBuffers, stream.buffers.data());
  for (unsigned buffer : stream.buffers)
    if (Refill(stream, buffer)) alSourceQueueBuffers(source, 1, &buffer);
  alSourcePlay(source);
  streams_.emplace(source, std::move(stream));
  return source;
}

bool AudioDevice::Refill(Stream& stream, unsigned buffer) {
  if (stream.finished) return false;
  const int channels = stream.decoder->channels();
  scratch_.resize(static_cast<std::size_t>(kStreamBufferFrames) * channels);
  const std::size_t frames = stream.decoder->Read(scratch_, stream.loop);
  if (frames < static_cast<std::size_t>(kStreamBufferFrames)) stream.finished = true;
  if (frames == 0) return false;
  alBufferData(buffer, channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, scratch_.data(),
               static_cast<ALsizei>(frames * channels * sizeof(std::int16_t)),
               stream.decoder->sampleRate());
  return true;
}

void AudioDevice::Service() {
  for (auto& [source, stream] : streams_) {
    ALint processed = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed);
    for (ALint i = 0; i < processed; ++i) {
      ALuint buffer = 0;
      alSourceUnqueueBuffers(source, 1, &buffer);
      if (Refill(stream, buffer)) alSourceQueueBuffers(source, 1, &buffer);
    }
    // A source that ran dry (a long stall) stops; it goes on once it has buffers again.
    ALint state = 0;
    ALint queued = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    alGetSourcei(source, AL_BUFFERS_QUEUED, &queued);
    if (state == AL_STOPPED && queued > 0) alSourcePlay(source);
  }
}

void AudioDevice::Stop(Source source) {
  alSourceStop(source);
  alSourcei(source, AL_BUFFER, 0);
  alDeleteSources(1, &source);
  if (auto found = streams_.find(source); found != streams_.end()) {
    alDeleteBuffers(kStreamBuffers, found->second.buffers.data());
    streams_.erase(found);
  }
}

void AudioDevice::SetPaused(Source source, bool paused) {
  ALint state = 0;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  if (paused && state == AL_PLAYING) alSourcePause(source);
  if (!paused && state == AL_PAUSED) alSourcePlay(source);
}

void AudioDevice::SetGain(Source source, float gain) { alSourcef(source, AL_GAIN, gain); }

void AudioDevice::SetPitch(Source source, float pitch) { alSourcef(source, AL_PITCH, pitch); }

void AudioDevice::SetPosition(Source source, std::optional<glm::vec3> position) {
  // A sound at the listener is relative at the origin, so that it follows the listener.
  alSourcei(source, AL_SOURCE_RELATIVE, position ? AL_FALSE : AL_TRUE);
  const glm::vec3 at = position.value_or(glm::vec3(0));
  // OpenAL's z points backwards; the game's forward.
  alSource3f(source, AL_POSITION, at.x, at.y, -at.z);
}

void AudioDevice::SetListener(glm::vec3 position, glm::quat rotation) {
  const glm::vec3 forward = rotation * glm::vec3(0, 0, 1);
  const glm::vec3 up = rotation * glm::vec3(0, 1, 0);
  alListener3f(AL_POSITION, position.x, position.y, -position.z);
  const float orientation[] = {forward.x, forward.y, -forward.z, up.x, up.y, -up.z};
  alListenerfv(AL_ORIENTATION, orientation);
}

}  // namespace engine
