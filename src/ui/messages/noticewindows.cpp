/*
 * Defines the texts and buttons of five small windows and runs each one modally. Every function
 * fills a definition, builds a FixedWindow from it on the stack and passes that to one of two
 * runners. Confirmations go through runSkeletonWindow(), which also updates the request globals;
 * plain notices go through runPlainNotice(), which takes no globals. Positions and sizes are in
 * dialog units of the window font, so changing that font rescales the layout.
 */
#include "ui/messages/noticewindows.h"

#include "gui/fontmap.h"
#include "ui/messages/fixedwindow.h"

namespace scorewell {

namespace {

QFont windowFont(int style = Plain) {
    return mappedFont(FontFace::SansSerif, 8, style);
}

// Name and title are read as Latin-1, whereas text() below reads UTF-8, so characters outside
// Latin-1 work only in the texts. The caller still has to add the texts and buttons.
FixedWindowDefinition window(const char* name, const char* title, double width, double height,
                             WindowFrame frame, QFont font) {
    FixedWindowDefinition definition;
    definition.name = QLatin1String(name);
    definition.title = QLatin1String(title);
    definition.width = width;
    definition.height = height;
    definition.frame = frame;
    definition.font = std::move(font);
    return definition;
}

// The confirmations: a dialog frame without system menu.
FixedWindowDefinition dialogWindow(const char* name, const char* title, double width, double height) {
    return window(name, title, width, height, WindowFrame::DialogNoSystemMenu, windowFont());
}

// The plain notices: a single frame with system menu, bold text.
FixedWindowDefinition noticeWindow(const char* name, const char* title, double width, double height) {
    return window(name, title, width, height, WindowFrame::SingleWithSystemMenu, windowFont(Bold));
}

// The empty font and invalid colour leave the window's own in force, which is how the notice texts
// come out bold.
FixedWindowDefinition::Text text(const char* content, double x, double y) {
    return {QString::fromUtf8(content), x, y, std::nullopt, QColor()};
}

} // namespace

void DELETEWARNING(QWidget* parent, WindowGlobals& globals, std::uint8_t& RDELETE) {
    FixedWindowDefinition definition = dialogWindow("DELETEWARNING", "Delete Check", 185, 78);
    // Labels here do not wrap, so a sentence that needs two lines is given as two texts with their
    // own positions.
    definition.texts = {text("Are you sure you want to delete", 20, 12), text("this round?", 67, 28)};
    definition.buttons = {{3, QStringLiteral("OK"), 41, 55, 35, 14},
                          {4, QStringLiteral("Cancel"), 109, 55, 36, 14}};
    FixedWindow shown(definition, parent);
    // Only OK returns 3. Cancel returns 4 and Escape 0, so both store 0. RDELETE is written after
    // the window has closed and keeps its old value until then.
    RDELETE = runSkeletonWindow(shown, globals) == 3 ? 1 : 0;
}

void NOROUNDS(QWidget* parent, WindowGlobals& globals) {
    FixedWindowDefinition definition = dialogWindow("NOROUNDS", "No Rounds to Edit Screen", 198, 56);
    definition.texts = {text("There are no Rounds to Edit or Delete.", 10, 9)};
    definition.buttons = {{2, QStringLiteral("OK"), 78, 32, 35, 14}};
    FixedWindow shown(definition, parent);
    // The result is dropped, because OK (2) and Escape (0) mean the same here.
    runSkeletonWindow(shown, globals);
}

void NOCOURSES(QWidget* parent, WindowGlobals& globals) {
    FixedWindowDefinition definition = dialogWindow("NOCOURSES", "No Golf Courses Entered", 185, 67);
    definition.texts = {text("There are no Golf Courses entered.", 23, 9),
                        text("Please enter one using the Course button.", 13, 24)};
    definition.buttons = {{3, QStringLiteral("OK"), 75, 42, 35, 14}};
    FixedWindow shown(definition, parent);
    runSkeletonWindow(shown, globals);
}

void NEWFILEOPENED(QWidget* parent) {
    FixedWindowDefinition definition = noticeWindow("NEWFILEOPENED", "New File Opened", 202, 180);
    // The heading has its own larger font and colour, and comes first so that it is named STRING1.
    definition.texts = {{QStringLiteral("First Time User"), 60, 8, mappedFont(FontFace::SansSerif, 14, Bold),
                         QColor(Qt::red)}};
    // Lines are 10 units apart within a paragraph and 20 between paragraphs, as from 37 to 57. The
    // last one, at 137, leaves room for the button at 157; a further line means moving the button
    // and raising the height of 180.
    const std::pair<double, const char*> lines[] = {
        {27, "A New Scorewell File was opened using the name"},
        {37, "'Player1.GLF'."},
        {57, "If you would like to rename this file, use the File"},
        {67, "Menu command 'Save Player File As..' and give"},
        {77, "the file a different name."},
        {97, "If you would like to open an existing file, use the"},
        {107, "File Menu command 'Open Player File'."},
        {127, "When you open this program in the future, it will"},
        {137, "automatically open the last Player file you used."},
    };
    for (const auto& [y, line] : lines)
        definition.texts.push_back(text(line, 12, y));
    definition.buttons = {{1, QStringLiteral("&OK"), 80, 157, 40, 14}};
    FixedWindow shown(definition, parent);
    runPlainNotice(shown);
}

void PRESSADD(QWidget* parent) {
    FixedWindowDefinition definition = noticeWindow("PRESSADD", "How to Add Golf Course Entries", 155, 65);
    definition.texts = {text("Please press NEW to enter a new Course.", 12, 14)};
    // The '&' makes O the access key, while the button's object name is still "OK".
    definition.buttons = {{1, QStringLiteral("&OK"), 57, 45, 40, 14}};
    FixedWindow shown(definition, parent);
    runPlainNotice(shown);
}

} // namespace scorewell
