// WinHelp: the help window over the platform's help files.
//
// The platform's help files are plain text in the ANSI code page, CR LF or LF line ends:
//
//     TQHELP 1                          first line: the format and its version
//     ; a comment                       lines starting with ';' are skipped
//     #topic 1 Contents                 a topic: its context number and its title
//     Text of the topic, as many lines as it needs; a blank line ends a paragraph.
//     #topic 120 Memory                 the next topic
//
//     #link 120 Memory                  inside a topic: a line that jumps to topic 120
//     #head Memory windows              inside a topic: a heading, in bold
//     #keys memory; XMS; EMS            inside a topic: its keywords, for HELP_KEY
//     |IRQ  Device                      a line shown as it stands, in a fixed-pitch font
//
// The first topic is the contents (HELP_INDEX, HELP_CONTENTS); HELP_CONTEXT shows the topic with
// that number, the contents when there is none; HELP_KEY the first topic with that keyword or
// title (ignoring case), HELP_PARTIALKEY one that starts with it. A file that is missing, or whose
// first line is not "TQHELP 1", gets a message box instead of a window.
//
// The help window: "Contents" and "Back" buttons (Alt+C, Alt+B), a click or Tab and Enter on a
// link follows it, Backspace goes back, the arrows, Page Up/Down, Home and End scroll.
#pragma once

#include "win/types.h"

#define HELP_CONTEXT 0x0001
#define HELP_QUIT 0x0002
#define HELP_INDEX 0x0003
#define HELP_CONTENTS 0x0003
#define HELP_HELPONHELP 0x0004
#define HELP_SETINDEX 0x0005
#define HELP_SETCONTENTS 0x0005
#define HELP_CONTEXTPOPUP 0x0008
#define HELP_FORCEFILE 0x0009
#define HELP_KEY 0x0101
#define HELP_COMMAND 0x0102
#define HELP_PARTIALKEY 0x0105
#define HELP_MULTIKEY 0x0201
#define HELP_SETWINPOS 0x0203

// HELP_SETWINPOS's block: position and size in units of 1/1024 of the screen, the show command
// and the window's name (an empty name means the main help window).
#pragma pack(push, 1)
struct HELPWININFO {
    int16_t wStructSize;
    int16_t x;
    int16_t y;
    int16_t dx;
    int16_t dy;
    int16_t wMax;
    char rgchMember[2];
};
#pragma pack(pop)
static_assert(sizeof(HELPWININFO) == 14);
static_assert(offsetof(HELPWININFO, x) == 2);
static_assert(offsetof(HELPWININFO, y) == 4);
static_assert(offsetof(HELPWININFO, dx) == 6);
static_assert(offsetof(HELPWININFO, dy) == 8);
static_assert(offsetof(HELPWININFO, wMax) == 10);
static_assert(offsetof(HELPWININFO, rgchMember) == 12);
typedef HELPWININFO* LPHELPWININFO;

// file is a DOS path. data: the context number (HELP_CONTEXT), a HELPWININFO* (HELP_SETWINPOS),
// a keyword (HELP_KEY); unused otherwise. FALSE when the help window could not be shown.
BOOL WinHelp(HWND hwnd, LPCSTR file, UINT command, UINT_PTR data);

#include <cstddef>
#include <string>
#include <vector>

namespace tq::help {
// The help window now (NULL when none) and the title of the topic it shows (tests).
HWND HelpWindow();
std::string CurrentTopicTitle();
// The link targets of the topic shown, in order (tests).
std::vector<unsigned long> CurrentTopicLinks();

// A help file's topics as WinHelp reads them (tests and tools): false when the file is missing
// or not in the format.
struct TopicInfo {
    unsigned long context = 0;
    std::string title;
    std::vector<std::string> keys;
    std::vector<unsigned long> links;
    size_t widestFixedLine = 0; // characters
};
bool ReadHelpTopics(const char* path, std::vector<TopicInfo>* topics);
} // namespace tq::help
