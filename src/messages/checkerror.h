#pragma once

#include "messages/lasterror.h"
#include "messages/messageservice.h"

#include <QString>

namespace scorewell {

// The error check after a file or list operation: nothing when it succeeded,
// otherwise a box titled CAPTION with the error's description; the caller
// carries on either way.
void CHECKERROR(MessageService& messages, const LastError& error, const QString& CAPTION);

} // namespace scorewell
