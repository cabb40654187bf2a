/*
 * Draws a developer overlay with Dear ImGui, in two steps per tick. After the late update
 * RunPasses starts a frame, calls each registered pass to lay out labels, buttons and text, and
 * closes the frame into triangles; later the renderer's overlay callback uploads and draws them.
 * The layout takes its size from the first picture drawn after the previous layout, so the two
 * steps depend on each other's state. Items are also recorded by text, so that Shows can find them
 * and Press can trigger a button without a mouse.
 */
#include "engine/devgui/dev_gui.h"

#include <GLES3/gl3.h>
#include <imgui.h>

#include <algorithm>
#include <cstddef>
#include <exception>

#include "engine/input/input.h"
#include "engine/render/gpu/gpu_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/event.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/object.h"
#include "engine/scene/per_world.h"
#include "engine/scene/world.h"
#include "engine/storage/log.h"
#include "engine/widgets/font_library.h"
#include "engine/widgets/ui_event_system.h"

namespace engine {
namespace {

constexpr float kAtlasFontPixels = 32;  // drawn smaller by scaling; sizes above blur a little
constexpr float kPadding = 3;           // pixels round a label's text

PerWorld<DevGui> gDevGui;

ImU32 Packed(Color c) { return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a)); }

ImVec4 Vec(Color c) { return ImVec4(c.r, c.g, c.b, c.a); }

// Channels stop at 1 and alpha is kept: 0.9 by 1.15 gives 1, not 1.035.
Color Scaled(Color c, float by) {
  return Color{std::min(c.r * by, 1.0f), std::min(c.g * by, 1.0f), std::min(c.b * by, 1.0f), c.a};
}

// Positions come in pixels with y down, and clip space has y up. On an 800 by 600 layout the point
// (400, 150) becomes (0, 0.5).
constexpr const char* kVertexShader = R"(#version 300 es
uniform vec2 u_screen;
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
out vec2 v_uv;
out vec4 v_color;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  gl_Position = vec4(a_position.x / u_screen.x * 2.0 - 1.0, 1.0 - a_position.y / u_screen.y * 2.0,
                     0.0, 1.0);
}
)";

// Solid shapes go through the same texture lookup: ImGui points them at a white texel of the font
// atlas, so the vertex colour comes out unchanged.
constexpr const char* kFragmentShader = R"(#version 300 es
precision mediump float;
uniform sampler2D u_texture;
in vec2 v_uv;
in vec4 v_color;
out vec4 fragColor;
void main() { fragColor = v_color * texture(u_texture, v_uv); }
)";

// Returns the shader even when it does not compile; the failure is only logged.
GLuint Compile(GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char message[512] = {};
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    log::Error("developer overlay: a shader does not compile: {}", message);
  }
  return shader;
}

}  // namespace

void DevGuiStyle::Describe(Type<DevGuiStyle>& type) {
  type.Field("text", &DevGuiStyle::text, "colour of the text")
      .Field("background", &DevGuiStyle::background, "colour behind it")
      .Field("size", &DevGuiStyle::size, "text height in pixels");
}
REGISTER_RECORD(DevGuiStyle);

// The immediate-mode GUI's context, and what drawing its triangles needs on the GPU.
struct DevGui::Imgui {
  ImGuiContext* context = nullptr;
  Color background{1, 1, 1, 0.75f};
  GLuint program = 0;
  GLuint vertexArray = 0;
  GLuint vertices = 0;
  GLuint indices = 0;
  GLuint font = 0;
  GLint screen = -1;

  // Needs no GL context, so layout can run before anything is drawn; the GPU objects wait for
  // PrepareGpu.
  Imgui() {
    IMGUI_CHECKVERSION();
    context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // nothing is written next to the game
    io.LogFilename = nullptr;
    const std::filesystem::path file = FindFontFile("Roboto Condensed:style=Regular");
    std::error_code missing;
    if (!file.empty() && std::filesystem::exists(file, missing))
      io.Fonts->AddFontFromFileTTF(file.c_str(), kAtlasFontPixels);
    else
      io.Fonts->AddFontDefault();
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    // Called here for its side effect of building the font atlas, which NewFrame requires;
    // PrepareGpu fetches the pixels again to upload them.
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowRounding = 0;
    style.FrameRounding = 0;
    style.WindowBorderSize = 0;
    style.ItemSpacing = ImVec2(4, 2);
  }

