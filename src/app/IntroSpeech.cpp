/*
 * Plays the guest welcome. Prepare swaps the clip set for the visit's pattern, Tick starts one
 * clip whenever nextPlayAt_ has come, and Stop silences it for good.
 */
#include "app/IntroSpeech.h"

IntroSpeech::IntroSpeech(AudioBackend& audio, Clock& clock)
    : clock_(clock), clips_(audio), nextPlayAt_(clock.Milliseconds() + kPauseMs) {}

std::wstring IntroSpeech::ClipPattern(SceneId id, const std::wstring& language, int visit) {
  if (visit < 0 || visit >= kVisitsWithSpeech || id < 0 || id >= Scene::kCount) return L"";
  // Visit 0 gives 'a' and visit 12 gives 'm'.
  const wchar_t letter = static_cast<wchar_t>(L'a' + visit);
  return L"speech\\" + language + L"\\intro\\" + Scene::Name(id) + L"\\" + letter + L"*.wav";
}

void IntroSpeech::Prepare(SceneId id, const std::wstring& language, int visit) {
  clips_.CloseAll();
  const std::wstring pattern = ClipPattern(id, language, visit);
  if (!pattern.empty()) clips_.OpenAll(pattern);
}

void IntroSpeech::Tick() {
  const uint32_t now = clock_.Milliseconds();
  if (stopped_ || IsAfter(nextPlayAt_, now) || clips_.AllPlayed()) return;
  // The next start is the current length plus a pause, read before PlayNext. For example, at now
  // 5000 with a 3000 ms clip, the next one starts at 9000.
  nextPlayAt_ = now + static_cast<uint32_t>(clips_.LengthOfCurrent()) + kPauseMs;
  clips_.PlayNext();
}

void IntroSpeech::Stop() {
  stopped_ = true;
  clips_.StopAll();
}
