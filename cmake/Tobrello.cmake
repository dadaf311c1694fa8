# Compiler settings and the few functions that every folder's CMakeLists.txt is written in.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Fused multiply-add would let one replay end differently on another processor.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off)
include_directories(${PROJECT_SOURCE_DIR})

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD AND NOT EMSCRIPTEN AND NOT TOBRELLO_FUZZ)
    add_link_options(-fuse-ld=mold)
endif()

if(TOBRELLO_SANITIZE OR TOBRELLO_FUZZ)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                        -fno-omit-frame-pointer -g1)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()
if(TOBRELLO_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

if(NOT EMSCRIPTEN)
    find_package(PkgConfig REQUIRED)
    find_package(Threads REQUIRED)
    find_package(fmt REQUIRED)
    link_libraries(fmt::fmt)
endif()

# tobrello_library(name [FLAT] [USES library...])
# A static library of every source in this folder and, unless FLAT, below it. main.cpp is left to tobrello_program.
function(tobrello_library name)
    cmake_parse_arguments(arg FLAT "" USES ${ARGN})
    if(arg_FLAT)
        file(GLOB sources CONFIGURE_DEPENDS *.cpp)
    else()
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    endif()
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${arg_USES})
endfunction()

# tobrello_program(name library...): the main.cpp of this folder as a program.
function(tobrello_program name)
    add_executable(${name} main.cpp)
    target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()

# tobrello_embed(target symbol file): compiles a text file in as `extern const std::string_view symbol`.
function(tobrello_embed target symbol file)
    set(source ${CMAKE_CURRENT_BINARY_DIR}/${symbol}.cpp)
    add_custom_command(OUTPUT ${source} DEPENDS ${file} ${ARGN} ${PROJECT_SOURCE_DIR}/cmake/Embed.cmake
        COMMAND ${CMAKE_COMMAND} -Dsymbol=${symbol} "-Dinputs=${file};${ARGN}" -Doutput=${source}
                -P ${PROJECT_SOURCE_DIR}/cmake/Embed.cmake
        VERBATIM)
    target_sources(${target} PRIVATE ${source})
endfunction()
