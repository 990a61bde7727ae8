# How the project's libraries and programs are declared.

set(COMMON_HEADERS <algorithm> <array> <cmath> <coroutine> <cstdint> <deque> <functional> <map> <memory> <numeric>
    <optional> <set> <span> <stdexcept> <string> <string_view> <unordered_map> <unordered_set> <utility> <variant>
    <vector> <fmt/core.h>)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
find_program(PYTHON python3 REQUIRED)
# The headers that the sources below each folder can include, whose names what a source keeps to itself must not take.
file(GLOB_RECURSE HEADERS_src CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.h)
file(GLOB_RECURSE HEADERS_tools CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/*.h)
file(GLOB_RECURSE HEADERS_tests CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/*.h)

# Checks, before any library is compiled, that no header formats into an output of the formatting library's, which
# every batch of sources that uses it and includes <fmt/format.h> would pay for with all of that library's formatting.
set(header_formatting_stamp ${CMAKE_BINARY_DIR}/header_formatting.stamp)
add_custom_command(OUTPUT ${header_formatting_stamp}
                   COMMAND ${PYTHON} ${CMAKE_SOURCE_DIR}/tools/compiling/header_formatting.py
                           ${header_formatting_stamp} ${HEADERS_src} ${HEADERS_tools} ${HEADERS_tests}
                   DEPENDS ${CMAKE_SOURCE_DIR}/tools/compiling/header_formatting.py ${CMAKE_SOURCE_DIR}/tools/compiling/verdict.py
                           ${HEADERS_src} ${HEADERS_tools} ${HEADERS_tests}
                   COMMENT "Checking how the headers format" VERBATIM)
add_custom_target(header_formatting DEPENDS ${header_formatting_stamp})

# A precompiled header named `name`, for code built at the optimisation `level`.
function(add_precompiled name level)
  add_library(pch_${name} OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
  target_compile_options(pch_${name} PRIVATE ${OPTIMISE_${level}})
  target_precompile_headers(pch_${name} PRIVATE ${COMMON_HEADERS} ${ARGN})
  # A precompiled header differs from build to build, so ccache is told to go by what went into it: the contents of
  # every header that it reads, listed by the compiler and summed anew whenever it is compiled again.
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/pch_${name}.dir)
  set(target pch_${name})
  set(defines $<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>)
  set(folders $<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>)
  add_custom_command(OUTPUT ${dir}/cmake_pch.hxx.gch.sum
                     COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 "$<$<BOOL:${defines}>:-D$<JOIN:${defines},;-D>>"
                             "$<$<BOOL:${folders}>:-I$<JOIN:${folders},;-I>>" -M -MF ${dir}/headers.d -x c++-header
                             ${dir}/cmake_pch.hxx
                     COMMAND ${PYTHON} ${CMAKE_SOURCE_DIR}/tools/compiling/pch_sum.py ${dir}/headers.d
                             ${dir}/cmake_pch.hxx.gch.sum ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}
                     DEPENDS ${dir}/cmake_pch.hxx.gch ${CMAKE_SOURCE_DIR}/tools/compiling/pch_sum.py
                     COMMAND_EXPAND_LISTS VERBATIM)
  add_custom_target(pch_${name}_sum DEPENDS ${dir}/cmake_pch.hxx.gch.sum)
endfunction()

function(use_precompiled target name level)
  target_compile_options(${target} PRIVATE ${OPTIMISE_${level}})
  target_precompile_headers(${target} REUSE_FROM pch_${name})
  add_dependencies(${target} pch_${name}_sum)
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  # The same flags for libraries and programs, so that they can share a precompiled header.
  set_target_properties(${target} PROPERTIES DEFINE_SYMBOL "" POSITION_INDEPENDENT_CODE OFF)
endfunction()

add_precompiled(hot hot)
add_precompiled(plain plain)
add_precompiled(test plain <gtest/gtest.h> <gmock/gmock.h>)

# A library of every source below `folder` except main.cpp and paths matching EXCEPT.
# HOT code runs every frame and is optimised further. SELF_REGISTERING code is linked although nothing names it.
function(add_layer name folder)
  cmake_parse_arguments(arg "HOT;TEST;SELF_REGISTERING" "EXCEPT" "USES;PRIVATE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(arg_EXCEPT)
    list(FILTER sources EXCLUDE REGEX "${folder}.*${arg_EXCEPT}")
  endif()
  add_library(${name} ${CMAKE_BINARY_DIR}/empty.cpp ${sources})
  target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATE})
  # Merged in batches, the sources share what each keeps to itself, so each such name is checked to be its own in every
  # tree, before a change that breaks a batch reaches one.
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}_own_names.stamp)
  file(RELATIVE_PATH where ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
  if(where MATCHES "^src/")
    set(seen ${HEADERS_src})
  elseif(where MATCHES "^tools/")
    set(seen ${HEADERS_src} ${HEADERS_tools})
  else()
    set(seen ${HEADERS_src} ${HEADERS_tools} ${HEADERS_tests})
  endif()
  add_custom_command(OUTPUT ${stamp}
                     COMMAND ${PYTHON} ${CMAKE_SOURCE_DIR}/tools/compiling/own_names.py ${stamp} ${sources} --headers
                             ${seen}
                     DEPENDS ${CMAKE_SOURCE_DIR}/tools/compiling/own_names.py ${CMAKE_SOURCE_DIR}/tools/compiling/verdict.py ${sources}
                             ${seen}
                     COMMENT "Checking the names that the sources of ${name} keep to themselves" VERBATIM)
  add_custom_target(${name}_own_names DEPENDS ${stamp})
  add_dependencies(${name} ${name}_own_names header_formatting)
  if(arg_HOT)
    use_precompiled(${name} hot hot)
  elseif(arg_TEST)
    use_precompiled(${name} test plain)
  else()
    use_precompiled(${name} plain plain)
  endif()
  if(BUILD_SHARED_LIBS)
    target_link_options(${name} INTERFACE LINKER:--no-as-needed LINKER:--allow-shlib-undefined)
  elseif(arg_SELF_REGISTERING)
    target_link_options(${name} INTERFACE LINKER:--whole-archive,$<TARGET_FILE:${name}>,--no-whole-archive)
  endif()
endfunction()

function(add_program name source)
  cmake_parse_arguments(arg "" "" "USES" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${source})
  if(sources)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${arg_USES})
    use_precompiled(${name} plain plain)
  endif()
endfunction()

# Checks, before the game in `folder` is compiled, that its areas include only those below them in `folder`/layers.txt.
function(add_game_levels folder)
  add_executable(layercheck tools/layercheck/main.cpp)
  # It runs before every build of the game, so it is built for speed in every configuration.
  target_compile_options(layercheck PRIVATE -O2 -fno-sanitize=all -U_GLIBCXX_ASSERTIONS)
  target_link_options(layercheck PRIVATE -fno-sanitize=all)
  set(root ${CMAKE_SOURCE_DIR}/${folder})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${root}/*.h ${root}/*.cpp)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/game_levels.stamp
                     COMMAND layercheck ${root} ${root}/layers.txt ${CMAKE_BINARY_DIR}/game_levels.stamp
                     DEPENDS layercheck ${root}/layers.txt ${sources}
                     COMMENT "Checking the levels of the game")
  add_custom_target(game_levels DEPENDS ${CMAKE_BINARY_DIR}/game_levels.stamp)
  add_dependencies(game game_levels)
endfunction()
