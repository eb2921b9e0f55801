target_link_libraries(lantern_services PRIVATE CURL::libcurl)
