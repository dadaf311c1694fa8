# nlohmann-json for the web build: header-only, so its target only names what the folder of links already gives.
if(NOT TARGET nlohmann_json::nlohmann_json)
    add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
endif()
