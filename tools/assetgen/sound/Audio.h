#pragma once
#include <cstddef>
#include <vector>

// Every generated sound uses this one rate: the program opens its mixer at it.
inline constexpr int kSampleRate = 44100;

// One channel of samples in -1..1 at kSampleRate, as an instrument plays a note.
using Signal = std::vector<float>;

// A mono or stereo piece of sound being put together: notes and other pieces
// are added into it at a time and pan, then it is levelled and faded before
// it is written. Samples are floats, interleaved by frame; adding past the end
// grows it, so a mix never has to be sized in advance.
class Audio {
 public:
  explicit Audio(int channels = 2);

  int Channels() const { return channels_; }
  std::size_t Frames() const { return samples_.size() / channels_; }
  double Seconds() const { return static_cast<double>(Frames()) / kSampleRate; }
  float At(std::size_t frame, int channel) const { return samples_[frame * channels_ + channel]; }
  float& At(std::size_t frame, int channel) { return samples_[frame * channels_ + channel]; }
  const std::vector<float>& Interleaved() const { return samples_; }

  // Grows (with silence) or cuts to exactly frames.
  void Resize(std::size_t frames);
  // Adds signal from `at` seconds on. Pan runs from -1 (left) to 1 (right)
  // with equal power, so a centred sound is as loud as a panned one.
  void Add(const Signal& signal, double at, double gain = 1.0, double pan = 0.0);
  // Adds another piece of the same channel count from `at` seconds on.
  void Add(const Audio& other, double at, double gain = 1.0);

  float Peak() const;
  void Scale(double factor);
  // Scales so the loudest sample sits at dbfs (e.g. -1). Silence stays silent.
  void NormalisePeak(double dbfs);
  // Fades the last `seconds` smoothly (raised cosine) down to zero.
  void FadeOut(double seconds);

 private:
  int channels_;
  std::vector<float> samples_;
};

// Whole frames in `seconds`, rounded to the nearest frame.
std::size_t FramesIn(double seconds);
// The linear factor of a level in decibels.
double DbToGain(double db);
