// The rental statement's checks before filing: account, tax shelter and partnership numbers, the
// address, the industry code, the fiscal period, the review box, the record delimiters, the
// ownership percentages and the co-owner rows, then the amounts that cannot be filed.
#include "kv_control/program_checks.h"
#include "kv_federal/business/industry_code/industry_code.h"
#include "kv_federal/core/netfile.h"
#include "kv_federal/rental/t776/t776_field_tables.h"
#include "kv_federal/rental/t776/taxdata_t776.h"

#include "kv_control/checks.h"

#include <cmath>

namespace {

constexpr UINT IDS_T776_GST_ACCOUNT_FORMAT = 62912;
constexpr UINT IDS_T776_TAX_SHELTER_FORMAT = 62913;
constexpr UINT IDS_T776_PARTNERSHIP_ID_FORMAT = 62914;
constexpr UINT IDS_T776_ENTER_ADDRESS = 62619;
constexpr UINT IDS_T776_INDUSTRY_CODE = 62498;
constexpr UINT IDS_T776_PERIOD_DATES = 62593;
constexpr UINT IDS_T776_REVIEW_SUPPORT = 62664;
constexpr UINT IDS_T776_BUSINESS_TEXT_DELIMITER = 62747;
constexpr UINT IDS_T776_COOWNER_NAME_DELIMITER = 62748;
constexpr UINT IDS_T776_OWN_PERCENT_ZERO = 62777;
constexpr UINT IDS_T776_DUPLICATE_SIN = 62805;
constexpr UINT IDS_T776_TOTAL_PERCENT_ABOVE_100 = 62806;
constexpr UINT IDS_T776_PERCENT_ZERO = 62807;
constexpr UINT IDS_T776_PARTNER_NAME_MISSING = 62808;

constexpr double kTolerance = 0.009;
constexpr int kEarliestStartYear = 2013;
constexpr int kLatestEndYear = 2015;
const char kRecordDelimiters[] = "*!";

void Append(CStringList &messages, UINT id) {
    CString s;
    s.LoadString(id);
    messages.AddTail(s);
}

} // namespace

LONG CTaxData_T776::Validate(unsigned char byUnused, CStringList &messages) {
    (void)byUnused;
    using namespace t776;
    const size_t before = messages.size();

    // 1-3: the numbers' formats, trimmed (an empty account number is checked too).
    if (!CheckGSTAccountNumber(fld_GSTNumber.GetTrimedString()))
        Append(messages, IDS_T776_GST_ACCOUNT_FORMAT);
    const CString shelter = fld_taxshelter_ID.GetTrimedString();
    if (!shelter.IsEmpty() && !CheckTaxShelterNumber(shelter))
        Append(messages, IDS_T776_TAX_SHELTER_FORMAT);
    const CString partnership = fld_partnership_ID.GetTrimedString();
    if (!partnership.IsEmpty() && !CheckPartnershipNumber(partnership))
        Append(messages, IDS_T776_PARTNERSHIP_ID_FORMAT);

    // 4: the address, one message however many parts are missing.
    if (fld_addr.IsEmptyIfRemoveBlank() || fld_postcode.IsEmptyIfRemoveBlank() ||
        fld_cityprov.IsEmptyIfRemoveBlank())
        Append(messages, IDS_T776_ENTER_ADDRESS);
    // 5: the industry code as stored.
    if (!CheckIndustryCode(fld_industrycode.m_strValue))
        Append(messages, IDS_T776_INDUSTRY_CODE);
    // 6: the fiscal period (a date not valid reads its year as -1).
    const int startYear = fld_begindate.GetYear();
    const int endYear = fld_enddate.GetYear();
    if (!(startYear >= kEarliestStartYear && endYear <= kLatestEndYear && endYear != -1 &&
          fld_begindate.m_dtValue < fld_enddate.m_dtValue))
        Append(messages, IDS_T776_PERIOD_DATES);
    // 7: the supporting fields were reviewed.
    if (fld_bReviewSupportFld.m_nValue == 0)
        Append(messages, IDS_T776_REVIEW_SUPPORT);

    // 8-9: texts filed as records must not hold the record delimiters; one message each.
    const CStringField *businessTexts[] = {&fld_businessnum_notused, &fld_partnership_ID, &fld_taxshelter_ID,
                                           &fld_businessname, &fld_addr};
    for (const CStringField *f : businessTexts) {
        if (StringHasChars(f->m_strValue, kRecordDelimiters)) {
            Append(messages, IDS_T776_BUSINESS_TEXT_DELIMITER);
            break;
        }
    }
    for (int i = 0; i < COOWNER_ROWS; ++i) {
        if (StringHasChars((this->*kCoownerFirstName[i]).m_strValue, kRecordDelimiters) ||
            StringHasChars((this->*kCoownerLastName[i]).m_strValue, kRecordDelimiters)) {
            Append(messages, IDS_T776_COOWNER_NAME_DELIMITER);
            break;
        }
    }

    // 10: the own percentage.
    const double own = fld_ownership_percent.m_dValue;
    if (std::fabs(own) < kTolerance)
        Append(messages, IDS_T776_OWN_PERCENT_ZERO);
    // 11: the partners' numbers (a number never entered is left out).
    if (!CheckIfAllSomeStringsAreSame({fld_SIN.m_strValue}, {CString("000000000")}))
        Append(messages, IDS_T776_DUPLICATE_SIN);
    // 12: the percentages add up to at most 100.
    double total = own;
    for (int i = 0; i < COOWNER_ROWS; ++i)
        total += (this->*kCoownerPercent[i]).m_dValue;
    if (total - 100.0 >= kTolerance) {
        // The table's text is a format ("100%%"): formatted, the user reads "100%".
        CString s;
        s.Format(IDS_T776_TOTAL_PERCENT_ABOVE_100);
        messages.AddTail(s);
    }
    // 13-14: a named row, and the taxpayer, must own a share.
    for (int i = 0; i < COOWNER_ROWS; ++i) {
        const bool named = !(this->*kCoownerFirstName[i]).IsEmptyIfRemoveBlank() ||
                           !(this->*kCoownerLastName[i]).IsEmptyIfRemoveBlank();
        if (named && std::fabs((this->*kCoownerPercent[i]).m_dValue) < kTolerance)
            Append(messages, IDS_T776_PERCENT_ZERO);
    }
    if (std::fabs(own) < kTolerance)
        Append(messages, IDS_T776_PERCENT_ZERO);
    // 15: a row with a share needs its last name (a business partner's name goes there).
    for (int i = 0; i < COOWNER_ROWS; ++i) {
        if ((this->*kCoownerPercent[i]).m_dValue >= kTolerance &&
            (this->*kCoownerLastName[i]).IsEmptyIfRemoveBlank()) {
            CString s;
            s.Format(IDS_T776_PARTNER_NAME_MISSING, i + 1);
            messages.AddTail(s);
        }
    }

    const LONG checks = static_cast<LONG>(messages.size() - before);
    return checks + ValidateFiledAmounts(*this, messages);
}
