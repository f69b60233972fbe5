#include "sysdata/dbobject.h"

#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "crt/string.h"
#include "tq/kernel.h"

namespace {

constexpr LONG HeaderSize = sizeof(DBObjectHeader);
constexpr size_t KeyLength = 64; // the leading text field that Find compares

} // namespace

DBObject::DBObject() = default;

DBObject::~DBObject() {
    Close();
}

int DBObject::Create(const char* path, uint16_t newKind, uint16_t newRecordSize) {
    Close();
    if (newRecordSize == 0) return 0; // no record could be counted or read
    created = std::make_unique<tq::WholeFileWriter>(path);
    file = created->Handle();
    DBObjectHeader header{newKind, newRecordSize};
    unsigned char bytes[sizeof header];
    std::memcpy(bytes, &header, sizeof header);
    if (file == HFILE_ERROR || _lwrite(file, bytes, sizeof bytes) != sizeof bytes) {
        created.reset(); // nothing of it is left
        file = HFILE_ERROR;
        return 0;
    }
    kind = newKind;
    recordSize = newRecordSize;
    return 1;
}

int DBObject::Open(const char* path, uint16_t wantedKind, uint16_t wantedRecordSize) {
    Close();
    if (wantedRecordSize == 0) return 0;
    file = _lopen(path, READ_WRITE);
    if (file == HFILE_ERROR) return 0;
    unsigned char bytes[sizeof(DBObjectHeader)];
    DBObjectHeader header{};
    bool ok = _lread(file, bytes, sizeof bytes) == sizeof bytes;
    if (ok) {
        std::memcpy(&header, bytes, sizeof header);
        ok = header.kind == wantedKind && header.recordSize == wantedRecordSize;
    }
    LONG length = ok ? _llseek(file, 0, 2) : -1;
    if (!ok || length < HeaderSize) {
        _lclose(file);
        file = HFILE_ERROR;
        return 0;
    }
    kind = wantedKind;
    recordSize = wantedRecordSize;
    // The header takes part in the division, as the files have always been counted.
    count = length / recordSize;
    return Rewind();
}

int DBObject::Close() {
    if (file == HFILE_ERROR) return 0;
    bool placed = true;
    if (created) {
        placed = created->Commit(); // closes the file
        created.reset();
    } else {
        _lclose(file);
    }
    file = HFILE_ERROR;
    count = 0;
    current = -1;
    return placed ? 1 : 0;
}

int DBObject::Rewind() {
    if (_llseek(file, HeaderSize, 0) != HeaderSize) return 0;
    current = 0;
    return 1;
}

int DBObject::Goto(int32_t n) {
    if (n < 0 || n >= count || !Rewind()) return 0;
    LONG offset = HeaderSize + static_cast<LONG>(n) * recordSize;
    if (_llseek(file, offset, 0) != offset) return 0;
    current = n;
    return 1;
}

int DBObject::SeekEnd() {
    _llseek(file, 0, 2);
    return 1;
}

int DBObject::ReadRecord(void* record) {
    std::memset(record, 0, recordSize);
    return _lread(file, record, recordSize) == recordSize ? 1 : 0;
}

int DBObject::GetFirst(void* record) {
    if (!Rewind() || !ReadRecord(record)) return 0;
    ++current;
    return 1;
}

int DBObject::GetNext(void* record) {
    if (file == HFILE_ERROR || current >= count) return 0;
    if (!ReadRecord(record)) return 0;
    ++current;
    return 1;
}

int DBObject::GetLast(void* record) {
    if (!Goto(count - 1) || !ReadRecord(record)) return 0;
    ++current;
    return 1;
}

int DBObject::GetPrev(void* record) {
    // The current record stays at the one read, so the next GetPrev goes one further back.
    if (!Goto(current - 1) || !ReadRecord(record)) return 0;
    return 1;
}

int DBObject::Append(const void* record) {
    if (file == HFILE_ERROR) return 0;
    SeekEnd();
    if (_lwrite(file, record, recordSize) != recordSize) return 0;
    ++count;
    current = count;
    return 1;
}

int DBObject::Update(const void* record) {
    if (!Goto(current - 1)) return 0;
    if (_lwrite(file, record, recordSize) != recordSize) return 0;
    ++current;
    return 1;
}

int DBObject::Find(const char* key, void* record) {
    if (file == HFILE_ERROR || !key) return 0;
    // One byte more than a record, so that the leading text always ends.
    std::unique_ptr<char[]> work(new (std::nothrow) char[recordSize + 1u]);
    if (!work) {
        MessageBox(nullptr, "Memory Allocation failed", "DBObject::Find", MB_OK);
        return 0;
    }
    if (!Rewind()) return 0;
    const size_t compared = recordSize < KeyLength ? recordSize : KeyLength;
    for (int32_t i = 0; i < count; ++i) {
        // The count takes the header bytes in, so the last record may be partial: what arrives of
        // it is compared, the rest of the buffer reading as zeros.
        std::memset(work.get(), 0, recordSize + 1u);
        if (_lread(file, work.get(), recordSize) == UINT(HFILE_ERROR)) return 0;
        ++current;
        if (crt::strnicmp(key, work.get(), compared) == 0) {
            std::memset(record, 0, recordSize);
            std::memcpy(record, work.get(), recordSize);
            return 1;
        }
    }
    return 0;
}

int WriteSingleRecordFile(const char* path, uint16_t kind, const void* record,
                          uint16_t recordSize) {
    if (!path || !path[0]) return 0;
    // The whole file in one write, so that a failed write leaves the old file whole.
    const DBObjectHeader header{kind, recordSize};
    std::string bytes(sizeof header + recordSize, '\0');
    std::memcpy(bytes.data(), &header, sizeof header);
    std::memcpy(bytes.data() + sizeof header, record, recordSize);
    return tq::WriteWholeFile(path, bytes) ? 1 : 0;
}
