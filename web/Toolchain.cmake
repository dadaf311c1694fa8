# The web build: Emscripten's own toolchain, with what this project needs around it. Emscripten cannot use
# /usr/include as a whole (its own C library would clash with the system's), so the header-only libraries are
# reached through a folder of links to just them.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# The compiler's JavaScript steps load their modules from Debian's node folder.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

set(tobrello_web_headers ${CMAKE_BINARY_DIR}/web-headers)
file(MAKE_DIRECTORY ${tobrello_web_headers})
foreach(entry fmt rapidxml nlohmann toml++ glm CLI stb/stb_image.h)
    get_filename_component(name ${entry} NAME)
    if(EXISTS /usr/include/${entry} AND NOT EXISTS ${tobrello_web_headers}/${name})
        file(CREATE_LINK /usr/include/${entry} ${tobrello_web_headers}/${name} SYMBOLIC)
    endif()
endforeach()
set(CMAKE_CXX_FLAGS_INIT "-isystem ${tobrello_web_headers} -DFMT_HEADER_ONLY -fexceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions")

# Folders that ask for a header-only package by find_package get these stand-ins of its target.
set(nlohmann_json_DIR ${CMAKE_CURRENT_LIST_DIR}/packages)
