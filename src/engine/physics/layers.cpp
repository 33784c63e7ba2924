/*
 * Answers from one loaded asset which layers exist and which pairs of them are kept apart.
 */
#include "engine/physics/layers.h"

#include <algorithm>

#include "engine/content/asset.h"

namespace engine {

const Layers& Layers::Instance() { return LoadAsset<Layers>("Physics"); }

void Layers::Describe(Fields& fields) {
  fields.Required("layers", layers);
  fields.Optional("apart", apart);
  for (const std::vector<std::string>& pair : apart) {
    // Has searches `layers`, so that list must be read first. The size test guards both
    // subscripts.
    if (pair.size() != 2 || !Has(pair[0]) || !Has(pair[1])) fields.Fail("'apart' takes pairs of the listed layers");
  }
}

bool Layers::Has(const std::string& layer) const {
  return std::find(layers.begin(), layers.end(), layer) != layers.end();
}

bool Layers::Touch(const std::string& one, const std::string& other) const {
  // A pair counts in either order. Layers that share no pair touch, and so does a layer with
  // itself unless it is paired with itself.
  return std::none_of(apart.begin(), apart.end(), [&](const std::vector<std::string>& pair) {
    return (pair[0] == one && pair[1] == other) || (pair[0] == other && pair[1] == one);
  });
}

}  // namespace engine
