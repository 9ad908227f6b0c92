// The harmonized AgriStability and AgriInvest statement: its filing. The header records go to the
// text stream only; the lines go to both streams, are counted and enter the map of filed lines
// (the code-keyed rows are counted only); the closing program records go to the text stream only.
#include "kv_federal/agri/common/agri_records.h"
#include "kv_federal/agri/t1273/taxdata_t1273.h"
#include "kv_federal/core/netfile.h"
#include "kv_federal/core/statement_records.h"

#include "kv_control/checks.h"
#include "kv_control/program_checks.h"
#include "kv_control/provinces.h"
#include "kv_control/xmlwrite.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

using agri_records::Chars;
using agri_records::Padded;
using agri_records::PhoneRecord;
using agri_records::Safe;

using T = CTaxData_T1273;

constexpr double kLineThreshold = 0.009;
constexpr long kFiledPartnerNumberChars = 8;
constexpr int kDistrictNameWidth = 16;

// The two-letter code of a province index, in two characters; an index outside the province
// table (a list without a selection, a damaged file) has none and gives two blanks.
std::string ProvinceCode2(int index) {
    return FixedWidthText(IsProvinceIndex(index) ? GetProvinceCode(index) : "", 2);
}

using Shared = agri_records::SharedLines<T>;

// One row keyed by its own code: written when its amount passes the threshold, cents dropped, the
// value saturating at the 32-bit limits. An amount that is not a number is never filed; it is
// reported under the block's line code.
void CodeKeyedRow(CNetfileWriter &writer, int32_t blockCode, const CString &code, double v) {
    NetfileGenObjParamStru &param = writer.Param();
    if (!std::isfinite(v)) {
        if (param.pProblems)
            param.pProblems->push_back({blockCode, NetfileProblem::NotFinite});
        return;
    }
    if (!(std::fabs(v) > kLineThreshold))
        return;
    const double filed = std::trunc(NudgeAwayFromZero(v));
    if ((filed > 2147483647.0 || filed < -2147483648.0) && param.pProblems)
        param.pProblems->push_back({blockCode, NetfileProblem::TooLarge});
    writer.CodeAsText(code.GetString(), TruncateToInt32(filed));
}

} // namespace

void CTaxData_T1273::WriteNetfile(unsigned char byUnused, NetfileGenObjParamStru &param) {
    (void)byUnused;
    if (param.pEDIFile)
        WriteEDIFileHeader(param);
    WriteLines(param);
    if (param.pEDIFile)
        WriteClosingRecords(param);
}

void CTaxData_T1273::WriteEDIFileHeader(NetfileGenObjParamStru &param) {
    CStatementRecords rec(param);
    const int owner = fld_soleowner.m_nValue;

    rec.Ref("IJ", fld_industry_code.m_strValue, 6);
    rec.Ref("M8", fld_partnernumber.m_strValue, 9);
    agri_records::HeaderMiddle(rec, *this);

    // A group for each partner row with a name, the names as stored. A partner number of 8 or more
    // characters (the record delimiters dropped) files its first 8; a shorter one files zeros.
    for (int r = 1; r <= PARTNER_ROWS; ++r) {
        const CStringField &first = *PartnerFirstName(r);
        const CStringField &last = *PartnerLastName(r);
        if (first.IsEmpty() && last.IsEmpty())
            continue;
        const CString &number = PartnerNumber(r)->m_strValue;
        rec.CoOwnerGroup(first.m_strValue, last.m_strValue, *PartnerShare(r),
                         Chars(Safe(number)) >= kFiledPartnerNumberChars ? number : CString());
    }
    rec.Record("FGS*CA!");

    if (!fld_contact_fn.IsEmpty() || !fld_contact_ln.IsEmpty()) {
        rec.Record("N1*N2*CI!");
        rec.Record(("IN2*02*" + Safe(fld_contact_fn.m_strValue) + "!").c_str());
        rec.Record(("IN2*05*" + Safe(fld_contact_ln.m_strValue) + "!").c_str());
        rec.Record(("N3*" + Safe(fld_contact_addr.GetTrimedString()) + "!").c_str());
        rec.Record(("N4*" + Safe(fld_contact_city.m_strValue) + "*" +
                    ProvinceCode2(fld_iContactProv.m_nValue) + "*" +
                    FixedWidthText(GetRawPostcode(fld_contact_postcode.m_strValue).GetString(), 6) + "!")
                       .c_str());
    }
    rec.Record(owner == 0 ? "TIA*BCT**1!" : "TIA*BCT**2!");
    rec.Record(fld_hasContact.m_nValue ? "TIA*CNC**1!" : "TIA*CNC**2!");
    PhoneRecord(rec, "FAX", fld_contact_fax.m_strValue);
    PhoneRecord(rec, "PHO", fld_contact_tel.m_strValue);
    rec.Record(("TIA*PIN**" + Safe(fld_NISA_number.m_strValue) + "!").c_str());
    agri_records::FarmRecords(rec, *this);
    rec.Record("FGS*F2!");
}

