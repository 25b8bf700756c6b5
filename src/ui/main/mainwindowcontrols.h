#pragma once

namespace scorewell {

// The control numbers of the main window: menu items, the sheet and its
// tabs, the round list, the statistics panel and the buttons. Handlers and
// posted events address controls by these numbers.
enum class MainControl : int {
    FILENEW = 2,
    FILEOPEN = 3,
    FILESAVEAS = 4,
    FILEEXIT = 5,
    COURSE = 6,
    ROUNDNEW = 8,
    EDIT = 9,
    ROUNDDELETE = 10,
    COURSEREPORT = 11,
    DATEREPORT = 12,
    SCOREREPORT = 13,
    ROUNDREPORT = 14,
    TOTALSREPORT = 15,
    COURSELISTREPORT = 16,
    COURSEONLYREPORT = 17,
    SCORECARDREPORT = 18,
    GRAPHICVIEW = 19,
    GRAPHICNEW = 20,
    GRAPHICVIEW2 = 21,
    GRAPHICNEW2 = 22,
    GRAPHICVIEW3 = 23,
    GRAPHICNEW3 = 24,
    HELPSEARCH = 26,
    HOMEPAGE = 27,
    VENDORSITE = 28,
    HELPABOUT = 29,
    GHOLE = 30,
    SHEET = 31,
    ALL = 32, // course tabs follow as 32 + n
    LISTTITLE = 533,
    GOLFLIST = 534,
    PANEL = 535,
    TOTSTATS = 536,
    STATS = 537,
    FIRSTSTATISTIC = 538, // labels and values of the statistics panel
    LASTSTATISTIC = 583,
    LISTBY = 584,
    LISTBYSCORE = 585,
    LBCOURSE = 586,
    LBSCORE = 587,
    LBDATE = 588,
    NEW = 589,
    EDITROUND = 590,
    COURSENEW = 591,
    DELETE = 592,
    TOTALS = 593,
    IMAGEBUTTON = 594,
    ADDBUTTON = 595,
    IMAGEBUTTON2 = 596,
    ADDBUTTON2 = 597,
    IMAGEBUTTON3 = 598,
    ADDBUTTON3 = 599,
    FILERESTORE = 600,       // File, Restore from Backup...
    ROUNDCARDREPORT = 610,   // Reports, the golfer's card of the selected round
    SCORECARDSIREPORT = 611, // Reports, a course's cards with stroke indexes
};

// What a control reports: accepted (a click, a menu item, a key) or a new
// selection (of the sheet or the round list).
enum class ControlEvent { Accepted, NewSelection };

constexpr int number(MainControl control) {
    return static_cast<int>(control);
}

// The properties a control of the main window carries: its control number,
// and on a course tab's page the tab's text as the routines set it.
inline constexpr char ControlNumberProperty[] = "controlNumber";
inline constexpr char TabTextProperty[] = "tabText";

// Key codes of the alert keys the round list reports.
inline constexpr int InsertKey = 0x2D;
inline constexpr int DeleteKey = 0x2E;

} // namespace scorewell
