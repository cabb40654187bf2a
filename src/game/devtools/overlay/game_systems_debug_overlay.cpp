/*
 * Draws developer pages with an immediate-mode GUI: OnEnable registers Draw as a pass, and a page
 * reads its subsystem while it is being drawn. The hub is displayState: Draw picks the Show
 * button, the menu or one page by it, and the navigation buttons change it. The camera history,
 * which Update gathers whichever page is up, and the previous player's ID outlive a pass. OnCreate
 * must set the styles before a pass draws with them, and OnDisable must remove the pass, whose
 * callback points at this object.
 */
#include "game/devtools/overlay/game_systems_debug_overlay.h"

#include <fmt/format.h>

#include "engine/math/random.h"
#include "engine/math/rounding.h"
#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/storage/stored_settings.h"
#include "game/core/config/ql_config.h"
#include "game/core/flow/game_manager.h"
#include "game/core/levels/level_stack_object.h"
#include "game/core/services/dependency_locator.h"
#include "game/core/services/i_message_service.h"
#include "game/core/services/messages/achievement_completed_message.h"
#include "game/core/systems/game_systems.h"
#include "game/devtools/overlay/on_screen_log.h"
#include "game/level/registry/level_systems.h"
#include "game/player/controls/control_manager.h"
#include "game/player/controls/ql_button.h"
#include "game/player/controls/ql_dual_axis_input_device.h"
#include "game/player/schemes/control_scheme.h"
#include "game/progress/achievements.h"
#include "game/progress/leader_boards.h"
#include "game/progress/player_data.h"
#include "game/progress/player_manager.h"
#include "game/services/i_privacy_service.h"
#include "game/services/i_ql_analytics.h"
#include "game/services/i_social_service.h"
#include "game/services/ql_ad_manager.h"
#include "game/ui/screen_manager.h"

