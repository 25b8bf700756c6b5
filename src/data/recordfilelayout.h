#pragma once

#include "data/records.h"

#include <array>
#include <cstdint>
#include <span>
#include <type_traits>

namespace scorewell {

// The fields a schema version appended to a record: the column of the
// first of them, to the end of the record or to the next addition.
struct FieldsAdded {
    int version;
    const char* firstColumn;
};

// A key of a record file. A key something reads in its order is kept as
// an SQLite index of the same name; a key nothing reads is declared all the
// same (a read in its order sorts the rows instead of walking an index), so
// that no add, change or delete pays for an index nobody uses.
struct KeyDeclaration {
    const char* name;                 // index name: the key's name without the prefix
    std::array<const char*, 3> parts; // column names, in order
    int partCount;
    bool duplicates; // DUP: a non-unique index
    bool optional;   // OPT: a partial index without the records whose parts are all blank/zero
    bool noCase;     // NOCASE: text parts compared with COLLATE NOCASE
    bool indexed;    // kept as an index in the file
};

// The column layout of a record: the table it lives in and every field in
// declaration order. visit() calls, for each field,
//   v.integer(name, hole, member)
//   v.text(name, hole, member)
//   v.decimal(name, hole, member, shape)   (shape: the DecimalShape of the field)
// where hole is 1..18 for a member of a numbered series (column name + hole)
// and 0 for a single field. Record may be const for writing visitors.
template <class Record> struct RecordLayout;

namespace layoutdetail {
template <class V, class Series> void integers(V& v, const char* name, Series& series) {
    for (int i = 0; i < HoleCount; ++i)
        v.integer(name, i + 1, series[static_cast<std::size_t>(i)]);
}
template <class V, class Series> void texts(V& v, const char* name, Series& series) {
    for (int i = 0; i < HoleCount; ++i)
        v.text(name, i + 1, series[static_cast<std::size_t>(i)]);
}
} // namespace layoutdetail

template <> struct RecordLayout<ScorewellRecord> {
    static constexpr const char* table = "SCOREWELL";
    static constexpr const char* prefix = "GLF";
    static constexpr std::int32_t applicationId = 0x53575046; // "SWPF", Scorewell player file
    // The header record is the first row; it is not deleted and this column is blank.
    static constexpr const char* headerBlankColumn = "COURSE";
    static constexpr bool headerHoldsHighestNumber = false;
    // The fields later versions appended to visit(), by the first of them.
    static constexpr std::array<FieldsAdded, 2> added{{{3, "COURSEFILEIDENTITY"}, {4, "PCC"}}};
    static constexpr const char* identityColumn = nullptr;

    // The reports read the rounds by course key, score key and date; nothing
    // reads the others.
    static constexpr std::array<KeyDeclaration, 11> keys{{
        {"CREATEDKEY", {"CREATEDDATE", "CREATEDTIME", "DELETED"}, 3, true, false, false, false},
        {"DELETEKEY", {"DELETED"}, 1, true, true, true, false},
        {"COURSEKEYKEY", {"COURSEKEY"}, 1, true, true, true, true},
        {"SCOREKEYKEY", {"SCOREKEY"}, 1, true, true, true, true},
        {"DATEKEYKEY", {"DATE"}, 1, true, true, true, true},
        {"SLOPEKEY", {"SLOPE"}, 1, true, true, true, false},
        {"COURSESHORTKEY", {"COURSE"}, 1, true, true, true, false},
        {"SCORESHORTKEY", {"SCORE"}, 1, true, true, true, false},
        {"COARSERATINGKEY", {"COURSERATING"}, 1, true, true, true, false},
        {"PUTTSKEY", {"PUTTS"}, 1, true, true, true, false},
        {"MONEYKEY", {"MONEY"}, 1, true, true, true, false},
    }};

    template <class R, class V>
    requires std::is_same_v<std::remove_const_t<R>, ScorewellRecord>
    static void visit(R& r, V& v) {
        using namespace layoutdetail;
        v.integer("DELETED", 0, r.DELETED);
        for (int i = 0; i < 3; ++i)
            v.text("GRAPHICFILE", i + 1, r.GRAPHICFILE[static_cast<std::size_t>(i)]);
        v.integer("NUMBER", 0, r.NUMBER);
        v.integer("HOLES", 0, r.HOLES);
        v.integer("PARHOLES", 0, r.PARHOLES);
        v.text("TEES", 0, r.TEES);
        v.integer("FEES", 0, r.FEES);
        integers(v, "STROKES", r.STROKES);
        integers(v, "GREEN", r.GREEN);
        integers(v, "SAND", r.SAND);
        integers(v, "WATER", r.WATER);
        integers(v, "OOB", r.OOB);
        integers(v, "PUTTS", r.HOLEPUTTS);
        integers(v, "DRIVE", r.DRIVE);
        integers(v, "LOST", r.LOST);
        integers(v, "FAIRWAY", r.FAIRWAY);
        texts(v, "CUST", r.CUST);
        v.text("COURSE", 0, r.COURSE);
        v.text("DATE", 0, r.DATE);
        v.decimal("COURSERATING", 0, r.COURSERATING, CourseRatingShape);
        v.integer("SCORE", 0, r.SCORE);
        v.integer("PUTTS", 0, r.PUTTS);
        v.integer("SLOPE", 0, r.SLOPE);
        v.decimal("HANDICAP", 0, r.HANDICAP, HandicapShape);
        v.integer("MONEY", 0, r.MONEY);
        v.integer("CREATEDDATE", 0, r.CREATEDDATE);
        v.integer("CREATEDTIME", 0, r.CREATEDTIME);
        v.integer("CHANGEDDATE", 0, r.CHANGEDDATE);
        v.integer("CHANGEDTIME", 0, r.CHANGEDTIME);
        v.text("COURSEKEY", 0, r.COURSEKEY);
        v.text("SCOREKEY", 0, r.SCOREKEY);
        v.text("DATEKEY", 0, r.DATEKEY);
        v.text("COURSEFILEIDENTITY", 0, r.COURSEFILEIDENTITY);
        v.text("COURSEFILE", 0, r.COURSEFILE);
        v.integer("PCC", 0, r.PCC);
        v.integer("NOTFORHANDICAP", 0, r.NOTFORHANDICAP);
    }
};

template <> struct RecordLayout<CourseRecord> {
    static constexpr const char* table = "COURSE";
    static constexpr const char* prefix = "COU";
    static constexpr std::int32_t applicationId = 0x53574346; // "SWCF", Scorewell course file
    static constexpr const char* headerBlankColumn = "COURSENAME";
    // NUMBER of the header: the highest course number ever handed out.
    static constexpr bool headerHoldsHighestNumber = true;
    // The fields later versions appended to visit(), by the first of them.
    static constexpr std::array<FieldsAdded, 2> added{{{3, "IDENTITY"}, {4, "COURSERATING"}}};
    // The header's random identity, given to a file that has none when it is
    // written, migrated or given a header.
    static constexpr const char* identityColumn = "IDENTITY";

    // The course reports read the courses by name.
    static constexpr std::array<KeyDeclaration, 1> keys{{
        {"KEYCOURSENAME", {"COURSENAME"}, 1, true, false, true, true},
    }};

    template <class R, class V>
    requires std::is_same_v<std::remove_const_t<R>, CourseRecord>
    static void visit(R& r, V& v) {
        using namespace layoutdetail;
        v.text("COURSENAME", 0, r.COURSENAME);
        v.integer("NUMBER", 0, r.NUMBER);
        v.integer("DELETED", 0, r.DELETED);
        v.decimal("SLOPE", 0, r.SLOPE, CourseSmallShape);
        v.decimal("LENGTH", 0, r.LENGTH, CourseLengthShape);
        v.decimal("PAR", 0, r.PAR, CourseSmallShape);
        v.decimal("RATING", 0, r.RATING, CourseParShape);
        v.text("TEES", 0, r.TEES);
        v.text("CUSTOM", 0, r.CUSTOM);
        integers(v, "LENGTH", r.HOLELENGTH);
        integers(v, "HAND", r.HAND);
        v.text("IDENTITY", 0, r.IDENTITY);
        v.decimal("COURSERATING", 0, r.COURSERATING, CourseRatingShape);
        v.decimal("FRONTRATING", 0, r.FRONTRATING, CourseRatingShape);
        v.decimal("FRONTSLOPE", 0, r.FRONTSLOPE, CourseSmallShape);
        v.decimal("BACKRATING", 0, r.BACKRATING, CourseRatingShape);
        v.decimal("BACKSLOPE", 0, r.BACKSLOPE, CourseSmallShape);
        integers(v, "SI", r.SI);
    }
};

// The schema version written to PRAGMA user_version. Opening a file of an
// older version migrates it step by step (RecordFileSchema::migrate); a
// file of a later version is refused. 1: every key an index; 2: only the
// keys something reads; 3: the course file's identity, the player file's
// record of it and a checksum of each record; 4: the tee ratings, slopes
// and stroke indexes of a course, the PCC and not-for-handicap flag of a
// round (see `added`).
inline constexpr int RecordFileSchemaVersion = 4;

} // namespace scorewell
