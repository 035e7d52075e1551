# What the build adds to assets/. Every preset shares the folder, so each sound is rendered once.
set(MIRTEL_ASSETS_DIR ${PROJECT_SOURCE_DIR}/assets)
set(MIRTEL_GENERATED_DIR ${PROJECT_SOURCE_DIR}/build/generated CACHE PATH "Where the built assets go")

find_file(MIRTEL_FONT Dosis-ExtraBold.otf PATHS /usr/share/fonts /usr/local/share/fonts PATH_SUFFIXES opentype/dosis
          REQUIRED)
configure_file(${MIRTEL_FONT} ${MIRTEL_GENERATED_DIR}/fonts/Dosis-ExtraBold.otf COPYONLY)
