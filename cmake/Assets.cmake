# What the build adds to assets/. Every preset shares the folder, so each sound is rendered once.
set(MIRTEL_ASSETS_DIR ${PROJECT_SOURCE_DIR}/assets)
set(MIRTEL_GENERATED_DIR ${PROJECT_SOURCE_DIR}/build/generated CACHE PATH "Where the built assets go")

find_file(MIRTEL_FONT Dosis-ExtraBold.otf PATHS /usr/share/fonts /usr/local/share/fonts PATH_SUFFIXES opentype/dosis
          REQUIRED)
configure_file(${MIRTEL_FONT} ${MIRTEL_GENERATED_DIR}/fonts/Dosis-ExtraBold.otf COPYONLY)

# The tool itself works out what changed (see docs/sound.md), so the target runs on every build.
find_package(Python3 3.11 REQUIRED COMPONENTS Interpreter)
find_file(MIRTEL_SOUNDFONT FluidR3_GM.sf2 PATHS /usr/share /usr/local/share PATH_SUFFIXES sounds/sf2 soundfonts REQUIRED)
add_custom_target(sounds ALL
    COMMAND Python3::Interpreter -B ${PROJECT_SOURCE_DIR}/tools/sounds ${MIRTEL_ASSETS_DIR} ${MIRTEL_GENERATED_DIR}
            --soundfont ${MIRTEL_SOUNDFONT}
    COMMENT "Rendering sounds"
    VERBATIM)
