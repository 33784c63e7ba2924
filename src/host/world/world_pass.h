#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/particles/particle.h"
#include "host/gl/overlay.h"
#include "host/gl/program.h"
#include "host/gl/quad_buffer.h"
#include "host/gl/screen_copy.h"
#include "host/world/ground_picture.h"
#include "host/world/model_painter.h"
#include "host/world/stamp_list.h"
#include "host/world/still_plan.h"
#include "host/world/view.h"

namespace host {

/// Draws the current run's ground, models and particles.
///
/// It paints from back to front without a depth buffer. What a `Foreground` holds is left out of `Draw` and painted by
/// `DrawForeground`, which the renderer calls once the world's canvases are drawn. Every shape is a quad whose shader
/// knows its exact edge, which gives outlines and smooth edges for two triangles, and lets all the models go in one
/// call.
///
/// Below the ground line the soil hides all that is drawn before it, so a picture of the soil and of what stands still
/// on it is kept from one frame to the next (`StillPlan` says what goes in), and in the next frames the soil's own
/// draw copies those rows from it. What moves is drawn over it in every frame, as are the sky, the clouds and the
/// grass, which the wind keeps moving. The picture is copied from the screen in a frame that drew it all anyway.
///
/// What stands on the ground, between the grass and the turf, is kept too, as a picture with alpha of its own, since
/// the grass behind it moves. It is drawn again in the frames in which the kept picture's background changed, and laid
/// over the grass in every frame, where its stamps reach.
class WorldPass {
 public:
  explicit WorldPass(const std::filesystem::path& shaders);

  /// Whether `Draw` paints every pixel of the view opaque before anything else, as the sky and the soil do.
  static bool FillsView();

  /// Call first in each frame: finds what is in view and what of it the kept picture holds, and paints the figures that
  /// a `Foreground` holds. Gives the pixels they reach, if there are any.
  std::optional<engine::Rect> Gather(const View& view);
  /// Whether the frame that `Gather` planned shows the kept picture and draws no other, which takes the fewest calls.
  bool IsCheap() const;
  /// Draws all but the foreground, or all of it with the foreground last if `withForeground`.
  void Draw(const View& view, bool withForeground, gl::DrawCount& count);
  /// Draws the foreground's figures, when `Draw` left them out.
  void DrawForeground(const View& view, gl::DrawCount& count);

 private:
  struct Placed {
    Figure figure;
    int height = 0;           ///< In steps, so that a jitter in y does not reorder two bodies.
    std::size_t arrival = 0;  ///< Decides between equal heights.
    bool inForeground = false;
  };

  /// What the kept picture shows behind its pieces. When any of it changes, the picture is stale.
  struct Background {
    const engine::Ground* ground = nullptr;
    engine::Rect area;
    glm::ivec2 screen{0};
    bool operator==(const Background&) const = default;
  };

  bool DrawsOverGrass() const;
  void DrawGround(const View& view, gl::DrawCount& count);
  /// Draws what lies over the grass into its picture, and finds the pixels it reaches.
  void DrawOverGrass(const View& view, gl::DrawCount& count);
  void GatherFigures(const engine::Ground* ground, const View& view);
  /// Paints what lies over the soil into `painted`, as pieces that can each be kept or drawn live.
  void PaintPieces(const engine::Ground* ground, const View& view);
  /// Makes a piece of what was painted since `begin`, for pixels of size `pixel`.
  void EndPiece(std::size_t begin, float pixel);
  /// Adds the pieces that are kept, or those that are not, to the stamps to draw.
  void AddPieces(bool areKept);
  /// Finds what the frame does with the kept picture, and `keptRows`.
  StillPlan::Use PlanStill(const engine::Ground* ground, const View& view);
  /// Leaves out what is out of view, or what `exposureAt`, asked only of what is in view, says is still under the soil.
  /// Gives whether it was added.
  template <class Exposure>
  bool AddFigure(Figure figure, float ahead, const View& view, Exposure exposureAt);
  void PaintParticles(const View& view);
  void DrawStamps(const View& view, gl::DrawCount& count);

  GroundPicture groundPicture;
  gl::Program stampProgram;
  gl::QuadBuffer quads;
  ModelPainter painter;
  std::vector<Placed> figures;
  std::vector<engine::Particle> particles;
  StampList stamps;
  StampList foreground;
  const engine::Ground* shownGround = nullptr;
  bool isGroundSame = false;  ///< Whether `shownGround` looks as in the last frame.

  std::vector<float> trimmingExposures;  ///< Of the ground's trimmings, while it looks the same.
  StampList buriedInView;                ///< What is buried in `buriedView`, one piece a stamp.
  std::vector<StillPlan::Piece> buriedPieces;
  View buriedView;

  StampList painted;
  std::vector<StillPlan::Piece> pieces;
  std::vector<std::size_t> pieceEnds;  ///< Where in `painted` each piece ends.
  std::vector<bool> isKept;
  StillPlan plan;
  Background background;
  bool isBackgroundSame = false;              ///< Whether `background` is as in the last frame.
  StillPlan::Use use = StillPlan::Use::None;  ///< What this frame does with the kept picture.
  int keptRows = 0;
  std::optional<gl::ScreenCopy> kept;

  gl::Overlay overGrass;
  std::vector<engine::Vec4> overGrassCover;  ///< The pixels it reaches.
  float standingTop = 0;                     ///< The height that nothing standing on the ground reaches beyond.
  bool isOverGrassDrawn = false;
};

}  // namespace host
