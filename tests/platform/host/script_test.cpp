/*
 * Runs small window programs under the host, which feeds them scripted input, and checks what they
 * received, what the host wrote to files and how the run ended. A script is loaded through Options
 * or LoadScript, or queued from a modal loop hook; its commands then turn into ordinary messages
 * that the program's own GetMessage loop picks up. The host has to be started before the program
 * runs. Tests that run several programs restart the host and reset the shared state between them.
 * Time is the host's virtual clock, so waits and timers give exact results.
 */
#include "temp_machine.h"
#include "tq/host.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// A small program: types into its window, counts clicks, retitles itself when its timer fires.
struct Program {
    std::string typed;
    int clicks = 0;
    int timers = 0;
    int closes = 0;
    int endSessions = 0;
    bool refusesClose = false; // as a window whose save prompt is cancelled
};
// The window procedure is a plain callback with no link to the fixture, so it reaches the current
// test's state through this pointer. SetUp has to set it before a window of this class gets a
// message.
Program* program;

LRESULT CALLBACK ProgramProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_CREATE:
        // The script test waits 2999 ms and then 1 ms more to stand on either side of this 3000 ms
        // timer.
        SetTimer(h, 1, 3000, nullptr);
        return 0;
    case WM_CHAR:
        program->typed += static_cast<char>(wParam);
        return 0;
    case WM_LBUTTONDOWN:
        ++program->clicks;
        return 0;
    case WM_TIMER:
        ++program->timers;
        // A Windows timer repeats until it is killed; killing it here makes it fire once, which
        // the count of 1 relies on.
        KillTimer(h, 1);
        SetWindowText(h, "Timer fired");
        return 0;
    case WM_ENDSESSION:
        ++program->endSessions;
        return 0;
    case WM_CLOSE:
        ++program->closes;
        // Returning without DefWindowProc leaves the window open. Otherwise the default handling
        // destroys it, and WM_DESTROY then posts the quit that ends RunProgram.
        if (program->refusesClose) return 0;
        break;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(h, msg, wParam, lParam);
}

// Returns the exit status carried in the wParam of WM_QUIT, which is how the tests see whether a
// script failed.
int RunProgram() {
    WNDCLASS wc{};
    wc.lpfnWndProc = ProgramProc;
    wc.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = "ScriptProgram";
    RegisterClass(&wc);
    CreateWindow("ScriptProgram", "Script Program", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 400,
                 300, nullptr, nullptr, nullptr, nullptr);
    MSG m;
    int guard = 0;
    // GetMessage returns 0 on WM_QUIT. The guard bounds the loop at 100000 messages, so a run
    // whose quit does not come while messages keep arriving cannot spin for ever.
    while (GetMessage(&m, nullptr, 0, 0) && ++guard < 100000) {
        TranslateMessage(&m);
        DispatchMessage(&m);
    }
    return static_cast<int>(m.wParam);
}

// Reads in binary so that the PNG's bytes arrive unchanged. A file that cannot be opened gives an
// empty string.
std::string ReadFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// GoogleTest builds a new fixture for each test, so every test begins with zero counts and its own
// TempMachine. Within a test that runs several programs, the body has to do the resetting itself.
class HostTest : public ::testing::Test {
protected:
    void SetUp() override {
        tq::host::StartForTest();
        program = &state;
    }
    void TearDown() override { tq::host::StartForTest(); }
    std::string Write(const std::string& name, const std::string& text) {
        std::string path = machine.Home() + "/" + name;
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // the path is handed to the host. Writing the same name again replaces the file.
        std::ofstream(path) << text;
        return path;
    }
    TempMachine machine{TempMachine::Layout::Drives};
    Program state;
};

