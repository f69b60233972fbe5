// The framework's collections: lists of pointers and strings, and the arrays.
#pragma once

#include "afx.h"

#include <vector>

// Keeps pointers, strings and plain values in doubly linked lists and growable arrays behind the
// framework's interface. The list template carves nodes out of blocks and recycles them through a
// free list: adding takes a node from NewNode and links it, removing unlinks it and hands it to
// Release, and removing the last one returns the blocks. A POSITION is a node's address seen
// through the empty base declared here, so it holds good until that node goes. The array template
// wraps a std::vector and checks indexes with ASSERT. Thin named classes fix the element types and
// add run-time class information.
struct __POSITION {};
typedef __POSITION* POSITION;
// AsNode's debug check rejects this value along with NULL, so it cannot stand for a node.
#define BEFORE_START_POSITION ((POSITION)(intptr_t)-1)

// A doubly linked list whose nodes are allocated blockSize at a time and kept on a free list, as
// the framework's lists are; a POSITION is a node.
template <class T> class TqListOf : public CObject {
protected:
    // Deriving from __POSITION lets a Node* go out as a POSITION without a cast; AsNode makes the
    // way back.
    struct Node : __POSITION {
        Node* next;
        Node* prev;
        T data;
    };

public:
    // A block size of zero or less would leave NewNode without nodes to thread, so it becomes 10.
    explicit TqListOf(int blockSize = 10) : m_blockSize(blockSize > 0 ? blockSize : 10) {}
    // Frees the nodes but not what pointer elements point to; those objects stay with the caller.
    ~TqListOf() override { FreeAll(); }

    int GetCount() const { return m_count; }
    BOOL IsEmpty() const { return m_count == 0; }

    T& GetHead() {
        ASSERT(m_head);
        return m_head->data;
    }
    const T& GetHead() const {
        ASSERT(m_head);
        return m_head->data;
    }
    T& GetTail() {
        ASSERT(m_tail);
        return m_tail->data;
    }
    const T& GetTail() const {
        ASSERT(m_tail);
        return m_tail->data;
    }

    T RemoveHead() {
        ASSERT(m_head);
        // The value is copied out first because freeing the node resets its data and, for the last
        // node, frees its whole block.
        T old = m_head->data;
        FreeNode(m_head);
        return old;
    }
    T RemoveTail() {
        ASSERT(m_tail);
        T old = m_tail->data;
        FreeNode(m_tail);
        return old;
    }

    POSITION AddHead(const T& value) {
        // NewNode sets the new node's own links; the neighbour's link and the ends of the list are
        // set here. In an empty list the node becomes head and tail at once.
        Node* n = NewNode(nullptr, m_head);
        n->data = value;
        if (m_head)
            m_head->prev = n;
        else
            m_tail = n;
        m_head = n;
        return n;
    }
    POSITION AddTail(const T& value) {
        Node* n = NewNode(m_tail, nullptr);
        n->data = value;
        if (m_tail)
            m_tail->next = n;
        else
            m_head = n;
        m_tail = n;
        return n;
    }
    void AddHead(const TqListOf& other) {
        // Walks the other list from its tail so that its order survives: adding C, B and A at the
        // head in turn leaves A, B, C in front.
        for (Node* n = other.m_tail; n; n = n->prev)
            AddHead(n->data);
    }
    void AddTail(const TqListOf& other) {
        for (Node* n = other.m_head; n; n = n->next)
            AddTail(n->data);
    }
    void RemoveAll() {
        // FreeAll leaves the ends and the count alone, so they are reset here; otherwise they
        // would still refer to freed nodes.
        FreeAll();
        m_head = m_tail = nullptr;
        m_count = 0;
    }

    POSITION GetHeadPosition() const { return m_head; }
    POSITION GetTailPosition() const { return m_tail; }
    // pos moves on before the value is returned, so the caller may remove the node just read and
    // carry on. After the last node pos is NULL, which ends a loop.
    T& GetNext(POSITION& pos) {
        Node* n = AsNode(pos);
        pos = n->next;
        return n->data;
    }
    const T& GetNext(POSITION& pos) const {
        Node* n = AsNode(pos);
        pos = n->next;
        return n->data;
    }
    T& GetPrev(POSITION& pos) {
        Node* n = AsNode(pos);
        pos = n->prev;
        return n->data;
    }
    const T& GetPrev(POSITION& pos) const {
        Node* n = AsNode(pos);
        pos = n->prev;
        return n->data;
    }
    T& GetAt(POSITION pos) { return AsNode(pos)->data; }
    const T& GetAt(POSITION pos) const { return AsNode(pos)->data; }
    void SetAt(POSITION pos, const T& value) { AsNode(pos)->data = value; }
    void RemoveAt(POSITION pos) {
        Node* n = AsNode(pos);
        // The neighbours are relinked before Release, which reuses the node's next link for the
        // free list. A sole node is both head and tail, so both ends take its NULL links.
        if (n == m_head)
            m_head = n->next;
        else
            n->prev->next = n->next;
        if (n == m_tail)
            m_tail = n->prev;
        else
            n->next->prev = n->prev;
        Release(n);
    }
    // A NULL position means the head of the list here and the tail in InsertAfter.
    POSITION InsertBefore(POSITION pos, const T& value) {
        if (!pos) return AddHead(value);
        Node* at = AsNode(pos);
        Node* n = NewNode(at->prev, at);
        n->data = value;
        if (at->prev)
            at->prev->next = n;
        else
            m_head = n;
        at->prev = n;
        return n;
    }
    POSITION InsertAfter(POSITION pos, const T& value) {
        if (!pos) return AddTail(value);
        Node* at = AsNode(pos);
        Node* n = NewNode(at, at->next);
        n->data = value;
        if (at->next)
            at->next->prev = n;
        else
            m_tail = n;
        at->next = n;
        return n;
    }
    // The first node holding value after startAfter (from the head when NULL); NULL if none.
    POSITION FindValue(const T& value, POSITION startAfter = nullptr) const {
        Node* n = startAfter ? AsNode(startAfter)->next : m_head;
        for (; n; n = n->next)
            if (n->data == value) return n;
        return nullptr;
    }
    // The node at a zero-based index; NULL when the index is out of range.
    POSITION FindIndex(int index) const {
        // The range check also covers an empty list. Index 2 then follows two next links from the
        // head, so the cost grows with the index.
        if (index < 0 || index >= m_count) return nullptr;
        Node* n = m_head;
        while (index-- > 0)
            n = n->next;
        return n;
    }

protected:
    static Node* AsNode(POSITION pos) {
        ASSERT(pos != nullptr && pos != BEFORE_START_POSITION);
        return static_cast<Node*>(pos);
    }
    Node* NewNode(Node* prev, Node* next) {
        if (!m_free) {
            // One block of blockSize nodes, threaded onto the free list.
            auto* block = new Block;
            block->next = m_blocks;
            block->nodes = new Node[m_blockSize];
            m_blocks = block;
            // Runs backwards so that nodes[0] ends up first on the free list: a fresh block of 10
            // is handed out in the order 0 to 9.
            for (int i = m_blockSize - 1; i >= 0; --i) {
                block->nodes[i].next = m_free;
                m_free = &block->nodes[i];
            }
        }
        Node* n = m_free;
        m_free = n->next;
        n->prev = prev;
        n->next = next;
        n->data = T();
        ++m_count;
        return n;
    }
    void FreeNode(Node* n) { RemoveAt(n); }
    void Release(Node* n) {
        // Drops the old value at once, so that a CString does not keep its text while the node
        // waits on the free list.
        n->data = T();
        n->next = m_free;
        m_free = n;
        if (--m_count == 0) {
            // An empty list gives its blocks back, as the framework does.
            FreeAll();
            m_head = m_tail = nullptr;
        }
    }
    void FreeAll() {
        while (m_blocks) {
            Block* b = m_blocks;
            m_blocks = b->next;
            delete[] b->nodes;
            delete b;
        }
        m_free = nullptr;
    }

    struct Block {
        Block* next;
        Node* nodes;
    };
    Node* m_head = nullptr;
    Node* m_tail = nullptr;
    Node* m_free = nullptr;
    Block* m_blocks = nullptr;
    int m_count = 0;
    int m_blockSize;
};

