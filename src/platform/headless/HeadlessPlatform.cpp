/*
 * Implements the headless test doubles. Each service call is logged into public vectors the test
 * reads afterwards. Answers, file choices and input events come from deques the test fills
 * beforehand, and they are consumed front first. HeadlessPlatform's input helpers only queue
 * events for HeadlessDisplay::PollEvent, so the program sees them in queued order on its next
 * polls. Presented frames are copied into an image surface the test can inspect.
 */
#include "platform/headless/HeadlessPlatform.h"

#include <algorithm>

#include "platform/Area.h"

void HeadlessPointer::WarpTo(int px, int py) {
  x = px;
  y = py;
  // Each warp is kept in order, in addition to moving the position that Position reports.
  warps.emplace_back(px, py);
}

bool HeadlessDialogs::AskYesNo(const std::wstring& question, const std::wstring& caption) {
  questions.emplace_back(question, caption);
  // The question is logged even when no answer is scripted, and then it counts as No.
  if (answers.empty()) return false;
  const bool answer = answers.front();
  answers.pop_front();
  return answer;
}

std::optional<std::filesystem::path> HeadlessDialogs::ChooseFileToOpen(
    const std::wstring& title, const std::vector<FileFilter>& filters) {
  // Open requests log an empty suggested name and a false save flag, which is how tests tell them
  // from saves.
  fileRequests.push_back({false, title, L"", filters});
  return NextFileAnswer();
}

std::optional<std::filesystem::path> HeadlessDialogs::ChooseFileToSave(
    const std::wstring& title, const std::wstring& suggestedName,
    const std::vector<FileFilter>& filters) {
  fileRequests.push_back({true, title, suggestedName, filters});
  return NextFileAnswer();
}

std::optional<std::filesystem::path> HeadlessDialogs::NextFileAnswer() {
  // An empty queue means cancel. A queued nullopt also cancels but consumes one entry.
  if (fileAnswers.empty()) return std::nullopt;
  auto answer = fileAnswers.front();
  fileAnswers.pop_front();
  return answer;
}

HeadlessDisplay::HeadlessDisplay()
    : window(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Area::kWidth, Area::kHeight)) {}

HeadlessDisplay::~HeadlessDisplay() {
  cairo_surface_destroy(window);
}

bool HeadlessDisplay::TestMode(const DisplayMode& mode, bool withRefresh) {
  tested.emplace_back(mode, withRefresh);
  // Every test is logged. A mode fails only when it is listed in failingTests, as compared by
  // DisplayMode's ==.
  return std::find(failingTests.begin(), failingTests.end(), mode) == failingTests.end();
}

bool HeadlessDisplay::ApplyMode(const DisplayMode& mode, bool withRefresh) {
  applied.emplace_back(mode, withRefresh);
  // Applying always succeeds and makes the mode current, unlike TestMode, which can be scripted to
  // fail.
  current = mode;
  return true;
}

bool HeadlessDisplay::RestoreMode(const DisplayMode& previous) {
  restored = true;
  current = previous;
  return true;
}

bool HeadlessDisplay::PollEvent(InputEvent& event) {
  if (events.empty()) return false;
  event = events.front();
  events.pop_front();
  return true;
}

void HeadlessDisplay::Present(cairo_surface_t* backBuffer) {
  ++presentedFrames;
  cairo_t* cr = cairo_create(window);
  // SOURCE replaces the window's pixels, alpha included, instead of blending the back buffer over
  // the previous frame.
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(cr, backBuffer, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
}

void HeadlessPlatform::MoveMouse(int x, int y) {
  pointer.x = x;
  pointer.y = y;
  // The pointer moves at once, before the program polls the move event.
  display.events.push_back({InputEvent::Type::MouseMove, x, y, 0, {}});
}

void HeadlessPlatform::Click(int x, int y) {
  MoveMouse(x, y);
  // A click queues three events: the move, then down and up at the same point.
  display.events.push_back({InputEvent::Type::MouseDown, x, y, 0, {}});
  display.events.push_back({InputEvent::Type::MouseUp, x, y, 0, {}});
}

void HeadlessPlatform::PressKey(int key) {
  display.events.push_back({InputEvent::Type::KeyDown, 0, 0, key, {}});
  display.events.push_back({InputEvent::Type::KeyUp, 0, 0, key, {}});
}

void HeadlessPlatform::TypeText(const std::string& utf8) {
  display.events.push_back({InputEvent::Type::Text, 0, 0, 0, utf8});
}

void HeadlessPlatform::CloseWindow() {
  InputEvent quit;
  quit.type = InputEvent::Type::Quit;
  display.events.push_back(quit);
}
