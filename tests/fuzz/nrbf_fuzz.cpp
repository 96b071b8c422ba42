// libFuzzer entry over the save reader: any input is read or refused without a crash, and what is
// accepted writes and reads back to the same bytes, gives a GameData and names what it lacks.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/core/Log.h"
#include "engine/store/NrbfReader.h"
#include "engine/store/NrbfWriter.h"
#include "game/core/GameData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (eng::Log::SetEcho(false), true);
    (void)quiet;
    const eng::NrbfReadResult read = eng::ReadNrbf(std::span(data, size));
    if (!read) {
        if (read.errorOffset > size) std::abort();
        return 0;
    }
    (void)GameData::FromRecord(*read.record);
    (void)read.record->MissingOrMistyped(GameData().ToRecord());
    const std::vector<uint8_t> again = eng::WriteNrbf(*read.record);
    const eng::NrbfReadResult reread = eng::ReadNrbf(again);
    if (!reread || eng::WriteNrbf(*reread.record) != again) std::abort();
    return 0;
}
