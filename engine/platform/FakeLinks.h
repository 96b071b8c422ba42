// Links for tests: the same policy as the desktop opener, but an accepted address is recorded
// instead of opened, so no browser ever starts in a test. Limits: keeps nothing else.
#pragma once

#include <vector>

#include "engine/platform/ILinks.h"
#include "engine/platform/ServiceCalls.h"

namespace eng {

class FakeLinks : public ILinks {
public:
    bool Open(const std::string& address) override;
    const std::vector<std::string>& Opened() const { return opened_; }
    const std::vector<std::string>& Calls() const { return calls_.Calls(); }

private:
    CallRecorder calls_{"links"};
    std::vector<std::string> opened_;
};

}  // namespace eng
