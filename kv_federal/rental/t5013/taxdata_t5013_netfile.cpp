// The partnership income form's filing records: each partnership is a statement of its own, with
// the header records and "sfd:" element of its kind of activity and its two line records.
#include "kv_federal/core/netfile.h"
#include "kv_federal/core/statement_records.h"
#include "kv_federal/rental/t5013/taxdata_t5013.h"

#include "kv_control/xmlwrite.h"

namespace {

constexpr int32_t kNetIncomeCode = 9946;

bool IsIndex(int index) {
    return index >= 0 && index < CTaxData_T5013::PARTNERSHIPS;
}

// The code of the gross income line by kind of activity.
int32_t GrossIncomeCode(int type) {
    switch (type) {
    case BUSINESSTYPE_FARM:
        return 9659;
    case BUSINESSTYPE_CAISFARM:
        return 9959;
    default:
        return 8299;
    }
}

// What a kind of activity selects in the statement: its business-type code, its XML element, the
// elements of its name and address (nullptr: none) and whether its XML carries the accounting
// method.
struct ActivityRecords {
    ENUMTYPE_BTC btc;
    const char *container;
    const char *nameElement;
    const char *addressElement;
    bool xmlMethod;
};
const ActivityRecords kActivities[] = {
    {BTC_RENTAL, "sfd:RealEstateRentalData", nullptr, "sfd:BusinessAddress", false},
    {BTC_PROFESSIONAL, "sfd:ProfessionalActivityData", "sfd:BusinessName", "sfd:BusinessAddress", false},
    {BTC_BUSINESS, "sfd:BusinessActivityData", "sfd:BusinessName", "sfd:BusinessAddress", false},
    {BTC_BUSINESS, "sfd:BusinessActivityData", "sfd:BusinessName", "sfd:BusinessAddress", false},
    {BTC_FARMING, "sfd:FarmingActivityData", "sfd:FarmName", "sfd:FarmAddress", true},
    {BTC_AGRISTABILITY, "sfd:AgriStabilityAgriInvestProgramFarmingData", nullptr, "sfd:FarmAddress", false},
    {BTC_FISHING, "sfd:FishingActivityData", "sfd:BoatName", nullptr, true},
};

// The records of a kind 0 to 6, or nullptr for a partnership not in use (or a kind unknown).
const ActivityRecords *ActivityOf(int type) {
    return type >= BUSINESSTYPE_RENTAL && type <= BUSINESSTYPE_FISH ? &kActivities[type] : nullptr;
}

// The accounting method as filed: 2 for cash, 1 for any other value.
const char *FiledMethod(int method) {
    return method == 0 ? "2" : "1";
}

} // namespace

void CTaxData_T5013::WriteNetfile(unsigned char, NetfileGenObjParamStru &) {}

int CTaxData_T5013::ConvertToNetfile(unsigned char byUnused, int index, NetfileGenObjParamStru &param) {
    FileStatement(
        param, [&] { WriteEDIFileHeader(byUnused, index, param); },
        [&] { WriteXmlFileHeader(byUnused, index, param); }, [&] { WriteFreeData(byUnused, index, param); },
        [&] { WriteXmlFileTrailer(byUnused, index, param); });
    return 0;
}

void CTaxData_T5013::WriteFreeData(unsigned char, int index, NetfileGenObjParamStru &param) {
    if (!IsIndex(index))
        return;
    const Partnership p = Entry(index + 1);
    CNetfileWriter w(param);
    w.TruncatedDollarsOrPresent(GrossIncomeCode(p.businesstype->m_nValue), p.grossincome->m_dValue);
    w.TruncatedDollarsOrPresent(kNetIncomeCode, p.netincome->m_dValue);
}

