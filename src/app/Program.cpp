#include "app/Program.h"

#include <cstdlib>
#include <ctime>

#include "platform/Area.h"

Program::Program(Platform& platform, const Switches& switches, SceneMaker makeScene,
                 SplashMaker makeSplash)
    : platform_(platform),
      switches_(switches),
      window_(platform.pointer, platform.clock),
      services_{platform, window_, switches_, visits_},
      factory_(std::move(makeScene), services_),
      makeSplash_(std::move(makeSplash)),
      timer_(platform.clock),
      modeSwitcher_(platform.display),
      gate_(backBuffer_, platform.display),
      report_(platform.clock) {}

Program::~Program() {
  factory_.DestroyCurrent();
}

int Program::Run() {
  StartUp();
  platform_.display.ShowWindow();
  // After the splash is on screen, since nobody sees these files before the
  // login lists them.
  WriteBuiltInProfiles();
  // Without an opening scene the program goes straight on to where the splash leads.
  bool running = factory_.Current() != nullptr || SwitchTo(Scene::Login, {});
  timer_.Reset();
  timer_.Start();
  while (running) running = Turn();
  ShutDown();
  return 0;
}

void Program::StartUp() {
  platform_.pointer.SetCursor(CursorShape::Wait);
  TranslateDialogs();
  std::srand(static_cast<unsigned>(std::time(nullptr)));
  if (auto splash = makeSplash_(services_)) {
    factory_.Adopt(std::move(splash));
    factory_.Current()->Load(backBuffer_.Graphics(), backBuffer_.Bitmap(), &profile_);
    factory_.Current()->DrawFrame();
    platform_.display.Present(backBuffer_.Bitmap());
    report_.Presented();
    window_.SceneShown();
  }
  windowed_ = switches_.windowMode;
  if (!windowed_) SelectDisplayMode();
  if (windowed_) platform_.display.ShowWindowed();
}

// The demo and guest profiles start every run afresh, with default content.
void Program::WriteBuiltInProfiles() {
  profile_.level = TrainingLevel::Medium;
  profile_.roundsPerGame = 9;
  profile_.name = profile_.Text(TextId::DemoProfile);
  profile_.AdvanceDay();
  profile_.Save(true, true, true);
  profile_.name = profile_.Text(TextId::GuestProfile);
  profile_.Save(true, true, true);
}

// The questions and file choosers answer in the user's language, where the
// language file has the words.
void Program::TranslateDialogs() {
  DialogWords words;
  auto take = [this](std::wstring& word, TextId id) {
    const std::wstring text = profile_.Text(id);
    if (!text.empty() && text != LanguageTexts::kMissing) word = text;
  };
  take(words.yes, TextId::Yes);
  take(words.no, TextId::No);
  take(words.ok, TextId::Ok);
  take(words.cancel, TextId::Cancel);
  platform_.dialogs.SetWords(words);
}

void Program::SelectDisplayMode() {
  constexpr int kDepths[] = {16, 24, 32};
  for (int bits : kDepths) {
    if (modeSwitcher_.ChangeTo(Area::kWidth, Area::kHeight, bits, switches_.noTopFrequency)) return;
  }
  // A second round leaves the refresh rate to the system.
  for (int bits : kDepths) {
    if (modeSwitcher_.ChangeTo(Area::kWidth, Area::kHeight, bits, true)) return;
  }
  windowed_ = true;
}

bool Program::SwitchTo(SceneId id, const SceneArguments& arguments) {
  // The old scene may take a moment to store its progress.
  platform_.pointer.SetCursor(CursorShape::Wait);
  switch (factory_.CreateScene(id, arguments)) {
    case SceneFactory::Outcome::NoScene:
      return false;
    case SceneFactory::Outcome::NotBuilt:
      platform_.pointer.SetCursor(CursorShape::Arrow);
      if (CGameBase* scene = factory_.Current()) scene->StayAfterRefusedRequest();
      return factory_.Current() != nullptr;
    case SceneFactory::Outcome::Built:
      break;
  }
  factory_.Current()->Load(backBuffer_.Graphics(), backBuffer_.Bitmap(), &profile_);
  platform_.pointer.SetCursor(CursorShape::Arrow);
  window_.SceneShown();
  gate_.Forget();  // a new scene is always drawn
  return true;
}

bool Program::Turn() {
  const uint32_t turnStart = platform_.clock.Milliseconds();
  InputEvent event;
  if (platform_.display.PollEvent(event)) {
    if (event.type == InputEvent::Type::Quit) return false;
    window_.Dispatch(event);
  }
  CGameBase* scene = factory_.Current();
  if (!scene) return true;
  const SceneId next = scene->Update();
  // A copy: the arguments belong to the scene that is about to go.
  if (next != Scene::Stay) {
    if (!SwitchTo(next, SceneArguments(scene->ArgumentsForNext()))) return false;
    if (factory_.Current() != scene) report_.SceneChanged(next, turnStart);
  }
  if (factory_.Current() == scene && gate_.Changed(*scene)) {
    scene->DrawFrame();
    platform_.display.Present(backBuffer_.Bitmap());
    report_.Presented();
  }
  if (!switches_.fullFps) Pace(turnStart);
  return true;
}

void Program::Pace(uint32_t turnStartMs) {
  timer_.Tick();
  const auto busy = static_cast<int>(platform_.clock.Milliseconds() - turnStartMs);
  if (busy < switches_.frameIntervalMs) {
    platform_.clock.Sleep(static_cast<uint32_t>(switches_.frameIntervalMs - busy));
  }
}

void Program::ShutDown() {
  report_.Print();
  factory_.DestroyCurrent();
  modeSwitcher_.Restore();
}