// Holds bare CObject pointers: removing an entry or destroying the list does not delete the
// object, and Find compares addresses.
class CObList : public TqListOf<CObject*> {
    DECLARE_DYNAMIC(CObList)
public:
    explicit CObList(int blockSize = 10) : TqListOf(blockSize) {}
    POSITION Find(CObject* value, POSITION startAfter = nullptr) const {
        return FindValue(value, startAfter);
    }
};

class CPtrList : public TqListOf<void*> {
    DECLARE_DYNAMIC(CPtrList)
public:
    explicit CPtrList(int blockSize = 10) : TqListOf(blockSize) {}
    POSITION Find(void* value, POSITION startAfter = nullptr) const {
        return FindValue(value, startAfter);
    }
};

// Keeps its own CString for each text, and Find compares contents, not addresses. The two methods
// taking text hide the base's AddHead and AddTail, including the forms that add a whole list.
class CStringList : public TqListOf<CString> {
    DECLARE_DYNAMIC(CStringList)
public:
    explicit CStringList(int blockSize = 10) : TqListOf(blockSize) {}
    POSITION AddHead(const char* text) { return TqListOf::AddHead(CString(text)); }
    POSITION AddTail(const char* text) { return TqListOf::AddTail(CString(text)); }
    POSITION Find(const char* value, POSITION startAfter = nullptr) const {
        return FindValue(CString(value), startAfter);
    }
};

