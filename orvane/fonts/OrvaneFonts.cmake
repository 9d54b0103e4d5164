# The root module's fonts, made at build time: the twelve Roboto faces copied from Debian's
# fonts-roboto-unhinted, and the title bar's glyph font drawn by make_caption_font.py.

# The python3 first on PATH may not see Debian's python3-fonttools; Debian's interpreter does.
set(ORVANE_FONT_PYTHON /usr/bin/python3)
set(ORVANE_ROBOTO_DIR /usr/share/fonts/truetype/roboto/unhinted/RobotoTTF)
set(ORVANE_ROBOTO_FACES
    Thin ThinItalic Light LightItalic Regular Italic Medium MediumItalic Bold BoldItalic Black BlackItalic)
# The title bar reads the glyph font from this resource path; the family inside it is our own.
set(ORVANE_CAPTION_FONT_FILE "Segoe Fluent Icons.ttf")
set(ORVANE_CAPTION_FONT_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/make_caption_font.py)

foreach(required ${ORVANE_FONT_PYTHON} ${ORVANE_ROBOTO_DIR})
    if(NOT EXISTS ${required})
        message(FATAL_ERROR "${required} is missing: run scripts/setup.sh")
    endif()
endforeach()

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
    add_custom_command(OUTPUT ${caption_font}
        COMMAND ${ORVANE_FONT_PYTHON} ${ORVANE_CAPTION_FONT_SCRIPT} ${caption_font}
        DEPENDS ${ORVANE_CAPTION_FONT_SCRIPT}
        COMMENT "Drawing the title bar's glyph font")
    list(APPEND font_files ${caption_font})

    qt_add_resources(${target} orvane_fonts PREFIX /qt/qml/Orvane/Fonts BASE ${font_dir} FILES ${font_files})
endfunction()
