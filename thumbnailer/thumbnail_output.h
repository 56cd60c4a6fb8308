// Writing the finished thumbnail to the file the desktop named.
#pragma once

#include <string>
#include <vector>

namespace thumbnail {

// Writes `png` as the file `name`, created or cut to length 0; a file that
// cannot be written whole is removed again. False after saying why not
// through the message-box service.
bool WriteThumbnail(const std::string& name, const std::vector<unsigned char>& png);

} // namespace thumbnail
