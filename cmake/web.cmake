# The game built with Emscripten (scripts/web sets this up):
#   VELMORA_WEB=node     velmora.js + velmora.wasm for node: the headless game
#                        only, reading and writing the machine's own files, so
#                        every replay runs as on the desktop for the trace
#                        comparison.
#   VELMORA_WEB=browser  velmora.js + velmora.wasm + velmora.data and the page
#                        of web/ in bin/: WebGL 2, OpenAL over Web Audio, SDL's
#                        keyboard, mouse and gamepad; needs VELMORA_WEB_LIBS
#                        (scripts/web_libs.sh) and VELMORA_WEB_DATA (the data
#                        folder to pack).
set(VELMORA_WEB node CACHE STRING "What the Emscripten build makes: node or browser")
set_property(CACHE VELMORA_WEB PROPERTY STRINGS node browser)

file(GLOB VELMORA_APP_SRC CONFIGURE_DEPENDS src/app/*.cpp)
if(VELMORA_WEB STREQUAL "node")
  add_executable(velmora src/main.cpp ${VELMORA_APP_SRC} src/web/no_window.cpp)
  target_link_options(velmora PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1
    -sEXIT_RUNTIME=1)
elseif(VELMORA_WEB STREQUAL "browser")
  set(VELMORA_WEB_LIBS "" CACHE PATH "Where scripts/web_libs.sh installed SDL2 and the rest")
  set(VELMORA_WEB_DATA "" CACHE PATH "The data folder packed into velmora.data")
  set(VELMORA_WEB_FONT /usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf CACHE FILEPATH
    "The one font of the page (Liberation Sans, as fontconfig gives for Arial)")
  foreach(need VELMORA_WEB_LIBS VELMORA_WEB_DATA VELMORA_WEB_FONT)
    if(NOT EXISTS "${${need}}")
      message(FATAL_ERROR "${need} is not set to something that exists ('${${need}}')")
    endif()
  endforeach()
  set(libs ${VELMORA_WEB_LIBS})
  # The renderer is the desktop's: its epoxy and fontconfig includes find the
  # page's stand-ins first (src/web/shim), its GL the WebGL 2 headers.
  file(GLOB VELMORA_PLATFORM_SRC CONFIGURE_DEPENDS src/engine/gl/*.cpp src/engine/audio/*.cpp)
  add_library(velmora_platform STATIC ${VELMORA_PLATFORM_SRC})
  velmora_target_defaults(velmora_platform)
  target_include_directories(velmora_platform BEFORE PRIVATE ${CMAKE_SOURCE_DIR}/src/web/shim)
  target_include_directories(velmora_platform SYSTEM PRIVATE ${libs}/include ${libs}/include/SDL2
    ${libs}/include/freetype2 ${libs}/include/harfbuzz
    ${FMT_INCLUDE_DIR})  # scripts/web's folder of header-only libraries: fmt, fast_float, glm
  target_link_libraries(velmora_platform PUBLIC velmora_engine
    ${libs}/lib/libSDL2_ttf.a ${libs}/lib/libSDL2.a ${libs}/lib/libharfbuzz.a ${libs}/lib/libfreetype.a
    ${libs}/lib/libpng16.a ${libs}/lib/libz.a)

  add_executable(velmora src/main.cpp ${VELMORA_APP_SRC})
  target_link_libraries(velmora PRIVATE velmora_platform)
  set(page ${CMAKE_SOURCE_DIR}/web)
  target_link_options(velmora PRIVATE -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sFULL_ES3=1 -lopenal -lidbfs.js
    # One yield to the page a frame (GlWindow::Swap), with the game's loops as they are.
    -sASYNCIFY -sASYNCIFY_IMPORTS=['velmora_wait_for_next_frame'] -sASYNCIFY_STACK_SIZE=1048576
    "SHELL:--preload-file ${VELMORA_WEB_DATA}@/data"
    "SHELL:--preload-file ${VELMORA_WEB_FONT}@/fonts/LiberationSans-Regular.ttf")
  set_property(TARGET velmora APPEND PROPERTY LINK_DEPENDS ${VELMORA_WEB_DATA})
  foreach(f index.html velmora.css velmora-page.js)
    configure_file(${page}/${f} ${VELMORA_BIN_DIR}/${f} COPYONLY)
  endforeach()
else()
  message(FATAL_ERROR "VELMORA_WEB must be node or browser, not '${VELMORA_WEB}'")
endif()
velmora_target_defaults(velmora)
target_link_libraries(velmora PRIVATE velmora_game)
target_compile_definitions(velmora PRIVATE VELMORA_VERSION="${PROJECT_VERSION}")
