// Electronic-filing records: the parameter block every form's writer receives, and the one record
// writer that files a line to the text stream and the XML stream, records it in the map of filed
// lines and counts it. Every form's WriteNetfile files its lines through CNetfileWriter, so all
// forms produce byte-identical records by the same rules.
#pragma once

#include "afx/afx.h"

#include "kv_control/taxdata_form.h"
#include "kv_control/xmlwrite.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

enum ENUMTYPE_TIA_FIELD {
    TIA_FIELD_DOLLARS = 0,
    TIA_FIELD_CENTS = 1,
    TIA_FIELD_INTEGER = 2,
    TIA_FIELD_STRING = 3,
};

struct STRUCT_NETFILE_TIA_FIELD_TYPE {
    int32_t nType = TIA_FIELD_DOLLARS;
    union {
        double dValue;
        int32_t nValue;
        char szValue[32];
    };
    STRUCT_NETFILE_TIA_FIELD_TYPE() : szValue{} {}
};

using NetfileFieldMap = std::map<int32_t, STRUCT_NETFILE_TIA_FIELD_TYPE>;

// A line the record writer could not file as it stands.
struct NetfileProblem {
    enum Kind {
        NotFinite, // the amount is not a number or infinite: the line is not filed
        TooLarge,  // the filed value does not fit 32 bits: filed at the nearest limit
    };
    int32_t code = 0;
    Kind kind = NotFinite;
};

struct NetfileGenObjParamStru {
    int32_t nHostValue = 0;                           // the host's; not read by the writers
    FILE *pEDIFile = nullptr;                         // text records, or null: not produced in this run
    FILE *pXMLFile = nullptr;                         // XML fragments, or null
    int32_t *pnRecordCount = nullptr;                 // incremented once per record; must be valid
    NetfileFieldMap *pFieldMap = nullptr;             // one entry per filed line; must be valid
    int32_t nCopyIndex = 0;                           // copy 0 to 2 of a form kept in several copies
    std::vector<NetfileProblem> *pProblems = nullptr; // lines refused or saturated, or null
};

// The amounts of a form that cannot be filed as they stand: runs the form's writer with no
// stream open and appends one message per line whose amount is not finite or whose filed value
// does not fit 32 bits. Returns the number of messages. The forms' Validate calls it, so that
// such an amount is reported before filing; the writer still refuses or saturates it. byMode is
// the mode byte the writer runs with (a form that files only in one mode passes that mode).
LONG ValidateFiledAmounts(CTaxData_Form &form, CStringList &messages, unsigned char byMode = 0);

// x moved 0.000001 away from zero (values in the band between -0.009 and 0 move upward).
double NudgeAwayFromZero(double x);
// x rounded half away from zero, truncated toward zero; saturates at the 32-bit limits.
int32_t RoundHalfAwayFromZero(double x);
// A double truncated toward zero into 32 bits; saturates, NaN gives 0.
int32_t TruncateToInt32(double x);

// Files records through one parameter block. Each amount method applies the standard threshold
// (|v| > 0.009, or |v| > 0.99999999 for truncated dollars) and returns whether the line was filed;
// the *Always variants file without a threshold, for lines whose writer decides itself.
class CNetfileWriter {
public:
    explicit CNetfileWriter(NetfileGenObjParamStru &param) : m_param(param) {}

    // Whole dollars, rounded half away from zero; a nonzero amount that rounds to 0 files as 1 or -1.
    bool Dollars(int32_t code, double v);
    void DollarsAlways(int32_t code, double v);
    // Cents: NudgeAwayFromZero(v) * 100 truncated; the map holds v.
    bool Cents(int32_t code, double v);
    void CentsAlways(int32_t code, double v);
    // Truncated whole dollars, filed when |v| > 0.99999999; the map holds v.
    bool TruncatedDollars(int32_t code, double v);
    // Truncated whole dollars that must be present: below one dollar it files "TIA*%d*1!".
    void TruncatedDollarsOrPresent(int32_t code, double v);
    // "TIA*%d*1!", map entry 1.0 as dollars.
    void Present(int32_t code);
    // A count held in a double: files NudgeAwayFromZero(v) truncated; the map holds v truncated.
    // Filed when |v| > 0.009.
    bool Count(int32_t code, double v);
    void CountAlways(int32_t code, double v);
    // An indicator or code: the integer itself, "TIA*%d**%d!".
    void Integer(int32_t code, int32_t n);
    // Fixed-width text (width 2, 3, 5 or 8): the first N characters, padded on the left with blanks
    // to N; a cut never splits a UTF-8 sequence.
    void Text(int32_t code, const char *text, int width);
    // Free text "TIA*%d**%s!"; the map keeps at most 31 characters.
    void FreeText(int32_t code, const char *text);
    // A record whose code is a text: counted, never mapped.
    void CodeAsText(const char *code, int32_t n);

    // Writes a text record and/or an XML fragment as given (statement headers and groups);
    // counts it when bCount is set. Either may be null.
    void Raw(const char *textRecord, const char *xmlFragment, bool bCount);

    NetfileGenObjParamStru &Param() { return m_param; }

private:
    void WriteAmountRecord(int32_t code, int32_t value, const char *separator);
    void WriteTextRecord(int32_t code, const std::string &value);
    bool AboveThresholdThen(void (CNetfileWriter::*always)(int32_t, double), int32_t code, double v);
    void Insert(int32_t code, const STRUCT_NETFILE_TIA_FIELD_TYPE &entry);
    // True (and reported) when v is not finite: such a line is never filed.
    bool Refused(int32_t code, double v);
    // The filed value into 32 bits, saturated, reporting a value that does not fit.
    int32_t Fitted(int32_t code, double filed);
    void Count();

    NetfileGenObjParamStru &m_param;
};

// The first `width` characters of text, filled on the left with blanks to exactly `width`
// characters (the "%N.Ns" form of formatted output, counted in characters so that a cut never
// splits a UTF-8 sequence).
std::string FixedWidthText(const std::string &text, int width);
// A text value as it may appear inside a text record: "*" and "!" (the record delimiters) are
// dropped.
CString TextRecordSafe(const char *text);
