#include "screens/Splash.h"

#include "data/Profile.h"
#include "platform/Area.h"
#include "platform/Clock.h"

CSplash::CSplash(const SceneServices& services)
    : CGameBase(services), sound(services.platform.audio) {}

int CSplash::Load(cairo_t* back, cairo_surface_t* bitmap, Profile* trainee) {
  CGameBase::Load(back, bitmap, trainee);
  background.LoadPicture(L"gfx\\splash\\background.png", back, Sprite::Drawing::Cached, 0);

  if (profile)
    title.LoadPicture(L"gfx\\splash\\" + profile->Text(TextId::TitlePicture), back,
                      Sprite::Drawing::Cached, 0);
  title.SetPosition(400 - title.width / 2, 35);

  credit.SetSurface(back);
  credit.SetFont(10);
  credit.SetTextColor(0xFF000000);
  // A language file without the line shows no credit rather than a placeholder.
  const std::wstring creditText = profile ? profile->Text(TextId::Credit) : L"";
  credit.SetText(creditText == LanguageTexts::kMissing ? L"" : creditText);
  credit.CenterTextInWidth(Area::kWidth);
  credit.SetTextPosition(credit.captionX, Area::kHeight - credit.captionHeight);

  sound.Open(L"sfx\\intro\\splash.wav");
  sound.Play(0);
  stage = 0;
  stageUntil = platform.clock.Milliseconds() + kStageMs;
  return 1;
}

// Two waits of four seconds, so the splash stays about eight seconds
// whatever the length of its tune.
SceneId CSplash::Update() {
  const uint32_t now = platform.clock.Milliseconds();
  if (stage == 0 && IsAfter(now, stageUntil)) stage = 1;
  if (stage == 1 && IsAfter(now, stageUntil)) {
    stage = 2;
    stageUntil = now + kStageMs;
  } else if (stage == 2 && IsAfter(now, stageUntil)) {
    return Scene::Login;
  }
  return Scene::Stay;
}

int CSplash::Draw() {
  background.Draw();
  title.Draw();
  credit.DrawText();
  return 1;
}