int CTaxData_T5013::WriteEDIFileHeader(unsigned char, int index, NetfileGenObjParamStru &param) {
    if (!IsIndex(index))
        return -1;
    const Partnership p = Entry(index + 1);
    const int type = p.businesstype->m_nValue;
    const int method = p.accountmethod->m_nValue;
    CStatementRecords rec(param);
    rec.Ref("GT", p.GSTNumber->m_strValue);
    rec.Ref("IJ", p.industrycode->m_strValue, 6);
    rec.Ref("M8", p.partnershipID->m_strValue, 9);
    rec.Ref("M9", p.taxshelterID->m_strValue, 8);
    rec.FiscalPeriod(p.begin->m_dtValue, p.end->m_dtValue);
    rec.Name(p.name->m_strValue);
    if (!p.address->IsEmpty() && !GetRawPostcode(p.postcode->m_strValue).IsEmpty())
        rec.Address(p.address->m_strValue, p.postcode->m_strValue);
    if (type == BUSINESSTYPE_FARM || (type == BUSINESSTYPE_CAISFARM && (method == 0 || method == 1)))
        rec.Record(method == 0 ? "TIA*ACM**2!" : "TIA*ACM**1!");
    if (const ActivityRecords *a = ActivityOf(type))
        rec.BusinessType(a->btc);
    if (p.lastyear->m_nValue != 0)
        rec.FinalYear();
    if (IsPartOwnedForText(p.share->m_dValue))
        rec.OwnPercent(p.share->m_dValue);
    rec.Record("FGS*F2!");
    return 0;
}

void CTaxData_T5013::WriteXmlFileHeader(unsigned char, int index, NetfileGenObjParamStru &param) {
    if (!IsIndex(index))
        return;
    const Partnership p = Entry(index + 1);
    const int type = p.businesstype->m_nValue;
    const ActivityRecords *a = ActivityOf(type);
    if (!a)
        return;
    CStatementRecords rec(param);
    auto name = [&] {
        if (a->nameElement)
            rec.XmlTagIfNotEmpty(a->nameElement, p.name->GetTrimedString());
    };
    auto address = [&] {
        if (!a->addressElement)
            return;
        CString street = p.address->GetTrimedString();
        if (!p.cityprov->IsEmptyIfRemoveBlank())
            street += CString(" ") + p.cityprov->GetTrimedString();
        if (!street.IsEmpty() && !p.postcode->IsEmptyIfRemoveBlank())
            rec.XmlAddress(a->addressElement, street, p.postcode->m_strValue);
    };
    auto period = [&] { rec.XmlFiscalPeriod(p.begin->m_dtValue, p.end->m_dtValue); };

    rec.XmlOpen(a->container);
    if (a->xmlMethod)
        rec.XmlTag("sfd:AccountingMethodCode", FiledMethod(p.accountmethod->m_nValue));
    rec.XmlTagIfNotEmpty("sfd:BusinessNumber", p.GSTNumber->m_strValue);
    rec.XmlTag("sfd:NAICSCode", p.industrycode->m_strValue);
    // A rental partnership names no business and gives its period after the numbers; every
    // other kind gives its name first and its period after its address.
    if (type == BUSINESSTYPE_RENTAL)
        period();
    else
        name();
    rec.XmlTagIfNotEmpty("sfd:PartnershipNumber", p.partnershipID->m_strValue);
    rec.XmlTagIfNotEmpty("sfd:TaxShelterNumber", p.taxshelterID->m_strValue);
    address();
    if (type != BUSINESSTYPE_RENTAL)
        period();
    if (IsPartOwnedForXml(p.share->m_dValue))
        rec.XmlOwnPercent(p.share->m_dValue);
    if (p.lastyear->m_nValue != 0)
        rec.XmlFinalYear();
}

void CTaxData_T5013::WriteXmlFileTrailer(unsigned char, int index, NetfileGenObjParamStru &param) {
    if (!IsIndex(index))
        return;
    if (const ActivityRecords *a = ActivityOf(Entry(index + 1).businesstype->m_nValue))
        CStatementRecords(param).XmlClose(a->container);
}
