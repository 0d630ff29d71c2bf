/*
 * Demuxes and decodes one stream of an MP4 through the FFmpeg functions in `av_`. Open fills the
 * track in two steps, file first and decoder second, because the decoder is picked from the opened
 * file's streams. NextFrame then drains the decoder and feeds it another packet whenever it gives
 * no frame.
 */
#include "engine/video/track.h"

namespace orchard::video {

std::unique_ptr<Track> Track::Open(const FFmpeg& av, const std::string& path, AVMediaType type) {
  auto track = std::make_unique<Track>(av);
  // When either step fails, the half-filled track is destroyed here, and its destructor releases
  // whatever was already opened.
  return track->OpenFile(path) && track->OpenCodec(type) ? std::move(track) : nullptr;
}

Track::~Track() {
  // FFmpeg's free functions accept pointers that are still null, so this also serves a track whose
  // opening stopped early.
  av_.av_frame_free(&frame_);
  av_.av_packet_free(&packet_);
  av_.avcodec_free_context(&codec_);
  av_.avformat_close_input(&file_);
}

const AVFrame* Track::NextFrame() {
  // Every non-zero result leads to another packet, errors included, which is how damaged frames
  // are skipped. At the end of the file SendPacket flushes the decoder, and the loop goes on until
  // the frames held back are out too.
  while (av_.avcodec_receive_frame(codec_, frame_) != 0) {
    if (fileEnded_) return nullptr;
    SendPacket();
  }
  return frame_;
}

double Track::SecondsOf(const AVFrame& frame) const {
  if (frame.best_effort_timestamp == AV_NOPTS_VALUE) return 0;
  const auto start = static_cast<double>(stream_->start_time == AV_NOPTS_VALUE ? 0 : stream_->start_time);
  // With a time base of 1/600, a start of 300 and a timestamp of 900, this gives 1 second.
  return (static_cast<double>(frame.best_effort_timestamp) - start) * av_q2d(stream_->time_base);
}

// A rate of 25/1 gives 0.04; a stream that states no rate gives 0.
double Track::FrameSeconds() const {
  return stream_->avg_frame_rate.num > 0 ? av_q2d(av_inv_q(stream_->avg_frame_rate)) : 0;
}

bool Track::OpenFile(const std::string& path) {
  // Other formats, such as play lists, could send the library to further files or to the network.
  AVDictionary* options = nullptr;
  av_.av_dict_set(&options, "format_whitelist", "mp4", 0);
  // The "file:" prefix keeps a path with a colon in it from being read as another protocol.
  const bool opened = av_.avformat_open_input(&file_, ("file:" + path).c_str(), nullptr, &options) == 0;
  // FFmpeg leaves the options it did not use in the dictionary, so it is freed whether or not the
  // file opened.
  av_.av_dict_free(&options);
  return opened && av_.avformat_find_stream_info(file_, nullptr) >= 0;
}

bool Track::OpenCodec(AVMediaType type) {
  const AVCodec* decoder = nullptr;
  const int index = av_.av_find_best_stream(file_, type, -1, -1, &decoder, 0);
  if (index < 0) return false;
  stream_ = file_->streams[index];
  codec_ = av_.avcodec_alloc_context3(decoder);
  return codec_ && av_.avcodec_parameters_to_context(codec_, stream_->codecpar) >= 0 &&
         av_.avcodec_open2(codec_, decoder, nullptr) == 0;
}

void Track::SendPacket() {
  fileEnded_ = av_.av_read_frame(file_, packet_) < 0;
  if (fileEnded_) {
    av_.avcodec_send_packet(codec_, nullptr);  // lets the frames that the decoder holds back out
  } else if (packet_->stream_index == stream_->index) {
    av_.avcodec_send_packet(codec_, packet_);
  }
  // Each packet read holds a reference to its data, so it is released even when it belongs to
  // another stream and was not sent.
  av_.av_packet_unref(packet_);
}

}  // namespace orchard::video
