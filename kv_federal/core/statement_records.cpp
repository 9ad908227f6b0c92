// The identification records of filed statements; see statement_records.h.
#include "kv_federal/core/statement_records.h"

#include "kv_control/amounts.h"
#include "kv_control/xmlwrite.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// A text as it may stand inside a text record.
std::string RecordText(const CString &text) {
    return TextRecordSafe(text.GetString()).str();
}

// n in decimal with leading zeros to at least `digits` digits, as "%0Nd" prints it.
std::string Padded(int32_t n, int digits) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%0*d", digits, static_cast<int>(n));
    return buf;
}

} // namespace

int32_t FiledPercent(double percent, double factor) {
    return TruncateToInt32(NudgeAwayFromZero(percent * factor));
}

bool IsPartOwnedForText(double percent) {
    return percent <= 100.0 && std::fabs(percent - 100.0) >= amounts::ZERO_TOLERANCE;
}

bool IsPartOwnedForXml(double percent) {
    return percent < 100.0 && 100.0 - percent >= amounts::ZERO_TOLERANCE;
}

void CStatementRecords::Text(const std::string &record) {
    if (!m_param.pEDIFile)
        return;
    // The record ends at a zero byte, as a C string does.
    m_param.output.text.Append(m_param.pEDIFile, record.c_str(), std::strlen(record.c_str()));
    ++*m_param.pnRecordCount;
}

void CStatementRecords::Record(const char *record) {
    Text(record ? record : "");
}

bool CStatementRecords::Ref(const char *qualifier, const CString &value, int width) {
    if (value.IsEmpty())
        return false;
    const std::string text = RecordText(value);
    Text("REF*" + std::string(qualifier) + "*" + (width > 0 ? FixedWidthText(text, width) : text) + "!");
    return true;
}

void CStatementRecords::Date(const char *qualifier, const COleDateTime &date) {
    CString formatted;
    FormatCOleDateTime(formatted, date, 10);
    Text("DTM*" + std::string(qualifier) + "*" + FixedWidthText(GetRawDate(formatted).str(), 8) + "!");
}

void CStatementRecords::FiscalPeriod(const COleDateTime &begin, const COleDateTime &end) {
    Date("193", begin);
    Date("194", end);
}

void CStatementRecords::Name(const CString &name) {
    Text(name.IsEmpty() ? std::string("N1*DH* !") : "N1*DH*" + RecordText(name) + "!");
}

void CStatementRecords::TrimmedName(const CStringField &name) {
    Text(name.IsEmpty() ? std::string("N1*DH* !") : "N1*DH*" + RecordText(name.GetTrimedString()) + "!");
}

void CStatementRecords::Address(const CString &street, const CString &postcodeText) {
    Text("N3*" + RecordText(street) + "*" + FixedWidthText(GetRawPostcode(postcodeText).str(), 6) + "!");
}

void CStatementRecords::BusinessType(ENUMTYPE_BTC code) {
    Text("TIA*BTC**" + std::to_string(static_cast<int>(code)) + "!");
}

void CStatementRecords::FinalYear() {
    Text("TIA*FYB**1!");
}

void CStatementRecords::OwnPercent(double percent) {
    Text("TIA*PSB*****" + Padded(FiledPercent(percent, 100.0), 4) + "!");
}

int32_t CStatementRecords::FiledPercentOf(const CFloatField &percent, double factor) {
    const int32_t decimals = factor >= 10000.0 ? 4 : factor >= 100.0 ? 2 : 0;
    return FiledRecordInteger(m_param.pProblems, NudgeAwayFromZero(percent.m_dValue * factor), percent,
                              decimals);
}

int32_t CStatementRecords::FiledWhole(const CFloatField &field) {
    return FiledRecordInteger(m_param.pProblems, field.m_dValue, field, 0);
}

void CStatementRecords::CoOwnerGroup(const CString &firstName, const CString &lastName,
                                     const CFloatField &percent, const CString &partnerNumber) {
    ++m_nGroups;
    Text("FGS*P" + std::to_string(m_nGroups) + "!");
    Text("N1*2K**50*" +
         (partnerNumber.IsEmpty() ? std::string("00000000") : FixedWidthText(RecordText(partnerNumber), 8)) +
         "!");
    Text("IN2*02*" + (firstName.IsEmpty() ? std::string(" ") : RecordText(firstName)) + "!");
    Text("IN2*05*" + (lastName.IsEmpty() ? std::string(" ") : RecordText(lastName)) + "!");
    Text("TIA*POP*****" + Padded(FiledPercentOf(percent, 10000.0), 6) + "!");
}

void CStatementRecords::XmlOpen(const char *tag) {
    if (m_param.pXMLFile)
        m_param.output.xml.Write(m_param.pXMLFile, [&](std::string &out) { xmlWriteOpenTag(out, tag); });
}

void CStatementRecords::XmlClose(const char *tag) {
    if (m_param.pXMLFile)
        m_param.output.xml.Write(m_param.pXMLFile, [&](std::string &out) { xmlWriteCloseTag(out, tag); });
}

void CStatementRecords::XmlTag(const char *tag, const CString &text) {
    if (m_param.pXMLFile)
        m_param.output.xml.Write(m_param.pXMLFile,
                                 [&](std::string &out) { xmlWriteTag(out, tag, text.GetString()); });
}

void CStatementRecords::XmlTagIfNotEmpty(const char *tag, const CString &text) {
    if (m_param.pXMLFile)
        m_param.output.xml.Write(
            m_param.pXMLFile, [&](std::string &out) { xmlWriteTagIfNotEmpty(out, tag, text.GetString()); });
}

void CStatementRecords::XmlTagForLong(const char *tag, long value) {
    if (m_param.pXMLFile)
        m_param.output.xml.Write(m_param.pXMLFile,
                                 [&](std::string &out) { xmlWriteTagForLong(out, tag, value); });
}

void CStatementRecords::XmlFiscalPeriod(const COleDateTime &begin, const COleDateTime &end) {
    XmlTag("sfd:FiscalPeriodStartDate", GetDateStr(begin, 2));
    XmlTag("sfd:FiscalPeriodEndDate", GetDateStr(end, 2));
}

void CStatementRecords::XmlAddress(const char *container, const CString &street,
                                   const CString &postcodeText) {
    XmlOpen(container);
    XmlTag("comm:BusinessAddressStreetText", street);
    XmlTag("comm:AddressPostalCode", GetRawPostcode(postcodeText));
    XmlClose(container);
}

void CStatementRecords::XmlOwnPercent(double percent) {
    XmlTag("sfd:BusinessOwnershipPercent", CString(Padded(FiledPercent(percent, 100.0), 4)));
}

void CStatementRecords::XmlFinalYear() {
    XmlTag("sfd:FinalBusinessYearIndicator", "1");
}

void CStatementRecords::XmlPartner(const CString &firstName, const CString &lastName,
                                   const CFloatField &percent, bool givenOnlyIfNotEmpty,
                                   const CString &partnerNumber) {
    XmlOpen("sfd:PartnerCoOwnerData");
    XmlOpen("sfd:PartnerName");
    if (givenOnlyIfNotEmpty)
        XmlTagIfNotEmpty("comm:GivenName", firstName);
    else
        XmlTag("comm:GivenName", firstName);
    XmlTag("comm:FamilyName", lastName);
    XmlClose("sfd:PartnerName");
    XmlTagIfNotEmpty("sfd:PartnerPIN", partnerNumber);
    XmlTagForLong("sfd:PartnerBusinessOwnershipPercent", FiledPercentOf(percent, 10000.0));
    XmlClose("sfd:PartnerCoOwnerData");
}
