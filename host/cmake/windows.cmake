# The Windows targets: platform layer, set-up logic, the console set-up entry and the tests run
# under Wine. Included by CMakeLists.txt when cross-compiling.

# Header-only libraries come from Debian's own packages, through a folder of their own so the
# cross compiler never reads the build machine's C library headers. spdlog and fmt are used in
# their header-only form (SPDLOG_COMPILED_LIB left undefined).
set(korvel_win_headers "${CMAKE_BINARY_DIR}/third_party/include")
file(MAKE_DIRECTORY "${korvel_win_headers}")
foreach(dir nlohmann spdlog fmt)
  file(CREATE_LINK "/usr/include/${dir}" "${korvel_win_headers}/${dir}" SYMBOLIC)
endforeach()
add_library(korvel_win_headers INTERFACE)
target_include_directories(korvel_win_headers SYSTEM INTERFACE "${korvel_win_headers}")
target_compile_definitions(korvel_win_headers INTERFACE FMT_HEADER_ONLY UNICODE _UNICODE
                           WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0A00)

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bin")

add_library(korvel_platform STATIC
  src/platform/windows/text_windows.cc
  src/platform/windows/command_line_windows.cc
  src/platform/windows/environment_windows.cc
  src/platform/windows/folders_windows.cc
  src/platform/windows/process_windows.cc
  src/platform/windows/net_threads_windows.cc
  src/platform/windows/signals_windows.cc
  src/platform/std_threads.cc)
target_include_directories(korvel_platform PUBLIC src)
target_link_libraries(korvel_platform PUBLIC korvel_win_headers ole32 shell32 uuid ws2_32)

add_library(korvel_lib STATIC ${korvel_setup_sources})
target_include_directories(korvel_lib PUBLIC src)
target_link_libraries(korvel_lib PUBLIC korvel_platform korvel_win_headers)

# The whole set-up step of the standalone edition without a window.
add_executable(korvel-vezav-setup src/console/setup_main.cc)
target_link_libraries(korvel-vezav-setup PRIVATE korvel_lib)

option(KORVEL_BUILD_TESTS "Build the host's tests" ON)
if(KORVEL_BUILD_TESTS)
  enable_testing()
  add_subdirectory(tests/windows)
endif()
