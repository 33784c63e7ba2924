#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/event.h"

namespace engine {

/// One entry of the debug panel: a value to read and write, or a button.
struct Option {
  template <class T>
  struct Value {
    struct Range {
      T low;
      T high;
    };

    std::function<T()> read;
    /// Empty for a value that is only shown.
    std::function<void(T)> write;
    /// The bounds of its slider. They do not bind what is read.
    std::optional<Range> range;
  };
  using Flag = Value<bool>;
  using Int = Value<int>;
  using Float = Value<float>;

  struct Button {
    Action press;
  };

  std::string category;
  std::string name;
  std::variant<Flag, Int, Float, Button> control;
};

/// What a game offers to the debug panel. The panel uses the options between two frames, never during one.
class OptionContainer {
 public:
  virtual ~OptionContainer() = default;

  /// In the order they are to be shown. They are good for as long as the container lives.
  virtual std::vector<Option> Options() = 0;

  /// Tells the panel that the named option changed by itself, so that it drops an edit it has not yet written.
  Event<const std::string&> OnPropertyChanged;
};

}  // namespace engine
