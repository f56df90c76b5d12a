# Compiles a source of one line, `#include "HEADER"`, with the include folders a layer's own
# sources are built with, and holds the outcome to EXPECT: `seen` (it compiles) or `unseen`
# (the compiler finds no such header). A header that is there but does not compile fails
# either way, so the check cannot pass for the wrong reason.
# cmake -DCOMPILER=… -DINCLUDES=dir|dir|… -DHEADER=… -DEXPECT=seen|unseen -DWORK=folder -P …
string(REPLACE "|" ";" folders "${INCLUDES}")
set(flags)
foreach(folder IN LISTS folders)
  list(APPEND flags -I${folder})
endforeach()
string(MAKE_C_IDENTIFIER "${HEADER}" stem)
set(source ${WORK}/planted_${stem}.cpp)
file(WRITE ${source} "#include \"${HEADER}\"\n")
execute_process(COMMAND ${COMPILER} -std=c++17 -fsyntax-only ${flags} ${source}
                RESULT_VARIABLE status ERROR_VARIABLE errors OUTPUT_VARIABLE errors)
if(EXPECT STREQUAL "seen")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${HEADER} should be within reach, and:\n${errors}")
  endif()
elseif(EXPECT STREQUAL "unseen")
  if(status EQUAL 0)
    message(FATAL_ERROR "${HEADER} is within reach across a line the layering draws")
  endif()
  string(FIND "${errors}" "${HEADER}: No such file" missing)
  if(missing EQUAL -1)
    message(FATAL_ERROR "${HEADER} failed, but not for want of the file:\n${errors}")
  endif()
else()
  message(FATAL_ERROR "EXPECT is seen or unseen, not '${EXPECT}'")
endif()
