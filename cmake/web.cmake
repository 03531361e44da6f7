# The game built with Emscripten (scripts/web sets this up):
#   VELMORA_WEB=node     velmora.js + velmora.wasm for node: the headless game
#                        only, reading and writing the machine's own files, so
#                        every replay runs as on the desktop for the trace
#                        comparison.
set(VELMORA_WEB node CACHE STRING "What the Emscripten build makes: node")
set_property(CACHE VELMORA_WEB PROPERTY STRINGS node)

file(GLOB VELMORA_APP_SRC CONFIGURE_DEPENDS src/app/*.cpp)
if(VELMORA_WEB STREQUAL "node")
  add_executable(velmora src/main.cpp ${VELMORA_APP_SRC} src/web/no_window.cpp)
  target_link_options(velmora PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1
    -sEXIT_RUNTIME=1)
else()
  message(FATAL_ERROR "VELMORA_WEB must be node, not '${VELMORA_WEB}'")
endif()
velmora_target_defaults(velmora)
target_link_libraries(velmora PRIVATE velmora_game)
target_compile_definitions(velmora PRIVATE VELMORA_VERSION="${PROJECT_VERSION}")