TEST_F(HostTest, ScriptDrivesTheProgramHeadless) {
    std::string shot = machine.Home() + "/shot.png";
    std::string dump = machine.Home() + "/dump.json";
    std::string script = Write("run.txt", "# a comment\n"
                                          "type abc\n"
                                          "key enter\n"
                                          "click 200 200\n"
                                          "wait 2999\n"
                                          "dump " +
                                              machine.Home() +
                                              "/before.json\n"
                                              "wait 1\n"
                                              "idle\n"
                                              "screenshot " +
                                              shot +
                                              "\n"
                                              "dump " +
                                              dump +
                                              "\n"
                                              "quit\n"
                                              "type never\n");
    // The dump at 2999 ms must still lack the new title and the one at 3000 ms must show it. The
    // last line of the script comes after quit and must not reach the window.
    tq::host::Options o;
    o.headless = true;
    ASSERT_TRUE(tq::host::Start(o));
    EXPECT_TRUE(tq::host::IsHeadless());
    std::string error;
    ASSERT_TRUE(tq::host::LoadScript(script, error)) << error;
    RunProgram();
    // The enter key arrives through TranslateMessage as a carriage return.
    EXPECT_EQ(state.typed, "abc\r");
    EXPECT_EQ(state.clicks, 1);
    EXPECT_EQ(state.timers, 1);
    EXPECT_EQ(ReadFile(machine.Home() + "/before.json").find("Timer fired"), std::string::npos);
    std::string json = ReadFile(dump);
    EXPECT_NE(json.find("\"title\": \"Timer fired\""), std::string::npos);
    EXPECT_NE(json.find("\"class\": \"ScriptProgram\""), std::string::npos);
    // Left, top, right and bottom rather than a size: 50 + 400 and 50 + 300.
    EXPECT_NE(json.find("\"window\": [50, 50, 450, 350]"), std::string::npos);
    EXPECT_NE(json.find("\"active\": true"), std::string::npos);
    std::string png = ReadFile(shot);
    // The height is read from bytes 20 to 23, so anything shorter would be indexed past its end.
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    // IHDR: width and height, big-endian, of the whole screen.
    auto be32 = [&](size_t at) {
        // Each byte goes through uint8_t first, since a signed char of 0x80 or more would spread
        // its sign over the higher bits. The bytes 00 00 04 00 give 4 << 8 = 1024.
        return (static_cast<uint32_t>(static_cast<uint8_t>(png[at])) << 24) |
               (static_cast<uint32_t>(static_cast<uint8_t>(png[at + 1])) << 16) |
               (static_cast<uint32_t>(static_cast<uint8_t>(png[at + 2])) << 8) |
               static_cast<uint8_t>(png[at + 3]);
    };
    EXPECT_EQ(be32(16), 1024u);
    EXPECT_EQ(be32(20), 768u);
}

TEST_F(HostTest, TheEndOfTheScriptEndsTheRun) {
    std::string script = Write("short.txt", "type x\n");
    tq::host::Options o;
    o.headless = true;
    o.script = script;
    ASSERT_TRUE(tq::host::Start(o));
    RunProgram();
    EXPECT_EQ(state.typed, "x");
    // The script has no wait, so the run is over before the clock reaches the 3000 ms timer.
    EXPECT_EQ(state.timers, 0);
}

TEST_F(HostTest, BadCommandsAreReported) {
    // Covers an unknown key, missing arguments, a negative wait, an unknown command and a
    // coordinate that is not a number.
    const char* bad[] = {"key nosuchkey", "click 10",   "drag 1 2 3",
                         "wait -5",       "frobnicate", "click 10 x"};
    for (const char* line : bad) {
        SCOPED_TRACE(line);
        std::string error;
        EXPECT_FALSE(tq::host::RunCommand(line, error));
        EXPECT_FALSE(error.empty());
    }
    std::string error;
    // A comment counts as a command that succeeds, even with blanks before it.
    EXPECT_TRUE(tq::host::RunCommand("  # nothing", error));
    EXPECT_TRUE(tq::host::RunCommand("wait 10", error));
}

