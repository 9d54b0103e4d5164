# Writes the header with the source revision (40 hexadecimal digits) of SOURCE_DIR to OUTPUT.
# A tree outside git, or one whose revision cannot be read, gets 40 zeros. The header is
# rewritten only when the revision changes, so an unchanged tree rebuilds nothing.
set(revision "0000000000000000000000000000000000000000")
find_package(Git QUIET)
if(GIT_FOUND)
    execute_process(
        COMMAND ${GIT_EXECUTABLE} rev-parse HEAD
        WORKING_DIRECTORY ${SOURCE_DIR}
        OUTPUT_VARIABLE head
        OUTPUT_STRIP_TRAILING_WHITESPACE
        ERROR_QUIET
        RESULT_VARIABLE result)
    string(TOLOWER "${head}" head)
    if(result EQUAL 0 AND head MATCHES "^[0-9a-f]+$")
        string(LENGTH "${head}" length)
        if(length EQUAL 40)
            set(revision "${head}")
        endif()
    endif()
endif()

set(content "#pragma once\n\n// Source revision of this build.\ninline constexpr char kCommitVersion[] = \"${revision}\";\n")
if(EXISTS "${OUTPUT}")
    file(READ "${OUTPUT}" previous)
endif()
if(NOT "${previous}" STREQUAL "${content}")
    file(WRITE "${OUTPUT}" "${content}")
endif()
