// AgriStability and AgriInvest Statement A: the filing dispatch, the header records of the text
// stream and the statement element of the XML stream. The statement's lines follow the header in
// both streams (taxdata_t1163_lines.cpp).
#include "kv_federal/agri/common/agri_records.h"
#include "kv_federal/agri/t1163/taxdata_t1163.h"
#include "kv_federal/core/netfile.h"
#include "kv_federal/core/statement_records.h"

#include "kv_control/checks.h"
#include "kv_control/program_checks.h"
#include "kv_control/provinces.h"
#include "kv_control/xmlwrite.h"

#include <cstdio>
#include <string>

namespace {

using agri_records::Chars;
using agri_records::Safe;

const char *const kStatementElement = "sfd:AgriStabilityAgriInvestProgramFarmingData";
constexpr int kAddressPart = 30;

// The two-letter code of a province index; an index outside the province table (a list without a
// selection, a damaged file) has none, so nothing is filed for it.
CString ProvinceCode(int index) {
    return CString(IsProvinceIndex(index) ? GetProvinceCode(index) : "");
}

// The first `chars` characters of a text and the rest (a cut never splits a character).
std::string Prefix(const std::string &text, size_t chars) {
    return Utf8Prefix(text, chars);
}

// The characters after the first `skip` (by code point).
std::string Suffix(const std::string &text, size_t skip) {
    return text.substr(Prefix(text, skip).size());
}

// A partner row files a group when its share is at least 0.009 away from 0.
bool HasShare(const CFloatField &share) {
    return !(share.m_dValue > -0.009 && share.m_dValue < 0.009);
}

// A name of the text header: one that is blank files as one blank.
CString NameOrBlank(const CStringField &name) {
    return name.IsEmptyIfRemoveBlank() ? CString() : name.m_strValue;
}

// A telephone element: the area code (the number's first three digits) and the local number (the
// seven after them), each the whole value of its element, so no blank or line break is added to
// the digits.
void TelephoneElement(CStatementRecords &rec, const char *element, const CString &phone, bool bAreaCode) {
    if (!ChkPhoneStrHasSomething(phone))
        return;
    const std::string raw = GetRawPhoneStr(phone, bAreaCode).GetString();
    rec.XmlOpen(element);
    rec.XmlTag("comm:TelephoneAreaCode", CString(raw.substr(0, 3).c_str()));
    rec.XmlTag("comm:TelephoneLocalNumber", CString(raw.size() > 3 ? raw.substr(3, 7).c_str() : ""));
    rec.XmlClose(element);
}

} // namespace

void CTaxData_T1163::WriteNetfile(unsigned char byUnused, NetfileGenObjParamStru &param) {
    FileStatement(
        param, [&] { WriteEDIFileHeader(byUnused, param); }, [&] { WriteXmlFileHeader(byUnused, param); },
        [&] { WriteFreeDataAndMore(byUnused, param); }, [&] { WriteXmlFileTrailer(byUnused, param); });
}

