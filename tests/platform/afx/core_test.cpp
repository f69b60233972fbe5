// Run-time classes, strings, collections and files of the framework.
#include "temp_machine.h"

#include <afxwin.h>

#include <gtest/gtest.h>

#include <cstring>

// Can be created by its class record alone. The non-zero sides shows that CreateObject ran the
// constructor and did not just hand out memory.
class CShape : public CObject {
    DECLARE_DYNCREATE(CShape)
public:
    int sides = 3;
};
IMPLEMENT_DYNCREATE(CShape, CObject)

class CSquare : public CShape {
    // Has a class record for IsKindOf and its name, but no creating function, so CreateObject on
    // it gives null.
    DECLARE_DYNAMIC(CSquare)
};
IMPLEMENT_DYNAMIC(CSquare, CShape)

TEST(AfxObject, RuntimeClassesKnowTheirBasesAndCreateWhenDynCreate) {
    CSquare square;
    EXPECT_TRUE(square.IsKindOf(RUNTIME_CLASS(CShape)));
    EXPECT_TRUE(square.IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(square.IsKindOf(RUNTIME_CLASS(CWnd)));
    EXPECT_STREQ(square.GetRuntimeClass()->m_lpszClassName, "CSquare");

    // The caller owns the object and deletes it through CObject, whose destructor is virtual.
    CObject* made = RUNTIME_CLASS(CShape)->CreateObject();
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(CShape)));
    EXPECT_EQ(static_cast<CShape*>(made)->sides, 3);
    delete made;
    EXPECT_EQ(RUNTIME_CLASS(CSquare)->CreateObject(), nullptr); // DECLARE_DYNAMIC only

    std::string dumped;
    CDumpContext dc(&dumped);
    square.Dump(dc);
    EXPECT_NE(dumped.find("CSquare"), std::string::npos);
}

TEST(AfxObjectDeathTest, FailedAssertNamesFileAndLine) {
    // The report of a failed assertion, which every build has.
    EXPECT_DEATH(AfxAssertFailedLine("C:\\SRC\\core_test.cpp", 42),
                 "Assertion Failed: core_test\\.cpp, line 42");
    // EXPECT_DEATH matches the message as a regular expression, hence the escaped dot. This path
    // uses forward slashes and the one above backslashes; the directory is dropped from both.
    EXPECT_DEATH(AfxAssertValidObject(nullptr, "afx/wnd.cpp", 7),
                 "Assertion Failed: wnd\\.cpp, line 7");
#ifdef _DEBUG
    // The line is matched by a pattern, so that edits further up do not break the test.
    EXPECT_DEATH(ASSERT(1 == 2), "Assertion Failed: core_test\\.cpp, line [0-9]+");
#else
    int evaluated = 0;
    ASSERT(++evaluated == 2); // compiled out of a release build, as the framework's is
    EXPECT_EQ(evaluated, 0);
#endif
}

