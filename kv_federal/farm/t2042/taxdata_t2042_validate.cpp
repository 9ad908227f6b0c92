// The farming statement's checks before filing, in the order the messages are listed.
#include "kv_federal/business/industry_code/industry_code.h"
#include "kv_federal/core/netfile.h"
#include "kv_federal/farm/common/farm_checks.h"
#include "kv_federal/farm/t2042/taxdata_t2042.h"

#include "kv_control/checks.h"

#include <cmath>

namespace {

constexpr UINT IDS_T2042_ENTER_FARM_NAME = 62628;
constexpr UINT IDS_T2042_FARM_NAME_TOO_LONG = 62969;
constexpr UINT IDS_T2042_GST_ACCOUNT_FORMAT = 62912;
constexpr UINT IDS_T2042_TAX_SHELTER_FORMAT = 62913;
constexpr UINT IDS_T2042_PARTNERSHIP_ID_FORMAT = 62914;
constexpr UINT IDS_T2042_ENTER_ADDRESS = 62627;
constexpr UINT IDS_T2042_ADDRESS_TOO_LONG = 62915;
constexpr UINT IDS_T2042_INDUSTRY_CODE = 62500;
constexpr UINT IDS_T2042_PERIOD_DATES = 62590;
constexpr UINT IDS_T2042_POSTAL_CODE = 62610;
constexpr UINT IDS_T2042_CHOOSE_ACCOUNTING = 62873;
constexpr UINT IDS_T2042_CASH_FOR_INVENTORY = 62872;
constexpr UINT IDS_T2042_REVIEW_SUPPORT = 62667;
constexpr UINT IDS_T2042_OWN_PERCENT_ZERO = 62779;
constexpr UINT IDS_T2042_FARM_TEXT_DELIMITER = 62757;
constexpr UINT IDS_T2042_PARTNER_NAME_DELIMITER = 62758;
constexpr UINT IDS_T2042_TOTAL_PERCENT_ABOVE_100 = 62806;
constexpr UINT IDS_T2042_PERCENT_ZERO = 62807;
constexpr UINT IDS_T2042_PARTNER_NAME_MISSING = 62808;

constexpr double kTolerance = 0.009;
// The longest farm name accepted, counted untrimmed.
constexpr long kMaxFarmNameChars = 24;
// The longest filing address accepted.
constexpr long kMaxFarmAddressChars = 49;

using farm_checks::Append;

} // namespace

LONG CTaxData_T2042::Validate(unsigned char byUnused, CStringList &messages) {
    (void)byUnused;
    const size_t before = messages.size();

    if (fld_farmname.IsEmptyIfRemoveBlank())
        Append(messages, IDS_T2042_ENTER_FARM_NAME);
    if (farm_checks::TextLength(fld_farmname.m_strValue) > kMaxFarmNameChars)
        Append(messages, IDS_T2042_FARM_NAME_TOO_LONG);
    if (!CheckGSTAccountNumber(fld_GSTNumber.GetTrimedString()))
        Append(messages, IDS_T2042_GST_ACCOUNT_FORMAT);
    const CString shelter = fld_taxshelterID.GetTrimedString();
    if (!shelter.IsEmpty() && !CheckTaxShelterNumber(shelter))
        Append(messages, IDS_T2042_TAX_SHELTER_FORMAT);
    const CString partnership = fld_partnerID.GetTrimedString();
    if (!partnership.IsEmpty() && !CheckPartnershipNumber(partnership))
        Append(messages, IDS_T2042_PARTNERSHIP_ID_FORMAT);
    if (fld_farmaddr.IsEmptyIfRemoveBlank() || fld_postcode.IsEmptyIfRemoveBlank() ||
        fld_town.IsEmptyIfRemoveBlank())
        Append(messages, IDS_T2042_ENTER_ADDRESS);
    if (farm_checks::TextLength(getEfileFarmAddress()) > kMaxFarmAddressChars)
        Append(messages, IDS_T2042_ADDRESS_TOO_LONG);
    if (!CheckIndustryCode(fld_industrycode.m_strValue))
        Append(messages, IDS_T2042_INDUSTRY_CODE);
    if (farm_checks::PeriodRefused(fld_beginperiod, fld_endperiod))
        Append(messages, IDS_T2042_PERIOD_DATES);
    if (!CheckPostCode(fld_postcode.m_strValue.GetString()))
        Append(messages, IDS_T2042_POSTAL_CODE);
    if (fld_account.m_nValue < 0)
        Append(messages, IDS_T2042_CHOOSE_ACCOUNTING);
    if (fld_account.m_nValue != 0 &&
        (std::fabs(fld_9937.m_dValue) >= kTolerance || std::fabs(fld_9938.m_dValue) >= kTolerance ||
         std::fabs(fld_9941.m_dValue) >= kTolerance || std::fabs(fld_9942.m_dValue) >= kTolerance))
        Append(messages, IDS_T2042_CASH_FOR_INVENTORY);
    if (fld_bReviewSupportFld.m_nValue == 0)
        Append(messages, IDS_T2042_REVIEW_SUPPORT);
    const double own = fld_percentowner.m_dValue;
    if (std::fabs(own) < kTolerance)
        Append(messages, IDS_T2042_OWN_PERCENT_ZERO);

    const CStringField *farmTexts[] = {&fld_businessnum_notused, &fld_partnerID, &fld_farmname,
                                       &fld_farmaddr};
    if (farm_checks::AnyHoldsRecordDelimiter(farmTexts, 4))
        Append(messages, IDS_T2042_FARM_TEXT_DELIMITER);
    const CStringField *names[] = {&fld_coowner_name_1,     &fld_coowner_lastname_1, &fld_coowner_name_2,
                                   &fld_coowner_lastname_2, &fld_coowner_name_3,     &fld_coowner_lastname_3,
                                   &fld_coowner_name_4,     &fld_coowner_lastname_4};
    if (farm_checks::AnyHoldsRecordDelimiter(names, 8))
        Append(messages, IDS_T2042_PARTNER_NAME_DELIMITER);

    const farm_checks::PartnerRows rows{
        {&fld_coowner_name_1, &fld_coowner_name_2, &fld_coowner_name_3, &fld_coowner_name_4},
        {&fld_coowner_lastname_1, &fld_coowner_lastname_2, &fld_coowner_lastname_3, &fld_coowner_lastname_4},
        {&fld_coowner_percent_1, &fld_coowner_percent_2, &fld_coowner_percent_3, &fld_coowner_percent_4}};
    farm_checks::CheckPartnerPercentages(rows, own, messages, IDS_T2042_TOTAL_PERCENT_ABOVE_100,
                                         IDS_T2042_PERCENT_ZERO, IDS_T2042_PARTNER_NAME_MISSING);

    const LONG checks = static_cast<LONG>(messages.size() - before);
    return checks + ValidateFiledAmounts(*this, messages);
}

CString CTaxData_T2042::getEfileFarmAddress() const {
    CString address = fld_farmaddr.GetTrimedString();
    if (!fld_town.IsEmptyIfRemoveBlank()) {
        address += " ";
        address += fld_town.m_strValue;
    }
    return address;
}