  ~Imgui() {
    // A program exists only if something was drawn. Otherwise no GL call is made here.
    if (program) {
      glDeleteProgram(program);
      glDeleteVertexArrays(1, &vertexArray);
      glDeleteBuffers(1, &vertices);
      glDeleteBuffers(1, &indices);
      glDeleteTextures(1, &font);
    }
    ImGui::DestroyContext(context);
  }

  void PrepareGpu() {
    if (program) return;
    program = glCreateProgram();
    const GLuint vertex = Compile(GL_VERTEX_SHADER, kVertexShader);
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, kFragmentShader);
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // GL keeps an attached shader until its program is deleted, so these calls only mark the two
    // for deletion.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    screen = glGetUniformLocation(program, "u_screen");
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertices);
    glGenBuffers(1, &indices);
    glBindVertexArray(vertexArray);
    // glVertexAttribPointer records the buffer bound at the time of the call, so this binding must
    // come before the three attributes.
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    const GLsizei stride = sizeof(ImDrawVert);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(ImDrawVert, pos)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(ImDrawVert, uv)));
    // Colours are four bytes, normalised so that 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(ImDrawVert, col)));
    glBindVertexArray(0);

    ImGuiIO& io = ImGui::GetIO();
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    glGenTextures(1, &font);
    glBindTexture(GL_TEXTURE_2D, font);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glBindTexture(GL_TEXTURE_2D, 0);
  }

  // The triangles of the last layout, clipped as the GUI asks, into a picture of `size` pixels.
  // A picture larger than the one laid out for (a capture at a multiple of the window) shows the
  // overlay stretched with the rest.
  void Render(glm::ivec2 size) {
    const ImDrawData* data = ImGui::GetDrawData();
    if (!data || data->CmdListsCount == 0) return;
    // A layout made for an empty size falls back to the picture's size, which keeps the divisions
    // below from dividing by zero.
    const ImVec2 laidOut(
        data->DisplaySize.x > 0 ? data->DisplaySize.x : static_cast<float>(size.x),
        data->DisplaySize.y > 0 ? data->DisplaySize.y : static_cast<float>(size.y));
    const float sx = static_cast<float>(size.x) / laidOut.x;
    const float sy = static_cast<float>(size.y) / laidOut.y;
    PrepareGpu();
    glUseProgram(program);
    // The shader gets the laid-out size, so the viewport does the stretching for vertices; the
    // scissor rectangle is in real pixels and has to be scaled by hand.
    glUniform2f(screen, laidOut.x, laidOut.y);
    glBindVertexArray(vertexArray);
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_SCISSOR_TEST);
    for (int n = 0; n < data->CmdListsCount; ++n) {
      const ImDrawList& list = *data->CmdLists[n];
      glBindBuffer(GL_ARRAY_BUFFER, vertices);
      glBufferData(GL_ARRAY_BUFFER, list.VtxBuffer.Size * sizeof(ImDrawVert), list.VtxBuffer.Data,
                   GL_STREAM_DRAW);
      // The index buffer binding is part of the vertex array's state, so the vertex array must be
      // bound already.
      glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
      glBufferData(GL_ELEMENT_ARRAY_BUFFER, list.IdxBuffer.Size * sizeof(ImDrawIdx),
                   list.IdxBuffer.Data, GL_STREAM_DRAW);
      for (const ImDrawCmd& command : list.CmdBuffer) {
        const ImVec4 clip = command.ClipRect;
        // Also keeps negative widths and heights from glScissor, which rejects them.
        if (clip.z <= clip.x || clip.w <= clip.y) continue;
        // GL counts the scissor from the bottom edge. With a layout 600 high drawn at 1200, sy is
        // 2, and a clip bottom of 150 becomes 1200 - 300 = 900.
        glScissor(static_cast<GLint>(clip.x * sx),
                  static_cast<GLint>(static_cast<float>(size.y) - clip.w * sy),
                  static_cast<GLsizei>((clip.z - clip.x) * sx),
                  static_cast<GLsizei>((clip.w - clip.y) * sy));
        // No texture named is the font's; any other is one of the pass's pictures.
        auto* picture = static_cast<Texture*>(command.TextureId);
        glBindTexture(GL_TEXTURE_2D, picture ? GpuTexture::Sync(*picture).texture() : font);
        // The offset is in bytes: index 6 with 16-bit indices starts at byte 12.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.ElemCount),
                       sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<std::uintptr_t>(command.IdxOffset) *
                                               sizeof(ImDrawIdx)));
      }
    }
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
  }
};

