# Writes the compiled translations into a C++ file as byte arrays, so that the program carries them.
#   cmake -DOUT=<file.cpp> -DQM_FILES=<a_fi.qm;...> -P EmbedTranslations.cmake
# The language is what follows the last '_' of a file's name.
set(arrays "")
set(entries "")
foreach(qm IN LISTS QM_FILES)
  get_filename_component(name "${qm}" NAME_WE)
  string(REGEX REPLACE "^.*_" "" language "${name}")
  file(READ "${qm}" hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(APPEND arrays "const unsigned char qm_${language}[] = {${bytes}};\n")
  string(APPEND entries "        {\"${language}\", qm_${language}, sizeof qm_${language}},\n")
endforeach()
file(WRITE "${OUT}.new" "// Made by EmbedTranslations.cmake from the .qm files of the build.\n#include \"coach/Translations.h\"\n\nnamespace coach {\n\nnamespace {\n${arrays}} // namespace\n\nstd::span<const ui::Translation> Translations() {\n    static const ui::Translation all[] = {\n${entries}    };\n    return all;\n}\n\n} // namespace coach\n")
file(COPY_FILE "${OUT}.new" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.new")
