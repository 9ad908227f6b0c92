// The statement's checks before filing: identification data, fiscal period, ownership, partners,
// web sites and line 8000, then the amounts that cannot be filed.
#include "kv_federal/business/industry_code/industry_code.h"
#include "kv_federal/business/t2125/taxdata_t2125_new.h"
#include "kv_federal/core/netfile.h"

#include "kv_control/checks.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr UINT IDS_T2125_CHOOSE_BUSINESS_OR_PROFESSIONAL = 62840;
constexpr UINT IDS_T2125_ENTER_BUSINESS_NAME = 62620;
constexpr UINT IDS_T2125_SHORTEN_BUSINESS_NAME = 62911;
constexpr UINT IDS_T2125_GST_ACCOUNT_FORMAT = 62912;
constexpr UINT IDS_T2125_TAX_SHELTER_FORMAT = 62913;
constexpr UINT IDS_T2125_PARTNERSHIP_ID_FORMAT = 62914;
constexpr UINT IDS_T2125_ENTER_ADDRESS = 62621;
constexpr UINT IDS_T2125_INDUSTRY_CODE = 62498;
constexpr UINT IDS_T2125_POSTAL_CODE = 62610;
constexpr UINT IDS_T2125_PERIOD_DATES = 62592;
constexpr UINT IDS_T2125_OWN_PERCENT_ZERO = 62781;
constexpr UINT IDS_T2125_BUSINESS_TEXT_DELIMITER = 62749;
constexpr UINT IDS_T2125_PARTNER_NAME_DELIMITER = 62750;
constexpr UINT IDS_T2125_WEBSITE_COUNT = 62494;
constexpr UINT IDS_T2125_8000_NEGATIVE = 62967;
constexpr UINT IDS_T2125_TOTAL_PERCENT_ABOVE_100 = 62806;
constexpr UINT IDS_T2125_PERCENT_ZERO = 62807;
constexpr UINT IDS_T2125_PARTNER_NAME_MISSING = 62808;

constexpr double kTolerance = 0.009;
constexpr int kMaxBusinessNameChars = 24;
constexpr int kEarliestStartYear = 2013;
constexpr int kLatestEndYear = 2015;

void Append(CStringList &messages, UINT id) {
    CString s;
    s.LoadString(id);
    messages.AddTail(s);
}

// Characters of a name: code points of a valid UTF-8 text, else bytes.
long NameLength(const CString &name) {
    const long n = Utf8Length(name.GetString(), static_cast<size_t>(name.GetLength()));
    return n >= 0 ? n : name.GetLength();
}

} // namespace

