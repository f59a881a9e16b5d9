# Copies SRC to DST unless DST exists: a sample database the user has saved over is theirs.
if(NOT EXISTS "${DST}")
    file(COPY_FILE "${SRC}" "${DST}")
endif()
