#pragma once

#include "messages/messageservice.h"

#include <QString>

namespace scorewell {

// The "Invalid Key" question about the data file `fileName`: Yes rebuilds
// its keys.
MessageRequest invalidKeyQuestion(const QString& fileName);

} // namespace scorewell
