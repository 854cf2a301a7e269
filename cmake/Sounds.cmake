# The target `sounds` bakes assets/audio/ into the build's assets/Audio/.
set(sound_folder ${PROJECT_SOURCE_DIR}/assets/audio)
file(GLOB_RECURSE sound_sources CONFIGURE_DEPENDS ${sound_folder}/*.sound)

add_custom_command(
    OUTPUT ${PROJECT_BINARY_DIR}/sounds.stamp
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${ZORVEL_ASSETS_DIR}/Audio
    COMMAND zorvel-bake audio ${sound_folder} ${ZORVEL_ASSETS_DIR}/Audio
    COMMAND ${CMAKE_COMMAND} -E touch ${PROJECT_BINARY_DIR}/sounds.stamp
    DEPENDS zorvel-bake ${sound_sources}
    COMMENT "Baking sounds"
    VERBATIM)
add_custom_target(sounds ALL DEPENDS ${PROJECT_BINARY_DIR}/sounds.stamp)
