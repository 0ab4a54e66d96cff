# Warnings for our own targets only; third-party headers come in as system includes.
# (No -Wnull-dereference: at -O2 GCC 12 flags every "if (ref) ref->x" on a handle.)
function(pg_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic
    -Wnon-virtual-dtor -Wold-style-cast -Wcast-align -Woverloaded-virtual
    -Wimplicit-fallthrough -Wno-missing-field-initializers)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wshadow=local)
  endif()
endfunction()

# Globs the .cpp files below a folder; new files are picked up on the next build.
function(pg_sources out dir)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS "${dir}/*.cpp")
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Tests: the same care, less the checks that gtest's own macros trip.
function(pg_test_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wnon-virtual-dtor
    -Woverloaded-virtual -Wno-dangling-else -Wno-missing-field-initializers)
endfunction()
