// Started as PROBE.EXE: appends how it was started to probe.out in its working directory and
// ends with the exit code that "EXIT=n" in its command tail asks for.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    char cwd[4096] = "";
    if (!getcwd(cwd, sizeof cwd)) cwd[0] = 0;
    FILE* f = fopen("probe.out", "ab");
    if (!f) return 100;
    const char* dosCwd = getenv("TQ_DOS_CWD");
    fprintf(f, "argc=%d\n", argc);
    for (int i = 1; i < argc; ++i)
        fprintf(f, "arg=%s\n", argv[i]);
    fprintf(f, "cwd=%s\ndoscwd=%s\n", cwd, dosCwd ? dosCwd : "");
    fclose(f);
    printf("probe ran\n");
    fflush(stdout); // shown at once, before any wait
    // "PRINT=text" writes the rest of the tail, with \r \b \t \n written as control characters.
    if (argc > 1) {
        if (const char* print = strstr(argv[1], "PRINT=")) {
            for (const char* p = print + 6; *p; ++p) {
                if (*p == '\\' && p[1]) {
                    ++p;
                    putchar(*p == 'r'   ? '\r'
                            : *p == 'b' ? '\b'
                            : *p == 't' ? '\t'
                            : *p == 'n' ? '\n'
                                        : *p);
                } else {
                    putchar(*p);
                }
            }
            fflush(stdout);
        }
    }
    int code = 0;
    if (argc > 1) {
        if (const char* exit = strstr(argv[1], "EXIT=")) code = atoi(exit + 5);
        if (const char* wait = strstr(argv[1], "SLEEP="))
            usleep(static_cast<useconds_t>(atoi(wait + 6)) * 1000);
    }
    return code;
}
