# Compiler and linker settings shared by every target.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)
set(CMAKE_CXX_FLAGS_RELEASE "-DNDEBUG")

# Designated initialisers leave members out on purpose. A function that overrides a virtual one says so, so that a
# reader sees which of a window's functions its base calls.
add_compile_options(-Wall -Wextra -Werror -fmax-errors=12 -Wno-missing-field-initializers
                    -Wsuggest-override)
# GCC 12 raises these inside the standard library's own inlined code.
add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow
                    -Wno-stringop-overread -Wno-free-nonheap-object)
# A unity build compiles each batch of 32 sources of a library (of the game, 64) as one file, and
# the headers they share and the templates they instantiate once: the game compiles from scratch in half the time, and
# the stand-in's features, the harness and the tour's routes in two thirds of what batches of 8 took, while a change
# rebuilds its whole batch. GCC then takes every source of a batch but the first for a header, and warns of a class
# there that holds a type of the file's own anonymous namespace as it would of one in a header.
set(CMAKE_UNITY_BUILD_BATCH_SIZE 32)
if(CMAKE_UNITY_BUILD)
  add_compile_options(-Wno-subobject-linkage)
endif()
# A precompiled header that holds the project's own headers keeps their warnings: CMake's marks all it holds as the
# system's, whose warnings are not raised. The system's headers are the system's by where they lie.
set(CMAKE_PCH_PROLOGUE "")
# A log line names its source by its path in the repository, whichever checkout built it or the cached object.
add_compile_options(-fmacro-prefix-map=${CMAKE_SOURCE_DIR}/=)
# What the libraries would define for their users only; a precompiled header needs it to be the same everywhere.
add_compile_definitions(FMT_SHARED _REENTRANT _DEFAULT_SOURCE=1 GTEST_HAS_PTHREAD=1)

if(CMAKE_BUILD_TYPE STREQUAL "Sanitize")
  set(sanitizers -fsanitize=address,undefined -fno-sanitize=vptr,alignment,null -fno-sanitize-recover=all)
  add_compile_options(${sanitizers} -g1 -fPIC -fno-omit-frame-pointer -fvisibility-inlines-hidden -D_GLIBCXX_ASSERTIONS)
  add_link_options(${sanitizers})
  set(OPTIMISE_hot -O1)
  set(OPTIMISE_plain -O0)
  # What every test runs on both of its sides, the records' coding and the stand-in's core, is checked at the level of
  # the frame's code, at which it runs in half the time; the release builds it as the rest.
  set(SERVED_LEVEL hot)
else()
  set(OPTIMISE_hot -O3 -fno-math-errno -fno-trapping-math)
  set(OPTIMISE_plain -O1)
  set(SERVED_LEVEL plain)
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # Relative paths let every checkout on the machine share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_PCH_EXTSUM=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
  add_compile_options(-fpch-preprocess)
endif()
