#pragma once
// AudioClip: one decoded sound file, held by the backend as a buffer. Shared by
// whoever plays it; the buffer is freed with the last holder.
#include <cstdint>
#include <memory>
#include <string>

namespace pg {

class AudioBackend;

class AudioClip {
 public:
  AudioClip(std::string name, float length, uint32_t buffer, std::shared_ptr<AudioBackend> backend);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  // The file name without its extension ("sfx_merge").
  const std::string& name() const { return name_; }
  float length() const { return length_; }  // seconds at pitch 1
  uint32_t buffer() const { return buffer_; }

 private:
  std::string name_;
  float length_;
  uint32_t buffer_;
  std::shared_ptr<AudioBackend> backend_;
};

}  // namespace pg
