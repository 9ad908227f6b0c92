// The fishing statement's checks before filing, in the order the messages are listed.
#include "kv_federal/business/industry_code/industry_code.h"
#include "kv_federal/core/netfile.h"
#include "kv_federal/farm/common/farm_checks.h"
#include "kv_federal/farm/t2121/taxdata_t2121.h"

#include "kv_control/checks.h"

#include <cmath>

namespace {

constexpr UINT IDS_T2121_ENTER_BOAT_NAME = 62630;
constexpr UINT IDS_T2121_GST_ACCOUNT_FORMAT = 62912;
constexpr UINT IDS_T2121_CHOOSE_ACCOUNTING = 62873;
constexpr UINT IDS_T2121_TAX_SHELTER_FORMAT = 62913;
constexpr UINT IDS_T2121_PARTNERSHIP_ID_FORMAT = 62914;
constexpr UINT IDS_T2121_INDUSTRY_CODE = 62498;
constexpr UINT IDS_T2121_PERIOD_DATES = 62591;
constexpr UINT IDS_T2121_REVIEW_SUPPORT = 62665;
constexpr UINT IDS_T2121_OWN_PERCENT_ZERO = 62780;
constexpr UINT IDS_T2121_BOAT_TEXT_DELIMITER = 62755;
constexpr UINT IDS_T2121_PARTNER_NAME_DELIMITER = 62756;
constexpr UINT IDS_T2121_TOTAL_PERCENT_ABOVE_100 = 62806;
constexpr UINT IDS_T2121_PERCENT_ZERO = 62807;
constexpr UINT IDS_T2121_PARTNER_NAME_MISSING = 62808;

constexpr double kTolerance = 0.009;

using farm_checks::Append;

} // namespace

LONG CTaxData_T2121::Validate(unsigned char byUnused, CStringList &messages) {
    (void)byUnused;
    const size_t before = messages.size();

    if (fld_boatname.IsEmptyIfRemoveBlank())
        Append(messages, IDS_T2121_ENTER_BOAT_NAME);
    if (!CheckGSTAccountNumber(fld_GSTNumber.GetTrimedString()))
        Append(messages, IDS_T2121_GST_ACCOUNT_FORMAT);
    if (fld_account.m_nValue < 0)
        Append(messages, IDS_T2121_CHOOSE_ACCOUNTING);
    const CString shelter = fld_taxshelterID.GetTrimedString();
    if (!shelter.IsEmpty() && !CheckTaxShelterNumber(shelter))
        Append(messages, IDS_T2121_TAX_SHELTER_FORMAT);
    const CString partnership = fld_partnerID.GetTrimedString();
    if (!partnership.IsEmpty() && !CheckPartnershipNumber(partnership))
        Append(messages, IDS_T2121_PARTNERSHIP_ID_FORMAT);
    if (!CheckIndustryCode(fld_industrycode.m_strValue))
        Append(messages, IDS_T2121_INDUSTRY_CODE);
    if (farm_checks::PeriodRefused(fld_beginperiod, fld_endperiod))
        Append(messages, IDS_T2121_PERIOD_DATES);
    if (fld_bReviewSupportFld.m_nValue == 0)
        Append(messages, IDS_T2121_REVIEW_SUPPORT);
    const double own = fld_percentowner.m_dValue;
    if (std::fabs(own) < kTolerance)
        Append(messages, IDS_T2121_OWN_PERCENT_ZERO);

    const CStringField *boatTexts[] = {&fld_businessnum_notused, &fld_partnerID, &fld_taxshelterID,
                                       &fld_boatname};
    if (farm_checks::AnyHoldsRecordDelimiter(boatTexts, 4))
        Append(messages, IDS_T2121_BOAT_TEXT_DELIMITER);
    const CStringField *names[] = {&fld_coowner_name_1,     &fld_coowner_lastname_1, &fld_coowner_name_2,
                                   &fld_coowner_lastname_2, &fld_coowner_name_3,     &fld_coowner_lastname_3,
                                   &fld_coowner_name_4,     &fld_coowner_lastname_4};
    if (farm_checks::AnyHoldsRecordDelimiter(names, 8))
        Append(messages, IDS_T2121_PARTNER_NAME_DELIMITER);

    const farm_checks::PartnerRows rows{
        {&fld_coowner_name_1, &fld_coowner_name_2, &fld_coowner_name_3, &fld_coowner_name_4},
        {&fld_coowner_lastname_1, &fld_coowner_lastname_2, &fld_coowner_lastname_3, &fld_coowner_lastname_4},
        {&fld_coowner_percent_1, &fld_coowner_percent_2, &fld_coowner_percent_3, &fld_coowner_percent_4}};
    farm_checks::CheckPartnerPercentages(rows, own, messages, IDS_T2121_TOTAL_PERCENT_ABOVE_100,
                                         IDS_T2121_PERCENT_ZERO, IDS_T2121_PARTNER_NAME_MISSING);

    const LONG checks = static_cast<LONG>(messages.size() - before);
    return checks + ValidateFiledAmounts(*this, messages);
}
