#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Fields;

/// The collision layers, and which of them do not touch: `content/assets/Physics.yaml`.
class Layers {
 public:
  static constexpr std::string_view kFolder = "assets";
  static const Layers& Instance();

  void Describe(Fields& fields);

  bool Has(const std::string& layer) const;
  bool Touch(const std::string& one, const std::string& other) const;

 private:
  std::vector<std::string> layers;
  std::vector<std::vector<std::string>> apart;
};

}  // namespace engine
