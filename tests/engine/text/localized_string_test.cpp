/*
 * Checks that a subscriber to a localized string gets the current text at once and then follows
 * the language until it is disposed of.
 */
#include "engine/text/localized_string.h"

#include "support/scene_test.h"

namespace engine {
namespace {

using Localizing = test::SceneTest;

TEST_F(Localizing, ASubscriberFollowsTheLanguageAndFallsBackOnEnglish) {
  content.Override("strings/en.yaml", "ant: Ant");
  content.Override("strings/de.yaml", "ant: Ameise");
  Load("[]");

  std::vector<std::string> shown;
  Subscription subscription = LocalizedString("ant").Subscribe(
      Owner::Nobody(), [&](const auto& text) { shown.push_back(text.value_or("none")); });
  Language().SetValue("de");
  // No fi text is set here, so the English one is shown again.
  Language().SetValue("fi");
  subscription.Dispose();
  Language().SetValue("de");

  EXPECT_EQ(shown, (std::vector<std::string>{"Ant", "Ameise", "Ant"}));
  EXPECT_FALSE(LocalizedString("wasp").Text());
}

}  // namespace
}  // namespace engine
