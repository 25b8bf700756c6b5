/*
 * Shows a failed error in an OK-only box; the result is ignored and the error stays set.
 */
#include "messages/checkerror.h"

namespace scorewell {

void CHECKERROR(MessageService& messages, const LastError& error, const QString& CAPTION) {
    if (!error.failed()) return;
    messages.message({QString(10, QLatin1Char(' ')) + error.text(), CAPTION, MessageIcon::Exclamation,
                      ButtonOk, ButtonOk});
}

} // namespace scorewell
