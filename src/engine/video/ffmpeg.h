// FFmpeg's functions, found at run time: linking them would cost every start 50 ms and 20 MB. For video/ only.
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#define ORCHARD_FFMPEG_FUNCTIONS(F) \
  F(av_channel_layout_default)      \
  F(av_dict_free)                   \
  F(av_dict_set)                    \
  F(av_find_best_stream)            \
  F(av_frame_alloc)                 \
  F(av_frame_free)                  \
  F(av_log_set_level)               \
  F(av_packet_alloc)                \
  F(av_packet_free)                 \
  F(av_packet_unref)                \
  F(av_read_frame)                  \
  F(avcodec_alloc_context3)         \
  F(avcodec_free_context)           \
  F(avcodec_open2)                  \
  F(avcodec_parameters_to_context)  \
  F(avcodec_receive_frame)          \
  F(avcodec_send_packet)            \
  F(avformat_close_input)           \
  F(avformat_find_stream_info)      \
  F(avformat_open_input)            \
  F(swr_alloc_set_opts2)            \
  F(swr_convert)                    \
  F(swr_free)                       \
  F(swr_init)                       \
  F(sws_freeContext)                \
  F(sws_getCachedContext)           \
  F(sws_scale)

namespace orchard::video {

struct FFmpeg {
  // Null, with one log line, when the libraries are not installed.
  static const FFmpeg* Load();

// NOLINTNEXTLINE(bugprone-macro-parentheses): `name` is declared here, and a declared name takes no parentheses.
#define ORCHARD_DECLARE(name) decltype(&::name) name = nullptr;
  ORCHARD_FFMPEG_FUNCTIONS(ORCHARD_DECLARE)
#undef ORCHARD_DECLARE
};

}  // namespace orchard::video
