/*
 * Each `Update` runs one Dear ImGui frame: touches are first split between panel and game, then
 * either the tab or the sheet is built. The split tests touches against `area`, which the window
 * built in the previous frame left behind, so it must run before the new window replaces it. The
 * sheet hands each option of the shown category to the `Show` overload for its kind, which reads
 * the value afresh and writes through the option's own callbacks. A ranged whole number is the
 * exception: its value waits in `edit` until the slider is let go.
 */
#include "host/debug/debug_panel.h"

#include <fmt/core.h>
#include <imgui.h>

#include <algorithm>
#include <array>
#include <cfloat>

#include "engine/content/content.h"
#include "engine/core/device.h"
#include "engine/core/shared.h"
#include "host/ui/font.h"

namespace host {
namespace {

using engine::Option;
using Phase = engine::Touch::Phase;

constexpr ImGuiWindowFlags kFixedWindow = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                                          ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings;

// In the units of `GuiContext`, not in pixels, as are the sizes below.
const ImVec2 kTabSize{48, 56};
/// From the top, as a share of the screen: below the game's counters, and above where a thumb steers.
constexpr float kTabPlace = 0.3F;
constexpr float kTabOpacity = 0.55F;
constexpr float kTabDotRadius = 3;
constexpr float kTabDotSpacing = 10;

const ImVec2 kSheetSize{524, 452};
constexpr float kSheetMargin = 8;

/// A whole number without a range is changed by these amounts.
constexpr std::array kSteps{-100, -10, -1, 1, 10, 100};

/// Leaves the next widget at the right end of the current line.
void AlignRight(float width) { ImGui::SameLine(ImGui::GetWindowContentRegionMax().x - width); }

// The width that Dear ImGui gives a button of its own accord: the text and the padding on both
// sides. It has to be known before the button is made, to align or wrap it.
float ButtonWidth(const char* label) { return ImGui::CalcTextSize(label).x + 2 * ImGui::GetStyle().FramePadding.x; }

void ShowReading(const std::string& name, const std::string& value) {
  ImGui::TextUnformatted(name.c_str());
  AlignRight(ImGui::CalcTextSize(value.c_str()).x);
  ImGui::TextUnformatted(value.c_str());
}

// Shares the line equally among the steps: with 492 units free and five gaps of 8, each of the six
// buttons is (492 - 40) / 6, about 75 wide.
void ShowSteps(const Option::Int& number) {
  const float gaps = ImGui::GetStyle().ItemSpacing.x * (kSteps.size() - 1);
  const float width = (ImGui::GetContentRegionAvail().x - gaps) / kSteps.size();
  // A held button fires again and again. The number is read anew for each step, so the repeats add
  // up.
  ImGui::PushButtonRepeat(true);
  for (const int step : kSteps) {
    if (step != kSteps.front()) ImGui::SameLine();
    if (ImGui::Button(fmt::format("{:+}", step).c_str(), {width, 0})) {
      number.write(engine::SaturatingAdd(number.read(), step));
    }
  }
  ImGui::PopButtonRepeat();
}

// Gives, say, "Speed  (0 to 10)". The casts let whole and fractional ranges share the `g` format,
// which takes no integers.
template <class Range>
std::string WithRange(const std::string& name, const std::optional<Range>& range) {
  return range ? fmt::format("{}  ({:g} to {:g})", name, double(range->low), double(range->high)) : name;
}

}  // namespace

DebugPanel::DebugPanel(const engine::Content& content, engine::OptionContainer& container)
    : gui(content.PathOf(Font::kFile)), options(container.Options()) {
  // Categories keep the order in which they first appear: options in A, B, A give A, B.
  for (const Option& option : options) {
    if (std::count(categories.begin(), categories.end(), option.category) == 0) categories.push_back(option.category);
  }
  if (!categories.empty()) shownCategory = categories.front();
  // A held slider value is dropped when its option changes, so the next frame starts from what the
  // option reads.
  container.OnPropertyChanged.Add(this, [this](const std::string& name) {
    if (edit && edit->option == name) edit.reset();
  });
}

const engine::Input& DebugPanel::Update(float seconds, const engine::Input& input) {
  gui.BeginFrame(engine::Shared<engine::Screen>().Size(), seconds, TakeFingers(input));
  if (isOpen) {
    ShowSheet();
  } else {
    ShowTab();
  }
  GuiContext::EndFrame();
  return inputLeft;
}

// Copies the input and refills its touches with those that are not the panel's. The result points
// at the one finger that works the widgets, or nowhere.
GuiContext::Pointer DebugPanel::TakeFingers(const engine::Input& input) {
  inputLeft = input;
  inputLeft.touches.clear();
  if (area.Contains(input.wheelPosition)) inputLeft.wheel = 0;

  GuiContext::Pointer pointer;
  for (const engine::Touch& touch : input.touches) {
    if (touch.phase == Phase::Began && area.Contains(touch.position)) {
      // A finger takes the pointer if the panel holds no other. The second test matters when the
      // old finger lifts earlier in the same list: `fingers` is empty again, but `pointer` carries
      // a release that the widgets must still see.
      if (fingers.empty() && !pointer.position) pointingFinger = touch.fingerId;
      fingers.push_back(touch.fingerId);
    }
    // This comes before the finger is struck off below, so that its `Ended` touch is kept from the
    // game too.
    if (std::count(fingers.begin(), fingers.end(), touch.fingerId) == 0) inputLeft.touches.push_back(touch);
    if (touch.fingerId == pointingFinger) pointer = {touch.position, touch.phase != Phase::Ended};
    if (touch.phase == Phase::Ended) std::erase(fingers, touch.fingerId);
  }
  // A second finger does not inherit the pointer. If 1 and 2 are down and 1 lifts, 2 stays
  // withheld from the game but moves nothing.
  if (!pointer.isDown) pointingFinger.reset();
  return pointer;
}

void DebugPanel::ShowTab() {
  ImGui::SetNextWindowPos({0, ImGui::GetIO().DisplaySize.y * kTabPlace});
  ImGui::SetNextWindowSize(kTabSize);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
  ImGui::PushStyleVar(ImGuiStyleVar_Alpha, kTabOpacity);
  ImGui::Begin("Tab", nullptr, kFixedWindow | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoScrollbar);
  area = gui.WindowArea();
  // The button fills the window, as the padding is zero. It answers when the finger lifts, and the
  // sheet takes the tab's place in the next `Update`.
  isOpen = ImGui::InvisibleButton("Open", kTabSize);

  // It looks half as wide as a finger finds it.
  ImDrawList& picture = *ImGui::GetBackgroundDrawList();
  const ImVec2 corner = ImGui::GetWindowPos();
  // `GetColorU32` applies the pushed opacity, whereas the plain white of the dots below stays
  // opaque.
  picture.AddRectFilled(corner, {kTabSize.x / 2, corner.y + kTabSize.y}, ImGui::GetColorU32(ImGuiCol_Text),
                        kTabSize.x / 4, ImDrawFlags_RoundCornersRight);
  for (const float offset : {-kTabDotSpacing, 0.0F, kTabDotSpacing}) {
    picture.AddCircleFilled({kTabSize.x / 4, corner.y + kTabSize.y / 2 + offset}, kTabDotRadius, IM_COL32_WHITE);
  }
  ImGui::End();
  ImGui::PopStyleVar(2);
}

// Centres the sheet near the bottom: on a screen of 540 by 960 units its corner is at (8, 500).
void DebugPanel::ShowSheet() {
  const ImVec2 screen = ImGui::GetIO().DisplaySize;
  ImGui::SetNextWindowPos({(screen.x - kSheetSize.x) / 2, screen.y - kSheetSize.y - kSheetMargin});
  ImGui::SetNextWindowSize(kSheetSize);
  ImGui::Begin("Sheet", nullptr, kFixedWindow);
  area = gui.WindowArea();

  ImGui::AlignTextToFramePadding();
  ImGui::TextDisabled("Debug options");
  AlignRight(ButtonWidth("Close"));
  // The rest of the sheet is still built after a press, so that `Begin` and `End` stay paired.
  isOpen = !ImGui::Button("Close");
  ShowCategories();
  ImGui::Separator();

  for (const Option& option : options) {
    if (option.category != shownCategory) continue;
    // The sliders share the label "##value", so the option's address tells them apart. It must
    // stay the same between frames, or a slider would lose the finger that drags it.
    ImGui::PushID(&option);
    std::visit([&](const auto& control) { this->Show(option.name, control); }, option.control);
    ImGui::PopID();
  }
  ImGui::End();
}

void DebugPanel::ShowCategories() {
  for (const std::string& category : categories) {
    if (&category != &categories.front()) ImGui::SameLine();
    // A button that does not fit in what is left of the line moves to the next one.
    if (ButtonWidth(category.c_str()) > ImGui::GetContentRegionAvail().x) ImGui::NewLine();
    // The look is chosen before the press is known: a newly pressed category is lit from the next
    // frame, though the options below already follow it.
    const ImGuiCol look = category == shownCategory ? ImGuiCol_ButtonActive : ImGuiCol_Button;
    ImGui::PushStyleColor(ImGuiCol_Button, ImGui::GetStyleColorVec4(look));
    if (ImGui::Button(category.c_str())) shownCategory = category;
    ImGui::PopStyleColor();
  }
}

void DebugPanel::Show(const std::string& name, const Option::Button& button) {
  ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, 2);
  // A width of `-FLT_MIN` stretches the button to the right edge.
  if (ImGui::Button(name.c_str(), {-FLT_MIN, 0})) button.press();
  ImGui::PopStyleVar();
}

