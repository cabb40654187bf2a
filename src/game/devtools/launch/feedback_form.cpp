/*
 * Shows and hides two panels, the form and its alert, and turns the typed text into a file. The
 * panels' active flags are the only record of what is open, so isOpen and alertOpen read them
 * directly. Send closes the form in either case, but raises the alert and sets lastSent_ only
 * after a good write.
 */
#include "game/devtools/launch/feedback_form.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <ctime>
#include <fstream>

#include "engine/platform/device.h"
#include "engine/scene/field_codec.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/log.h"
#include "engine/widgets/ui_input.h"
#include "engine/widgets/ui_label.h"
#include "game/core/flow/game_manager.h"
#include "game/core/systems/game_systems.h"

namespace game {
namespace {

// A reference with no object behind it counts as closed.
bool Shown(const engine::Ref<engine::SceneObject>& ref) {
  const engine::SceneObject* object = ref.TryGet();
  return object && object->active();
}

void SetShown(const engine::Ref<engine::SceneObject>& ref, bool shown) {
  if (engine::SceneObject* object = ref.TryGet()) object->SetActive(shown);
}

}  // namespace

void FeedbackForm::Describe(engine::Type<FeedbackForm>& type) {
  type.Field("form", &FeedbackForm::form, "the panel with the text box")
      .Field("text", &FeedbackForm::text)
      .Field("alert", &FeedbackForm::alert, "shown after sending")
      .Field("alertText", &FeedbackForm::alertText)
      .Operation("Open", &FeedbackForm::Open)
      .Operation("Send", &FeedbackForm::Send)
      .Operation("Cancel", &FeedbackForm::Cancel)
      .Operation("CloseAlert", &FeedbackForm::CloseAlert);
}
REGISTER_COMPONENT(FeedbackForm, engine::Component);

bool FeedbackForm::isOpen() const { return Shown(form); }
bool FeedbackForm::alertOpen() const { return Shown(alert); }

void FeedbackForm::Open() {
  if (engine::UIInput* input = text.TryGet()) input->SetValue("");
  SetShown(form, true);
}

void FeedbackForm::Cancel() { SetShown(form, false); }
void FeedbackForm::CloseAlert() { SetShown(alert, false); }

void FeedbackForm::Send() {
  // Cleared first, so that a failed write cannot leave the path of an earlier report behind.
  lastSent_.clear();
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  const std::filesystem::path folder = engine::DataFolder() / "feedback";
  const std::string stem = fmt::format("feedback_{:%Y-%m-%d_%H-%M-%S}", local);
  std::error_code error;
  // With an error code this does not throw; a folder that could not be created shows up later as a
  // stream that fails to open.
  std::filesystem::create_directories(folder, error);
  // A second report within the same second gets a number, so that none replaces another.
  std::filesystem::path file = folder / (stem + ".txt");
  // If stem.txt and stem_2.txt exist, the loop ends at stem_3.txt. A failing exists call returns
  // false and ends it too.
  for (int copy = 2; std::filesystem::exists(file, error); ++copy)
    file = folder / fmt::format("{}_{}.txt", stem, copy);
  const GameManager* game = GameSystems::GameManager();
  std::ofstream out(file);
  out << "version: " << engine::Device::appVersion() << '\n'
      << "level: " << (game ? game->currentLevelID : std::string()) << "\n\n"
      << (text ? text->value() : std::string()) << '\n';
  // Closing flushes the buffer, so the test of the stream below also catches errors that appear
  // only then.
  out.close();
  SetShown(form, false);
  if (!out) {
    engine::log::Error("The feedback could not be written to {}", file.string());
    return;
  }
  if (engine::UILabel* label = alertText.TryGet())
    label->SetText("Thank you. Your feedback is in " + file.string());
  SetShown(alert, true);
  lastSent_ = file;
}

}  // namespace game
