cmake_minimum_required(VERSION 3.22)
# Fails when a file includes what its folder may not use. Run as:
#   cmake -DROOT=<project root> -P check_layering.cmake
# Each folder of src/ may include itself and the folders named for it here; the simulator, the
# executables, the benchmarks and the fuzz targets have rules of their own. An entry is a folder
# of src/ ("link") or one file in it ("link/telegram.h"). Every include is seen however it is
# written: "x/…" or <x/…>, "../x/…", with spaces around the '#' or indented, in every source file
# and header of the folder and its subfolders. Besides, only src/platform/ names the Qt classes
# of the serial port, the settings file, the message box and the printer.
if(NOT ROOT)
  message(FATAL_ERROR "Run as: cmake -DROOT=<project root> -P check_layering.cmake")
endif()
get_filename_component(ROOT "${ROOT}" ABSOLUTE)

set(core_folders platform common state link context measurement profile assessment history
    session print firmware)

set(allowed_platform "")
set(allowed_common "")
set(allowed_state platform common)
set(allowed_link platform common state)
set(allowed_context platform common state link)
set(allowed_measurement platform common state link context)
set(allowed_profile platform common state link context measurement)
set(allowed_assessment platform common state link context measurement profile)
set(allowed_history platform common state link context measurement profile assessment)
set(allowed_session platform common state link context measurement profile assessment history)
set(allowed_print platform common state link context measurement profile assessment history)
set(allowed_firmware platform common state link context)
set(allowed_remote ${core_folders})
set(allowed_shell ${core_folders} remote)
set(allowed_cli ${core_folders})

# Outside src/: the simulator shares only the telegram codec with the program.
set(allowed_simulator link/telegram.h)
set(allowed_app_zadud ${core_folders} remote shell)
set(allowed_app_zadud-cli cli)
set(allowed_app_zadud-screenshots ${core_folders} remote shell)
set(allowed_bench ${core_folders})
set(allowed_fuzz ${core_folders})

# Only these folders name the classes below: everything else reaches them through the seams.
set(platform_only_classes "Q(SerialPort|Settings|MessageBox|Printer)")

set(source_globs *.h *.hh *.hpp *.hxx *.c *.cc *.cpp *.cxx *.inl *.ipp)
set(faults "")

# The include of <path> in <file> (a file of the unit whose folder is <unit_dir>) as the part of
# src/ it reaches ("link/telegram.h"), "" when it stays in the unit or leaves our code
# (Qt, the system), or "outside:<path>" when it climbs out to another folder of ours.
function(include_target file unit_dir path out)
  set(target "")
  if(path MATCHES "^\\.\\.?/")
    get_filename_component(dir "${file}" DIRECTORY)
    get_filename_component(resolved "${dir}/${path}" ABSOLUTE)
    file(RELATIVE_PATH in_unit "${unit_dir}" "${resolved}")
    file(RELATIVE_PATH in_src "${ROOT}/src" "${resolved}")
    file(RELATIVE_PATH in_root "${ROOT}" "${resolved}")
    if(NOT in_unit MATCHES "^\\.\\./")
      set(target "")
    elseif(NOT in_src MATCHES "^\\.\\./")
      set(target "${in_src}")
    else()
      set(target "outside:${in_root}")
    endif()
  elseif(path MATCHES "^([^/]+)/")
    if(IS_DIRECTORY "${ROOT}/src/${CMAKE_MATCH_1}" OR DEFINED allowed_${CMAKE_MATCH_1})
      set(target "${path}")
    endif()
  endif()
  set(${out} "${target}" PARENT_SCOPE)
endfunction()

