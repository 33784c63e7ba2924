#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace host {

/// Chooses what of the world goes into a picture that is kept from frame to frame, so that only what moves or changes
/// is drawn again. It knows no OpenGL: it is handed the pieces of each frame and says what to do with them.
///
/// The kept picture is drawn over everything that stands still behind the pieces (the soil), and a piece joins it once
/// it has looked the same for `kSettleFrames` frames. The rest are drawn live over the kept picture, which is right
/// only if no live piece that comes before a kept one in the painting order overlaps it, so such a piece is not kept.
/// The picture is drawn again whenever it has to be: the background changed (an area opens, the view moves, the window
/// is resized), or a kept piece changed, went, or is now overlapped from beneath. Pieces that have settled since are
/// added at most every `kAddFrames` frames, since each drawing of the picture costs as much as a frame without it.
class StillPlan {
 public:
  static constexpr int kSettleFrames = 30;
  static constexpr int kAddFrames = 60;

  /// What a shadow or a model made this frame: a digest of its stamps, and where they reach.
  struct Piece {
    std::uint64_t look = 0;
    engine::Rect bounds;
  };

  enum class Use {
    None,    ///< Draw everything live, as if there were no kept picture.
    Redraw,  ///< Draw the background and the kept pieces into the picture, then show it.
    Reuse,   ///< Show the picture as it is.
  };

  /// Plans one frame. `isBackgroundSame` is false when what lies behind the pieces changed since the last frame. Only
  /// pieces that lie wholly below `top` may be kept. `isKept` gets an entry for each piece of `pieces`.
  Use Plan(bool isBackgroundSame, std::span<const Piece> pieces, float top, std::vector<bool>& isKept);

  /// Forgets the picture, as when the drawing context is new.
  void Forget();

  struct Age {
    std::uint64_t look = 0;
    int frames = 0;
  };

 private:
  /// The age of a look in `ages`, sorted by look, or 0 if it is not there.
  static int AgeOf(std::uint64_t look, const std::vector<Age>& ages);

  /// Marks the pieces that the picture `kept` holds; false if it no longer fits the frame.
  bool Match(std::span<const Piece> pieces, float top, std::vector<bool>& isKept) const;
  /// Marks the pieces that a picture drawn now would hold.
  void Choose(std::span<const Piece> pieces, float top, std::vector<bool>& isKept);

  /// For how many frames in a row each look has been seen, in storage that is used again from frame to frame.
  std::vector<Age> ages;  ///< In the order of their looks.
  std::vector<Age> agesBefore;
  mutable std::vector<engine::Rect> liveBounds;
  std::vector<bool> chosen;
  std::vector<std::uint64_t> kept;  ///< The looks in the picture, in painting order.
  bool isValid = false;
  int backgroundAge = 0;
  int framesSinceDrawn = 0;
};

}  // namespace host
