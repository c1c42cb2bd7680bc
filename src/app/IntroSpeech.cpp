#include "app/IntroSpeech.h"

std::wstring IntroSpeech::ClipPattern(SceneId id, const std::wstring& language, int visit) {
  if (visit < 0 || visit >= kVisitsWithSpeech || id < 0 || id >= Scene::kCount) return L"";
  const wchar_t letter = static_cast<wchar_t>(L'a' + visit);
  return L"speech\\" + language + L"\\intro\\" + Scene::Name(id) + L"\\" + letter + L"*.wav";
}

void IntroSpeech::Prepare(SceneId id, const std::wstring& language, int visit) {
  clips_.Clear();
  const std::wstring pattern = ClipPattern(id, language, visit);
  if (!pattern.empty()) clips_.List(pattern);
}
