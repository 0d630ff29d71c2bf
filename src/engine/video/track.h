// The decoded frames of a movie file's picture or of its sound, in order. For video/ only.
#pragma once

#include <memory>
#include <string>

#include "engine/video/ffmpeg.h"

namespace orchard::video {

class Track {
 public:
  // Null when the file is no MP4 or has no track of that type.
  static std::unique_ptr<Track> Open(const FFmpeg& av, const std::string& path, AVMediaType type);

  explicit Track(const FFmpeg& av) : av_(av) {}
  Track(const Track&) = delete;
  Track& operator=(const Track&) = delete;
  ~Track();

  // Valid until the next call; null at the end. Damaged frames are passed over.
  const AVFrame* NextFrame();

  double SecondsOf(const AVFrame& frame) const;
  double FrameSeconds() const;  // how long one picture is shown

 private:
  bool OpenFile(const std::string& path);
  bool OpenCodec(AVMediaType type);
  void SendPacket();

  const FFmpeg& av_;
  AVFormatContext* file_ = nullptr;
  AVStream* stream_ = nullptr;
  AVCodecContext* codec_ = nullptr;
  AVPacket* packet_ = av_.av_packet_alloc();
  AVFrame* frame_ = av_.av_frame_alloc();
  bool fileEnded_ = false;
};

}  // namespace orchard::video
