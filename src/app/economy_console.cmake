# target_sources(barnstack_app PRIVATE ...) filled in by its owner
