/*
 * Follows the privacy policy from an HTML page to the label that shows it: text extraction, the
 * page shipped with the game, the viewer with its delayed close button, and a component that puts
 * objects away where the page can be shown. The viewer tests reach the scene's components through
 * their static Instance or through PrivacyService, so the scene has to be running before they open
 * a page. The content folder and the time scale are shared by the whole process and are put back
 * after use.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/testing/test_scene.h"
#include "engine/widgets/ui_label.h"
#include "game/services/privacy/privacy_service.h"
#include "game/services/webview/disable_if_privacy_view_is_present.h"
#include "game/services/webview/html_text.h"
#include "game/services/webview/qls_webview.h"
#include "game/services/webview/show_privacy_view.h"

namespace game {
namespace {

TEST(HtmlText, KeepsHeadingsInCapitalsParagraphsAndListsAndDropsScripts) {
  // Blocks are separated by a blank line, runs of white space and line breaks shrink to one space,
  // and entities are decoded. The script contains "<p>" inside a string, so its content must be
  // skipped whole, or that tag would start a paragraph.
  EXPECT_EQ(HtmlText::Extract(R"(<html><head><title>Policy</title>
      <style>p { color: red }</style><script>alert("x<p>")</script></head>
      <body><h1>What we keep</h1><p>Your   settings &amp; saves,
      on <b>this</b> machine.</p><ul><li>Scores</li><li>Consents</li></ul></body></html>)"),
            "Policy\n\nWHAT WE KEEP\n\nYour settings & saves, on this machine.\n\n- Scores\n\n"
            "- Consents");
}

TEST(PrivacyPolicyPage, ShipsWithTheGameAndSaysWhatIsKeptAndWhatIsSent) {
  const engine::ReadResult page =
      engine::ReadFile(engine::ContentFolder() / ShowPrivacyView::kPolicyAddress);
  ASSERT_EQ(page.error, engine::FileError::None);
  const std::string text = HtmlText::Extract(page.bytes);
  // The page has to keep these phrases word for word. They are looked for in the extracted text,
  // where a heading is in capitals and would not match.
  for (const char* says : {"data folder", "sends nothing", "country look-up host"})
    EXPECT_NE(text.find(says), std::string::npos) << says;
}

// The policy page is read from a content folder of the test's own.
class PrivacyViewTest : public ::testing::Test {
 protected:
  // The scene member is built before this body runs. That is soon enough, as the folder only has
  // to be set before a test shows a page.
  PrivacyViewTest() {
    const auto content = engine::DataFolder() / "content";
    engine::MakeFolders(content / "privacy");
    engine::WriteFileAtomic(content / "privacy/policy.html",
                            "<h1>Privacy</h1><p>Nothing leaves this machine.</p>");
    engine::SetContentFolder(content);
  }
  // The content folder is process-wide; left in place, it would make later tests read this small
  // page instead of the game's own.
  ~PrivacyViewTest() override { engine::SetContentFolder({}); }
  engine::SceneObject& Close() { return scene["Policy/Screen/Close"]; }
  std::string PageText() {
    return scene["Policy/Screen/Text"].GetComponent<engine::UILabel>()->text();
  }

  PrivacyService privacy;
  engine::TestScene scene{R"(
    name: Policy
    components:
      - QLSWebview: {webviewViewUIGameObject: Screen, pageLabel: Screen/Text,
                     failText: Screen/Fail}
      - ShowPrivacyView: {closeButton: Screen/Close}
    children:
      - name: Screen
        children:
          - {name: Text, components: [UILabel: {}]}
          - {name: Fail, components: [UILabel: {}]}
          - {name: Close}
  )"};
};

TEST_F(PrivacyViewTest, ShowsTheLocalPolicyWhilePausedAndItsCloseButtonAfterTheDelay) {
  // Screen is declared active, and the first tick is what hides it.
  scene.RunTicks(1);
  EXPECT_FALSE(scene["Policy/Screen"].activeSelf());
  // With game time stopped, loading and the close button's delay have to run on real time, or the
  // waits below would fail.
  engine::Time::SetTimeScale(0);
  privacy.ShowPrivacyPolicy();
  EXPECT_TRUE(ShowPrivacyView::Instance->Displaying());
  EXPECT_TRUE(scene["Policy/Screen"].activeSelf());
  EXPECT_TRUE(scene.Eventually(0.5f, [&] { return QLSWebview::Instance->IsReadyToDisplay(); }));
  EXPECT_EQ(PageText(), "PRIVACY\n\nNothing leaves this machine.");
  // Showing the page leaves a copy in the data folder under the same relative path.
  EXPECT_TRUE(engine::FileExists(engine::DataFolder() / "privacy/policy.html"));

  // Together with the next line this brackets the delay: the button appears between 3.3 and 3.8
  // seconds after the page was found ready.
  EXPECT_TRUE(scene.Throughout(3.3f, [&] { return !Close().activeSelf(); }));
  EXPECT_TRUE(scene.Eventually(0.5f, [&] { return Close().activeSelf(); }));

  // Hiding also has to put the button away and restart its delay, which the second opening checks.
  privacy.HidePrivacyPolicy();
  EXPECT_FALSE(scene["Policy/Screen"].activeSelf());
  EXPECT_FALSE(ShowPrivacyView::Instance->Displaying());

  privacy.ShowPrivacyPolicy();
  EXPECT_TRUE(scene.Throughout(3.3f, [&] { return !Close().activeSelf(); }))
      << "a second opening waits for its page again";
  EXPECT_TRUE(scene.Eventually(0.5f, [&] { return Close().activeSelf(); }));
  engine::Time::SetTimeScale(1);
}

TEST_F(PrivacyViewTest, RefusesPagesOnTheWebAndReportsAMissingPage) {
  scene.RunTicks(1);
  // One address is on the web, the other names a local file that does not exist. Both fail the
  // same way: loading is reported right after the call, and within two ticks it ends with an error
  // text in the fail label.
  for (const char* address : {"https://example.org/policy", "privacy/missing.html"}) {
    QLSWebview::Instance->ShowPage(address);
    EXPECT_TRUE(QLSWebview::Instance->IsLoading());
    scene.RunTicks(2);
    EXPECT_FALSE(QLSWebview::Instance->IsLoading()) << address;
    EXPECT_FALSE(QLSWebview::Instance->IsReadyToDisplay()) << address;
    EXPECT_NE(
        scene["Policy/Screen/Fail"].GetComponent<engine::UILabel>()->text().find("CallOnError["),
        std::string::npos)
        << address;
  }
}

TEST(PrivacyView, OpenedAsItIsEnabledStaysOpenPastTheViewersFirstFrame) {
  // The page opens while the component is being enabled, before the viewer's first frame. That
  // frame normally hides Screen, and must not close a page that is already open.
  engine::TestScene scene(R"(
    name: Policy
    components:
      - QLSWebview: {webviewViewUIGameObject: Screen, pageLabel: Screen/Text}
      - ShowPrivacyView: {displayOnEnable: true}
    children:
      - name: Screen
        active: false
        children: [{name: Text, components: [UILabel: {}]}]
  )");
  scene.RunTicks(3);
  EXPECT_TRUE(ShowPrivacyView::Instance->Displaying());
  EXPECT_TRUE(scene["Policy/Screen"].activeSelf());
  EXPECT_TRUE(QLSWebview::Instance->IsReadyToDisplay());
  // No content folder is set here, so the text is the shipped page's, and only its presence is
  // checked.
  EXPECT_FALSE(scene["Policy/Screen/Text"].GetComponent<engine::UILabel>()->text().empty());
}

TEST(DisableIfPrivacyViewIsPresent, PutsItsTargetsAwayOnlyWhereThePageCanBeShown) {
  // A fragment of a scene list. It is used alone and also appended to the Policy entry below, so
  // the indentation of both must match to form one list.
  constexpr const char* kStandIn = R"(
    - name: Options
      components: [DisableIfPrivacyViewIsPresent: {targets: [/Link]}]
    - {name: Link}
  )";
  {
    // The inner block ends this scene before the next is built, so that two scenes with the same
    // object names never exist together.
    engine::TestScene scene{kStandIn};
    scene.RunTicks(1);
    EXPECT_TRUE(scene["Link"].activeSelf()) << "without a privacy view";
  }
  engine::TestScene scene{std::string(R"(
    - name: Policy
      components: [ShowPrivacyView: {}]
  )") + kStandIn};
  scene.RunTicks(1);
  EXPECT_FALSE(scene["Link"].activeSelf());
  // Only the targets are put away; the object that carries the component stays active.
  EXPECT_TRUE(scene["Options"].activeSelf());
}

}  // namespace
}  // namespace game
