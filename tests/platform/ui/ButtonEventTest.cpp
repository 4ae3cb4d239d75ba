/*
 * Presses buttons and drags a slider on a headless screen, then checks which bound operations ran,
 * in what order and with which argument. The scene comes from JSON, where a binding names a target
 * id, an operation and at times an argument. Scripted touches take effect when frames() runs,
 * whereas click() and setValue() act at once. Calls arrive at a recorder that turns them into
 * strings, so one vector comparison covers order, arguments and selection together.
 */
#include <string>
#include <vector>

#include "platform/input/InputScript.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Slider.h"
#include "UiFixture.h"

namespace engine::test {
namespace {

// A menu controller stand-in: records what the buttons asked of it.
class MenuRecorder : public Component {
 public:
  std::vector<std::string> calls;
  // The strings given here are what a binding's "operation" is matched against, so renaming one
  // means changing the JSON below as well.
  static void reflect(TypeBuilder<MenuRecorder>& t) {
    t.message("EnablePanel", &MenuRecorder::EnablePanel)
        .message("SelectMode", &MenuRecorder::SelectMode)
        .message("SpeedApply", &MenuRecorder::SpeedApply);
  }
  void EnablePanel(int x) { calls.push_back("EnablePanel " + std::to_string(x)); }
  // Reads the selection at the moment of the call, which proves that the clicked button is already
  // selected when its bindings run.
  void SelectMode() {
    GameObject* selected = EventSystem::currentSelectedGameObject();
    calls.push_back("SelectMode " + (selected ? selected->name() : std::string("<none>")));
  }
  // std::to_string prints a float with six decimals, so 3.25 is recorded as "SpeedApply 3.250000".
  void SpeedApply(float v) { calls.push_back("SpeedApply " + std::to_string(v)); }
};
// The registered name is the one the JSON uses for "type" and for a binding's "component".
GF_REGISTER_COMPONENT(MenuRecorder, "Test.MenuRecorder");

// A button that takes its own canvas away when pressed, as a button that loads a scene does.
class SelfRemover : public Component {
 public:
  static void reflect(TypeBuilder<SelfRemover>& t) { t.message("RemoveCanvas", &SelfRemover::RemoveCanvas); }
  // Destroys at once rather than at the end of the frame, so the button is gone while its own
  // click is still running.
  void RemoveCanvas() { Engine::current().world().destroyImmediate(find("Canvas")); }
};
GF_REGISTER_COMPONENT(SelfRemover, "Test.SelfRemover");

class ButtonEventTest : public UiFixture {
 protected:
  // A menu canvas: "Campaign" and "Sniper" buttons side by side, both bound to SelectMode
  // and to EnablePanel with a fixed argument, and a speed slider bound to SpeedApply.
  void SetUp() override {
    UiFixture::SetUp();
    // SelectMode is listed before EnablePanel, and the tests expect that order. The label is
    // stretched over the whole Campaign button and takes raycasts, so touches there meet the label
    // first. The recorder sits outside the canvas, and the slider finds its fill by id 7.
    loadJson(R"({"objects": [
      {"id": 1, "name": "Menu", "components": [{"type": "Test.MenuRecorder"}]},
      {"id": 2, "name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
       "children": [
        {"id": 3, "name": "Campaign", "components": [
          {"type": "RectTransform", "fields": {"anchoredPosition": [-100, 0], "sizeDelta": [160, 60]}},
          {"type": "Image"},
          {"type": "Button", "fields": {"onClick": [
            {"target": 1, "component": "Test.MenuRecorder", "operation": "SelectMode"},
            {"target": 1, "operation": "EnablePanel", "argument": 2}]}}],
         "children": [{"id": 4, "name": "Label", "components": [
           {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
           {"type": "Text", "fields": {"text": "CAMPAIGN", "raycastTarget": true}}]}]},
        {"id": 5, "name": "Sniper", "components": [
          {"type": "RectTransform", "fields": {"anchoredPosition": [100, 0], "sizeDelta": [160, 60]}},
          {"type": "Image"},
          {"type": "Button", "fields": {"onClick": [
            {"target": 1, "operation": "SelectMode"}, {"target": 1, "operation": "EnablePanel", "argument": 4}]}}]},
        {"id": 6, "name": "Speed", "components": [
          {"type": "RectTransform", "fields": {"anchoredPosition": [0, -200], "sizeDelta": [400, 40]}},
          {"type": "Image"},
          {"type": "Slider", "fields": {"minValue": 1, "maxValue": 10, "value": 5, "fillRect": 7,
            "onValueChanged": [{"target": 1, "operation": "SpeedApply"}]}}],
         "children": [{"id": 7, "name": "Fill", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]}]}]})");
    menu = find("Menu")->getComponent<MenuRecorder>();
  }