namespace game {
namespace {

using engine::Color;

constexpr float kTextShare = 0.027f;  // of the picture's height
constexpr float kSmallestText = 8;
constexpr float kLargestText = 32;
// Applied after the base size is clamped, so a button's text may exceed kLargestText: 32 gives
// 35.2, which rounds to 35.
constexpr float kButtonScale = 1.1f;
// The HUD's pause button fills the top left corner out to 114 of the HUD's 1080 units of height;
// the overlay starts beside it, so that both can be pressed and the longest page still fits.
constexpr glm::vec2 kBesideThePauseButton{0.12f, 0};
const Color kButtonYellow{1, 0.92156863f, 0.015686275f, 1};

const char* YesNo(bool value) { return value ? "True" : "False"; }

template <typename E>
std::string Name(E value) {
  return std::string(engine::EnumName(value));
}

engine::DevGuiStyle Style(Color text, Color background, float size) {
  return engine::DevGuiStyle{text, background, size};
}

// "Name Type/Tag: tag" of a camera's object.
std::string CameraLine(const engine::Camera& camera) {
  return camera.object().name() + " Type/Tag: " + camera.object().tag();
}

}  // namespace

void GameSystemsDebugOverlay::Describe(engine::Type<GameSystemsDebugOverlay>& type) {
  type.Field("displayState", &GameSystemsDebugOverlay::displayState, "the page shown")
      .Field("playerLog", &GameSystemsDebugOverlay::playerLog, "the on-screen log, a child");
}
REGISTER_COMPONENT(GameSystemsDebugOverlay, engine::Component);

// A height of 1080 gives 29.16 and so 29; 1440 gives 38.88, rounds to 39 and is cut to 32; 200
// gives 5.4, rounds to 5 and is raised to 8. Both limits are whole numbers, so the result is whole
// as well.
float GameSystemsDebugOverlay::BaseTextSize(int pictureHeight) {
  const float size = engine::RoundHalfEven(static_cast<float>(pictureHeight) * kTextShare);
  return std::clamp(size, kSmallestText, kLargestText);
}

void GameSystemsDebugOverlay::OnCreate() {
  // The log is a child, switched off until its page is shown.
  if (!playerLog)
    if (OnScreenLog* log = GetComponentInChildren<OnScreenLog>(true))
      playerLog = engine::Ref<engine::SceneObject>(&log->object());
  // The log is an object of its own and has to be destroyed explicitly, which is why it is looked
  // up before this test. The early return leaves the styles unset.
  if (!QLConfig::ShowDebugOverlay()) {
    if (engine::SceneObject* log = playerLog.TryGet()) log->Destroy();
    Destroy();
    return;
  }
  // The window's height: the overlay may not have drawn a picture yet to learn it from.
  const float size = BaseTextSize(engine::Device::windowSize().y);
  // The sizes are worked out once, here; a later change of the window's height does not alter
  // them.
  labelStyle = Style(Color::white, Color::black, size);
  okStyle = Style(Color::black, Color::green, size);
  errorStyle = Style(Color::white, Color::red, size);
  buttonStyle = Style(Color::black, kButtonYellow, engine::RoundHalfEven(size * kButtonScale));
  headerStyle = Style(Color::white, Color::blue, size);
}

void GameSystemsDebugOverlay::OnEnable() {
  engine::DevGui& gui = engine::DevGui::Get();
  gui.SetTopLeft(kBesideThePauseButton);
  // The callback captures this, so the pass must not outlive the overlay. The number kept in pass_
  // is what OnDisable needs to remove it.
  pass_ = gui.AddPass(this, [this] { Draw(); });
}

void GameSystemsDebugOverlay::OnDisable() {
  // TryGet rather than Get, because the GUI may already be gone when the overlay is switched off;
  // then there is nothing to undo.
  if (engine::DevGui* gui = engine::DevGui::TryGet()) {
    gui->RemovePass(pass_);
    // The corner belongs to the shared GUI and not to this pass, so it is put back to zero for
    // whatever else draws there.
    gui->SetTopLeft(glm::vec2(0));
  }
}

// Compares the main camera with the one of the last update and logs a line on a change. The
// sequence A, A, B, A gives the entries A, B, A. A frame without a main camera adds no entry but
// clears m_previousCamera, so the same camera is logged again when it returns.
void GameSystemsDebugOverlay::Update() {
  engine::Camera* camera = engine::Camera::main();
  if (camera && camera != m_previousCamera.TryGet()) m_cameraHistory.push_back(CameraLine(*camera));
  m_previousCamera = engine::Ref<engine::Camera>(camera);
}

// --- drawing --------------------------------------------------------------------------------

void GameSystemsDebugOverlay::Line(const std::string& text) const {
  engine::DevGui::Get().Label(text, labelStyle);
}

void GameSystemsDebugOverlay::Header(const std::string& text) const {
  engine::DevGui::Get().Label(text, headerStyle);
}

void GameSystemsDebugOverlay::Status(const std::string& text, bool ok) const {
  engine::DevGui::Get().Label(text, ok ? okStyle : errorStyle);
}

// Drawing the button and asking whether it was pressed are one call. A caller puts the action in
// the if, and a button that is not reached in a pass is not drawn in it.
bool GameSystemsDebugOverlay::Press(const std::string& caption) const {
  return engine::DevGui::Get().Button(caption, buttonStyle);
}

void GameSystemsDebugOverlay::Draw() {
  // Without the systems nothing is drawn, not even the Show button, and the log keeps the state it
  // had.
  if (!GameSystems::instance.TryGet()) return;
  engine::DevGui::Get().SetBackground(Color{1, 1, 1, 0.75f});
  // Reset in each pass and raised again only by the log's page, so leaving that page by whatever
  // route switches the log off at the end of the pass.
  _shouldShowPlayerLog = false;
  if (displayState == DisplayState::Hidden) {
    if (Press("Show")) displayState = DisplayState::Menu;
  } else if (displayState == DisplayState::Menu) {
    DrawMenu();
  } else {
    // The press takes effect at once: DrawPage then finds Menu and draws nothing, and the menu
    // itself appears with the next pass.
    if (Press("Back")) displayState = DisplayState::Menu;
    DrawPage();
  }
  if (engine::SceneObject* log = playerLog.TryGet()) log->SetActive(_shouldShowPlayerLog);
}

void GameSystemsDebugOverlay::DrawMenu() {
  engine::DevGui& gui = engine::DevGui::Get();
  // The table's values and names run in parallel, so index i gives both the state and its caption.
  // A state added to the enum and to ENUM_NAMES gets its button here without further work, but it
  // also needs a case in DrawPage to show something.
  const auto& table = engine::EnumTableOf<DisplayState>();
  for (std::size_t i = 0; i < table.values.size(); ++i) {
    const auto state = static_cast<DisplayState>(table.values[i]);
    if (state == DisplayState::Hidden) continue;
    if (Press(table.names[i])) displayState = state;
    // The gap follows the button's text size: for a size of 32 it is 8.
    gui.Space(buttonStyle.size * 0.25f);
  }
  if (playerLog.TryGet() && Press("DebugLog")) displayState = DisplayState::PlayerLog;
}

void GameSystemsDebugOverlay::DrawPage() {
  switch (displayState) {
    case DisplayState::DeviceInfo:
      return DeviceInfoPage();
    case DisplayState::ScreenManager:
      return ScreenManagerPage();
    case DisplayState::Social:
      return SocialPage();
    case DisplayState::PlayerManager:
      return PlayerManagerPage();
    case DisplayState::GameSystems:
      return GameSystemsPage();
    case DisplayState::ControlManager:
      return ControlManagerPage();
    case DisplayState::CurrentController:
      return CurrentControllerPage();
    case DisplayState::PlayerLog:
      // The log is a scene object and not GUI text, so the page just raises the flag; Draw
      // switches the object on afterwards.
      _shouldShowPlayerLog = true;
      return;
    case DisplayState::Cameras:
      return CamerasPage();
    case DisplayState::HighScoreTables:
      return HighScoreTablesPage();
    case DisplayState::Achievements:
      return AchievementsPage();
    case DisplayState::Ads:
      return AdsPage();
    case DisplayState::Privacy:
      return PrivacyPage();
    case DisplayState::Analytics:
      return AnalyticsPage();
    case DisplayState::LevelManager:
      return LevelManagerPage();
    case DisplayState::GameManager:
    case DisplayState::Hidden:
    // Reached when Back was pressed earlier in the same pass.
    case DisplayState::Menu:
      return;
  }
}

// --- pages ----------------------------------------------------------------------------------

void GameSystemsDebugOverlay::DeviceInfoPage() {
  Line(fmt::format("Type: {}", engine::Device::kType));
  Line(fmt::format("Device: {}", engine::Device::kName));
  Line("Operating System: " + engine::Device::operatingSystem());
}

void GameSystemsDebugOverlay::ScreenManagerPage() {
  const ScreenManager* screens = ScreenManager::instance.TryGet();
  if (!screens) return;
  Line(fmt::format("CurrentScreen: {}", Name(screens->currentScreenType)));
  Line(fmt::format("Previous Screen: {}", Name(screens->previousScreenType)));
  Line(fmt::format("Showing Screen Change Transition: {}",
                   YesNo(screens->showingScreenChangeTransition)));
  Line(fmt::format("ScreenChange In Progress: {}", YesNo(screens->screenChangeInProgress)));
  Line(fmt::format("Physical Screensize Inches: {} DPI: {}", screens->physicalScreenSize,
                   engine::Device::dpi()));
  const glm::ivec2 native = engine::Device::screenSize();
  Line(fmt::format("Native/Initial Resolution: {} x {}", native.x, native.y));
  const glm::ivec2 current = engine::Device::windowSize();
  Line(fmt::format("Current Resolutions: {} X {}", current.x, current.y));
  Line("Supported Resolutions: ");
  for (const engine::DisplayMode& mode : engine::Device::displayModes())
    Line(fmt::format("{} x {}", mode.size.x, mode.size.y));
}

void GameSystemsDebugOverlay::SocialPage() {
  ISocialService* social = DependencyLocator::Get<ISocialService>();
  // The state of a service that has not been initialized is not read, so the page stays blank
  // below Back until then.
  if (!social || !social->Initialized()) return;
  const bool authenticated = social->IsAuthenticated();
  Line(fmt::format("Authenticated: {}", YesNo(authenticated)));
  Line(fmt::format("Type: {}", Name(social->AuthenticationState())));
  Line("PlayerName: " + social->LocalPlayerName());
  // The ID is asked for only when the player is authenticated; otherwise a fixed text takes its
  // place.
  Line("Authenticated Player ID: " + (authenticated ? social->LocalPlayerId() : "N/A"));
  if (!authenticated)
    Status(fmt::format("Authentication State Error: {}", Name(social->AuthenticationState())),
           false);
}

void GameSystemsDebugOverlay::PlayerManagerPage() {
  PlayerManager* players = GameSystems::PlayerManager();
  if (!players) {
    Line("GameSystems.PlayerManager is null");
    return;
  }
  // Storage is read while the cached text is empty, and the first text found is kept for the life
  // of the overlay, \"Not Found\" included. A player saved later therefore does not change this
  // line. An ID stored as empty text leaves the cache empty, so it is read again in the next pass.
  if (o_prevPlayer.empty()) {
    engine::StoredSettings& settings = engine::StoredSettings::Instance();
    o_prevPlayer = players->previousPlayerExists
                       ? settings.GetString(std::string(PlayerManager::PREVIOUS_PLAYER_ID), "")
                       : "Not Found";
  }
  // May be null before a player is loaded: name and ID then come out blank and the list of records
  // is left out, while the rest of the page still draws.
  const PlayerData* record = players->currentPlayerRecord;
  Line(fmt::format("Is Ready: {}", YesNo(players->isReady())));
  Line(fmt::format("Previous Player Exists: {}", YesNo(players->previousPlayerExists)));
  Line("PlayerName: " + (record ? record->name : std::string()));
  Line("Previous Player Id: " + o_prevPlayer);
  Line("Current Player Id: " + (record ? record->playerID : std::string()));
  Line(fmt::format("Player Authentication State: {}", Name(players->playerAuthenticationState)));
  Header("Records");
  if (record)
    for (const AchievementRecord& achievement : record->GetAchievementRecords())
      Line(fmt::format("{} {} {}", achievement.shortID, achievement.progress,
                       YesNo(achievement.reportedToItunes)));
  if (Press("Save")) players->SavePlayerData();
}

void GameSystemsDebugOverlay::GameSystemsPage() {
  const GameSystems* systems = GameSystems::instance.TryGet();
  Line(fmt::format("Is ready: {}", YesNo(GameSystems::isReady)));
  Line(fmt::format("Systems Ready: {}", YesNo(systems && systems->areSubSystemsReady)));
  Line(fmt::format("Has Internet: {}", YesNo(GameSystems::HasInternet())));
  Line(fmt::format("TimeScale: {}", engine::Time::timeScale()));
  Line(fmt::format("CurrentPlatform: {}", Name(QLConfig::Platform)));
}

void GameSystemsDebugOverlay::ControlManagerPage() {
  ControlManager* controls = GameSystems::ControlManager();
  if (!controls) return;
  Line(fmt::format("Is ready:  {}", YesNo(controls->isReady())));
  Line(fmt::format("UseAutomaticControlSchemeSelection: {}",
                   YesNo(controls->useAutomaticControlSchemeSelection)));
  Line(fmt::format("AutomaticControlSchemeSelectionWasSuccessful: {}",
                   YesNo(controls->AutomaticControlSchemeSelectionWasSuccessful())));
  if (const ControlScheme* selected = controls->selectedControlScheme.TryGet())
    Line(fmt::format("SelectedControlScheme: {}", Name(selected->enumID)));
  Header("Available Control Schemes:");
  // An available scheme becomes a button that selects it; one that is not available becomes a line
  // in the error style, so it cannot be chosen from here.
  for (ControlSchemeID id : controls->SupportedControlSchemes()) {
    const std::string name = Name(id);
    if (controls->CheckIfControlSchemeIsAvailable(id)) {
      if (Press(name)) controls->SelectControlScheme(id);
    } else {
      Status(name + " is not Available", false);
    }
  }
}

void GameSystemsDebugOverlay::CurrentControllerPage() {
  ControlManager* controls = GameSystems::ControlManager();
  // A scheme can be found only if there is a control manager, so the test of scheme below also
  // covers the use of controls at the end of the page.
  const ControlScheme* scheme = controls ? controls->selectedControlScheme.TryGet() : nullptr;
  if (!GameSystems::isReady || !scheme) return;
  // A button the scheme does not have gives no line at all, which tells it apart from one that is
  // merely not pressed and reads False. The two input devices below are treated in the same way.
  auto button = [&](const char* label, const engine::Ref<QLButton>& which) {
    if (const QLButton* b = which.TryGet())
      Line(fmt::format("{}:  {}", label, YesNo(b->IsPressed())));
  };
  button("PrimaryFireButton Pressed", scheme->primaryFireButton);
  button("SecondaryFireButton Pressed", scheme->secondaryFireButton);
  button("Submit Pressed", scheme->submitButton);
  button("Pasue/Menu Pressed", scheme->pauseButton);
  if (const QLDualAxisInputDevice* aim = scheme->aimInputDevice.TryGet()) {
    Line(fmt::format("Aim Input X:  {}", aim->inputX));
    Line(fmt::format("Aim Input Y:  {}", aim->inputY));
  }
  if (const QLDualAxisInputDevice* adhoc = scheme->adhocInputDevice.TryGet()) {
    Line(fmt::format("AdhocInput Input X:  {}", adhoc->inputX));
    Line(fmt::format("AdhocInput Input Y:  {}", adhoc->inputY));
  }
  const glm::vec2 menu = controls->GetMenuInput();
  Line(fmt::format("Menu Input X:  {}", menu.x));
  Line(fmt::format("Menu Input Y:  {}", menu.y));
}

void GameSystemsDebugOverlay::CamerasPage() {
  const engine::Camera* main = engine::Camera::main();
  // This counts the whole list, while the lines under \"Other Cameras\" leave out the main camera
  // and those not active and enabled. With a main camera, one enabled and one disabled camera in
  // the list, the count is 3 and one other is named.
  Line(fmt::format("Total Camera Count: {}", engine::Camera::all().size()));
  Line(fmt::format("Current Main Camera: {}", main ? main->object().name() : std::string()));
  Line("Other Cameras: ");
  for (const engine::Camera* camera : engine::Camera::all())
    if (camera != main && camera->isActiveAndEnabled()) Line(CameraLine(*camera));
  Line("Camera History: ");
  for (const std::string& entry : m_cameraHistory) Line(entry);
}

void GameSystemsDebugOverlay::HighScoreTablesPage() {
  // Asked first: fetching a service that was never registered throws.
  const ILeaderBoards* boards =
      DependencyLocator::Has<ILeaderBoards>() ? DependencyLocator::Get<ILeaderBoards>() : nullptr;
  // Covers both an unregistered service and one registered as null.
  if (!boards) {
    Line("No ILeaderBoards Dependency Registered");
    return;
  }
  Line(fmt::format("State {}", Name(boards->State())));
  Line(fmt::format("Table State {}", Name(boards->TablesState())));
  Line(fmt::format("Remote Data State: {}", Name(boards->RemoteDataState())));
  Line(fmt::format("Cached Data State: {}", Name(boards->CachedDataState())));
  // Only the global table is listed. Its size is printed even when there are no entries, followed
  // by a line that says so.
  const HighScoretable& global = boards->Boards().global;
  Line(fmt::format("Global Table Size {}", global.Size()));
  if (global.entries.empty()) Line("Table is Empty");
  for (const HighScoreEntry& entry : global.entries) Line(entry.ToString());
}

void GameSystemsDebugOverlay::AchievementsPage() {
  const Achievements* achievements = GameSystems::Achievements();
  if (!achievements) return;
  engine::DevGui& gui = engine::DevGui::Get();
  Header("Completed");
  for (const AchievementDefinition& done : achievements->GetCompletedList()) Line(done.ToString());
  gui.Space(labelStyle.size * 2);
  Header("UnCompleted");
  for (const AchievementDefinition& open : achievements->GetUnCompletedList()) {
    // The press does not touch the achievement itself: it publishes the completion message, with 1
    // as its second argument, and leaves the rest to whoever receives it. The two lists are asked
    // for again in each pass, so the page follows whatever comes of it.
    if (Press(open.shortID))
      if (IMessageService* messages = DependencyLocator::Get<IMessageService>())
        messages->Publish(AchievementCompletedMessage(open.shortID, 1));
    gui.Space(labelStyle.size * 0.5f);
  }
}

void GameSystemsDebugOverlay::AdsPage() {
  QLAdManager* ads = GameSystems::QLAdManager();
  if (!ads) return;
  Line(fmt::format("Is Ready: {}", YesNo(ads->isReady())));
  // The caption carries the value from before the press. The flag is flipped before AdsAvailable
  // is asked below, so that line can already answer to the new setting in the same pass.
  if (Press(fmt::format("Force Ads Unavailable: {}", YesNo(ads->ForceNoAdsAvailable))))
    ads->ForceNoAdsAvailable = !ads->ForceNoAdsAvailable;
  Line(fmt::format("Has Ad: {}", YesNo(ads->AdsAvailable())));
  Line(fmt::format("Showing Ad: {}", YesNo(QLAdManager::DisplayingAD)));
  // While an ad is up the page ends here, so another cannot be started from these buttons.
  if (QLAdManager::DisplayingAD) {
    Line("Displaying AD Wait");
    return;
  }
  // The results are not awaited: the page only starts the ads.
  if (Press("Show Interstitial")) ads->ShowAd(AdType::Interstitial);
  if (Press("Show Rewarded")) ads->ShowAd(AdType::Rewarded);
}

void GameSystemsDebugOverlay::PrivacyPage() {
  IPrivacyService* privacy = DependencyLocator::Get<IPrivacyService>();
  if (!privacy) return;
  engine::DevGui& gui = engine::DevGui::Get();
  Header("Privacy Service");
  const bool initialized = privacy->Initialized();
  Status(fmt::format("Initialized {}", YesNo(initialized)), initialized);
  // Compliance and consents are read only from an initialized service; before that the page ends
  // with the red status line.
  if (!initialized) return;
  const bool compliant = privacy->UserIsCompliant();
  Status(fmt::format("User Is Compliant: {}", YesNo(compliant)), compliant);
  // Comes before the lists are read, so the rest of this pass already shows the service as it is
  // after the reset.
  if (Press("Reset All")) privacy->Reset();
  gui.Space(headerStyle.size);
  Header("Consent States");
  for (const std::string& id : privacy->Accepted()) Status(id + " True", true);
  for (const std::string& id : privacy->Refused()) Status(id + " False", false);
  gui.Space(headerStyle.size);
  Header("Required");
  for (const std::string& id : privacy->Required()) Line(id);
  gui.Space(headerStyle.size);
  Header("Missing");
  // Held as a vector of its own, so granting a consent inside the loop cannot change the list
  // being walked. The granted ID keeps its button until the next pass asks again.
  const std::vector<std::string> missing = privacy->Missing();
  if (missing.empty()) Line("None");
  for (const std::string& id : missing)
    if (Press(id)) privacy->SetConsent(id, true);
}

void GameSystemsDebugOverlay::AnalyticsPage() {
  IQLAnalytics* analytics = DependencyLocator::Get<IQLAnalytics>();
  if (!analytics) return;
  Header("Analytics Service");
  const bool initialized = analytics->Initialized();
  Status(fmt::format("Initialized {}", YesNo(initialized)), initialized);
  // IsCollecting is asked only after initialization; until then the line reads False in the error
  // style.
  const bool collecting = initialized && analytics->IsCollecting();
  Status(fmt::format("Collecting {}", YesNo(collecting)), collecting);
  Header("Send Test Events");
  const GameManager* game = GameSystems::GameManager();
  const LevelStackObject* stack = game ? game->levelStack.get() : nullptr;
  // The test events borrow the name and ID of the first level in the stack, so without a stack or
  // with an empty one the send buttons are not offered. The check also has to come before front(),
  // which must not be called on an empty container.
  if (!GameSystems::isReady || !stack || stack->levels.empty()) {
    Line("Game Systems not read");
    return;
  }
  const LevelDefinition& first = stack->levels.front();
  // This is the world's own generator, taken by reference. It is drawn from only when a completed
  // or failed event is sent, not in each pass, and such a press moves it on for its other users.
  engine::Random& random = engine::World::Get().random();
  if (Press("Send Level Attempt")) analytics->ReportLevelStarted(first.name);
  if (Press("Send Level Completed"))
    analytics->ReportLevelCompleted(first.levelID, first.name,
                                    static_cast<float>(random.Range(60, 240)));
  if (Press("Send Level Failed"))
    analytics->ReportLevelFailed(first.levelID, first.name,
                                 static_cast<float>(random.Range(60, 240)));
}

void GameSystemsDebugOverlay::LevelManagerPage() {
  // A line appears only while the level systems are not ready; once they are, the page shows
  // nothing below Back.
  if (!LevelSystems::isReady) Line("No Level Systems Loaded or Ready");
}

}  // namespace game