void CTaxData_T1163::WriteEDIFileHeader(unsigned char, NetfileGenObjParamStru &param) {
    CStatementRecords rec(param);
    const int owner = fld_soleowner.m_nValue;

    rec.Ref("GT", fld_GSTNumber.m_strValue);
    rec.Ref("IJ", fld_industry_code.m_strValue, 6);
    if (owner == 1 && !fld_partnernumber.IsEmptyIfRemoveBlank() &&
        fld_partnernumber.GetTrimedString() != "000000000")
        rec.Ref("M8", fld_partnernumber.m_strValue, 9);
    agri_records::HeaderMiddle(rec, *this);

    if (owner == 1) {
        // The PIN files when its stored text has 8 characters or more and is not blank; a partner
        // with a business name files it in the last-name record and a blank first name.
        for (int r = 1; r <= FILED_PARTNER_ROWS; ++r) {
            if (!HasShare(*PartnerShare(r)))
                continue;
            const CStringField &pin = *PartnerPIN(r);
            const CString pinFiled = Chars(pin.m_strValue.GetString()) >= 8 && !pin.IsEmptyIfRemoveBlank()
                                         ? pin.m_strValue
                                         : CString();
            const CStringField &business = *PartnerBusinessName(r);
            if (business.IsEmptyIfRemoveBlank())
                rec.CoOwnerGroup(NameOrBlank(*PartnerFirstName(r)), NameOrBlank(*PartnerLastName(r)),
                                 *PartnerShare(r), pinFiled);
            else
                rec.CoOwnerGroup(CString(), business.m_strValue, *PartnerShare(r), pinFiled);
        }
    }
    rec.Record("FGS*CA!");

    if (fld_hasContact.m_nValue) {
        rec.Record("N1*N2*CI!");
        if (!fld_contact_fn.IsEmptyIfRemoveBlank())
            rec.Record(("IN2*02*" + Safe(fld_contact_fn.m_strValue) + "!").c_str());
        if (!fld_contact_ln.IsEmptyIfRemoveBlank())
            rec.Record(("IN2*05*" + Safe(fld_contact_ln.m_strValue) + "!").c_str());
        rec.Record(fld_contact_businessname.IsEmptyIfRemoveBlank()
                       ? "IN2*11* !"
                       : ("IN2*11*" + Safe(fld_contact_businessname.m_strValue) + "!").c_str());
        if (fld_contact_addr.IsEmptyIfRemoveBlank()) {
            rec.Record("N3* !");
        } else {
            // Two elements of at most 30 characters: the first 30, then the rest, or the last 30
            // of a longer address.
            const std::string street = Safe(fld_contact_addr.GetTrimedString());
            const long n = Chars(street);
            if (n <= kAddressPart) {
                rec.Record(("N3*" + street + "!").c_str());
            } else {
                const std::string second =
                    n <= 2 * kAddressPart ? Suffix(street, kAddressPart) : Suffix(street, n - kAddressPart);
                rec.Record(("N3*" + Prefix(street, kAddressPart) + "*" + second + "!").c_str());
            }
        }
        rec.Record(("N4*" + Safe(fld_contact_city.m_strValue) + "*" +
                    FixedWidthText(ProvinceCode(fld_iContactProv.m_nValue).GetString(), 2) + "*" +
                    FixedWidthText(GetRawPostcode(fld_contact_postcode.m_strValue).GetString(), 6) + "!")
                       .c_str());
    }
    rec.Record(owner == 0 ? "TIA*BCT**1!" : "TIA*BCT**2!");
    rec.Record(fld_hasContact.m_nValue ? "TIA*CNI**1!" : "TIA*CNI**2!");
    agri_records::PhoneRecord(rec, "FAX", fld_contact_fax.m_strValue);
    agri_records::PhoneRecord(rec, "PHO", fld_contact_tel.m_strValue);
    rec.Record(("TIA*PIN**" + FixedWidthText(Safe(fld_NISA_number.m_strValue), 8) + "!").c_str());
    agri_records::FarmRecords(rec, *this);
    if (fld_CompleteCycle.m_nValue == 0) {
        rec.Record("TIA*CPC**1!");
    } else {
        rec.Record("TIA*CPC**2!");
        rec.Record(fld_UnableDisaster.m_nValue == 0 ? "TIA*DCP**1!" : "TIA*DCP**2!");
    }
    rec.Record("FGS*F2!");
}

