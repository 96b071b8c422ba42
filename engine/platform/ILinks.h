// Opening a web address in the system browser. Only https addresses that pass LinkPolicy are
// opened; anything else is refused and logged. Limits: no result beyond accepted or refused.
#pragma once

#include <string>

namespace eng {

class ILinks {
public:
    virtual ~ILinks() = default;
    // True when the address was accepted and handed to the opener.
    virtual bool Open(const std::string& address) = 0;
    virtual void Update(double /*realSeconds*/) {}
};

}  // namespace eng
