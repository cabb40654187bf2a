#pragma once

// The developer overlay of the main scene: one page at a time of the live state of the long-lived
// subsystems and services (screens, player record, control schemes, cameras, tables, ads,
// consents, analytics), with a few actions that help while testing: choosing a control scheme,
// saving the record, completing an achievement, showing an ad, granting consents and sending
// test events. It exists only in builds that show the developer overlay; elsewhere it removes
// itself as it is created.
//
// | button                      | effect                                 |
// |-----------------------------|----------------------------------------|
// | "Show", "Back", page names  | change the page                        |
// | "DebugLog"                  | the on-screen log                      |

#include <string>
#include <vector>

#include "engine/devgui/dev_gui.h"
#include "engine/scene/component.h"
#include "engine/scene/enum.h"
#include "engine/scene/ref.h"

namespace engine {
class Camera;
}

namespace game {

class GameSystemsDebugOverlay : public engine::Component {
 public:
  enum class DisplayState {
    DeviceInfo = 0,
    GameManager = 1,
    ScreenManager = 2,
    Social = 3,
    PlayerManager = 4,
    Hidden = 5,
    GameSystems = 6,
    ControlManager = 7,
    CurrentController = 8,
    PlayerLog = 9,
    Cameras = 10,
    HighScoreTables = 11,
    Menu = 12,
    Achievements = 13,
    Ads = 14,
    Privacy = 16,
    Analytics = 17,
    LevelManager = 18,
  };

  DisplayState displayState = DisplayState::Hidden;
  /// The on-screen log: a child object, shown only on the log page; when not given, the first
  /// child with an `OnScreenLog`, switched off or not.
  engine::Ref<engine::SceneObject> playerLog;

  engine::DevGuiStyle headerStyle;
  engine::DevGuiStyle labelStyle;
  engine::DevGuiStyle buttonStyle;
  engine::DevGuiStyle errorStyle;
  engine::DevGuiStyle okStyle;

  /// Every main camera seen, one entry per change, by name and tag (a camera may die with its
  /// level while its entry stays).
  std::vector<std::string> m_cameraHistory;

  /// Text size of the styles from the height of the picture in pixels: 0.027 of it, rounded
  /// half to even and kept within 8..32.
  static float BaseTextSize(int pictureHeight);

  static void Describe(engine::Type<GameSystemsDebugOverlay>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Draw();
  void DrawMenu();
  void DrawPage();
  void Line(const std::string& text) const;
  void Header(const std::string& text) const;
  void Status(const std::string& text, bool ok) const;
  bool Press(const std::string& caption) const;

  void DeviceInfoPage();
  void ScreenManagerPage();
  void SocialPage();
  void PlayerManagerPage();
  void GameSystemsPage();
  void ControlManagerPage();
  void CurrentControllerPage();
  void CamerasPage();
  void HighScoreTablesPage();
  void AchievementsPage();
  void AdsPage();
  void PrivacyPage();
  void AnalyticsPage();
  void LevelManagerPage();

  engine::Ref<engine::Camera> m_previousCamera;
  std::string o_prevPlayer;
  bool _shouldShowPlayerLog = false;
  int pass_ = 0;
};
ENUM_NAMES(GameSystemsDebugOverlay::DisplayState, DeviceInfo, GameManager, ScreenManager, Social,
           PlayerManager, Hidden, GameSystems, ControlManager, CurrentController, PlayerLog,
           Cameras, HighScoreTables, Menu, Achievements, Ads, Privacy, Analytics, LevelManager);

}  // namespace game
