#pragma once
// Finding the resource paths a source file names: its string literals that start with one of the
// picture folders. Comments and character literals are skipped.
#include <set>
#include <string>
#include <vector>

std::vector<std::string> resourceLiterals(const std::string& source);
// The literals the manifest does not cover. A literal ending in "/" or "_" is the head of a
// computed path and is covered when some manifest line starts with it.
std::vector<std::string> unlisted(const std::vector<std::string>& literals,
                                  const std::set<std::string>& manifest);