LONG TaxData_T2125_New::Validate(unsigned char byUnused, CStringList &messages) {
    (void)byUnused;
    const size_t before = messages.size();

    if (fld_IsBusiOrProf.m_nValue != 0 && fld_IsBusiOrProf.m_nValue != 1)
        Append(messages, IDS_T2125_CHOOSE_BUSINESS_OR_PROFESSIONAL);

    // A name of blanks holds characters: it passes here and is filed as one blank.
    if (fld_businessname.IsEmpty())
        Append(messages, IDS_T2125_ENTER_BUSINESS_NAME);
    else if (NameLength(fld_businessname.m_strValue) > kMaxBusinessNameChars)
        Append(messages, IDS_T2125_SHORTEN_BUSINESS_NAME);

    if (!CheckGSTAccountNumber(fld_GSTNumber.GetTrimedString()))
        Append(messages, IDS_T2125_GST_ACCOUNT_FORMAT);
    const CString shelter = fld_taxshelter_num.GetTrimedString();
    if (!shelter.IsEmpty() && !CheckTaxShelterNumber(shelter))
        Append(messages, IDS_T2125_TAX_SHELTER_FORMAT);
    const CString partnership = fld_partnerID.GetTrimedString();
    if (!partnership.IsEmpty() && !CheckPartnershipNumber(partnership))
        Append(messages, IDS_T2125_PARTNERSHIP_ID_FORMAT);

    if (fld_businessaddr.IsEmptyIfRemoveBlank() || fld_postcode.IsEmptyIfRemoveBlank() ||
        fld_town.IsEmptyIfRemoveBlank())
        Append(messages, IDS_T2125_ENTER_ADDRESS);
    if (!CheckIndustryCode(fld_industrycode.m_strValue))
        Append(messages, IDS_T2125_INDUSTRY_CODE);
    if (!CheckPostCode(fld_postcode.m_strValue.GetString()))
        Append(messages, IDS_T2125_POSTAL_CODE);

    // A date not valid reads its year as -1, so an invalid start fails the year test; a period
    // must last at least one day beyond its start.
    if (fld_beginperiod.GetYear() < kEarliestStartYear || fld_endperiod.GetYear() > kLatestEndYear ||
        !fld_endperiod.IsValid() || !(fld_beginperiod.m_dtValue < fld_endperiod.m_dtValue))
        Append(messages, IDS_T2125_PERIOD_DATES);

    // The own percentage is kept within 0 to 100: a negative one counts as 0.
    const double own = std::max(0.0, fld_percentowner.m_dValue);
    if (!(own >= kTolerance))
        Append(messages, IDS_T2125_OWN_PERCENT_ZERO);

    // Texts filed as records must not hold the record delimiters; one message for the first hit.
    const CStringField *businessTexts[] = {&fld_businessnum_notused, &fld_partnerID, &fld_taxshelter_num,
                                           &fld_businessname, &fld_businessaddr};
    if (std::any_of(std::begin(businessTexts), std::end(businessTexts),
                    [](const CStringField *f) { return !CheckRecordText(f->m_strValue); }))
        Append(messages, IDS_T2125_BUSINESS_TEXT_DELIMITER);

    const CStringField *firstNames[] = {&fld_coowner_name_1, &fld_coowner_name_2, &fld_coowner_name_3,
                                        &fld_coowner_name_4};
    const CStringField *lastNames[] = {&fld_coowner_lastname_1, &fld_coowner_lastname_2,
                                       &fld_coowner_lastname_3, &fld_coowner_lastname_4};
    const CPercentField *percents[] = {&fld_coowner_percent_1, &fld_coowner_percent_2, &fld_coowner_percent_3,
                                       &fld_coowner_percent_4};
    constexpr int kPartnerRows = 4;
    for (int row = 0; row < kPartnerRows; ++row) {
        if (!CheckRecordText(firstNames[row]->m_strValue) || !CheckRecordText(lastNames[row]->m_strValue)) {
            Append(messages, IDS_T2125_PARTNER_NAME_DELIMITER);
            break;
        }
    }

    const CStringField *websites[] = {&fld_http_1, &fld_http_2, &fld_http_3, &fld_http_4, &fld_http_5};
    const auto filled = std::count_if(std::begin(websites), std::end(websites),
                                      [](const CStringField *f) { return !f->IsEmptyIfRemoveBlank(); });
    if (static_cast<double>(filled) != std::trunc(fld_websites.m_dValue))
        Append(messages, IDS_T2125_WEBSITE_COUNT);

    if (-fld_8000.m_dValue >= kTolerance)
        Append(messages, IDS_T2125_8000_NEGATIVE);

    double total = own;
    for (const CPercentField *p : percents)
        total += p->m_dValue;
    if (total - 100.0 >= kTolerance) {
        // The table's text is a format ("100%%"): formatted, it reads "100%".
        CString s;
        s.Format(IDS_T2125_TOTAL_PERCENT_ABOVE_100);
        messages.AddTail(s);
    }

    for (int row = 0; row < kPartnerRows; ++row) {
        const bool named =
            !firstNames[row]->IsEmptyIfRemoveBlank() || !lastNames[row]->IsEmptyIfRemoveBlank();
        if (named && std::fabs(percents[row]->m_dValue) < kTolerance)
            Append(messages, IDS_T2125_PERCENT_ZERO);
    }
    if (!(own >= kTolerance))
        Append(messages, IDS_T2125_PERCENT_ZERO);

    for (int row = 0; row < kPartnerRows; ++row) {
        if (percents[row]->m_dValue >= kTolerance && lastNames[row]->IsEmptyIfRemoveBlank()) {
            CString s;
            s.Format(IDS_T2125_PARTNER_NAME_MISSING, row + 1);
            messages.AddTail(s);
        }
    }

    const LONG checks = static_cast<LONG>(messages.size() - before);
    return checks + ValidateFiledAmounts(*this, messages);
}
