// DBObject: a file of fixed-size records after a 4-byte header that names their kind and size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include <windows.h>

namespace tq {
class WholeFileWriter;
}

#pragma pack(push, 1)
struct DBObjectHeader {
    uint16_t kind;
    uint16_t recordSize;
};
#pragma pack(pop)
static_assert(sizeof(DBObjectHeader) == 4);
static_assert(offsetof(DBObjectHeader, kind) == 0);
static_assert(offsetof(DBObjectHeader, recordSize) == 2);

// Every operation returns 1 for success and 0 for failure. Record buffers are the caller's, of
// the record size. The current record is the number of the one the next GetNext delivers.
class DBObject {
public:
    DBObject();
    ~DBObject();
    DBObject(const DBObject&) = delete;
    DBObject& operator=(const DBObject&) = delete;

    // Makes the file anew and writes its header. It is written beside an old file of that name,
    // which it replaces at Close only when every write succeeded: until then, and after a failed
    // write, the old file stays as it was.
    int Create(const char* path, uint16_t kind, uint16_t recordSize);
    // Opens a file whose header names this kind and record size; else the object stays closed.
    int Open(const char* path, uint16_t kind, uint16_t recordSize);
    // 0 when nothing was open, or when a file made by Create could not be put in place.
    int Close();

    int Rewind();
    int Goto(int32_t n);
    int SeekEnd();

    int GetFirst(void* record);
    int GetNext(void* record);
    int GetLast(void* record);
    int GetPrev(void* record);
    int Append(const void* record);
    int Update(const void* record); // rewrites the record read last
    // The first record whose leading text (at most 64 characters) equals key, ignoring case.
    int Find(const char* key, void* record);

    bool IsOpen() const { return file != HFILE_ERROR; }
    int32_t CurrentRecord() const { return current; }
    int32_t RecordCount() const { return count; }
    uint16_t RecordSize() const { return recordSize; }
    uint16_t Kind() const { return kind; }

private:
    int ReadRecord(void* record);

    HFILE file = HFILE_ERROR;
    std::unique_ptr<tq::WholeFileWriter> created; // the file Create makes, until Close
    int32_t current = -1;
    int32_t count = 0;
    uint16_t recordSize = 0;
    uint16_t kind = 0;
};

// Writes a file of kind holding exactly record (recordSize bytes) at path (a DOS path), beside an
// old file that it replaces only once every byte was written. 1 when written.
int WriteSingleRecordFile(const char* path, uint16_t kind, const void* record, uint16_t recordSize);