// A script with an error runs to its end and then ends the run with status 1.
TEST_F(HostTest, ScriptErrorsEndTheRunWithAFailure) {
    struct Case {
        const char* line;
        int wantStatus;
    } cases[] = {
        {"idle", 0},
        {"frobnicate", 1},
        {"key nosuchkey", 1},
        {"click 10", 1},
        {"click ten 20", 1},
        {"wait -5", 1},
        {"type", 1},
        {"screenshot /nonexistent-folder/x.png", 1},
        {"dump /nonexistent-folder/x.json", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // SetUp runs once per test and not once per case, so the host is restarted here. The state
        // is assigned in place, which keeps the program pointer valid.
        tq::host::StartForTest();
        state = Program{};
        std::string script = Write("errors.txt", std::string(c.line) + "\ntype x\n");
        tq::host::Options o;
        o.headless = true;
        o.script = script;
        ASSERT_TRUE(tq::host::Start(o));
        EXPECT_EQ(RunProgram(), c.wantStatus);
        EXPECT_EQ(state.typed, "x"); // the lines after the error still ran
        // The same number serves as exit status and error count, because each script has at most
        // one bad line.
        EXPECT_EQ(tq::host::ScriptErrors(), c.wantStatus);
    }
    // Its quit ends it early, still as a failure.
    tq::host::StartForTest();
    state = Program{};
    tq::host::Options o;
    o.headless = true;
    o.script = Write("quit.txt", "nonsense\nquit\ntype y\n");
    ASSERT_TRUE(tq::host::Start(o));
    EXPECT_EQ(RunProgram(), 1);
    EXPECT_EQ(state.typed, "");
}

// A script's quit ends the run as closing the main window does: WM_CLOSE first, so the program
// closes its windows and deletes their files; a main window that stays is destroyed.
TEST_F(HostTest, QuitClosesTheMainWindow) {
    for (bool refuses : {false, true}) {
        SCOPED_TRACE(refuses ? "refuses" : "closes");
        tq::host::StartForTest();
        state = Program{};
        state.refusesClose = refuses;
        tq::host::Options o;
        o.headless = true;
        o.script = Write("quit.txt", "quit\n");
        ASSERT_TRUE(tq::host::Start(o));
        EXPECT_EQ(RunProgram(), 0);
        // Both passes see exactly one WM_CLOSE, and the window is gone after either, whether the
        // program agreed to close or not.
        EXPECT_EQ(state.closes, 1);
        EXPECT_EQ(state.endSessions, 0);
        EXPECT_EQ(FindWindow("ScriptProgram", nullptr), nullptr);
    }
    // A lost display ends the session: WM_ENDSESSION, then the same close, and a failure.
    tq::host::StartForTest();
    state = Program{};
    state.refusesClose = true;
    WNDCLASS wc{};
    wc.lpfnWndProc = ProgramProc;
    wc.lpszClassName = "ScriptProgram";
    RegisterClass(&wc);
    HWND main = CreateWindow("ScriptProgram", "Program", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                             200, 100, nullptr, nullptr, nullptr, nullptr);
    // The 1 comes back below as the wParam of the quit message. No message loop is running here,
    // so the notices must have reached the window by the time this returns.
    tq::CloseProgramWindows(1, true);
    EXPECT_EQ(state.endSessions, 1);
    EXPECT_EQ(state.closes, 1);
    EXPECT_FALSE(IsWindow(main));
    MSG m;
    EXPECT_FALSE(GetMessage(&m, nullptr, 0, 0));
    EXPECT_EQ(m.wParam, 1u);
}

// After the script's quit, a loop of the program's own that waits for its timer (as a splash
// does) still gets it: the run ends instead of waiting for ever.
TEST_F(HostTest, QuitReachesAProgramWaitingForItsTimer) {
    tq::host::Options o;
    o.headless = true;
    o.script = Write("quit.txt", "quit\n");
    ASSERT_TRUE(tq::host::Start(o));
    HWND w = CreateWindow("STATIC", "splash", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, nullptr, nullptr,
                          nullptr, nullptr);
    SetTimer(w, 1, 3000, nullptr);
    MSG m;
    bool timer = false;
    // Peeks at most 100 times, so a timer that is not delivered fails the test instead of hanging
    // it. The filter lets only WM_TIMER through.
    for (int guard = 0; guard < 100 && !timer; ++guard)
        timer = PeekMessage(&m, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE);
    // The timer would go on repeating; it is killed first so that the next GetMessage finds the
    // quit and not another WM_TIMER.
    KillTimer(w, 1);
    EXPECT_TRUE(timer);
    EXPECT_FALSE(GetMessage(&m, nullptr, 0, 0)); // then the quit
    DestroyWindow(w);
}

TEST_F(HostTest, ModalLoopHookAnswersThroughQueuedCommands) {
    HWND seen = nullptr;
    // The hook runs when a modal loop starts and only queues the answer, which the loop below then
    // reads as ordinary key messages. The context pointer carries the window back to the test.
    tq::SetModalLoopHook(
        [](HWND h, tq::ModalKind kind, void* context) {
            if (kind != tq::ModalKind::Dialog) return;
            *static_cast<HWND*>(context) = h;
            tq::host::QueueCommands({"type ok", "key esc"});
        },
        &seen);
    WNDCLASS wc{};
    wc.lpfnWndProc = DefWindowProc;
    wc.lpszClassName = "Box";
    RegisterClass(&wc);
    HWND box = CreateWindow("Box", "Box", WS_POPUP | WS_CAPTION | WS_VISIBLE, 10, 10, 200, 100,
                            nullptr, nullptr, nullptr, nullptr);
    // A dialog-like loop: it runs until Esc.
    tq::NotifyModalLoopStart(box, tq::ModalKind::Dialog);
    EXPECT_EQ(tq::ModalLoopDepth(), 1);
    std::string typed;
    MSG m;
    while (GetMessage(&m, nullptr, 0, 0)) {
        // Translating first queues the WM_CHAR of each key. The one for Esc is queued too, but the
        // loop breaks on its WM_KEYDOWN before reading it, so typed stays "ok".
        TranslateMessage(&m);
        if (m.message == WM_CHAR) typed += static_cast<char>(m.wParam);
        if (m.message == WM_KEYDOWN && m.wParam == VK_ESCAPE) break;
        DispatchMessage(&m);
    }
    // Has to match the start call above, or the loop depth would not return to 0.
    tq::NotifyModalLoopEnd(box, tq::ModalKind::Dialog);
    EXPECT_EQ(seen, box);
    EXPECT_EQ(typed, "ok");
    EXPECT_EQ(tq::ModalLoopDepth(), 0);
    EXPECT_FALSE(tq::host::CommandsPending());
}

// The hook takes no context, so the counter is a global, and the test sets it to 0 before use.
int polls;
void CountPoll() {
    // The message is posted on the fifth call only, so GetMessage has to poll exactly that often
    // before it can return.
    if (++polls == 5) PostMessage(nullptr, WM_USER + 7, 0, 0);
}

TEST_F(HostTest, PollHooksRunWhileTheProgramWaits) {
    polls = 0;
    tq::AddIdlePollHook(CountPoll);
    tq::AddIdlePollHook(CountPoll); // once only
    MSG m;
    ASSERT_TRUE(GetMessage(&m, nullptr, 0, 0)); // blocks until the hook posts
    EXPECT_EQ(m.message, static_cast<UINT>(WM_USER + 7));
    EXPECT_EQ(polls, 5);
    PeekMessage(&m, nullptr, 0, 0, PM_NOREMOVE);
    // One peek makes one poll. Had the second AddIdlePollHook registered the function again, this
    // would count more than 6.
    EXPECT_EQ(polls, 6);
    tq::RemoveIdlePollHook(CountPoll);
    PeekMessage(&m, nullptr, 0, 0, PM_NOREMOVE);
    EXPECT_EQ(polls, 6);
}

// Host options are taken out of the argument list and the rest stays in order for the program.
// Note that --script turns headless on by itself, while a screen of 10x10, a scale of 9 or a
// --script without a file is refused. The numbers in the refused rows are not compared.
TEST_F(HostTest, OptionsComeOutOfTheCommandLine) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
        int width, height, scale;
        bool headless;
        std::vector<std::string> left;
    } cases[] = {
        {{"prog", "--screen", "800x600", "file.tqd"},
         true,
         800,
         600,
         1,
         false,
         {"prog", "file.tqd"}},
        {{"prog", "--scale=2", "--headless"}, true, 1024, 768, 2, true, {"prog"}},
        {{"prog", "--script", "s.txt", "/x"}, true, 1024, 768, 1, true, {"prog", "/x"}},
        {{"prog", "--screen", "10x10"}, false, 0, 0, 0, false, {}},
        {{"prog", "--scale", "9"}, false, 0, 0, 0, false, {}},
        {{"prog", "--script"}, false, 0, 0, 0, false, {}},
        {{"prog", "--help", "x"}, true, 1024, 768, 1, false, {"prog", "x"}},
        {{"prog", "-h"}, true, 1024, 768, 1, false, {"prog"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[1]);
        // Parsing takes writable char pointers, so argv points into a copy and the table stays
        // intact. The closing null follows the usual argv layout and is not counted in argc.
        std::vector<std::string> copy = c.args;
        std::vector<char*> argv;
        for (auto& a : copy)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        int argc = static_cast<int>(c.args.size());
        tq::host::Options o;
        std::string error;
        bool ok = tq::host::ParseOptions(argc, argv.data(), o, error);
        EXPECT_EQ(ok, c.ok);
        if (!ok) {
            EXPECT_FALSE(error.empty());
            continue;
        }
        EXPECT_EQ(o.width, c.width);
        EXPECT_EQ(o.height, c.height);
        EXPECT_EQ(o.scale, c.scale);
        EXPECT_EQ(o.headless, c.headless);
        EXPECT_EQ(o.help, c.args[1] == "--help" || c.args[1] == "-h");
        // Parsing shortens argc to what is left, so only the first argc pointers belong to the
        // result.
        std::vector<std::string> left(argv.begin(), argv.begin() + argc);
        EXPECT_EQ(left, c.left);
    }
}