// One registered drawing function, with the id that removes it and the object whose life it
// follows.
struct DevGui::Pass {
  int id;
  detail::LifeRef owner;  // empty: kept until removed
  std::function<void()> draw;
};

DevGui* DevGui::TryGet() { return gDevGui.TryGet(); }

DevGui& DevGui::Get() { return gDevGui.Get(); }

DevGui::DevGui(World& world) : imgui_(std::make_unique<Imgui>()) {
  // The hook's closure keeps this token alive after the constructor returns, so worldAlive_
  // expires when the world lets go of the hook. The destructor uses that to tell whether there is
  // still a hook to remove.
  auto alive = std::make_shared<int>(0);
  worldAlive_ = alive;
  hook_ = world.AddPhaseHook(World::Phase::AfterLateUpdate, [this, alive] { RunPasses(); });
  overlay_ = Renderer::AddOverlay([this](glm::ivec2 size) { Draw(size); });
  // A click on the overlay is the overlay's: the widgets under it hear nothing of it.
  // Only over what was laid out: the window itself spans the picture.
  UiEventSystem::SetPointerTakenElsewhere([this] {
    // ImGui's current context is global, and this runs outside RunPasses, so it has to be chosen
    // again.
    ImGui::SetCurrentContext(imgui_->context);
    const ImVec2 mouse = ImGui::GetIO().MousePos;
    return (content_.width > 0 && content_.Contains(glm::vec2(mouse.x, mouse.y))) ||
           ImGui::IsAnyItemActive();
  });
}

DevGui::~DevGui() {
  // Both callbacks hold `this`, so they are withdrawn before the members go away.
  Renderer::RemoveOverlay(overlay_);
  UiEventSystem::SetPointerTakenElsewhere(nullptr);
  if (!worldAlive_.expired() && World::Exists()) World::Get().RemovePhaseHook(hook_);
}

// Ids count up from 1 and are not reused. A null owner gives an empty reference, and the pass then
// stays until RemovePass.
int DevGui::AddPass(const Object* owner, std::function<void()> draw) {
  passes_.push_back(
      Pass{++nextPass_, detail::LifeRef(owner ? owner->life() : nullptr), std::move(draw)});
  return nextPass_;
}

void DevGui::RemovePass(int id) {
  std::erase_if(passes_, [id](const Pass& pass) { return pass.id == id; });
}

void DevGui::RunPasses() {
  std::erase_if(passes_,
                [](const Pass& pass) { return !pass.owner.empty() && !pass.owner.alive(); });
  shown_.clear();
  // The last layout's pictures can be released now, because NewFrame below discards the draw
  // commands that point at them.
  pictures_.clear();
  ImGui::SetCurrentContext(imgui_->context);
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = ImVec2(static_cast<float>(viewSize_.x), static_cast<float>(viewSize_.y));
  io.DeltaTime = 1.0f / 60;
  if (Input::Exists()) {
    const glm::vec2 mouse = Input::Get().mousePosition();
    // Input measures y from the bottom and ImGui from the top: in a view 720 high, 700 becomes 20.
    io.MousePos = ImVec2(mouse.x, static_cast<float>(viewSize_.y) - mouse.y);
    io.MouseDown[0] = Input::Get().GetMouseButton(0);
  }
  ImGui::NewFrame();
  drawnSinceLayout_ = false;
  // Reset each tick, so that with no passes, or with passes that lay out nothing, the overlay
  // claims no pointer by its area.
  content_ = Rect{};
  if (!passes_.empty()) {
    // The window spans the picture from the origin on, so that a page that has just grown is
    // never cut to the size of the page before it; the background goes behind this tick's lines
    // alone, once they are laid out.
    const ImVec2 origin(topLeft_.x * static_cast<float>(viewSize_.y),
                        topLeft_.y * static_cast<float>(viewSize_.y));
    ImGui::SetNextWindowPos(origin);
    ImGui::SetNextWindowSize(ImVec2(std::max(static_cast<float>(viewSize_.x) - origin.x, 1.0f),
                                    std::max(static_cast<float>(viewSize_.y) - origin.y, 1.0f)));
    ImGui::Begin("##developer", nullptr,
                 ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize |
                     ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoBackground |
                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing |
                     ImGuiWindowFlags_NoBringToFrontOnFocus);
    ImDrawList* list = ImGui::GetWindowDrawList();
    // The background's size is known only after the passes have run, yet it must lie under their
    // text. The text goes to channel 1 and the rectangle later to channel 0, which the merge puts
    // first.
    list->ChannelsSplit(2);
    list->ChannelsSetCurrent(1);
    ImGui::BeginGroup();
    // A pass may add or remove passes; those it adds run from the next tick.
    const std::vector<Pass> running = passes_;
    for (const Pass& pass : running) {
      // Tested again because an earlier pass of this same tick may have destroyed the owner.
      if (!pass.owner.empty() && !pass.owner.alive()) continue;
      inPass_ = true;
      try {
        pass.draw();
      } catch (const std::exception& e) {
        log::Error("developer overlay: a pass failed: {}", e.what());
      }
      // Reached after a caught exception too, so a failed pass does not leave the drawing calls
      // enabled outside the window.
      inPass_ = false;
    }
    ImGui::EndGroup();
    ImGui::SetWindowFontScale(1);
    const ImVec2 padding = ImGui::GetStyle().WindowPadding;
    // The last item is now the group, so this rectangle encloses everything the passes laid out.
    const ImVec2 lo = ImGui::GetItemRectMin();
    const ImVec2 hi = ImGui::GetItemRectMax();
    if (hi.x > lo.x && hi.y > lo.y) {
      content_ =
          Rect::MinMaxRect(lo.x - padding.x, lo.y - padding.y, hi.x + padding.x, hi.y + padding.y);
      list->ChannelsSetCurrent(0);
      list->AddRectFilled(ImVec2(content_.xMin(), content_.yMin()),
                          ImVec2(content_.xMax(), content_.yMax()), Packed(imgui_->background));
    }
    list->ChannelsMerge();
    ImGui::End();
  }
  // Runs with no passes as well: each NewFrame must be closed, and the result replaces the
  // previous tick's triangles.
  ImGui::Render();
  // A press waits only for a pass that shows its button; one that nothing shows is dropped.
  std::erase_if(pressed_, [this](const std::string& caption) { return !Shows(caption); });
}

