/*
 * Reads a clip by its name, and reports a missing sound file at the node that names it.
 */
#include "engine/audio/audio_clip.h"

#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/core/shared.h"

namespace engine {

void ReadValue(const Source& source, AudioClip& clip) {
  clip.name = source.node.Text();
  if (!Shared<Content>().Has(clip.File())) source.node.Fail("there is no " + clip.File());
}

}  // namespace engine
