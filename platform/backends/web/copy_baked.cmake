# cmake -DFROM=BAKED -DTO=FOLDER -P copy_baked.cmake: the baked pictures at their own size, as
# the page fetches them; the copies at drawn sizes ("name@WxH.gpix") and the index stay out.
file(REMOVE_RECURSE "${TO}")
file(COPY "${FROM}/" DESTINATION "${TO}" FILES_MATCHING PATTERN "*.gpix" PATTERN "*@*" EXCLUDE)
