/*
 * Decodes a movie's sound in full when it is opened, and its pictures as time advances. `next`
 * holds a decoded picture that is not yet due; AdvanceTo converts due ones into the one RGBA
 * buffer that Pixels shows. Sound and pictures come from separate Tracks on the same file, so
 * reading one does not disturb the other.
 */
#include "engine/video/movie.h"

#include <vector>

#include "engine/base/log.h"
#include "engine/video/track.h"

namespace orchard::video {
namespace {

constexpr int kBytesPerPixel = 4;
constexpr std::size_t kScalerSlack = 64;  // its vector code may write a little past the last row

// Gives interleaved 16-bit stereo at the unchanged sample rate, or null on failure. The caller
// frees the converter.
SwrContext* NewStereoConverter(const FFmpeg& av, const AVFrame& frame) {
  AVChannelLayout stereo{};
  AVChannelLayout given{};
  av.av_channel_layout_default(&stereo, 2);
  av.av_channel_layout_default(&given, frame.ch_layout.nb_channels);
  SwrContext* converter = nullptr;
  av.swr_alloc_set_opts2(&converter, &stereo, AV_SAMPLE_FMT_S16, frame.sample_rate, &given,
                         static_cast<AVSampleFormat>(frame.format), frame.sample_rate, 0, nullptr);
  if (converter && av.swr_init(converter) < 0) av.swr_free(&converter);
  return converter;
}

ClipPtr DecodeSound(const FFmpeg& av, const std::string& path) {
  const auto track = Track::Open(av, path, AVMEDIA_TYPE_AUDIO);
  const AVFrame* frame = track ? track->NextFrame() : nullptr;
  SwrContext* converter = frame ? NewStereoConverter(av, *frame) : nullptr;
  if (!converter) return nullptr;

  // Copied out because `frame` moves on in the loop and may be null after it.
  const int sampleRate = frame->sample_rate;
  const int channels = frame->ch_layout.nb_channels;
  const int format = frame->format;
  std::vector<std::int16_t> samples;
  // The converter fits the first frame's layout, so the sound ends where channels or format
  // change.
  for (; frame && frame->ch_layout.nb_channels == channels && frame->format == format; frame = track->NextFrame()) {
    const std::size_t start = samples.size();
    // Two values per sample: a frame of 1024 samples adds 2048.
    samples.resize(start + 2 * static_cast<std::size_t>(frame->nb_samples));
    auto* into = reinterpret_cast<std::uint8_t*>(samples.data() + start);
    av.swr_convert(converter, &into, frame->nb_samples, const_cast<const std::uint8_t**>(frame->extended_data),
                   frame->nb_samples);
  }
  av.swr_free(&converter);
  return ClipFromSamples(path, samples, sampleRate);
}

}  // namespace

struct Movie::State {
  ~State() { av.sws_freeContext(scaler); }

  void Convert(const AVFrame& frame) {
    // The context is reused while the input stays the same. Frames that change size midway are
    // scaled to the first one's size, which the buffer was made for.
    scaler = av.sws_getCachedContext(scaler, frame.width, frame.height, static_cast<AVPixelFormat>(frame.format), width,
                                     height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    std::uint8_t* const planes[4] = {pixels.data()};
    const int strides[4] = {width * kBytesPerPixel};
    if (scaler) av.sws_scale(scaler, frame.data, frame.linesize, 0, frame.height, planes, strides);
  }

  std::size_t PictureSize() const { return std::size_t{kBytesPerPixel} * width * height; }

  const FFmpeg& av;
  std::unique_ptr<Track> track;
  const AVFrame* next;
  ClipPtr sound;
  // The order of these members matters: the size comes from `next`, and the buffer's length from
  // the size.
  int width = next->width;
  int height = next->height;
  std::vector<std::uint8_t> pixels = std::vector<std::uint8_t>(PictureSize() + kScalerSlack);
  SwsContext* scaler = nullptr;
  double now = 0;
  double shownUntil = 0;
};

std::unique_ptr<Movie> Movie::Open(const std::string& path) {
  const FFmpeg* av = FFmpeg::Load();
  if (!av) return nullptr;
  auto track = Track::Open(*av, path, AVMEDIA_TYPE_VIDEO);
  const AVFrame* first = track ? track->NextFrame() : nullptr;
  if (!first) {
    log::Warning("The movie \"{}\" cannot be played", path);
    return nullptr;
  }
  const double start = track->SecondsOf(*first);
  auto movie = std::make_unique<Movie>(std::make_unique<State>(*av, std::move(track), first, DecodeSound(*av, path)));
  // Converts the first picture, so Pixels has something to show before any time has passed.
  movie->AdvanceTo(start);
  return movie;
}

Movie::Movie(std::unique_ptr<State> state) : state_(std::move(state)) {}
Movie::~Movie() = default;

int Movie::Width() const { return state_->width; }
int Movie::Height() const { return state_->height; }
std::span<const std::uint8_t> Movie::Pixels() const { return {state_->pixels.data(), state_->PictureSize()}; }
const ClipPtr& Movie::Sound() const { return state_->sound; }
// The last picture keeps its full time: shown at 9.96 for 0.04 seconds, it ends the movie at 10.
bool Movie::HasEnded() const { return !state_->next && state_->now >= state_->shownUntil; }

bool Movie::AdvanceTo(double seconds) {
  State& state = *state_;
  Track& track = *state.track;
  state.now = seconds;
  bool changed = false;
  // At 25 pictures a second, a jump to 1.01 with 0.8 next converts 0.8, 0.96 and 1.0, and merely
  // decodes 0.84, 0.88 and 0.92. An earlier time than before changes no picture.
  for (; state.next && track.SecondsOf(*state.next) <= seconds; state.next = track.NextFrame()) {
    state.shownUntil = track.SecondsOf(*state.next) + track.FrameSeconds();
    // Pictures that are long overdue are decoded, since later ones build on them, but not converted.
    if (changed && state.shownUntil + track.FrameSeconds() < seconds) continue;
    state.Convert(*state.next);
    changed = true;
  }
  return changed;
}

}  // namespace orchard::video
