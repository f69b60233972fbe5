// The loader side of compiled resources: which module an instance has, and lookups by name.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>

#include "internal/handle_table.h"
#include "tq/resources.h"
#include "win/resources.h"

namespace tq {

namespace {

// Maps each instance to its registered resource module and answers lookups in that module's
// tables. The finders for menus, dialogs, accelerators, bitmaps, icons and cursors get the module
// from FindResourceModule and scan one table through FindByName and ResourceNameMatches; strings
// are found by binary search. Results point into the registered module's own tables, so a module
// must outlive their use. Accelerator tables also get a 16-bit handle on first load, which
// AcceleratorTemplateFromHandle turns back into the table.
std::map<HINSTANCE, const ResourceModule*>& Modules() {
    static std::map<HINSTANCE, const ResourceModule*> modules;
    return modules;
}

bool EqualIgnoringCase(const char* a, const char* b) {
    for (; *a && *b; ++a, ++b) {
        unsigned char x = static_cast<unsigned char>(*a), y = static_cast<unsigned char>(*b);
        if (x >= 'a' && x <= 'z') x = static_cast<unsigned char>(x - 32);
        if (y >= 'a' && y <= 'z') y = static_cast<unsigned char>(y - 32);
        if (x != y) return false;
    }
    // The loop stops where either string ends, so this is true only if both end together: "AB"
    // against "ABC" compares NUL with 'C' and fails.
    return *a == *b;
}

template <class T> const T* FindByName(const T* list, size_t count, LPCSTR name) {
    // A null name is refused before the number test, so resource number 0, whose pointer form is
    // null, finds nothing.
    if (!list || !name) return nullptr;
    for (size_t i = 0; i < count; ++i)
        if (ResourceNameMatches(list[i].name, name)) return &list[i];
    return nullptr;
}

struct LoadedAccelerators {
    const AcceleratorTemplate* table;
};

HandleTable<LoadedAccelerators>& AcceleratorHandles() {
    static HandleTable<LoadedAccelerators> handles;
    return handles;
}

// Keyed by the table's address, so loading the same table again yields the handle it already has.
std::map<const AcceleratorTemplate*, uint16_t>& AcceleratorHandleOf() {
    static std::map<const AcceleratorTemplate*, uint16_t> handles;
    return handles;
}

} // namespace

const AcceleratorTemplate* AcceleratorTemplateFromHandle(HACCEL accel) {
    LoadedAccelerators* a = AcceleratorHandles().Get(HandleValue(accel));
    return a ? a->table : nullptr;
}

// Keeps the pointer, not a copy. A null module removes the instance; a module registered under the
// null instance serves instances that have none of their own.
void RegisterResourceModule(HINSTANCE instance, const ResourceModule* module) {
    if (module)
        Modules()[instance] = module;
    else
        Modules().erase(instance);
}

const ResourceModule* FindResourceModule(HINSTANCE instance) {
    const auto& modules = Modules();
    auto it = modules.find(instance);
    if (it == modules.end()) it = modules.find(nullptr);
    return it == modules.end() ? nullptr : it->second;
}

// The number test must come first: such a name is a small integer in a pointer's place, and
// reading name[0] would dereference it.
bool ResourceNameMatches(const ResourceId& id, LPCSTR name) {
    if (IS_INTRESOURCE(name))
        return !id.name && id.number == static_cast<uint16_t>(reinterpret_cast<uintptr_t>(name));
    if (name[0] == '#') {
        // "#123" names resource number 123.
        char* end = nullptr;
        unsigned long n = std::strtoul(name + 1, &end, 10);
        // The whole rest must be digits that fit 16 bits: "#12" matches number 12, while "#",
        // "#12a" and "#70000" match nothing.
        return !id.name && end != name + 1 && *end == 0 && n <= 0xFFFF && id.number == n;
    }
    return id.name && EqualIgnoringCase(id.name, name);
}

const StringResource* FindStringResource(HINSTANCE instance, UINT id) {
    const ResourceModule* m = FindResourceModule(instance);
    if (!m || !m->strings || id > 0xFFFF) return nullptr;
    const StringResource* end = m->strings + m->stringCount;
    // The binary search needs the module's strings sorted by ascending id. It stops at the first
    // id not below the wanted one, which may be a larger id or the end, hence the check after it.
    const StringResource* it = std::lower_bound(
        m->strings, end, id, [](const StringResource& s, UINT v) { return s.id < v; });
    return it != end && it->id == id ? it : nullptr;
}

const MenuTemplate* FindMenuTemplate(HINSTANCE instance, LPCSTR name) {
    const ResourceModule* m = FindResourceModule(instance);
    return m ? FindByName(m->menus, m->menuCount, name) : nullptr;
}

const DialogTemplate* FindDialogTemplate(HINSTANCE instance, LPCSTR name) {
    const ResourceModule* m = FindResourceModule(instance);
    return m ? FindByName(m->dialogs, m->dialogCount, name) : nullptr;
}

const AcceleratorTemplate* FindAcceleratorTemplate(HINSTANCE instance, LPCSTR name) {
    const ResourceModule* m = FindResourceModule(instance);
    return m ? FindByName(m->accelerators, m->acceleratorCount, name) : nullptr;
}

const RawResource* FindBitmapData(HINSTANCE instance, LPCSTR name) {
    const ResourceModule* m = FindResourceModule(instance);
    return m ? FindByName(m->bitmaps, m->bitmapCount, name) : nullptr;
}

const RawResource* FindIconData(HINSTANCE instance, LPCSTR name) {
    const ResourceModule* m = FindResourceModule(instance);
    return m ? FindByName(m->icons, m->iconCount, name) : nullptr;
}

const RawResource* FindCursorData(HINSTANCE instance, LPCSTR name) {
    const ResourceModule* m = FindResourceModule(instance);
    return m ? FindByName(m->cursors, m->cursorCount, name) : nullptr;
}

} // namespace tq

int LoadString(HINSTANCE instance, UINT id, LPSTR buffer, int size) {
    if (!buffer || size <= 0) return 0;
    const tq::StringResource* s = tq::FindStringResource(instance, id);
    // A missing string leaves the buffer as it was (callers keep a preset text then).
    if (!s) return 0;
    // One byte is kept for the NUL: a string of length 10 in a buffer of 5 gives 4 characters and
    // returns 4.
    int n = std::min<int>(s->length, size - 1);
    std::memcpy(buffer, s->text, static_cast<size_t>(n));
    buffer[n] = 0;
    return n;
}

HACCEL LoadAccelerators(HINSTANCE instance, LPCSTR name) {
    const tq::AcceleratorTemplate* table = tq::FindAcceleratorTemplate(instance, name);
    if (!table) return nullptr;
    // A new map entry starts at 0, which means no handle yet; the reference lets the handle be
    // stored in that same entry.
    uint16_t& value = tq::AcceleratorHandleOf()[table];
    if (value == 0)
        value = tq::AcceleratorHandles().Add(
            std::make_unique<tq::LoadedAccelerators>(tq::LoadedAccelerators{table}));
    return HandleFromValue<HACCEL>(value);
}
