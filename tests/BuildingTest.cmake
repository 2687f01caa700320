# zarnel_building_test(TEST...): tests that configure and build a tree of their own. Each such build
# runs ZARNEL_TEST_BUILD_JOBS jobs and holds as many of CTest's slots, so that `ctest -j N` keeps
# to N jobs however many of them run side by side.
set(ZARNEL_TEST_BUILD_JOBS 4 CACHE STRING "Jobs of each build that a test makes")
function(zarnel_building_test)
  set_property(TEST ${ARGN} APPEND PROPERTY ENVIRONMENT
    CMAKE_BUILD_PARALLEL_LEVEL=${ZARNEL_TEST_BUILD_JOBS})
  set_property(TEST ${ARGN} PROPERTY PROCESSORS ${ZARNEL_TEST_BUILD_JOBS})
endfunction()