void CTaxData_T1273::WriteLines(NetfileGenObjParamStru &param) {
    CNetfileWriter writer(param);
    if (fld_9950.m_dValue > 0.0) {
        writer.Dollars(9950, fld_9950.m_dValue);
        for (int r = 1; r <= SALES_ROWS; ++r)
            CodeKeyedRow(writer, 9950, SalesCode(r)->m_strValue, SalesAmount(r)->m_dValue);
    }
    agri_records::WriteLines(writer, *this, Shared::income);
    writer.Dollars(9617, fld_9617.m_dValue);
    writer.Dollars(9600, m_fld9600Total.m_dValue);
    if (fld_9960.m_dValue > 0.0) {
        writer.Dollars(9960, fld_9960.m_dValue);
        for (int r = 1; r <= PURCHASE_ROWS; ++r)
            CodeKeyedRow(writer, 9960, PurchaseCode(r)->m_strValue, PurchaseAmount(r)->m_dValue);
    }
    agri_records::WriteLines(writer, *this, Shared::expensesHead);
    writer.Dollars(9830, fld_9830.m_dValue);
    writer.Dollars(9831, fld_9831.m_dValue);
    writer.Dollars(9836, fld_9836.m_dValue);
    agri_records::WriteExpensesTailAndSummary(writer, *this, m_fld9896Total);
    writer.TruncatedDollarsOrPresent(9946, fld_9946.m_dValue);
}

void CTaxData_T1273::WriteClosingRecords(NetfileGenObjParamStru &param) {
    CStatementRecords rec(param);
    rec.Record("FGS*PP!");
    PhoneRecord(rec, "CFN", fld_fax.m_strValue);
    PhoneRecord(rec, "EPN", fld_Tel_Eve.m_strValue);
    rec.Record(fld_formerofficer.m_nValue == 0 ? "TIA*FPO**1!" : "TIA*FPO**2!");
    if (!fld_districtname.IsEmpty()) {
        // Left-aligned in 16 characters: cut after them, or followed by blanks.
        const std::string name = Safe(fld_districtname.m_strValue);
        const std::string cut = Utf8Prefix(name, kDistrictNameWidth);
        const long n = Chars(cut);
        rec.Record(
            ("TIA*DCN**" + cut + std::string(n < kDistrictNameWidth ? kDistrictNameWidth - n : 0, ' ') + "!")
                .c_str());
    }
    rec.Record(("TIA*DCR**" + Padded(rec.FiledWhole(fld_districtnumber), 3) + "!").c_str());
    const struct {
        const char *tag;
        const CStringField *field;
    } land[] = {{"LLQ", &fld_quarter},
                {"LLS", &fld_section},
                {"LLT", &fld_township},
                {"LLR", &fld_range},
                {"LLM", &fld_meridian}};
    for (const auto &l : land)
        if (!l.field->IsEmpty())
            rec.Record(("TIA*" + std::string(l.tag) + "**" + Safe(l.field->m_strValue) + "!").c_str());
    rec.Record(fld_OperationCombined.m_nValue == 0 ? "TIA*OCA**1!" : "TIA*OCA**2!");
    rec.Record(fld_CombinedLastYear.m_nValue == 0 ? "TIA*CCL**1!" : "TIA*CCL**2!");
    const struct {
        const char *record;
        const CBoolField *flag;
    } documents[] = {{"TIA*MAA**1!", &fld_ModifiedAccrual},
                     {"TIA*ATC**1!", &fld_AccountConversion},
                     {"TIA*REC**1!", &fld_Receipts},
                     {"TIA*MYC**1!", &fld_MultiYearCrops},
                     {"TIA*PCW**1!", &fld_PerishableCommodities}};
    for (const auto &d : documents)
        if (d.flag->m_nValue)
            rec.Record(d.record);
    if (fld_SubmittingOther.m_nValue && !fld_SubmittingSpec.IsEmpty()) {
        rec.Record("TIA*OTH**1!");
        rec.Record(("TIA*OTX**" + Safe(fld_SubmittingSpec.m_strValue) + "!").c_str());
    }
}
