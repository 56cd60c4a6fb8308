// Running the real programs that tests use as a user's editor or as a
// second opinion. A missing program fails a test with its name and its
// Debian package; it never passes silently.
#pragma once

#include <initializer_list>
#include <string>

std::string Quoted(const std::string& text);

// Runs `command` in the shell; returns its exit status and leaves what it
// printed (both streams) in `output`.
int RunShell(const std::string& command, std::string& output);

// The first candidate for which `candidate probe` succeeds, or "".
std::string FindTool(std::initializer_list<const char*> candidates, const std::string& probe);

// Debian's python3-pil serves the system's python3, which another python3
// earlier on the PATH may not see.
std::string PythonWithPillow();
std::string ImageMagickConvert();

inline constexpr const char* kPillowMissing = "Pillow is missing: no python3 here can import PIL (Debian packages python3 and "
                                              "python3-pil; scripts/install-deps installs them)";
inline constexpr const char* kImageMagickMissing = "ImageMagick's convert is missing (Debian package imagemagick; scripts/install-deps "
                                                   "installs it)";
