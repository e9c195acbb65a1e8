#pragma once
// The folder order of src/, checked against docs/architecture.md: the doc's tables give the
// layers (each folder may include the layers below its own) and the includes allowed
// within a layer; every #include of the tree is held against them, the folders must not
// include each other round in a cycle, and core files (outside shell/ folders) include
// nothing of Qt.

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace architecture {

struct FolderRule {
    std::vector<std::vector<std::string>> layers;           // from the top
    std::map<std::string, std::set<std::string>> sideways;  // includes within a layer
};

struct ReadRule {
    FolderRule rule;
    std::vector<std::string> faults;  // what the doc's text lacks or gets wrong
};

// From the text of docs/architecture.md: the first table under the heading "The folders,
// top to bottom", one layer a row named by its folders in backquotes (`app/`, or a part of
// one, `platform/text/`, which then holds the files below it); and the
// table headed "feature | may include", one row a folder, its second column the folders
// of its own layer it may include ("no feature" for none).
ReadRule readFolderRule(std::string_view doc);

// Each include of the .h and .cpp files below src that breaks the rule, each cycle between
// folders, and each Qt or shell header a core file includes. Empty when the order holds.
std::vector<std::string> includeFaults(const std::filesystem::path& src, const FolderRule& rule);

}  // namespace architecture