void DevGui::Draw(glm::ivec2 size) {
  size = glm::max(size, glm::ivec2(1));
  // The first picture after a layout is the window's; a capture drawn after it, larger, must not
  // make the next layout its size.
  if (!drawnSinceLayout_) viewSize_ = size;
  drawnSinceLayout_ = true;
  ImGui::SetCurrentContext(imgui_->context);
  imgui_->Render(size);
}

// Outside a pass the label is only recorded for Shows and nothing is drawn.
void DevGui::Label(std::string_view text, const DevGuiStyle& style) {
  shown_.push_back(Item{Item::Kind::Label, std::string(text), style});
  if (!inPass_) return;
  // The scale is relative to the loaded font's own height: at 32 pixels, a style size of 16 gives
  // 0.5.
  ImGui::SetWindowFontScale(style.size / ImGui::GetFont()->FontSize);
  const char* begin = text.data();
  const char* end = text.data() + text.size();
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const ImVec2 extent = ImGui::CalcTextSize(begin, end);
  const ImVec2 box(extent.x + 2 * kPadding, extent.y + 2 * kPadding);
  ImGui::GetWindowDrawList()->AddRectFilled(at, ImVec2(at.x + box.x, at.y + box.y),
                                            Packed(style.background));
  ImGui::GetWindowDrawList()->AddText(ImVec2(at.x + kPadding, at.y + kPadding), Packed(style.text),
                                      begin, end);
  // Drawing into the list does not move the layout cursor. The dummy item reserves the box, so the
  // next item goes below it and the group's bounds include it.
  ImGui::Dummy(box);
}

bool DevGui::Button(std::string_view caption, const DevGuiStyle& style) {
  shown_.push_back(Item{Item::Kind::Button, std::string(caption), style});
  bool pressed = false;
  // Takes one queued press per call. When two buttons share a caption, the one laid out first gets
  // it.
  if (auto it = std::find(pressed_.begin(), pressed_.end(), caption); it != pressed_.end()) {
    pressed_.erase(it);
    pressed = true;
  }
  if (!inPass_) return pressed;
  ImGui::SetWindowFontScale(style.size / ImGui::GetFont()->FontSize);
  // ImGui derives a button's identity from its label, so the item count is added to keep two equal
  // captions apart.
  ImGui::PushID(static_cast<int>(shown_.size()));
  ImGui::PushStyleColor(ImGuiCol_Text, Vec(style.text));
  ImGui::PushStyleColor(ImGuiCol_Button, Vec(style.background));
  ImGui::PushStyleColor(ImGuiCol_ButtonHovered, Vec(Scaled(style.background, 1.15f)));
  ImGui::PushStyleColor(ImGuiCol_ButtonActive, Vec(Scaled(style.background, 0.8f)));
  const std::string label(caption);
  pressed = ImGui::Button(label.c_str()) || pressed;
  ImGui::PopStyleColor(4);
  ImGui::PopID();
  return pressed;
}

