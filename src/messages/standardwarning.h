#pragma once

#include "messages/lasterror.h"
#include "messages/messageservice.h"

#include <QString>

namespace scorewell {

// Shows numbered warning WARNINGID (1 to 38) built from the two texts and
// the last file error, and returns the value its row says; warnings that end
// the program call MessageService::stop. A number outside 1..38 shows
// nothing and returns 0.
int STANDARDWARNING(MessageService& messages, const LastError& error, int WARNINGID,
                    const QString& WARNINGTEXT1 = {}, const QString& WARNINGTEXT2 = {});

} // namespace scorewell
