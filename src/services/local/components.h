#pragma once

namespace engine {
class Registry;
}

namespace services {

/// Lets content use the local services' screens, and names their templates.
void RegisterComponents(engine::Registry& registry);

}  // namespace services