void DevGui::TextBox(const std::vector<std::string>& lines, const DevGuiStyle& style,
                     glm::vec2 size) {
  for (const std::string& line : lines) shown_.push_back(Item{Item::Kind::Label, line, style});
  if (!inPass_) return;
  ImGui::SetWindowFontScale(style.size / ImGui::GetFont()->FontSize);
  // A size of zero or less picks a share of the view: at 800 by 600 the box is 720 by 480.
  const ImVec2 box(size.x > 0 ? size.x : static_cast<float>(viewSize_.x) * 0.9f,
                   size.y > 0 ? size.y : static_cast<float>(viewSize_.y) * 0.8f);
  ImGui::PushStyleColor(ImGuiCol_ChildBg, Vec(style.background));
  ImGui::PushStyleColor(ImGuiCol_Text, Vec(style.text));
  ImGui::BeginChild(ImGui::GetID(&lines), box, false, ImGuiWindowFlags_HorizontalScrollbar);
  // A child's text is scaled by its parent's scale, set above, as well as by its own.
  ImGui::SetWindowFontScale(1);
  for (const std::string& line : lines)
    ImGui::TextUnformatted(line.data(), line.data() + line.size());
  // Follows new lines only while the view is within a pixel of the end; a reader who has scrolled
  // up stays there.
  if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY() - 1) ImGui::SetScrollHereY(1.0f);
  ImGui::EndChild();
  ImGui::PopStyleColor(2);
}

void DevGui::Space(float pixels) {
  if (inPass_) ImGui::Dummy(ImVec2(0, pixels));
}

void DevGui::SetBackground(Color color) { imgui_->background = color; }

// Both coordinates are shares of the view's height: (0.1, 0.1) in 1280 by 720 is 72 pixels from
// the left and from the top. Negative shares become 0.
void DevGui::SetTopLeft(glm::vec2 shareOfHeight) {
  topLeft_ = glm::max(shareOfHeight, glm::vec2(0));
}

void DevGui::Image(std::shared_ptr<Texture> texture, Rect pixels, float degrees, glm::vec2 pivot) {
  if (!inPass_ || !texture) return;
  const float turn = glm::radians(degrees);
  const float c = std::cos(turn);
  const float s = std::sin(turn);
  // Turns a corner about the pivot. With y down a positive angle is clockwise: at 90 degrees a
  // point 10 right of the pivot moves to 10 below it.
  auto corner = [&](float x, float y) {
    const glm::vec2 p = glm::vec2(x, y) - pivot;
    return ImVec2(pivot.x + p.x * c - p.y * s, pivot.y + p.x * s + p.y * c);
  };
  // The foreground list is drawn over the window and takes no part in its layout, so a picture
  // neither moves the labels nor widens the area that claims the pointer.
  ImGui::GetForegroundDrawList()->AddImageQuad(
      texture.get(), corner(pixels.xMin(), pixels.yMin()), corner(pixels.xMax(), pixels.yMin()),
      corner(pixels.xMax(), pixels.yMax()), corner(pixels.xMin(), pixels.yMax()));
  // The draw command keeps only a raw pointer, so the texture is held here until the next
  // RunPasses.
  pictures_.push_back(std::move(texture));
}

void DevGui::FillRect(Rect pixels, Color color) {
  if (!inPass_) return;
  ImGui::GetForegroundDrawList()->AddRectFilled(
      ImVec2(pixels.xMin(), pixels.yMin()), ImVec2(pixels.xMax(), pixels.yMax()), Packed(color));
}

// Compares whole texts, captions and text box lines included, among the items recorded since the
// last layout began.
bool DevGui::Shows(std::string_view text) const {
  return std::any_of(shown_.begin(), shown_.end(),
                     [&](const Item& item) { return item.text == text; });
}

// Queued until a Button with this caption asks; RunPasses drops it at the end of a layout that
// shows no such text.
void DevGui::Press(std::string_view caption) { pressed_.emplace_back(caption); }

}  // namespace engine
