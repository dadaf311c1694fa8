# What `cmake --install build --prefix P` puts in place: the programs in P/bin and the baked assets in
# P/share/tobrello/assets, where a program looks for them beside itself when there is no assets/ folder next to it.

foreach(program tobrello tobrello-server tobrello-levels)
    if(TARGET ${program})
        install(TARGETS ${program} RUNTIME DESTINATION bin)
    endif()
endforeach()
# The folder of baked assets is also CMake's build folder of assets/; its own files stay behind.
install(DIRECTORY ${PROJECT_BINARY_DIR}/assets/ DESTINATION share/tobrello/assets
        PATTERN CMakeFiles EXCLUDE PATTERN "*.cmake" EXCLUDE)
