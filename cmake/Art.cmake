# The target `art`: the atlases, the font, the animations' placements and the text resources.
set(art_dir ${PROJECT_SOURCE_DIR}/assets/art)
set(placements ${PROJECT_BINARY_DIR}/generated/Placements.inc)
file(GLOB_RECURSE art_sources CONFIGURE_DEPENDS ${art_dir}/*.art ${art_dir}/*.png)

# This list changes when a source is removed, which no remaining file's date would show.
set(art_list ${PROJECT_BINARY_DIR}/generated/art-sources.txt)
file(CONFIGURE OUTPUT ${art_list} CONTENT "${art_sources}")

set(art_outputs ${ZORVEL_ASSETS_DIR}/Atlases/game.png)
add_custom_command(
    OUTPUT ${art_outputs}
    BYPRODUCTS ${placements}
    COMMAND zorvel-bake art --sources ${art_dir} --out ${ZORVEL_ASSETS_DIR} --placements ${placements}
    DEPENDS zorvel-bake ${art_sources} ${art_list}
    COMMENT "Baking the art"
    VERBATIM)

file(GLOB texts CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/text/*.txt)
foreach(text ${texts})
    cmake_path(GET text FILENAME name)
    add_custom_command(
        OUTPUT ${ZORVEL_ASSETS_DIR}/Text/${name}
        COMMAND ${CMAKE_COMMAND} -E copy ${text} ${ZORVEL_ASSETS_DIR}/Text/${name}
        DEPENDS ${text}
        VERBATIM)
    list(APPEND art_outputs ${ZORVEL_ASSETS_DIR}/Text/${name})
endforeach()

add_custom_target(art ALL DEPENDS ${art_outputs})