// A growable array with the framework's interface. Indexes are checked in debug builds; SetAtGrow
// and InsertAt grow the array as needed.
template <class T, class ARG = T> class TqArrayOf : public CObject {
public:
    int GetSize() const { return (int)m_data.size(); }
    int GetUpperBound() const { return (int)m_data.size() - 1; }
    void SetSize(int newSize, int growBy = -1) {
        ASSERT(newSize >= 0);
        if (growBy >= 0) m_growBy = growBy;
        m_data.resize(newSize < 0 ? 0 : (size_t)newSize);
    }
    void FreeExtra() { m_data.shrink_to_fit(); }
    void RemoveAll() { m_data.clear(); }

    T GetAt(int index) const {
        ASSERT(index >= 0 && index < GetSize());
        return m_data[(size_t)index];
    }
    void SetAt(int index, ARG value) {
        ASSERT(index >= 0 && index < GetSize());
        m_data[(size_t)index] = value;
    }
    T& ElementAt(int index) {
        ASSERT(index >= 0 && index < GetSize());
        return m_data[(size_t)index];
    }
    T operator[](int index) const { return GetAt(index); }
    // The non-const form gives a reference, so an element can be assigned through it; the const
    // form above returns a copy. Neither grows the array.
    T& operator[](int index) { return ElementAt(index); }

    void SetAtGrow(int index, ARG value) {
        ASSERT(index >= 0);
        // Growing to index + 1 fills the gap with zero or empty elements: setting index 5 in an
        // array of 2 makes the size 6 and leaves elements 2 to 4 blank.
        if (index >= GetSize()) m_data.resize((size_t)index + 1);
        m_data[(size_t)index] = value;
    }
    int Add(ARG value) {
        m_data.push_back(value);
        return GetUpperBound();
    }
    void InsertAt(int index, ARG value, int count = 1) {
        ASSERT(index >= 0 && count > 0);
        // An index past the end first pads the array: inserting at 5 into 2 elements resizes to 5,
        // then the new elements go in from 5.
        if (index > GetSize()) m_data.resize((size_t)index);
        m_data.insert(m_data.begin() + index, (size_t)count, T(value));
    }
    void RemoveAt(int index, int count = 1) {
        ASSERT(index >= 0 && count >= 0 && index + count <= GetSize());
        if (index < 0 || count <= 0 || index >= GetSize()) return;
        // Release builds clip a count that runs past the end: removing 5 from index 3 of 6
        // elements removes 3.
        if (index + count > GetSize()) count = GetSize() - index;
        m_data.erase(m_data.begin() + index, m_data.begin() + index + count);
    }

protected:
    std::vector<T> m_data;
    int m_growBy = 0;
};

// T is what the array stores and ARG what its setters accept, so CStringArray takes a const char*
// and converts it. DECLARE_DYNAMIC just declares the run-time class object, so each name needs one
// IMPLEMENT_DYNAMIC in a source file.
#define TQ_DECLARE_ARRAY(name, T, ARG)                                                             \
    class name : public TqArrayOf<T, ARG> {                                                        \
        DECLARE_DYNAMIC(name)                                                                      \
    };

TQ_DECLARE_ARRAY(CByteArray, BYTE, BYTE)
TQ_DECLARE_ARRAY(CWordArray, WORD, WORD)
TQ_DECLARE_ARRAY(CDWordArray, DWORD, DWORD)
TQ_DECLARE_ARRAY(CUIntArray, UINT, UINT)
TQ_DECLARE_ARRAY(CPtrArray, void*, void*)
TQ_DECLARE_ARRAY(CObArray, CObject*, CObject*)
TQ_DECLARE_ARRAY(CStringArray, CString, const char*)