void DebugPanel::Show(const std::string& name, const Option::Flag& flag) {
  bool value = flag.read();
  // An option that cannot be written is shown as plain text.
  if (!flag.write) {
    ShowReading(name, value ? "yes" : "no");
  } else if (ImGui::Checkbox(name.c_str(), &value)) {
    flag.write(value);
  }
}

void DebugPanel::Show(const std::string& name, const Option::Float& number) {
  float value = number.read();
  ShowReading(WithRange(name, number.range), fmt::format("{:.1f}", value));
  if (!number.write) return;

  ImGui::SetNextItemWidth(-FLT_MIN);
  // The format is empty because the reading above already shows the value. Unlike a ranged whole
  // number, this is written on every change during the drag.
  const bool isChanged = number.range ? ImGui::SliderFloat("##value", &value, number.range->low, number.range->high, "")
                                      : ImGui::DragFloat("##value", &value);
  if (isChanged) number.write(value);
}

void DebugPanel::Show(const std::string& name, const Option::Int& number) {
  const bool isEdited = edit && edit->option == name;
  // While the slider is held, the reading shows the number under the finger, which the option does
  // not have yet.
  int value = isEdited ? edit->value : number.read();
  ShowReading(WithRange(name, number.range), std::to_string(value));
  if (!number.write) return;
  if (!number.range) {
    ShowSteps(number);
    return;
  }

  // Only the number that the finger lifts on is written: those on the way could each start something.
  ImGui::SetNextItemWidth(-FLT_MIN);
  ImGui::SliderInt("##value", &value, number.range->low, number.range->high, "");
  if (ImGui::IsItemActive()) {
    // Dragging from 3 by way of 5 to 7 only replaces the held value; 7 alone is written, in the
    // first frame in which the slider is no longer active.
    edit = {name, value};
  } else if (isEdited) {
    // Without this the value would be written again in each later frame. `value` is a copy, so it
    // outlasts the reset.
    edit.reset();
    number.write(value);
  }
}

}  // namespace host
