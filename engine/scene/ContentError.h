// The error a content check raises inside the scene loader: one line naming the file, the place
// inside it and what is wrong. It never leaves the loader; the loader logs it and makes nothing.
#pragma once

#include <stdexcept>
#include <string>

namespace eng {

class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace eng