  // Screen point of a canvas offset from the centre on the 1280x720 headless screen.
  static Vec2 at(float x, float y) { return {640 + x, 360 - y}; }
  // Press and release are both scripted before the one frame runs, so a tap that begins and ends
  // within a single frame must still count as a click.
  void tap(Vec2 p) {
    InputScript::touchDown(1, p);
    InputScript::touchUp(1, p);
    frames(1);
  }

  MenuRecorder* menu = nullptr;
};

// The click has to outlive its button: the remaining calls and the listener still run after the
// first call has destroyed the canvas.
TEST_F(ButtonEventTest, AButtonWhoseCallRemovesItStillFinishesTheClick) {
  GameObject* remover = create("Remover");
  remover->addComponent<SelfRemover>();
  auto* button = find("Canvas/Sniper")->getComponent<Button>();
  // Inserted at the front so that the removal comes before the two bindings from the JSON; at the
  // back it would leave just the listener to test.
  button->onClick.calls.insert(button->onClick.calls.begin(), UiCall{});
  button->onClick.calls.front().target = remover;
  button->onClick.calls.front().operation = "RemoveCanvas";
  bool heard = false;
  button->onClick.addListener([&](const Value&) { heard = true; });
  EXPECT_TRUE(button->click());
  EXPECT_EQ(find("Canvas"), nullptr);
  EXPECT_TRUE(heard);
}

TEST_F(ButtonEventTest, ClickRunsTheBoundOperationsWithTheClickedButtonSelected) {
  // at(100, 0) is screen point (740, 360), the middle of Sniper.
  tap(at(100, 0));
  tap(at(-130, 10));  // on the label: the click goes to the button above it
  EXPECT_EQ(menu->calls, (std::vector<std::string>{"SelectMode Sniper", "EnablePanel 4", "SelectMode Campaign",
                                                    "EnablePanel 2"}));
  // The selection outlasts the release and stays on the last button clicked.
  EXPECT_EQ(EventSystem::currentSelectedGameObject(), find("Canvas/Campaign"));
}

TEST_F(ButtonEventTest, InertButtonsAndMissedReleasesDoNothing) {
  auto* campaign = find("Canvas/Campaign")->getComponent<Button>();
  campaign->interactable = false;
  tap(at(-100, 0));
  EXPECT_TRUE(menu->calls.empty()) << "non-interactable button";
  // A refused press must not select the button either.
  EXPECT_EQ(EventSystem::currentSelectedGameObject(), nullptr);

  campaign->interactable = true;
  // The button's own flag is true again, so the group on its ancestor is the one thing left that
  // can block the click.
  find("Canvas")->addComponent<CanvasGroup>()->interactable = false;
  tap(at(-100, 0));
  // A direct click() obeys the group too and reports the refusal by returning false.
  EXPECT_FALSE(campaign->click());
  EXPECT_TRUE(menu->calls.empty()) << "under a non-interactable canvas group";
  // Restored so that the checks below cannot pass merely because the group still blocks input.
  find("Canvas")->getComponent<CanvasGroup>()->interactable = true;

  // The press gets a frame of its own, so Campaign holds the finger before the release arrives
  // over Sniper. Neither button may treat that as a click.
  InputScript::touchDown(1, at(-100, 0));
  frames(1);
  InputScript::touchUp(1, at(100, 0));  // released over the other button
  frames(1);
  EXPECT_TRUE(menu->calls.empty()) << "press and release on different buttons";

  find("Canvas/Sniper")->setActive(false);
  tap(at(100, 0));
  EXPECT_TRUE(menu->calls.empty()) << "hidden button";
}

// Finger 1 presses first but finger 2 lifts first, so Sniper's calls lead: the order follows the
// releases, and one finger's release does not end the other's press.
TEST_F(ButtonEventTest, TwoFingersClickTwoButtonsIndependently) {
  InputScript::touchDown(1, at(-100, 0));
  InputScript::touchDown(2, at(100, 0));
  frames(1);
  InputScript::touchUp(2, at(100, 0));
  frames(1);
  InputScript::touchUp(1, at(-100, 0));
  frames(1);
  EXPECT_EQ(menu->calls, (std::vector<std::string>{"SelectMode Sniper", "EnablePanel 4", "SelectMode Campaign",
                                                    "EnablePanel 2"}));
}

TEST_F(ButtonEventTest, ABrokenBindingLogsAndTheRestStillRun) {
  LogCapture log(engine());
  auto* sniper = find("Canvas/Sniper")->getComponent<Button>();
  // With one bad binding at each end the list is an unknown operation, SelectMode, EnablePanel 4,
  // then EnablePanel with a string where an int is expected. The two good ones in the middle must
  // run, and click() still returns true.
  sniper->onClick.calls.insert(sniper->onClick.calls.begin(), UiCall{find("Menu"), "", "NoSuchOperation", {}});
  sniper->onClick.calls.push_back(UiCall{find("Menu"), "", "EnablePanel", {std::string("three")}});
  EXPECT_TRUE(sniper->click());
  EXPECT_EQ(menu->calls, (std::vector<std::string>{"SelectMode Sniper", "EnablePanel 4"}));
  EXPECT_TRUE(log.contains("NoSuchOperation"));
  EXPECT_TRUE(log.contains("does not fit"));
}

TEST_F(ButtonEventTest, SliderDragPassesTheValueToOnValueChanged) {
  auto* slider = find("Canvas/Speed")->getComponent<Slider>();
  // The slider spans canvas x -200..200; a quarter of the way along is 1 + 9 * 0.25.
  InputScript::touchDown(1, at(-100, -200));
  frames(1);
  // The press alone moves the value, with no drag needed: x -100 is 100 of 400 units along, a
  // share of 0.25.
  EXPECT_FLOAT_EQ(slider->value, 3.25f);
  InputScript::touchMove(1, at(500, -200));  // past the end: clamped
  frames(1);
  // Lifting at the same spot leaves the value alone, so it adds no third call to the list checked
  // below.
  InputScript::touchUp(1, at(500, -200));
  frames(1);
  EXPECT_FLOAT_EQ(slider->value, 10.0f);
  EXPECT_EQ(menu->calls, (std::vector<std::string>{"SpeedApply 3.250000", "SpeedApply 10.000000"}));
  // The fill shows the value as its right anchor: (10 - 1) / (10 - 1) = 1.
  EXPECT_FLOAT_EQ(find("Canvas/Speed/Fill")->getComponent<RectTransform>()->anchorMax.x, 1.0f);

  slider->wholeNumbers = true;
  // With whole numbers on, 4.4 is rounded to 4 before it is stored and reported.
  slider->setValue(4.4f);
  EXPECT_FLOAT_EQ(slider->value, 4.0f);
  slider->setValue(4.0f);  // unchanged: no call
  slider->value = 7.0f;    // a plain write is silent
  EXPECT_EQ(menu->calls.back(), "SpeedApply 4.000000");
  // Two calls from the drag and one from setValue(4.4); the repeated 4 and the plain write add
  // none.
  EXPECT_EQ(menu->calls.size(), 3u);
  // The plain write reaches the fill by the next frame even though it called nobody: (7 - 1) / 9 =
  // 6 / 9.
  frames(1);
  EXPECT_FLOAT_EQ(find("Canvas/Speed/Fill")->getComponent<RectTransform>()->anchorMax.x, 6.0f / 9.0f);
}

TEST_F(ButtonEventTest, ClonedButtonsCallIntoTheirOwnCopy) {
  // A level button template cloned with its controller: the binding follows the clone.
  GameObject* group = create("Group");
  // Controller and canvas go under one parent so that a single instantiate copies both the binding
  // and its target.
  find("Menu")->transform()->setParent(group->transform());
  find("Canvas")->transform()->setParent(group->transform());
  GameObject* copy = instantiate(group);
  // Looked up from the copy's own transform, because the scene now holds two objects of each name.
  auto* copiedMenu = copy->transform()->find("Menu")->gameObject()->getComponent<MenuRecorder>();
  copy->transform()->find("Canvas/Sniper")->gameObject()->getComponent<Button>()->click();
  EXPECT_EQ(copiedMenu->calls, (std::vector<std::string>{"SelectMode Sniper", "EnablePanel 4"}));
  // Had the clone's binding kept the old target, these calls would have landed here.
  EXPECT_TRUE(menu->calls.empty());
}

}  // namespace
}  // namespace engine::test