void CTaxData_T1163::WriteXmlFileHeader(unsigned char, NetfileGenObjParamStru &param) {
    CStatementRecords rec(param);
    const bool partOwned = IsPartOwnedForXml(fld_yourshare.m_dValue);

    rec.XmlOpen(kStatementElement);
    rec.XmlTagIfNotEmpty("sfd:MainFarmsteadProvinceCode", ProvinceCode(fld_farmsteadprov.m_nValue));
    rec.XmlTag("sfd:AccountingMethodCode", fld_accountmethod.m_nValue == 0 ? "1" : "2");
    rec.XmlTag("sfd:NAICSCode", fld_industry_code.GetTrimedString());
    rec.XmlTagIfNotEmpty("sfd:FarmName", fld_farmname.GetTrimedString());
    rec.XmlTagIfNotEmpty("sfd:PartnershipNumber", fld_partnernumber.GetTrimedString());
    rec.XmlAddress("sfd:FarmAddress", fld_addr.GetTrimedString(), fld_postcode.m_strValue);
    TelephoneElement(rec, "sfd:ClientEveningTelephoneNumber", fld_Tel_Eve.m_strValue, true);
    TelephoneElement(rec, "sfd:ClientFaxNumber", fld_fax.m_strValue, true);
    rec.XmlTag("sfd:FeederAssociationMemberIndicator", fld_feeder.m_nValue ? "1" : "0");
    rec.XmlTag("sfd:LandlordCropShareIndicator", fld_landlord.m_nValue ? "1" : "0");
    rec.XmlTag("sfd:TenantCropShareIndicator", fld_tenant.m_nValue ? "1" : "0");
    rec.XmlFiscalPeriod(fld_beginperiod.m_dtValue, fld_endperiod.m_dtValue);
    rec.XmlTagForLong("sfd:AgriStabilityAgriInvestProgramBusinessTypeCode",
                      static_cast<long>(fld_soleowner.m_nValue) + 1);
    if (partOwned)
        rec.XmlOwnPercent(fld_yourshare.m_dValue);
    if (fld_lastyear.m_nValue)
        rec.XmlFinalYear();

    if (partOwned) {
        // A partner with a business name files it as the family name and no given name; the
        // names and the PIN otherwise file as stored.
        for (int r = 1; r <= FILED_PARTNER_ROWS; ++r) {
            if (!HasShare(*PartnerShare(r)))
                continue;
            const CStringField &business = *PartnerBusinessName(r);
            const bool isBusiness = !business.IsEmptyIfRemoveBlank();
            rec.XmlPartner(isBusiness ? CString() : PartnerFirstName(r)->m_strValue,
                           isBusiness ? business.m_strValue : PartnerLastName(r)->m_strValue,
                           *PartnerShare(r), isBusiness, PartnerPIN(r)->m_strValue);
        }
    }

    rec.XmlOpen("sfd:ContactData");
    if (fld_hasContact.m_nValue) {
        rec.XmlTag("sfd:ContactPersonIndicator", "1");
        if (!fld_contact_businessname.IsEmptyIfRemoveBlank()) {
            rec.XmlTagIfNotEmpty("sfd:ContactBusinessName", fld_contact_businessname.GetTrimedString());
        } else {
            rec.XmlOpen("sfd:ContactName");
            rec.XmlTag("comm:GivenName", fld_contact_fn.GetTrimedString());
            rec.XmlTag("comm:FamilyName", fld_contact_ln.GetTrimedString());
            rec.XmlClose("sfd:ContactName");
        }
        rec.XmlOpen("sfd:ContactAddress");
        rec.XmlTag("comm:BusinessAddressStreetText", fld_contact_addr.GetTrimedString());
        rec.XmlTag("comm:AddressMunicipalityName", fld_contact_city.GetTrimedString());
        // No province element for an index outside the province table.
        if (IsProvinceIndex(fld_iContactProv.m_nValue))
            rec.XmlTag("comm:AddressProvinceCode", ProvinceCode(fld_iContactProv.m_nValue));
        rec.XmlTag("comm:AddressPostalCode", GetRawPostcode(fld_contact_postcode.m_strValue));
        rec.XmlClose("sfd:ContactAddress");
        TelephoneElement(rec, "sfd:ContactTelephoneNumber", fld_contact_tel.m_strValue, true);
        TelephoneElement(rec, "sfd:ContactFaxNumber", fld_contact_fax.m_strValue, false);
    } else {
        rec.XmlTag("sfd:ContactPersonIndicator", "2");
    }
    rec.XmlClose("sfd:ContactData");

    rec.XmlTagForLong("sfd:FarmedYearCount", rec.FiledWhole(fld_years));
    rec.XmlTag("sfd:AgriStabilityAgriInvestProgramParticipantIDNumber", fld_NISA_number.m_strValue);
    rec.XmlTag("sfd:PublicOfficeAAFCEmployeeIndicator", fld_bPublicOfficer.m_nValue == 0 ? "1" : "2");
    const bool completed = fld_CompleteCycle.m_nValue == 0;
    rec.XmlTag("sfd:ProductionCycleCompletionIndicator", completed ? "1" : "2");
    if (!completed)
        rec.XmlTag("sfd:ProductionCycleDisasterIndicator", fld_UnableDisaster.m_nValue == 0 ? "1" : "2");
}

void CTaxData_T1163::WriteXmlFileTrailer(unsigned char, NetfileGenObjParamStru &param) {
    CStatementRecords(param).XmlClose(kStatementElement);
}
