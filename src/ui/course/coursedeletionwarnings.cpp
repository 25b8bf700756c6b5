/*
 * Asks the two questions that come with deleting a course; the deletion itself is left to the
 * caller. Each function fills a fixed window definition, runs it and compares the result with the
 * number of its confirming button. The flag is set to 1 on a yes and otherwise left alone, so the
 * caller must clear it beforehand to recognise a refusal.
 */
#include "ui/course/coursedeletionwarnings.h"

#include "gui/fontmap.h"
#include "ui/messages/fixedwindow.h"

namespace scorewell {

namespace {

// Both windows share this size, so the callers' text and button positions have to fit within 185
// by 78.
FixedWindowDefinition warningWindow(const QString& name, const QString& title) {
    FixedWindowDefinition definition;
    definition.name = name;
    definition.title = title;
    definition.width = 185;
    definition.height = 78;
    definition.frame = WindowFrame::DialogNoSystemMenu;
    definition.font = mappedFont(FontFace::SansSerif, 8);
    return definition;
}

FixedWindowDefinition::Text text(const QString& content, double x, double y) {
    return {content, x, y, std::nullopt, QColor()};
}

} // namespace

void DELETECOURSEWARNING(QWidget* parent, WindowGlobals& globals, std::uint8_t& CDELETE) {
    FixedWindowDefinition definition =
        warningWindow(QStringLiteral("DELETECOURSEWARNING"), QStringLiteral("Delete Check"));
    definition.texts = {text(QStringLiteral("Are you sure you want to delete"), 20, 12),
                        text(QStringLiteral("this course?"), 67, 28)};
    definition.buttons = {{3, QStringLiteral("OK"), 41, 55, 35, 14},
                          {4, QStringLiteral("Cancel"), 109, 55, 36, 14}};
    FixedWindow shown(definition, parent);
    // Only button 3, OK, confirms; Cancel returns without touching CDELETE.
    if (runSkeletonWindow(shown, globals) == 3) CDELETE = 1;
}

void DELETEROUNDSNOCOURSEWARNING(QWidget* parent, WindowGlobals& globals, std::uint8_t& RCNDELETE) {
    FixedWindowDefinition definition =
        warningWindow(QStringLiteral("DELETEROUNDSNOCOURSEWARNING"), QStringLiteral("Warning!!!!!"));
    definition.texts = {text(QStringLiteral("Any Rounds associated with this"), 18, 8),
                        text(QStringLiteral("course will now have invalid data."), 15, 20),
                        text(QStringLiteral("Do you still want to delete?"), 31, 42)};
    // The numbers differ from the other window: 4 confirms here but is Cancel in
    // DELETECOURSEWARNING, so the test below must change together with this list.
    definition.buttons = {{4, QStringLiteral("Delete"), 42, 60, 35, 14},
                          {5, QStringLiteral("Cancel"), 109, 60, 36, 14}};
    FixedWindow shown(definition, parent);
    if (runSkeletonWindow(shown, globals) == 4) RCNDELETE = 1;
}

} // namespace scorewell
