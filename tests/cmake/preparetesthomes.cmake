# Run with cmake -P before the tests: empties ROOT and gives each test named in TESTS (a list joined
# with ",") a home folder of its own, with the runtime folder that Qt wants private to its owner.
string(REPLACE "," ";" tests "${TESTS}")
file(REMOVE_RECURSE "${ROOT}")
foreach(test IN LISTS tests)
    file(MAKE_DIRECTORY "${ROOT}/${test}/runtime")
    file(CHMOD "${ROOT}/${test}/runtime" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endforeach()
