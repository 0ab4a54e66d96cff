/*
 * Finds content files by resource path and reads them as text. FolderOf normalises the path, List
 * gathers matching entries below the root, and ReadTextFile checks a file's kind before opening
 * it. A missing folder gives an empty list, while a file that cannot be opened throws.
 */
#include "engine/content/resource_folders.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/content/content_error.h"

namespace pg {

std::string ResourceFolders::FolderOf(std::string_view resourcePath) {
  std::string out;
  out.reserve(resourcePath.size());
  // tolower is undefined for most negative values, hence the unsigned cast. "Data/Weapon Data/"
  // ends as "data/weapon_data".
  for (char c : resourcePath) {
    if (c == ' ')
      out += '_';
    else
      out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  while (!out.empty() && out.back() == '/') out.pop_back();
  return out;
}

std::vector<std::filesystem::path> ResourceFolders::List(std::string_view resourcePath,
                                                         std::string_view extension) const {
  std::vector<std::filesystem::path> files;
  const std::filesystem::path folder = Resolve(resourcePath);
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) return files;
  // Every entry with the extension, whatever it is: one that is no readable file
  // (a folder, a pipe, a dangling link) is reported by ReadTextFile, not skipped.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.path().extension() == extension) files.push_back(entry.path());
  // Directory iteration has no defined order, so the listing depends on this sort to be
  // repeatable.
  std::sort(files.begin(), files.end(),
            [](const auto& a, const auto& b) { return a.filename().string() < b.filename().string(); });
  return files;
}

std::string ResourceFolders::Relative(const std::filesystem::path& file) const {
  // Purely textual: the disk is not consulted, and separators come out as forward slashes.
  return file.lexically_relative(root_).generic_string();
}

std::string ReadTextFile(const std::filesystem::path& file, const std::string& nameInMessages) {
  auto fail = [&](const std::string& why) {
    throw ContentError(nameInMessages, "", "cannot be read: " + why);
  };
  // Look before opening: opening a pipe would wait for a writer forever.
  std::error_code ec;
  // status follows links, so a link to a regular file passes the checks below.
  const std::filesystem::file_status status = std::filesystem::status(file, ec);
  if (ec) fail(ec.message());
  if (std::filesystem::is_directory(status)) fail("it is a folder");
  if (!std::filesystem::is_regular_file(status)) fail("it is not a regular file");
  std::ifstream in(file, std::ios::binary);
  if (!in) fail(std::strerror(errno));
  std::ostringstream text;
  // An empty file sets the fail bit on text, not the bad bit on in, and so returns an empty
  // string.
  text << in.rdbuf();
  if (in.bad()) fail("read error");
  return std::move(text).str();
}

}  // namespace pg
