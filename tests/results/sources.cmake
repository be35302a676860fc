# The results panel, the QR card and the about panel compiled straight into their
# tests, with the few shell files they use, so the tests build while the rest of
# the shell is under way.
set(resultats_sources
  ${CMAKE_SOURCE_DIR}/app/resultats.cpp ${CMAKE_SOURCE_DIR}/app/resultatsvue.cpp
  ${CMAKE_SOURCE_DIR}/app/donutchart.cpp ${CMAKE_SOURCE_DIR}/app/bilan.cpp
  ${CMAKE_SOURCE_DIR}/app/qrcode.cpp ${CMAKE_SOURCE_DIR}/app/qrcarte.cpp
  ${CMAKE_SOURCE_DIR}/app/infos.cpp
  ${CMAKE_SOURCE_DIR}/app/couche.cpp ${CMAKE_SOURCE_DIR}/app/reglages.cpp)
set(resultats_libs velmora_platform velmora_assets Qt6::Widgets Qt6::Svg PkgConfig::QRENCODE)
