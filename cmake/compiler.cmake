set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Most of a small file's compile time goes on the standard headers, so each target is compiled as one unit.
# Names private to a file must therefore differ within its folder.
set(CMAKE_UNITY_BUILD ON)
set(CMAKE_UNITY_BUILD_BATCH_SIZE 0)

# Option structs are written with only the fields that differ from their defaults.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)

if(VERBOLINA_TESTS)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  add_compile_options(-Og -g1 -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS ${sanitizers})
  add_link_options(${sanitizers})
elseif(EMSCRIPTEN)
  # Phones download the program, so its size counts for more than its speed.
  # Without -fexceptions it is a third smaller, and a throw ends the app: shared code must not rely on `catch`.
  # Without type information, which names every lambda that a std::function holds, it is a tenth smaller again:
  # shared code has no `dynamic_cast` or `typeid`.
  add_compile_options(-Os -fno-rtti -flto)
  add_link_options(-Os -flto)
  # Emscripten's optimiser needs Debian's node modules, which only Debian's own node finds unaided.
  set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
else()
  add_compile_options(-O2)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

if(NOT EMSCRIPTEN)
  add_link_options(-fuse-ld=mold -Wl,--as-needed)
  find_package(PkgConfig REQUIRED)
endif()
