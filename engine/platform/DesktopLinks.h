// Desktop opener of links: hands an https address that LinkPolicy accepts to xdg-open, started
// with posix_spawnp and the address as its one argument, never through a shell. Refusals are
// logged. The started opener is reaped in Update. Limits: whether a browser then opens is up to
// the desktop; a failed start is logged, not retried.
#pragma once

#include <sys/types.h>

#include <vector>

#include "engine/platform/ILinks.h"

namespace eng {

class DesktopLinks : public ILinks {
public:
    // The program that opens addresses; tests point it at a harmless one.
    explicit DesktopLinks(std::string opener = "xdg-open") : opener_(std::move(opener)) {}
    ~DesktopLinks() override;

    bool Open(const std::string& address) override;
    void Update(double realSeconds) override;
    size_t Running() const { return children_.size(); }

private:
    std::string opener_;
    std::vector<pid_t> children_;
};

}  // namespace eng
