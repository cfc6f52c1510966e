# Language level, warnings, sanitizers and the tools that make a rebuild quick.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(MODARA_ASSETS_DIR ${CMAKE_BINARY_DIR}/assets)

# Designated initialisers leave members at their defaults on purpose.
add_compile_options(-Wall -Wextra -Werror -Woverloaded-virtual -Wno-missing-field-initializers)
# GLM's zeroing constructors make a copied vector look costly, which it isn't.
add_compile_options(-Wno-range-loop-construct)
# g++ 12 reports overlaps and overreads inside std::string and std::vector that cannot happen.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(-Wno-restrict -Wno-stringop-overread -Wno-maybe-uninitialized)
endif()

set(MODARA_SANITIZE "" CACHE STRING "Sanitizers to build with, as for -fsanitize")
if(MODARA_SANITIZE)
  add_compile_options(-fsanitize=${MODARA_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${MODARA_SANITIZE})
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
add_link_options(LINKER:--as-needed)
