/*
 * Feeds Dear ImGui one pointer and a screen measured in canvas units, and turns its window
 * positions back into pixels. `BeginFrame` sets the scale that `WindowArea` relies on until the
 * next frame. `EndFrame` merely closes the widget lists; OpenGL draws them in `Draw`, which may
 * come later and be repeated.
 */
#include "host/debug/gui_context.h"

#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include <algorithm>
#include <cfloat>

namespace host {
namespace {

using engine::Vec2;

const Vec2 kReferenceSize{540, 960};
constexpr float kFontSize = 22;
/// The glyphs are made larger than they are shown, to stay sharp in a larger window.
constexpr float kFontDetail = 2;
/// Dear ImGui refuses a frame that took no time.
constexpr float kShortestFrame = 1e-4F;

constexpr ImU32 kInk = IM_COL32(0x2B, 0x1A, 0x12, 0xFF);
constexpr ImU32 kFadedInk = IM_COL32(0x70, 0x58, 0x46, 0xFF);
constexpr ImU32 kCream = IM_COL32(0xFF, 0xF6, 0xE3, 0xFF);
constexpr ImU32 kSand = IM_COL32(0xF0, 0xDE, 0xBB, 0xFF);
constexpr ImU32 kGold = IM_COL32(0xFF, 0xC9, 0x3C, 0xFF);
constexpr ImU32 kGreen = IM_COL32(0x3E, 0x96, 0x2B, 0xFF);

void Paint(std::initializer_list<ImGuiCol> parts, ImU32 color) {
  for (const ImGuiCol part : parts) ImGui::GetStyle().Colors[part] = ImColor(color);
}

// Sizes are meant for fingers: a button is 22 + 2 * 12 = 46 units high. Hovered parts get the
// colour of idle ones.
void SetStyle() {
  ImGuiStyle& style = ImGui::GetStyle();
  style.WindowPadding = {16, 14};
  style.WindowRounding = 24;
  style.WindowBorderSize = 3;
  style.FramePadding = {16, 12};
  style.FrameRounding = 14;
  style.ItemSpacing = {8, 8};
  style.ItemInnerSpacing = {12, 8};
  style.GrabMinSize = 28;
  style.GrabRounding = 11;
  style.ScrollbarSize = 28;

  Paint({ImGuiCol_Text, ImGuiCol_Border}, kInk);
  Paint({ImGuiCol_TextDisabled}, kFadedInk);
  Paint({ImGuiCol_WindowBg, ImGuiCol_ScrollbarBg}, kCream);
  Paint({ImGuiCol_Button, ImGuiCol_ButtonHovered, ImGuiCol_Separator}, kSand);
  Paint({ImGuiCol_FrameBg, ImGuiCol_FrameBgHovered, ImGuiCol_FrameBgActive}, kSand);
  Paint({ImGuiCol_ButtonActive, ImGuiCol_SliderGrab, ImGuiCol_SliderGrabActive, ImGuiCol_PlotHistogram}, kGold);
  Paint({ImGuiCol_CheckMark}, kGreen);
}

}  // namespace

GuiContext::GuiContext(const std::string& fontFile) : context(ImGui::CreateContext()) {
  ImGuiIO& io = ImGui::GetIO();
  // Keeps Dear ImGui from storing window layouts in a file.
  io.IniFilename = nullptr;
  // Glyphs are made at 22 * 2 = 44 and shown at half that, so text still measures 22 units.
  io.Fonts->AddFontFromFileTTF(fontFile.c_str(), kFontSize * kFontDetail);
  io.FontGlobalScale = 1 / kFontDetail;
  SetStyle();
  ImGui_ImplOpenGL3_Init();
}

GuiContext::~GuiContext() {
  // The backend keeps its state in the context, so it has to go first.
  ImGui_ImplOpenGL3_Shutdown();
  ImGui::DestroyContext(context);
}

void GuiContext::BeginFrame(Vec2 screenPixels, float seconds, const Pointer& pointer) {
  screen = screenPixels;
  // The tighter side sets the scale and the other gains room: 1080 by 2400 pixels give min(2, 2.5)
  // = 2, so 540 by 1200 units.
  pixelsPerUnit = std::min(screen.x / kReferenceSize.x, screen.y / kReferenceSize.y);

  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = {screen.x / pixelsPerUnit, screen.y / pixelsPerUnit};
  io.DisplayFramebufferScale = {pixelsPerUnit, pixelsPerUnit};
  io.DeltaTime = std::max(seconds, kShortestFrame);
  io.MouseDown[ImGuiMouseButton_Left] = pointer.isDown;
  // Dear ImGui's sign for no mouse. A lifting finger still has a position in its last frame, so
  // the release lands on its widget.
  io.MousePos = {-FLT_MAX, -FLT_MAX};
  if (const auto& pixel = pointer.position) {
    // Pixels count from the bottom, units from the top: at scale 2 and a height of 2400, pixel 400
    // becomes (2400 - 400) / 2 = 1000.
    io.MousePos = {pixel->x / pixelsPerUnit, (screen.y - pixel->y) / pixelsPerUnit};
  }
  // The backend goes first, since it makes the font texture that the first frame needs.
  ImGui_ImplOpenGL3_NewFrame();
  ImGui::NewFrame();
}

void GuiContext::EndFrame() { ImGui::Render(); }

void GuiContext::Draw() {
  // There is no draw data before the first frame has ended, and then nothing is drawn.
  if (ImDrawData* frame = ImGui::GetDrawData()) ImGui_ImplOpenGL3_RenderDrawData(frame);
}

// Asks for the current window, so it belongs between `Begin` and `End`. On 540 by 960 pixels, a
// window 56 high at 288 from the top has its lower edge at 960 - 288 - 56 = 616.
engine::Rect GuiContext::WindowArea() const {
  const Vec2 topLeft = Vec2(ImGui::GetWindowPos().x, ImGui::GetWindowPos().y) * pixelsPerUnit;
  const Vec2 size = Vec2(ImGui::GetWindowWidth(), ImGui::GetWindowHeight()) * pixelsPerUnit;
  return {topLeft.x, screen.y - topLeft.y - size.y, size.x, size.y};
}

}  // namespace host
