# The root module's fonts, made at build time: the twelve Roboto faces copied from Debian's
# fonts-roboto-unhinted, and the title bar's glyph font drawn by make_caption_font.py.

set(ORVANE_ROBOTO_FACES
    Thin ThinItalic Light LightItalic Regular Italic Medium MediumItalic Bold BoldItalic Black BlackItalic)
# The title bar reads the glyph font from this resource path; the family inside it is our own.
set(ORVANE_CAPTION_FONT_FILE "Segoe Fluent Icons.ttf")
set(ORVANE_CAPTION_FONT_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/make_caption_font.py)

# The glyph font is drawn with Debian's python3-fonttools. The python3 found first may be an
# interpreter of its own (pyenv) that does not see Debian's packages: Debian's own interpreter
# is the fallback.
find_package(Python3 COMPONENTS Interpreter)
set(ORVANE_FONT_PYTHON "")
foreach(candidate ${Python3_EXECUTABLE} /usr/bin/python3)
    if(EXISTS ${candidate})
        execute_process(COMMAND ${candidate} -c "import fontTools.fontBuilder"
            RESULT_VARIABLE import_status OUTPUT_QUIET ERROR_QUIET)
        if(import_status EQUAL 0)
            set(ORVANE_FONT_PYTHON ${candidate})
            break()
        endif()
    endif()
endforeach()
if(NOT ORVANE_FONT_PYTHON)
    message(FATAL_ERROR "No Python 3 interpreter here imports fontTools (tried: ${Python3_EXECUTABLE} /usr/bin/python3). "
                        "Install Debian's python3-fonttools (scripts/setup.sh does).")
endif()
message(STATUS "The title bar's glyph font is drawn with ${ORVANE_FONT_PYTHON}")

find_path(ORVANE_ROBOTO_DIR Roboto-Regular.ttf
    PATHS /usr/share /usr/local/share
    PATH_SUFFIXES fonts/truetype/roboto/unhinted/RobotoTTF
    DOC "Folder of the twelve Roboto faces (Debian: fonts-roboto-unhinted)")
set(missing_faces)
foreach(face ${ORVANE_ROBOTO_FACES})
    if(NOT ORVANE_ROBOTO_DIR OR NOT EXISTS ${ORVANE_ROBOTO_DIR}/Roboto-${face}.ttf)
        list(APPEND missing_faces Roboto-${face}.ttf)
    endif()
endforeach()
if(missing_faces)
    list(JOIN missing_faces ", " missing_list)
    message(FATAL_ERROR "Roboto faces not found: ${missing_list}. "
                        "Install Debian's fonts-roboto-unhinted (scripts/setup.sh does), "
                        "or name the folder that holds them with -DORVANE_ROBOTO_DIR=<folder>.")
endif()

# Adds the fonts to `target` under the resource folder /qt/qml/Orvane/Fonts/.
function(orvane_add_fonts target)
    set(font_dir ${CMAKE_CURRENT_BINARY_DIR}/Fonts)
    set(font_files)
    foreach(face ${ORVANE_ROBOTO_FACES})
        set(file Roboto-${face}.ttf)
        add_custom_command(OUTPUT ${font_dir}/${file}
            COMMAND ${CMAKE_COMMAND} -E copy ${ORVANE_ROBOTO_DIR}/${file} ${font_dir}/${file}
            DEPENDS ${ORVANE_ROBOTO_DIR}/${file}
            COMMENT "Copying ${file}")
        list(APPEND font_files ${font_dir}/${file})
    endforeach()

    set(caption_font "${font_dir}/${ORVANE_CAPTION_FONT_FILE}")
    # Not every generator makes the folders of custom commands' outputs (Unix Makefiles does not).
    add_custom_command(OUTPUT ${caption_font}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${font_dir}
        COMMAND ${ORVANE_FONT_PYTHON} ${ORVANE_CAPTION_FONT_SCRIPT} ${caption_font}
        DEPENDS ${ORVANE_CAPTION_FONT_SCRIPT}
        COMMENT "Drawing the title bar's glyph font")
    list(APPEND font_files ${caption_font})

    qt_add_resources(${target} orvane_fonts PREFIX /qt/qml/Orvane/Fonts BASE ${font_dir} FILES ${font_files})
endfunction()
