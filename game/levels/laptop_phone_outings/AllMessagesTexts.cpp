// The reflection table of AllMessagesTexts.h.
#include "game/levels/laptop_phone_outings/AllMessagesTexts.h"

#include "engine/core/Reflect.h"

// Lists the three stored members; Exists() is worked out from Frequency and Seconds, so it has no
// entry.
ENG_RECORD_IMPL(VoiceClip, ENG_FIELDS(Frequency, Seconds, Wave))

ENG_RECORD_IMPL(AllMessagesTexts, ENG_FIELDS(MainText, FriendNameTxt, WeStartFirst, FriendMessageString,
                                             ReplyMessageString_1, ReplyMessageString_2, FriendAudios))
