#include "infowindows/page_files.h"

#include "render/page_renderer.h"

#include "crt/stdio.h"
#include <windows.h>

void MakePageFile(int kind, char (&path)[PAGE_PATH_SIZE], uint32_t* extent) {
    path[0] = '\0';
    uint32_t input = *extent;
    *extent = 0;
    if (GetTempFileName(0, "MF", 0, path) == 0) {
        path[0] = '\0';
        return;
    }
    *extent = input;
    RenderPageToMetafile(kind, path, extent);
    // A file the renderer could not make into a metafile would only be left behind.
    HMETAFILE check = GetMetaFile(path);
    if (!check) {
        DeletePageFile(path);
        path[0] = '\0';
        *extent = 0;
        return;
    }
    DeleteMetaFile(check);
}

void DeletePageFile(const char* path) {
    if (path && path[0]) crt::remove(path);
}