TEST(AfxString, ExtractionAndSearchClipToTheString) {
    const CString s("Hello, World");
    struct Case {
        CString got;
        const char* want;
    };
    // Counts and starts outside the string are clipped, not refused: Left(-1) is empty, Mid(20, 2)
    // starts past the 12 characters and is empty, and Mid(-3, 2) starts at 0 and gives "He".
    const Case cases[] = {
        {s.Left(5), "Hello"},       {s.Left(99), "Hello, World"},
        {s.Left(-1), ""},           {s.Right(5), "World"},
        {s.Right(0), ""},           {s.Mid(7), "World"},
        {s.Mid(7, 2), "Wo"},        {s.Mid(20, 2), ""},
        {s.Mid(-3, 2), "He"},       {s.SpanExcluding(","), "Hello"},
        {s + "!", "Hello, World!"}, {"<" + s, "<Hello, World"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(c.got, c.want);
    EXPECT_EQ(s.Find('o'), 4);
    EXPECT_EQ(s.Find("World"), 7);
    EXPECT_EQ(s.Find('z'), -1);
    EXPECT_EQ(s.ReverseFind('o'), 8);
    EXPECT_EQ(s.GetAt(1), 'e');
    EXPECT_EQ(s.GetLength(), 12);
}

TEST(AfxString, CaseComparisonAndBuffers) {
    // E9 and C9 are the small and capital e acute of the Windows ANSI code page, so case mapping
    // has to reach beyond ASCII.
    CString a("abc\xE9");
    CString upper = a;
    upper.MakeUpper();
    EXPECT_STREQ(upper, "ABC\xC9");
    EXPECT_EQ(a.CompareNoCase("ABC\xC9"), 0);
    EXPECT_LT(CString("abc").Compare("abd"), 0);
    EXPECT_TRUE(CString("b") > "a");
    EXPECT_TRUE(CString("x") == "x");
    EXPECT_TRUE("y" != CString("x"));

    CString b;
    EXPECT_TRUE(b.IsEmpty());
    char* p = b.GetBuffer(10);
    std::strcpy(p, "12345");
    // Without a length the string is measured up to its terminator, giving 5 here.
    // ReleaseBuffer(2) below sets the length itself and cuts "12345" to "12".
    b.ReleaseBuffer();
    EXPECT_EQ(b.GetLength(), 5);
    b.GetBuffer(10);
    b.ReleaseBuffer(2);
    EXPECT_STREQ(b, "12");
    b += 'x';
    b += "yz";
    EXPECT_STREQ(b, "12xyz");
    b.Empty();
    EXPECT_EQ(b.GetLength(), 0);
    EXPECT_FALSE(b.LoadString(65000)); // no resources: empty, FALSE
}

TEST(AfxList, OrderRemovalAndFindAcrossBlocks) {
    CObList list(2); // small blocks, so nodes come from several
    // The list holds pointers only, so these objects can live on the stack and removal does not
    // delete them.
    CShape items[5];
    POSITION third = nullptr;
    for (int i = 0; i < 5; ++i) {
        POSITION p = list.AddTail(&items[i]);
        if (i == 2) third = p;
    }
    CShape front;
    list.AddHead(&front);
    EXPECT_EQ(list.GetCount(), 6);
    EXPECT_EQ(list.GetHead(), &front);
    EXPECT_EQ(list.Find(&items[2]), third);
    // The search starts after the given position, and items[0] stands before it.
    EXPECT_EQ(list.Find(&items[0], third), nullptr); // only after third
    // From here on third no longer names a node and must not be used.
    list.RemoveAt(third);
    std::vector<CObject*> order;
    // GetNext returns the element at pos and moves pos on, to null after the last one.
    for (POSITION pos = list.GetHeadPosition(); pos;)
        order.push_back(list.GetNext(pos));
    std::vector<CObject*> want = {&front, &items[0], &items[1], &items[3], &items[4]};
    EXPECT_EQ(order, want);
    list.InsertAfter(list.GetHeadPosition(), &items[2]);
    EXPECT_EQ(list.GetAt(list.FindIndex(1)), &items[2]);
    EXPECT_EQ(list.FindIndex(9), nullptr);
    EXPECT_EQ(list.RemoveTail(), &items[4]);
    while (!list.IsEmpty())
        list.RemoveHead();
    EXPECT_EQ(list.GetHeadPosition(), nullptr);
    list.AddTail(&items[1]); // usable again after emptying
    EXPECT_EQ(list.GetCount(), 1);
}

TEST(AfxArray, GrowInsertRemove) {
    CWordArray words;
    // Traced through: growing to index 3 gives 0 0 0 7, inserting two 9s at 1 gives 0 9 9 0 0 7,
    // and removing three from the front leaves 0 0 7.
    words.SetAtGrow(3, 7);
    EXPECT_EQ(words.GetSize(), 4);
    EXPECT_EQ(words[0], 0);
    words.InsertAt(1, 9, 2);
    EXPECT_EQ(words.GetSize(), 6);
    EXPECT_EQ(words[1], 9);
    EXPECT_EQ(words[5], 7);
    words.RemoveAt(0, 3);
    EXPECT_EQ(words.GetSize(), 3);
    EXPECT_EQ(words.GetUpperBound(), 2);

    CStringArray names;
    names.Add("one");
    names.Add("two");
    // Indexing gives a reference, so the change reaches the stored string.
    names[1] += "!";
    EXPECT_STREQ(names.GetAt(1), "two!");
    names.RemoveAll();
    EXPECT_EQ(names.GetSize(), 0);
}

TEST(AfxFile, ReadWriteSeekOverDosPaths) {
    TempMachine m;
    {
        // The block ends this file's life, and its destructor closes it before the same file is
        // opened for reading.
        CFile f("C:\\TEST.BIN", CFile::modeCreate | CFile::modeWrite);
        f.Write("abcdef", 6);
        EXPECT_EQ(f.GetLength(), 6u);
        EXPECT_EQ(f.GetPosition(), 6u);
    }
    CFile f;
    // The other letter case finds the same file, as DOS names ignore case.
    ASSERT_TRUE(f.Open("c:\\test.bin", CFile::modeRead));
    char buf[8] = {};
    f.Seek(2, CFile::begin);
    // From offset 2 only 4 of the 6 bytes are left, so a request for 8 returns 4. The zeroed
    // buffer terminates them for the string comparison.
    EXPECT_EQ(f.Read(buf, 8), 4u);
    EXPECT_STREQ(buf, "cdef");
    EXPECT_EQ(f.SeekToEnd(), 6u);
    f.SeekToBegin();
    EXPECT_EQ(f.GetPosition(), 0u);
    f.Close();
    EXPECT_EQ(m.ReadDosFile("C:\\TEST.BIN"), "abcdef");
}

TEST(AfxFile, FailuresCarryCauseAndFileName) {
    TempMachine m;
    CFileException e;
    CFile f;
    // A missing directory gives badPath; a missing file in a directory that exists gives
    // fileNotFound.
    EXPECT_FALSE(f.Open("C:\\NOPE\\MISSING.DAT", CFile::modeRead, &e));
    EXPECT_EQ(e.m_cause, CFileException::badPath);
    EXPECT_STREQ(e.GetFileName(), "C:\\NOPE\\MISSING.DAT");
    EXPECT_FALSE(f.Open("C:\\MISSING.DAT", CFile::modeRead, &e));
    EXPECT_EQ(e.m_cause, CFileException::fileNotFound);

    bool caught = false;
    try {
        // The constructor has no return value to report failure with, so it throws where Open
        // returns FALSE.
        CFile g("C:\\MISSING.DAT", CFile::modeRead);
    } catch (CFileException* thrown) {
        caught = true;
        EXPECT_EQ(thrown->m_cause, CFileException::fileNotFound);
        EXPECT_STREQ(thrown->GetFileName(), "C:\\MISSING.DAT");
        // The exception is thrown as a pointer, and whoever catches it has to release it with
        // Delete.
        thrown->Delete();
    }
    EXPECT_TRUE(caught);
}

TEST(AfxGeometry, RectPointSize) {
    CRect r(10, 20, 110, 70);
    EXPECT_EQ(r.Width(), 100);
    EXPECT_EQ(r.Height(), 50);
    EXPECT_TRUE(r.PtInRect(CPoint(10, 20)));
    EXPECT_FALSE(r.PtInRect(CPoint(110, 20))); // right edge excluded
    r.OffsetRect(CSize(-10, -20));
    EXPECT_EQ(r, CRect(0, 0, 100, 50));
    // The intersection takes the larger left and top and the smaller right and bottom.
    EXPECT_EQ(r & CRect(50, 25, 200, 200), CRect(50, 25, 100, 50));
    EXPECT_EQ(CPoint(5, 5) - CPoint(2, 1), CSize(3, 4));
    // The low word FFFF is x, read as -1, and the high word 0002 is y.
    EXPECT_EQ(CPoint(0x0002FFFF), CPoint(-1, 2)); // packed coordinates are signed words
}