// --help prints the host options and ends the program well; without a display and without a
// script a program is told it needs one of the two.
TEST_F(HostTest, HelpAndNoDisplayAreAnsweredAtStart) {
    // Takes the arguments by value because argv points into the strings, which have to live until
    // the call returns.
    auto start = [](std::vector<std::string> args) {
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        int argc = static_cast<int>(args.size());
        return tq::host::StartFromCommandLine(argc, argv.data());
    };
    // Asking for help ends the process, so the call runs in a child process.
    EXPECT_EXIT(start({"/x/tqdemo", "--help"}), testing::ExitedWithCode(0), "");
    std::string usage = tq::host::Usage("tqdemo");
    for (const char* option : {"--headless", "--script FILE", "--screen WxH", "--scale N"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;

    // Makes the start behave as on a machine without a display. The checks up to unsetenv are
    // EXPECTs, which carry on after a failure, so the variable is removed again before later tests
    // run.
    setenv("TQ_DISPLAY", "headless", 1);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(start({"/x/tqdemo"}));
    EXPECT_TRUE(tq::host::NeedsDisplayOrScript());
    // Headless alone is not enough: with no script there would be nothing to drive the program.
    EXPECT_FALSE(start({"/x/tqdemo", "--headless"}));
    EXPECT_TRUE(tq::host::NeedsDisplayOrScript());
    EXPECT_FALSE(start({"/x/tqdemo", "--scale", "0"})); // malformed: another failure
    EXPECT_FALSE(tq::host::NeedsDisplayOrScript());
    std::string said = testing::internal::GetCapturedStderr();
    // The messages name the program without its folder: /x/tqdemo becomes tqdemo.
    EXPECT_NE(said.find("tqdemo: no display to show on and no script to run"), std::string::npos)
        << said;
    EXPECT_NE(said.find("tqdemo: --scale needs 1 to 4"), std::string::npos) << said;
    std::string script = Write("s.txt", "quit\n");
    // A script is enough to start, even while the variable still rules out a display.
    EXPECT_TRUE(start({"/x/tqdemo", "--script", script}));
    unsetenv("TQ_DISPLAY");
}

TEST_F(HostTest, DosBoxStyleWindowIsFoundByTitle) {
    // What a DOS program's window needs: an ordinary class, a title FindWindow matches,
    // the fixed system font for its text, BringWindowToTop.
    static std::string lines;
    WNDCLASS wc{};
    wc.lpfnWndProc = [](HWND h, UINT msg, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (msg == WM_PAINT) {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(h, &ps);
            SelectObject(dc, GetStockObject(SYSTEM_FIXED_FONT));
            TextOut(dc, 0, 0, lines.c_str(), static_cast<int>(lines.size()));
            EndPaint(h, &ps);
            return 0;
        }
        return DefWindowProc(h, msg, wParam, lParam);
    };
    wc.hbrBackground = (HBRUSH)GetStockObject(BLACK_BRUSH);
    wc.lpszClassName = "TqDosBox";
    ASSERT_TRUE(RegisterClass(&wc));
    lines = "C:\\>";
    HWND main = CreateWindow("ScriptProgram", "Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 600,
                             400, nullptr, nullptr, nullptr, nullptr);
    HWND box = CreateWindow("TqDosBox", "Collect System Data", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                            100, 100, 640, 400, nullptr, nullptr, nullptr, nullptr);
    // Lets the pending messages, the paint among them, run before the window is looked up.
    tq::host::RunUntilIdle();
    // The title is given in lower case here to show that the match ignores case.
    EXPECT_EQ(FindWindow(nullptr, "collect system data"), box);
    BringWindowToTop(box);
    EXPECT_EQ(GetTopWindow(nullptr), box);
    DestroyWindow(box);
    EXPECT_EQ(FindWindow(nullptr, "Collect System Data"), nullptr);
    (void)main;
}

} // namespace

namespace {

TEST_F(HostTest, HeldScrollArrowRepeatsOnTheVirtualClock) {
    // Static for the captureless window procedure, and therefore cleared, since its contents would
    // outlive a run of the test.
    static std::vector<WPARAM> codes;
    codes.clear();
    WNDCLASS wc{};
    wc.lpfnWndProc = [](HWND h, UINT msg, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (msg == WM_VSCROLL) codes.push_back(wParam);
        return DefWindowProc(h, msg, wParam, lParam);
    };
    wc.lpszClassName = "Held";
    RegisterClass(&wc);
    HWND h = CreateWindow("Held", "held", WS_POPUP | WS_VSCROLL | WS_VISIBLE, 0, 0, 200, 200,
                          nullptr, nullptr, nullptr, nullptr);
    tq::host::RunUntilIdle();
    // The press starts the tracking loop; the hook lets a second pass, then releases.
    tq::SetModalLoopHook(
        [](HWND, tq::ModalKind kind, void*) {
            if (kind == tq::ModalKind::ScrollTrack)
                tq::host::QueueCommands({"wait 1000", "up 190 190"});
        },
        nullptr);
    tq::InjectMouseButton(0, true, 190, 190); // the down arrow, bottom right
    tq::host::RunUntilIdle();
    // One step on the press, repeats from 400 ms every 100 ms, then the end.
    std::vector<WPARAM> want(8, SB_LINEDOWN);
    want.push_back(SB_ENDSCROLL);
    EXPECT_EQ(codes, want);
    (void)h;
}

} // namespace
