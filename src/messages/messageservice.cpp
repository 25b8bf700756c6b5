/*
 * Chooses the button that has the focus when a box opens.
 */
#include "messages/messageservice.h"

namespace scorewell {

int effectiveDefaultButton(const MessageRequest& request) {
    // A default combining two buttons, such as 6 with buttons 6, passes this test but matches no
    // single button, so Yes (2) is returned below.
    if (request.defaultButton != 0 && (request.buttons & request.defaultButton) == request.defaultButton) {
        for (int button : ButtonOrder)
            if (button == request.defaultButton) return button;
    }
    for (int button : ButtonOrder)
        if (request.buttons & button) return button;
    return 0;
}

} // namespace scorewell
