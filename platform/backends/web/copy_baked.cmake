# cmake -DFROM=BAKED -DTO=FOLDER -P copy_baked.cmake: the page's copy of the baked pictures
# (gatolar-bake --web), as the page fetches them; the index stays out (it is in the package).
file(REMOVE_RECURSE "${TO}")
file(COPY "${FROM}/" DESTINATION "${TO}" FILES_MATCHING PATTERN "*.webp")
