/*
 * Lists the colony's component types for the content registry, one `Add` per type: the ants, the
 * items and boxes, the work zones with their signs, and the managers. Each type is given as a
 * template argument beside the name it is registered under, so its header is included above. The
 * function keeps nothing and calls only the registry.
 */
#include "game/colony/components.h"

#include "engine/content/registry.h"
#include "game/colony/ants/ai_ant_pack.h"
#include "game/colony/ants/ant_room.h"
#include "game/colony/ants/ants_manager.h"
#include "game/colony/ants/bed_cover.h"
#include "game/colony/ants/player.h"
#include "game/colony/ants/queen.h"
#include "game/colony/ants/queen_wait_sign.h"
#include "game/colony/ants/refresh_system.h"
#include "game/colony/ants/worker.h"
#include "game/colony/hit_point.h"
#include "game/colony/items/item.h"
#include "game/colony/items/item_box.h"
#include "game/colony/items/item_collector.h"
#include "game/colony/items/item_distributor.h"
#include "game/colony/items/item_emitter.h"
#include "game/colony/items/item_sweeper.h"
#include "game/colony/items/load_pile.h"
#include "game/colony/items/surplus_heap.h"
#include "game/colony/map_manager.h"
#include "game/colony/work/eat_queue.h"
#include "game/colony/work/indicator.h"
#include "game/colony/work/ring_cue.h"
#include "game/colony/work/step_hint.h"
#include "game/colony/work/work_space.h"

namespace game {

void RegisterColony(engine::Registry& registry) {
  // The names are plain strings that match the class names, so renaming a class does not change
  // them, and content that uses a name depends on its string staying as it is. `Ant`, the base of
  // `Worker`, has no entry of its own.
  registry.Add<AIAntPack>("AIAntPack");
  registry.Add<AntRoom>("AntRoom");
  registry.Add<AntsManager>("AntsManager");
  registry.Add<BedCover>("BedCover");
  registry.Add<EatQueue>("EatQueue");
  registry.Add<HitPoint>("HitPoint");
  registry.Add<Indicator>("Indicator");
  registry.Add<Item>("Item");
  registry.Add<ItemBox>("ItemBox");
  registry.Add<ItemCollector>("ItemCollector");
  registry.Add<ItemDistributor>("ItemDistributor");
  registry.Add<ItemEmitter>("ItemEmitter");
  registry.Add<ItemSweeper>("ItemSweeper");
  registry.Add<MapManager>("MapManager");
  registry.Add<Player>("Player");
  registry.Add<Queen>("Queen");
  registry.Add<QueenWaitSign>("QueenWaitSign");
  registry.Add<RefreshSystem>("RefreshSystem");
  registry.Add<RingCue>("RingCue");
  registry.Add<StepHint>("StepHint");
  registry.Add<LoadPile>("LoadPile");
  registry.Add<SurplusHeap>("SurplusHeap");
  registry.Add<Worker>("Worker");
  registry.Add<WorkSpace>("WorkSpace");
}

}  // namespace game
