# tarvessa-cloud, the record service: HTTP(S) from cpp-httplib with OpenSSL, storage
# in SQLite or PostgreSQL. It shares nothing with the game but nlohmann-json.
set(TM_CLOUD_VERSION 1.0.0)
find_package(OpenSSL REQUIRED)
find_package(PostgreSQL REQUIRED)
find_package(SQLite3 REQUIRED)
pkg_check_modules(TM_CLOUD_HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)

tm_sources(TM_CLOUD_SOURCES "" cloud cloud/storage)
add_library(tm_cloud STATIC ${TM_CLOUD_SOURCES})
target_include_directories(tm_cloud PUBLIC src)
target_link_libraries(tm_cloud PUBLIC nlohmann_json::nlohmann_json PkgConfig::TM_CLOUD_HTTPLIB OpenSSL::SSL
  OpenSSL::Crypto PostgreSQL::PostgreSQL SQLite::SQLite3 Threads::Threads)
tm_warnings(tm_cloud)

add_executable(tarvessa-cloud src/app/cloud_main.cpp)
target_link_libraries(tarvessa-cloud PRIVATE tm_cloud)
target_compile_definitions(tarvessa-cloud PRIVATE TM_CLOUD_VERSION="${TM_CLOUD_VERSION}")
tm_warnings(tarvessa-cloud)
