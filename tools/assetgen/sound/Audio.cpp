/*
 * Mixes signals and other pieces into an interleaved float buffer that grows on demand, then
 * levels and fades it; FramesIn turns every placement time in seconds into a frame index.
 */
#include "Audio.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

Audio::Audio(int channels) : channels_(channels) {
  if (channels != 1 && channels != 2) throw std::invalid_argument("audio has 1 or 2 channels");
}

void Audio::Resize(std::size_t frames) {
  samples_.resize(frames * channels_, 0.0f);
}

void Audio::Add(const Signal& signal, double at, double gain, double pan) {
  const std::size_t start = FramesIn(std::max(0.0, at));
  if (Frames() < start + signal.size()) Resize(start + signal.size());
  // Pan -1 gives angle 0 (left 1, right 0), pan 0 gives pi/4 (both about 0.707), and pan 1 gives
  // pi/2.
  const double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * std::numbers::pi / 4.0;
  // Equal-power pan; mono takes the signal at full gain.
  const float left = static_cast<float>(channels_ == 1 ? gain : gain * std::cos(angle));
  const float right = static_cast<float>(gain * std::sin(angle));
  for (std::size_t i = 0; i < signal.size(); ++i) {
    At(start + i, 0) += signal[i] * left;
    if (channels_ == 2) At(start + i, 1) += signal[i] * right;
  }
}

void Audio::Add(const Audio& other, double at, double gain) {
  if (other.channels_ != channels_) throw std::invalid_argument("mixing different channel counts");
  const std::size_t start = FramesIn(std::max(0.0, at));
  if (Frames() < start + other.Frames()) Resize(start + other.Frames());
  // With equal channel counts, the other piece's interleaved samples line up one for one from
  // frame start.
  for (std::size_t i = 0; i < other.samples_.size(); ++i)
    samples_[start * channels_ + i] += static_cast<float>(other.samples_[i] * gain);
}

float Audio::Peak() const {
  float peak = 0.0f;
  for (float s : samples_) peak = std::max(peak, std::fabs(s));
  return peak;
}

void Audio::Scale(double factor) {
  for (float& s : samples_) s = static_cast<float>(s * factor);
}

void Audio::NormalisePeak(double dbfs) {
  const float peak = Peak();
  // For dbfs -1 the target is about 0.891, so a peak of 0.5 is scaled by about 1.78.
  if (peak > 0.0f) Scale(DbToGain(dbfs) / peak);
}

void Audio::FadeOut(double seconds) {
  const std::size_t length = std::min(FramesIn(seconds), Frames());
  const std::size_t first = Frames() - length;
  for (std::size_t i = 0; i < length; ++i) {
    // Reaches exactly zero on the last frame.
    const double x = static_cast<double>(i + 1) / length;
    const auto factor = static_cast<float>(0.5 + 0.5 * std::cos(std::numbers::pi * x));
    for (int c = 0; c < channels_; ++c) At(first + i, c) *= factor;
  }
}

std::size_t FramesIn(double seconds) {
  // Negative seconds count as zero; 0.5 s gives 22050 frames.
  return static_cast<std::size_t>(std::lround(std::max(0.0, seconds) * kSampleRate));
}

double DbToGain(double db) {
  return std::pow(10.0, db / 20.0);
}
