/*
 * Gives each output channel its own bank of eight parallel damped comb filters, sums their
 * outputs, and passes the sum through four all-pass stages in series. That sum, scaled by wet, is
 * added to the unscaled dry sample. The second channel's delays are kStereoSpread samples longer.
 * Filters carry state from sample to sample, so they are built fresh for each channel and fed
 * frames in order.
 */
#include "Reverb.h"

#include <array>
#include <stdexcept>
#include <vector>

namespace {

// Delays in samples at 44.1 kHz, mutually prime-ish so echoes do not pile up.
constexpr std::array<int, 8> kCombs = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<int, 4> kAllPasses = {556, 441, 341, 225};
constexpr int kStereoSpread = 23;
constexpr float kInputGain = 0.015f;

class Comb {
 public:
  Comb(int size, double feedback, double damping)
      : buffer_(size, 0.0f), feedback_(feedback), damping_(damping) {}
  float Process(float input) {
    const float out = buffer_[index_];
    // stored_ low-passes the delayed output: damping 0 passes it straight through, and 1 holds
    // stored_ still. At 0.45 it is 0.55 of the new sample plus 0.45 of the last.
    stored_ = static_cast<float>(out * (1.0 - damping_) + stored_ * damping_);
    buffer_[index_] = static_cast<float>(input + stored_ * feedback_);
    index_ = (index_ + 1) % buffer_.size();
    return out;
  }

 private:
  std::vector<float> buffer_;
  std::size_t index_ = 0;
  float stored_ = 0.0f;
  double feedback_;
  double damping_;
};

class AllPass {
 public:
  explicit AllPass(int size) : buffer_(size, 0.0f) {}
  float Process(float input) {
    const float delayed = buffer_[index_];
    buffer_[index_] = input + delayed * 0.5f;
    index_ = (index_ + 1) % buffer_.size();
    return delayed - input;
  }

 private:
  std::vector<float> buffer_;
  std::size_t index_ = 0;
};

}  // namespace

Reverb::Reverb(Settings settings) : settings_(settings) {
  // room is the comb feedback, so a value of 1 or more would never let the loop die away.
  if (settings.room < 0 || settings.room >= 1 || settings.damping < 0 || settings.damping > 1)
    throw std::invalid_argument("reverb room must be within 0-1 (below 1), damping within 0-1");
}

Audio Reverb::Apply(const Audio& dry) const {
  Audio out(2);
  out.Resize(dry.Frames() + FramesIn(settings_.tail));
  for (int channel = 0; channel < 2; ++channel) {
    const int spread = channel * kStereoSpread;
    std::vector<Comb> combs;
    for (int size : kCombs) combs.emplace_back(size + spread, settings_.room, settings_.damping);
    std::vector<AllPass> allPasses;
    for (int size : kAllPasses) allPasses.emplace_back(size + spread);
    for (std::size_t i = 0; i < out.Frames(); ++i) {
      float input = 0.0f;
      // Past the dry end the input is zero, so the filters ring out the tail. A source that is not
      // stereo feeds both channels from channel 0.
      if (i < dry.Frames()) input = dry.Channels() == 2 ? dry.At(i, channel) : dry.At(i, 0);
      float room = 0.0f;
      for (Comb& comb : combs) room += comb.Process(input * kInputGain);
      for (AllPass& allPass : allPasses) room = allPass.Process(room);
      out.At(i, channel) = static_cast<float>(input + settings_.wet * room);
    }
  }
  return out;
}