# Checks every file under <unit_dir>. <own> is the src/ folder the unit is ("" outside src/),
# <allowed> the list of folders and files of src/ it may include, <names_allowed> whether it may
# name the platform's own classes.
function(check_unit unit_dir own allowed names_allowed)
  set(globs "")
  foreach(glob IN LISTS source_globs)
    list(APPEND globs "${unit_dir}/${glob}")
  endforeach()
  file(GLOB_RECURSE files ${globs})
  list(SORT files)
  set(found "${faults}")
  foreach(file IN LISTS files)
    file(RELATIVE_PATH shown "${ROOT}" "${file}")
    file(STRINGS "${file}" lines ENCODING UTF-8
         REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"][^>\"]+[>\"]")
    foreach(line IN LISTS lines)
      if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"]")
        continue()
      endif()
      include_target("${file}" "${unit_dir}" "${CMAKE_MATCH_1}" target)
      if(target STREQUAL "")
        continue()
      endif()
      string(REGEX REPLACE "/.*" "" folder "${target}")
      if(target MATCHES "^outside:(.*)")
        string(APPEND found "\n  ${shown} includes ${CMAKE_MATCH_1}, outside its folder")
      elseif(NOT folder STREQUAL own AND NOT folder IN_LIST allowed
             AND NOT target IN_LIST allowed)
        string(APPEND found "\n  ${shown} includes ${target}")
      endif()
    endforeach()
    if(NOT names_allowed)
      file(STRINGS "${file}" lines ENCODING UTF-8 REGEX "${platform_only_classes}")
      foreach(line IN LISTS lines)
        # What a comment says is no use of the class.
        string(REGEX REPLACE "//.*" "" code "${line}")
        if(code MATCHES "^[ \t]*(\\*|/\\*)")
          continue()
        endif()
        if(code MATCHES "(^|[^A-Za-z0-9_])(${platform_only_classes}[A-Za-z0-9_]*)")
          string(APPEND found "\n  ${shown} names ${CMAKE_MATCH_2}, which only src/platform/ may")
        endif()
      endforeach()
    endif()
  endforeach()
  set(faults "${found}" PARENT_SCOPE)
endfunction()

# A unit outside src/ without a rule of its own is a fault too: a new folder must say what it uses.
function(check_folder dir rule own names_allowed)
  if(NOT IS_DIRECTORY "${ROOT}/${dir}")
    return()
  endif()
  if(NOT DEFINED allowed_${rule})
    set(faults "${faults}\n  ${dir}: a folder without a rule in check_layering.cmake" PARENT_SCOPE)
    return()
  endif()
  check_unit("${ROOT}/${dir}" "${own}" "${allowed_${rule}}" ${names_allowed})
  set(faults "${faults}" PARENT_SCOPE)
endfunction()

file(GLOB src_folders RELATIVE "${ROOT}/src" "${ROOT}/src/*")
list(SORT src_folders)
foreach(folder IN LISTS src_folders)
  if(NOT IS_DIRECTORY "${ROOT}/src/${folder}")
    continue()
  endif()
  if(folder STREQUAL "platform")
    check_folder("src/${folder}" ${folder} ${folder} TRUE)
  else()
    check_folder("src/${folder}" ${folder} ${folder} FALSE)
  endif()
endforeach()

check_folder(simulator simulator "" FALSE)
check_folder(bench bench "" FALSE)
check_folder(fuzz fuzz "" FALSE)
file(GLOB apps RELATIVE "${ROOT}/app" "${ROOT}/app/*")
list(SORT apps)
foreach(app IN LISTS apps)
  if(IS_DIRECTORY "${ROOT}/app/${app}")
    check_folder("app/${app}" "app_${app}" "" FALSE)
  endif()
endforeach()
# The files directly in app/ (a build file) belong to no executable: they include nothing.
file(GLOB app_files LIST_DIRECTORIES FALSE "${ROOT}/app/*.h" "${ROOT}/app/*.cpp")
if(app_files)
  string(APPEND faults "\n  app: sources belong in the folder of their executable")
endif()

if(faults)
  message(FATAL_ERROR "Includes across the layers:${faults}")
endif()
message(STATUS "layering: every include goes to a folder the rules allow")
